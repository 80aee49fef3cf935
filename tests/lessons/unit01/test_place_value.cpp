// Place Value: the generator and choices over many seeds, the concept screens as the student
// sees them, and a worked example. The practice cycle and the lesson test are the shared lesson
// scenarios.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit01/Place_Value.h"

#include "engine/draw/activity.h"
#include "engine/math/mathutil.h"
#include "support/cells.h"

#include <cctype>
#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace place_value;

namespace {

// The digit of place k (1 = hundred thousands) of a number, by plain arithmetic.
int placeDigit(int number, int k) {
    // One division by 10 for each place to the right of k, then the last digit: 920681 with k = 2
    // is divided four times to 92, giving 2.
    int v = number;
    for (int i = k; i < 6; ++i)
        v /= 10;
    return v % 10;
}

// Per seed the number has p.n distinct digits, between 10234 and 987654, the smallest five-digit
// and largest six-digit such numbers.
TEST(PlaceValueGenerator, NumbersChoicesAndAnswersHoldForAThousandSeeds) {
    FillPlaceNames();
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        const Problem p = GenerateProblem();
        std::array<std::string, 6> choices;
        int16_t correct = 0;
        BuildChoices(p, choices, correct);
        const int number = std::stoi(p.digits);
        ASSERT_EQ(int(p.digits.size()), p.n) << seed;
        ASSERT_GE(number, 10234) << seed;
        ASSERT_LE(number, 987654) << seed;
        ASSERT_EQ(std::set<char>(p.digits.begin(), p.digits.end()).size(), p.digits.size()) << seed;
        // The asked place lies among the number's digits: five digits give places 2 to 6, six
        // digits give 1 to 6.
        ASSERT_GE(p.k, 7 - p.n) << seed;
        ASSERT_LE(p.k, 6) << seed;
        // The five choices must all differ, and exactly one of them, the one at index correct,
        // must equal the answer.
        const std::set<std::string> distinct(choices.begin() + 1, choices.end());
        ASSERT_EQ(distinct.size(), 5u) << seed;
        // Type 1 asks for the digit of place k, computed here independently; any other type asks
        // for the name of the place.
        const std::string answer = p.t == 1 ? std::to_string(placeDigit(number, p.k)) : gPlaceValueName[p.k];
        int matches = 0;
        for (int j = 1; j <= 5; ++j)
            matches += choices[j] == answer;
        ASSERT_EQ(matches, 1) << seed;
        ASSERT_EQ(choices[correct], answer) << seed;
    }
}

// Type 1 questions name the place and type 2 quote the digit p.D[k]; DigitColumn runs 4, 5, 6 for
// places 1 to 3, then skips a column, so place 4 is at 8.
TEST(PlaceValueGenerator, QuestionsReadAsTheStudentSeesThem) {
    FillPlaceNames();
    Problem p;
    p.t = 1;
    p.k = 2;
    EXPECT_EQ(QuestionText(p), "What is the digit in the ten thousands place?");
    p.t = 2;
    p.D[4] = 0;
    p.k = 4;
    EXPECT_EQ(QuestionText(p), "In what place is the digit \"0\"?");
    EXPECT_EQ(DigitColumn(1), 4);
    EXPECT_EQ(DigitColumn(3), 6);
    EXPECT_EQ(DigitColumn(4), 8);
    EXPECT_EQ(DigitColumn(6), 10);
}

class PlaceValueLessonRun : public LessonRun {};

// True when a whole run in the panel's transcript has exactly this text at exactly this x;
// substrings do not match.
bool PanelHasAt(const std::string& text, int x) {
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.text == text && run.x == x) return true;
    return false;
}

// Continue is clicked at every pause until the activity turns to examples, and the last pause of
// each screen is saved.
TEST_F(PlaceValueLessonRun, ConceptScreensShowTheFigureAndItsValues) {
    int screen = 0;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtPause()) return false;
        screen = gScreenNumber;
        // The last pause of each screen: keep its picture.
        const bool last = (screen == 1 && PanelText().find("represent") != std::string::npos) ||
                          (screen == 2 && PanelText().find("depends") != std::string::npos) ||
                          (screen == 3 && PanelText().find("900,000") != std::string::npos &&
                           PanelText().find("920,681\n") != PanelText().rfind("920,681\n")) ||
                          screen == 4;
        // For screen 3, find and rfind of "920,681\n" differ only once that text appears at least
        // twice in the panel.
        if (last) SavePanel("place_value_screen" + std::to_string(screen));
        frmPR->cmdNavigate[kNavContinue].click();
        return gActivity == kActivityExamples;
    });
    RunOnePass(PlaceValueLesson);
    EXPECT_EQ(gScreenCount, 4);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_EQ(gSmallArrowHeads, -1);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_TRUE(PanelText().find("examples") != std::string::npos);
}

// Starts directly on concept screen 3 and clicks through 25 pauses; at the 26th it saves the panel
// and sends key code 27, Esc.
TEST_F(PlaceValueLessonRun, ScreenThreeSlidesTheValuesIntoOneColumnEndingAtColumnForty) {
    constexpr int kScreenThreePauses = 26;
    gActivity = kActivityConcept;
    gScreenNumber = 3;
    int pauses = 0;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtPause()) return false;
        if (++pauses < kScreenThreePauses) {
            frmPR->cmdNavigate[kNavContinue].click();
            return false;
        }
        SavePanel("place_value_screen3");
        int16_t esc = 27;
        frmPR->handleKeyPress(esc);
        return true;
    });
    RunOnePass(PlaceValueLesson);
    EXPECT_EQ(gScreenNumber, 3);
    // Index 0 is empty so that index k lines up with place k of 920,681.
    const std::array<std::string, 7> values = {"", "900,000", "20,000", "0", "600", "80", "1"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(gDigitValues[k], values[k]) << k;
    // Labels start in column 12 before the slide; values are printed two columns after "=".
    EXPECT_TRUE(PanelHasAt("hundred thousands place", testsupport::cellLeft(12)));
    // The transcript keeps runs drawn at every stage; a seven-character value at column 34 fills
    // columns 34 to 40.
    EXPECT_TRUE(PanelHasAt("900,000", testsupport::cellLeft(34)));
    EXPECT_TRUE(PanelHasAt("20,000", testsupport::cellLeft(30)));
    EXPECT_TRUE(PanelHasAt("1", testsupport::cellLeft(21)));
    EXPECT_TRUE(PanelHasAt("value", testsupport::cellLeft(35)));
    EXPECT_TRUE(PanelHasAt("920,681", testsupport::cellLeft(34)));
    EXPECT_TRUE(PanelHasAt("+", testsupport::cellLeft(34)));
}

// Answering No to the example box must move the activity to practice, with every place from ones
// to ten thousands named in the panel.
TEST_F(PlaceValueLessonRun, AWorkedExampleLabelsEveryPlaceAndStatesTheAnswer) {
    gActivity = kActivityExamples;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return platform::openBox().has_value(); })).answer(platform::vbNo);
    RunOnePass(PlaceValueLesson);
    SavePanel("place_value_example");
    EXPECT_EQ(gActivity, kActivityPractice);
    EXPECT_EQ(student.boxesSeen().at(0), "Would you like to see another example?");
    const std::string panel = PanelText();
    for (const char* place :
         {"tens place", "ones place", "hundreds place", "thousands place", "ten thousands place"})
        EXPECT_NE(panel.find(place), std::string::npos) << place;
}

} // namespace
