#pragma once
// Word Problems with fractions: six stories (bottles of a finish, items laid end to end, a stack
// of sheets; each multiplied for a total or divided for a count) whose per-item amount is 5/8,
// 7/8 or 9/10, and their worked solutions with stacked fractions.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void WordProblems4Lesson();

namespace word_problems_4 {

struct Story {
    int16_t StoryKind = 1;     // 1 bottles (ounces), 2 items end to end (inches), 3 sheets (inches)
    int16_t OperationKind = 1; // 1 multiply for the total, 2 divide for the count
    int16_t ItemCount = 15;    // odd, 15 to 49
    int16_t UnitNum = 5, UnitDen = 8;
    int16_t StoreIndex = 1, ThingIndex = 1;

    // The total in eighths or tenths: ItemCount * UnitNum.
    int32_t P() const { return int32_t(ItemCount) * UnitNum; }
};

Story GenerateProblem();
// "17", "9 3/8", "5/8": the fraction part as it is, not reduced.
std::string MixedNumberText(int32_t num, int32_t den);
// The statement of the story.
std::string Statement(const Story& s);
// Choices 1 (right) to 4 for the offsets 0, +1, +2, -1.
ChoiceTexts BuildChoices(const Story& s);
// The worked solution's sentences: the first, the second and the closing one.
struct Sentences {
    std::string T1, T2, closing;
};
Sentences SentencesOf(const Story& s);

extern Story& gStory;

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace word_problems_4
