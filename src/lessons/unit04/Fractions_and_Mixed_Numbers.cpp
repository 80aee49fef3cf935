/*
 * Runs the fractions and mixed numbers lesson: three concept screens, then problems asking what
 * fraction of a pie someone ate, each with a worked solution. MakePieStory draws the denominator
 * D, the numerator N and the story words in gProbText. MakePieChoices builds gChoices and the box
 * order from N and D, and the drawing routines read the same globals. All changing values live in
 * one State object reached through exported references, so ResetState restores them by assigning a
 * fresh State while the references stay bound. DividePie needs gPiePi, which is 0 until setUp sets
 * it.
 */
#include "lessons/unit04/Fractions_and_Mixed_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/fractions.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/transparent.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/frmPR.h"

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Lives outside the lesson namespace. In new-problem modes MakePieStory rejects a denominator
    // equal to it.
    double gLastPieDenominator = 0;
    std::array<std::string, 10> gStoryWords{};
    std::array<std::string, 31> gProbText{};
    std::array<numbers::Fraction, 5> gChoices{};
    int16_t D = 0;
    int16_t N = 0;
    // The pie routines keep their own, finer pi.
    double gPiePi = 0;
};
State state;

} // namespace

double& gLastPieDenominator = state.gLastPieDenominator;

namespace fractions_and_mixed_numbers {

std::array<std::string, 10>& gStoryWords = state.gStoryWords;
std::array<std::string, 31>& gProbText = state.gProbText;
std::array<numbers::Fraction, 5>& gChoices = state.gChoices;
int16_t& D = state.D;
int16_t& N = state.N;

namespace {

using namespace platform::colors;

auto& gPiePi = state.gPiePi;

constexpr const char* kStoryWords[10] = {"",      "Billy", "George", "Andy",  "Sue",
                                         "Cindy", "Jenny", "pie",    "pizza", "cake"};

// Shading points of the parts, in eighths of a cell (x, y), by number of parts 3 to 7.
struct EighthsPoint {
    double x, y;
};
// Part k of a p-part pie sits at [p][k]. Rows 0 to 2 and column 0 are empty, and each row fills
// only k up to p - 1, which matches N < D and the guard in PieShadingSeed.
constexpr EighthsPoint kSeedPoints[8][7] = {
    {},
    {},
    {},
    {{}, {90, 65}, {70, 72}},
    {{}, {90, 65}, {70, 65}, {70, 80}},
    {{}, {90, 67}, {80, 65}, {70, 72}, {75, 80}},
    {{}, {90, 67}, {80, 65}, {70, 68}, {70, 77}, {80, 80}},
    {{}, {90, 67}, {80, 65}, {70, 57}, {70, 72}, {70, 87}, {80, 80}},
};
// The concept screen shades its one part of six from a point of its own.
constexpr EighthsPoint kConceptSeed = {90, 68};

// The pie's centre and radius in fine-grid units; PieCentreX, PieCentreY and PieRadius convert
// them to pixels.
constexpr double kCentreFineX = 70;
constexpr double kCentreFineY = 72;
constexpr double kRadiusFineX = 36;

void setChoice(int16_t k, int num, int den) {
    gChoices[size_t(k)] = {double(num), double(den)};
}

// A random fraction a over a + (0 to 4), a from 1 to 9, the numerator drawn first.
void setRandomChoice(int16_t k) {
    const int a = int16_t(IntRndSingle(9)) + 1;
    setChoice(k, a, a + int16_t(IntRndSingle(5)));
}

// Texts are compared, not values, so 1/2 and 2/4 count as different. Choice 1 is N/D and choice 3
// is (D-N)/D, so these two would always collide when N = D - N, a case MakePieStory rejects.
bool choicesCollide() {
    for (int16_t i = 1; i <= 4; ++i)
        for (int16_t j = int16_t(i + 1); j <= 4; ++j)
            if (ChoiceText(i) == ChoiceText(j)) return true;
    return false;
}

// Used only when "none of the above" is correct: then N/D must not appear as the text of any of
// boxes 1 to 4.
bool someChoiceIsTheAnswer() {
    const std::string answer = FractionString(N, D);
    for (int16_t k = 1; k <= 4; ++k)
        if (ChoiceText(k) == answer) return true;
    return false;
}

bool isNewProblemMode() {
    return gLessonMode == kModeNewProblem || gLessonMode == kModeExample || gLessonMode == kModeLessonTest;
}

// A new story was drawn in place of one whose denominator repeated the last: a lesson-test
// review rebuilds its problem from the test's stored seed, so that seed follows the redraw.
void reseedForNewDenominator() {
    PickRandomSeed();
    SeedRandom(gProblemSeed);
    if (gLessonMode == kModeLessonTest && gLessonTestProbNum >= 1 && gLessonTestProbNum <= 5)
        gLessonTestSeeds[gLessonTestProbNum] = gProblemSeed;
}

// ---- The pie figure ---------------------------------------------------------------------------

void shadeFrom(EighthsPoint p) {
    isPaint(EighthsToY(p.y), EighthsToX(p.x), kGrey192, vbBlack);
}

void DrawPieDisc() {
    SavepnlLessonDrawSettings();
    SetpnlLessonDrawSettings(platform::vbFSSolid, vbYellow, vbBlack, 2);
    frmPR->pnlLesson.Circle(PieCentreX(), PieCentreY(), PieRadius(), vbBlack);
    RestorepnlLessonDrawSettings();
}

// Draws one boundary per part over the disc from DrawPieDisc, the k-th at k/parts of a full turn
// through gPiePi. It then paints `shaded` parts from their seed points. A pie outside 3 to 7 parts
// gets boundaries but no shading, because the seed table covers only those counts.
void DividePie(int16_t parts, int16_t shaded) {
    SavepnlLessonDrawSettings();
    SetpnlLessonDrawSettings(platform::vbFSTransparent, vbYellow, vbBlack, 2);
    for (int16_t k = 1; k <= parts; ++k)
        frmPR->pnlLesson.Circle(PieCentreX(), PieCentreY(), PieRadius(), vbBlack, -0.0001,
                                -2 * gPiePi * k / parts);
    RestorepnlLessonDrawSettings();
    if (parts < 3 || parts > 7) return;
    for (int16_t k = 1; k <= shaded; ++k)
        shadeFrom(kSeedPoints[parts][k]);
}

// ---- Concept screens --------------------------------------------------------------------------

void fractionThen(double row, double col, const char* num, const char* den, int16_t minWidth,
                  double closeness, const std::string& after) {
    LocateRC(row, col);
    isPrintFraction(num, den, minWidth, 0, closeness);
    isPrint(after);
}

// The label starts at column 25, and the arrow at column 23 points left at the fraction printed at
// column 20.
void noteWithArrow(int16_t note, float labelRow, const char* text, double arrowRow) {
    lblNotesPrepare(note, labelRow, 25, text, vbCyan, vbBlack, "", -1, 0, 12);
    lblNotesShow(note);
    isDrawArrowPointingLeftWithColor(arrowRow, 23, vbCyan, 5);
}

void screenPartsOfAWhole() {
    PrintAt(3, 1, "Look at the pie below.");
    DrawPieDisc();
    DividePie(6, 0);
    StepPause();
    PrintAt(16, 1, "It has six parts of equal size.");
    StepPause();
    PrintAt(17, 1, "One part is less than the whole.");
    StepPause();
    shadeFrom(kConceptSeed);
    StepPause();
    LocateRC(20, 1);
    isPrints("We write this part as ");
    isPrintFraction("1", "6", 2);
    StepPause();
    LocateRC(10, 20);
    isPrintFraction("1", "6", 2);
    StepPause();
    noteWithArrow(1, 9.2f, " Number of parts ", 9.1);
    StepPause();
    noteWithArrow(2, 11.1f, " Total parts in the whole", 11);
    StepPause();
    WrapAt(22.5, 1, "The '1' is called the \\yNUMERATOR\\z.");
    WordWrap("The '6' is called the \\yDENOMINATOR\\z.");
    StepPause();
}

void screenCommonFractions() {
    LocateRC(3, 1);
    WordWrapNarrow38(std::string("In this tutorial, we will only deal with \\yCOMMON\\z fractions.  ") +
                     "These are fractions in which both the numerator and the " +
                     "denominator are integers.");
    StepPause();
    fractionThen(9, 3, "3", "5", 2, 0, "  is a common fraction.");
    StepPause();
    LocateRC(13, 2);
    isPrintFraction("2/3", "4", 4);
    WordWrap("  is \\ynot\\z a common fraction.");
    StepPause();
}

void narrowAt(double row, const char* text) {
    LocateRC(row, 1);
    WordWrapNarrow38(text);
}

void screenProperImproperMixed() {
    narrowAt(3, "A \\yproper fraction\\z is a fraction in which the denominator is larger than the "
                "numerator.  These fractions are always less than 1.");
    StepPause();
    fractionThen(8.6, 3, "4", "9", 2, 0.1, "  is a proper fraction.");
    StepPause();
    narrowAt(11.6, "An \\yimproper fraction\\z is any fraction that is not a proper fraction.  Improper "
                   "fractions are always greater than or equal to 1.");
    StepPause();
    fractionThen(17, 3, "9", "4", 2, 0.1, "  is an improper fraction.");
    StepPause();
    Anim2(11.6, 0.5, 41, 8, kUp, 8.6, 50, kErase);
    narrowAt(11, "A \\ymixed number\\z is a combination of an integer and a fraction.");
    StepPause();
    LocateRC(15, 3);
    isPrints("1");
    fractionThen(15, 4.2, "3", "4", 1, 0.1, "  is a mixed number.");
    StepPause();
    narrowAt(18, "Since mixed numbers, like improper fractions, are always greater than or   equal to 1, "
                 "they can be written as improper fractions, and improper fractions can be written as "
                 "mixed numbers.");
    StepPause();
}

// ---- Problem and worked solution --------------------------------------------------------------

void setUp() {
    InitPieStoryWords();
    gPiePi = 3.14159265358979;
}

void buildChoices() {
    MakePieChoices(Order, CorrectChoice);
}

// Story words come from gProbText as MakePieStory fills them: 20 is the name, 21 the food, 22 the
// pronoun. PassRow 15 places the separator that DrawSeparatorLine draws next in the worked
// solution.
void AskPieQuestion() {
    DrawPieDisc();
    DividePie(D, N);
    PrintAt(7, 20, "If " + gProbText[20] + " ate " + StrNoBlank(N));
    PrintAt(8, 20, "of the " + StrNoBlank(D) + " pieces,");
    PrintAt(9, 20, "what fraction of the");
    PrintAt(10, 20, gProbText[21] + " did " + gProbText[22] + " eat?");
    PassRow = 15;
}

void boxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 16;
    picAnswerSetParameters(kFractionBoxes);
}

void PrintPieChoices() {
    for (int16_t k = 1; k <= 4; ++k) {
        // Order maps display box k to a choice index, so the correct choice lands in a shuffled
        // box.
        const numbers::Fraction& f = gChoices[size_t(Order[k])];
        picAnswerLocate(k, 2.2, 5.5);
        picAnswerisPrintFraction(k, StrNoBlank(f.num), StrNoBlank(f.den), 2);
    }
    PrintNoneOfTheAbove();
}

void fillOwnBoxes() {
    gChoiceCount = 5;
    picAnswerPrepare();
    PrintPieChoices();
}

void DrawSeparatorLine() {
    // The line's pixel y is 8 per row above PassRow, plus 3: with PassRow 15 the line runs at y
    // 115 from x 0 to 279. PassRow then moves to 16 for the solution text.
    isDrawLineFine(0, 8 * (PassRow - 1) + 3, 279, 8 * (PassRow - 1) + 3);
    PassRow = 16;
}

void workedSolution() {
    AskPieQuestion();
    DrawSeparatorLine();
    StepPause();
    PrintAt(16, 1, "We have been given the following:");
    PrintAt(18, 1, "There are " + StrNoBlank(D) + " total parts in the whole.");
    isPrint("Also, " + gProbText[20] + " has eaten " + StrNoBlank(N) + (N > 1 ? " parts." : " part."));
    StepPause();
    PrintAt(20.4, 10, "  # parts");
    PrintAt(22, 10, "total parts");
    isDrawHorizLine(21.4f, 10, 20, 2);
    StepPause();
    PrintAt(21, 22, "=");
    PrintAt(20.4, 24, StrNoBlank(N));
    PrintAt(22, 24, StrNoBlank(D));
    isDrawHorizLine(21.4f, 24, 24, 2);
    StepPause();
}

// Built once by an immediately called lambda; RunLessonPass takes the concept screens and each
// problem stage from it.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Fractions and Mixed Numbers";
    s.screens = {screenPartsOfAWhole, screenCommonFractions, screenProperImproperMixed};
    s.setUp = setUp;
    s.generate = MakePieStory;
    s.buildChoices = buildChoices;
    s.question = AskPieQuestion;
    s.boxLayout = boxLayout;
    s.fillOwnBoxes = fillOwnBoxes;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

void InitPieStoryWords() {
    for (size_t i = 0; i < gStoryWords.size(); ++i)
        gStoryWords[i] = kStoryWords[i];
}

// N is Int((D - 1)·Rnd) + 1, which runs from 1 to D - 1 because Rnd stays below 1, so the fraction
// is always proper. Example: D = 6 and N = 4 share 2, so both are drawn again; D = 6 with N = 5 is
// kept. Outside the new-problem modes no denominator is rejected and the seed is left alone.
void MakePieStory() {
    // A rejected draw is stored as the last denominator too, so the previous problem's one must
    // be checked on its own or it could come straight back after a rejection.
    const double previousProblem = gLastPieDenominator;
    numbers::DrawLimit limit("numbers for a pie story");
    for (;;) {
        limit.count();
        D = int16_t(int16_t(IntRndSingle(5)) + 3);
        if (isNewProblemMode()) {
            if (D == gLastPieDenominator || D == previousProblem) {
                reseedForNewDenominator();
                continue;
            }
            gLastPieDenominator = D;
        }
        N = int16_t(platform::Int(float(D - 1) * platform::Rnd()) + 1);
        if (N == D - N) continue;
        bool reducible = false;
        // Tries every k from N down to 2; N = 1 skips the loop and is never reducible.
        for (int16_t k = N; k >= 2; --k)
            if (N % k == 0 && D % k == 0) reducible = true;
        if (!reducible) break;
    }
    // e picks a name from word 1 onward, and e up to 3 takes "he", any higher e "she". The food is
    // word 6 + f.
    const int16_t e = int16_t(int16_t(IntRndSingle(6)) + 1);
    gProbText[20] = gStoryWords[e];
    gProbText[22] = e <= 3 ? "he" : "she";
    const int16_t f = int16_t(int16_t(IntRndSingle(3)) + 1);
    gProbText[21] = gStoryWords[6 + f];
}

// Choice 1 is N/D, 2 its reciprocal D/N, 3 the complement (D-N)/D and 4 a random fraction; for
// example, N = 2 and D = 5 give 2/5, 5/2 and 3/5. When Rnd is at most 0.1, choice 1 becomes
// another random fraction and "none of the above" (5) is correct. order[5] is set to 5 after the
// permutation. The whole set is drawn again until every text differs.
void MakePieChoices(std::array<int16_t, 6>& order, int16_t& correct) {
    numbers::DrawLimit limit("distinct fraction choices for a pie");
    for (;;) {
        limit.count();
        RandomPermutation(4, 4, order);
        order[5] = 5;
        setChoice(1, N, D);
        setChoice(2, D, N);
        setChoice(3, D - N, D);
        setRandomChoice(4);
        correct = 1;
        if (platform::Rnd() <= 0.1f) {
            correct = 5;
            setRandomChoice(1);
        }
        if (choicesCollide()) continue;
        if (correct == 5 && someChoiceIsTheAnswer()) continue;
        return;
    }
}

// .at throws for k outside 0 to 4.
std::string ChoiceText(int16_t k) {
    const numbers::Fraction& f = gChoices.at(size_t(k));
    return FractionString(f.num, f.den);
}

int16_t PieCentreX() {
    return FineXToPixel(kCentreFineX);
}

int16_t PieCentreY() {
    return FineYToPixel(kCentreFineY);
}

int16_t PieRadius() {
    return FineXToPixel(kRadiusFineX);
}

// Returns {0, 0} when there is no seed point for that part; otherwise the pixel y first, then x.
PiePixel PieShadingSeed(int16_t p, int16_t k) {
    if (p < 3 || p > 7 || k < 1 || k > p - 1) return {0, 0};
    return {EighthsToY(kSeedPoints[p][k].y), EighthsToX(kSeedPoints[p][k].x)};
}

} // namespace fractions_and_mixed_numbers

void FractionsAndMixedNumbersLesson() {
    RunLessonPass(fractions_and_mixed_numbers::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void fractions_and_mixed_numbers::ResetState() {
    state = State();
}

// N first, then D.
std::string fractions_and_mixed_numbers::DescribeProblem() {
    return DescribeValues({double(N), double(D)});
}
