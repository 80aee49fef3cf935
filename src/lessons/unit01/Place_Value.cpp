/*
 * Runs the place-value lesson: four concept screens built on the fixed numbers 6315 and 920681,
 * then a problem pass that asks for the digit in a named place or for the place of a named digit.
 * FillPlaceNames runs as the script's set-up and fills gPlaceValueName, which every screen,
 * question and choice reads by place index, from 1 (hundred thousands) to 6 (ones). generate
 * stores the drawn Problem in gProblem, and BuildChoices, the question and the worked solution all
 * read it from there. Screen 3 keeps each digit's value text in gDigitValues between the step that
 * computes it and the step that lines the values up.
 */
#include "lessons/unit01/Place_Value.h"

#include "engine/draw/cells.h"
#include "engine/draw/header.h"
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

#include <cmath>

namespace place_value {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::array<std::string, 7> gPlaceValueName{};
    std::array<std::string, 7> gDigitValues{};
    Problem gProblem{};
};
State state;

} // namespace

std::array<std::string, 7>& gPlaceValueName = state.gPlaceValueName;
std::array<std::string, 7>& gDigitValues = state.gDigitValues;

namespace {

const std::array<const char*, 7> kPlaceNames = {
    "", "hundred thousands", "ten thousands", "thousands", "hundreds", "tens", "ones"};

const char* const kScreen1Decimal =
    "Our number system is called the \\cDECIMAL SYSTEM\\z. It is based on the "
    "number 10 and has only ten digits: 0,1,2,3,4,5,6,7,8, and 9.";
const char* const kScreen1Combine = "Combinations of these digits can be used to represent any number.";
const char* const kScreen2Look = "Look at the number below:";
const char* const kScreen2Expressed = "This can also be expressed as";
const char* const kScreen2Further = "We can go even further and write it like this:";
const char* const kScreen2Depends = "The value of each of the 4 digits depends on its position.";
const char* const kScreen3Study = "Let's study the idea of \\rplace value\\z further with the number below.";
const char* const kScreen3Identify =
    "Now we will identify the position of each digit, starting with the \\rones place\\z.";
const char* const kScreen3Values = "Now we will identify the value of each digit.";
const char* const kScreen3Add = "Now let's add the values of all the places.";
const char* const kScreen3Same = "This value is the same as the original value.";
const char* const kScreen4 = "Now some examples will help build your understanding of place value.";
const char* const kExampleLabel = "First, let's label all of the places, starting with the \\rones place\\z.";

// The number 6315 by place index; entries 0 to 2 are not read.
const std::array<int16_t, 7> kScreen2Digits = {0, 0, 0, 6, 3, 1, 5};
// 920681 by place index 1 to 6; its 0 in the thousands place takes the "0" branch when products
// are formed.
const std::array<int16_t, 7> kScreen3Digits = {0, 9, 2, 0, 6, 8, 1};
const char* const kScreen3Number = "920681";

std::string digitText(int16_t d) {
    return std::string(1, char('0' + d));
}

// A 1 followed by e zeros: 3 gives "1000".
std::string powerOfTen(int16_t e) {
    std::string text(size_t(e) + 1, '0');
    text[0] = '1';
    return text;
}

// The expanded-form line of 6315: each digit with the suffix of its place, joined by " + ".
std::string expandedLine(const std::array<const char*, 4>& suffixes) {
    std::string line;
    for (int16_t k = 3; k <= 6; ++k) {
        if (k > 3) line += " + ";
        line += digitText(kScreen2Digits[k]) + suffixes[k - 3];
    }
    return line;
}

void screenDecimalSystem() {
    WrapAt(3, 1, kScreen1Decimal);
    StepPause();
    WrapAt(8, 1, kScreen1Combine);
    StepPause();
}

void screenExpandedForm() {
    LocateRC(3, 1);
    isPrint(kScreen2Look);
    isPrint();
    LocateRC(5, 1);
    // 18 blanks put the four digits in columns 19 to 22.
    isPrints(std::string(18, ' '));
    for (int16_t k = 3; k <= 6; ++k)
        isPrints(digitText(kScreen2Digits[k]));
    StepPause();

    LocateRC(7, 1);
    isPrint(kScreen2Expressed);
    isPrint();
    PrintAt(9, 1, std::string(10, ' ') + expandedLine({"000", "00", "0", ""}));
    StepPause();

    LocateRC(11, 1);
    WordWrapNarrow38(kScreen2Further);
    PrintAt(14, 1, std::string(5, ' ') + expandedLine({"(1000)", "(100)", "(10)", "(1)"}));
    StepPause();

    for (int16_t k = 3; k <= 6; ++k) {
        // Labels go on rows 16 to 19, one per place index 3 to 6.
        WrapAt(13 + k, 1,
               "  The \\y" + digitText(kScreen2Digits[k]) + "\\z is in the \\y" + gPlaceValueName[k] +
                   "\\z place.");
        StepPause();
    }
    WrapAt(21, 1, kScreen2Depends);
    StepPause();
}

// Column of the digit of place k in the screen-3 number printed from column 4.
int16_t screen3DigitColumn(int16_t k) {
    // With commas, "920,681" fills columns 4 to 10: places 1 to 3 at columns 4 to 6, the comma at
    // 7, and places 4 to 6 at 8 to 10.
    return k <= 3 ? int16_t(3 + k) : int16_t(4 + k);
}

void screen3Labels() {
    for (int16_t i = 1; i <= 6; ++i) {
        // Ones first: i = 1 is place 6, labelled on row 14, up to hundred thousands on row 9, so
        // place k's label lands on row 8 + k.
        const int16_t place = int16_t(7 - i);
        PrintAt(15 - i, 12, gPlaceValueName[place] + " place");
        isDrawArrow2Segment(15.1 - i, 11, 15.4, screen3DigitColumn(place), platform::vbCyan, "NA", "A", "H");
        StepPause();
    }
}

void screen3DigitValues() {
    for (int16_t k = 1; k <= 6; ++k) {
        const std::string& name = gPlaceValueName[k];
        const std::string d = digitText(kScreen3Digits[k]);
        const std::string value = powerOfTen(int16_t(6 - k));
        // A zero digit gives "0"; otherwise the product is the digit followed by 6 - k zeros, so
        // the 2 in place 2 gives "20000", shown as "20,000".
        const std::string product = kScreen3Digits[k] == 0 ? "0" : d + value.substr(1);
        const std::string nb(1, char(glyph::BlankCell));
        // The "=" follows the label, whose width depends on the place name.
        const int16_t equalsCol = int16_t(15 + name.size());
        PrintAt(8 + k, equalsCol, "=");
        WipeAndWrap("Since " + d + " is in the " + name + " place," + " the value of that place is " + d +
                    nb + char(glyph::Dot) + nb + AddCommas(value) + nb + "=" + nb + AddCommas(product) + ".");
        StepPause();
        // Kept for screen3ValueColumn, which moves each value text by its length.
        gDigitValues[k] = AddCommas(product);
        PrintAt(8 + k, equalsCol + 2, gDigitValues[k]);
        StepPause();
    }
}

// The values slide right into one column, get a plus sign and a sum line, and the "=" signs go.
void screen3ValueColumn() {
    LocateRC(7.5, 35);
    isColorPrint("value", platform::vbCyan);
    for (int16_t k = 1; k <= 6; ++k) {
        const int16_t col = int16_t(17 + gPlaceValueName[k].size());
        const int16_t len = int16_t(gDigitValues[k].size());
        // Each value starts at col and moves right so that its last character lands in column 40,
        // right-aligning the column. The "1" after "ones" starts at 21 and moves 19; "900,000"
        // after "hundred thousands" starts at 34 and does not move.
        const int16_t distance = int16_t(41 - col - len);
        if (distance > 0) {
            LocateRC(8 + k, col);
            AnimSigned(len, 1, kRight, distance, 20, kErase);
        }
    }
    PrintAt(14, 34, "+");
    isDrawHorizLine(15, 34, 40, 2);
    for (int16_t k = 1; k <= 6; ++k)
        PrintAt(8 + k, 15 + gPlaceValueName[k].size(), " ");
    StepPause();
}

void screenPlacesAndValues() {
    OpenMessageBox(2.5, 38, 5);
    wbWordWrap(kScreen3Study);
    PrintAt(16, 4, AddCommas(kScreen3Number));
    StepPause();
    WipeAndWrap(kScreen3Identify);
    StepPause();
    screen3Labels();
    WipeAndWrap(kScreen3Values);
    StepPause();
    LocateRC(9, 4);
    AnimSigned(33, 9, kLeft, 3, 50, kErase);
    StepPause();
    screen3DigitValues();
    screen3ValueColumn();
    WipeAndWrap(kScreen3Add);
    StepPause();
    // The sum "920,681" fills columns 34 to 40, under the right-aligned values.
    PrintAt(16, 34, AddCommas(kScreen3Number));
    StepPause();
    WipeAndWrap(kScreen3Same);
    isDrawArrow1Segment(16, 8, 16, 33, platform::vbYellow, "A", "A");
    StepPause();
}

void screenToExamples() {
    WrapAt(3, 1, kScreen4);
    StepPause();
}

// ---- Problems -------------------------------------------------------------------------------

auto& gProblem = place_value::state.gProblem;

// The label arrow of place k in the worked example, in colour.
void drawPlaceArrow(const Problem& p, int16_t k, double labelRow, platform::Color colour) {
    // The number sits on row 10 + n, so the arrows end just above it at 9.4 + n. A "down" arrow
    // runs from the label to the digit, an "up" arrow from the digit to the label.
    const double numberTop = 9.4 + p.n;
    if (p.direction == "down")
        isDrawArrow2Segment(labelRow, 13, numberTop, DigitColumn(k), colour, "NA", "A", "H");
    else
        isDrawArrow2Segment(numberTop, DigitColumn(k), labelRow, 13, colour, "NA", "A", "V");
}

void generate() {
    gProblem = GenerateProblem();
}

void buildChoices() {
    BuildChoices(gProblem, Choices, CorrectChoice);
    choiceMode = kFiveShuffled;
}

void question() {
    LocateRC(4.5, 1);
    WordWrapNarrow38(QuestionText(gProblem));
    PrintAt(8, 2, AddCommas(gProblem.digits));
}

void boxLayout() {
    picAnswerSetParameters({.width = 17.5, .font = "Times New Roman", .size = 18});
    PassRow = 11;
}

void workedSolution() {
    const Problem& p = gProblem;
    LocateRC(4.5, 1);
    WordWrapNarrow38(QuestionText(p));
    // Printed from column 10 - n so that the ones digit lands in column 10, where DigitColumn
    // expects it.
    PrintAt(10 + p.n, 10 - p.n, AddCommas(p.digits));
    StepPause();

    OpenMessageBox(20, 38, 4.5);
    wbWordWrap(kExampleLabel);
    StepPause();
    for (int16_t i = 1; i <= p.n; ++i) {
        // Place 7 - i is labelled on row 9 + n - i, so place k's label sits on row n + 2 + k, the
        // row the yellow arrow below reuses; with n = 6 and k = 4 that is row 12.
        const int16_t place = int16_t(7 - i);
        PrintAt(9 + p.n - i, 14, gPlaceValueName[place] + " place");
        drawPlaceArrow(p, place, 9 + p.n - i, platform::vbCyan);
        StepPause();
    }

    const std::string d = digitText(p.D[p.k]);
    const std::string& name = gPlaceValueName[p.k];
    WipeAndWrap(p.t == 1 ? "Now, follow the arrow down to the " + name + " place."
                         : "Now, follow the arrow up from the " + d + ".");
    StepPause();
    // Redraws the asked place's arrow in yellow over its cyan one.
    drawPlaceArrow(p, p.k, p.n + 2 + p.k, platform::vbYellow);
    StepPause();
    WipeAndWrap(p.t == 1 ? "The digit in the \\r" + name + "\\z place is \\r" + d + "\\z."
                         : "The \\r" + d + "\\z is in the \\r" + name + "\\z place.");
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Place Value";
    s.smallArrowHeads = -1;
    s.setUp = FillPlaceNames;
    s.screens = {screenDecimalSystem, screenExpandedForm, screenPlacesAndValues, screenToExamples};
    s.generate = generate;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

} // namespace

void FillPlaceNames() {
    for (int16_t k = 1; k <= 6; ++k)
        gPlaceValueName[k] = kPlaceNames[k];
}

Problem GenerateProblem() {
    Problem p;
    // t picks the question: 1 asks for the digit in a place, 2 for the place of a digit.
    p.t = int16_t(Rand(1, 2));
    std::array<int16_t, 7> table{};
    numbers::DrawLimit limit("digits of a number whose asked place is not zero");
    do {
        limit.count();
        // Six values from RandomPermutation(10, 6) are shifted down by one into digits. The draw
        // repeats while the leading digit of the n-digit number, D[7 - n], is 0.
        RandomPermutation(10, 6, table);
        for (int16_t i = 1; i <= 6; ++i)
            p.D[i] = int16_t(table[i] - 1);
        p.n = int16_t(Rand(5, 6));
    } while (p.D[7 - p.n] == 0);
    // For five digits, the hundred-thousands entry is cleared after the check, so the number built
    // below has five digits.
    if (p.n == 5) p.D[1] = 0;
    int32_t number = 0;
    // Builds the value from place 1 to 6: D = 0,1,2,3,4,5 gives 12345.
    for (int16_t i = 1; i <= 6; ++i)
        number = number * 10 + p.D[i];
    p.digits = StrNoBlank(number);
    // The asked place is always one the number has: 2 to 6 for five digits, 1 to 6 for six.
    p.k = int16_t(Rand(7 - p.n, 6));
    p.direction = p.t == 1 ? "down" : "up";
    return p;
}

void BuildChoices(const Problem& p, std::array<std::string, 6>& choices, int16_t& correct) {
    std::array<int16_t, 6> places{};
    // A draw is kept only when all five places exist in the number and one of them is the asked
    // place. For five digits this forces exactly places 2 to 6 in some order; for six digits it
    // only needs k among them.
    auto usable = [&] {
        bool hasAsked = false;
        for (int16_t j = 1; j <= 5; ++j) {
            if (places[j] < 7 - p.n) return false;
            hasAsked = hasAsked || places[j] == p.k;
        }
        return hasAsked;
    };
    numbers::DrawLimit limit("five place choices that hold the asked place");
    do {
        limit.count();
        RandomPermutation(6, 5, places);
    } while (!usable());
    for (int16_t j = 1; j <= 5; ++j) {
        // Digits are the choices for t = 1 and place names for t = 2; the correct index is the one
        // whose drawn place equals k.
        choices[j] = p.t == 1 ? StrNoBlank(p.D[places[j]]) : gPlaceValueName[places[j]];
        if (places[j] == p.k) correct = j;
    }
}

std::string QuestionText(const Problem& p) {
    if (p.t == 1) return "What is the digit in the " + gPlaceValueName[p.k] + " place?";
    return "In what place is the digit \"" + digitText(p.D[p.k]) + "\"?";
}

int16_t DigitColumn(int16_t k) {
    // Same layout as screen 3: places 1 to 3 at columns 4 to 6 and places 4 to 6 at 8 to 10,
    // skipping the comma in column 7.
    return k <= 3 ? int16_t(3 + k) : int16_t(4 + k);
}

} // namespace place_value

void PlaceValueLesson() {
    RunLessonPass(place_value::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void place_value::ResetState() {
    state = State();
}

std::string place_value::DescribeProblem() {
    return gProblem.digits + " " + DescribeValues({double(gProblem.t), double(gProblem.k)});
}
