/*
 * Runs the rounding lesson: one intro screen, then problems that ask to round a whole number to a
 * place named ten through ten-million. MakeWholeRoundingProblem draws the number into gRoundNumber
 * and gRoundValue and the place into gRoundPlace, where place p means rounding to a multiple of 10
 * to the power p. MakeWholeRoundingChoices builds four distinct answers from that state, the
 * correct one first, and buildChoices copies them from gRoundChoice. The worked solution points at
 * the place and at the digit to its right on a copy of the number, then redraws the changed tail,
 * with columns that count the commas.
 */
#include "lessons/unit01/Rounding_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <cmath>

namespace rounding_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::array<std::string, 8> gRoundPlaceName{};
    std::string gRoundNumber{};
    int32_t gRoundValue = 0;
    int16_t gRoundPlace = 1;
    std::array<std::string, 6> gRoundChoice{};
    int16_t gRoundCorrectChoice = 1;
};
State state;

} // namespace

std::array<std::string, 8>& gRoundPlaceName = state.gRoundPlaceName;
std::string& gRoundNumber = state.gRoundNumber;
int32_t& gRoundValue = state.gRoundValue;
int16_t& gRoundPlace = state.gRoundPlace;
std::array<std::string, 6>& gRoundChoice = state.gRoundChoice;
int16_t& gRoundCorrectChoice = state.gRoundCorrectChoice;

namespace {

using namespace platform::colors;

const std::array<const char*, 8> kPlaceNames = {
    "", "ten", "hundred", "thousand", "ten-thousand", "hundred-thousand", "million", "ten-million"};

double pow10(int16_t k) {
    return std::pow(10.0, k);
}

int16_t flag(bool condition) {
    return condition ? 1 : 0;
}

std::string digitsOf(double value) {
    return StrNoBlank(value);
}

// Choice i is moved away while it equals choice 1, a later choice, or (so that no two boxes
// ever show the same answer) an earlier one.
bool clashes(const std::array<double, 5>& c, int16_t i, int16_t j) {
    if (c[j] == c[i] || c[1] == c[i]) return true;
    for (int16_t k = 2; k < i; ++k)
        if (c[k] == c[i]) return true;
    return false;
}

void moveUp(double& choice) {
    // Adds 1 to 1000, so a choice only ever grows; the sweep rechecks it after each rise.
    choice += platform::Int(platform::Rnd() * 1000.0) + 1;
}

void makeDistinct(std::array<double, 5>& c) {
    numbers::DrawLimit limit("distinct rounding choices");
    // Choice 1, the correct answer, is never moved. Each later choice is pushed up until it
    // differs from the earlier ones and from the later ones as they stand; the later choices then
    // move away from it in turn, so all four end distinct.
    for (int16_t i = 2; i <= 4; ++i) {
        bool changed = true;
        while (changed) {
            limit.count();
            changed = false;
            // The last choice has no later one: its sweep compares it with the others alone.
            const int16_t firstJ = i < 4 ? int16_t(i + 1) : int16_t(1);
            const int16_t lastJ = i < 4 ? int16_t(4) : int16_t(1);
            for (int16_t j = firstJ; j <= lastJ; ++j) {
                if (clashes(c, i, j)) {
                    moveUp(c[i]);
                    changed = true;
                }
            }
        }
    }
}

// ---- Screens ----------------------------------------------------------------------------------

void screenIntroduction() {
    WrapAt(3, 1, "In this lesson we'll practice \\crounding\\w numbers.");
    StepPause();
}

void question() {
    LocateRC(5, 1);
    WordWrapNarrow38("Round " + FormatWithCommas(gRoundNumber, 0) + " to the nearest " +
                     gRoundPlaceName[gRoundPlace] + ".");
}

void buildChoices() {
    MakeWholeRoundingChoices();
    for (int16_t i = 1; i <= 5; ++i)
        Choices[i] = gRoundChoice[i];
    CorrectChoice = gRoundCorrectChoice;
    choiceMode = kNoneOfTheAboveShuffled;
}

void boxLayout() {
    PassRow = 8;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// Column of the digit of place k (0 = ones) of the number right-justified to column 20.
double digitColumn(int16_t k) {
    // The ones digit is in column 20 and each place is one column further left, plus one more past
    // the comma after place 2 and after place 5: place 3 is at 16, place 6 at 12.
    return 20 - k - flag(k > 2) - flag(k > 5);
}

void eraseExamineThis(double c) {
    // Redraws the examine arrow in blue and blanks the 12-character "examine this" label.
    isDrawArrow2Segment(15.2, c + 1.5, 13.6, c, vbBlue, "NA", "A", "H");
    PrintAt(15, c + 2.5, std::string(12, ' '));
}

void roundUp(double c) {
    const int16_t p = gRoundPlace;
    WipeAndWrap("The digit is 5 or greater, so we will round up.");
    StepPause();
    eraseExamineThis(c);
    const std::string rounded = digitsOf(RoundedTo(gRoundValue, p));
    // Skips the leading digits that rounding leaves unchanged. The 9-to-8 change in
    // MakeWholeRoundingProblem stops the carry at place p, so t holds p + 1 digits: 12734 rounded
    // to the thousand is 13000, and t is "3000".
    size_t first = 0;
    while (first < rounded.size() && first < gRoundNumber.size() && rounded[first] == gRoundNumber[first])
        ++first;
    const std::string t = rounded.substr(first);
    PrintAt(15, 11, FormatWithCommas(t, 10));
    StepPause();
    // Tail width with commas: "3,000" is 5 wide, starts at column 16 and moves up 2 onto the copy
    // on row 13.
    const int16_t w = int16_t(t.size() + flag(p > 2) + flag(p > 5));
    Anim(15, 21 - w, w, 1, kUp, 2, 100, kErase);
    StepPause();
}

void roundDown(double c) {
    const int16_t p = gRoundPlace;
    WipeAndWrap("The digit is less than 5, so we will round down.");
    StepPause();
    eraseExamineThis(c);
    // Width of the p zeros with the commas among them: for p = 4, "0,000" is 5 wide and starts at
    // the examined digit's column, 16.
    const int16_t z = int16_t(p + flag(p > 3) + flag(p > 6));
    PrintAt(15, c, FormatWithCommas(std::string(p, '0'), z));
    StepPause();
    Anim(15, c, z, 1, kUp, 2, 100, kErase);
    StepPause();
}

void workedSolution() {
    const int16_t p = gRoundPlace;
    const std::string& name = gRoundPlaceName[p];
    LocateRC(4, 1);
    WordWrapNarrow38("Round the number below to the nearest " + name + ".");
    PrintAt(8, 11, FormatWithCommas(gRoundNumber, 10));
    StepPause();
    OpenMessageBox(19.5, 36, 5);
    wbWordWrap("Let's bring the number down so we can work with it.");
    StepPause();
    // Copies the number 5 rows down to row 13, where the rounded digits are later moved onto it.
    Anim(8, 11, 10, 1, kDown, 5, 100, kCopy);
    StepPause();
    WipeAndWrap("Let's locate the " + name + "s place.");
    StepPause();

    double c = digitColumn(p);
    isDrawArrow2Segment(11, c + 1.5, 12.4, c, platform::vbCyan, "NA", "A", "H");
    PrintAt(11, c + 2.5, name + "s place");
    StepPause();
    WipeAndWrap("Look at the digit in the position to the \\rright\\k of the " + name + "s place.");
    StepPause();
    // Steps to the digit right of the place, skipping the comma after place 3 or 6: for p = 3 it
    // goes from column 16 to 18.
    c += 1 + flag(p == 3) + flag(p == 6);
    isDrawArrow2Segment(15.2, c + 1.5, 13.6, c, platform::vbCyan, "NA", "A", "H");
    PrintAt(15, c + 2.5, "examine this");
    StepPause();
    WipeAndWrap("If it is 5 or greater, then we will round up.  If it is less than 5, we round down.");
    StepPause();

    // Index size - p holds the digit of place p - 1: in "12734" with p = 3 it is '7', so the
    // number rounds up.
    const char examined = gRoundNumber[gRoundNumber.size() - p];
    if (examined >= '5')
        roundUp(c);
    else
        roundDown(c);
    WipeAndWrap("Our final answer is: \\r" + AddCommas(digitsOf(RoundedTo(gRoundValue, p))) + "\\k");
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Rounding Numbers";
    s.smallArrowHeads = -1;
    s.setUp = FillPlaceNames;
    s.screens = {screenIntroduction};
    s.generate = MakeWholeRoundingProblem;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

void FillPlaceNames() {
    for (int16_t k = 1; k <= 7; ++k)
        gRoundPlaceName[k] = kPlaceNames[k];
}

double RoundedTo(double N, int16_t k) {
    // Rounds half up: 12734 with k = 3 gives Int(13.234) * 1000 = 13000; CutTo and NextAbove give
    // the multiples at or below N and just above it.
    return platform::Int(N / pow10(k) + 0.5) * pow10(k);
}
double CutTo(double N, int16_t k) {
    return platform::Int(N / pow10(k)) * pow10(k);
}
double NextAbove(double N, int16_t k) {
    return (platform::Int(N / pow10(k)) + 1) * pow10(k);
}

void MakeWholeRoundingProblem() {
    // n runs from 3 to 8 and N from 100 to 10^n - 1, so the number has 3 to n digits.
    const int16_t n = int16_t(platform::Int(platform::Rnd() * 6.0) + 3);
    const double N = platform::Int(platform::Rnd() * (pow10(n) - 100)) + 100;
    gRoundNumber = digitsOf(N);
    const int16_t L = int16_t(gRoundNumber.size());
    // About a quarter of the time any place from 1 to L - 1 is picked; otherwise L - 1 or L - 2,
    // the two highest.
    if (platform::Rnd() > 0.75)
        gRoundPlace = int16_t(platform::Int(platform::Rnd() * (L - 1)) + 1);
    else
        gRoundPlace = int16_t(L - (platform::Int(platform::Rnd() * 2.0) + 1));
    // Index L - p - 1 is the digit of place p. A 9 there becomes 8, so rounding up never carries
    // into a higher place or lengthens the number.
    char& digit = gRoundNumber[L - gRoundPlace - 1];
    if (digit == '9') digit = '8';
    gRoundValue = int32_t(platform::Val(gRoundNumber));
}

void MakeWholeRoundingChoices() {
    const double N = gRoundValue;
    const int16_t p = gRoundPlace;
    const int16_t L = int16_t(gRoundNumber.size());
    // The other direction from the correct rounding: cut down when rounding went up, otherwise the
    // next multiple up; for 12734 at the thousand that is 12000.
    auto wrongWay = [N](int16_t k) { return RoundedTo(N, k) > N ? CutTo(N, k) : NextAbove(N, k); };
    std::array<double, 5> c{};
    gRoundCorrectChoice = 1;
    c[1] = RoundedTo(N, p);
    c[2] = wrongWay(p);
    // When a place above p lies below the leading digit, its right and wrong roundings are used:
    // 12734 with p = 3 gives 10000 and 20000. Otherwise p is L - 1, so the lower places are used
    // instead.
    if (p + 1 < L) {
        c[3] = RoundedTo(N, int16_t(p + 1));
        c[4] = wrongWay(int16_t(p + 1));
    } else if (p > 3) {
        c[3] = RoundedTo(N, int16_t(p - 1));
        c[4] = RoundedTo(N, int16_t(p - 2));
    } else {
        c[3] = RoundedTo(N, int16_t(p - 1));
        c[4] = wrongWay(int16_t(p - 1));
    }
    makeDistinct(c);
    // Only entries 1 to 4 are filled; entry 5 stays empty.
    gRoundChoice = {};
    for (int16_t i = 1; i <= 4; ++i)
        gRoundChoice[i] = FormatWithCommas(digitsOf(c[i]), 0);
}

} // namespace rounding_numbers

void RoundingNumbersLesson() {
    RunLessonPass(rounding_numbers::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void rounding_numbers::ResetState() {
    state = State();
}

std::string rounding_numbers::DescribeProblem() {
    return gRoundNumber + " " + std::to_string(gRoundPlace);
}
