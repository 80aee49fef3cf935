#pragma once
// Times-as-many word problems: a story gives one amount and a factor from 3 to 6, and the
// question asks for the larger amount (multiply) or the smaller one (divide). Stories,
// questions, choices and the worked solution's messages are plain text built here, so they
// can be checked without a window.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace word_problems_2 {

// Fixed tables, row 0 unused. Company and product rows go together; day row 8 repeats Monday
// so that row d + 1 always names the day after row d.
extern std::array<std::string, 11>& gFamilyName;
extern std::array<std::string, 6>& gCompanyName;
extern std::array<std::string, 6>& gProductName;
extern std::array<std::string, 9>& gDayName;
extern std::array<std::string, 5>& gEventName;
// The two periods of the current story: consecutive days (kind 1) or years (kind 2).
extern std::array<std::string, 3>& gPeriodName;

void FillTables();

struct Story {
    int16_t kind = 0;      // 1 attendance on two days, 2 production in two years, 3 a car trip
    int16_t operation = 0; // 1 multiply (ask for the larger amount), 2 divide (the smaller one)
    int32_t n = 0;         // the base amount (kind 3: miles per gallon), a multiple of m
    int32_t m = 0;         // the factor (kind 3: gallons used)
    int16_t yearPair = 0;  // kind 2: 1 gives 2003 and 2004, 2 gives 2004 and 2005, 3 gives 2005 and 2006
    std::string event;     // kind 1
    std::string company;   // kind 2
    std::string product;   // kind 2
    std::string family;    // kind 3
};

// Draws a story with Rand in a fixed order; kind 1 also names its two days in gPeriodName.
Story GenerateStory();
// The question of the story; kind 2 first names its two years in gPeriodName.
std::string QuestionText(const Story& story);

// The answer, the result of the wrong operation, and the offset that gives each a near miss.
struct ChoiceValues {
    int32_t answer;
    int32_t wrongOperation;
    int32_t offset;
};
ChoiceValues DrawChoiceValues(const Story& story);
// Choice 1 the answer, 2 the answer plus the offset, 3 the wrong-operation value, 4 that plus
// the offset; one or two draws.
ChoiceTexts BuildChoices(const Story& story);

// One message of the worked solution's wiper box; each is followed by a pause.
struct SolutionMessage {
    // Fresh: the first text of the new box. AfterWipe: the box is wiped first. LineBelow and
    // RowBelow: added under the previous message, the text opening with its own line break or
    // the cursor moved a row down first.
    enum class Placement { Fresh, AfterWipe, LineBelow, RowBelow } placement;
    std::string text;
    bool thenCalculation = false; // the calculation follows on the lesson panel before the pause
};
// The messages of the story's worked solution, the answer last; gPeriodName must be set.
std::vector<SolutionMessage> SolutionMessages(const Story& story);

// The pieces of the calculation line: first number, sign, factor, result.
struct Calculation {
    int32_t first;
    unsigned char sign;
    int32_t factor;
    int32_t result;
};
Calculation StoryCalculation(const Story& story);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace word_problems_2

void WordProblems2Lesson();
