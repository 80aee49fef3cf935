#pragma once
// Unit 1, lesson 6: two-sentence stories with two amounts, answered by adding them (the total)
// or subtracting the smaller from the larger (how many more).
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// One pass of the lesson (called by the lesson dispatcher).
void WordProblems1Lesson();

namespace word_problems_1 {

// Story tables, filled at every entry; entry 0 unused. Day 8 repeats Monday, so that day d + 1
// always follows day d.
extern std::string (&gFamilyName)[11];
extern std::string (&gCompanyName)[6];
extern std::string (&gProductName)[6];
extern std::string (&gDayName)[9];
extern std::string (&gEventName)[5];
// The two periods of the current story: consecutive days or consecutive years.
extern std::string (&gPeriodName)[3];

void FillStoryTables();

enum StoryKind : int16_t { kAttendance = 1, kProduction = 2, kDriving = 3 };
enum Operation : int16_t { kTotal = 1, kHowManyMore = 2 };

struct Story {
    int16_t kind = 0;      // StoryKind
    int16_t operation = 0; // Operation
    int32_t a = 0;         // amount of period 1
    int32_t b = 0;         // amount of period 2, never equal to a
    int16_t day = 0;       // 1 to 7 (attendance, driving)
    int16_t yearPair = 0;  // 1 to 3 (production)
    std::string event, company, product, family;
    // How many more: the larger amount and its period, the smaller and its period.
    int32_t larger = 0, smaller = 0;
    std::string largerPeriod, smallerPeriod;
};

// Draws a story (all draws through Rand, in a fixed order) and writes the period names of a
// day story into gPeriodName.
Story GenerateStory();

// The story sentence followed by the question. Fills in the year names of a production story
// and, for how-many-more, the larger and smaller amounts with their periods.
std::string QuestionText(Story& story);

// The answer: the total, or the difference of the larger and the smaller amount.
int32_t StoryAnswer(const Story& story);

// Choice 1 the answer, then the answer less 2, less 1 and plus 1; no draws.
void BuildStoryChoices(const Story& story, ChoiceTexts& choices);

// Texts of the worked solution.
struct SolutionTexts {
    std::string goal, method, topLabel, bottomLabel, resultLabel, closing;
    int32_t top = 0, bottom = 0, result = 0;
    std::string sign;      // "+" or "-"
    int16_t resultCol = 5; // column of the result's first digit, its last under the amounts'
};
SolutionTexts WorkedSolution(const Story& story);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace word_problems_1
