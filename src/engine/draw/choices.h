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

// mode: |mode| 1 four boxes, 2 five with "None of the above" in E, any other five; a negative
// mode keeps the lesson's order, otherwise the choices are shuffled (all five for mode 3).
void picAnswerShowChoices(double mode, const ChoiceTexts& choices, ChoiceOrder& order, double correct);
// Waits for a pick; choice is the box (1 to 5), or 0 when a restart or leave ended the wait.
void WaitForAnswerChoice(double mode, int16_t& choice);
// The form the lessons call: only the mode and the result matter.
template <class A, class B, class C>
void WaitForAnswerChoice(const A& /*choices*/, double mode, const B& /*order*/, const C& /*correct*/,
                         int16_t& choice) {
    WaitForAnswerChoice(mode, choice);
}
void ProcessAnswer(int16_t choice, int16_t correct, const ChoiceOrder& order);
// The feedback dialog without a verdict, at the end of an explanation.
void ShowLessonOptions();
