// The menu's progress columns: a blue check for a passed test, a red letter for worked or
// failed. Drawn in the columns' own scales, one unit per list row.
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/stop.h"
#include "records/curriculumview.h"
#include "records/reset.h"
#include "records/status.h"

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    platform::PictureBox* gLessonColumn = nullptr;
    platform::PictureBox* gUnitColumn = nullptr;
};
State state;

auto& gLessonColumn = state.gLessonColumn;
auto& gUnitColumn = state.gUnitColumn;

using namespace platform::colors;

struct CheckShape {
    double x1, y1, x2, y2, x3, y3; // offsets from the row's bottom edge
};
constexpr CheckShape kLessonCheck{0.1, -0.5, 0.25, -0.1, 0.55, -0.8};
constexpr CheckShape kUnitCheck{0.2, -0.5, 0.4, -0.1, 0.8, -0.9};

void drawCheck(platform::PictureBox& box, int row, const CheckShape& s) {
    box.Line(s.x1, row + s.y1, s.x2, row + s.y2, vbBlue);
    box.Line(s.x2, row + s.y2, s.x3, row + s.y3, vbBlue);
}

void printLetter(platform::PictureBox& box, const char* letter, double x, int row) {
    box.setForeColor(vbRed);
    box.setCurrentX(x);
    box.setCurrentY(row - 1);
    box.Print(letter);
}

void drawLessonMark(platform::PictureBox& box, const std::string& mark, int row) {
    if (mark.empty()) return;
    if (mark == "C")
        drawCheck(box, row, kLessonCheck);
    else if (mark == "T")
        printLetter(box, "T", 0.15, row);
    else if (mark == "W")
        printLetter(box, "W", 0, row);
    else
        platform::stopProgram();
}

void drawUnitMark(platform::PictureBox& box, const std::string& mark, int row) {
    if (mark.empty()) return;
    if (mark == "C")
        drawCheck(box, row, kUnitCheck);
    else if (mark == "W")
        printLetter(box, "W", 0, row);
    else
        platform::stopProgram();
}

} // namespace

void SetProgressColumns(platform::PictureBox* lessonColumn, platform::PictureBox* unitColumn) {
    gLessonColumn = lessonColumn;
    gUnitColumn = unitColumn;
}

void DrawProgressMarks(int16_t unit) {
    if (!gLessonColumn || !gUnitColumn) return;
    gUnitColumn->Cls();
    gLessonColumn->Cls();
    const RecordsCurriculum& c = recordsCurriculum();
    if (unit >= 1 && unit <= 20)
        for (int l = 1; l <= c.numLessons[unit] && l <= 20; ++l)
            drawLessonMark(*gLessonColumn, gLessonStatus[unit][l], l);
    for (int u = 1; u <= c.numUnits && u <= 20; ++u)
        drawUnitMark(*gUnitColumn, gLessonStatus[u][0], u);
}

// Puts this module's globals back to their values at start-up.
void ResetProgressMarksState() {
    state = State();
}
