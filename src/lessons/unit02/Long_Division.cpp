/*
 * Computes and narrates long divisions that come out even. PlanLongDivision works out the rounds
 * without drawing. WalkLongDivision draws and narrates those rounds, moving down three rows per
 * round, and ends by pointing at the quotient. DrawDivisionLayout and ShowDivisionProblem draw the
 * figure, and WorkDivision draws the figure, pauses, then walks through it. FillQuotientChoices
 * and PoseQuotientChoices publish the choices with choice 1 correct, and DivisionBoxLayout sets up
 * the answer boxes.
 */
#include "lessons/unit02/Long_Division.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/runtime.h"
#include "shell/frmPR.h"

namespace {

// Placed between the first round's two sentences.
constexpr char kCarriageReturn = 13;

int16_t DigitCount(int32_t n) {
    return static_cast<int16_t>(StrNoBlank(n).size());
}

// A round's product under its partial, right-aligned to it, with the subtraction bar below.
void ShowProduct(const DivisionRound& round, double row) {
    const int16_t width = DigitCount(round.partial);
    // A partial 37 ending in column 21 has width 2, so it starts at column 20.
    const int16_t first = static_cast<int16_t>(round.lastColumn - width + 1);
    std::string product = StrNoBlank(round.product);
    // Pads the product to the partial's width; partial 12 with product 8 gives " 8". The product
    // never exceeds the partial, so the padding is never negative.
    product.insert(0, width - product.size(), ' ');
    PrintAt(row, first, product);
    // The bar sits 1.2 rows below the product, spanning the partial's columns.
    isDrawHorizLine(static_cast<float>(row + 1.2), first, round.lastColumn, 2);
}

void ShowDifference(const DivisionRound& round, double row) {
    // Right-aligned to the partial's last column, like the product.
    PrintAt(row, round.lastColumn - DigitCount(round.difference) + 1, StrNoBlank(round.difference));
}

// The first round is spelled out: how often the divisor goes, then what is multiplied and
// subtracted, then the product and difference together.
void WalkFirstRound(const std::string& divisor, const DivisionRound& round, const DivisionWalkStyle& style,
                    double productRow) {
    const std::string partial = StrNoBlank(round.partial);
    const std::string digit = StrNoBlank(round.digit);
    // The quotient digit goes 1.5 rows above the numbers, over the partial's last digit.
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
    // The move starts at the dividend digit just right of the partial. With kCopy it copies that
    // cell straight down to the difference row, beside the difference.
    Anim(style.numberRow, round.lastColumn + 1, 1, 1, kDown, differenceRow - style.numberRow, 200, kCopy);
    StepPause();
}

void PointAtQuotient(const DivisionWalkStyle& style) {
    const double quotientRow = style.numberRow - 1.5;
    lblNotesPrepare(1, static_cast<float>(style.numberRow - 1.3), 29, " Final Answer ", platform::vbYellow,
                    platform::vbRed, std::string(), -1, 0, 14);
    lblNotesShow(1);
    // Fills gCenterRowCol, whose element 2 is read as the arrow's start column.
    ctrlGetCenterRowCol(frmPR->picNotes(1));
    isDrawArrow1Segment(quotientRow, gCenterRowCol[2], quotientRow, style.arrowEndColumn, platform::vbYellow,
                        "NA", "A");
}

} // namespace

LongDivisionPlan PlanLongDivision(const std::string& dividend, int32_t divisor) {
    LongDivisionPlan plan;
    // Grows the prefix until it reaches the divisor. For "672" divided by 8, "6" is less than 8,
    // so used becomes 2.
    size_t used = 1;
    while (used < dividend.size() && platform::Val(dividend.substr(0, used)) < divisor)
        ++used;
    plan.firstPartial = dividend.substr(0, used);
    // Empty when the first digit alone suffices, as with "84" divided by 4.
    plan.tooSmall = dividend.substr(0, used - 1);

    DivisionRound round;
    round.partial = static_cast<int32_t>(platform::Val(plan.firstPartial));
    // Following "672" by 8, this is 20 - 1 + 2 = 21, the column of the 7.
    round.lastColumn = static_cast<int16_t>(kDividendColumn - 1 + used);
    for (;;) {
        // Round 1: partial 67 gives digit 8, product 64 and difference 3, and brings down '2'.
        // Round 2: partial 32 in column 22 gives digit 4, product 32 and difference 0, and ends
        // there.
        round.digit = round.partial / divisor;
        round.product = round.digit * divisor;
        round.difference = round.partial - round.product;
        // A 0 marks the last round and stops the loop after it is recorded.
        round.broughtDown = used < dividend.size() ? dividend[used] : 0;
        plan.rounds.push_back(round);
        if (round.broughtDown == 0) break;
        // Converts the brought-down character to its digit before appending it to the difference.
        round.partial = round.difference * 10 + (round.broughtDown - '0');
        ++round.lastColumn;
        ++used;
    }
    return plan;
}

void DrawDivisionLayout(const std::string& divisor, const std::string& dividend, double numberRow,
                        double bracketRow) {
    // Subtracting the length makes every divisor end at the same column.
    PrintAt(numberRow, 18.7 - static_cast<double>(divisor.size()), divisor);
    PrintAt(numberRow, kDividendColumn, dividend);
    isDrawLongDivisionBracket(bracketRow, numberRow - 0.6, kDividendColumn, 20.1 + double(dividend.size()));
}

void WalkLongDivision(const std::string& divisor, const std::string& dividend,
                      const DivisionWalkStyle& style) {
    const LongDivisionPlan plan = PlanLongDivision(dividend, static_cast<int32_t>(platform::Val(divisor)));
    OpenMessageBox(20, 37, 4.5f);
    const std::string divideInto = divisor + " into " + plan.firstPartial + ".";
    if (plan.tooSmall.empty()) {
        WipeAndWrap("Let's divide " + divideInto);
    } else {
        // Only styles that set wipeBeforeCannotDivide clear the box here before writing.
        if (style.wipeBeforeCannotDivide) wbWipe();
        wbWordWrap(divisor + " cannot divide into " + plan.tooSmall + ".  So let's divide " + divideInto);
    }
    StepPause();

    // The product goes one row under the numbers and the difference two rows lower. Stepping three
    // rows puts the next product under that difference, which became the next partial.
    double productRow = style.numberRow + 1;
    for (size_t i = 0; i < plan.rounds.size(); ++i) {
        const DivisionRound& round = plan.rounds[i];
        if (i == 0)
            WalkFirstRound(divisor, round, style, productRow);
        else
            WalkLaterRound(divisor, round, style, productRow);
        // The last round brings nothing down.
        if (round.broughtDown != 0) BringDown(round, style, productRow + 2);
        productRow += 3;
    }
    WipeAndWrap("Since the remainder is zero, we are done.");
    StepPause();
    int32_t quotient = 0;
    // Rebuilds the quotient from the round digits: 8 then 4 gives 84.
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
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

void FillQuotientChoices(ChoiceTexts& choices, const std::string& quotient,
                         const std::function<std::string()>& distractor) {
    choices[1] = quotient;
    numbers::DrawLimit limit("distinct wrong quotients");
    do {
        limit.count();
        // All four distractors are redrawn on each try; the DrawLimit counts the tries.
        for (size_t i = 2; i <= 5; ++i)
            choices[i] = distractor();
    } while (AnyStringsEqual(5, std::vector<std::string>(choices.begin(), choices.end())) != 0);
}

void PoseQuotientChoices(const ChoiceTexts& choices) {
    Choices = choices;
    // Choice 1 holds the quotient placed by FillQuotientChoices.
    CorrectChoice = 1;
}
