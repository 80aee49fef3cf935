/*
 * Teaches solving a linear inequality a·v + b rel c·v + d in one letter, and poses such
 * inequalities with four solutions and "None of the above". GenerateInequality draws the
 * coefficients under rules that depend on DrawCount, and BuildChoices turns them into the right
 * solution plus distractors. DrawKeptProblem repeats both until no entry from 1 to 4 is zero.
 * Problem and worked passes copy the drawn inequality into gLine, the working line that the shared
 * solving steps rewrite row by row while the wiper box carries the reasoning. DrawCount must be -1
 * before each problem; DrawProblem, GenerateForExample and the script's setUp each set it.
 */
#include "lessons/unit11/Solving_Inequalities.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/solving_line.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>

namespace solving_inequalities {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Counts the inequalities drawn since the last reset to -1. GenerateInequality reads it to
    // choose the form of the next one.
    int16_t DrawCount = -1;
    Inequality gDrawn{};
    Choices5 gChoices{};
    SolvingLine gLine{};
};
State state;

} // namespace

// These references bind to members of state, so ResetState's assignment changes their values
// without rebinding them.
int16_t& DrawCount = state.DrawCount;
Inequality& gDrawn = state.gDrawn;

namespace {

// Indexed by relIndex 1 to 4; index 0 is never drawn. kRevRel holds, at each index, the same
// relation with its direction turned, for when both sides are divided by a negative number.
constexpr char kRel[5] = {0, char(glyph::GreaterOrEqual), char(glyph::LessOrEqual), '<', '>'};
constexpr char kRevRel[5] = {0, char(glyph::LessOrEqual), char(glyph::GreaterOrEqual), '>', '<'};

// low shifts IntRndSingle's draw. For example, Draw(19, -9) draws a letter coefficient and Draw(6,
// 0) picks one of the six letters.
int32_t Draw(int32_t count, int32_t low) {
    return int32_t(IntRndSingle(float(count))) + low;
}

// Choice values are quotients, so they are compared within 1e-9 instead of exactly.
bool Same(double x, double y) {
    return std::fabs(x - y) < 1e-9;
}

// Draws the random distractors, including the one in entry 5.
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
    // The first call after a reset makes DrawCount 0. DrawKeptProblem calls again for each
    // rejected problem, so retries move on to the later forms below.
    ++DrawCount;
    numbers::DrawLimit limit("coefficients of an inequality to solve");
    for (;;) {
        limit.count();
        q.a = Draw(19, -9);
        q.c = Draw(19, -9);
        q.b = Draw(31, -15);
        q.d = Draw(31, -15);
        // Draw 0 poses a·v rel d and draw 1 poses a·v + b rel d; only later draws may put a letter
        // term on the right as well.
        if (DrawCount == 0) q.b = q.c = 0;
        if (DrawCount == 1) q.c = 0;
        // A gathered coefficient a - c of ±1 is rejected. When a is 0, the right-hand letter term
        // is moved to the left so the left always carries the letter.
        if (std::abs(q.a - q.c) == 1) continue;
        if (q.a == 0) {
            q.a = q.c;
            q.c = 0;
        }
        // |a| = |c| rejects a = c, which would cancel the letter, and a = -c. It also rejects a
        // pair left at 0 and 0. So a - c is never 0, neither in the % below nor in BuildChoices'
        // divisions.
        if (std::abs(q.b) == std::abs(q.d) || std::abs(q.a) == std::abs(q.c)) continue;
        // For draws 0 to 6, the solution (d - b)/(a - c) must be a whole number. From draw 7 on, a
        // fraction is allowed.
        if (DrawCount < 7 && (q.b - q.d) % (q.a - q.c) != 0) continue;
        return q;
    }
}

SideText BuildSideText(char letter, int32_t k, double n) {
    return SolvingSideText(letter, k, n);
}

Choices5 BuildChoices(const Inequality& q) {
    Choices5 ch;
    const char rel = RelGlyph(q.relIndex), rev = RevRelGlyph(q.relIndex);
    // Dividing by a negative a - c turns the relation, so in that case the right answer uses the
    // reversed glyph.
    const char finalRel = q.a - q.c < 0 ? rev : rel;
    const double a = q.a, b = q.b, c = q.c, d = q.d;
    // Worked example with 3x + 4 < x - 6 (a 3, b 4, c 1, d -6). Entry 1 is -10/2 = -5 with <, the
    // right answer. Entry 2 drops b's sign and gives 2/2 = 1. Entry 3 is 10/2 = 5. Entry 4 divides
    // by a + c and gives 2/4 = 0.5 with >.
    ch.value[1] = (d - b) / (a - c);
    ch.rel[1] = finalRel;
    ch.value[2] = -(b + d) / (a - c);
    ch.rel[2] = finalRel;
    ch.value[3] = (b - d) / (a - c);
    ch.rel[3] = rel;
    // Half the time, entry 3 is replaced by a random value carrying the right relation.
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
    numbers::DrawLimit limit("distinct values for the solutions of an inequality");
    // Only an entry j after i is ever redrawn, so entry 1 never changes. After each redraw the
    // scan restarts at 1, because the new value may match an earlier entry.
    for (int i = 1; i <= 4;) {
        int j = i + 1;
        while (j <= 5 && !Same(ch.value[size_t(j)], ch.value[size_t(i)]))
            ++j;
        if (j <= 5) {
            limit.count();
            ch.value[size_t(j)] = double(int32_t(std::floor(platform::Rnd() * 77 - 38)));
            ch.rel[size_t(j)] = finalRel;
            i = 1;
        } else {
            ++i;
        }
    }
    // One problem in five moves the right answer to entry 5, which sits behind the "None of the
    // above" box (order[5] = 5). The random entry moves to 1.
    if (platform::Rnd() < 0.2f) {
        ch.correct = 5;
        std::swap(ch.value[1], ch.value[5]);
        std::swap(ch.rel[1], ch.rel[5]);
    }
    ch.order[5] = 5;
    RandomPermutation(4, 4, ch.order);
    // The zero check runs after the swap, over entries 1 to 4 only.
    for (size_t i = 1; i <= 4; ++i)
        if (Same(ch.value[i], 0)) ch.reject = true;
    return ch;
}

// Draws both the inequality and its choices again until nothing is rejected; each retry also
// advances DrawCount.
Inequality DrawKeptProblem(Choices5& choices) {
    numbers::DrawLimit limit("inequality whose wrong solutions are all apart from zero");
    for (;;) {
        limit.count();
        const Inequality q = GenerateInequality();
        choices = BuildChoices(q);
        if (!choices.reject) return q;
    }
}

} // namespace solving_inequalities

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace solving_inequalities;
using namespace platform::colors;

// The same Choices5 that DrawKeptProblem fills. FillBoxes reads it again when it draws the boxes.
auto& gChoices = solving_inequalities::state.gChoices;

// ---- Concept screens -----------------------------------------------------------------------

void Heading(const std::string& text, double row) {
    PrintNiceHeading(0, text, row, 1, "", 1, 1, 20, vbYellow, vbYellow, 0, 0);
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

auto& gLine = solving_inequalities::state.gLine;

std::string QuestionText() {
    return std::string("Solve for \"") + gDrawn.letter + "\" in the inequality below:";
}

// The drawn inequality as the working line, printed on row.
void ShowInequality(double row) {
    // Carries both the relation and its reversal, so that SayMultiplier can promise the turned
    // form when the coefficient is negative.
    gLine = {.letter = gDrawn.letter,
             .a = gDrawn.a,
             .b = gDrawn.b,
             .c = gDrawn.c,
             .d = double(gDrawn.d),
             .rel = RelGlyph(gDrawn.relIndex),
             .reversedRel = RevRelGlyph(gDrawn.relIndex)};
    PrintSolvingLine(gLine, row);
}

// ---- Problems ------------------------------------------------------------------------------

void DrawProblem() {
    DrawCount = -1;
    // DrawCount is reset first, so each problem's first draw takes the simplest form.
    gDrawn = DrawKeptProblem(gChoices);
    CorrectChoice = gChoices.correct;
    Order = gChoices.order;
    for (size_t i = 1; i <= 5; ++i)
        Choices[i] = ExactText(gChoices.value[i]) + gChoices.rel[i];
}

void ProblemQuestion() {
    PassRow = 7;
    ShowInequality(PassRow);
    PrintAt(4, 1, QuestionText());
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 4;
    picAnswerSetParameters({.width = 17.5});
}

// Each box shows the letter, the relation and the exact value, a fraction joined to its whole
// part by a blank cell.
void FillBoxes() {
    // Box i shows entry Order[i], so the permutation built in BuildChoices decides the positions.
    // Box 5 always shows "None of the above" in its own font, which is restored afterwards.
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

std::string Letter() {
    return std::string("'") + gLine.letter + "'";
}

std::string AdditionLaw() {
    // Quotes the law with gLine's current relation glyph, so the text matches the line as it
    // stands.
    return std::string("the addition law of inequality which states: If a") + gLine.rel + "b, then a+c" +
           gLine.rel + "b+c.";
}

void SayAdditionLaw(const std::string& opposite) {
    WipeAndSay("To isolate the constant, let's add " + opposite +
               " to both sides.  We can do this because of " + AdditionLaw());
}

void SayMultiplier(const std::string& recip) {
    WipeAndSay("Since we want the left side to equal " + Letter() +
               ", we can multiply both sides by the reciprocal of the coefficient of " + gLine.letter + ".");
    // A negative reciprocal reverses the relation, so the form promised is the reversed one.
    const bool negative = gLine.a < 0;
    const std::string form = "we should have our inequality in the form: " + std::string(1, gLine.letter) +
                             (negative ? gLine.reversedRel : gLine.rel) + "b, where 'b' is a constant.";
    // With a negative coefficient, the reversal gets its own message before the promised form.
    if (negative) {
        WipeAndSay("The reciprocal is equal to " + recip +
                   ".  Multiplying or dividing both sides by a negative number reverses the direction of "
                   "the inequality.");
        WipeAndSay("After multiplying " + form);
    } else {
        WipeAndSay("The reciprocal is equal to " + recip + ".  After multiplying " + form);
    }
}

// oneLetterRemark is built from gLine.letter at the moment Talk runs. That is why WorkedSolution
// calls it only after ShowInequality has filled gLine.
SolvingTalk Talk() {
    return {.noun = "inequality",
            .quote = '\'',
            .slideSpeed = 60,
            .simplifySpeed = 125,
            .bracketExtra = 1,
            .constantOpening = "Let's isolate the constant on to the right hand side of our inequality.",
            .sayAdditionLaw = SayAdditionLaw,
            .sayMultiplier = SayMultiplier,
            .oneLetterRemark = std::string(" Note: 1") + gLine.letter + " simplifies to " + Letter() + ".",
            .doneEnding = "."};
}

// The letter terms gathered on the left: the opposite of c·v is added to both sides.
void GatherLetterTerms(const SolvingTalk& talk) {
    WipeAndSay("Our first step is to isolate the variable " + Letter() +
               " to one side. We will use the left side.");
    // The term added to both sides is the opposite of the right-hand letter term, -c·v.
    std::string addTerm = LetterTerm(gLine, -gLine.c);
    WipeAndSay("To isolate " + Letter() + " to the left side let's add " + addTerm +
               " to each side.  We can do this because of " + AdditionLaw());
    CopySolvingLineDown(gLine, talk);
    addTerm = " + " + addTerm;
    const int addLen = int(addTerm.size());
    // The two animations open addLen columns on each side of the line, and the added term is then
    // printed into each gap.
    Anim(gLine.row, gLine.rightTermEnd, 40 - gLine.rightTermEnd - addLen, 1, kRight, addLen, 130, kErase);
    Anim(gLine.row, gLine.leftStart, gLine.leftCoefLen, 1, kLeft, addLen, 130, kErase);
    PrintAt(gLine.row, gLine.rightTermEnd, addTerm);
    PrintAt(gLine.row, gLine.leftTermEnd - addLen, addTerm);
    StepPause();
    WipeAndSay("Let's simplify both the right and left side of our inequality.");
    CopySolvingLineDown(gLine, talk);
    const std::string result = LetterTerm(gLine, gLine.a - gLine.c);
    BulletRemark(3, " " + LetterTerm(gLine, gLine.a) + addTerm + " = " + result + ".");
    SimplifyOnLine(gLine, talk, gLine.leftStart - addLen, gLine.leftCoefLen + addLen - 1, result,
                   17 - gLine.leftRestLen);
    BulletRemark(4, " " + LetterTerm(gLine, gLine.c) + addTerm + " = Zero.");
    SimplifyOnLine(gLine, talk, 21, gLine.rightCoefLen + addLen - 1, "0", 0);
    BulletRemark(5, " The right side reduces to " + ExactText(gLine.d) + ".");
    SimplifyOnLine(gLine, talk, 21, gLine.rightLen + addLen - 1, ExactText(gLine.d), 21);
    // The numbers now follow the screen: the left coefficient becomes a - c and the right letter
    // term is gone. For 3x + 4 < x - 6, this leaves 2x + 4 < -6 on the new row, which becomes
    // PassRow.
    gLine.a -= gLine.c;
    gLine.c = 0;
    PassRow = gLine.row;
    PrintSolvingLine(gLine, PassRow);
}

void GenerateForExample() {
    // An example needs no choices, so it takes a single draw. Since DrawCount has just been reset,
    // that draw always has the first form, a·v rel d. Other worked passes draw a full problem with
    // its choices.
    if (gLessonMode == kModeExample) {
        DrawCount = -1;
        gDrawn = GenerateInequality();
    } else {
        DrawProblem();
    }
}

void WorkedSolution() {
    PassRow = 5;
    ShowInequality(PassRow);
    const SolvingTalk talk = Talk();
    PrintAt(2, 1, QuestionText());
    isDrawHorizLineWithColor(3, 1, 40, 2, vbCyan);
    StepPause();
    // The animation lifts the line from row 5 to row 2, and gLine.row follows it so the steps
    // below continue from there.
    gLine.row = 2;
    Anim(5, 1, 40, 1, kUp, 3, 0, kErase);
    wbPrepare(18, 37, 5.9f, vbWhite, vbBlack);
    wbShow();
    wbWordWrap("Now let's try to solve our inequality for " + Letter() + ".");
    StepPause();
    // The order matters. Gathering the letter terms sets c to 0, the constant step then works on
    // b, and multiplying by the reciprocal leaves the letter alone. A step whose term is already 0
    // is skipped.
    if (gLine.c != 0) GatherLetterTerms(talk);
    if (gLine.b != 0) MoveConstantRight(gLine, talk);
    MultiplyByInverse(gLine, talk);
    MarkSolvedLine(gLine, talk);
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Solving Inequalities";
    s.screens = {ScreenSolving, ScreenAddAndMultiply, ScreenDivide};
    // Resets DrawCount before the pass's first draw.
    s.setUp = [] { DrawCount = -1; };
    s.generate = [] {
        // Worked modes go through GenerateForExample, which still draws a full problem unless the
        // mode is kModeExample.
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

std::string solving_inequalities::DescribeProblem() {
    const auto& q = gDrawn;
    // Gives relIndex and the four coefficients, followed by the letter.
    return DescribeValues({double(q.relIndex), double(q.a), double(q.b), double(q.c), double(q.d)}) +
           q.letter;
}

void solving_inequalities::ResetState() {
    // Puts DrawCount back to -1 and clears the drawn inequality, the choices and the working line.
    // The references above keep pointing at them.
    state = State();
}
