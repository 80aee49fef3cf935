#pragma once
// What the multiplication and division lessons on signed numbers show alike: the concept screen
// of the two steps and the sign rule, and the two steps as the worked example recalls them.
// They differ only in the words for the operation and its result.
#include <string>

namespace signed_numbers {

struct SignRuleWords {
    const char* verb;      // "multiply"
    const char* gerund;    // "multiplying"
    const char* result;    // "product", in the concept screen's rule
    const char* answer;    // "our answer", in the worked example's second step
    const char* sameSigns; // "the same signs", in the worked example's second step
};

// The two steps, each behind a cyan bullet, then how the result's sign is decided, a pause after
// each sentence.
void ShowTwoStepsScreen(const SignRuleWords& words);
// "Let's look at some examples." at the top of the panel, then the pause (the addition lesson
// shows it too).
void ShowExamplesFollow();
// In the worked example's message box: the opening line, then step 1 under it, with its pause.
void SayStepOne(const SignRuleWords& words);
// Step 2 in the message box for a nonzero result; returns the raised sign the result takes.
std::string SayStepTwo(const SignRuleWords& words, bool negative);

} // namespace signed_numbers
