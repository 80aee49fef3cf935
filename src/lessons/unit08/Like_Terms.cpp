#include "lessons/unit08/Like_Terms.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/header.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/math/numtext.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace like_terms {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::array<std::string, 7> StatementCombo{};
    LikeProblem Like{};
};
// ResetState assigns a fresh State to this same object, so the references StatementCombo and Like
// below stay valid across resets.
State state;

} // namespace

std::array<std::string, 7>& StatementCombo = state.StatementCombo;
LikeProblem& Like = state.Like;

namespace {

const std::string kLetterPool = "abcdfghjkmnpqrstuvwxyz";

void PickLetters() {
    LikeProblem& p = Like;
    // RandomInteger adds 1 to IntRnd's draw, so subtracting 1 gives back an index into
    // kLetterPool.
    const auto pick = [] { return kLetterPool[size_t(RandomInteger(int(kLetterPool.size())) - 1)]; };
    numbers::DrawLimit limit("three different letters");
    // Redraws until the letter is none of those already taken, counting each draw against limit,
    // so l1, l2 and l3 are three different letters.
    const auto pickOther = [&](std::initializer_list<char> taken) {
        char l;
        do {
            limit.count();
            l = pick();
        } while (std::find(taken.begin(), taken.end(), l) != taken.end());
        return l;
    };
    const char l1 = pick();
    const char l2 = pickOther({l1});
    const char l3 = pickOther({l1, l2});
    // Index 0 is unused, 1 to 3 are the single letters, 4 to 6 their pairs and 7 the empty part of
    // a constant; letters a, c, k give a, c, k, ac, ak, ck.
    p.part = {"",
              std::string(1, l1),
              std::string(1, l2),
              std::string(1, l3),
              std::string{l1, l2},
              std::string{l1, l3},
              std::string{l2, l3},
              ""};
}

// The coefficient is left out before a variable part when it is 1.
bool CoefShown(int i) {
    // Part 7 is a constant, so a coefficient of 1 is still printed there: 1 with part 7 shows "1",
    // while 1 with part 2 shows only the letter.
    return Like.termCoef[size_t(i)] != 1 || Like.termPart[size_t(i)] == 7;
}

std::string SetsSentence(int count) {
    if (count == 0) return "III  There are no sets of like terms.";
    if (count == 1) return "III  There is 1 set of like terms.";
    return "III  There are " + StrNoBlank(count) + " sets of like terms.";
}

} // namespace

void FillStatementCombos() {
    // The index is the mask of true statements (I = 1, II = 2, III = 4): 3 reads "I & II", 5 "I &
    // III". Masks 0 and 7 have no entry; MakeLikeChoices answers them with boxes E and D.
    StatementCombo = {"", "I only", "II only", "I & II", "III only", "I & III", "II & III"};
}

int RandomInteger(int n) {
    return int(IntRnd(n)) + 1;
}

void MakeExpression() {
    LikeProblem& p = Like;
    PickLetters();
    numbers::DrawLimit limit("expression of like terms that fits its line");
    do {
        limit.count();
        // Each term draws its part from 1 to 7, a coefficient from 1 to 99 and a sign, and appends
        // "sign blank coefficient part blank" to s.
        p.n = RandomInteger(5) + 2;
        std::string s;
        for (int i = 1; i <= p.n; ++i) {
            p.termPart[size_t(i)] = RandomInteger(7);
            p.termCoef[size_t(i)] = RandomInteger(99);
            p.termSign[size_t(i)] = RandomInteger(2) == 1 ? '+' : '-';
            s += std::string(1, p.termSign[size_t(i)]) + " ";
            if (CoefShown(i)) s += StrNoBlank(p.termCoef[size_t(i)]);
            s += p.part[size_t(p.termPart[size_t(i)])] + " ";
        }
        // Cuts off the first term's sign with its blank, and the last blank: "+ 3a - 12 " becomes
        // "3a - 12". The first term's sign is therefore never printed.
        p.text = s.substr(2, s.size() - 3);
    } while (p.text.size() > 30);
    // Centres the text on column 20: a length of 7 gives 20 - floor(3.5 + 0.5) = 16, and
    // ShowProblem prints it from column 17.
    p.startCol = 20 - int(std::floor(double(p.text.size()) / 2 + 0.5));
    int end = 0;
    for (int i = 1; i <= p.n; ++i) {
        const int digits = CoefShown(i) ? int(StrNoBlank(p.termCoef[size_t(i)]).size()) : 0;
        const int partLen = int(p.part[size_t(p.termPart[size_t(i)])].size());
        // end is the length of the text up to the blank after term i, counting "- " before every
        // term but the first; termCol is end less half the term's width, rounded. For "3a - 12",
        // term 1 ends at 3 and sits at startCol + 2, and term 2 ends at 8 and sits at startCol +
        // 7.
        end += digits + partLen + 1 + (i > 1 ? 2 : 0);
        p.termCol[size_t(i)] = p.startCol + int(std::floor((2.0 * end - partLen - digits + 0.5) / 2));
    }
    std::array<bool, 8> marked{};
    // Each unmarked term k marks the later terms that share its part and counts one set if it
    // marked any. Parts a, b, a, a, b give two sets; constants form a set like any letter part.
    p.setCount = 0;
    for (int k = 1; k < p.n; ++k) {
        if (marked[size_t(k)]) continue;
        bool any = false;
        for (int j = k + 1; j <= p.n; ++j)
            if (!marked[size_t(j)] && p.termPart[size_t(j)] == p.termPart[size_t(k)])
                marked[size_t(j)] = any = true;
        if (any) ++p.setCount;
    }
}

void MakeStatements() {
    LikeProblem& p = Like;
    p.statement[1] = "  I  There are " + StrNoBlank(p.n) + " terms.";
    p.trueMask = 1;
    if (RandomInteger(2) == 1) {
        p.statement[1] = "  I  There are " + StrNoBlank(1 + RandomInteger(p.n - 2)) + " terms.";
        p.trueMask = 0;
    }
    int a = 0, b = 0;
    numbers::DrawLimit limit("statements about like terms");
    do {
        limit.count();
        // Two different term indices; statement II is true, and adds 2, only when their parts
        // match.
        a = RandomInteger(p.n);
        b = RandomInteger(p.n);
    } while (a == b);
    const auto written = [&](int i) {
        // Unlike the expression, the coefficient is always written here, even when it is 1, and
        // the term's sign is left out.
        return StrNoBlank(p.termCoef[size_t(i)]) + p.part[size_t(p.termPart[size_t(i)])];
    };
    p.statement[2] = " II  " + written(a) + " and " + written(b) + " are like terms.";
    if (p.termPart[size_t(a)] == p.termPart[size_t(b)]) p.trueMask += 2;
    p.statement[3] = SetsSentence(p.setCount);
    p.trueMask += 4;
    // Statement III starts true with the real count. m runs from 0 to setCount + 1 but is never
    // setCount, and it is drawn every time, whether or not the coin then swaps it in. For setCount
    // 2, m is 0, 1 or 3.
    int m = 0;
    do {
        limit.count();
        m = RandomInteger(p.setCount + 2) - 1;
    } while (m == p.setCount);
    if (RandomInteger(2) != 1) {
        p.statement[3] = SetsSentence(m);
        p.trueMask -= 4;
    }
}

void MakeLikeChoices(ChoiceTexts& choices, int16_t& correct) {
    // Boxes A to C get three different combination texts, none of them the true mask's text; with
    // six combinations and at most one excluded, the loop can always finish.
    const int mask = Like.trueMask;
    choices = {};
    choices[4] = "All are correct";
    choices[5] = "None are correct";
    numbers::DrawLimit limit("distinct wrong sets of true statements");
    for (int q = 1; q <= 3; ++q) {
        int r = 0;
        bool taken = true;
        while (taken) {
            limit.count();
            r = RandomInteger(6);
            taken = r == mask;
            for (int k = 1; k < q && !taken; ++k)
                taken = choices[size_t(k)] == StatementCombo[size_t(r)];
        }
        choices[size_t(q)] = StatementCombo[size_t(r)];
    }
    // Mask 0 is answered by "None are correct" and mask 7 by "All are correct". Any other mask
    // overwrites one of the three decoys, so exactly one box holds the true text.
    if (mask == 0) {
        correct = 5;
    } else if (mask == 7) {
        correct = 4;
    } else {
        correct = int16_t(RandomInteger(3));
        choices[size_t(correct)] = StatementCombo[size_t(mask)];
    }
}

} // namespace like_terms

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace like_terms;
using namespace platform::colors;
constexpr int16_t kExponentSize = 15;

// Lines one under the other from (row, col), each printed from column 1 after the first.
void Lines(double row, double col, std::initializer_list<const char*> lines) {
    LocateRC(row, col);
    for (const char* line : lines)
        isPrint(line);
}

// ---- Concept screens -----------------------------------------------------------------------

void ScreenParts() {
    Lines(3, 1,
          {"  You have already learned that a term", "has two parts:  the constant part and",
           "the variable part."});
    StepPause();
    PrintAt(7.5, 20, "6r");
    LocateRC(9.7, 1);
    isColorPrint("     Constant" + std::string(14, ' ') + "Variable", vbYellow);
    gSmallArrowHeads = -1;
    isDrawArrow2Segment(9.7, 14.5, 7.9, 20, vbYellow, "NA", "A", "H");
    isDrawArrow2Segment(9.7, 26.5, 7.9, 21, vbYellow, "NA", "A", "H");
    StepPause();
    LocateRC(12, 3);
    isColorPrints("LIKE TERMS", vbCyan);
    isColorPrint(" are terms which have the", vbWhite);
    isPrint("same variable part.  In determining");
    isPrint("like terms, the constant part should not");
    isPrint("be taken into consideration.");
    StepPause();
    PrintAt(17, 3, "17e and -28.2e are like terms.");
    StepPause();
    PrintAt(18, 1, "  --> the variable part is e.");
    StepPause();
    LocateRC(20, 3);
    isPrintExponentExpression("4rw^3^ and 19382rw^3^ are like terms.", kExponentSize);
    StepPause();
    LocateRC(21, 1);
    isPrintExponentExpression("  --> the variable part is rw^3^.", kExponentSize);
    StepPause();
    LocateRC(16, 1);
    AnimSigned(40, 6, kUp, 14, 30, kErase);
    PrintAt(9, 1, "16 and 27 are like terms.");
    StepPause();
    Lines(10, 1, {"  --> the variable part does not", "      exist; these terms are called"});
    isPrints("      ");
    isColorPrints("CONSTANTS", vbCyan);
    isColorPrint(". They are always like", vbWhite);
    isPrint("      terms.");
    StepPause();
    LocateRC(15, 1);
    isPrintExponentExpression("2xy^2^ and 3x^2^y are not like terms.", kExponentSize);
    StepPause();
    Lines(16, 1,
          {"  --> even though each term has an x", "      and a y, the variable part is",
           "      not exactly the same.  The", "      variable parts must be exactly",
           "      the same to be like terms."});
    StepPause();
}

void ScreenOnToExamples() {
    Lines(3, 1, {"Let's look at some examples involving", "like terms."});
    StepPause();
}

// ---- Problem pass --------------------------------------------------------------------------

void Generate() {
    MakeExpression();
}

// MakeStatements reads n, termPart and setCount from MakeExpression's draw, and MakeLikeChoices
// reads the mask MakeStatements leaves.
void BuildProblemChoices() {
    MakeStatements();
    MakeLikeChoices(Choices, CorrectChoice);
}

void ShowProblem() {
    WrapAt(4, 1, "Examine the expression below and decide which of the three statements are correct.");
    // Printed from startCol + 1 so that the columns stored in termCol line up with the printed
    // terms.
    PrintAt(8, Like.startCol + 1, Like.text);
    LocateRC(10.5, 1);
    for (int k = 1; k <= 3; ++k)
        isPrint(Like.statement[size_t(k)]);
}

void BoxLayout() {
    choiceMode = kFiveInOrder;
    PassRow = 13;
    picAnswerSetParameters({.row = 16, .width = 18, .font = "Times New Roman", .size = 18});
}

// ---- Worked example and explanation ----------------------------------------------------------

void WorkedSets() {
    const LikeProblem& p = Like;
    isDrawHorizLineWithColor(2.4f, 1, 40, 3, vbCyan);
    PrintAt(3, p.startCol + 1, p.text);
    OpenMessageBox(16, 38, 5);
    BoxSay("Let's locate all the like terms.");
    std::array<bool, 8> marked{};
    int sets = 0;
    // This is the same marking loop as in MakeExpression, so sets ends up equal to setCount. Each
    // match gets an arrow from row 4 over term k, down to row 5.5 + sets, across to term j and
    // back up. Each set's arrows therefore run one row lower than the last set's.
    for (int k = 1; k < p.n; ++k) {
        if (marked[size_t(k)]) continue;
        bool any = false;
        for (int j = k + 1; j <= p.n; ++j) {
            if (marked[size_t(j)] || p.termPart[size_t(j)] != p.termPart[size_t(k)]) continue;
            marked[size_t(j)] = any = true;
            const double low = 5.5 + sets;
            isDrawArrow3Segment(4, p.termCol[size_t(k)], low, p.termCol[size_t(k)], low, p.termCol[size_t(j)],
                                4, p.termCol[size_t(j)], vbYellow, "A", "A");
        }
        if (!any) continue;
        ++sets;
        const int part = p.termPart[size_t(k)];
        BoxSay(
            "These terms are like terms because they " +
            (part == 7 ? std::string("are all constants.") : "all contain '" + p.part[size_t(part)] + ".'"));
    }
    BoxSay("There are " + StrNoBlank(p.n) + " terms in this expression.");
    if (p.setCount == 0)
        BoxSay("There are no sets of like terms in this expression.");
    else if (p.setCount == 1)
        BoxSay("There is one set of like terms in this expression.");
    else
        BoxSay("There are " + StrNoBlank(p.setCount) + " sets of like terms in this expression.");
}

// Built once at start-up; the lesson pass reads its hooks.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Like Terms";
    s.screens = {ScreenParts, ScreenOnToExamples};
    s.setUp = FillStatementCombos;
    s.problemHeadingRow = 1.7;
    s.exampleHeadingRow = 1.7;
    s.exampleHeading = HeadingStyle::Plain;
    s.generate = Generate;
    s.buildChoices = BuildProblemChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSets;
    return s;
}();

} // namespace

void LikeTermsLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void like_terms::ResetState() {
    state = State();
}

std::string like_terms::DescribeProblem() {
    return Like.text;
}
