#include "lessons/unit04/Equivalent_Fractions.h"

#include "engine/draw/anim.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/fractions.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/numtext.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/transparent.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/frmPR.h"

namespace equivalent_fractions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::array<std::string, 8> gAnswerText{};
    Fraction gGiven{};
    std::array<Fraction, 4> gFraction{};
    std::array<int16_t, 4> gEquivalent{};
    int16_t gAnswerCode = 0;
    // Common factors of the given terms above 1, largest first. equivalentFraction removes each
    // one it uses.
    std::vector<double> gCommonFactors{};
};
State state;

} // namespace

// These references into state stay bound when ResetState assigns a fresh State.
std::array<std::string, 8>& gAnswerText = state.gAnswerText;
Fraction& gGiven = state.gGiven;
std::array<Fraction, 4>& gFraction = state.gFraction;
std::array<int16_t, 4>& gEquivalent = state.gEquivalent;
int16_t& gAnswerCode = state.gAnswerCode;
std::vector<double>& gCommonFactors = state.gCommonFactors;

namespace {

using platform::Int;
using platform::Rnd;

using namespace platform::colors;
// The pie's angles use this lesson's own ten-decimal pi.
constexpr double kPi = 3.1415926535;

const std::array<const char*, 8> kAnswerTexts = {"Not I, II, or III", "I only",       "II only",
                                                 "I and II",          "III only",     "I and III",
                                                 "II and III",        "I, II and III"};

std::string chr(unsigned char c) {
    return std::string(1, char(c));
}

std::string text(double v) {
    return StrNoBlank(v);
}

// Returns as many I's as i, which reads right for 1 to 3.
std::string numeral(int i) {
    return std::string(size_t(i), 'I');
}

std::string target() {
    return text(gGiven.num) + "/" + text(gGiven.den);
}

// ---- The pie ----------------------------------------------------------------------------------

struct Pie {
    double x, y, radius;
};

Pie pie() {
    // The centre is at fine coordinates 70, 72 with radius 36, converted to pixels.
    return {double(FineXToPixel(70)), double(FineYToPixel(72)), double(FineXToPixel(36))};
}

void DrawPieDisc() {
    const Pie p = pie();
    SavepnlLessonDrawSettings();
    SetpnlLessonDrawSettings(0, vbYellow, vbBlack, 2);
    frmPR->pnlLesson.Circle(p.x, p.y, p.radius, vbBlack);
    RestorepnlLessonDrawSettings();
}

// The rim and parts black radii; this lesson shades its one part itself.
void DividePie(int parts) {
    const Pie p = pie();
    SavepnlLessonDrawSettings();
    SetpnlLessonDrawSettings(1, vbYellow, vbBlack, 2);
    // Each call spans angle 0 to 2 pi k / parts, with both ends given as negatives. Over k = 1 to
    // parts the ends land on every division, at quarter turns for 4 parts.
    for (int k = 1; k <= parts; ++k)
        frmPR->pnlLesson.Circle(p.x, p.y, p.radius, vbBlack, -0.0001, -2 * kPi * k / parts);
    RestorepnlLessonDrawSettings();
}

void DrawSeparatorLine() {
    // The rule sits 3 fine units into row PassRow, and PassRow then moves to the next row.
    const double y = 8 * (PassRow - 1) + 3;
    isDrawLineFine(0, y, 279, y);
    PassRow += 1;
}

// Sweeps the lower rule down to the last row and back, clearing the text under it.
void WipeBelowRule() {
    // r is the rule's row; the sweep covers rows r to 23 and back.
    const double r = PassRow;
    Anim(r, 1, 40, 1, kDown, 23 - r, 0, kErase);
    Anim(23, 1, 40, 1, kUp, 23 - r, 0, kErase);
    // The tall letters of the bold font reach above their row, out of the sweep's reach: clear
    // from below the rule into the top of the next row.
    const double below = FineYToPixel(8 * (r - 1) + 3) + 2;
    frmPR->pnlLesson.Line(0, below, frmPR->pnlLesson.ScaleWidth(), FineYToPixel(8 * r) + 6, vbBlue,
                          platform::LineKind::FilledBox);
    PassRow = r + 1;
}

void wipeAndWrap(const std::string& s) {
    // The lower rule is on row 15, so text restarts on row 16.
    PassRow = 15;
    WipeBelowRule();
    WrapAt(16, 1, s);
}

void printColumn(double row, double col, const std::array<std::string, 3>& lines) {
    for (int i = 0; i < 3; ++i)
        PrintAt(row + i, col, lines[i]);
}

// ---- Concept screens --------------------------------------------------------------------------

void screenPie() {
    const std::string times = chr(glyph::Times), divide = chr(glyph::Division);
    PrintAt(3, 1, "Look at the pie below:");
    PassRow = 4;
    DrawSeparatorLine();
    DrawPieDisc();
    PassRow = 15;
    DrawSeparatorLine();
    PrintAt(16, 1, "Let's make four equal parts.");
    StepPause();
    DividePie(4);
    StepPause();
    PrintAt(17, 1, "Now let's shade in one part.");
    StepPause();
    // Fills grey from a point given in eighths that lies inside one of the four parts.
    isPaint(EighthsToY(68), EighthsToX(90), kGrey192, vbBlack);
    StepPause();
    PrintAt(19, 1, "We can say that the shaded region is");
    PrintAt(20, 1, "1/4 of the entire pie.");
    printColumn(6, 20, {"1", "-", "4"});
    StepPause();
    PassRow = 15;
    // The eight-part division is drawn over the unchanged shading.
    WipeBelowRule();
    DividePie(8);
    WrapAt(16, 1,
           "Look at the pie again. We haven't changed the shaded region but now the shaded region "
           "represents 2/8 of the pie instead of 1/4.  We say that 1/4 and 2/8 are \\yEQUIVALENT "
           "FRACTIONS\\z.");
    printColumn(10, 20, {"2", "-", "8"});
    LocateRC(19, 1);
    StepPause();
    wipeAndWrap("Let's see if we can show that 1/4 and 2/8 are equivalent.");
    StepPause();
    WrapAt(16, 1, "If we multiply both the numerator and denominator of the fraction 1/4 by 2, we get 2/8!");
    StepPause();
    printColumn(6, 22, {times + " 2   2", "  - = -", times + " 2   8"});
    StepPause();
    wipeAndWrap("Also dividing both the numerator and denominator of 2/8 by 2 we get 1/4!");
    StepPause();
    printColumn(10, 22, {divide + " 2   1", "  - = -", divide + " 2   4"});
    StepPause();
    wipeAndWrap("In general we say that dividing or multiplying the numerator and denominator by the same "
                "value gives us an equivalent fraction.");
    StepPause();
    PrintAt(21, 1, "1/4 = 2/8 = 3/12 = 4/16 = 16/64.");
    StepPause();
    PrintAt(23, 1, "All the above fractions are equivalent.");
    StepPause();
}

void screenNotEquivalent() {
    WrapAt(3, 1,
           "Also, any two fractions which do not fit the definition of equivalent are termed \\ynot "
           "equivalent\\z.");
    StepPause();
}

void screenTest() {
    const std::string times = chr(glyph::Times);
    WrapAt(3, 1,
           "To determine if two fractions are equivalent, multiply or divide the numerator of one "
           "fraction by a number to get the numerator of the second fraction.");
    StepPause();
    printColumn(9, 1, {"  3 ? 9", "  - = -", "  2   6"});
    StepPause();
    Anim(9, 5, 3, 3, kRight, 4, 0, kErase);
    PrintAt(9, 5, times + " 3 ");
    WrapAt(13, 1,
           "Now perform the same operation on the denominator.  If it now equals the second denominator, "
           "the fractions are equivalent.");
    StepPause();
    PrintAt(11, 5, times + " 3 ");
    StepPause();
    PrintAt(9, 9, " ");
    WrapAt(18, 1, "Since both operations are correct, the fractions are equivalent.");
    StepPause();
}

// ---- Problem ----------------------------------------------------------------------------------

void showEquivalenceProblem() {
    PrintAt(5, 1, "Which fractions");
    PrintAt(6, 1, "below are equivalent to: ");
    LocateRC(6, 26);
    isPrintFraction(text(gGiven.num), text(gGiven.den), 2);
    for (int i = 1; i <= 3; ++i) {
        // Choices sit 12 columns apart, at columns 2, 14 and 26, with each fraction 5 columns
        // after its numeral.
        LocateRC(11, 2 + 12 * (i - 1));
        isPrints(numeral(i) + ".");
        LocateRC(11, 7 + 12 * (i - 1));
        isPrintFraction(text(gFraction[i].num), text(gFraction[i].den), 2);
    }
    PassRow = 13;
}

void buildChoices() {
    MakeEquivalenceChoices();
    choiceMode = kFourShuffled;
}

void boxLayout() {
    choiceMode = kFourShuffled;
    PassRow = 18;
    picAnswerSetParameters({.row = 18, .width = 18, .gap = 35, .font = "Times New Roman", .size = 18});
}

// ---- Worked solution --------------------------------------------------------------------------

void comment(const std::string& s) {
    picCommentBoxShow(1);
    ClearPrintTarget(1);
    picCommentBoxWordWrap(1, s);
    StepPause();
}

void wbPrintAt(double row, double col, const std::string& s) {
    wbLocate(row, col);
    wbisPrint(s);
}

void explainEquivalent(int i) {
    const Fraction& f = gFraction[i];
    // ConversionOf gives the factor, and whether choice i is multiplied or divided, to reach the
    // given fraction.
    const Conversion c = ConversionOf(f);
    const std::string q = text(c.factor);
    const std::string sign = chr(c.multiply ? glyph::Times : glyph::Division);
    comment("If we " + std::string(c.multiply ? "multiply" : "divide") + " Choice " + numeral(i) +
            "'s numerator and denominator by " + q + " we will get " + target() + ".");
    // Worked case: choice 4/8 against 1/2 divides by 4. denWidth 1 and q "4" give w = 6, so
    // columns 3 to 6 of row 6 are each copied one place right. "÷ 4" goes at column 4 on rows 5
    // and 7, and "=" at column 10, before 1/2 at column 12.
    const double denWidth = double(text(f.den).size());
    const double w = denWidth + 4 + double(q.size());
    for (double x = 3; x <= w; ++x)
        wbAnimCore(6, float(x), 1, 1, kRight, 1, kCopy, 50);
    wbPrintAt(5, denWidth + 3, sign + " " + q);
    wbPrintAt(7, denWidth + 3, sign + " " + q);
    StepPause();
    const double equalsCol = denWidth + double(q.size()) + 8;
    wbLocate(6, equalsCol);
    wbisPrints("=");
    wbLocate(6, equalsCol + 2);
    wbisPrintFraction(text(gGiven.num), text(gGiven.den));
    StepPause();
    wbLocate(9, 1);
    wbWordWrap("So Choice " + numeral(i) + " is equivalent to " + target() + ".");
    StepPause();
}

void explainNotEquivalent(int i) {
    comment("There is no number by which we can multiply or divide Choice " + numeral(i) +
            "'s numerator and denominator to produce " + target() + ".");
    wbLocate(9, 1);
    wbWordWrap("So Choice " + numeral(i) + " is NOT equivalent to " + target() + ".");
    StepPause();
}

void workedSolution() {
    showEquivalenceProblem();
    StepPause();
    OpenMessageBox(14.5, 38, 10.5);
    wbWordWrap("Let's go through the 3 choices to see which are equivalent and which are not.");
    StepPause();
    picCommentBoxPrepare2(1, 18.5, 18, 22.5, 4, vbCyan, vbBlack, 15, 0);
    for (int i = 1; i <= 3; ++i) {
        // The comment box from the previous choice is hidden before the next question.
        if (i > 1) picCommentBoxHide(1);
        WipeAndWrap("Can we change \\rChoice " + numeral(i) + "\\z to " + target() +
                    " by multiplying or dividing its numerator and denominator by a number?");
        wbLocate(6, 2);
        wbisPrintFraction(text(gFraction[i].num), text(gFraction[i].den), 2);
        StepPause();
        // gEquivalent, set when the problem was made, picks the explanation.
        if (gEquivalent[i] == 1)
            explainEquivalent(i);
        else
            explainNotEquivalent(i);
    }
    picCommentBoxHide(1);
    WipeAndWrap("So the choices that are equivalent to " + target() + " are:");
    wbisPrintBlankLines();
    // gAnswerCode indexes the same text the correct choice shows.
    wbWordWrap(gAnswerText[gAnswerCode]);
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Equivalent Fractions";
    s.setUp = FillAnswerTexts;
    s.screens = {screenPie, screenNotEquivalent, screenTest};
    s.generate = MakeEquivalenceProblem;
    s.buildChoices = buildChoices;
    s.question = showEquivalenceProblem;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

bool sameValue(const Fraction& a, const Fraction& b) {
    // Compares the quotients. Division rounds correctly, so equal ratios of whole numbers, such as
    // 1/3 and 2/6, give the same value.
    return a.num / a.den == b.num / b.den;
}

Fraction equivalentFraction() {
    // This draw is taken even when no common factor exists, so the generator's sequence of calls
    // does not depend on the list.
    const float second = Rnd();
    if (!gCommonFactors.empty() && second > 0.5f) {
        // A factor is picked at random and removed by moving the last one into its place, so no
        // two choices are reduced by the same factor.
        const size_t j = size_t(Int(Rnd() * float(gCommonFactors.size())));
        const double f = gCommonFactors[j];
        gCommonFactors[j] = gCommonFactors.back();
        gCommonFactors.pop_back();
        return {gGiven.num / f, gGiven.den / f};
    }
    // Otherwise the terms are multiplied by 2 to 6.
    const double m = Int(Rnd() * 5) + 2;
    return {m * gGiven.num, m * gGiven.den};
}

Fraction otherFraction() {
    Fraction f;
    numbers::DrawLimit limit("fraction not equivalent to the given one");
    do {
        limit.count();
        // Denominators run from 2 to 21 and numerators from 1 to one below them, redrawn while the
        // value equals the given fraction's.
        f.den = Int(Rnd() * 20) + 2;
        f.num = Int((f.den - 1) * Rnd()) + 1;
    } while (sameValue(f, gGiven));
    return f;
}

bool identical(const Fraction& a, const Fraction& b) {
    return a.num == b.num && a.den == b.den;
}

// Two choices that read the same are told apart by doubling the terms of the earlier one. A
// doubled fraction can come to read like one it was already compared with, so the comparison
// runs again over every pair until no two are alike.
void separateIdenticalFractions() {
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 1; i <= 2; ++i)
            for (int j = i + 1; j <= 3; ++j)
                if (identical(gFraction[i], gFraction[j])) {
                    gFraction[i].num *= 2;
                    gFraction[i].den *= 2;
                    changed = true;
                }
    }
}

} // namespace

void FillAnswerTexts() {
    for (size_t code = 0; code < kAnswerTexts.size(); ++code)
        gAnswerText[code] = kAnswerTexts[code];
}

void ListCommonFactors() {
    gCommonFactors.clear();
    const double n = gGiven.num, d = gGiven.den;
    // Candidates run from the smaller term down to 2, so factors are stored largest first: 6/12
    // gives 6, 3 and 2.
    for (double k = n < d ? n : d; k >= 2; --k)
        if (n / k == Int(n / k) && d / k == Int(d / k)) gCommonFactors.push_back(k);
}

void MakeEquivalenceProblem() {
    // Given fraction: denominator 2 to 21, numerator 1 to one below it. Its common factors must be
    // listed before the choices are drawn.
    gGiven.den = Int(Rnd() * 20) + 2;
    gGiven.num = Int((gGiven.den - 1) * Rnd()) + 1;
    ListCommonFactors();
    for (int i = 1; i <= 3; ++i)
        gFraction[i] = Rnd() > 0.5f ? equivalentFraction() : otherFraction();
    separateIdenticalFractions();
    gAnswerCode = 0;
    for (int i = 1; i <= 3; ++i) {
        gEquivalent[i] = sameValue(gFraction[i], gGiven) ? 1 : 0;
        gAnswerCode = int16_t(gAnswerCode + gEquivalent[i] * (1 << (i - 1)));
    }
}

void MakeEquivalenceChoices() {
    // The correct text takes slot 1, and CorrectChoice is 1.
    Choices[1] = gAnswerText[gAnswerCode];
    CorrectChoice = 1;
    numbers::DrawLimit limit("distinct wrong answers about equivalence");
    for (int k = 2; k <= 5; ++k) {
        std::string t;
        bool taken = true;
        while (taken) {
            limit.count();
            // Four more texts are drawn from the eight until each differs from every earlier slot,
            // the correct one included. Five distinct texts out of eight always exist.
            t = gAnswerText[size_t(Int(Rnd() * 8))];
            taken = false;
            for (int e = 1; e < k; ++e)
                taken = taken || Choices[e] == t;
        }
        Choices[k] = t;
    }
}

// The factor as the ratio of the larger to the smaller numerator, so a reduction by f reads f
// exactly rather than the reciprocal of a rounded 1/f.
Conversion ConversionOf(const Fraction& f) {
    // A larger or equal numerator means the choice is the given fraction scaled up, so it is
    // divided: 4/8 against 1/2 gives 4. A smaller numerator is multiplied: 1/3 against 2/6 gives
    // 2.
    if (f.num >= gGiven.num) return {f.num / gGiven.num, false};
    return {gGiven.num / f.num, true};
}

} // namespace equivalent_fractions

void EquivalentFractionsLesson() {
    RunLessonPass(equivalent_fractions::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void equivalent_fractions::ResetState() {
    state = State();
}

std::string equivalent_fractions::DescribeProblem() {
    // All eight terms identify the problem.
    const auto& f = gFraction;
    return DescribeValues(
        {gGiven.num, gGiven.den, f[1].num, f[1].den, f[2].num, f[2].den, f[3].num, f[3].den});
}
