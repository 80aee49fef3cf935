/*
 * Builds two-amount story problems about attendance, production or driving, asks for the total or
 * for how many more, offers four nearby numeric choices and shows a worked addition or subtraction
 * with labelled amounts. FillStoryTables copies the name lists into the one-based tables.
 * GenerateStory draws the kind, the operation, two different amounts and the names the kind needs,
 * writing day periods into gPeriodName. QuestionText must run before WorkedSolution: it writes the
 * year periods of a production story and fills the larger and smaller amounts and periods that the
 * how-many-more texts read. gStory holds the current story between the LessonScript callbacks.
 */
#include "lessons/unit01/Word_Problems_1.h"

#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/stop.h"

#include <cstdlib>

namespace word_problems_1 {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gFamilyName[11]{};
    std::string gCompanyName[6]{};
    std::string gProductName[6]{};
    std::string gDayName[9]{};
    std::string gEventName[5]{};
    std::string gPeriodName[3]{};
    // The current story, replaced by Generate and updated by QuestionText.
    Story gStory{};
};
State state;

} // namespace

std::string (&gFamilyName)[11] = state.gFamilyName;
std::string (&gCompanyName)[6] = state.gCompanyName;
std::string (&gProductName)[6] = state.gProductName;
std::string (&gDayName)[9] = state.gDayName;
std::string (&gEventName)[5] = state.gEventName;
std::string (&gPeriodName)[3] = state.gPeriodName;

namespace {

// Ten names for gFamilyName[1..10]; the driving story draws 1 to 10.
const char* const kFamilies[] = {"Baker",   "Ruiz",   "Wong",       "Cohen",    "Singh",
                                 "Makassa", "Nguyen", "Al-Shirawi", "Hironaka", "Vernier"};
// A company makes the product of the same row.
const char* const kCompanies[] = {"Acme Music", "Regal Vessels", "Fury Sleds", "Environics",
                                  "Livingstone Furniture"};
const char* const kProducts[] = {"trumpets", "sailboats", "bobsleds", "modular homes",
                                 "mahogany computer desks"};
const char* const kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                             "Friday", "Saturday", "Sunday",    "Monday"};
const char* const kEvents[] = {"exhibit", "lecture", "conference", "trial"};
// First years of the three year pairs of a production story.
const char* const kYears[] = {"", "2003", "2004", "2005", "2006"};

// Copies N texts into table[1..N]; the table must hold N + 1 entries, as each State array does.
template <size_t N> void Fill(std::string* table, const char* const (&texts)[N]) {
    for (size_t i = 0; i < N; ++i)
        table[i + 1] = texts[i];
}

int16_t Draw(int lo, int hi) {
    return static_cast<int16_t>(Rand(lo, hi));
}

// Day d and d + 1 become the two periods; d is at most 7, so d + 1 reaches at most entry 8, the
// repeated Monday.
void SetDayPeriods(int16_t day) {
    gPeriodName[1] = gDayName[day];
    gPeriodName[2] = gDayName[day + 1];
}

std::string StorySentence(const Story& s) {
    const std::string a = StrNoBlank(s.a), b = StrNoBlank(s.b);
    // Reads the periods from gPeriodName, so a production story's years must already be set, as
    // QuestionText does just before calling this.
    const std::string &p1 = gPeriodName[1], &p2 = gPeriodName[2];
    switch (s.kind) {
    case kAttendance:
        // "exhibit" is the only event starting with a vowel, so it alone takes "an".
        return a + (s.event == "exhibit" ? " people attended an " : " people attended a ") + s.event +
               " on " + p1 + " and " + b + " attended on " + p2 + ".  ";
    case kProduction:
        return s.company + " produced " + a + " " + s.product + " in " + p1 + " and " + b + " " + s.product +
               " in " + p2 + ".  ";
    default:
        return "The " + s.family + " family drove " + a + " miles on " + p1 + " and " + b + " miles on " +
               p2 + ".  ";
    }
}

std::string Question(const Story& s) {
    // Read only by the how-many-more forms; largerPeriod and smallerPeriod are set by
    // QuestionText.
    const std::string than = s.largerPeriod + " than on " + s.smallerPeriod + "?";
    switch (s.kind) {
    case kAttendance:
        return s.operation == kTotal ? "What was the total attendance for both days?"
                                     : "How many more attended on " + than;
    case kProduction:
        return s.operation == kTotal ? "What was the total production of " + s.product + " for both years?"
                                     : "How many more " + s.product + " were produced in " + s.largerPeriod +
                                           " than in " + s.smallerPeriod + "?";
    default:
        return s.operation == kTotal ? "How many miles did they drive all together?"
                                     : "How many more miles did they drive on " + than;
    }
}

// The note labels of each kind of story: the words before the period for a total and for
// how-many-more, and the label of a total.
struct KindLabels {
    const char* total;
    const char* more;
    const char* totalResult;
};

const KindLabels& LabelsOf(int16_t kind) {
    static const KindLabels kLabels[4] = {
        {},
        {" Attendance on ", " Attendance on ", " Total Attendance "},
        {" Production in ", " production in ", " Total Production "},
        {" Miles driven on ", " Miles driven on ", " Total miles driven "},
    };
    // kind must be 1 to 3, the StoryKind values; entry 0 holds null pointers.
    return kLabels[kind];
}

std::string Goal(const Story& s) {
    if (s.operation == kTotal) {
        switch (s.kind) {
        case kAttendance:
            return "We want to find the total attendance for both days.";
        case kProduction:
            return "We want to find the total production of " + s.product + " for both years.";
        default:
            return "We want to find how many miles they drove all together.";
        }
    }
    switch (s.kind) {
    case kAttendance:
        return "We want to find how many more attended on " + s.largerPeriod + " than on " + s.smallerPeriod +
               ".";
    case kProduction:
        return "We want to find how many more " + s.product + " were produced in " + s.largerPeriod +
               " than in " + s.smallerPeriod + ".";
    default:
        return "We want to find how many more miles they drove on " + s.largerPeriod + " than on " +
               s.smallerPeriod + ".";
    }
}

std::string Closing(const Story& s, int32_t result) {
    const std::string r = StrNoBlank(result);
    if (s.operation == kTotal) {
        switch (s.kind) {
        case kAttendance:
            return "The total attendance for both days was " + r + ".";
        case kProduction:
            return "The total production of " + s.product + " for both years was " + r + ".";
        default:
            return "All together they drove " + r + " miles.";
        }
    }
    switch (s.kind) {
    case kAttendance:
        return r + " more people attended on " + s.largerPeriod + " than on " + s.smallerPeriod + ".";
    case kProduction:
        return r + " more " + s.product + " were produced in " + s.largerPeriod + " than in " +
               s.smallerPeriod + ".";
    default:
        return "They drove " + r + " more miles on " + s.largerPeriod + " than on " + s.smallerPeriod + ".";
    }
}

// A note label: the words, the period and the closing blank.
std::string Label(const std::string& words, const std::string& period) {
    // For example, " Attendance on " with "Monday" gives " Attendance on Monday ".
    std::string label = words;
    label.append(period).append(" ");
    return label;
}

} // namespace

void FillStoryTables() {
    Fill(gFamilyName, kFamilies);
    Fill(gCompanyName, kCompanies);
    Fill(gProductName, kProducts);
    Fill(gDayName, kDays);
    Fill(gEventName, kEvents);
}

Story GenerateStory() {
    Story s;
    // The draw order is fixed: kind, operation, the amount pairs, then the kind's own draws, so
    // the same seed reproduces the story.
    s.kind = Draw(1, 3);
    s.operation = Draw(1, 2);
    numbers::DrawLimit limit("two different numbers for a story problem");
    do {
        limit.count();
        s.a = Draw(200, 499);
        s.b = Draw(200, 499);
    } while (s.a == s.b);
    switch (s.kind) {
    case kAttendance:
        s.day = Draw(1, 7);
        SetDayPeriods(s.day);
        s.event = gEventName[Draw(1, 4)];
        break;
    case kProduction: {
        // One row picks both names so the company matches its product; the years are named later
        // by QuestionText.
        const int16_t row = Draw(1, 5);
        s.company = gCompanyName[row];
        s.product = gProductName[row];
        s.yearPair = Draw(1, 3);
        break;
    }
    case kDriving:
        s.family = gFamilyName[Draw(1, 10)];
        s.day = Draw(1, 7);
        SetDayPeriods(s.day);
        break;
    default:
        platform::stopProgram();
    }
    return s;
}

std::string QuestionText(Story& s) {
    if (s.kind == kProduction) {
        // yearPair picks consecutive years from kYears; 2 gives "2004" and "2005".
        gPeriodName[1] = kYears[s.yearPair];
        gPeriodName[2] = kYears[s.yearPair + 1];
    }
    if (s.operation == kHowManyMore) {
        // GenerateStory keeps a and b apart, so there is no tie and firstLarger decides the order.
        const bool firstLarger = s.a > s.b;
        s.larger = firstLarger ? s.a : s.b;
        s.smaller = firstLarger ? s.b : s.a;
        s.largerPeriod = gPeriodName[firstLarger ? 1 : 2];
        s.smallerPeriod = gPeriodName[firstLarger ? 2 : 1];
    }
    return StorySentence(s) + Question(s);
}

int32_t StoryAnswer(const Story& s) {
    // abs(a - b) equals larger - smaller, so this does not depend on QuestionText having run.
    return s.operation == kTotal ? s.a + s.b : std::abs(s.a - s.b);
}

void BuildStoryChoices(const Story& s, ChoiceTexts& choices) {
    // The wrong choices n - 2, n - 1 and n + 1 differ from n and from each other, so no redraw is
    // needed; 735 gives 733, 734 and 736.
    const int32_t n = StoryAnswer(s);
    choices[1] = StrNoBlank(n);
    choices[2] = StrNoBlank(n - 2);
    choices[3] = StrNoBlank(n - 1);
    choices[4] = StrNoBlank(n + 1);
}

SolutionTexts WorkedSolution(const Story& s) {
    SolutionTexts t;
    const bool total = s.operation == kTotal;
    const KindLabels& labels = LabelsOf(s.kind);
    // For how-many-more the larger amount goes on top so the subtraction stays positive; this
    // reads larger and smaller, which QuestionText fills.
    t.top = total ? s.a : s.larger;
    t.bottom = total ? s.b : s.smaller;
    t.result = total ? t.top + t.bottom : t.top - t.bottom;
    t.sign.assign(1, total ? '+' : '-');
    t.goal = Goal(s);
    t.method = total ? "To do this we should add the two numbers." : "To do this we should subtract.";
    const std::string label = total ? labels.total : labels.more;
    t.topLabel = Label(label, total ? gPeriodName[1] : s.largerPeriod);
    t.bottomLabel = Label(label, total ? gPeriodName[2] : s.smallerPeriod);
    t.resultLabel = total ? labels.totalResult : " Difference ";
    t.closing = Closing(s, t.result);
    // The amounts are three digits at columns 5 to 7, so the result's last digit lands at 7: 735
    // starts at 5, 87 at 6, 7 at 7.
    t.resultCol = static_cast<int16_t>(5 + (t.result < 100 ? 1 : 0) + (t.result < 10 ? 1 : 0));
    return t;
}

} // namespace word_problems_1

namespace {

using namespace word_problems_1;

void ConceptScreen() {
    PrintAt(3, 1, "In this lesson we will use addition     ");
    isPrint("and subtraction to solve word problems. ");
    StepPause();
    PrintAt(6, 1, "Let's look at some examples.");
    StepPause();
}

auto& gStory = word_problems_1::state.gStory;

// Replaces the whole story, clearing larger, smaller and their periods from the previous problem.
void Generate() {
    gStory = GenerateStory();
}

void BuildChoices() {
    BuildStoryChoices(gStory, Choices);
    CorrectChoice = 1;
}

void Question() {
    LocateRC(5, 1);
    // QuestionText also updates gStory, so each display of the question refills the how-many-more
    // fields.
    WordWrapNarrow38(QuestionText(gStory));
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 15;
    picAnswerSetParameters(kTwoColumnBoxes);
}

// A number on the panel with a note label to its right and an arrow from the label to it.
void TaggedNumber(int16_t note, double row, double col, int32_t value, float labelRow,
                  const std::string& label, platform::Color colr) {
    PrintAt(row, col, StrNoBlank(value));
    lblNotesPrepare(note, labelRow, 15, label, colr, platform::vbBlack, "", -1, 0, 12);
    lblNotesShow(note);
    // The arrow runs from column 16, beside the label, left to column 10, to the right of the
    // number.
    isDrawArrow1Segment(row, 16, row, 10, colr, "NA", "A");
}

void WorkedSolution() {
    // Showing the question again reruns QuestionText, so gStory's larger and smaller fields are
    // set before the texts below read them.
    Question();
    StepPause();
    // Qualified to call the story-texts builder rather than this function of the same name.
    const SolutionTexts t = word_problems_1::WorkedSolution(gStory);
    OpenMessageBox(20, 38, 4);
    wbWordWrap(t.goal);
    StepPause();
    WipeAndWrap(t.method);
    StepPause();
    TaggedNumber(1, 12, 5, t.top, 12.1f, t.topLabel, platform::vbYellow);
    TaggedNumber(2, 13, 5, t.bottom, 13.25f, t.bottomLabel, platform::vbYellow);
    // The sign stands left of the second amount, and the rule under both amounts spans columns 3
    // to 7.
    PrintAt(13, 3, t.sign);
    isDrawHorizLine(14, 3, 7, 2);
    StepPause();
    TaggedNumber(3, 15, t.resultCol, t.result, 15.2f, t.resultLabel, platform::vbCyan);
    StepPause();
    WipeAndWrap(t.closing);
    StepPause();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Word Problems";
    s.screens = {ConceptScreen};
    // setUp fills the tables that GenerateStory indexes.
    s.setUp = FillStoryTables;
    s.generate = Generate;
    s.buildChoices = BuildChoices;
    s.question = Question;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSolution;
    return s;
}();

} // namespace

void WordProblems1Lesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void word_problems_1::ResetState() {
    // The array references and gStory stay bound to state's members; after this the tables are
    // empty until FillStoryTables runs again.
    state = State();
}

std::string word_problems_1::DescribeProblem() {
    const Story& s = gStory;
    // The numeric fields go through DescribeValues and the four names are appended directly;
    // larger, smaller and the periods are left out because they follow from these.
    return DescribeValues({double(s.kind), double(s.operation), double(s.a), double(s.b), double(s.day),
                           double(s.yearPair)}) +
           s.event + s.company + s.product + s.family;
}
