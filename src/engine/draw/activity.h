#pragma once
// What one pass of a lesson does. The section the student chose (gActivity), the repeat flags
// and the test state become the lesson mode (gLessonMode), and the random generator is seeded
// so that a retried problem, an explanation, a test review and a repeated example rebuild the
// very problem the student saw.
#include "platform/controls.h"

#include <cstdint>
#include <string>

// The section of the previous pass as its digits ("3" for practice); empty at a lesson's start.
extern std::string gPrevActivity;
// Seeds of the five lesson-test problems, entries 1 to 5, pairwise different.
extern int16_t gLessonTestSeeds[6];
// A picture box two lessons draw through; nobody owns it beyond the pass that set it.
extern platform::PictureBox* gCtrl;

// Puts this module's globals back to their values at start-up.
void ResetActivityState();

void SetActivityMode();
void MakeDistinctSeeds();
// Draws a new gProblemSeed (0 to 32766).
void PickRandomSeed();
// Puts the generator into the state that belongs to this seed alone.
void SeedRandom(const int16_t& seed);
void ReleaseCtrl();

// " Practice Probs Attempted: n  Correct: c ", the caption of the practice score.
std::string PracticeResultsCaption(int16_t attempted, int16_t correct);

// The lesson modes that pose one multiple-choice problem (1, 2, 6, 7, 10, 11, 13) and those that
// work a problem or an example through (3, 4, 8, 12); 9 is the concept screens.
bool IsProblemMode(int16_t mode);
bool IsWorkedMode(int16_t mode);
