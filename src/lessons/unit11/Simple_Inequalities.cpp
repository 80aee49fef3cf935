/*
 * Teaches the equality and inequality signs, then poses number-line graphs to be read as
 * inequalities. A pass draws one graph into the module state with GenerateGraph. From that graph
 * it builds the four fixed choices and the index of the right one, and then either asks the
 * question under the drawn line or walks through the reading as a worked example. The drawing, the
 * choices and the worked text all read the same gGraph, so generate must run before any of them.
 * The lesson script wires these steps into RunLessonPass.
 */
#include "lessons/unit11/Simple_Inequalities.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/graph.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>

namespace simple_inequalities {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // The one shared value. Generate sets it, and the drawing, the choices, the worked text and
    // DescribeProblem read it.
    InequalityGraph gGraph{};
};
State state;

} // namespace

// Binds to the member of state. ResetState assigns a new State into that same object, so this
// reference stays valid across resets.
InequalityGraph& gGraph = state.gGraph;
InequalityGraph GenerateGraph() {
    InequalityGraph g;
    // floor(Rnd x 13) - 6 gives the -6 to 6 range that the header states, as long as Rnd stays
    // below 1.
    g.boundary = int32_t(std::floor(platform::Rnd() * 13)) - 6;
    // floor(2 Rnd) is 0 or 1, so 2 x that - 1 is -1 or +1. Times 8, that gives the -8 or +8 that
    // CorrectInequality and the drawing test.
    g.direction = int16_t(8 * (2 * int(std::floor(2 * platform::Rnd())) - 1));
    // The circle is filled when this draw is at least 0.5, and hollow otherwise.
    g.filled = !(platform::Rnd() < 0.5f);
    return g;
}

ChoiceTexts InequalityChoices(const InequalityGraph& g) {
    // Entries 0 and 5 stay empty, so only entries 1 to 4 carry text. Their order fixes the indices
    // that CorrectInequality returns.
    const std::string n = StrNoBlank(g.boundary);
    return {"",
            "x " + std::string(1, char(glyph::LessOrEqual)) + " " + n,
            "x " + std::string(1, char(glyph::GreaterOrEqual)) + " " + n,
            "x < " + n,
            "x > " + n,
            ""};
}

int16_t CorrectInequality(const InequalityGraph& g) {
    // A filled circle adds 0 and a hollow one adds 2; a ray to the right adds 1. So filled left
    // gives 1 (x ≤ n), filled right 2 (x ≥ n), hollow left 3 (x < n) and hollow right 4 (x > n).
    // Any direction other than +8 counts as left here.
    return int16_t(1 + (g.filled ? 0 : 2) + (g.direction == 8 ? 1 : 0));
}

} // namespace simple_inequalities

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace simple_inequalities;

// ---- Concept screens -----------------------------------------------------------------------

void ScreenSymbols() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "An \\cinequality\\z is a statement which shows that two quantities are not equal.  If two "
        "quantities are not equal, then one must be greater than the other.");
    StepPause();
    // The not-equal sign is a single glyph character, built once and used in both the definition
    // and its examples.
    const std::string ne(1, char(glyph::NotEqual));
    isPrintBlankLines();
    WordWrapNarrow38("The \\csymbol for equality\\z is =.");
    isPrint("  examples:  6 = 6 and 7-1 = 5+1.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("The \\csymbol for inequality\\z is " + ne + ".");
    isPrint("  examples:  3 " + ne + " 5, -6-2 " + ne + " -5-2.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("The \\csymbol for less than\\z is <.");
    isPrint("  examples:  3 < 5, -6 < -4, and -7 < 2.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("The \\csymbol for greater than\\z is >.");
    isPrint("  examples:  5 > 3, -4 > -6, and 2 > -7.");
    StepPause();
}

// "x", a relation and 6 joined by blank cells, which the word wrap never breaks at: a relation
// stays on one line with its operands.
std::string Relation(const std::string& sign) {
    const std::string join(1, char(glyph::BlankCell));
    return "x" + join + sign + join + "6";
}

void ScreenReading() {
    const std::string ge(1, char(glyph::GreaterOrEqual)), le(1, char(glyph::LessOrEqual));
    PrintAt(3, 1, "Examine the following examples closely.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38(" " + Relation(">") + " means x is greater than 6.");
    StepPause();
    isPrintBlankLines();
    WordWrapIndentNarrow(" " + Relation(ge) + " means x is greater than or equal to 6.", 8, 38);
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38(" " + Relation("<") + " means x is less than 6.");
    StepPause();
    isPrintBlankLines();
    WordWrapIndentNarrow(" " + Relation(le) + " means that x is less than or equal to 6.", 8, 38);
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("On the number line, " + Relation(">") +
                     " represents all numbers to the right of 6, while " + Relation(ge) +
                     " represents all numbers to the right of 6 \\cand\\z 6 itself.");
    StepPause();
}

// ---- The graph -----------------------------------------------------------------------------

void PrepareNumberLine() {
    // The passes that pose a problem (the diagnostic test, which never reaches this lesson, aside).
    static constexpr int16_t kProblemModes[] = {kModeSameProblem,      kModeNewProblem, kModeLessonTest,
                                                kModeLessonTestReview, kModeUnitTest,   kModeUnitTestReview};
    // Problem passes and the other passes call picGraph2DPrepare with different second and third
    // arguments; the width, the scale and the axes are shared.
    const bool problem =
        std::find(std::begin(kProblemModes), std::end(kProblemModes), gLessonMode) != std::end(kProblemModes);
    if (problem)
        picGraph2DPrepare(1, 5, 3, 33, 2.9);
    else
        picGraph2DPrepare(1, 3, 4, 33, 2.9);
    picGraph2DDrawAxes(1, "noarrows", 2);
}

// The boundary as a filled dot or a ring, and a bar with an arrowhead to the end of the line.
// The ring is filled with the ground, so that neither the axis nor the boundary's tick shows
// through it: an open circle must not read as a closed or a crossed one.
void DrawInequalityGraph() {
    platform::PictureBox& box = frmPR->picGraph2D(1);
    const double n = gGraph.boundary;
    // The fill colour is saved first because a hollow ring is drawn by filling with the background
    // colour. The ink must then be put back before the bar is drawn.
    const platform::Color ink = box.FillColor();
    if (!gGraph.filled) box.setFillColor(box.BackColor());
    box.setFillStyle(platform::vbFSSolid);
    // Radius 0.2 in graph units. The bar below starts at n ± 0.2, on the rim of this circle, so it
    // never covers a hollow centre.
    box.Circle(n, 0, 0.2);
    box.setFillColor(ink);
    // Only the sign of direction is used: any positive value draws the ray to the right.
    const double side = gGraph.direction > 0 ? 1 : -1;
    // A filled box 0.2 high runs from the rim to ±7.5. For a boundary of -3 with a ray to the
    // right, it spans -2.8 to 7.5.
    box.Line(n + side * 0.2, 0.1, side * 7.5, -0.1, platform::LineKind::FilledBox);
    box.setDrawWidth(2);
    // The arrowhead is two width-2 strokes from the tip at ±7.5 back to ±7.2, half a unit above
    // and below the line.
    box.Line(side * 7.5, 0, side * 7.2, 0.5);
    box.Line(side * 7.5, 0, side * 7.2, -0.5);
    // Leaves width 1 and a transparent fill set for later drawing on the same box.
    box.setDrawWidth(1);
    box.setFillStyle(platform::vbFSTransparent);
}

// ---- Problems ------------------------------------------------------------------------------

void Generate() {
    gGraph = GenerateGraph();
}

void ProblemChoices() {
    // Choices and CorrectChoice are set together from the same gGraph, so the right index always
    // matches the texts.
    Choices = InequalityChoices(gGraph);
    CorrectChoice = CorrectInequality(gGraph);
}

void Question() {
    // The graph is drawn first, and the question text sits on row 9 under it.
    PrepareNumberLine();
    DrawInequalityGraph();
    LocateRC(9, 1);
    isPrint("Which of the inequalities shown below");
    isPrint("represents the graph above?");
}

void BoxLayout() {
    choiceMode = kFourInOrder;
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example and explanation ----------------------------------------------------------

void WorkedReading() {
    // Every branch of the text follows two facts: the side of the ray (direction > 0 means right)
    // and whether the circle is filled.
    const bool right = gGraph.direction > 0;
    const std::string side = right ? "right" : "left", rel = right ? "greater" : "less",
                      upper = right ? "GREATER" : "LESS", n = StrNoBlank(gGraph.boundary);
    LocateRC(2, 1);
    PrepareNumberLine();
    DrawInequalityGraph();
    WrapAt(6.5, 1, "Let's make an inequality for the above graph.");
    StepPause();
    WrapAt(9, 1, "We can see that the arrow contains points to the " + side + " of " + n + ".");
    StepPause();
    isPrintBlankLines();
    WordWrap("We know from studying the number line that points to the " + side + " of a given point are " +
             rel + " than the point.  So the arrow covers points " + upper + " THAN " + n + ".");
    StepPause();
    isPrintBlankLines();
    WordWrap("Does the arrow include " + n + "?");
    StepPause();
    isPrintBlankLines();
    WordWrap(gGraph.filled ? "Yes, because the beginning point is covered."
                           : "No, because there is an open circle over the number.");
    StepPause();
    isPrintBlankLines();
    // For a filled circle at 2 with a ray to the right, this reads "includes 2 and all numbers
    // greater than 2". A hollow circle leaves out the "2 and".
    WordWrap("The arrow's range includes " + (gGraph.filled ? n + " and " : std::string()) + "all numbers " +
             rel + " than " + n + ".");
    StepPause();
    Anim(22, 1, 40, 2, kUp, 13, 30, kErase);
    StepPause();
    PrintAt(12, 3, "This is written as:");
    LocateRC(14, 17);
    isPrints("x ");
    // The written answer agrees with CorrectInequality: filled gives ≥ or ≤, hollow gives > or <,
    // picked by the side of the ray.
    if (gGraph.filled)
        isPrints(std::string(1, char(right ? glyph::GreaterOrEqual : glyph::LessOrEqual)));
    else
        isPrints(right ? ">" : "<");
    isPrint(" " + n);
    StepPause();
}

// Built once, at static initialisation, by a lambda that runs immediately. It holds the two
// concept screens in order and the hooks that RunLessonPass calls for a problem or a worked pass.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Simple Inequalities";
    s.screens = {ScreenSymbols, ScreenReading};
    s.generate = Generate;
    s.buildChoices = ProblemChoices;
    s.question = Question;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedReading;
    s.exampleHeading = HeadingStyle::Own;
    return s;
}();

} // namespace

void SimpleInequalitiesLesson() {
    RunLessonPass(kScript);
}

std::string simple_inequalities::DescribeProblem() {
    // Gives the boundary, filled as 0 or 1, and the direction as -8 or 8, in that order.
    return DescribeValues({double(gGraph.boundary), double(gGraph.filled), double(gGraph.direction)});
}

void simple_inequalities::ResetState() {
    // Assigning a fresh State puts gGraph back to boundary 0, filled, ray to the left, in place.
    state = State();
}
