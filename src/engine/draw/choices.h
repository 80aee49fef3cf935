#pragma once
// The multiple-choice cycle that every practice, lesson-test, unit-test and diagnostic problem
// runs: show the choices in the answer boxes, wait for a pick, judge it, and either count it
// and ask the student what next (practice) or file it in the test's table.
#include <array>
#include <cstdint>
#include <string>

// Entries 1 to 5 (entry 0 unused): the lesson's choice texts, and per box the position in
// those texts of the choice the box shows.
using ChoiceTexts = std::array<std::string, 6>;
using ChoiceOrder = std::array<int16_t, 6>;

// 1 while the answer being judged belongs to a retried problem, which is not counted.
extern int16_t& gSameProblemRetry;
// Practice problems still to pose automatically, half a second each (documentation lesson).
extern int16_t& gTestingCounter;

// Puts this module's globals back to their values at start-up.
void ResetChoicesState();

// How the answer boxes show a problem's choices: four boxes A to D; the same with "None of the
// above" in box E; or five boxes A to E. Shuffled (the first four choices, all five for
// kFiveShuffled) or in the lesson's order. A lesson that never sets the mode leaves
// kChoiceModeNotSet: five boxes, the first four shuffled and choice 5 in box E.
enum class ChoiceMode : int16_t {
    kFiveInOrder = -3,
    kNoneOfTheAboveInOrder = -2,
    kFourInOrder = -1,
    kChoiceModeNotSet = 0,
    kFourShuffled = 1,
    kNoneOfTheAboveShuffled = 2,
    kFiveShuffled = 3,
};
using enum ChoiceMode;

void picAnswerShowChoices(ChoiceMode mode, const ChoiceTexts& choices, ChoiceOrder& order, double correct);
// Waits for a pick; choice is the box (1 to 5), or 0 when a restart or leave ended the wait.
void WaitForAnswerChoice(ChoiceMode mode, int16_t& choice);
// The form the lessons call: only the mode and the result matter.
template <class A, class B, class C>
void WaitForAnswerChoice(const A& /*choices*/, ChoiceMode mode, const B& /*order*/, const C& /*correct*/,
                         int16_t& choice) {
    WaitForAnswerChoice(mode, choice);
}
void ProcessAnswer(int16_t choice, int16_t correct, const ChoiceOrder& order);
// The feedback dialog without a verdict, at the end of an explanation.
void ShowLessonOptions();
