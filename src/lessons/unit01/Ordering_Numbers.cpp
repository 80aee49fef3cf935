/*
 * Runs the ordering lesson. It shows two concept screens, then a problem pass in which
 * GenerateNumbers fills gFirstNumber and gSecondNumber. BuildStatements turns that pair into a
 * true and a false "a > b" statement, and the question, the two custom answer boxes and the worked
 * solution all read the same pair. The pair is drawn either with lengths one apart or as two
 * rearrangements of the same digits, so the worked solution decides by length first and walks the
 * digits only in the same-length case. ResetState assigns a fresh State in place, so the
 * references below stay bound to it.
 */
#include "lessons/unit01/Ordering_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/gdi.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/frmPR.h"

namespace ordering_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gFirstNumber{};
    std::string gSecondNumber{};
    // Digits of the same-length case, entries 1 to the length.
    std::array<int16_t, 11> gPairDigit{};
};
State state;

} // namespace

std::string& gFirstNumber = state.gFirstNumber;
std::string& gSecondNumber = state.gSecondNumber;
auto& gPairDigit = state.gPairDigit;

namespace {

using namespace platform::colors;

const char* const kScreen1Greater =
    "Sometimes it is important to be able to determine which of two numbers is the greater and which is "
    "the lesser.";
const char* const kScreen2Symbols =
    "Before you practice ordering numbers, you will first learn two new symbols.";
const char* const kScreen2Arrow = "If you're working with the > and < symbols and you forget which "
                                  "is which, remember that \\cthe arrow points to the smaller number\\z.";

void screenWhatOrderingIs() {
    WrapAt(3, 1, kScreen1Greater);
    StepPause();
    WrapAt(7, 1,
           std::string("When we determine which of two numbers is the greater or lesser, ") +
               "this is called \\yordering\\z the numbers.");
    StepPause();
}

void screenSymbols() {
    LocateRC(3, 1);
    WordWrapNarrow38(kScreen2Symbols);
    StepPause();
    WrapAt(7, 1, "  \"\\c>\\z\" means \"\\cgreater than\\z\"");
    StepPause();
    WrapAt(9, 1, "  \"\\c<\\z\" means \"\\cless than\\z\"");
    StepPause();
    WrapAt(11, 1, "Here are some examples:");
    StepPause();
    WrapAt(13, 1, "  8 > 5         8 is greater than 5");
    StepPause();
    WrapAt(15, 1, "  3 < 7         3 is less than 7");
    StepPause();
    WrapAt(17, 1, kScreen2Arrow);
    StepPause();
}

// ---- Problem pass -----------------------------------------------------------------------------

void buildChoices() {
    // BuildStatements always makes statement 1 the true one, whichever box it lands in, and
    // records the placement in Order.
    BuildStatements(Choices, Order);
    CorrectChoice = 1;
}

void question() {
    PrintAt(4, 1, "Examine the following two numbers:");
    PrintAt(6, 5, gFirstNumber);
    // The first number starts at column 5 and the second at the first's length plus 8, leaving
    // three blank columns between them: with four digits the first fills 5 to 8 and the second
    // starts at 12.
    PrintAt(6, double(gFirstNumber.size()) + 8, gSecondNumber);
    PrintAt(8, 1, "Which statement below is correct:");
}

// Two bars with the circled letter moved from the right end to the left, a statement in each.
void fillOwnBoxes() {
    // Indexed by box number; entry 0 is never read.
    static constexpr double kTops[3] = {0, 3655, 4810};
    for (int16_t b = 1; b <= 2; ++b) {
        platform::PictureBox& box = frmPR->picAnswer(b);
        box.Move(1700, kTops[b], 4800, 750);
        box.Cls();
        box.setVisible(true);
        // Pixel scale is set here so the BitBlt and the filled box use pixel coordinates; the user
        // scale for the statement text comes after.
        box.setScaleMode(platform::vbPixels);
        auto dc = box.hDC();
        // Copies the 33-pixel square at x 101 onto x 5 within the same box, then paints over its
        // old place with a light cyan box.
        platform::gdi::BitBlt(dc, 5, 8, 33, 33, dc, 101, 0, platform::gdi::SRCCOPY);
        box.Line(101, 0, 134, 34, kLightCyan, platform::LineKind::FilledBox);
    }
    // All five boxes get the same scale, though only boxes 1 and 2 are filled here; in that scale
    // the text starts at x 5 and y -0.1.
    for (int16_t b = 1; b <= 5; ++b)
        frmPR->picAnswer(b).Scale(0, -0.5, 20, 1.5);
    for (int16_t b = 1; b <= 2; ++b) {
        platform::PictureBox& box = frmPR->picAnswer(b);
        box.setCurrentX(5);
        box.setCurrentY(-0.1);
        box.Print(Choices[b]);
    }
    gChoiceCount = 2;
}

// ---- Worked example ---------------------------------------------------------------------------

void pointArrows(double col, platform::Color colour) {
    // One arrow comes down from row 7.1 onto the top number in row 10, the other up from row 14.8
    // onto the bottom number in row 12, both in the same column.
    isDrawArrow1Segment(7.1, col, 9.1, col, colour, "NA", "A");
    isDrawArrow1Segment(14.8, col, 12.8, col, colour, "NA", "A");
}

void showPairSideBySide() {
    LocateRC(4, 1);
    WordWrap("Which of the two numbers below is larger?");
    // The draws give lengths of 3 to 5, so padding to five columns right-aligns both numbers.
    PrintAt(10, 10, std::string(5 - gFirstNumber.size(), ' ') + gFirstNumber);
    PrintAt(10, 25, std::string(5 - gSecondNumber.size(), ' ') + gSecondNumber);
    StepPause();
    OpenMessageBox(20, 36, 5);
    wbWordWrap("First, let's put the numbers one above the other.");
    StepPause();
    // The first number moves down 2 to row 12 and then right 8, and the second moves left 7. The
    // first ends up as the bottom number and the second as the top, both in columns 18 to 22.
    Anim(10, 10, 5, 1, kDown, 2, 200, kErase);
    Anim(12, 10, 5, 1, kRight, 8, 200, kErase);
    Anim(10, 25, 5, 1, kLeft, 7, 200, kErase);
    StepPause();
}

// Steps the arrows from the first digit to the first pair that differs; true when the bottom
// (first) number's digit is the greater there.
bool compareDigits() {
    const int16_t L = int16_t(gFirstNumber.size());
    WipeAndWrap(
        "Since both numbers have the same number of digits, we have to compare the digits one by one.");
    StepPause();
    WipeAndWrap("We start with the digit in the highest place value position and work our way down to the "
                "lowest place value position.");
    // Digit i of an L-digit number sits in column 22 - L + i, so the first digit is at 23 - L.
    pointArrows(23 - L, platform::vbYellow);
    StepPause();
    int16_t i = 1;
    // The loop stops before the end of the strings because same-length pairs come only from
    // drawSameDigits, which returns only a pair whose strings differ.
    while (gFirstNumber[i - 1] == gSecondNumber[i - 1]) {
        WipeAndWrap("Since these digits are the same, we have to compare the digits in the next lower place "
                    "value position.");
        StepPause();
        ++i;
        // Recolours the previous column's arrows in blue, then draws yellow ones one column to the
        // right: with L = 4 and i = 2, blue goes to column 19 and yellow to 20.
        pointArrows(21 - L + i, vbBlue);
        pointArrows(22 - L + i, platform::vbYellow);
    }
    // Digit characters are consecutive codes, so comparing them as chars orders them by value.
    return gFirstNumber[i - 1] > gSecondNumber[i - 1];
}

void workedSolution() {
    showPairSideBySide();
    WipeAndWrap("Let's compare the lengths of the 2 numbers.");
    StepPause();
    bool bottomGreater = false;
    if (gFirstNumber.size() > gSecondNumber.size()) {
        WipeAndWrap("Since the bottom number has more digits than the top number, we know that the bottom "
                    "number is greater.");
        StepPause();
        bottomGreater = true;
    } else if (gSecondNumber.size() > gFirstNumber.size()) {
        WipeAndWrap(
            "Since the top number has more digits than the bottom number, we know that the top number "
            "is greater.");
        StepPause();
    } else {
        bottomGreater = compareDigits();
        WipeAndWrap(bottomGreater
                        ? "Since the digit in the bottom number is greater, we know that the bottom "
                          "number is greater than the top number."
                        : "Since the digit in the top number is greater, we know that the top number "
                          "is greater than the bottom number.");
        StepPause();
    }
    // G is the greater number; the bottom number is gFirstNumber.
    const std::string& G = bottomGreater ? gFirstNumber : gSecondNumber;
    const std::string& S = bottomGreater ? gSecondNumber : gFirstNumber;
    WipeAndWrap("Let's write this using the " + QuoteText(">") + " symbol.");
    StepPause();
    const std::string statement = G + " > " + S;
    // Centres the statement on column 20: "4321 > 1234" has 11 characters and starts at column 15.
    LocateRC(17, 20 - int16_t(statement.size()) / 2);
    isColorPrint(statement, platform::vbCyan);
    StepPause();
    WipeAndWrap("So " + G + " is greater than " + S + ".");
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Ordering Numbers";
    s.screens = {screenWhatOrderingIs, screenSymbols};
    s.generate = GenerateNumbers;
    s.buildChoices = buildChoices;
    s.question = question;
    s.fillOwnBoxes = fillOwnBoxes;
    s.workedSolution = workedSolution;
    return s;
}();

void drawDifferentLengths(int16_t L1) {
    gFirstNumber = std::string(L1, ' ');
    gSecondNumber = std::string(L1 + 1, ' ');
    // 49 is the code of '1', so the digits are offsets from 1 and neither number gets a leading
    // zero.
    for (char& ch : gFirstNumber)
        ch = char(IntRnd(9) + 49);
    for (char& ch : gSecondNumber)
        ch = char(IntRnd(9) + 49);
    // Half the time the longer number becomes gFirstNumber, so either position may hold the
    // greater.
    if (platform::Rnd() > 0.5) SwapStr(gFirstNumber, gSecondNumber);
}

void drawSameDigits(int16_t L) {
    // All digits come from a window of five consecutive values starting at 2 to 5, so no digit is
    // 0, as ShuffleDigits requires.
    const int16_t lo = int16_t(IntRnd(4) + 2);
    const int16_t hi = int16_t(lo + 4);
    numbers::DrawLimit limit("two numbers with the same digits");
    for (;;) {
        limit.count();
        for (int16_t j = 1; j <= L; ++j)
            gPairDigit[j] = int16_t(IntRnd(hi - lo + 1) + lo);
        // A draw whose first two digits are equal is thrown away and redrawn.
        if (gPairDigit[1] == gPairDigit[2]) continue;
        gFirstNumber = std::string(L, ' ');
        for (int16_t j = 1; j <= L; ++j)
            gFirstNumber[j - 1] = char('0' + gPairDigit[j]);
        gSecondNumber = ShuffleDigits(gFirstNumber);
        // A shuffle that gives back the same string is retried, since compareDigits needs the two
        // numbers to differ somewhere.
        if (gSecondNumber != gFirstNumber) return;
    }
}

} // namespace

// Builds the result one character at a time, each taken from a random unused position of a working
// copy. The position is then marked '0', and the draw repeats while it lands on a marked one, so s
// must hold no '0'. For "372", picking positions 2, 1, 3 gives "732".
std::string ShuffleDigits(const std::string& s) {
    std::string w = s;
    const int16_t n = int16_t(w.size());
    std::string result;
    for (int16_t i = 1; i <= n; ++i) {
        int16_t p = 0;
        numbers::DrawLimit limit("unused digit for a shuffle");
        do {
            limit.count();
            p = int16_t(IntRnd(n) + 1);
        } while (w[p - 1] == '0');
        result += w[p - 1];
        w[p - 1] = '0';
    }
    return result;
}

void GenerateNumbers() {
    // Rnd above 0.75, about a quarter of draws, gives lengths one apart; otherwise the pair shares
    // the same 3 to 5 digits.
    if (platform::Rnd() > 0.75)
        drawDifferentLengths(int16_t(IntRnd(2) + 3));
    else
        drawSameDigits(int16_t(IntRnd(3) + 3));
}

void BuildStatements(std::array<std::string, 6>& boxText, std::array<int16_t, 6>& order) {
    boxText = {};
    order = {};
    // Compared as values, so pairs of different lengths are ordered correctly too.
    const bool firstGreater = platform::Val(gSecondNumber) < platform::Val(gFirstNumber);
    const std::string& G = firstGreater ? gFirstNumber : gSecondNumber;
    const std::string& S = firstGreater ? gSecondNumber : gFirstNumber;
    // Statement 1 is the true one and statement 2 its reverse. order[b] names the statement shown
    // in box b, and the coin flip swaps both texts and order entries together.
    boxText[1] = G + " > " + S;
    boxText[2] = S + " > " + G;
    order[1] = 1;
    order[2] = 2;
    if (platform::Rnd() < 0.5) {
        SwapStr(boxText[1], boxText[2]);
        order[1] = 2;
        order[2] = 1;
    }
}

} // namespace ordering_numbers

void OrderingNumbersLesson() {
    RunLessonPass(ordering_numbers::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void ordering_numbers::ResetState() {
    state = State();
}

std::string ordering_numbers::DescribeProblem() {
    return gFirstNumber + " " + gSecondNumber;
}
