/*
 * Generates, evaluates and teaches a random arithmetic expression under the order of operations.
 * GenerateExpression fills the original terms and operators. RestoreExpression copies them into
 * the working arrays, which EvaluateExpression and the worked-solution stages consume
 * destructively, so every display or evaluation starts with a restore. A term is either a plain
 * number, with Second 0, or a parenthesised sum or difference, and it may carry one exponent. The
 * lesson half hands callbacks to RunLessonPass: the concept screens, the problem with its choices,
 * and an animated evaluation that reduces the expression stage by stage on screen row 6.
 */
#include "lessons/unit03/Order_of_Operations.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/nonmivra.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>

namespace order_of_operations {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Both arrays are indexed from 1: operator i joins term i and term i + 1, so an expression of
    // n terms uses operators 1 to n - 1.
    std::array<ExprTerm, 11> OrigTerms{};
    std::array<std::string, 11> OrigOps{};
    int16_t OrigCount = 0;
    // Working copies that evaluation collapses in place; WorkCount shrinks as terms merge.
    std::array<ExprTerm, 11> WorkTerms{};
    std::array<std::string, 11> WorkOps{};
    int16_t WorkCount = 0;
    // Generator flags, set at the start of GenerateExpression.
    int16_t AllowPower = 0;
    // PowerUsed and ParenUsed are -1 once a term has claimed an exponent or parentheses, limiting
    // each to one term per expression.
    int16_t PowerUsed = 0;
    int16_t ParenUsed = 0;
    // True until the first worked-solution comment is shown, so that comment skips the wipe of the
    // box.
    bool gFirstComment = true;
};
State state;

} // namespace

// References into state, so ResetState's assignment of a fresh State resets them without
// rebinding.
std::array<ExprTerm, 11>& OrigTerms = state.OrigTerms;
std::array<std::string, 11>& OrigOps = state.OrigOps;
int16_t& OrigCount = state.OrigCount;
std::array<ExprTerm, 11>& WorkTerms = state.WorkTerms;
std::array<std::string, 11>& WorkOps = state.WorkOps;
int16_t& WorkCount = state.WorkCount;

const std::string kTimesOp(1, char(glyph::Times));
const std::string kDivideOp(1, char(glyph::Division));

namespace {

auto& AllowPower = order_of_operations::state.AllowPower;
auto& PowerUsed = order_of_operations::state.PowerUsed;
auto& ParenUsed = order_of_operations::state.ParenUsed;

// An exponent p is stored in the expression text as the single character 143 + p, which
// ShowExpression turns back into a raised digit.
constexpr unsigned char kRaisedZero = 143;

int16_t Pow(int16_t base, int16_t power) {
    return int16_t(std::lround(std::pow(double(base), double(power))));
}

// Operator number n (1-based) of "+", "-", times, divide.
std::string OperatorAt(int n) {
    // n must be 1 to 4; callers pass IntRnd(k) + 1.
    static const std::array<std::string, 4> kOps = {"+", "-", kTimesOp, kDivideOp};
    return kOps[size_t(n - 1)];
}

bool IsDividend(int16_t k) {
    // Term k is a dividend when the operator after it is a division; the last term never is.
    return k < OrigCount && OrigOps[size_t(k)] == kDivideOp;
}

// The largest power a term of this value may carry, drawn whether or not it is used.
int16_t DrawPower(int16_t value) {
    // Larger bases get smaller top powers, so the result stays small: 2 can reach 2^6 = 64, 3 can
    // reach 3^4 = 81 and 4 can reach 4^3 = 64.
    switch (value) {
    case 1:
        return 1;
    case 2:
        return int16_t(Rand(1, 6));
    case 3:
        return int16_t(Rand(1, 4));
    case 4:
        return int16_t(Rand(1, 3));
    default:
        return int16_t(Rand(1, 2));
    }
}

} // namespace

void GenerateExpression() {
    OrigCount = int16_t(int(IntRnd(2)) + 3);
    // Exponents are allowed in about one expression in four.
    AllowPower = platform::Rnd() > 0.75 ? -1 : 0;
    OrigOps[1] = OperatorAt(int(IntRnd(4)) + 1);
    // The do-while below redraws every later times sign while this count is above zero, so an
    // expression has at most one multiplication.
    int times = OrigOps[1] == kTimesOp ? 1 : 0;
    for (int i = 2; i <= OrigCount - 1; ++i) {
        // After a division only the first three operators are offered, which keeps two divisions
        // from standing side by side.
        const int choices = OrigOps[size_t(i - 1)] == kDivideOp ? 3 : 4;
        std::string op;
        numbers::DrawLimit limit("operators of an expression");
        do {
            limit.count();
            op = OperatorAt(int(IntRnd(choices)) + 1);
        } while (op == kTimesOp && times > 0);
        if (op == kTimesOp) ++times;
        OrigOps[size_t(i)] = op;
    }
    PowerUsed = 0;
    ParenUsed = 0;
    // Last to first, so that a divisor is complete before its dividend is built from it.
    for (int16_t k = OrigCount; k >= 1; --k)
        MakeTerm(k);
}

// A dividend is redrawn until its value is a multiple of the divisor term's value, and it never
// gets an exponent. For other terms an exponent is drawn whenever powers are allowed. It is kept
// only by the first term, counting from the last, whose draw exceeds 1.
void MakeTerm(int16_t k) {
    ExprTerm& t = OrigTerms[size_t(k)];
    if (IsDividend(k)) {
        numbers::DrawLimit limit("dividend that its divisor divides");
        do {
            limit.count();
            ExpandTerm(k);
        } while (t.Value % OrigTerms[size_t(k + 1)].Value != 0);
        // ExpandTerm already makes the first draw a multiple of divisor^power. For example,
        // divisor 2 with power 3 gives First = 5 × 8 = 40, and the evaluated 40 ÷ 8 is exact.
        t.Power = 1;
        return;
    }
    ExpandTerm(k);
    t.Power = 1;
    if (AllowPower == 0) return;
    const int16_t p = DrawPower(t.Value);
    if (PowerUsed == 0) {
        t.Power = p;
        if (p > 1) PowerUsed = -1;
    }
}

void ExpandTerm(int16_t k) {
    ExprTerm& t = OrigTerms[size_t(k)];
    const double r = platform::Rnd();
    // About one term in five is parenthesised, but never a dividend, and only while no other term
    // has parentheses.
    if (r > 0.8 && !IsDividend(k) && ParenUsed == 0) {
        ParenUsed = -1;
        t.InnerOp = "+-"[int(Rand(1, 2)) - 1];
        if (t.InnerOp == '+') {
            t.First = int16_t(Rand(1, 4));
            t.Second = int16_t(Rand(1, 5));
            t.Value = int16_t(t.First + t.Second);
        } else {
            t.Second = int16_t(Rand(1, 4));
            // Making First exceed Second by 2 to 5 keeps the difference positive and Second
            // non-zero, so Second == 0 can still mark a plain number.
            t.First = int16_t(t.Second + Rand(2, 5));
            t.Value = int16_t(t.First - t.Second);
        }
        return;
    }
    if (IsDividend(k)) {
        const ExprTerm& divisor = OrigTerms[size_t(k + 1)];
        t.First = int16_t(Rand(2, 8) * Pow(divisor.Value, divisor.Power));
    } else {
        t.First = int16_t(Rand(1, 9));
    }
    t.Second = 0;
    t.InnerOp = ' ';
    t.Value = t.First;
}

void RestoreExpression() {
    WorkCount = OrigCount;
    for (int i = 1; i <= OrigCount; ++i)
        WorkTerms[size_t(i)] = OrigTerms[size_t(i)];
    for (int i = 1; i <= OrigCount - 1; ++i)
        WorkOps[size_t(i)] = OrigOps[size_t(i)];
}

std::string ExpressionText() {
    std::string s;
    for (int i = 1; i <= WorkCount; ++i) {
        const ExprTerm& t = WorkTerms[size_t(i)];
        if (t.Second == 0) {
            s += StrNoBlank(t.First);
        } else {
            s += '(';
            s += StrNoBlank(t.First);
            s += t.InnerOp;
            s += StrNoBlank(t.Second);
            s += ')';
        }
        // Example: terms 3 and (4+2) squared with a times sign give "3" + times + "(4+2)" +
        // char(145) + " = ?".
        if (t.Power > 1) s += char(kRaisedZero + t.Power);
        if (i < WorkCount) s += WorkOps[size_t(i)];
    }
    return s + " = ?";
}

// Shifts the terms after k down over term k. It moves each operator down one place, so the
// operator that joined term k to its left neighbour is replaced by the one that followed term k.
// WorkCount is left for the caller to decrement. Example: terms [a, b, c], operators [op1, op2],
// RemoveTerm(2) leaves [a, c] and [op2].
void RemoveTerm(int16_t k) {
    for (int i = k; i <= WorkCount - 1; ++i) {
        WorkTerms[size_t(i)] = WorkTerms[size_t(i + 1)];
        WorkOps[size_t(i - 1)] = WorkOps[size_t(i)];
    }
}

namespace {

// A division always comes out exact here; rounding only guards the conversion.
int16_t Apply(int16_t a, const std::string& op, int16_t b) {
    if (op == "+") return int16_t(a + b);
    if (op == "-") return int16_t(a - b);
    if (op == kTimesOp) return int16_t(a * b);
    return int16_t(std::lround(double(a) / b));
}

// Merges neighbouring terms joined by opA or opB, left to right.
void MergeLeftToRight(const std::string& opA, const std::string& opB) {
    // i does not advance after a merge, so the merged term can combine again with its new right
    // neighbour. For 12 ÷ 3 × 2 this gives 4 and then 8.
    int16_t i = 1;
    while (i < WorkCount && WorkCount > 1) {
        const std::string& op = WorkOps[size_t(i)];
        if (op != opA && op != opB) {
            ++i;
            continue;
        }
        int16_t& a = WorkTerms[size_t(i)].Value;
        a = Apply(a, op, WorkTerms[size_t(i + 1)].Value);
        RemoveTerm(int16_t(i + 1));
        --WorkCount;
    }
}

} // namespace

std::string EvaluateExpression() {
    // Parentheses are collapsed and exponents applied first; then times and divide are merged,
    // then plus and minus. Example: 3 + 6 × 2 becomes [3, 12] and then 15.
    for (int i = 1; i <= WorkCount; ++i) {
        ExprTerm& t = WorkTerms[size_t(i)];
        if (t.Second != 0) {
            t.First = t.Value;
            t.Second = 0;
        }
        if (t.Power > 1) {
            t.Value = Pow(t.Value, t.Power);
            t.Power = 1;
        }
    }
    MergeLeftToRight(kTimesOp, kDivideOp);
    MergeLeftToRight("+", "-");
    return StrNoBlank(WorkTerms[1].Value);
}

// Prints character by character so the encoded exponent characters come out as raised digits.
void ShowExpression(double r, double c) {
    Locate(r, c);
    for (const char ch : ExpressionText()) {
        const auto code = static_cast<unsigned char>(ch);
        if (code >= kRaisedZero && code <= kRaisedZero + 9)
            isPrintExponent1(std::string(1, char('0' + (code - kRaisedZero))), 14);
        else
            isPrints(std::string(1, ch));
    }
}

// Choice 1 is the answer. The others are drawn as the answer plus IntRnd(100) - 50, and choices 2
// to 4 are redrawn until they differ from every choice before them.
void BuildExpressionChoices(ChoiceTexts& choices, int16_t& correct) {
    RestoreExpression();
    const std::string c = EvaluateExpression();
    const int value = std::stoi(c);
    choices[1] = c;
    for (int i = 2; i <= 5; ++i)
        choices[size_t(i)] = StrNoBlank(value + int(IntRnd(100)) - 50);
    correct = 1;
    // In about one problem in five, correct becomes 5. Choice 1 is then replaced by an unrelated
    // random number, and the wrong values are drawn around that number instead of the answer.
    if (platform::Rnd() <= 0.2) {
        correct = 5;
        const int a = int(IntRnd(100)) - 50;
        choices[1] = StrNoBlank(a + int(IntRnd(30)) + 1);
    }
    // v is fixed here, so redraws for the remaining choices stay near choice 1 as it stands now.
    const int v = std::stoi(choices[1]);
    numbers::DrawLimit limit("distinct wrong values of an expression");
    auto redraw = [&](int i) {
        limit.count();
        choices[size_t(i)] = StrNoBlank(v + int(IntRnd(100)) - 50);
    };
    auto repeatsEarlier = [&](int i) {
        for (int j = 1; j < i; ++j)
            if (choices[size_t(i)] == choices[size_t(j)]) return true;
        return false;
    };
    for (int i = 2; i <= 4; ++i)
        while (repeatsEarlier(i))
            redraw(i);
    if (correct != 5) return;
    // "None of the above" must be true: no shown number may be the value, and the shown
    // numbers stay different from each other.
    auto clashes = [&](int i) {
        if (choices[size_t(i)] == c) return true;
        for (int j = 1; j <= 4; ++j)
            if (j != i && choices[size_t(i)] == choices[size_t(j)]) return true;
        return false;
    };
    for (int i = 1; i <= 4; ++i)
        while (clashes(i))
            redraw(i);
}

} // namespace order_of_operations

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace order_of_operations;

using namespace platform::colors;
// The animation speed passed to every move in the worked solution.
constexpr double kSpeed = 100;

constexpr int16_t kRulesPicture = 4;
constexpr int16_t kChartPicture = 9;

const std::string kTimes(1, char(glyph::Times));

// ---- Concept screens -----------------------------------------------------------------------

void ScreenWhyAnOrder() {
    PrintAt(3, 1, "Let us look at this problem:");
    isPrint();
    isPrint("         3 + 6 " + kTimes + " 2 = ?");
    isPrint();
    StepPause();
    WordWrap("Some think the answer is \\c18\\z.");
    NewLine();
    WordWrap("Others may think the answer is \\c15\\z.");
    StepPause();
    MultiAnim(9, 32, 2, 1, "U04L10", 50, kCopy, 0);
    WrapAt(12, 1,
           "The correct answer is 15.  You were right if you multiplied 6" + kTimes +
               "2 first, and then added the 3.  But, \\yhow would you know what to do first?");
    StepPause();
    LocateRC(17, 1);
    WordWrapNarrow38("To properly evaluate an expression like ~3 + 6 " + kTimes +
                     " 2~, you must learn a set of basic rules called the \\c~Order of Operations~\\z.");
    StepPause();
}

void ScreenTheRule() {
    LocateRC(3, 1);
    WordWrapNarrow38("The rules of the \\cOrder of Operations\\z tell us how to evaluate this expression:");
    WrapAt(7, 15.5, "3 + 6 " + kTimes + " 2");
    StepPause();
    WrapAt(9, 1,
           "This expression has both \\yaddition\\z and \\ymultiplication\\z.  Which should we do first?");
    StepPause();
    picGalleryImagePrepare(1, 10, 19.5, 9, SHOWBORDER);
    picGalleryImageShow(1);
    WrapAt(12.5, 1, "The chart below tells us the rule: \rdo multiplication before addition.");
    StepPause();
    picGalleryImagePrepare(2, 7, 15.5, 14, NOBORDER);
    picGalleryImageShow(2);
    StepPause();
}

void ScreenTheFourRules() {
    LocateRC(3, 1);
    WordWrapNarrow38("Let's summarize the rules contained in the Order of Operations.");
    StepPause();
    wbPrepare2(6, 1.5, 37, 19, kPaleCyan, vbBlack);
    wbShow();
    struct RulePicture {
        int16_t slot, picture;
        double row;
    };
    static constexpr RulePicture kRules[] = {{1, 11, 7}, {2, 12, 12.8}, {3, 13, 16}, {4, 14, 20.5}};
    for (const RulePicture& rule : kRules) {
        picGalleryImagePrepare(rule.slot, rule.picture, float(rule.row), 3, NOBORDER);
        picGalleryImageShow(rule.slot);
        StepPause();
    }
}

void ScreenOnToExamples() {
    LocateRC(3, 1);
    WordWrapNarrow38("The examples that follow will help us learn to apply the rules of the Order of "
                     "Operations.");
    StepPause();
}

// ---- Problem pass --------------------------------------------------------------------------

void BuildProblemChoices() {
    BuildExpressionChoices(Choices, CorrectChoice);
}

void ShowProblem() {
    RestoreExpression();
    ShowExpression(5, 3);
    // The rules picture is shown only when reminders are on and the mode is at most
    // kModeNewProblem. Otherwise slot 1 is hidden, so no picture from an earlier screen stays up.
    if (gShowRulesAndReminders == -1 && gLessonMode <= kModeNewProblem) {
        picGalleryImagePrepare(1, kRulesPicture, 6, 23, SHOWBORDER);
        picGalleryImageShow(1);
    } else {
        picGalleryImageHide(1);
    }
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 8;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// ---- Worked example and explanation ----------------------------------------------------------

auto& gFirstComment = order_of_operations::state.gFirstComment;

void Comment(const std::string& text) {
    // Every comment after the first wipes the box before the new text is written.
    if (!gFirstComment) wbWipe(25);
    gFirstComment = false;
    ctrlWordWrap(frmPR->picWiperBox, text, 16, 16, 32, 16, 24, 0, 0, vbBlack, "Arial", 1, 16);
}

// Screen columns a number takes, used to track where each term sits on row 6.
int16_t Len(int16_t n) {
    return int16_t(StrNoBlank(n).size());
}

// The chart's arrow moves down from the rule it points at to the next one.
struct ArrowMove {
    double top, distance;
};
// Stage 2 starts at top 65 and moves 72 to 137, which is stage 3's start; stage 3 moves 62 to 199,
// stage 4's start. Each move ends where the next begins.
constexpr ArrowMove kArrowMoves[] = {{65, 72}, {137, 62}, {199, 64}};

void MoveArrow(int stage) {
    const ArrowMove& m = kArrowMoves[stage - 2];
    AnimInTarget(m.top, 5, 92, 20, kDown, m.distance, kSpeed, kErase, kPaleYellow, kGallerySlot, 1);
}

void Animate(double row, double col, double width, MoveDirection dir, double distance,
             MoveErase erase = kErase) {
    LocateRC(row, col);
    AnimSigned(width, 1, dir, distance, kSpeed, erase);
}

// Brackets the part of row 6 at columns s to s + w - 1, shows its value under it, raises the
// value into the line and closes the line up behind it.
void Reduce(int16_t s, int16_t w, const std::string& v, bool wholeHalves) {
    const auto n = int16_t(v.size());
    Bracket(7, s, w, 2);
    // Example: s = 5, w = 4, n = 1. Whole halves give 5 + 2 - 0 = 7, while floor(5 + 2 - 0.5)
    // gives 6.
    const int16_t p = wholeHalves ? int16_t(s + w / 2 - n / 2) : int16_t(std::floor(s + w / 2.0 - n / 2.0));
    LocateRC(8, p);
    isPrint(v);
    StepPause();
    Animate(8, s, w, kUp, 2);
    // g is the distance from the value's start to the end of the bracketed part. The first shift
    // puts the value at column s; the old tail, now at s + g, then moves left by g - n to sit
    // right after the value. For s = 5, w = 5 ("(4+2)"), v = "6", p = 7: g = 3, both shifts are 2
    // columns, and the tail ends up at column 6.
    const int16_t g = int16_t(s + w - p);
    Animate(6, p, 40 - p, kLeft, p - s);
    Animate(6, s + g, 40 - (s + g), kLeft, g - n);
}

void StageIntro(int stage, const std::string& text) {
    Comment(text);
    StepPause();
    MoveArrow(stage);
    StepPause();
}

void StageEnd(bool didSomething, const std::string& emptyComment) {
    if (!didSomething) Comment(emptyComment);
    StepPause();
}

void StageParentheses() {
    // Column 5 is where the copied expression starts on row 6. Each plain term advances the column
    // by its digits, one operator column and one more if it carries a raised exponent.
    int16_t c = 5;
    bool any = false;
    for (int i = 1; i <= WorkCount; ++i) {
        ExprTerm& t = WorkTerms[size_t(i)];
        const int16_t raised = t.Power > 1 ? 1 : 0;
        if (t.Second == 0) {
            c = int16_t(c + Len(t.First) + 1 + raised);
            continue;
        }
        const std::string v = StrNoBlank(t.Value);
        // A parenthesised term spans both numbers plus two parentheses and the inner sign. Once
        // reduced it becomes a plain term holding its value.
        Reduce(c, int16_t(Len(t.First) + Len(t.Second) + 3), v, true);
        c = int16_t(c + v.size() + 1 + raised);
        t.First = t.Value;
        t.Second = 0;
        any = true;
    }
    StageEnd(any, "Since there are no parentheses or brackets in the expression, we just move on to the next "
                  "step.");
}

void StageExponents() {
    StageIntro(2, "Next, evaluate exponents.");
    int16_t c = 5;
    bool any = false;
    for (int i = 1; i <= WorkCount; ++i) {
        ExprTerm& t = WorkTerms[size_t(i)];
        if (t.Power < 2) {
            c = int16_t(c + Len(t.First) + 1);
            continue;
        }
        t.Value = int16_t(std::lround(std::pow(double(t.Value), double(t.Power))));
        t.Power = 1;
        const std::string v = StrNoBlank(t.Value);
        // After the parentheses stage First equals Value. The span covers the base and its raised
        // digit.
        Reduce(c, int16_t(Len(t.First) + 1), v, false);
        c = int16_t(c + v.size() + 1);
        any = true;
    }
    StageEnd(any, "Since there are no exponents in the expression, we just move on to the next step.");
}

// Stages 3 and 4: merge the operations of one rule from left to right on the line.
bool StageMerge(const std::string& opA, const std::string& opB) {
    // Mirrors MergeLeftToRight while also animating it. The column c advances only past operators
    // that are skipped, because a merged value stays at its column and may merge again.
    int16_t c = 5;
    bool any = false;
    int16_t i = 1;
    while (i < WorkCount && WorkCount > 1) {
        const std::string& op = WorkOps[size_t(i)];
        int16_t& a = WorkTerms[size_t(i)].Value;
        const int16_t b = WorkTerms[size_t(i + 1)].Value;
        if (op != opA && op != opB) {
            c = int16_t(c + Len(a) + 1);
            ++i;
            continue;
        }
        // The span of "a op b" is both numbers plus the one-column operator.
        const auto w = int16_t(Len(a) + Len(b) + 1);
        a = Apply(a, op, b);
        Reduce(c, w, StrNoBlank(a), false);
        RemoveTerm(int16_t(i + 1));
        --WorkCount;
        any = true;
    }
    return any;
}

void WorkedEvaluation() {
    RestoreExpression();
    ShowExpression(4, 5);
    // L includes the " = ?" tail of the text, so on row 4 the '?' sits at column 4 + L.
    const auto L = int16_t(ExpressionText().size());
    picGalleryImagePrepare(1, kChartPicture, 10.5, 19, SHOWBORDER);
    picGalleryImageShow(1);
    wbPrepare2(10.5, 0.8, 16, 8, vbWhite, vbBlack);
    wbShow();
    gFirstComment = true;
    Comment("Let's follow the steps in the Order of Operations to evaluate the expression above.");
    StepPause();
    Comment("Let's bring the expression down so we can work with it.");
    StepPause();
    // Copies the expression down to row 6, where the stages work, leaving the "= ?" on row 4.
    Animate(4, 5, L - 3, kDown, 2, kCopy);
    StepPause();
    Comment("Our first step is to evaluate parts of the expression inside parentheses or brackets.");
    // Stage 1's arrow is drawn directly; StageIntro moves it for stages 2 to 4.
    ctrlDrawArrow1Segment(frmPR->picGalleryImage(1), 75, 10, 75, 95, vbRed, "NA", "A");
    StepPause();

    StageParentheses();
    StageExponents();
    StageIntro(3, "Next, evaluate any multiplications or divisions, working from left to right.");
    StageEnd(StageMerge(kTimesOp, kDivideOp),
             "There are no multiplications or divisions in the expression, so we move on to the next step.");
    StageIntro(4, "Finally, evaluate any additions or subtractions, working from left to right.");
    StageEnd(StageMerge("+", "-"), "There are no additions or subtractions in the expression.  Our "
                                   "expression has been completely evaluated.");

    PrintAt(8, 1, " And now we're done!");
    const auto n = int16_t(StrNoBlank(WorkTerms[1].Value).size());
    // Slides the final value right by L - 1 to column 4 + L and then up two rows onto the '?'. For
    // "3+6×2 = ?" (L = 9), "15" lands at column 13.
    Animate(6, 5, n, kRight, L - 1);
    Animate(6, 4 + L, n, kUp, 2);
    StepPause();
}

// The table of callbacks that RunLessonPass drives for this lesson.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Order of Operations";
    s.screens = {ScreenWhyAnOrder, ScreenTheRule, ScreenTheFourRules, ScreenOnToExamples};
    s.rulesAndReminders = -1;
    s.generate = GenerateExpression;
    s.buildChoices = BuildProblemChoices;
    s.question = ShowProblem;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedEvaluation;
    return s;
}();

} // namespace

void OrderOfOperationsLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void order_of_operations::ResetState() {
    state = State();
}

// Describes the original terms, not the working copies, so it is unaffected by an evaluation in
// progress.
std::string order_of_operations::DescribeProblem() {
    std::string s;
    for (int k = 1; k <= OrigCount; ++k) {
        const ExprTerm& t = OrigTerms[size_t(k)];
        s += "(" + DescribeValues({double(t.First), double(t.Second), double(t.Power)}) + t.InnerOp + ")";
        if (k < OrigCount) s += OrigOps[size_t(k)];
    }
    return s;
}
