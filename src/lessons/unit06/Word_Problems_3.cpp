/*
 * Builds and teaches decimal story problems of two kinds: a company's production in two years,
 * answered by adding or subtracting, and a family's car trip, answered by multiplying or dividing.
 * FillTables loads the name tables, and MakeProblem draws a Problem from them into gProblem.
 * ProblemText turns that Problem into the question and, for production, stores the two years in
 * gPeriodNames, which the worked example reads back. Answer gives the value asked for, and
 * MakeChoices builds the choices around it. All module variables live in one State that ResetState
 * replaces, which also blanks the tables.
 */
#include "lessons/unit06/Word_Problems_3.h"

#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/stop.h"

namespace word_problems_3 {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Set by Generate; the question, the choices, the worked example and DescribeProblem all read
    // it.
    Problem gProblem{};
    std::string gFamilyNames[11]{};
    std::string gCompanyNames[5]{};
    std::string gProductNames[5]{};
    std::string gEventNames[5]{};
    // Entries 1 and 2 are the earlier and later year of a production story; only ProblemText
    // writes them.
    std::string gPeriodNames[3]{};
};
State state;

} // namespace

Problem& gProblem = state.gProblem;

using decimals::Decimal;

std::string (&gFamilyNames)[11] = state.gFamilyNames;
std::string (&gCompanyNames)[5] = state.gCompanyNames;
std::string (&gProductNames)[5] = state.gProductNames;
std::string (&gEventNames)[5] = state.gEventNames;
std::string (&gPeriodNames)[3] = state.gPeriodNames;

// Entry 0 of each table stays blank, so an index drawn from 1 reads directly; a company and its
// product share an index. MakeProblem reads gFamilyNames, so this must run before it, and again
// after ResetState empties the tables.
void FillTables() {
    static const char* const kFamilies[11] = {"",           "Baker",    "Ruiz",    "Wong",
                                              "Cohen",      "Singh",    "Makassa", "Nguyen",
                                              "Al-Shirawi", "Hironaka", "Vernier"};
    static const char* const kCompanies[5] = {"", "The Torres Plastics Company",
                                              "The Precious Metals Company", "The Green Paper Company",
                                              "The Camargo Sugar Refineries"};
    static const char* const kProducts[5] = {"", "plastics", "copper", "recycled paper", "sugar"};
    static const char* const kEvents[5] = {"", "exhibit", "lecture", "conference", "trial"};
    for (int i = 1; i <= 10; ++i)
        gFamilyNames[i] = kFamilies[i];
    for (int i = 1; i <= 4; ++i) {
        gCompanyNames[i] = kCompanies[i];
        gProductNames[i] = kProducts[i];
        gEventNames[i] = kEvents[i];
    }
}

namespace {

// A whole number of lo..hi that is not a multiple of 10, as tenths.
Decimal TenthsNotWhole(int lo, int hi) {
    int64_t v;
    numbers::DrawLimit limit("number of tenths that is not whole");
    // A multiple of 10 is redrawn, so the amount never ends in .0: 5230 is redrawn, while 5237
    // gives 523.7.
    do {
        limit.count();
        v = int64_t(Rand(lo, hi));
    } while (v % 10 == 0);
    return {v, 1};
}

// An amount rounded to tenths, as printed.
std::string Amount(Decimal d) {
    return decimals::Text(decimals::RoundHalfUp(d, 1));
}

} // namespace

Problem MakeProblem() {
    Problem p;
    p.story = int16_t(Rand(2, 3));
    p.question = int16_t(Rand(1, 2));
    numbers::DrawLimit limit("numbers for a decimal story problem");
    if (p.story == 2) {
        for (;;) {
            limit.count();
            // Both amounts are 500.1 to 999.9 tons with a nonzero tenths digit, and they are
            // distinct, so the difference is never 0.
            p.a = TenthsNotWhole(5000, 9999);
            const int64_t b = int64_t(Rand(5000, 9999));
            if (b % 10 == 0) continue;
            p.b = {b, 1};
            if (p.b.units == p.a.units) continue;
            break;
        }
        // The later year has the larger production.
        if (p.a.units > p.b.units) Swap(p.a, p.b);
        p.years = int16_t(Rand(1, 3));
        p.company = int16_t(Rand(1, 4));
    } else if (p.story == 3) {
        for (;;) {
            limit.count();
            // Mileage is 20.1 to 39.9 with a nonzero tenths digit, e.g. 273 gives 27.3; gallons
            // are a whole number from 7 to 19, and 10 is redrawn.
            p.a = TenthsNotWhole(200, 400);
            p.b = {int64_t(Rand(7, 19)), 0};
            if (p.b.units != 10) break;
        }
        p.family = gFamilyNames[int(Rand(1, 10))];
    } else {
        platform::stopProgram();
    }
    return p;
}

decimals::Decimal Answer(const Problem& p) {
    // Production question 2 takes the earlier year from the later, which the swap keeps positive.
    // For a trip, question 2 states a × b as the distance, so the answer is a itself: 27.3 mpg and
    // 12 gallons give 327.6 miles, and 327.6 ÷ 12 = 27.3.
    if (p.story == 2) return p.question == 1 ? decimals::Add(p.a, p.b) : decimals::Subtract(p.b, p.a);
    return p.question == 1 ? decimals::Multiply(p.a, p.b) : p.a;
}

std::string ProblemText(const Problem& p) {
    const std::string a = Amount(p.a), b = Amount(p.b);
    if (p.story == 2) {
        static const char* const kYears[4] = {"", "2003", "2004", "2005"};
        static const char* const kNextYears[4] = {"", "2004", "2005", "2006"};
        gPeriodNames[1] = kYears[p.years];
        gPeriodNames[2] = kNextYears[p.years];
        const std::string story = gCompanyNames[p.company] + " produced " + a + " tons of " +
                                  gProductNames[p.company] + " in " + gPeriodNames[1] + " and " + b +
                                  " tons in " + gPeriodNames[2] + ".  ";
        if (p.question == 1) return story + "What was the total production for both years?";
        return story + "How many more tons were produced in " + gPeriodNames[2] + " than in " +
               gPeriodNames[1] + "?";
    }
    if (p.question == 1)
        return "The " + p.family + " family took a trip in their car and used " + b + " gallons of gas.  " +
               "Their car gets " + a + " miles per gallon.  How far did they drive?";
    // a has one decimal and b is whole, so a × b is exact in tenths and rounding leaves it
    // unchanged; dividing the printed distance by b gives back a exactly.
    return "The " + p.family + " family took a trip in their car and drove " +
           Amount(decimals::Multiply(p.a, p.b)) + " miles.  " + "If they used " + b +
           " gallons of gas, how many miles per gallon did their car get?";
}

void MakeChoices(const Problem& p, ChoiceTexts& choices) {
    const Decimal v = Answer(p);
    // Offset 0 is unused. Entries 1 to 4 are the answer plus 0, -2, -1 and +1 whole units, so
    // 1523.4 gives 1523.4, 1521.4, 1522.4 and 1524.4.
    const int64_t offsets[5] = {0, 0, -2, -1, 1};
    for (int i = 1; i <= 4; ++i)
        choices[size_t(i)] = Amount(decimals::Add(v, Decimal{offsets[i], 0}));
}

} // namespace word_problems_3

namespace {

using namespace word_problems_3;

void ConceptScreen() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "In this lesson we will use addition, subtraction, multiplication and division to solve word "
        "problems involving decimal numbers.");
    StepPause();
    LocateRC(8, 1);
    WordWrapNarrow38("Let's look at some examples.");
    StepPause();
}

void Generate() {
    gProblem = MakeProblem();
}

void BuildChoices() {
    MakeChoices(gProblem, Choices);
    CorrectChoice = 1;
    choiceMode = kNoneOfTheAboveShuffled;
}

void DisplayProblem() {
    LocateRC(4, 1);
    WordWrapNarrow38(ProblemText(gProblem));
}

void BoxLayout() {
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// A note label at row, column 15, with an arrow from it to the number at column 10 of arrowRow.
void Note(int16_t i, float row, double arrowRow, const std::string& text, platform::Color colour) {
    // Callers pass 1 and 2 for the two amounts and 3 for the result, so each note keeps its own
    // label.
    lblNotesPrepare(i, row, 15, text, colour, platform::vbBlack, std::string(), -1, 0, 12);
    lblNotesShow(i);
    isDrawArrow1Segment(arrowRow, 16, arrowRow, 10, colour, "NA", "A");
}

// The two amounts one above the other with their notes, the sign and the line under them.
void AmountsInColumns(const std::string& top, const std::string& topYear, const std::string& bottom,
                      const std::string& bottomYear, const char* sign) {
    // Both amounts run from 500.1 to 999.9, three whole digits and one decimal, so starting both
    // at column 5 lines up their points.
    PrintAt(12, 5, top);
    Note(1, 12.1f, 12, " Production in " + topYear + " ", platform::vbYellow);
    PrintAt(13, 5, bottom);
    Note(2, 13.25f, 13, " Production in " + bottomYear + " ", platform::vbYellow);
    PrintAt(13, 3, sign);
    isDrawHorizLine(14, 3, 9, 2);
    StepPause();
}

void ProductionExample() {
    const Problem& p = gProblem;
    const std::string a = Amount(p.a), b = Amount(p.b), product = gProductNames[p.company];
    const std::string &Y1 = gPeriodNames[1], &Y2 = gPeriodNames[2];
    if (p.question == 1) {
        const std::string S = Amount(Answer(p));
        BoxSay("We want to find the total production of " + product + " for both years.");
        BoxSay("To do this we should add the two numbers.");
        AmountsInColumns(a, Y1, b, Y2, "+");
        // The sum of two such amounts lies between 1000 and 2000 and has four whole digits;
        // starting it one column left, at 4, keeps its point under the others.
        PrintAt(15, 4, S);
        Note(3, 15.2f, 15, " Total Production ", platform::vbCyan);
        StepPause();
        BoxSay("The total production for both years was " + S + " tons.");
    } else {
        const Decimal difference = Answer(p);
        const std::string D = Amount(difference);
        BoxSay("We want to find how many more tons were produced in " + Y2 + " than in " + Y1 + ".");
        BoxSay("To do this we should subtract.");
        // The later, larger amount goes on top so the column reads larger minus smaller, and each
        // note names the year of the amount beside it.
        AmountsInColumns(b, Y2, a, Y1, "-");
        // The difference runs from 0.1 to 499.8 and can have fewer whole digits than the amounts.
        // It moves right one column if it is below 100 and one more if below 10, so 45.6 starts at
        // column 6 and ends at 9 like the amounts.
        const int shift =
            (decimals::Compare(difference, {100, 0}) < 0) + (decimals::Compare(difference, {10, 0}) < 0);
        PrintAt(15, 5 + shift, D);
        Note(3, 15.2f, 15, " Difference ", platform::vbCyan);
        StepPause();
        BoxSay(D + " more tons were produced in " + Y2 + " than in " + Y1 + ".");
    }
}

void CarTripExample() {
    const Problem& p = gProblem;
    const std::string a = Amount(p.a), b = Amount(p.b), M = Amount(decimals::Multiply(p.a, p.b));
    const std::string family = p.family;
    if (p.question == 1) {
        BoxSay("We want to find how many miles the " + family + " family drove.");
        BoxSay("We know that their car gets " + a + " miles per gallon and that they used " + b +
               " gallons of gas.");
        BoxSay("To find the miles driven we should multiply " + a + " by " + b + ".");
        LocateRC(12, 5);
        PrintPieces({a, " " + std::string(1, char(glyph::Times)) + " ", b, " = "});
        isPrint(M);
        StepPause();
        BoxSay("The " + family + " family drove " + M + " miles.");
    } else {
        BoxSay("We want to find how many miles per gallon the " + family + " family's car got.");
        BoxSay("We know that they drove " + M + " miles and that they used " + b + " gallons of gas.");
        BoxSay("To find the miles per gallon we should divide " + M + " by " + b + ".");
        LocateRC(12, 5);
        PrintPieces({M, " " + std::string(1, char(glyph::Division)) + " ", b, " = "});
        isPrint(a);
        StepPause();
        BoxSay("The " + family + " family's car got " + a + " miles per gallon.");
    }
}

void WorkedExample() {
    // Reprinting the question calls ProblemText, which sets gPeriodNames before ProductionExample
    // reads them.
    DisplayProblem();
    StepPause();
    OpenMessageBox(19, 38, 5, platform::kPaleYellow);
    if (gProblem.story == 2)
        ProductionExample();
    else
        CarTripExample();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Word Problems";
    s.screens = {ConceptScreen};
    // With FillTables as setUp, the tables hold names before Generate draws a family.
    s.setUp = FillTables;
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedExample;
    return s;
}();

} // namespace

void WordProblems3Lesson() {
    RunLessonPass(kScript);
}

std::string word_problems_3::DescribeProblem() {
    // For a production story this also rewrites gPeriodNames through ProblemText, with the same
    // values.
    return ProblemText(gProblem);
}

void word_problems_3::ResetState() {
    state = State();
}
