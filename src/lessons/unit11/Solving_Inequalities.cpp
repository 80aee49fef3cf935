#include "lessons/unit11/Solving_Inequalities.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/mathutil.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>

namespace Solving_Inequalities {

int16_t DrawCount = -1;
Inequality gDrawn;

namespace {

constexpr char kRel[5] = {0, char(glyph::GreaterOrEqual), char(glyph::LessOrEqual), '<', '>'};
constexpr char kRevRel[5] = {0, char(glyph::LessOrEqual), char(glyph::GreaterOrEqual), '>', '<'};

int32_t Draw(int32_t count, int32_t low) {
    return int32_t(IntRndSingle(float(count))) + low;
}

bool Same(double x, double y) {
    return std::fabs(x - y) < 1e-9;
}

double RandomValue() {
    return double(Draw(77, -38));
}

} // namespace

char RelGlyph(int16_t relIndex) {
    return kRel[relIndex];
}

char RevRelGlyph(int16_t relIndex) {
    return kRevRel[relIndex];
}

Inequality GenerateInequality() {
    Inequality q;
    q.relIndex = int16_t(Draw(4, 1));
    q.letter = "rstxyz"[Draw(6, 0)];
    ++DrawCount;
    for (;;) {
        q.a = Draw(19, -9);
        q.c = Draw(19, -9);
        q.b = Draw(31, -15);
        q.d = Draw(31, -15);
        if (DrawCount == 0) q.b = q.c = 0;
        if (DrawCount == 1) q.c = 0;
        if (std::abs(q.a - q.c) == 1) continue;
        if (q.a == 0) {
            q.a = q.c;
            q.c = 0;
        }
        if (std::abs(q.b) == std::abs(q.d) || std::abs(q.a) == std::abs(q.c)) continue;
        if (DrawCount < 7 && (q.b - q.d) % (q.a - q.c) != 0) continue;
        return q;
    }
}

SplitText SplitValue(double x) {
    SplitText s;
    if (std::trunc(std::fabs(x)) != 0) {
        const double whole = (x < 0 ? -1 : 1) * std::trunc(std::fabs(x));
        s.whole = StrNoBlank(int32_t(whole));
        x = std::fabs(x - whole);
    }
    int k = 0;
    for (int j = 1; j <= 18 && k == 0; ++j)
        if (std::fabs(x * j - std::floor(x * j + 0.5)) < 0.0001) k = j;
    if (!Same(x, 0)) {
        s.num = StrNoBlank(int32_t(std::floor(x * k + 0.5)));
        s.den = StrNoBlank(k);
    }
    return s;
}

std::string ExactText(double x, char joiner) {
    const SplitText s = SplitValue(x);
    if (s.num.empty()) return s.whole.empty() ? "0" : s.whole;
    const std::string fraction = s.num + "/" + s.den;
    return s.whole.empty() ? fraction : s.whole + joiner + fraction;
}

SideText BuildSideText(char letter, int32_t k, double n) {
    return EquationSideText(letter, k, Same(n, 0) ? 0 : (n > 0 ? 1 : -1), ExactText(std::fabs(n)));
}

Choices5 BuildChoices(const Inequality& q) {
    Choices5 ch;
    const char rel = RelGlyph(q.relIndex), rev = RevRelGlyph(q.relIndex);
    const char finalRel = q.a - q.c < 0 ? rev : rel;
    const double a = q.a, b = q.b, c = q.c, d = q.d;
    ch.value[1] = (d - b) / (a - c);
    ch.rel[1] = finalRel;
    ch.value[2] = -(b + d) / (a - c);
    ch.rel[2] = finalRel;
    ch.value[3] = (b - d) / (a - c);
    ch.rel[3] = rel;
    if (platform::Rnd() < 0.5f) {
        ch.value[3] = RandomValue();
        ch.rel[3] = finalRel;
    }
    ch.value[4] = -(b + d) / (a + c);
    ch.rel[4] = rev;
    ch.value[5] = RandomValue();
    ch.rel[5] = rel;
    // Every box shows its exact value, so values that are equal would read alike whatever
    // their glyphs: a repeated value is drawn again.
    for (int i = 1; i <= 4;) {
        int j = i + 1;
        while (j <= 5 && !Same(ch.value[size_t(j)], ch.value[size_t(i)]))
            ++j;
        if (j <= 5) {
            ch.value[size_t(j)] = double(int32_t(std::floor(platform::Rnd() * 77 - 38)));
            ch.rel[size_t(j)] = finalRel;
            i = 1;
        } else {
            ++i;
        }
    }
    if (platform::Rnd() < 0.2f) {
        ch.correct = 5;
        std::swap(ch.value[1], ch.value[5]);
        std::swap(ch.rel[1], ch.rel[5]);
    }
    ch.order[5] = 5;
    RandomPermutation(4, 4, ch.order);
    for (size_t i = 1; i <= 4; ++i)
        if (Same(ch.value[i], 0)) ch.reject = true;
    return ch;
}

Inequality DrawKeptProblem(Choices5& choices) {
    for (;;) {
        const Inequality q = GenerateInequality();
        choices = BuildChoices(q);
        if (!choices.reject) return q;
    }
}

} // namespace Solving_Inequalities

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace Solving_Inequalities;

constexpr platform::Color kCyan = 0xFFFF00;
constexpr platform::Color kYellow = 0x00FFFF;
constexpr platform::Color kWhite = 0xFFFFFF;
constexpr platform::Color kBlack = 0;

const std::string kDot(1, char(glyph::Dot));
const std::string kBullet(1, char(glyph::FilledBox));

Choices5 gChoices;

// ---- Concept screens -----------------------------------------------------------------------

void Heading(const std::string& text, double row) {
    PrintNiceHeading(0, text, row, 1, "", 1, 1, 20, kYellow, kYellow, 0, 0);
}

void Bullets(double row, std::initializer_list<const char*> lines) {
    LocateRC(row, 1);
    for (const char* line : lines)
        WordWrap(kBullet + line);
}

void ScreenSolving() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "To \\csolve an equation\\z means to bring the unknown to one side of the equation by itself.");
    StepPause();
    isPrintBlankLines();
    isPrint("   2x + 3 = x - 1 is solved when we say         x = -4.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("To \\csolve an inequality\\z also means to bring the unknown to one side of the "
                     "inequality by itself.");
    StepPause();
    isPrintBlankLines();
    isPrint("Consider:  x + 3 > 5");
    StepPause();
    isPrintBlankLines();
    isPrint("This is equivalent to x + 3 - 3 > 5 - 3 or x > 2.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("This final expression is solved because the variable is by itself on one side.");
    StepPause();
}

void ForAllNumbers(double row) {
    LocateRC(row, 1);
    WordWrapNarrow38("For all numbers a, b, and c:");
}

void ScreenAddAndMultiply() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "Let's learn some of the properties of inequalities that will help us when solving inequalities.");
    StepPause();
    Heading("Addition and Subtraction Properties for Inequalities", 7);
    ForAllNumbers(9);
    Bullets(11, {" If a>b then a+c>b+c and a-c>b-c", " If a<b then a+c<b+c and a-c<b-c"});
    StepPause();
    Heading("Multiplication Property for Inequalities", 14);
    ForAllNumbers(16);
    Bullets(18, {" If c is positive and a<b then ac<bc", " If c is positive and a>b then ac>bc",
                 " If c is negative and a<b then ac>bc", " If c is negative and a>b then ac<bc"});
    StepPause();
}

void ScreenDivide() {
    Heading("Division Property for Inequalities", 4);
    ForAllNumbers(6);
    Bullets(8, {" If c is positive and a<b then a/c<b/c", " If c is positive and a>b then a/c>b/c",
                " If c is negative and a<b then a/c>b/c", " If c is negative and a>b then a/c<b/c"});
    StepPause();
    isPrintBlankLines();
    isPrintBlankLines();
    isPrint("Let's look at some examples.");
    StepPause();
}

// ---- The working inequality ----------------------------------------------------------------

int32_t A = 0, B = 0, C = 0;
double D = 0;
char Rel = '<', RevRel = '>';
double LineRow = 2;
int LeftStart = 0, LeftCoefLen = 0, LeftRestLen = 0, RightCoefLen = 0, RightRestLen = 0, LeftTermEnd = 0,
    RightTermEnd = 0, RightLen = 0;

// The working inequality on row PassRow: the left side ends in column 17, the relation stands in
// column 19 and the right side starts in column 21.
void PrintInequalityLine() {
    const SideText left = BuildSideText(gDrawn.letter, A, B), right = BuildSideText(gDrawn.letter, C, D);
    LeftCoefLen = left.coefLen;
    LeftRestLen = left.restLen;
    RightCoefLen = right.coefLen;
    RightRestLen = right.restLen;
    RightLen = int(right.text.size());
    LeftStart = 18 - int(left.text.size());
    PrintAt(PassRow, LeftStart, left.text + " " + Rel + " " + right.text);
    LeftTermEnd = LeftStart + LeftCoefLen;
    RightTermEnd = 21 + RightCoefLen;
}

std::string QuestionText() {
    return std::string("Solve for \"") + gDrawn.letter + "\" in the inequality below:";
}

void TakeDraw() {
    A = gDrawn.a;
    B = gDrawn.b;
    C = gDrawn.c;
    D = gDrawn.d;
    Rel = RelGlyph(gDrawn.relIndex);
    RevRel = RevRelGlyph(gDrawn.relIndex);
}

// ---- Problems ------------------------------------------------------------------------------

void DrawProblem() {
    DrawCount = -1;
    gDrawn = DrawKeptProblem(gChoices);
    CorrectChoice = gChoices.correct;
    Order = gChoices.order;
    for (size_t i = 1; i <= 5; ++i)
        Choices[i] = ExactText(gChoices.value[i]) + gChoices.rel[i];
}

void ProblemQuestion() {
    TakeDraw();
    PassRow = 7;
    PrintInequalityLine();
    PrintAt(4, 1, QuestionText());
}

void BoxLayout() {
    choiceMode = 2;
    PassRow = 4;
    picAnswerSetParameters({.width = 17.5});
}

// Each box shows the letter, the relation and the exact value, a fraction joined to its whole
// part by a blank cell.
void FillBoxes() {
    gChoiceCount = 5;
    picAnswerPrepare();
    for (int16_t i = 1; i <= 4; ++i) {
        const size_t k = size_t(Order[size_t(i)]);
        picAnswerSetXY(i, 8, 55);
        picAnswerisPrint(i, std::string(1, gDrawn.letter) + " " + gChoices.rel[k] + " " +
                                ExactText(gChoices.value[k], char(glyph::BlankCell)));
    }
    picAnswerSetFont(5, "Times New Roman", 1, 18);
    picAnswerSetXY(5, 8, 55);
    picAnswerisPrint(5, "None of the above");
    picAnswerRestoreFont(5);
}

// ---- Worked example and explanation ----------------------------------------------------------

void CopyLineDown() {
    ::CopyLineDown(LineRow, 60);
}

void Simplify(int col, int span, const std::string& result, int target) {
    SimplifyUnderBracket(LineRow, col, span, result, target, float(span) + 1, 125);
}

std::string Term(int32_t k) {
    return BuildSideText(gDrawn.letter, k, 0).text;
}

std::string Letter() {
    return std::string("'") + gDrawn.letter + "'";
}

void VariableStep() {
    WipeAndSay("Our first step is to isolate the variable " + Letter() +
               " to one side. We will use the left side.");
    std::string addTerm = Term(-C);
    WipeAndSay("To isolate " + Letter() + " to the left side let's add " + addTerm +
               " to each side.  We can do this because of the addition law of inequality which states: If a" +
               Rel + "b, then a+c" + Rel + "b+c.");
    CopyLineDown();
    addTerm = " + " + addTerm;
    const int addLen = int(addTerm.size());
    Anim(LineRow, RightTermEnd, 40 - RightTermEnd - addLen, 1, 4, addLen, 130, 0);
    Anim(LineRow, LeftStart, LeftCoefLen, 1, 3, addLen, 130, 0);
    PrintAt(LineRow, RightTermEnd, addTerm);
    PrintAt(LineRow, LeftTermEnd - addLen, addTerm);
    StepPause();
    WipeAndSay("Let's simplify both the right and left side of our inequality.");
    CopyLineDown();
    const std::string result = Term(A - C);
    BulletRemark(3, " " + Term(A) + addTerm + " = " + result + ".");
    Simplify(LeftStart - addLen, LeftCoefLen + addLen - 1, result, 17 - LeftRestLen);
    BulletRemark(4, " " + Term(C) + addTerm + " = Zero.");
    Simplify(21, RightCoefLen + addLen - 1, "0", 0);
    BulletRemark(5, " The right side reduces to " + ExactText(D) + ".");
    Simplify(21, RightLen + addLen - 1, ExactText(D), 21);
    A -= C;
    C = 0;
    PassRow = LineRow;
    PrintInequalityLine();
}

void ConstantStep() {
    WipeAndSay("Let's isolate the constant on to the right hand side of our inequality.");
    CopyLineDown();
    const std::string opposite = StrNoBlank(-B);
    const std::string addTerm = " + " + opposite;
    const int addLen = int(addTerm.size());
    WipeAndSay(
        "To isolate the constant, let's add " + opposite +
        " to both sides.  We can do this because of the addition law of inequality which states: If a" + Rel +
        "b, then a+c" + Rel + "b+c.");
    Anim(LineRow, LeftStart, 18 - LeftStart, 2, 3, addLen, 60, 0);
    PrintAt(LineRow, 21 + RightRestLen + 1, addTerm);
    PrintAt(LineRow, 18 - addLen, addTerm);
    StepPause();
    WipeAndSay("Let's simplify both sides of the inequality:");
    CopyLineDown();
    BulletRemark(3, " " + StrNoBlank(B) + addTerm + " = Zero.");
    Simplify(LeftTermEnd - addLen + 1, LeftRestLen + addLen - 1, " + 0", 0);
    const std::string left = Term(A);
    BulletRemark(4, " The left side simplifies to " + left + ".");
    const int leftCol = LeftStart - addLen;
    Simplify(leftCol, 17 - leftCol, left, 18);
    const std::string sum = ExactText(D - B);
    BulletRemark(5, " " + ExactText(D) + addTerm + " = " + sum + ".");
    Simplify(21, RightRestLen + addLen, sum, 21);
    D -= B;
    B = 0;
    PassRow = LineRow;
    PrintInequalityLine();
}

void CoefficientStep() {
    const std::string recip = StrNoBlank(A > 0 ? 1 : -1) + "/" + StrNoBlank(std::abs(A));
    const int recipLen = int(recip.size());
    WipeAndSay("Since we want the left side to equal " + Letter() +
               ", we can multiply both sides by the reciprocal of the coefficient of " + gDrawn.letter + ".");
    WipeAndSay("The reciprocal is equal to " + recip +
               ".  After multiplying we should have our inequality in the form: " + gDrawn.letter + Rel +
               "b, where 'b' is a constant.");
    CopyLineDown();
    PrintMultiplierBothSides(LineRow, LeftStart, RightRestLen, recip);
    StepPause();
    if (A < 0) {
        Rel = RevRel;
        WipeAndSay("Remember when multiplying by a negative, we reverse the direction of the inequality.");
        PrintAt(LineRow, 19, std::string(1, RevRel));
        wbLocate(4, 19);
        wbWordWrap(std::string(1, RevRel));
        StepPause();
    }
    WipeAndSay("Now simplify both sides of our inequality.");
    CopyLineDown();
    StepPause();
    ParenthesizeBothSides(LineRow, LeftStart, RightRestLen, recipLen, 60);
    StepPause();
    BulletRemark(3, " " + recip + kDot + StrNoBlank(A) + " = 1.");
    const int leftCol = LeftStart - recipLen - 3;
    Simplify(leftCol, 16 - leftCol, "1", 17);
    const std::string quotient = ExactText(D / A, char(glyph::BlankCell));
    BulletRemark(4, " " + ExactText(D) + kDot + recip + " = " + quotient + ".");
    Simplify(21, 3 + RightRestLen + recipLen, quotient, 21);
    BulletRemark(5, std::string(" Note: 1") + gDrawn.letter + " simplifies to " + Letter() + ".");
    StepPause();
    PrintAt(LineRow, 16, " ");
    D /= A;
    A = 1;
    PassRow = LineRow;
    PrintInequalityLine();
    StepPause();
}

void MarkSolution() {
    MarkSolutionLine(LineRow, RightRestLen);
    WipeAndSay("We are done now since we have isolated the variable " + Letter() + ".");
}

void GenerateForExample() {
    if (gLessonMode == kModeExample) {
        DrawCount = -1;
        gDrawn = GenerateInequality();
    } else {
        DrawProblem();
    }
}

void WorkedSolution() {
    TakeDraw();
    PassRow = 5;
    PrintInequalityLine();
    PrintAt(2, 1, QuestionText());
    isDrawHorizLineWithColor(3, 1, 40, 2, kCyan);
    StepPause();
    LineRow = 2;
    Anim(5, 1, 40, 1, 1, 3, 0, 1);
    wbPrepare(18, 37, 5.9f, kWhite, kBlack);
    wbShow();
    wbWordWrap("Now let's try to solve our inequality for " + Letter() + ".");
    StepPause();
    if (C != 0) VariableStep();
    if (B != 0) ConstantStep();
    CoefficientStep();
    MarkSolution();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Solving Inequalities";
    s.screens = {ScreenSolving, ScreenAddAndMultiply, ScreenDivide};
    s.setUp = [] { DrawCount = -1; };
    s.generate = [] {
        if (IsWorkedMode(gLessonMode))
            GenerateForExample();
        else
            DrawProblem();
    };
    s.question = ProblemQuestion;
    s.boxLayout = BoxLayout;
    s.fillOwnBoxes = FillBoxes;
    s.workedSolution = WorkedSolution;
    s.exampleHeading = HeadingStyle::Own;
    return s;
}();

} // namespace

void SolvingInequalitiesLesson() {
    RunLessonPass(kScript);
}
