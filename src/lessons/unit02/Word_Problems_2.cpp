/*
 * Builds and presents a multiply-or-divide word problem of three kinds: attendance over two days,
 * production over two years, and a car trip's miles and gallons. FillTables fills the name tables,
 * and GenerateStory draws from them into a Story held in gStory. QuestionText, BuildChoices,
 * SolutionMessages and StoryCalculation derive text and numbers from that story by filling {name}
 * templates or computing values. Period names live in the shared gPeriodName: kind 1 sets them
 * when the story is drawn, but kind 2 sets them only when QuestionText runs, so the question must
 * be built before the worked messages.
 */
#include "lessons/unit02/Word_Problems_2.h"

#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/stop.h"

namespace word_problems_2 {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // These name tables are indexed from 1, with slot 0 left empty. They all start empty and hold
    // names only after FillTables runs.
    std::array<std::string, 11> gFamilyName{};
    std::array<std::string, 6> gCompanyName{};
    std::array<std::string, 6> gProductName{};
    std::array<std::string, 9> gDayName{};
    std::array<std::string, 5> gEventName{};
    // Slots 1 and 2 name the earlier and the later period, read as {P1} and {P2}.
    std::array<std::string, 3> gPeriodName{};
    Story gStory{};
};
State state;

} // namespace

std::array<std::string, 11>& gFamilyName = state.gFamilyName;
std::array<std::string, 6>& gCompanyName = state.gCompanyName;
std::array<std::string, 6>& gProductName = state.gProductName;
std::array<std::string, 9>& gDayName = state.gDayName;
std::array<std::string, 5>& gEventName = state.gEventName;
std::array<std::string, 3>& gPeriodName = state.gPeriodName;

namespace {

// Texts of the lesson. A {name} stands for a value of the story: n, m, nm (n x m), P1 and P2
// (the two periods), event, company, product, family. Rows are story kinds 1 to 3, columns the
// operations multiply and divide.
const char* const kQuestion[3][2] = {
    {"{n} people attended {event} on {P1}.  {m} times as many attended on {P2}.  How many attended on {P2}?",
     "{nm} people attended {event} on {P2}.  This was {m} times as many as attended on {P1}.  "
     "How many attended on {P1}?"},
    {"{company} produced {n} {product} in {P1}.  They produced {m} times as many in {P2}.  "
     "How many {product} did they produce in {P2}?",
     "{company} produced {nm} {product} in {P2}.  This was {m} times as many as they produced in {P1}.  "
     "How many {product} did they produce in {P1}?"},
    {"The {family} family took a trip in their car and used {m} gallons of gas.  "
     "Their car gets {n} miles per gallon.  How far did they drive?",
     "The {family} family took a trip in their car and drove {nm} miles.  "
     "If they used {m} gallons of gas, how many miles per gallon did their car get?"},
};

// The worked solution's messages of a multiply story: the goal, the fact, the operation (then
// the calculation) and the answer.
const char* const kMultiplyMessages[3][4] = {
    {"We want to find how many attended on {P2}.",
     "We know that the number attending on {P2} was {m} times as many as on {P1}.",
     "To find the number attending on {P2} we should multiply {n} by {m}.",
     "The number attending on {P2} was {nm}."},
    {"We want to find how many {product} were produced in {P2}.",
     "We know that the number of {product} produced in {P2} was {m} times as many as in {P1}.",
     "To find the number of {product} produced in {P2} we should multiply {n} by {m}.",
     "The number produced in {P2} was {nm}."},
    {"We want to find how many miles the {family} family drove.",
     "We know that their car gets {n} miles per gallon and that they used {m} gallons of gas.",
     "To find the miles driven we should multiply {n} by {m}.", "The {family} family drove {nm} miles."},
};

// A divide story turns the fact round into a multiplication before it names the operation, which
// is added below the turned-round fact (then the calculation); the answer follows.
const char* const kDivideMessages[3][5] = {
    {"We want to find how many attended on {P1}.",
     "We know that the number of people attending on {P2} was {m} times as many as on {P1}.",
     "That's like saying: Multiplying the number of people attending on {P1} by {m} will equal {nm}.",
     "\rSo, to find the number of people attending on {P1} we should divide {nm} by {m}.",
     "The number attending on {P1} was {n}."},
    {"We want to find how many {product} were produced in {P1}.",
     "We know that the number of {product} produced in {P2} was {m} times as many as {P1}.",
     "That's like saying: Multiplying the number of {product} produced in {P1} by {m} will equal {nm}.",
     "So, to find the number of {product} produced in {P1} we should divide {nm} by {m}.",
     "The number produced in {P1} was {n}."},
    {"We want to find how many miles per gallon the {family} family's car got.",
     "We know that they drove {nm} miles and that they used {m} gallons of gas.",
     "That's like saying: Multiplying the number of miles they got on 1 gallon by {m} will equal {nm}.",
     "So, to find the miles per gallon we should divide {nm} by {m}.",
     "The {family} family's car got {n} miles per gallon."},
};

const char* const kYears[4] = {"", "2003", "2004", "2005"};

int32_t DrawInt(double lo, double hi) {
    return static_cast<int32_t>(Rand(lo, hi));
}

// Guards the table lookups below, which index by kind - 1 and operation - 1.
void CheckStory(const Story& story) {
    if (story.kind < 1 || story.kind > 3 || story.operation < 1 || story.operation > 2)
        platform::stopProgram();
}

std::string ValueOf(const std::string& name, const Story& story) {
    if (name == "n") return StrNoBlank(story.n);
    if (name == "m") return StrNoBlank(story.m);
    if (name == "nm") return StrNoBlank(story.n * story.m);
    if (name == "P1") return gPeriodName[1];
    if (name == "P2") return gPeriodName[2];
    if (name == "event") return story.event;
    if (name == "company") return story.company;
    if (name == "product") return story.product;
    if (name == "family") return story.family;
    platform::stopProgram();
}

// The template with every {name} replaced by its value.
std::string Fill(const std::string& text, const Story& story) {
    // Copies the text between placeholders and appends each name's value, so with n = 240, "{n}
    // people" becomes "240 people". Each '{' needs a later '}', and an unknown name stops the
    // program in ValueOf.
    std::string out;
    size_t from = 0;
    for (size_t open; (open = text.find('{', from)) != std::string::npos;) {
        const size_t close = text.find('}', open);
        out += text.substr(from, open - from) + ValueOf(text.substr(open + 1, close - open - 1), story);
        from = close + 1;
    }
    return out + text.substr(from);
}

// Only production stories use years. {P2} becomes the year after {P1}, parsed from
// kYears[yearPair] and increased by 1. Other kinds keep gPeriodName as GenerateStory left it.
void NameYears(const Story& story) {
    if (story.kind != 2) return;
    gPeriodName[1] = kYears[story.yearPair];
    gPeriodName[2] = std::to_string(std::stoi(kYears[story.yearPair]) + 1);
}

// ---- The lesson's steps ----

auto& gStory = word_problems_2::state.gStory;

void ConceptScreen() {
    WrapAt(3, 1, "In this lesson we will use multiplication and division to solve word problems.");
    StepPause();
    gFirstParagraph = 0;
}

void Generate() {
    gStory = GenerateStory();
}

// BuildChoices writes the correct answer to index 1, which is why CorrectChoice is set to 1 here.
void Choose() {
    Choices = BuildChoices(gStory);
    CorrectChoice = 1;
}

void Question() {
    const std::string text = QuestionText(gStory);
    LocateRC(4, 1);
    WordWrapNarrow38(text);
}

void BoxLayout() {
    choiceMode = kFourShuffled;
    PassRow = 15;
    picAnswerSetParameters({.row = 15});
}

// The divide worked solution keeps two messages in the box at once, so it opens a taller box.
void PrepareWiperBox(int16_t operation) {
    if (operation == 1)
        OpenMessageBox(19, 37, 5);
    else
        OpenMessageBox(16.3f, 38, 8.6f);
}

// Fresh and LineBelow write where the box cursor stands, and AfterWipe wipes the box first.
// RowBelow moves to column 1 of the row under the last text, keeping the previous message above
// it.
void ShowMessage(const SolutionMessage& message) {
    switch (message.placement) {
    case SolutionMessage::Placement::Fresh:
        break;
    case SolutionMessage::Placement::AfterWipe:
        wbWipe();
        break;
    case SolutionMessage::Placement::LineBelow:
        break;
    case SolutionMessage::Placement::RowBelow:
        wbUpdateRowCol();
        wbLocate(gwbCurRow + 1, 1);
        break;
    }
    wbWordWrap(message.text);
}

// The calculation line, half a second between its pieces, the result last.
void ShowCalculation() {
    // For a divide story with n = 80 and m = 4, this prints 320, the division sign, 4, = and then
    // 80.
    const Calculation calc = StoryCalculation(gStory);
    LocateRC(13, 5);
    PrintPieces({StrNoBlank(calc.first), std::string(" ") + static_cast<char>(calc.sign) + " ",
                 StrNoBlank(calc.factor), " = "});
    isPrint(StrNoBlank(calc.result));
}

// Question runs first because it also sets the year names that a production story's messages need.
void WorkedSolution() {
    Question();
    StepPause();
    PrepareWiperBox(gStory.operation);
    for (const SolutionMessage& message : SolutionMessages(gStory)) {
        ShowMessage(message);
        if (message.thenCalculation) ShowCalculation();
        StepPause();
    }
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Word Problems";
    s.screens = {ConceptScreen};
    // setUp fills the name tables before generate draws from them. After ResetState the tables are
    // empty again.
    s.setUp = FillTables;
    s.generate = Generate;
    s.buildChoices = Choose;
    s.question = Question;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSolution;
    return s;
}();

} // namespace

void FillTables() {
    gFamilyName = {"",      "Brown", "Santos", "Wang",   "Cohen",   "Bhatti",
                   "Lewis", "Pham",  "Haddad", "Toyama", "Fournier"};
    gCompanyName = {"", "Ace Music", "Jordan Vessels", "Clayton Sleds", "Enviromart", "Barker Furniture"};
    gProductName = {"", "trumpets", "sailboats", "bobsleds", "modular homes", "mahogany computer desks"};
    gDayName = {"", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Monday"};
    gEventName = {"", "an exhibit", "a lecture", "a conference", "a trial"};
}

// Redraws operation, n and m together until m divides n, so that a multiply story's wrong choice n
// / m is a whole number. The kind is drawn once, outside the loop.
Story GenerateStory() {
    Story story;
    story.kind = static_cast<int16_t>(DrawInt(1, 3));
    numbers::DrawLimit limit("story problem that divides evenly");
    do {
        limit.count();
        story.operation = static_cast<int16_t>(DrawInt(1, 2));
        story.n = story.kind == 3 ? DrawInt(20, 40) : DrawInt(200, 499);
        story.m = DrawInt(3, 6);
    } while (story.n % story.m != 0);
    switch (story.kind) {
    case 1: {
        // gDayName ends with a second Monday, so day + 1 is still in range when day is Sunday (7).
        const int32_t day = DrawInt(1, 7);
        gPeriodName[1] = gDayName[day];
        gPeriodName[2] = gDayName[day + 1];
        story.event = gEventName[DrawInt(1, 4)];
        break;
    }
    case 2: {
        const int32_t row = DrawInt(1, 5);
        story.company = gCompanyName[row];
        story.product = gProductName[row];
        story.yearPair = static_cast<int16_t>(DrawInt(1, 3));
        break;
    }
    case 3:
        story.family = gFamilyName[DrawInt(1, 10)];
        break;
    default:
        platform::stopProgram();
    }
    return story;
}

std::string QuestionText(const Story& story) {
    CheckStory(story);
    NameYears(story);
    return Fill(kQuestion[story.kind - 1][story.operation - 1], story);
}

// The wrong-operation value is what the other operation would give: n / m for a multiply story,
// and n x m x m for a divide story. For a multiply story with n = 240 and m = 4, the answer is 960
// and the wrong value is 60.
ChoiceValues DrawChoiceValues(const Story& story) {
    CheckStory(story);
    ChoiceValues v{};
    if (story.operation == 1) {
        v.answer = story.n * story.m;
        v.wrongOperation = story.n / story.m;
    } else {
        v.answer = story.n;
        v.wrongOperation = story.n * story.m * story.m;
    }
    static constexpr int32_t kOffsets[5] = {0, 1, -1, 10, -10};
    // When the wrong-operation value is below 12, the draw's upper bound drops from 4 to 2. This
    // leaves out the ±10 offsets at indices 3 and 4.
    v.offset = kOffsets[DrawInt(1, v.wrongOperation < 12 ? 2 : 4)];
    return v;
}

// Choices 1 and 2 are the answer and the answer shifted by the offset. Choices 3 and 4 are the
// wrong-operation value and that value shifted the same way, for example 960, 970, 60, 70 for an
// offset of 10.
ChoiceTexts BuildChoices(const Story& story) {
    const ChoiceValues v = DrawChoiceValues(story);
    ChoiceTexts choices;
    choices[1] = StrNoBlank(v.answer);
    choices[2] = StrNoBlank(v.answer + v.offset);
    choices[3] = StrNoBlank(v.wrongOperation);
    choices[4] = StrNoBlank(v.wrongOperation + v.offset);
    return choices;
}

// Every message after the first is shown after a wipe, except a divide story's fourth, which is
// added below the turned-round fact. The calculation follows message 3 of a multiply story and
// message 4 of a divide story.
std::vector<SolutionMessage> SolutionMessages(const Story& story) {
    CheckStory(story);
    using Placement = SolutionMessage::Placement;
    std::vector<SolutionMessage> messages;
    const int row = story.kind - 1;
    if (story.operation == 1) {
        for (int i = 0; i < 4; ++i)
            messages.push_back({i == 0 ? Placement::Fresh : Placement::AfterWipe,
                                Fill(kMultiplyMessages[row][i], story), i == 2});
        return messages;
    }
    for (int i = 0; i < 5; ++i) {
        Placement placement = i == 0 ? Placement::Fresh : Placement::AfterWipe;
        // Kind 1's fourth divide text begins with \r and takes LineBelow, which makes no move.
        // Kinds 2 and 3 take RowBelow instead.
        if (i == 3) placement = story.kind == 1 ? Placement::LineBelow : Placement::RowBelow;
        messages.push_back({placement, Fill(kDivideMessages[row][i], story), i == 3});
    }
    return messages;
}

// Multiply shows n x m = nm and divide shows nm ÷ m = n, so the result matches the answer that
// DrawChoiceValues puts first.
Calculation StoryCalculation(const Story& story) {
    CheckStory(story);
    if (story.operation == 1) return {story.n, glyph::Times, story.m, story.n * story.m};
    return {story.n * story.m, glyph::Division, story.m, story.n};
}

} // namespace word_problems_2

void WordProblems2Lesson() {
    RunLessonPass(word_problems_2::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void word_problems_2::ResetState() {
    // Assigning into state keeps the namespace references bound. The name tables stay empty
    // afterwards until FillTables runs again.
    state = State();
}

std::string word_problems_2::DescribeProblem() {
    // Joins the story's numbers through DescribeValues, followed by the names, which stay empty
    // for any field that a kind does not use.
    const Story& s = gStory;
    return DescribeValues(
               {double(s.kind), double(s.operation), double(s.n), double(s.m), double(s.yearPair)}) +
           s.event + s.company + s.product + s.family;
}
