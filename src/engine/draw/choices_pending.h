#pragma once
// TEMPORARY stand-ins for services that the activity flow calls before their owners have
// written them: a flag of the text engine and two test
// tables of the records module. Each carries its owner's name, so that deleting it here (and
// in choices_pending.cpp) is all it takes when the real one lands.
#include <cstdint>
#include <string>

// ---- Text engine: a flag the screen header clears ---------------------------------------------
extern int16_t gChoicesHaveExponents;

// ---- Records: lesson-test answers (rows 1-5: correct letter, chosen letter) and the number of
// problems of the unit test ---------------------------------------------------------------------
extern std::string gLessonTestAnswers[6][3];
extern int16_t gChapterTestNumProbs;
