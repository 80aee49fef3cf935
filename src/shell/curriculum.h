#pragma once
// The fixed curriculum: units, their lessons as the menu lists them (the upper-cased title is
// the dispatch key), short titles for records, and the plan of the diagnostic test.
#include "engine/dispatch.h"

#include <cstdint>
#include <string>

extern int16_t& gNumUnits;
extern std::string (&gUnitTitle)[21];
extern std::string (&gUnitShortTitle)[21];
// Entries per unit, the final "Unit Test" entry included.
extern int16_t (&gNumLessons)[21];
extern std::string (&gMenuLessonTitle)[21][21];
extern std::string (&gLessonShortTitle)[21][21];

void InitPackageData();
void InitDiagnosticTest();
