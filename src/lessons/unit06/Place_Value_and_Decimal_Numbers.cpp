/*
 * Runs the place-value lesson: concept screens on the decimal point and on the value of each
 * place, then problems on a random number of at least five digits. Places are numbered 1
 * (thousands) to 7 (thousandths), with 4 the ones and 5 the tenths; gPlaceName, the Problem's
 * digit array and DigitColumn all use this numbering. Each pass draws gProblem, which asks either
 * for the digit in a place (T is 1) or for the place of a digit, then builds five choices from
 * places inside the number. The worked example labels every used place with arrows before tracing
 * the asked one. InitPlaceNames, the script's setUp, fills the names, and ResetState empties them
 * again.
 */
#include "lessons/unit06/Place_Value_and_Decimal_Numbers.h"

#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"

#include <cmath>

namespace place_value_and_decimal_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    Problem gProblem{};
    std::string gPlaceName[8]{};
};
State state;

} // namespace

Problem& gProblem = state.gProblem;

// Index 0 stays empty. After ResetState all eight names are empty until InitPlaceNames runs.
std::string (&gPlaceName)[8] = state.gPlaceName;

void InitPlaceNames() {
    static const char* const kNames[8] = {"",     "thousands", "hundreds",   "tens",
                                          "ones", "tenths",    "hundredths", "thousandths"};
    for (int p = 0; p < 8; ++p)
        gPlaceName[p] = kNames[p];
}

int16_t RandomInteger(int16_t n) {
    return int16_t(IntRnd(n) + 1);
}

// Places 1 to 4 go in columns 7 to 10 and places 5 to 7 in columns 12 to 14, leaving column 11 for
// the point. A number printed from column 11 − w fits this: 954.27 from column 8 puts its 9, place
// 2, in column 8.
int16_t DigitColumn(int16_t place) {
    return int16_t(place <= 4 ? place + 6 : place + 7);
}

namespace {

// Whole digits fill places 5 − w to 4 and decimal digits places 5 to 4 + f; every place outside is
// set to 0. Example: w 3 and f 2 use places 2 to 6, and N is built as "954.27", with the point
// added before place 5.
void MakeNumber(Problem& p) {
    numbers::DrawLimit limit("decimal number of at least five places");
    for (;;) {
        limit.count();
        std::array<int16_t, 8> table{};
        RandomPermutation(10, 7, table);
        for (int place = 1; place <= 7; ++place)
            p.digit[size_t(place)] = int16_t(table[size_t(place)] - 1);
        // w and f are redrawn until together they give at least five digits.
        do {
            limit.count();
            p.w = RandomInteger(4);
            p.f = RandomInteger(3);
        } while (p.w + p.f < 5);
        for (int place = 1; place <= 4 - p.w; ++place)
            p.digit[size_t(place)] = 0;
        for (int place = 5 + p.f; place <= 7; ++place)
            p.digit[size_t(place)] = 0;
        // A leading whole digit 0, or a last decimal digit 0, would not be written: draw again.
        if (p.digit[size_t(5 - p.w)] == 0 || p.digit[size_t(4 + p.f)] == 0) continue;
        p.N.clear();
        for (int place = 5 - p.w; place <= 4 + p.f; ++place) {
            if (place == 5) p.N += ".";
            p.N += char('0' + p.digit[size_t(place)]);
        }
        return;
    }
}

} // namespace

Problem MakeProblem() {
    Problem p;
    // T 1 asks for the digit in a place; any other value asks for the place of a digit.
    p.T = int16_t(Rand(1, 2));
    MakeNumber(p);
    // The place of the leading digit is never asked.
    numbers::DrawLimit limit("asked place inside the number");
    // q is redrawn until it lies from 6 − w to 4 + f, which starts one place after the leading
    // digit. With w 3 and f 2 that is places 3 to 6.
    do {
        limit.count();
        p.q = int16_t(Rand(1, 7));
    } while (p.q < 6 - p.w || p.q > 4 + p.f);
    return p;
}

// Five places are redrawn until all lie inside the number and one is the asked place; the number
// has at least five places, so such a set exists. Each choice shows the place's digit when T is 1,
// or its name otherwise, and the index holding q is returned.
int16_t MakeChoices(const Problem& p, ChoiceTexts& choices) {
    std::array<int16_t, 6> places{};
    numbers::DrawLimit limit("five place choices inside the number that hold the asked place");
    for (;;) {
        limit.count();
        RandomPermutation(7, 5, places);
        bool inside = true, hasQ = false;
        for (int i = 1; i <= 5; ++i) {
            const int16_t place = places[size_t(i)];
            if (place < 5 - p.w || place > 4 + p.f) inside = false;
            if (place == p.q) hasQ = true;
        }
        if (inside && hasQ) break;
    }
    int16_t correct = 0;
    for (int i = 1; i <= 5; ++i) {
        const int16_t place = places[size_t(i)];
        choices[size_t(i)] = p.T == 1 ? StrNoBlank(p.digit[size_t(place)]) : gPlaceName[place];
        if (place == p.q) correct = int16_t(i);
    }
    return correct;
}

std::string QuestionText(const Problem& p) {
    if (p.T == 1) return "What is the digit in the " + gPlaceName[p.q] + " place?";
    return "In what place is the digit '" + StrNoBlank(p.digit[size_t(p.q)]) + "'?";
}

} // namespace place_value_and_decimal_numbers

namespace {

using namespace place_value_and_decimal_numbers;

// The layout of a number with its place labels: the ones digit in column 10.
struct Layout {
    int16_t w, f;
    // The first label, for place 5 − w, always lands in row 9, and the last in row w + f + 8, two
    // rows above the number. Example: w 3 and f 2 give labels in rows 9 to 13 from column 16, and
    // the number in row 15.
    double numberRow() const { return w + f + 10; }
    double labelRow(int16_t place) const { return w + 4 + place; }
    double labelCol() const { return f + 14; }
};

// The arrow between the label of a place and its digit: "down" from the label, "up" from the digit.
void PlaceArrow(const Layout& l, int16_t place, const std::string& direction, platform::Color colour) {
    // The label end is one column left of the label and just below its row; the digit end is just
    // above the number row, in the place's DigitColumn.
    const double labelRow = l.labelRow(place) + 0.1, digitRow = l.numberRow() - 0.6;
    const double labelCol = l.labelCol() - 1, digitCol = DigitColumn(place);
    if (direction == "down")
        isDrawArrow2Segment(labelRow, labelCol, digitRow, digitCol, colour, "NA", "A", "H");
    else
        isDrawArrow2Segment(digitRow, digitCol, labelRow, labelCol, colour, "NA", "A", "V");
}

void LabelPlace(const Layout& l, int16_t place, const std::string& direction) {
    PrintAt(l.labelRow(place), l.labelCol(), gPlaceName[place] + " place");
    PlaceArrow(l, place, direction, platform::vbCyan);
    StepPause();
}

// Every used place, from the ones place leftwards, then from the tenths place rightwards.
void LabelAllPlaces(const Layout& l, const std::string& direction) {
    for (int16_t i = 1; i <= l.w; ++i)
        LabelPlace(l, int16_t(5 - i), direction);
    for (int16_t i = 1; i <= l.f; ++i)
        LabelPlace(l, int16_t(4 + i), direction);
}

// ---- Concept screens -------------------------------------------------------------------------

void DecimalPointScreen() {
    WrapAt(
        3, 1,
        "Sometimes you will see numbers that contain a \\ydecimal point\\z, such as the following number:");
    PrintAt(8, 17, "31.765");
    StepPause();
    WrapAt(11, 1,
           "The part of the number to the left of the decimal point is the \\ywhole number part\\z.  The "
           "part to the right of the decimal point is the \\yfractional part\\z.");
    StepPause();
}

void DecimalPlacesScreen() {
    // Three drawn values become the digits a, b and c, shown as .abc, then as a sum of tenths,
    // hundredths and thousandths.
    std::array<int16_t, 4> table{};
    RandomPermutation(9, 3, table);
    const std::string a = StrNoBlank(table[3]), b = StrNoBlank(table[2]), c = StrNoBlank(table[1]);
    LocateRC(3, 1);
    isPrint("Let's look at the number below:");
    isPrint("");
    isPrints(std::string(18, ' ') + ".");
    isPrints(a);
    isPrints(b);
    isPrints(c);
    isPrint("");
    StepPause();
    LocateRC(7, 1);
    isPrint("This can also be expressed as");
    isPrint("");
    isPrint(std::string(12, ' ') + "." + a + " + " + ".0" + b + " + " + ".00" + c);
    StepPause();
    WrapAt(11, 1, "We can go even further and write it like this:");
    PrintAt(14, 1, std::string(8, ' ') + a + "(.1)" + " + " + b + "(.01)" + " + " + c + "(.001)");
    StepPause();
    const std::pair<std::string, const char*> lines[3] = {
        {a, "tenths"}, {b, "hundredths"}, {c, "thousandths"}};
    for (int i = 0; i < 3; ++i) {
        WrapAt(16 + i, 1,
               "  The \\y" + lines[i].first + "\\z is in the \\y" + lines[i].second + "\\z place.");
        StepPause();
    }
    WrapAt(20, 1,
           "The value of each of the 3 digits in our number, " + a + ", " + b + " and " + c +
               ", depends on its position.");
    StepPause();
}

// The value of each place of 954.27, lined up under its point and added.
void PlaceValueScreen() {
    // The number is fixed as 954.27, with three whole and two decimal digits; digits[] holds its
    // digit at each place index.
    const Layout l{3, 2};
    const int16_t digits[8] = {0, 0, 9, 5, 4, 2, 7, 0};
    const std::string N = "954.27";
    OpenMessageBox(2.5, 38, 5);
    BoxMessage(
        "Let's study the idea of \\rplace value\\z further by looking at the number below, which has both "
        "a whole part and a fractional part.");
    PrintAt(l.numberRow(), 11 - l.w, N);
    StepPause();
    BoxSay("Let's identify the position of each of the digits, starting at the decimal point.");
    LabelAllPlaces(l, "down");
    BoxSay("Now let's identify the value of each of the digits.");
    LocateRC(9, 11 - l.w);
    AnimSigned(27, 9, kLeft, 10 - l.w, 50, kErase);
    StepPause();

    const int16_t first = int16_t(5 - l.w), last = int16_t(4 + l.f);
    double valueCol[8] = {};
    auto equalsCol = [&](int16_t place) { return double(l.w + l.f + 11 + gPlaceName[place].size()); };
    for (int16_t p = first; p <= last; ++p) {
        const double row = l.labelRow(p);
        PrintAt(row, equalsCol(p), "=");
        const std::string digit = StrNoBlank(digits[p]);
        // Place p is worth 10 to the power 4 − p: 100 for place 2 and 0.01 for place 6. D is the
        // digit times that value, such as 900 or 0.07.
        const double placeValue = std::pow(10.0, 4 - p);
        const std::string V = StrNoBlank(placeValue), D = StrNoBlank(digits[p] * placeValue);
        const std::string nb(1, char(glyph::BlankCell));
        BoxSay("Since " + digit + " is in the " + gPlaceName[p] + " place," + " the value of that place is " +
               digit + nb + char(glyph::Dot) + nb + V + nb + "=" + nb + D + ".");
        valueCol[p] = equalsCol(p) + 2;
        // Whole values get a trailing point so that all values can be lined up by their points.
        PrintAt(row, valueCol[p], p <= 4 ? D + "." : D);
        StepPause();
    }
    LocateRC(7.5, 35);
    isColorPrint("value", platform::vbCyan);
    for (int16_t p = first; p <= last; ++p) {
        // Whole values slide to column 35 − f + p. With f 2, "900." starts in column 35, "50." in
        // 36 and "4." in 37, so each point falls in column 38, where the decimal values start.
        const double target = p <= 4 ? 35 - l.f + p : 40 - l.f;
        LocateRC(l.labelRow(p), valueCol[p]);
        // The width moved is 4 for place 2's "900." and 3 for the others.
        AnimSigned(p == 2 ? 4 : 3, 1, kRight, target - valueCol[p], 20, kErase);
    }
    PrintAt(l.w + l.f + 8, 40 - l.w - l.f, "+");
    isDrawHorizLine(float(l.w + l.f + 9), float(40 - l.w - l.f), float(45 - l.w - l.f), 2);
    // The equals signs are blanked once their values have moved away.
    for (int16_t p = first; p <= last; ++p)
        PrintAt(l.labelRow(p), equalsCol(p), " ");
    StepPause();
    BoxSay("Now, add the values of each of the places.");
    // Printed from column 40 − w − f, here 35, the sum's point falls in column 38, under the
    // values' points.
    PrintAt(l.numberRow(), 40 - l.w - l.f, N);
    StepPause();
    BoxMessage("This value is the same as the original value.");
    isDrawArrow1Segment(l.numberRow(), l.w + l.f + 2, l.numberRow(), 39 - l.w - l.f, platform::vbYellow, "A",
                        "A");
    StepPause();
}

void ExamplesScreen() {
    PrintAt(3, 1, "Let's look at some examples.");
    StepPause();
}

// ---- Problems and worked examples ------------------------------------------------------------

void Generate() {
    gProblem = MakeProblem();
}

void BuildChoices() {
    CorrectChoice = MakeChoices(gProblem, Choices);
    choiceMode = kFiveShuffled;
}

void ShowQuestion() {
    WrapAt(4, 1, QuestionText(gProblem));
    PrintAt(7, 2, gProblem.N);
}

void BoxLayout() {
    PassRow = 11;
    picAnswerSetParameters(kTwoColumnBoxes);
}

void WorkedExample() {
    const Problem& p = gProblem;
    const Layout l{p.w, p.f};
    // Arrows point down from the labels when a digit is asked, and up from the digits when a place
    // is asked. The asked place is then traced again in yellow.
    const std::string direction = p.T == 1 ? "down" : "up";
    const std::string place = gPlaceName[p.q], digit = StrNoBlank(p.digit[size_t(p.q)]);
    WrapAt(4, 1, QuestionText(p));
    PrintAt(l.numberRow(), 11 - l.w, p.N);
    StepPause();
    OpenMessageBox(20.3f, 38, 4.6f);
    BoxSay("First of all, let's define all of the places, starting at the decimal point.");
    LabelAllPlaces(l, direction);
    if (p.T == 1) {
        BoxSay("Now, just trace down from the " + place + " place.");
        PlaceArrow(l, p.q, direction, platform::vbYellow);
        StepPause();
        BoxSay("The digit in the " + place + " place is, therefore, " + digit + ".");
    } else {
        BoxSay("Now, just trace up from the " + digit + ".");
        PlaceArrow(l, p.q, direction, platform::vbYellow);
        StepPause();
        BoxSay("The " + digit + " is found in the " + place + " place.");
    }
}

// The screens and callbacks are bound once, when the namespace's static objects are built.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Place Value and Decimal Numbers";
    s.screens = {DecimalPointScreen, DecimalPlacesScreen, PlaceValueScreen, ExamplesScreen};
    s.setUp = InitPlaceNames;
    s.smallArrowHeads = -1;
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = ShowQuestion;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedExample;
    return s;
}();

} // namespace

void PlaceValueAndDecimalNumbersLesson() {
    RunLessonPass(kScript);
}

std::string place_value_and_decimal_numbers::DescribeProblem() {
    // Number, question type and asked place, for example "954.27 1 6".
    return gProblem.N + " " + std::to_string(gProblem.T) + " " + std::to_string(gProblem.q);
}

void place_value_and_decimal_numbers::ResetState() {
    // A fresh State resets gProblem through its reference and empties every place name.
    state = State();
}
