// Denominate Numbers: the generator over many seeds against the regrouping done in small units,
// the answer texts of the lesson's own cases, the column work of each measure, the longest
// answers in their boxes, and the concept screen.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit03/Denominate_Numbers.h"

#include "engine/math/mathutil.h"
#include "engine/text/strings.h"
#include "support/cells.h"

#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace frametest;
using namespace lessontest;
using namespace denominate_numbers;

namespace {

// The answer worked out in small units alone: both amounts converted, added or subtracted,
// and split again.
std::pair<int, int> Worked(const DenomProblem& p) {
    // Small units per large unit: 60 minutes per hour for kind 1, 3 feet per yard for kind 2, and
    // 4 for any other kind, as with quarts per gallon. E.g. 4 h 30 min + 2 h 40 min is 270 + 160 =
    // 430 minutes, split as 7 h 10 min; 7 h 10 min − 4 h 59 min is 430 − 299 = 131, or 2 h 11 min.
    const int per = p.MeasureKind == 1 ? 60 : p.MeasureKind == 2 ? 3 : 4;
    const int top = p.Big1 * per + p.Small1, bottom = p.Big2 * per + p.Small2;
    const int total = p.DenomOperation == 1 ? top + bottom : top - bottom;
    return {total / per, total % per};
}

// "9 hours 11 minutes" as its two numbers.
std::pair<int, int> Numbers(const std::string& text) {
    // Reads the first number, skips one word, then reads the second number; the trailing unit word
    // is never read, so "1 foot" and "2 feet" parse alike.
    std::istringstream in(text);
    int large = 0, small = 0;
    std::string word;
    in >> large >> word >> small;
    return {large, small};
}

// Builds a problem from the measure and operation codes and the two amounts; StoryName and every
// other field keep their defaults.
DenomProblem Problem(int16_t kind, int16_t op, int16_t b1, int16_t s1, int16_t b2, int16_t s2) {
    DenomProblem p;
    p.MeasureKind = kind;
    p.DenomOperation = op;
    p.Big1 = b1;
    p.Small1 = s1;
    p.Big2 = b2;
    p.Small2 = s2;
    return p;
}

TEST(DenominateModel, AThousandSeedsRegroupAndGiveFourDistinctChoices) {
    // The tables are loaded before the first draw, and each seed's gDenom is copied so that later
    // calls to the generator cannot change p.
    LoadDenomTables();
    std::set<std::pair<int, int>> kinds;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        NewDenomProblem();
        const DenomProblem p = gDenom;
        kinds.insert({p.MeasureKind, p.DenomOperation});
        const int per = SmallPerLarge(p.MeasureKind);
        // Every posed addition needs a carry and every subtraction a borrow, so each problem
        // exercises the regrouping; a subtraction also keeps its large amounts at least 3 apart.
        if (p.DenomOperation == 1) {
            ASSERT_GE(p.Small1 + p.Small2, per) << seed; // a carry
        } else {
            ASSERT_LT(p.Small1, p.Small2) << seed; // a borrow
            ASSERT_GE(p.Big1 - p.Big2, 3) << seed;
        }
        const ChoiceTexts c = BuildDenomChoices(p);
        // Box 1, parsed back into its two numbers, must equal the answer worked in small units.
        ASSERT_EQ(Numbers(c[1]), Worked(p)) << seed << " " << c[1];
        // Time additions stay below 10 hours, so the longest answer is the one checked in
        // TheLongestAnswersFitTheirBoxes.
        if (p.MeasureKind == 1 && p.DenomOperation == 1) {
            ASSERT_LT(Worked(p).first, 10) << seed;
        }
        // Boxes 1 to 4 must hold four different texts, and none of boxes 2 to 4 may parse to the
        // answer's pair.
        ASSERT_EQ(std::set<std::string>(c.begin() + 1, c.begin() + 5).size(), 4u) << seed;
        for (int k = 2; k <= 4; ++k)
            ASSERT_NE(Numbers(c[size_t(k)]), Worked(p)) << seed;
        // Each measure has its own story opening: a man addressed as "Mr. " for time, the fence
        // company for length, and a family painting for volume.
        const std::string story = DenomStoryText(p);
        if (p.MeasureKind == 1) {
            ASSERT_EQ(story.rfind("Mr. ", 0), 0u) << story;
        }
        if (p.MeasureKind == 2) {
            ASSERT_EQ(story.rfind("Torkelson Fence Company installed ", 0), 0u);
        }
        if (p.MeasureKind == 3) {
            ASSERT_TRUE(Has(story, " family is painting their ")) << story;
        }
        // The same seed, the same problem and box order.
        ChoiceOrder first{}, again{};
        // The box order is drawn right after the problem; reseeding and regenerating must give the
        // same story and, from the same point in the random sequence, the same permutation, which
        // holds only if the generator makes the same draws for the same seed.
        RandomPermutation(4, 4, first);
        SeedRandom(seed);
        NewDenomProblem();
        RandomPermutation(4, 4, again);
        ASSERT_EQ(DenomStoryText(gDenom), story);
        ASSERT_EQ(first, again);
    }
    // The 1000 seeds must reach six distinct (MeasureKind, DenomOperation) pairs.
    EXPECT_EQ(kinds.size(), 6u);
}

// Each case lists boxes 1 to 4 in order. The wrong texts shift one part of the answer by one
// without regrouping, e.g. 3 h 59 min gives "4 hours 59 minutes", "3 hours 60 minutes" and "2
// hours 59 minutes"; for volume subtraction the shifts are large −1, small −1 and large +1. A
// count of 1 stays "1 hours" for time but reads "1 foot" for length.
TEST(DenominateModel, ChoicesOfTheLessonsOwnCases) {
    struct Case {
        DenomProblem p;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {Problem(1, 1, 4, 30, 2, 40),
         {"7 hours 10 minutes", "8 hours 10 minutes", "7 hours 11 minutes", "6 hours 10 minutes"}},
        {Problem(1, 1, 5, 50, 3, 50),
         {"9 hours 40 minutes", "10 hours 40 minutes", "9 hours 41 minutes", "8 hours 40 minutes"}},
        {Problem(1, 2, 7, 10, 4, 59),
         {"2 hours 11 minutes", "3 hours 11 minutes", "2 hours 12 minutes", "1 hours 11 minutes"}},
        {Problem(1, 2, 6, 10, 2, 11),
         {"3 hours 59 minutes", "4 hours 59 minutes", "3 hours 60 minutes", "2 hours 59 minutes"}},
        {Problem(2, 1, 12, 2, 20, 2),
         {"33 yards 1 foot", "34 yards 1 foot", "33 yards 2 feet", "32 yards 1 foot"}},
        {Problem(2, 2, 25, 1, 14, 2),
         {"10 yards 2 feet", "11 yards 2 feet", "10 yards 1 foot", "9 yards 2 feet"}},
        {Problem(3, 1, 15, 3, 16, 3),
         {"32 gallons 2 quarts", "33 gallons 2 quarts", "32 gallons 3 quarts", "31 gallons 2 quarts"}},
        {Problem(3, 2, 30, 2, 20, 3),
         {"9 gallons 3 quarts", "8 gallons 3 quarts", "9 gallons 2 quarts", "10 gallons 3 quarts"}},
    };
    for (const Case& c : cases) {
        const ChoiceTexts texts = BuildDenomChoices(c.p);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 5), c.choices) << c.choices[0];
    }
    // StoryName supplies the company name, which Problem leaves unset.
    DenomProblem fence = Problem(2, 2, 25, 1, 14, 2);
    fence.StoryName = "Torkelson Fence Company";
    EXPECT_EQ(DenomStoryText(fence),
              "Torkelson Fence Company installed 25 yards 1 foot of fencing on Tuesday and "
              "14 yards 2 feet on Wednesday.  How much more did they install on Tuesday?");
}

// Time draws the generator rejects must never reach gDenom: an addition's minutes total more than
// 69 and the whole sum stays under 594 minutes, and a subtraction's hours never differ by exactly
// 2.
TEST(DenominateModel, RejectedTimeDrawsAreNeverPosed) {
    for (int16_t seed = 0; seed < 3000; ++seed) {
        SeedRandom(seed);
        NewDenomProblem();
        const DenomProblem& p = gDenom;
        if (p.MeasureKind != 1) continue;
        if (p.DenomOperation == 1) {
            ASSERT_GT(p.Small1 + p.Small2, 69);
            ASSERT_LT((p.Big1 + p.Big2) * 60 + p.Small1 + p.Small2, 594) << seed; // under 9.9 hours
        } else {
            ASSERT_NE(p.Big1 - p.Big2, 2);
        }
    }
}

// Each run test is bracketed by ResetWorld and CloseWorld.
class DenominateRun : public testing::Test {
  protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

// Tries seeds from 0 upward with no limit and returns the first whose gDenom satisfies wanted; a
// predicate that no seed meets would never return.
int16_t SeedFor(std::function<bool(const DenomProblem&)> wanted) {
    LoadDenomTables();
    for (int16_t seed = 0;; ++seed) {
        SeedRandom(seed);
        NewDenomProblem();
        if (wanted(gDenom)) return seed;
    }
}

// Left pixel and top pixel of the first run of exactly this text on the lesson panel.
std::pair<int, int> Where(const std::string& text) {
    // Returns (-1, -1) when no run matches, so a missing text shows up as a failed comparison.
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.text == text) return {run.x, run.y};
    return {-1, -1};
}

// Each case finds a seed giving the wanted shape and runs one pass of worked examples on it from a
// fresh world. The scripted student keeps going while logging what the lesson says into said, and
// answers the first message box with No. Positions are checked in grid cells through cellLeft and
// cellTop.
TEST_F(DenominateRun, TheColumnWorkOfEachMeasure) {
    struct Case {
        const char* name;
        std::function<bool(const DenomProblem&)> wanted;
    };
    const Case cases[] = {
        {"time_add_3digits",
         [](const DenomProblem& p) {
             // Minute totals of 100 or more, e.g. 55 + 50 = 105, give a three-digit sum that is
             // regrouped to 1 hour 45 minutes.
             return p.MeasureKind == 1 && p.DenomOperation == 1 && p.Small1 + p.Small2 >= 100;
         }},
        {"time_sub",
         [](const DenomProblem& p) { return p.MeasureKind == 1 && p.DenomOperation == 2 && p.Small1 >= 40; }},
        {"length_add", [](const DenomProblem& p) { return p.MeasureKind == 2 && p.DenomOperation == 1; }},
        {"length_sub_short",
         [](const DenomProblem& p) {
             // Keeps the yard difference after the borrow to one digit.
             return p.MeasureKind == 2 && p.DenomOperation == 2 && p.Big1 - p.Big2 - 1 < 10;
         }},
        {"volume_sub", [](const DenomProblem& p) { return p.MeasureKind == 3 && p.DenomOperation == 2; }},
    };
    for (const Case& c : cases) {
        const int16_t seed = SeedFor(c.wanted);
        ResetWorld();
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string said;
        testsupport::ScriptedStudent student;
        student.then(ContinueLogging([] { return platform::openBox().has_value(); }, said))
            .answer(platform::vbNo);
        RunOnePass(DenominateNumbersLesson);
        SaveWindow(std::string("denominate_") + c.name);
        const DenomProblem& p = gDenom;
        const auto [large, small] = Worked(p);
        const std::string name = c.name;
        // The panel shows the story with its double spaces removed, so the expected text is
        // collapsed the same way.
        EXPECT_TRUE(Has(Flat(frmPR->pnlLesson), RemoveDoubleSpaces(DenomStoryText(p)))) << name;
        if (name == "time_add_3digits") {
            const int sum = p.Small1 + p.Small2;
            // The unregrouped sum is written from column 5 on row 15, and the minutes left after
            // taking out 60 sit at column 14 on row 16.
            EXPECT_EQ(Where(std::to_string(p.Big1 + p.Big2) + " hours " + std::to_string(sum) + " minutes"),
                      std::make_pair(testsupport::cellLeft(5), testsupport::cellTop(15)));
            EXPECT_EQ(Where(std::to_string(small)),
                      std::make_pair(testsupport::cellLeft(14), testsupport::cellTop(16)));
            EXPECT_TRUE(Has(said, std::to_string(sum) + " minutes can be simplified to 1 hour " +
                                      std::to_string(small) + " minutes. (There are 60 minutes in 1 hour.)"))
                << said;
            EXPECT_TRUE(Has(said, p.StoryName + " worked " + std::to_string(large) + " hours " +
                                      std::to_string(small) + " minutes."));
        } else if (name == "time_sub") {
            // Borrowing an hour rewrites the top minutes as Small1 + 60, e.g. 45 becomes 105; a
            // three-digit value starts one column further left, at column 13.
            const int rewritten = p.Small1 + 60;
            EXPECT_EQ(
                Where(std::to_string(rewritten)),
                std::make_pair(testsupport::cellLeft(rewritten >= 100 ? 13 : 14), testsupport::cellTop(11)));
            EXPECT_TRUE(Has(said, "We cannot take " + std::to_string(p.Small2) + " minutes away from " +
                                      std::to_string(p.Small1) + " minutes."));
            EXPECT_TRUE(Has(said, std::to_string(large) + " hours " + std::to_string(small) +
                                      " minutes longer on Monday."));
        } else if (name == "length_add") {
            // The regrouped feet come to 1, so the unit is rewritten in the singular at column 17
            // of row 16.
            EXPECT_EQ(Where("foot"), std::make_pair(testsupport::cellLeft(17), testsupport::cellTop(16)));
            EXPECT_TRUE(Has(said, "Since the number of feet is 1, we will change \"feet\" to \"foot\"."));
            EXPECT_TRUE(Has(said, "Torkelson Fence Company installed " + std::to_string(large) +
                                      " yards 1 foot of fencing."));
        } else if (name == "length_sub_short") {
            // Borrowing a yard turns 1 foot into 1 + 3 = 4 feet, written at column 15 of row 11;
            // the result line keeps two spaces between yards and feet.
            EXPECT_EQ(Where("4 feet"), std::make_pair(testsupport::cellLeft(15), testsupport::cellTop(11)));
            EXPECT_EQ(Where(std::to_string(large) + " yards  2 feet"),
                      std::make_pair(testsupport::cellLeft(6), testsupport::cellTop(15)));
            EXPECT_TRUE(Has(said, "We cannot take 2 feet away from 1 foot."));
        } else {
            // The top amount is shown with 2 quarts on row 12, and the "<-- yesterday" label is
            // written on row 13 from column 27.
            EXPECT_EQ(Where(std::to_string(p.Big1) + " gallons 2 quarts"),
                      std::make_pair(testsupport::cellLeft(5), testsupport::cellTop(12)));
            EXPECT_EQ(Where("<-- yesterday"),
                      std::make_pair(testsupport::cellLeft(27), testsupport::cellTop(13)));
            EXPECT_TRUE(Has(said, "The " + p.StoryName + " family used " + std::to_string(large) +
                                      " gallons " + std::to_string(small) + " quarts more paint today."));
        }
        // Each case closes its world before the next case's ResetWorld.
        CloseWorld();
    }
}

// The longest answers ("10 hours 40 minutes") end inside their boxes: no box has ink in its
// last columns of pixels.
TEST_F(DenominateRun, TheLongestAnswersFitTheirBoxes) {
    // A 9-hour answer is wanted because its large-plus-one choice reads "10 hours ...", the
    // longest text a box can get.
    const int16_t seed = SeedFor([](const DenomProblem& p) {
        return p.MeasureKind == 1 && p.DenomOperation == 1 && Worked(p).first == 9;
    });
    gActivity = kActivityPractice;
    gRepeatProblem = 1;
    gProblemSeed = seed;
    bool clear = true;
    testsupport::ScriptedStudent student;
    student
        .then(ClickBox([&] {
            for (int b = 1; b <= 4; ++b) {
                const QImage box = frmPR->picAnswer[b].image();
                // Every pixel in the last 8 columns of each of the four boxes must be light, with
                // gray above 100; a single dark pixel clears the flag. The correct box is then
                // clicked and mode 5 chosen.
                for (int x = box.width() - 8; x < box.width(); ++x)
                    for (int y = 0; y < box.height(); ++y)
                        clear = clear && qGray(box.pixel(x, y)) > 100;
            }
            SaveWindow("denominate_longest");
            return CorrectBox();
        }))
        .then(ChooseMode(5));
    RunOnePass(DenominateNumbersLesson);
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(Has(Choices[2], "10 hours ")) << Choices[2];
    EXPECT_TRUE(clear);
}

// The panel text is recorded whenever the lesson pauses in mode 9, the student goes on until mode
// 4 and then leaves at the next pause; the concept takes a single screen, so gScreenCount ends at
// 1.
TEST_F(DenominateRun, TheConceptScreen) {
    std::string screen;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([&] {
        if (gLessonMode == 9 && AtPause()) {
            screen = Flat(frmPR->pnlLesson);
            SaveWindow("denominate_screen1");
        }
        return gLessonMode == 4;
    }));
    student.then(LeaveAtPause());
    RunPasses(DenominateNumbersLesson, 5);
    ASSERT_TRUE(student.done());
    EXPECT_EQ(gScreenCount, 1);
    EXPECT_TRUE(Has(screen, "In this lesson we will work with DENOMINATE NUMBERS")) << screen;
    EXPECT_TRUE(Has(screen, "A denominate number is an amount together with its unit of measurement."));
    EXPECT_TRUE(Has(screen, "3 miles 6 hours 12 ounces"));
}

} // namespace
