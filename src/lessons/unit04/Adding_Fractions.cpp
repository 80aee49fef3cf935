/*
 * Sets up the fraction-addition lesson. Its own code is three concept screens, built from wrapped
 * text and fractions laid out over three rows. Everything else comes from the shared two-fraction
 * pass, configured here for adding with a plus sign and its own comment texts. The lesson entry
 * builds the script from that setup once and runs one pass of it.
 */
#include "lessons/unit04/Adding_Fractions.h"

#include "engine/draw/finegrid.h"
#include "lessons/frame/frame.h"

namespace adding_fractions {

namespace {

// ---- Concept screens --------------------------------------------------------------------------

void printLines(double row, std::initializer_list<const char*> lines) {
    // The row is taken by value and advanced after each line, so the lines print on consecutive
    // rows at column 1.
    for (const char* line : lines)
        PrintAt(row++, 1, line);
}

void screenSameDenominator() {
    WrapAt(3, 1, "If two fractions have the same denominator, it is easy to see what it means to add them:");
    StepPause();
    // Each fraction takes three rows: numerators on the first, dashes as fraction bars on the
    // second, denominators on the third. The columns must line up across the three strings.
    printLines(7, {"2   3       2                   3", "- + - means - of the whole plus - of",
                   "7   7       7                   7", "                    5",
                   "the whole, which is - of the whole.", "                    7"});
    StepPause();
    printLines(14, {"         2   3   5", "That is, - + - = -.", "         7   7   7"});
    StepPause();
    WrapAt(18, 1,
           std::string("\\yRULE:\\z  If two fractions have the same denominator, then their ") +
               "sum is a fraction.  Its denominator is the same as the other " +
               "denominators, and its numerator is the sum of the two numerators.");
    StepPause();
}

void screenUnlike() {
    WrapAt(3, 1,
           std::string("However, as you might have guessed, not all fractions you might ") +
               "want to add will have the same denominator.");
    StepPause();
    WrapAt(7, 1, "Something must be done to the fractions so that we can add them.");
    StepPause();
}

void screenGeneralRule() {
    WrapAt(3, 1,
           std::string("As you did when you compared two non-equivalent fractions, find the ") +
               "LCD of the two fractions.");
    StepPause();
    WrapAt(7, 1,
           std::string("Convert each fraction to an equivalent fraction with the LCD ") +
               "as its denominator.");
    StepPause();
    WrapAt(11, 1, "Since the fractions now have the same denominator, they can easily be added.");
    StepPause();
    // Rows 17 to 19 hold the two general rules. The bars under "a + b" and "a - b" are drawn as
    // fine lines below rather than as dashes.
    printLines(15, {"As a general rule,", "", "  a   b   a + b       a   b   a - b",
                    "  - + - =        and  - - - =", "  c   c     c         c   c     c"});
    // Each bar is drawn twice, half a unit apart, making it thicker. The x spans 71–104 and
    // 211–244 sit under the two multi-character numerators.
    for (double y : {140.0, 140.5}) {
        isDrawLineFine(71, y, 104, y, 1);
        isDrawLineFine(211, y, 244, y, 1);
    }
    StepPause();
}

} // namespace

// Built once by an immediately invoked lambda. SignFactor 1 and Sign "+" select adding in the
// shared pass, and the screens and comment texts are this lesson's own.
const two_fractions::TwoFractionSetup kSetup = [] {
    two_fractions::TwoFractionSetup s;
    s.title = "Adding Fractions";
    s.screens = {screenSameDenominator, screenUnlike, screenGeneralRule};
    s.SignFactor = 1;
    s.Sign = "+";
    s.OpWord = " add ";
    s.NoneChance = 0.1f;
    s.FirstComment = std::string("In order to add the two fractions we must first determine if ") +
                     "the denominators are equal.";
    s.SecondComment =
        "The denominators are not equal. So we must first obtain a common denominator before we can add.";
    return s;
}();

} // namespace adding_fractions

void AddingFractionsLesson() {
    // The static local builds the script from kSetup on the first call only and reuses it on every
    // later pass.
    static const LessonScript script = two_fractions::TwoFractionScript(adding_fractions::kSetup);
    RunLessonPass(script);
}
