#pragma once
// What the records module needs of the curriculum tables, which the shell builds: lesson
// counts per unit, the titles that session lines show and the unit titles of the unit test. The shell hands
// them over once (SetRecordsCurriculum) after building its tables, so records code never reaches into the
// menu or its globals. Until then there are no units.
#include <cstdint>
#include <functional>
#include <string>

struct RecordsCurriculum {
    int16_t numUnits = 0;
    // Entries per unit, the "Unit Test" entry included; index 1 to 20.
    int16_t numLessons[21] = {};
    std::function<std::string(int16_t unit)> unitTitle;
    // The unit's full title, as the menu, the unit-test windows and the session list show it.
    std::function<std::string(int16_t unit)> unitMenuTitle;
    std::function<std::string(int16_t unit, int16_t lesson)> lessonShortTitle;
};

void SetRecordsCurriculum(const RecordsCurriculum& curriculum);
const RecordsCurriculum& recordsCurriculum();
