#include "lessons/unit02/Dividing_By_1_and_2_Digit_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/mathutil.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/reset.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/frmPR.h"

namespace {

constexpr char kCarriageReturn = 13;

int16_t DigitCount(int32_t n) {
    return static_cast<int16_t>(StrNoBlank(n).size());
}

// A round's product under its partial, right-aligned to it, with the subtraction bar below.
void ShowProduct(const DivisionRound& round, double row) {
    const int16_t width = DigitCount(round.partial);
    const int16_t first = static_cast<int16_t>(round.lastColumn - width + 1);
    std::string product = StrNoBlank(round.product);
    product.insert(0, width - product.size(), ' ');
    PrintAt(row, first, product);
    isDrawHorizLine(static_cast<float>(row + 1.2), first, round.lastColumn, 2);
}

void ShowDifference(const DivisionRound& round, double row) {
    PrintAt(row, round.lastColumn - DigitCount(round.difference) + 1, StrNoBlank(round.difference));
}

// The first round is spelled out: how often the divisor goes, then what is multiplied and
// subtracted, then the product and difference together.
void WalkFirstRound(const std::string& divisor, const DivisionRound& round, const DivisionWalkStyle& style,
                    double productRow) {
    const std::string partial = StrNoBlank(round.partial);
    const std::string digit = StrNoBlank(round.digit);
    PrintAt(style.numberRow - 1.5, round.lastColumn, digit);
    WipeAndWrap(divisor + " divides into " + partial + kCarriageReturn + digit + " time" +
                PluralS(round.digit) + ".");
    StepPause();
    WipeAndWrap(style.multiplyOpening + divisor + " by " + digit + " and subtract the result from " +
                partial + ".");
    StepPause();
    ShowProduct(round, productRow);
    ShowDifference(round, productRow + 2);
    StepPause();
}

// Later rounds go quicker: the quotient digit, the product and its bar appear at once.
void WalkLaterRound(const std::string& divisor, const DivisionRound& round, const DivisionWalkStyle& style,
                    double productRow) {
    WipeAndWrap("Now let's divide " + divisor + " into " + StrNoBlank(round.partial) + ".");
    StepPause();
    PrintAt(style.numberRow - 1.5, round.lastColumn, StrNoBlank(round.digit));
    ShowProduct(round, productRow);
    WipeAndWrap("Now let's subtract.");
    StepPause();
    ShowDifference(round, productRow + 2);
    StepPause();
}

// The digit slides down from the dividend (which keeps it) to stand beside the difference.
void BringDown(const DivisionRound& round, const DivisionWalkStyle& style, double differenceRow) {
    WipeAndWrap(std::string("Now let's bring down the ") + round.broughtDown + ".");
    StepPause();
    Anim(style.numberRow, round.lastColumn + 1, 1, 1, 2, differenceRow - style.numberRow, 200, 0);
    StepPause();
}

void PointAtQuotient(const DivisionWalkStyle& style) {
    const double quotientRow = style.numberRow - 1.5;
    lblNotesPrepare(1, static_cast<float>(style.numberRow - 1.3), 29, " Final Answer ", platform::vbYellow,
                    platform::vbRed, std::string(), -1, 0, 14);
    lblNotesShow(1);
    ctrlGetCenterRowCol(frmPR->picNotes(1));
    isDrawArrow1Segment(quotientRow, gCenterRowCol[2], quotientRow, style.arrowEndColumn, platform::vbYellow,
                        "NA", "A");
}

} // namespace

LongDivisionPlan PlanLongDivision(const std::string& dividend, int32_t divisor) {
    LongDivisionPlan plan;
    size_t used = 1;
    while (used < dividend.size() && platform::Val(dividend.substr(0, used)) < divisor)
        ++used;
    plan.firstPartial = dividend.substr(0, used);
    plan.tooSmall = dividend.substr(0, used - 1);

    DivisionRound round;
    round.partial = static_cast<int32_t>(platform::Val(plan.firstPartial));
    round.lastColumn = static_cast<int16_t>(kDividendColumn - 1 + used);
    for (;;) {
        round.digit = round.partial / divisor;
        round.product = round.digit * divisor;
        round.difference = round.partial - round.product;
        round.broughtDown = used < dividend.size() ? dividend[used] : 0;
        plan.rounds.push_back(round);
        if (round.broughtDown == 0) break;
        round.partial = round.difference * 10 + (round.broughtDown - '0');
        ++round.lastColumn;
        ++used;
    }
    return plan;
}

void DrawDivisionLayout(const std::string& divisor, const std::string& dividend, double numberRow,
                        double bracketRow) {
    PrintAt(numberRow, 18.7 - static_cast<double>(divisor.size()), divisor);
    PrintAt(numberRow, kDividendColumn, dividend);
    // The bracket's curve is a larger, regular-weight parenthesis.
    SetFontSize(28);
    frmPR->pnlLesson.setFontBold(false);
    PrintAt(bracketRow, 18.7, ")");
    frmPR->pnlLesson.setFontBold(true);
    RestoreFontSize();
    isDrawHorizLine(static_cast<float>(numberRow - 0.6), 19, static_cast<float>(20.1 + dividend.size()), 2);
}

void WalkLongDivision(const std::string& divisor, const std::string& dividend,
                      const DivisionWalkStyle& style) {
    const LongDivisionPlan plan = PlanLongDivision(dividend, static_cast<int32_t>(platform::Val(divisor)));
    OpenMessageBox(20, 37, 4.5f);
    const std::string divideInto = divisor + " into " + plan.firstPartial + ".";
    if (plan.tooSmall.empty()) {
        WipeAndWrap("Let's divide " + divideInto);
    } else {
        if (style.wipeBeforeCannotDivide) wbWipe();
        wbWordWrap(divisor + " cannot divide into " + plan.tooSmall + ".  So let's divide " + divideInto);
    }
    StepPause();

    double productRow = style.numberRow + 1;
    for (size_t i = 0; i < plan.rounds.size(); ++i) {
        const DivisionRound& round = plan.rounds[i];
        if (i == 0)
            WalkFirstRound(divisor, round, style, productRow);
        else
            WalkLaterRound(divisor, round, style, productRow);
        if (round.broughtDown != 0) BringDown(round, style, productRow + 2);
        productRow += 3;
    }
    WipeAndWrap("Since the remainder is zero, we are done.");
    StepPause();
    int32_t quotient = 0;
    for (const DivisionRound& round : plan.rounds)
        quotient = quotient * 10 + round.digit;
    WipeAndWrap("The final answer is " + StrNoBlank(quotient) + ".");
    PointAtQuotient(style);
    StepPause();
}

void ShowDivisionProblem(const std::string& question, const std::string& divisor, const std::string& dividend,
                         double numberRow, double bracketRow) {
    WrapAt(4, 1, question);
    DrawDivisionLayout(divisor, dividend, numberRow, bracketRow);
}

void WorkDivision(const std::string& question, const std::string& divisor, const std::string& dividend,
                  const DivisionWalkStyle& style) {
    ShowDivisionProblem(question, divisor, dividend, style.numberRow, style.bracketRow);
    StepPause();
    WalkLongDivision(divisor, dividend, style);
}

void DivisionBoxLayout() {
    choiceMode = 2;
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

namespace Dividing_By_1_and_2_Digit_Numbers {

int16_t gDivisor;
int16_t gDividend;
std::string gDivisorText;
std::string gDividendText;
ChoiceTexts gChoices;

namespace {

int16_t Quotient() {
    return static_cast<int16_t>(gDividend / gDivisor);
}

void DrawDistractors() {
    for (int i = 2; i <= 5; ++i)
        gChoices[i] = StrNoBlank(Quotient() + 10 - int16_t(IntRndSingle(22)));
}

constexpr DivisionWalkStyle kWalkStyle{11, 10.7, false, "We multiply ", 25};

void ConceptScreen() {
    PrintAt(3, 1, "In this lesson we will practice");
    isPrint("simple division problems.");
    StepPause();
    gFirstParagraph = 0;
}

void Question() {
    ShowDivisionProblem("What is the result when we perform the division below?", gDivisorText, gDividendText,
                        9, 8.7);
}

void Choose() {
    BuildChoices();
    Choices = gChoices;
    CorrectChoice = 1;
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Dividing by 1 and 2 Digit Whole Numbers";
    s.screens = {ConceptScreen};
    s.smallArrowHeads = -1;
    s.generate = GenerateProblem;
    s.buildChoices = Choose;
    s.question = Question;
    s.boxLayout = DivisionBoxLayout;
    s.workedSolution = WorkedSolution;
    return s;
}();

} // namespace

void WorkedSolution() {
    WorkDivision("What is the result of the division problem below?", gDivisorText, gDividendText,
                 kWalkStyle);
}

void GenerateProblem() {
    do {
        const float x = platform::Rnd();
        gDivisor = x < 0.5f ? int16_t(IntRndSingle(40) + 10) : int16_t(IntRndSingle(8) + 2);
        gDividend = static_cast<int16_t>(int16_t(IntRndSingle(90) + 10) * gDivisor);
    } while (StrNoBlank(Quotient()).find('0') != std::string::npos);
    gDivisorText = StrNoBlank(gDivisor);
    gDividendText = StrNoBlank(gDividend);
}

void BuildChoices() {
    gChoices[1] = StrNoBlank(Quotient());
    do
        DrawDistractors();
    while (AnyStringsEqual(5, std::vector<std::string>(gChoices.begin(), gChoices.end())) != 0);
}

} // namespace Dividing_By_1_and_2_Digit_Numbers

void DividingBy1And2DigitNumbersLesson() {
    RunLessonPass(Dividing_By_1_and_2_Digit_Numbers::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void ResetDividingBy1And2DigitNumbersState() {
    Dividing_By_1_and_2_Digit_Numbers::gDivisor = 0;
    Dividing_By_1_and_2_Digit_Numbers::gDividend = 0;
    Dividing_By_1_and_2_Digit_Numbers::gDivisorText.clear();
    Dividing_By_1_and_2_Digit_Numbers::gDividendText.clear();
    Dividing_By_1_and_2_Digit_Numbers::gChoices = {};
}
