/*
 * Poses a subtraction of two equal-length numbers of two or three digits, builds five different
 * answer choices and animates the worked column subtraction, all as callbacks of a LessonScript
 * handed to RunLessonPass. GenerateSubtraction fills gMinuend and gSubtrahend and returns the
 * digit count, which Generate stores for the question display, the layout helpers and the worked
 * example. SubtractionColumns turns the two strings into per-column steps from the ones column
 * leftwards. The worked example replays those steps on the panel and writes the lowered tens digit
 * into gMinuend while borrowing, putting back the posed digits before it states the final answer.
 */
#include "lessons/unit01/Subtracting_Whole_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/stop.h"

namespace subtracting_whole_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gMinuend{};
    std::string gSubtrahend{};
    // 2 or 3 once a problem is drawn; zero in a fresh State.
    int16_t gDigitCount{};
};
State state;

} // namespace

std::string& gMinuend = state.gMinuend;
std::string& gSubtrahend = state.gSubtrahend;

namespace {

// Expects a character '0' to '9'; position 0 is the leftmost digit.
int16_t DigitAt(const std::string& s, size_t i) {
    return static_cast<int16_t>(s[i] - '0');
}

char RandomDigit() {
    // Truncating Rnd * 10 gives 0 to 9, and 48 is the code of '0', so the result is a digit
    // character.
    return static_cast<char>(platform::Int(platform::Rnd() * 10.0f) + 48);
}

// Overwrites every character in place, so the string keeps the length GenerateSubtraction gave it.
void DrawDigits(std::string& s) {
    for (char& ch : s)
        ch = RandomDigit();
}

void DrawBothNumbers() {
    // Only the digits are drawn again: the digit count stays that of the pass.
    numbers::DrawLimit limit("subtrahend below the minuend");
    do {
        limit.count();
        DrawDigits(gMinuend);
        DrawDigits(gSubtrahend);
    } while (platform::Val(gSubtrahend) >= platform::Val(gMinuend));
    // If the minuend led with zero the smaller subtrahend did too; both then lead with 1, and
    // TooClose rejects the pair.
    if (gMinuend[0] == '0') gMinuend[0] = '1';
    if (gSubtrahend[0] == '0') gSubtrahend[0] = '1';
}

// Only the ones column may borrow, and the tens column must still give a digit of 1 or more
// after lending: the leading digits (and for three digits the tens digits) differ by 2 or more.
bool TooClose(int16_t n) {
    // For example 52 - 37 passes: 5 - 3 = 2, so after lending the tens column gives 4 - 3 = 1 and
    // the difference keeps two digits.
    if (DigitAt(gMinuend, 0) - DigitAt(gSubtrahend, 0) < 2) return true;
    // For three digits the leading digit tested above is the hundreds, so the tens digits, which
    // lend to the ones, are tested here.
    return n == 3 && DigitAt(gMinuend, 1) - DigitAt(gSubtrahend, 1) < 2;
}

// A digit of the correct answer changed by -1, 0 or +1, wrapping -1 to "1" and 10 to "0" as the
// last character of the number's text does.
char NeighbourDigit(char correct) {
    // Int(Rnd * 3) is 0, 1 or 2, so v runs from digit - 1 to digit + 1; '0' gives -1, 0 or 1 and
    // '9' gives 8, 9 or 10.
    const int v = static_cast<int>(platform::Int(platform::Rnd() * 3.0f)) + (correct - '0') - 1;
    return platform::Str(v).back();
}

std::string WrongVariant(const std::string& correct) {
    std::string s(correct.size(), ' ');
    // Walks from the last digit to the first; each digit draws a coin and, when it comes up, a
    // neighbour, so the number of draws varies with the coins.
    for (size_t i = correct.size(); i-- > 0;)
        s[i] = platform::Rnd() > 0.5f ? NeighbourDigit(correct[i]) : correct[i];
    // Keeps a wrong answer from starting with 0.
    if (s[0] == '0') s[0] = '8';
    return s;
}

} // namespace

int16_t GenerateSubtraction() {
    // Int(Rnd * 2) is 0 or 1, so n is 2 or 3.
    const auto n = static_cast<int16_t>(platform::Int(platform::Rnd() * 2.0f) + 2);
    // Sized once per problem; the draw loops below only replace digits.
    gMinuend = std::string(n, ' ');
    gSubtrahend = std::string(n, ' ');
    numbers::DrawLimit limit("subtraction whose leading columns are far apart");
    do {
        limit.count();
        DrawBothNumbers();
    } while (TooClose(n));
    return n;
}

void BuildSubtractionChoices(ChoiceTexts& choices) {
    // Choice 1 is always the correct difference; BuildChoices marks it by setting CorrectChoice to
    // 1.
    choices[1] = StrNoBlank(platform::Val(gMinuend) - platform::Val(gSubtrahend));
    numbers::DrawLimit limit("distinct wrong differences");
    for (int k = 2; k <= 5; ++k) {
        std::string candidate;
        bool repeated;
        do {
            limit.count();
            candidate = WrongVariant(choices[1]);
            repeated = false;
            // Compares with every choice already set, choice 1 included, so a variant that changed
            // no digit is drawn again.
            for (int j = 1; j < k; ++j)
                repeated = repeated || candidate == choices[j];
        } while (repeated);
        choices[k] = candidate;
    }
}

std::vector<SubtractionColumn> SubtractionColumns(const std::string& minuend, const std::string& subtrahend) {
    const size_t n = minuend.size();
    std::vector<SubtractionColumn> columns;
    int16_t lent = 0;
    // Walks the digits from the right, so columns[0] is the ones column and lent carries a borrow
    // only into the next column.
    for (size_t i = n; i-- > 0;) {
        SubtractionColumn col{};
        col.place = static_cast<int16_t>(n - i);
        // Places 1, 2 and 3 map to panel columns 22, 20 and 18, two apart as Spaced prints the
        // digits.
        col.col = static_cast<int16_t>(24 - 2 * col.place);
        // For 52 - 37: the ones column has 2 < 7, so it borrows, top 12, diff 5, lent 1; the tens
        // column gives top 5 - 1 = 4, diff 1.
        col.top = static_cast<int16_t>(DigitAt(minuend, i) - lent);
        col.bottom = DigitAt(subtrahend, i);
        col.borrows = false;
        if (col.top < col.bottom) {
            // Any shortfall outside the ones column returns an empty vector, which
            // WorkedSubtraction treats as fatal.
            if (col.place != 1) return {};
            col.top = static_cast<int16_t>(col.top + 10);
            col.borrows = true;
            lent = 1;
        } else {
            lent = 0;
        }
        col.diff = static_cast<int16_t>(col.top - col.bottom);
        columns.push_back(col);
    }
    return columns;
}

std::string BorrowMessage(char s, char m) {
    return std::string("Since we can't subtract ") + s + " from " + m +
           " we will have to borrow from the tens column and carry to the ones column.  We cross out as we "
           "go.";
}

std::string FinalAnswerMessage(int32_t difference) {
    return "So the final answer is" + platform::Str(difference) + ".";
}

} // namespace subtracting_whole_numbers

namespace {

using namespace subtracting_whole_numbers;

// Panel rows of the worked example.
constexpr double kMinuendRow = 10;
constexpr double kBorrowRow = 9;
constexpr double kWorkRow = 17;

void ConceptScreen() {
    WrapAt(3, 1, "In this lesson we will practice subtracting whole numbers.");
    StepPause();
    PrintAt(6, 1, "Let's look at some examples.");
    StepPause();
}

// ---- The problem pass ------------------------------------------------------------------------

auto& gDigitCount = subtracting_whole_numbers::state.gDigitCount;

void Generate() {
    gDigitCount = GenerateSubtraction();
}

void BuildChoices() {
    BuildSubtractionChoices(Choices);
    CorrectChoice = 1;
}

void DisplayProblem() {
    WrapAt(4, 1, "What is the result when we perform the subtraction below?");
    // Space(1) for two digits right-aligns them under a three-digit layout starting at column 20.
    const std::string pad = platform::Space(3 - gDigitCount);
    PrintAt(7, 20, pad + gMinuend);
    PrintAt(8, 18, "- " + pad + gSubtrahend);
    isDrawHorizLine(9, 18, 22, 2);
}

void BoxLayout() {
    choiceMode = kFiveShuffled;
    PassRow = 12;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- The worked example ----------------------------------------------------------------------

std::string Spaced(const std::string& digits) {
    std::string s;
    // Each digit is followed by a blank, putting the digits two columns apart to match
    // SubtractionColumn::col.
    for (char d : digits)
        s += std::string(1, d) + " ";
    return s;
}

int16_t FirstDigitCol() {
    // 20 for two digits and 18 for three: the col of the leftmost column.
    return static_cast<int16_t>(24 - 2 * gDigitCount);
}

void PrintLaidOutProblem() {
    PrintAt(5, 1, "Subtract:");
    Locate(kMinuendRow, FirstDigitCol());
    isPrints(Spaced(gMinuend));
    // For three digits the hundreds digit sits at 18, so the minus goes at 17; for two digits the
    // minus and a blank fill 18 and 19.
    Locate(kMinuendRow + 1, gDigitCount == 3 ? 17 : 18);
    isPrints(gDigitCount == 3 ? "-" : "- ");
    Locate(kMinuendRow + 1, FirstDigitCol());
    isPrints(Spaced(gSubtrahend));
    isDrawHorizLine(12, 17, 22, 2);
    StepPause();
}

void CopyProblemAside() {
    BoxSay("First, let's make a copy of the problem for reference.");
    Anim(10, 17, 6, 3, kUp, 4, 125, kCopy);
    Anim(6, 17, 6, 3, kRight, 15, 125, kErase);
    isDrawBoxInverse(5.5, 31, 8, 38);
    StepPause();
}

void PointAt(int16_t col, platform::Color colr) {
    isDrawArrow1Segment(6.5, col, 8.5, col, colr, "NA", "A");
}

void WorkLine(double topCol, const std::string& top, const SubtractionColumn& c) {
    PrintPieceAt(kWorkRow, topCol, top);
    PrintPieceAt(kWorkRow, 18, "-");
    PrintPieceAt(kWorkRow, 20, StrNoBlank(c.bottom));
    PrintPieceAt(kWorkRow, 22, "=");
    PrintPieceAt(kWorkRow, 24, StrNoBlank(c.diff));
}

void ClearWorkLine() {
    PrintAt(kWorkRow, 15, platform::Space(10));
}

// The digit of the difference rises from the work line into the answer row, row 13.
void MoveDifference(const SubtractionColumn& c) {
    if (c.place == 1) {
        // The ones digit rises four rows to row 13 and moves two columns left to column 22.
        Anim(17, 24, 1, 1, kUp, 4, 125, kCopy);
        Anim(13, 24, 1, 1, kLeft, 2, 125, kErase);
    } else {
        Anim(17, 24, 1, 1, kUp, 3, 125, kCopy);
        // Other digits travel along row 14 and only then rise into row 13, passing below the
        // digits already placed there; the tens digit moves 4 columns left, the hundreds digit 6.
        Anim(14, 24, 1, 1, kLeft, 24 - c.col, 125, kErase);
        Anim(14, c.col, 1, 1, kUp, 1, 125, kErase);
    }
    StepPause();
}

void Borrow(const SubtractionColumn& ones) {
    const char m = gMinuend.back();
    BoxSay(BorrowMessage(gSubtrahend.back(), m));
    isDrawSlash(kMinuendRow, 20, platform::vbCyan);
    // The tens digit is at index n - 2 for both lengths; TooClose keeps it at 2 or more, so
    // lowered is a single character from 1 to 8.
    const std::string lowered = StrNoBlank((gMinuend[gDigitCount - 2] - '0') - 1);
    PrintAt(kBorrowRow, 20, lowered);
    // Writes the lowered digit into gMinuend itself; WorkedSubtraction puts the posed number back
    // before the final answer.
    gMinuend[gDigitCount - 2] = lowered[0];
    Delay(1.5);
    isDrawSlash(kMinuendRow, 22, platform::vbCyan);
    // The ones digit with a 1 before it, e.g. "12", above the crossed-out ones digit.
    PrintAt(kBorrowRow, 22, std::string("1") + m);
    StepPause();
    BoxSay("Now we can subtract.");
    // A borrowed top has two digits, so it starts at column 15 and ends at 16, where a one-digit
    // top stands.
    WorkLine(15, StrNoBlank(ones.top), ones);
}

void SubtractOnes(const SubtractionColumn& ones) {
    BoxMessage("Let's begin by subtracting the digits in the ones column.");
    PointAt(ones.col, platform::vbYellow);
    StepPause();
    if (ones.borrows)
        Borrow(ones);
    else
        WorkLine(16, StrNoBlank(ones.top), ones);
    MoveDifference(ones);
}

void SubtractLeftColumn(const SubtractionColumn& c) {
    ClearWorkLine();
    BoxMessage(c.place == 2 ? "Next, let's subtract the digits in the tens column."
                            : "Finally, let's subtract the digits in the hundreds column.");
    // Blue marks the column just done, yellow the column now being subtracted.
    PointAt(c.col + 2, platform::vbBlue);
    PointAt(c.col, platform::vbYellow);
    StepPause();
    WorkLine(16, StrNoBlank(c.top), c);
    MoveDifference(c);
}

void WorkedSubtraction() {
    // Kept because Borrow lowers the tens digit of gMinuend in place.
    const std::string posed = gMinuend;
    const std::vector<SubtractionColumn> columns = SubtractionColumns(gMinuend, gSubtrahend);
    // A column needing a borrow left of the ones column ends the program here, before columns[0]
    // is read.
    if (columns.empty()) platform::stopProgram();
    PrintLaidOutProblem();
    OpenMessageBox(19.5, 36, 5);
    CopyProblemAside();
    SubtractOnes(columns[0]);
    for (size_t i = 1; i < columns.size(); ++i)
        SubtractLeftColumn(columns[i]);
    ClearWorkLine();
    PointAt(20, platform::vbBlue);
    PointAt(18, platform::vbBlue);
    // Puts back the posed digits so the final difference is taken from the problem as posed.
    gMinuend = posed;
    BoxSay(FinalAnswerMessage(static_cast<int32_t>(platform::Val(gMinuend) - platform::Val(gSubtrahend))));
}

// Generate is the only callback that sets gDigitCount, which DisplayProblem and the worked example
// read.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Subtracting Whole Numbers";
    s.screens = {ConceptScreen};
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSubtraction;
    return s;
}();

} // namespace

void SubtractingWholeNumbersLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void subtracting_whole_numbers::ResetState() {
    // gMinuend, gSubtrahend and gDigitCount are references to members of state, so assigning a
    // fresh State resets them without rebinding.
    state = State();
}

std::string subtracting_whole_numbers::DescribeProblem() {
    return gMinuend + " " + gSubtrahend;
}
