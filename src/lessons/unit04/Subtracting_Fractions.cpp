/*
 * Sets up the shared two-fraction pass for subtraction. kSetup supplies the title, the one concept
 * screen, the factor -1 with its "-" sign, the operator word and both comments. The lesson
 * procedure turns kSetup into a script once and runs a pass of it.
 */
#include "lessons/unit04/Subtracting_Fractions.h"

#include "engine/globals.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"

namespace subtracting_fractions {

namespace {

struct Paragraph {
    double row;
    const char* text;
};
// "\\y" and "\\z" set the words in between in yellow.
const Paragraph kConcept[] = {
    {3, "In an earlier lesson we practiced adding fractions."},
    {6, "When \\ysubtracting fractions\\z we use a similar method.  If the "
        "fractions do not have the same denominator then we must first "
        "rewrite each fraction so the fractions have the same denominator."},
    {13, "Now let's practice subtracting fractions."},
};

// Each paragraph starts at its own row and waits for a step before the next appears.
void conceptScreen() {
    for (const auto& p : kConcept) {
        LocateRC(p.row, 1);
        WordWrapNarrow38(p.text);
        StepPause();
    }
}

} // namespace

const two_fractions::TwoFractionSetup kSetup = [] {
    two_fractions::TwoFractionSetup s;
    s.title = "Subtracting Fractions";
    s.screens = {conceptScreen};
    s.SignFactor = -1;
    s.Sign = "-";
    s.OpWord = " subtract ";
    s.NoneChance = 0.2f;
    s.FirstComment = std::string("In order to subtract the two fractions we must first determine if ") +
                     "the denominators are equal.";
    s.SecondComment = "The denominators are not equal. So we must first obtain a common denominator before "
                      "we can subtract.";
    return s;
}();

} // namespace subtracting_fractions

void SubtractingFractionsLesson() {
    // Built on the first call and reused afterwards; kSetup is at namespace scope, so it outlives
    // the script.
    static const LessonScript script = two_fractions::TwoFractionScript(subtracting_fractions::kSetup);
    RunLessonPass(script);
}
