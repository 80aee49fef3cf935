/*
 * Builds two-level English phrases and their algebraic expressions and runs the lesson on them.
 * FillPhraseTemplates fills the table that DrawLevel reads. GenerateProblem draws an outer level
 * that keeps its "#" and an inner level that fills it, nests the inner phrase and expression into
 * the outer ones, and repeats this for five versions on the same three letters. The lesson hands
 * the versions to the shared choice code as Choices 1 to 5, and the worked solution rebuilds the
 * first draw's expression, inner part first. The table and gProblem both live in State.
 */
#include "lessons/unit09/Translating_Words_Into_Expressions.h"

#include "engine/draw/activity.h"
#include "engine/draw/cells.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/color.h"
#include "platform/random.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace translating_words_into_expressions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::array<std::string, 24> gPhraseTemplates{};
    Problem gProblem{};
};
State state;

} // namespace

// These references bind to members of the one state object, so ResetState's assignment changes
// what they see without leaving them dangling.
std::array<std::string, 24>& gPhraseTemplates = state.gPhraseTemplates;
Problem& gProblem = state.gProblem;

namespace {

// A one-character string of the first-operand marker, glued into templates wherever an operand
// letter goes.
const std::string kA(1, kFirstOperand);

// Where each operation's entries start, after this position.
constexpr int kTablePosition[5] = {0, 0, 6, 13, 18};

// Only the last occurrence is replaced, and a missing character leaves s unchanged; in a level-1
// phrase the last "#" is the second operand's slot.
void ReplaceLast(std::string& s, char what, const std::string& with) {
    const size_t at = s.rfind(what);
    if (at != std::string::npos) s.replace(at, 1, with);
}

// Example: op 3 gives pos 13 and n = stoi(entry 15) = 3; with k 3 the phrase is entry 18, "3the
// product of <marker> and #". With numbers[i] 2 the phrase becomes "3the product of B and #", and
// the expression becomes "B", the dot glyph and "#".
Level DrawLevel(int i, std::array<int16_t, 6>& numbers, bool last) {
    Level level;
    level.op = int16_t(std::floor(platform::Rnd() * 4.0f)) + 1;
    // A drawn 15 becomes 26, so the letter is Z instead of O; numbers is a reference, so the
    // change also holds when p.letters is filled later.
    if (numbers[size_t(i)] == 15) numbers[size_t(i)] = 26;
    const int pos = kTablePosition[level.op];
    // Entries pos+1 and pos+2 are the template and the phrase count, and the phrases follow from
    // pos+3. Entries 14 and 19 are empty, so multiplication and division get their templates
    // below.
    std::string tmpl = gPhraseTemplates[size_t(pos + 1)];
    const int n = std::stoi(gPhraseTemplates[size_t(pos + 2)]);
    const int k = int(std::floor(float(n) * platform::Rnd())) + 1;
    level.phrase = gPhraseTemplates[size_t(pos + 2 + k)];
    if (level.op == 3) tmpl = kA + char(glyph::Dot) + "#";
    if (level.op == 4) tmpl = kA + char(glyph::Division) + "#";
    const char letter = char(64 + numbers[size_t(i)]);
    const size_t at = level.phrase.find(kFirstOperand, 1);
    if (at != std::string::npos) level.phrase.replace(at, 1, 1, letter);
    level.expression = letter + tmpl.substr(1);
    // Only the inner level gets its second operand; both its phrase and its expression end in "#",
    // which is why the expression's last character is overwritten.
    if (last) {
        if (numbers[3] == 15) numbers[3] = 26;
        const std::string third(1, char(64 + numbers[3]));
        ReplaceLast(level.phrase, '#', third);
        level.expression.back() = third[0];
    }
    return level;
}

} // namespace

// The count entries must match the phrases that follow them, because DrawLevel indexes by them;
// entry 0 stays empty.
void FillPhraseTemplates() {
    gPhraseTemplates = {"",
                        kA + "+#",
                        "4",
                        "1the quantity " + kA + " increased by #",
                        "1the sum of " + kA + " and #",
                        "1the quantity " + kA + " more than #",
                        "1the quantity " + kA + " plus #",
                        kA + "-#",
                        "5",
                        "2the difference of " + kA + " and #",
                        "2the quantity # less than " + kA,
                        "2the quantity " + kA + " decreased by #",
                        "2the quantity " + kA + " minus #",
                        "2the quantity # subtracted from " + kA,
                        "",
                        "3",
                        "3the quantity " + kA + " multiplied by #",
                        "3the quantity " + kA + " times #",
                        "3the product of " + kA + " and #",
                        "",
                        "3",
                        "4the quantity " + kA + " divided by #",
                        "4the quotient of " + kA + " and #",
                        "4the ratio of " + kA + " to #"};
}

// Example: outer 3 with inner 1 gives "B·(C+D)", and outer 1 with inner 2 gives "B+C-D".
bool NeedsParentheses(int16_t outer, int16_t inner) {
    if (outer == 4) return true;
    return (outer == 2 || outer == 3) && (inner == 1 || inner == 2);
}

Problem GenerateProblem(bool workedExample) {
    numbers::DrawLimit limit("numbers for an expression in words");
    for (;;) {
        limit.count();
        Problem p;
        std::array<int16_t, 6> numbers{};
        RandomPermutation(25, 5, numbers);
        std::array<Level, 3> level{};
        // The letters in numbers stay the same for every version; only operations and phrases are
        // redrawn.
        level[1] = DrawLevel(1, numbers, false);
        level[2] = DrawLevel(2, numbers, true);
        p.first = level;
        p.versions = workedExample ? 1 : 5;
        // Example: outer "3the product of B and #" and inner "1the sum of C and D" give "3the
        // product of B and the sum of C and D" and "B·(C+D)". Fresh levels are drawn only after a
        // version is stored, so p.first holds the first version's levels.
        for (int v = 1; v <= p.versions; ++v) {
            std::string phrase = level[1].phrase, expression = level[1].expression;
            ReplaceLast(phrase, '#', level[2].phrase.substr(1));
            std::string inner = level[2].expression;
            if (NeedsParentheses(level[1].op, level[2].op)) inner = "(" + inner + ")";
            ReplaceLast(expression, '#', inner);
            p.phrases[size_t(v)] = phrase;
            p.expressions[size_t(v)] = expression;
            if (!workedExample) {
                level[1] = DrawLevel(1, numbers, false);
                level[2] = DrawLevel(2, numbers, true);
            }
        }
        // Dropping the operation digit leaves each phrase starting with "the", which becomes
        // "The".
        for (int v = 1; v <= p.versions; ++v) {
            std::string& phrase = p.phrases[size_t(v)];
            phrase.erase(0, 1);
            phrase[0] = char(std::toupper(static_cast<unsigned char>(phrase[0])));
        }
        if (!workedExample) {
            // A repeated expression among the five choices rejects the whole draw.
            if (std::set<std::string>(p.expressions.begin() + 1, p.expressions.end()).size() != 5) continue;
            // When Rnd() is below 0.2, the right version moves to place 5 and is marked correct.
            if (platform::Rnd() < 0.2f) {
                std::swap(p.phrases[1], p.phrases[5]);
                std::swap(p.expressions[1], p.expressions[5]);
                p.correct = 5;
            }
        }
        p.question = p.phrases[size_t(p.correct)];
        // Example: an outer "the quantity # less than B" with an inner "the quantity C times D"
        // starts "The quantity the quantity", so the draw is redone. Only the question's phrase is
        // checked.
        std::string start = p.question.substr(0, 25);
        for (char& ch : start)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        if (start == "THE QUANTITY THE QUANTITY") continue;
        for (int i = 1; i <= 3; ++i)
            p.letters[size_t(i)] = char(64 + numbers[size_t(i)]);
        return p;
    }
}

// Example: "the sum of B and #" gives "the sum of B and...", and "B+#" gives "B+...". Text with no
// "#", such as the inner level's, comes back unchanged.
std::string PartialText(const std::string& text) {
    std::string s = text;
    const size_t at = s.find('#');
    if (at == std::string::npos) return s;
    if (at > 0 && s[at - 1] == ' ') {
        const size_t afterEnd = std::min(s.size(), at + 2);
        s.replace(at - 1, afterEnd - (at - 1), "...");
    } else {
        s.replace(at, 1, "...");
    }
    return s;
}

} // namespace translating_words_into_expressions

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace translating_words_into_expressions;
using namespace platform::colors;

void Lines(double row, std::initializer_list<const char*> lines) {
    LocateRC(row, 1);
    for (const char* line : lines)
        isPrint(line);
    StepPause();
}

// ---- Concept screens -----------------------------------------------------------------------

void ScreenWhyTranslate() {
    Lines(3, {"In order to use algebra to solve word", "problems, we need to translate the",
              "problem from English to algebra."});
    Lines(7,
          {"To do this we need to understand what", "certain English phrases mean in terms", "of algebra."});
    Lines(11, {"We should also be able to recognize in", "an algebraic equation, the words from",
               "which it might have come."});
}

void ScreenSteps() {
    Lines(3, {"To translate an English phrase into", "algebra you should follow these steps:"});
    Lines(6, {"   1. Identify the quantities and", "      express them as symbols."});
    Lines(9, {"   2. Identify the operation."});
    Lines(11, {"   3. Connect the symbols with the", "      operation sign."});
    Lines(15, {"We should also learn to recognize", "phrases that indicate the basic",
               "arithmetic operations of addition,", "subtraction, multiplication, and", "division. "});
}

// A heading in cyan, the example expression, and the equivalent phrases as yellow bullets, each
// followed by an empty line.
void PhraseScreen(double col, const std::string& heading, const std::string& expression,
                  std::initializer_list<const char*> phrases, bool headingBySetColor = false) {
    LocateRC(3, col);
    if (headingBySetColor) {
        SetColor(vbCyan);
        isPrint(heading);
        SetColor(vbWhite);
    } else {
        isColorPrint(heading, vbCyan);
    }
    isPrint();
    isPrint("   Here are some phrases that are");
    isPrint("   equivalent to the algebraic");
    isPrint("   expression \"" + expression + "\".");
    isPrint();
    for (const char* phrase : phrases)
        WordWrap("   \\y" + kBullet + "\\z " + phrase + "\r");
    StepPause();
}

void ScreenAddition() {
    PhraseScreen(15, "ADDITION", "c+8",
                 {"c increased by 8", "8 more than c", "c added to 8", "the sum of c and 8", "8 plus c"});
}

void ScreenSubtraction() {
    PhraseScreen(14, "SUBTRACTION", "x-9",
                 {"the difference of x and 9", "9 fewer than x", "9 subtracted from x", "9 less than x",
                  "x decreased by 9"});
}

void ScreenMultiplication() {
    PhraseScreen(13, "MULTIPLICATION", "3y", {"the product of 3 and y", "3 multiplied by y", "3 times y"});
}

void ScreenDivision() {
    PhraseScreen(16, "DIVISION", "12 " + std::string(1, char(glyph::Division)) + " x",
                 {"the quotient of 12 and x", "the ratio of 12 to x", "12 divided by x", "12 over x"}, true);
    isDrawHorizLineWithColor(17, 3, 39, 2, vbCyan);
    Lines(18, {"  Now let's look at some examples that", "  will help us learn to translate",
               "  English expressions into algebra, and", "  vice versa."});
}

// ---- Problems ------------------------------------------------------------------------------

void Generate() {
    // A worked example has one version, so only expressions[1] is filled and Choices 2 to 5 get
    // empty strings.
    gProblem = GenerateProblem(gLessonMode == kModeExample);
    for (size_t v = 1; v <= 5; ++v)
        Choices[v] = gProblem.expressions[v];
    CorrectChoice = gProblem.correct;
}

void Question() {
    LocateRC(4, 1);
    isPrint("What algebraic expression is equivalent");
    isPrint("to the English expression below?");
    isPrint("");
    WordWrapIndentNarrow(gProblem.question + "    ", 5, 35);
}

void ProblemChoices() {
    // Only Order's entries 1 to 4 are drawn, and entry 5 is fixed, so the fifth version keeps
    // fifth place.
    RandomPermutation(4, 4, Order);
    Order[5] = 5;
}

void BoxLayout() {
    LocateRC(11, 1);
    PassRow = 7;
    choiceMode = kNoneOfTheAboveShuffled;
    picAnswerSetParameters({.width = 17.5});
}

// ---- Worked example and explanation ----------------------------------------------------------

void ShowSoFar(const std::string& heading, const std::string& expression, double top) {
    isDrawBoxFilled(float(top), 1, 23, 40, vbBlue);
    PrintAt(19, 1, heading);
    LocateRC(22, 1);
    WordWrapIndent(expression + "    ", 5);
    StepPause();
}

// One step of the translation: the level's phrase without its digit, then its expression, each
// with any inner part shown as "...", then the expression built so far.
void PieceStep(int number, const Level& level, const std::string& soFar) {
    wbWipe();
    wbWordWrapIndent(std::to_string(number) + ") Look at the partial expression\r\"" +
                         PartialText(level.phrase.substr(1)) + "\"",
                     4);
    StepPause();
    wbWordWrap("");
    wbWordWrapIndent("An equivalent algebraic expression is\r\"" + PartialText(level.expression) + "\"", 4);
    StepPause();
    isDrawHorizLineWithColor(18.5f, 1, 40, 2, vbCyan);
    ShowSoFar("Equivalent expression so far:", soFar, 21);
}

// Follows the first draw, inner level first with the same parentheses rule as GenerateProblem. A
// worked example has one version and no swap, so the rebuilt text equals the final expression.
void WorkedTranslation() {
    Question();
    StepPause();
    wbPrepare(11, 37, 7, vbWhite, vbBlack);
    wbShow();
    wbWordWrap("To find an equivalent expression, look at the above expression piece by piece.");
    StepPause();
    const Level& outer = gProblem.first[1];
    const Level& inner = gProblem.first[2];
    std::string soFar = inner.expression;
    if (NeedsParentheses(outer.op, inner.op)) soFar = "(" + soFar + ")";
    PieceStep(1, inner, soFar);
    std::string whole = outer.expression;
    const size_t at = whole.rfind('#');
    // The outer level keeps its "#", since DrawLevel fills it only for the last level, so rfind
    // finds it.
    whole.replace(at, 1, soFar);
    PieceStep(2, outer, whole);
    wbWipe();
    wbWordWrap("The entire expression is now translated, and the equivalent expression is below.");
    ShowSoFar("Final equivalent expression:", gProblem.expressions[size_t(gProblem.correct)], 19);
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Translating Words Into Expressions";
    s.screens = {ScreenWhyTranslate, ScreenSteps,          ScreenAddition,
                 ScreenSubtraction,  ScreenMultiplication, ScreenDivision};
    s.setUp = FillPhraseTemplates;
    s.generate = Generate;
    s.buildChoices = ProblemChoices;
    s.question = Question;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedTranslation;
    s.problemHeadingRow = 1.8;
    s.exampleHeadingRow = 1.8;
    return s;
}();

} // namespace

void TranslatingWordsIntoExpressionsLesson() {
    RunLessonPass(kScript);
}

std::string translating_words_into_expressions::DescribeProblem() {
    return gProblem.question;
}

// The assignment also empties the phrase table, so FillPhraseTemplates has to run again before the
// next draw; otherwise std::stoi throws on the empty count entry.
void translating_words_into_expressions::ResetState() {
    state = State();
}
