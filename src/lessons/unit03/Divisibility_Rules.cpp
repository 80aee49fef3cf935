/*
 * Teaches divisibility rules on three concept screens, then asks yes-or-no questions of the form
 * "Is n divisible by d?". NewDivisibilityProblem fills gDivisibility with a three-digit number, a
 * divisor, and the digits and digit sum that the explanations read. The lesson pass driven by
 * kScript asks the question and lays out its two answer boxes itself. On request, it walks through
 * the rule matching the divisor before stating the conclusion. During practice, a rules list on
 * the shell form can stand beside the question while the student has it switched on.
 */
#include "lessons/unit03/Divisibility_Rules.h"

#include "engine/draw/activity.h"
#include "engine/draw/pictures.h"
#include "engine/draw/rules.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "shell/frmPR.h"

#include <vector>

namespace divisibility_rules {

namespace {
const std::string kBreak(1, '\r');
} // namespace

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Reset by ResetState through assignment, so the gDivisibility reference stays bound to it.
    DivisibilityProblem gDivisibility{};
};
State state;

} // namespace

DivisibilityProblem& gDivisibility = state.gDivisibility;
// The prefix of each concept-screen rule; the colour codes around the bullet switch back before
// the rule's text.
const std::string RuleBullet = "\\y" + kBullet + "\\w ";
// Two line breaks and a colour code set the conclusion apart from the rule explanation above it.
const std::string ConclusionLead = kBreak + kBreak + "\\r";

namespace {

using namespace platform::colors;

// ---- Concept screens --------------------------------------------------------------------------

const std::vector<std::string> kRulesTwoToFive = {
    "A number is divisible by 2 if it is an even number.",
    "A number is divisible by 3 if the sum of its digits is divisible by 3.",
    "A number is divisible by 4 if 4 is a factor of the number formed by the last 2 digits of the number.",
    "A number is divisible by 5 if the number ends in a 5 or a 0.",
};

const std::vector<std::string> kRulesSixToTen = {
    "A number is divisible by 6 if the number has both 2 and 3 as factors.",
    "A number is divisible by 8 if 8 is a factor of the number formed by the last 3 digits of the number.",
    "A number is divisible by 9 if the sum of its digits is divisible by 9.",
    "A number is divisible by 10 if the number ends in a 0.",
};

// Each paragraph is set off by blank lines and waits for the student before the next one appears.
void paragraph(const std::string& text) {
    isPrintBlankLines();
    WordWrap(text);
    StepPause();
}

void screenIntroduction() {
    WrapAt(3, 1, "In this lesson we will learn to use \\ydivisibility rules\\z.");
    StepPause();
    paragraph("Divisibility rules help us determine if one number can be evenly divided by another number.");
    paragraph("Divisibility rules can help us when we are factoring numbers.");
    paragraph("Let's review some of the most important divisibility rules.");
}

// The heading label, then the rules one step each with a blank line between them; a rule that
// wraps continues under its first letter.
void showRules(float headingCol, const std::string& heading, const std::vector<std::string>& rules) {
    // The longer second heading starts further left (column 7.5 against 12).
    lblNotesPrepare(1, 3, headingCol, heading, vbWhite, vbRed, "Times New Roman", -1, 0, 16);
    lblNotesShow(1);
    LocateRC(5, 1);
    for (size_t k = 0; k < rules.size(); ++k) {
        if (k > 0) isPrintBlankLines();
        WordWrapIndentNarrow(RuleBullet + rules[k], 3, 38);
        StepPause();
    }
}

void screenRulesTwoToFive() {
    showRules(12, " DIVISIBILITY RULES ", kRulesTwoToFive);
}

void screenRulesSixToTen() {
    showRules(7.5f, " DIVISIBILITY RULES (continued) ", kRulesSixToTen);
    paragraph("Now let's look at some examples.");
}

// ---- Problem pass -----------------------------------------------------------------------------

const std::string kSeparator(42, '_');

// Items equal to kSeparator are placeholders. FillDivisibilityRulesList swaps each one for a
// separator trimmed to the list's width, so this works only while these entries are that exact
// string. The one-space items give blank rows.
const std::vector<std::string> kRulesList = {
    " ",
    " A number is divisible by 2:",
    "-- if it is an even number",
    kSeparator,
    " ",
    " A number is divisible by 3:",
    "-- if the sum of its digits is",
    "   divisible by 3",
    kSeparator,
    " ",
    " A number is divisible by 4:",
    "-- if 4 is a factor of the number",
    "   formed by the last 2 digits",
    "   of the number",
    kSeparator,
    " ",
    " A number is divisible by 5:",
    "-- if the number ends in a 5 or a 0",
    kSeparator,
    " ",
    " A number is divisible by 6:",
    "-- if the number has both 2 and 3",
    "   as factors",
    kSeparator,
    " ",
    " A number is divisible by 8:",
    "-- if 8 is a factor of the number",
    "   formed by the last 3 digits",
    "   of the number",
    kSeparator,
    " ",
    " A number is divisible by 9:",
    "-- if the sum of its digits is",
    "   divisible by 9",
    kSeparator,
    " ",
    " A number is divisible by 10:",
    "-- if the number ends in a 0",
    " ",
};

std::string num(int16_t n) {
    return StrNoBlank(n);
}

void askDivisibility() {
    const DivisibilityProblem& p = gDivisibility;
    WrapAt(5, 1, "Is " + num(p.number) + " divisible by " + num(p.divisor) + "?");
}

// Yes and No always keep this order, because Order is the identity. The correct box is therefore 1
// when the number is divisible and 2 otherwise.
void setYesNoChoices() {
    Choices[1] = " Yes";
    Choices[2] = " No";
    Order[1] = 1;
    Order[2] = 2;
    CorrectChoice = gDivisibility.divisible == 1 ? 1 : 2;
}

// The list stands beside practice problems only, and only while the student has it switched on.
void showOrHideRules() {
    // Any other mode or switch value hides the list, so it does not stay up from an earlier
    // problem.
    if (gLessonMode <= kModeNewProblem && gShowRulesAndReminders == -1) {
        DisplayRulesAndReminders(10, 21, 17.5, 11);
        FillDivisibilityRulesList();
        frmPR->picRules1.setVisible(true);
    } else {
        frmPR->picRules1.setVisible(false);
    }
}

void question() {
    askDivisibility();
    showOrHideRules();
}

void boxLayout() {
    PassRow = 5;
    picAnswerSetParameters({.arrangement = kOneColumn, .width = 13, .font = "Times New Roman", .size = 20});
}

// Prepares only two boxes, matching setYesNoChoices. A box font is set only when boxLayout's font
// differs from Courier New 20; with the Times New Roman chosen there it always differs. Each box's
// font is restored after its text is printed.
void fillOwnBoxes() {
    gChoiceCount = 2;
    picAnswerPrepare();
    const bool ownFont = gpicAnswerFontName != "Courier New" || gpicAnswerFontSize != 20;
    for (int16_t i = 1; i <= 2; ++i) {
        if (ownFont) picAnswerSetFont(i, gpicAnswerFontName, 1, int16_t(gpicAnswerFontSize));
        picAnswerSetXY(i, 8, 55);
        picAnswerisPrint(i, Choices[size_t(Order[size_t(i)])]);
        picAnswerRestoreFont(i);
    }
}

// ---- Worked explanation -----------------------------------------------------------------------

std::string yesNo(const std::string& yes, const std::string& no) {
    // Picks a phrasing by the stored answer, so every explanation line agrees with CorrectChoice.
    return gDivisibility.divisible == 1 ? yes : no;
}

std::string divisibleBy(int16_t d) {
    return yesNo(" is divisible by ", " is not divisible by ") + num(d);
}

void conclude() {
    const DivisibilityProblem& p = gDivisibility;
    SayInBox(ConclusionLead + num(p.number) + divisibleBy(p.divisor));
}

void explainEven() {
    const DivisibilityProblem& p = gDivisibility;
    SayInBox("A number is divisible by 2 if it is an even number.");
    SayInBox(kBreak + "Even numbers end in 0, 2, 4, 6, " + kBreak + "or 8.");
    SayInBox(kBreak + num(p.number) + yesNo(" is an even number, so:", " is not an even number, so:"));
}

// The digits and their sum typed out one piece at a time.
void typeDigitSum() {
    const DivisibilityProblem& p = gDivisibility;
    // The sum starts at row 6, column 13 of the box. Each digit and sign appears with a 0.7-second
    // delay after it, and the total comes last.
    wbLocate(6, 13);
    for (const std::string& piece :
         {p.digit[0], std::string(" + "), p.digit[1], std::string(" + "), p.digit[2], std::string(" = ")}) {
        wbisPrints(piece);
        Delay(0.7);
    }
    wbisPrint(num(p.digitSum));
    StepPause();
}

void explainDigitSum() {
    const DivisibilityProblem& p = gDivisibility;
    const std::string d = num(p.divisor);
    SayInBox("A number is divisible by " + d + " if the sum of its digits is divisible by " + d + ".");
    SayInBox(kBreak + "Let's add up its digits.");
    typeDigitSum();
    const std::string s = num(p.digitSum);
    SayInBox(kBreak + "The sum of the digits is " + s + " and " + s + divisibleBy(p.divisor) + ", so:");
}

void explainLastTwoDigits() {
    const DivisibilityProblem& p = gDivisibility;
    SayInBox("A number is divisible by 4 if 4 is a factor of the number formed by the last 2 digits of the "
             "number.");
    // digit[1] and digit[2] are joined as text. Divisor 4 never has a middle digit of 0, so this
    // never reads like "04".
    SayInBox(kBreak + "The last two digits of " + num(p.number) + " are " + p.digit[1] + p.digit[2] + ".");
    SayInBox(kBreak + yesNo("The last two digits are divisible by 4, so:",
                            "The last two digits are not divisible by 4, so:"));
}

void explainEnding(const std::string& endings) {
    const DivisibilityProblem& p = gDivisibility;
    SayInBox("A number is divisible by " + num(p.divisor) + " if it ends in " + endings + ".");
    SayInBox(kBreak + num(p.number) + yesNo(" ends in ", " does not end in ") + endings + ", so:");
}

void workedSolution() {
    askDivisibility();
    StepPause();
    OpenMessageBox(10, 36, 13);
    // Divisors 6, 7 and 8 are never drawn, so the default branch serves only divisor 10, whose
    // only ending is 0.
    switch (gDivisibility.divisor) {
    case 2:
        explainEven();
        break;
    case 3:
    case 9:
        explainDigitSum();
        break;
    case 4:
        explainLastTwoDigits();
        break;
    case 5:
        explainEnding("5 or 0");
        break;
    default:
        explainEnding("0");
        break;
    }
    conclude();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Divisibility Rules";
    s.rulesAndReminders = -1;
    s.screens = {screenIntroduction, screenRulesTwoToFive, screenRulesSixToTen};
    s.generate = NewDivisibilityProblem;
    s.buildChoices = setYesNoChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.fillOwnBoxes = fillOwnBoxes;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

// Draws until the problem suits its explanation, and limit counts every inner and outer attempt.
// For example, with d = 3 a multiple of 3 from 100 to 300 is drawn, say 123; if the coin says not
// divisible it becomes 124, whose digits 1, 2 and 4 sum to 7.
void NewDivisibilityProblem() {
    DivisibilityProblem& p = gDivisibility;
    int16_t rejected = 0;
    numbers::DrawLimit limit("divisor and number for a divisibility problem");
    for (;;) {
        limit.count();
        int16_t d = 0;
        // Divisors 6 to 8 are skipped. After a rejection, the rejected divisor is skipped too, so
        // the retry uses another one.
        do {
            limit.count();
            d = int16_t(Rand(2, 10));
        } while ((d >= 6 && d <= 8) || d == rejected);
        p.divisor = d;
        do {
            limit.count();
            // Redraws until the number is a multiple of d; the range 100 to 300 holds multiples of
            // every divisor allowed.
            p.number = int16_t(Rand(100, 300));
        } while (p.number % d != 0);
        p.divisible = Rand(1, 2) == 1 ? 1 : 0;
        // One more than a multiple of d, with d at least 2, is never a multiple of d. The largest
        // possible value, 301, still has three digits, which the digit loop relies on.
        if (p.divisible == 0) ++p.number;
        const std::string digits = num(p.number);
        p.digitSum = 0;
        // Reads the digits from the decimal text: digit keeps each one as a one-character string
        // for the explanations, and digitSum adds their values.
        for (int k = 0; k < 3; ++k) {
            p.digit[k] = digits.substr(size_t(k), 1);
            p.digitSum = int16_t(p.digitSum + (digits[size_t(k)] - '0'));
        }
        // The explanation for 4 reads the last two digits as a two-digit number.
        if (d == 4 && p.digit[1] == "0") {
            // Storing 4 in rejected makes the next divisor draw skip 4. Every field is redrawn on
            // the retry.
            rejected = d;
            continue;
        }
        return;
    }
}

namespace {

// A separator row as long as the list shows whole, so that no row is wider than the list.
std::string FittedSeparator(const platform::ListBox& list) {
    // Underscores are dropped from the end until RowFits accepts the row; if no length fits, the
    // result is empty.
    std::string line = kSeparator;
    while (!line.empty() && !list.RowFits(line))
        line.pop_back();
    return line;
}

} // namespace

void FillDivisibilityRulesList() {
    platform::ListBox& list = frmPR->lstRules1;
    list.Clear();
    const std::string separator = FittedSeparator(list);
    // The list is cleared first, so filling it again each time the question is shown does not add
    // a second copy.
    for (const std::string& item : kRulesList)
        list.AddItem(item == kSeparator ? separator : item);
}

} // namespace divisibility_rules

void DivisibilityRulesLesson() {
    RunLessonPass(divisibility_rules::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void divisibility_rules::ResetState() {
    // Assigns into the existing state object, so gDivisibility keeps referring to the reset
    // member.
    state = State();
}

std::string divisibility_rules::DescribeProblem() {
    // Gives the number and the divisor separated by a space, for example "124 3"; the yes-or-no
    // answer is not included.
    return std::to_string(gDivisibility.number) + " " + std::to_string(gDivisibility.divisor);
}
