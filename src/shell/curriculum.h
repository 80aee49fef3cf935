#pragma once
// The fixed curriculum: units, their lessons as the menu lists them (the upper-cased title is
// the dispatch key), short titles for records, and the plan of the diagnostic test.
#include <cstdint>
#include <string>

extern int16_t gNumUnits;
extern std::string gUnitTitle[21];
extern std::string gUnitShortTitle[21];
// Entries per unit, the final "Unit Test" entry included.
extern int16_t gNumLessons[21];
extern std::string gMenuLessonTitle[21][21];
extern std::string gLessonShortTitle[21][21];

extern int16_t gDiagNumQuestions;
// Rows 1-30, columns 1-4: dispatch title, seed as text, the student's letter, the correct letter.
extern std::string gDiagTest[31][5];
extern int16_t gDiagTestStatus;

void InitPackageData();
void InitDiagnosticTest();
