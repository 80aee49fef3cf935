/*
 * Poses and works through story problems that add or subtract two amounts written in a large and a
 * small unit, where the small units always have to be regrouped. NewDenomProblem draws the
 * measure, the operation and amounts that force regrouping, and stores the result in gDenom. The
 * lesson pass driven by kScript then shows DenomStoryText and offers BuildDenomChoices with the
 * correct answer first; on request it plays the worked solution as column work. The kMeasures row
 * for the measure kind supplies unit names and the screen columns that work needs. answerOf
 * computes the regrouped result that both the choices and the solution use.
 */
#include "lessons/unit03/Denominate_Numbers.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"

namespace denominate_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Filled by LoadDenomTables from the fixed name lists. The exported references below alias
    // these members, so ResetState's assignment to state empties them without rebinding anything.
    std::array<std::string, 12> DenomFamilyName{};
    std::array<std::string, 5> DenomBuildingName{};
    // The problem on screen. NewDenomProblem builds a new one locally and copies it here only once
    // it is complete.
    DenomProblem gDenom{};
};
State state;

} // namespace

std::array<std::string, 12>& DenomFamilyName = state.DenomFamilyName;
std::array<std::string, 5>& DenomBuildingName = state.DenomBuildingName;
DenomProblem& gDenom = state.gDenom;

namespace {

using namespace platform::colors;
// A one-character string holding a carriage return, put in front of a message so that it starts on
// a new line.
const std::string kBreak(1, '\r');

// Values of MeasureKind and DenomOperation. The measure kinds also index kMeasures and
// kChoiceOffsets, whose row 0 is empty.
constexpr int16_t kTime = 1;
constexpr int16_t kLength = 2;
constexpr int16_t kAddition = 1;

// Entry 0 is empty so that the indexes 1 to 11 drawn by Rand line up with the names.
// kBuildingNames keeps the same layout for 1 to 4.
const std::array<const char*, 12> kFamilyNames = {"",       "Atkins",     "Becker",   "Ruiz",
                                                  "Wong",   "Cohen",      "Singh",    "Makassa",
                                                  "Nguyen", "Al-Shirawi", "Hironaka", "Vernier"};
const std::array<const char*, 5> kBuildingNames = {"", "house", "apartment", "summer cottage", "bedrooms"};

// How a measure is written in the texts and laid out in the column work.
struct Measure {
    int16_t perLarge;
    const char* largeUnits; // "hours"
    const char* oneLarge;   // "hour"
    const char* figureGap;  // between the large number and the small one in the figure
    double labelCol;
    const char* labels[2];
    double barEnd;
    double smallCol;      // the small units of the amounts
    double addLargeWidth; // the slid large number of a sum
    double addSmallCol, addSmallWidth;
    double subLargeWidth; // the slid large number of a rewritten top amount
    double subSmallWidth; // its slid small units, from smallCol (time: from column 13)
};

// Indexed by MeasureKind 1 to 3. perLarge is the regrouping factor: 60 minutes per hour, 3 feet
// per yard, 4 quarts per gallon. The columns place the figure labels, the bar and the slid pieces
// of the column work, so changing the width of a unit's text means changing these columns too.
const Measure kMeasures[4] = {
    {},
    {60, "hours", "hour", " hours  ", 25, {"<--- Monday", "<--- Tuesday"}, 23, 14, 1, 13, 3, 1, 3},
    {3, "yards", "yard", " yards  ", 25, {"<--- Tuesday", "<--- Wednesday"}, 23, 15, 2, 15, 1, 3, 6},
    {4, "gallons", "gallon", " gallons ", 27, {"<-- today", "<-- yesterday"}, 25, 16, 2, 16, 1, 2, 1},
};

// The four answers as (large, small) offsets from the correct one, by measure and operation.
struct Offset {
    int16_t large, small;
};
// Indexed as [MeasureKind][DenomOperation][choice - 1]. The first offset of every row is {0, 0},
// which is why the correct answer lands in choice 1. Each row's four offsets differ, so the four
// texts differ. For example, in a gallons subtraction the answer of 3 quarts becomes 2 quarts in
// the third choice.
const Offset kChoiceOffsets[4][3][4] = {
    {},
    {{}, {{0, 0}, {1, 0}, {0, 1}, {-1, 0}}, {{0, 0}, {1, 0}, {0, 1}, {-1, 0}}},
    {{}, {{0, 0}, {1, 0}, {0, 1}, {-1, 0}}, {{0, 0}, {1, 0}, {0, -1}, {-1, 0}}},
    {{}, {{0, 0}, {1, 0}, {0, 1}, {-1, 0}}, {{0, 0}, {-1, 0}, {0, -1}, {1, 0}}},
};

const Measure& measureOf(const DenomProblem& p) {
    return kMeasures[p.MeasureKind];
}

std::string num(int32_t n) {
    return StrNoBlank(n);
}

// The small unit's name for a count of n.
std::string smallUnits(int16_t measureKind, int32_t n) {
    switch (measureKind) {
    case kTime:
        return "minutes";
    case kLength:
        return n == 1 ? "foot" : "feet";
    default:
        return "quarts";
    }
}

// For example, measure kind 1 with 9 and 30 gives "9 hours 30 minutes".
std::string amountText(int16_t measureKind, int32_t large, int32_t small) {
    return num(large) + " " + kMeasures[measureKind].largeUnits + " " + num(small) + " " +
           smallUnits(measureKind, small);
}

// T + 1 and R of a sum, or D - 1 and B of a difference: the regrouped answer.
struct Regrouped {
    int32_t large, small;
};

// Assumes the draw always forces regrouping. For example, 5 h 40 min + 3 h 50 min gives 9 h 30 min
// (40 + 50 - 60 = 30), and 6 h 10 min - 2 h 40 min gives 3 h 30 min (10 + 60 - 40 = 30).
Regrouped answerOf(const DenomProblem& p) {
    const int16_t per = SmallPerLarge(p.MeasureKind);
    if (p.DenomOperation == kAddition) return {p.Big1 + p.Big2 + 1, p.Small1 + p.Small2 - per};
    return {p.Big1 - p.Big2 - 1, p.Small1 + per - p.Small2};
}

// ---- Concept screen ---------------------------------------------------------------------------

void screenDenominateNumbers() {
    LocateRC(3, 1);
    Say("  The numbers that we use in everyday life often include measurements.");
    Say(kBreak + "In this lesson we will work with \\yDENOMINATE NUMBERS\\w.  A denominate " +
        "number is an amount together with its unit of measurement.");
    Say(kBreak + "Here are some examples of denominate numbers:");
    Say(kBreak + "   3 miles");
    Say("   6 hours");
    Say("  12 ounces");
    Say(kBreak + "Now let's try solving some problems involving denominate numbers.");
}

// ---- Problem pass -----------------------------------------------------------------------------

void buildChoices() {
    // BuildDenomChoices puts the correct answer in slot 1, so CorrectChoice is fixed at 1 and the
    // arrangement of the boxes is left to the kNoneOfTheAboveShuffled mode.
    Choices = BuildDenomChoices(gDenom);
    CorrectChoice = 1;
    choiceMode = kNoneOfTheAboveShuffled;
}

void showDenomProblem() {
    // The story wraps from row 4, column 1. The worked solution shows it again before drawing its
    // figure.
    WrapAt(4, 1, DenomStoryText(gDenom));
}

// The answers run to 19 characters ("10 hours 40 minutes"), more than a box of 16 columns holds
// in the panel's font: wider boxes and a smaller font keep every answer whole.
void boxLayout() {
    PassRow = 12;
    picAnswerSetParameters({.width = 19, .font = "Courier New", .size = 14});
}

// ---- Worked solution --------------------------------------------------------------------------

std::string reminder(const Measure& m, int16_t measureKind) {
    return "  \\r(There are " + num(m.perLarge) + " " + smallUnits(measureKind, m.perLarge) + " in 1 " +
           m.oneLarge + ".)\\k";
}

void drawFigure(const DenomProblem& p) {
    const Measure& m = measureOf(p);
    // Only a lengths subtraction has a top amount of 1 foot (Small1 is 1 there), so only then is
    // the top unit singular. Every other small amount in the figure is plural.
    const bool footOnTop = p.MeasureKind == kLength && p.DenomOperation != kAddition;
    const std::string topUnits = footOnTop ? "foot" : smallUnits(p.MeasureKind, 2);
    PrintAt(12, 5, num(p.Big1) + m.figureGap + num(p.Small1) + " " + topUnits);
    PrintAt(12, m.labelCol, m.labels[0]);
    PrintAt(13, 5, num(p.Big2) + m.figureGap + num(p.Small2) + " " + smallUnits(p.MeasureKind, 2));
    PrintAt(13, m.labelCol, m.labels[1]);
    // The sign sits in column 3, left of the lower amount. The bar on row 14 runs from column 3 to
    // the measure's barEnd, and the result goes on row 15 below it.
    PrintAt(13, 3, p.DenomOperation == kAddition ? "+" : "-");
    isDrawHorizLine(14, 3, float(m.barEnd), 2);
    StepPause();
}

std::string additionOpening(const DenomProblem& p) {
    switch (p.MeasureKind) {
    case kTime:
        return "We want to find out how long " + p.StoryName + " worked.";
    case kLength:
        return "We want to find out how much fencing was installed.";
    default:
        return "We want to find out how much paint was used.";
    }
}

std::string additionAnswer(const DenomProblem& p, const Regrouped& a) {
    switch (p.MeasureKind) {
    case kTime:
        return p.StoryName + " worked " + num(a.large) + " hours " + num(a.small) + " minutes.";
    case kLength:
        // The regrouped small amount of a lengths sum is always 1, hence the singular foot.
        return p.StoryName + " installed " + num(a.large) + " yards " + num(a.small) + " foot of fencing.";
    default:
        return "The " + p.StoryName + " family used " + num(a.large) + " gallons " + num(a.small) +
               " quarts of paint.";
    }
}

// The sum before regrouping, its small units ending in the column of those above.
void printUnregroupedSum(const DenomProblem& p) {
    const Measure& m = measureOf(p);
    const int32_t smallSum = p.Small1 + p.Small2;
    std::string gap = m.figureGap;
    // The time gap has two spaces, so a three-digit minute sum such as 55 + 50 = 105 drops one
    // space to end where the two-digit minutes above end. Lengths and gallons keep the measure's
    // gap, because their sums are always one digit (4 feet, 6 quarts).
    if (p.MeasureKind == kTime) gap = smallSum < 100 ? " hours  " : " hours ";
    PrintAt(15, 5, num(p.Big1 + p.Big2) + gap + num(smallSum) + " " + smallUnits(p.MeasureKind, smallSum));
    StepPause();
}

void solveAddition(const DenomProblem& p) {
    const Measure& m = measureOf(p);
    const Regrouped a = answerOf(p);
    const int32_t smallSum = p.Small1 + p.Small2;
    WipeAndSay(additionOpening(p));
    WipeAndSay("To find the answer we should add the two numbers.");
    drawFigure(p);
    // The unregrouped sum goes on row 15 first, so that the regrouped pieces printed on row 16 can
    // then slide up over it.
    printUnregroupedSum(p);
    // For lengths the small sum is always 4 feet, giving 1 yard 1 foot. For gallons, 6 quarts give
    // 1 gallon 2 quarts.
    WipeAndSay(num(smallSum) + " " + smallUnits(p.MeasureKind, smallSum) + " can be simplified to 1 " +
               m.oneLarge + " " + num(a.small) + " " + smallUnits(p.MeasureKind, a.small) + "." +
               reminder(m, p.MeasureKind));
    WipeAndSay(std::string("We will add 1 to the ") + m.largeUnits + " and change the " +
               smallUnits(p.MeasureKind, 2) + " to " + num(a.small) + ".");
    // The regrouped large number and the new small count are printed on row 16 and then slid
    // upward with erasing, replacing the unregrouped values piece by piece. addLargeWidth is 2 for
    // yards and gallons because their sums have two digits.
    PrintAt(16, 5, num(a.large));
    Delay(0.5);
    PrintAt(16, m.smallCol, num(a.small));
    StepPause();
    Anim(16, 5, m.addLargeWidth, 1, kUp, 1, 250, kErase);
    Delay(0.5);
    Anim(16, m.addSmallCol, m.addSmallWidth, 1, kUp, 1, 250, kErase);
    StepPause();
    // A lengths sum always regroups to exactly 1 foot, so the unit word at column 17 must also
    // change from feet to foot. Times keep at least 10 minutes and gallons keep 2 quarts, so their
    // plural units stay.
    if (p.MeasureKind == kLength) {
        WipeAndSay("Since the number of feet is 1, we will change " + QuoteText("feet") + " to " +
                   QuoteText("foot") + ".");
        PrintAt(16, 17, "foot");
        StepPause();
        Anim(16, 17, 4, 1, kUp, 1, 250, kErase);
        StepPause();
    }
    WipeAndSay(additionAnswer(p, a));
}

std::string subtractionOpening(const DenomProblem& p) {
    switch (p.MeasureKind) {
    case kTime:
        return "We want to find how much longer " + p.StoryName + " worked on Monday than on Tuesday.";
    case kLength:
        return "We want to find out how much more fencing was installed on Tuesday.";
    default:
        return "We want to find out how much more paint was used today.";
    }
}

std::string subtractionAnswer(const DenomProblem& p, const Regrouped& a) {
    switch (p.MeasureKind) {
    case kTime:
        return p.StoryName + " worked " + num(a.large) + " hours " + num(a.small) +
               " minutes longer on Monday.";
    case kLength:
        // A lengths difference always leaves 2 feet (1 + 3 - 2), hence the plural.
        return "They installed " + num(a.large) + " yards " + num(a.small) + " feet more fencing on Tuesday.";
    default:
        return "The " + p.StoryName + " family used " + num(a.large) + " gallons " + num(a.small) +
               " quarts more paint today.";
    }
}

// The rewritten top amount in the staging row above the figure, then slid down over it.
void rewriteTopAmount(const DenomProblem& p) {
    const Measure& m = measureOf(p);
    // The borrowed large unit is added to the top small units: 45 minutes become 105, 1 foot
    // becomes 4 feet, and 2 quarts become 6.
    const int32_t small = p.Small1 + m.perLarge;
    PrintAt(11, 5, num(p.Big1 - 1));
    Delay(0.5);
    // For time, a three-digit minute count starts one column further left (13 rather than 14) so
    // that it ends where the figure's two-digit minutes end. Only lengths rewrite the unit text,
    // because the top unit changes from foot to feet.
    if (p.MeasureKind == kTime)
        PrintAt(11, small >= 100 ? 13 : 14, num(small));
    else if (p.MeasureKind == kLength)
        PrintAt(11, m.smallCol, num(small) + " feet");
    else
        PrintAt(11, m.smallCol, num(small));
    StepPause();
    // Row 11 lies above the figure, so sliding down puts the rewritten top amount over the
    // original one on row 12. For time, the small part always slides from column 13 with width 3,
    // which covers either placement.
    Anim(11, 5, m.subLargeWidth, 1, kDown, 1, 250, kErase);
    Delay(0.5);
    Anim(11, p.MeasureKind == kTime ? 13 : m.smallCol, m.subSmallWidth, 1, kDown, 1, 250, kErase);
    StepPause();
}

void solveSubtraction(const DenomProblem& p) {
    const Measure& m = measureOf(p);
    const Regrouped a = answerOf(p);
    const int16_t kind = p.MeasureKind;
    const int32_t rewritten = p.Small1 + m.perLarge;
    WipeAndSay(subtractionOpening(p));
    WipeAndSay("To find the answer we should subtract.");
    drawFigure(p);
    // The draw makes this always true: time differences have Small2 above Small1, lengths take 2
    // feet from 1 foot, and gallons take 3 quarts from 2.
    WipeAndSay("We cannot take " + num(p.Small2) + " " + smallUnits(kind, p.Small2) + " away from " +
               num(p.Small1) + " " + smallUnits(kind, p.Small1) + ".  ");
    WipeAndSay("We will rewrite the top number as " + num(p.Big1 - 1) + " " + m.largeUnits + " " +
               num(rewritten) + " " + smallUnits(kind, rewritten) + "." + reminder(m, kind));
    rewriteTopAmount(p);
    WipeAndSay("Now we can subtract.");
    // One-digit results in yards or gallons move one column right so that they line up under the
    // two-digit amounts above. Time results have at most 4 hours, one digit like the amounts
    // above, so they stay in column 5.
    const double col = kind == kTime || a.large >= 10 ? 5 : 6;
    PrintAt(15, col, num(a.large) + m.figureGap + num(a.small) + " " + smallUnits(kind, a.small));
    StepPause();
    WipeAndSay(subtractionAnswer(p, a));
}

void workedSolution() {
    showDenomProblem();
    StepPause();
    // Opens the box that the WipeAndSay steps of either branch write into.
    OpenMessageBox(19, 37, 4);
    if (gDenom.DenomOperation == kAddition)
        solveAddition(gDenom);
    else
        solveSubtraction(gDenom);
}

// Built once during static initialisation. RunLessonPass, called from DenominateNumbersLesson,
// drives the screens, generation, choices and worked solution through these hooks.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Denominate Numbers";
    s.setUp = LoadDenomTables;
    s.screens = {screenDenominateNumbers};
    s.generate = NewDenomProblem;
    s.buildChoices = buildChoices;
    s.question = showDenomProblem;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

// The amounts of one measure and operation; false when the draw is to be made again.
bool drawAmounts(DenomProblem& p) {
    // Rand's result is narrowed to int16_t to fit the DenomProblem fields; every range drawn here
    // is well inside that type.
    auto draw = [](int lo, int hi) { return int16_t(Rand(lo, hi)); };
    const bool add = p.DenomOperation == kAddition;
    switch (p.MeasureKind) {
    case kTime: {
        p.Big1 = draw(4, 7);
        p.Small1 = draw(10, 59);
        p.Big2 = draw(2, 5);
        p.Small2 = draw(10, 59);
        // A time sum must regroup: more than 69 minutes leaves at least 10 after taking 60. For
        // example, 5 h 40 min + 3 h 50 min is 570 minutes with 90 minutes of small units, so it is
        // accepted.
        const int minutes = (p.Big1 + p.Big2) * 60 + p.Small1 + p.Small2;
        // Under 9.9 hours (594 minutes) the regrouped sum keeps one digit of hours.
        if (add) return minutes < 594 && p.Small1 + p.Small2 > 69;
        // A time difference must borrow (Small2 above Small1) and still leave at least 2 hours
        // after borrowing.
        return p.Small2 > p.Small1 && p.Big1 - p.Big2 >= 3;
    }
    case kLength:
        p.Big1 = draw(10, 30);
        // Lengths and gallons fix their small amounts, so regrouping is always needed and always
        // comes out the same. The sums are 2 + 2 feet and 3 + 3 quarts; the differences are 1 - 2
        // feet and 2 - 3 quarts.
        p.Small1 = add ? 2 : 1;
        p.Big2 = draw(10, 30);
        p.Small2 = 2;
        // Sums are always accepted. A difference needs the top yards at least 3 above the bottom
        // ones, so that at least 2 remain after borrowing.
        return add || p.Big1 - p.Big2 >= 3;
    default:
        p.Big1 = draw(15, 30);
        p.Small1 = add ? 3 : 2;
        p.Big2 = draw(15, 30);
        p.Small2 = 3;
        return add || p.Big1 - p.Big2 >= 3;
    }
}

} // namespace

void LoadDenomTables() {
    for (size_t k = 0; k < DenomFamilyName.size(); ++k)
        DenomFamilyName[k] = kFamilyNames[k];
    for (size_t k = 0; k < DenomBuildingName.size(); ++k)
        DenomBuildingName[k] = kBuildingNames[k];
}

int16_t SmallPerLarge(int16_t measureKind) {
    return kMeasures[measureKind].perLarge;
}

void NewDenomProblem() {
    DenomProblem p;
    // Measure and operation are drawn once; only the amounts are redrawn until drawAmounts accepts
    // them, and limit counts each attempt.
    p.MeasureKind = int16_t(Rand(1, 3));
    p.DenomOperation = int16_t(Rand(1, 2));
    numbers::DrawLimit limit("amounts for a problem in two units");
    do
        limit.count();
    while (!drawAmounts(p));
    switch (p.MeasureKind) {
    case kTime:
        // Index 0 of DenomFamilyName is empty, so names are drawn from 1 to 11.
        p.StoryName = "Mr. " + DenomFamilyName[size_t(Rand(1, 11))];
        p.Pronoun = "he";
        break;
    case kLength:
        // Only the time story uses Pronoun and only the gallons story uses Building; the other
        // stories leave them empty.
        p.StoryName = "Torkelson Fence Company";
        break;
    default:
        p.StoryName = DenomFamilyName[size_t(Rand(1, 11))];
        p.Building = DenomBuildingName[size_t(Rand(1, 4))];
        break;
    }
    gDenom = p;
}

std::string DenomStoryText(const DenomProblem& p) {
    const bool add = p.DenomOperation == kAddition;
    const std::string b1 = num(p.Big1), s1 = num(p.Small1), b2 = num(p.Big2), s2 = num(p.Small2);
    switch (p.MeasureKind) {
    case kTime:
        return p.StoryName + " worked " + b1 + " hours " + s1 + " minutes on Monday and " + b2 + " hours " +
               s2 + " minutes on Tuesday.  " +
               (add ? "How long did " + p.Pronoun + " work all together?"
                    : "How much longer did " + p.Pronoun + " work on Monday than on Tuesday?");
    case kLength:
        // The top amount of a lengths subtraction is 1, hence foot there.
        return p.StoryName + " installed " + b1 + " yards " + s1 + (add ? " feet" : " foot") +
               " of fencing on Tuesday and " + b2 + " yards " + s2 + " feet on Wednesday.  " +
               (add ? "How much did they install all together on the two days?"
                    : "How much more did they install on Tuesday?");
    default:
        return "The " + p.StoryName + " family is painting their " + p.Building + ".  They used " + b1 +
               " gallons " + s1 + " quarts of paint today and " + b2 + " gallons " + s2 +
               " quarts yesterday.  " +
               (add ? "How much paint did they use all together on the two days?"
                    : "How much more paint did they use today than yesterday?");
    }
}

// Each choice applies its kChoiceOffsets offset to the regrouped answer, and slot 0 is left
// untouched. For example, 12 yd 2 ft + 15 yd 2 ft has the answer 28 yards 1 foot, and the other
// choices are 29 yards 1 foot, 28 yards 2 feet and 27 yards 1 foot.
ChoiceTexts BuildDenomChoices(const DenomProblem& p) {
    const Regrouped a = answerOf(p);
    ChoiceTexts c;
    for (int k = 0; k < 4; ++k) {
        const Offset& o = kChoiceOffsets[p.MeasureKind][p.DenomOperation][k];
        c[size_t(k + 1)] = amountText(p.MeasureKind, a.large + o.large, a.small + o.small);
    }
    return c;
}

} // namespace denominate_numbers

void DenominateNumbersLesson() {
    RunLessonPass(denominate_numbers::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void denominate_numbers::ResetState() {
    // Assigns into the existing state object, so the exported references keep pointing at the
    // reset members.
    state = State();
}

// The story text alone identifies the problem, since it carries every drawn amount, the name and
// the operation.
std::string denominate_numbers::DescribeProblem() {
    return DenomStoryText(gDenom);
}
