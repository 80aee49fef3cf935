/*
 * Writes the sign-rule screens that the signed multiplication and division lessons share, filling
 * in the operation's words from a SignRuleWords and pausing after each sentence.
 * ShowTwoStepsScreen and ShowExamplesFollow write on the lesson panel. SayStepOne opens the
 * message box with BoxSay, and SayStepTwo writes step 2 into that box at a row below step 1.
 */
#include "lessons/unit07/Sign_Rule_Steps.h"

#include "engine/draw/shapes.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

#include <utility>

namespace signed_numbers {

void ShowTwoStepsScreen(const SignRuleWords& words) {
    // The fields are plain C strings, so they are copied into std::string to make the +
    // concatenations below well formed.
    const std::string verb = words.verb, result = words.result;
    WrapAt(3, 1,
           "When " + std::string(words.gerund) + " positive and negative numbers, we do so in two steps.");
    StepPause();
    // The second text is wrapped in std::string so both pairs have the same type, which the braced
    // list needs in order to deduce one element type.
    for (const auto& [row, text] : {std::pair{6.0, "We " + verb + " the absolute values of the two numbers."},
                                    std::pair{9.0, std::string("We choose a sign to give this value.")}}) {
        isDrawBullet(row, 1, platform::vbCyan);
        LocateRC(row, 3);
        WordWrapIndent(text, 3);
        StepPause();
    }
    for (const std::string& text :
         {"Here's how we decide on the sign to give to the " + result + ":",
          "If the two numbers have the same sign, then the " + result + " is positive.",
          "If the two numbers have different signs, then the " + result + " is negative."}) {
        isPrintBlankLines();
        WordWrap(text);
        StepPause();
    }
}

void ShowExamplesFollow() {
    PrintAt(3, 1, "Let's look at some examples.");
    StepPause();
}

void SayStepOne(const SignRuleWords& words) {
    const std::string verb = words.verb;
    BoxSay("Let's recall how we " + verb + " positive and negative numbers.");
    wbLocate(3.5, 1);
    wbWordWrapIndent("Step 1 - We " + verb + " the absolute values of the two numbers.", 10);
    StepPause();
}

std::string SayStepTwo(const SignRuleWords& words, bool negative) {
    // A one-character string holding the raised sign; it is returned so the caller can put the
    // same sign on the answer.
    const std::string sign(1, char(negative ? glyph::RaisedMinus : glyph::RaisedPlus));
    const std::string signs = negative ? "different signs" : words.sameSigns;
    wbLocate(6, 1);
    wbWordWrapIndent("Step 2 - We give our answer its sign.  Since our numbers have " + signs + ", " +
                         words.answer + " has a sign of '" + sign + "'.",
                     10);
    StepPause();
    return sign;
}

} // namespace signed_numbers
