// Adding Fractions: the posed sums and their five choices over many seeds against std::gcd and
// std::lcm, the concept screens, worked sums, box E of a practice problem and an explanation.
#include "lessons/unit04/Adding_Fractions.h"

#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/scripted_passes.h"
#include "platform/msgbox.h"
#include "platform/program.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace af = two_fractions;
using namespace frametest;
using testsupport::ScriptedStudent;

namespace {

// Divides both parts by their gcd. A zero numerator gives "0/1", since gcd(0, d) is d.
std::string Reduced(int n, int d) {
    const int g = std::gcd(n, d);
    return std::to_string(n / g) + "/" + std::to_string(d / g);
}

// Selects the adding setup before drawing, then generates the problem and its choices from the
// seed.
void Pose(int16_t seed) {
    af::Use(adding_fractions::kSetup);
    SeedRandom(seed);
    af::GenerateProblem();
    af::BuildChoices();
}

} // namespace

TEST(AddingFractionsProblem, AThousandSeedsGiveDistinctChoicesWithOneRight) {
    int none = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        Pose(seed);
        // Each fraction must be proper and in lowest terms. The first denominator is at least 2
        // and the second at most 15, and neither denominator divides the other.
        const int n1 = int(af::N1), d1 = int(af::D1), n2 = int(af::N2), d2 = int(af::D2);
        ASSERT_EQ(std::gcd(n1, d1), 1);
        ASSERT_EQ(std::gcd(n2, d2), 1);
        ASSERT_LT(n1, d1);
        ASSERT_LT(n2, d2);
        ASSERT_GE(d1, 2);
        ASSERT_LE(d2, 15);
        ASSERT_NE(d1 % d2, 0);
        ASSERT_NE(d2 % d1, 0);
        // The sum comes from cross-multiplying and is then reduced: 1/2 + 1/3 gives 5/6, and 2/3 +
        // 3/4 gives 17/12.
        const std::string sum = Reduced(n1 * d2 + n2 * d1, d1 * d2);
        ASSERT_EQ(af::gCorrectAnswer, sum);
        std::set<std::string> shown;
        for (int16_t m = 1; m <= 4; ++m)
            shown.insert(af::SlotText(m));
        ASSERT_EQ(shown.size(), 4u);
        // Box 5 always keeps choice 5. Order must be a permutation of 1 to 5, with exactly one box
        // on the correct choice.
        ASSERT_EQ(Order[5], 5);
        std::set<int16_t> order;
        int right = 0;
        for (int16_t i = 1; i <= 5; ++i) {
            order.insert(Order[i]);
            right += Order[i] == CorrectChoice;
        }
        ASSERT_EQ(order.size(), 5u);
        ASSERT_EQ(right, 1);
        // Correct choice 5 means the sum is absent from the four slots. Otherwise the correct
        // choice is 1, and slot 1 holds the sum.
        if (CorrectChoice == 5) {
            ++none;
            ASSERT_EQ(shown.count(sum), 0u);
        } else {
            ASSERT_EQ(CorrectChoice, 1);
            ASSERT_EQ(af::SlotText(1), sum);
        }
    }
    // Between 21 and 199 of the 1000 seeds must end in choice 5.
    EXPECT_GT(none, 20);
    EXPECT_LT(none, 200);
}

// A problem whose sum is not above zero (what a reduction that loses the sign of its fractions
// hands on) has no near miss above zero: the choices stop with a fault instead of drawing for ever.
TEST(AddingFractionsProblem, ChoicesThatCannotBeMadeStopTheProgramWithAFault) {
    af::Use(adding_fractions::kSetup);
    SeedRandom(1);
    // The sum -5/7 + 1/3 is (-15 + 7)/21 = -8/21, which is below zero.
    af::N1 = -5, af::D1 = 7, af::N2 = 1, af::D2 = 3;
    ScriptedStudent s;
    // The student dismisses the fault's message box with OK.
    s.answer(platform::vbOK);
    try {
        af::BuildChoices();
        ADD_FAILURE() << "the choices were made";
    } catch (const platform::ProgramEnded& end) {
        // BuildChoices ends the program with code 1 instead of returning.
        EXPECT_EQ(end.code, 1);
    }
    EXPECT_EQ(s.boxesSeen(),
              std::vector<std::string>{"Program fault: no near miss above zero for a sum or "
                                       "difference of two fractions found in 100000 random draws."});
}

namespace {

class AddingFractionsRun : public testing::Test {
  protected:
    // Each test starts from a reset world and closes it afterwards.
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

} // namespace

TEST_F(AddingFractionsRun, ConceptScreensShowTheSumsWithBlankNumbers) {
    std::string conceptText;
    ASSERT_TRUE(lessontest::RunConceptScreensIntoTheExamples(AddingFractionsLesson, [&] {
        conceptText += PanelText();
        SavePanel("adding_concept" + std::to_string(gScreenNumber));
    }));
    // The concept text shows fractions with blank numbers as dashes.
    EXPECT_NE(conceptText.find("That is, - + - = -."), std::string::npos);
    EXPECT_NE(conceptText.find("  - + - =        and  - - - ="), std::string::npos);
}

// The worked sum finds the LCD and ends in the reduced sum, as a mixed number when it exceeds 1.
TEST_F(AddingFractionsRun, TheWorkedSumFindsTheLcdAndEndsReduced) {
    std::string example;
    ASSERT_TRUE(lessontest::RunWorkedExample(
        AddingFractionsLesson, 1, [&] { example = PanelText(); }, [] { SavePanel("adding_example"); }));
    // After the example these hold the fractions it worked.
    const int n1 = int(af::N1), d1 = int(af::D1), n2 = int(af::N2), d2 = int(af::D2);
    const int n = n1 * d2 + n2 * d1, d = d1 * d2, g = std::gcd(n, d);
    const int lcd = std::lcm(d1, d2);
    EXPECT_NE(example.find("LCD = "), std::string::npos) << example;
    EXPECT_NE(example.find("= " + std::to_string(lcd)), std::string::npos) << example;
    // The line checked holds the remainder of the reduced sum's numerator when there is one, and
    // otherwise the whole numerator. For 7/6 it holds 1.
    const int rest = (n / g) % (d / g);
    EXPECT_NE(example.find("\n" + std::to_string(rest ? rest : n / g) + "\n"), std::string::npos) << example;
}

TEST_F(AddingFractionsRun, BoxEReadsNoneOfTheAbove) {
    std::string boxE;
    ASSERT_TRUE(lessontest::RunPracticeProblem(AddingFractionsLesson, 1234, [&] {
        SaveWindow("adding_problem");
        // Runs are joined with no separator, hence the missing space in the expected text.
        for (const auto& run : frmPR->picAnswer[5].transcript())
            boxE += run.text;
    }));
    EXPECT_EQ(boxE, "None ofthe above");
}

TEST_F(AddingFractionsRun, TheExplanationWorksTheFirstFractionToTheFinalAnswer) {
    std::string explained;
    ASSERT_TRUE(lessontest::RunExplanation(AddingFractionsLesson, 1234, [&] { explained = PanelText(); }));
    EXPECT_NE(explained.find("This is our final answer"), std::string::npos) << explained;
    // The first fraction appears with its numerator on the line above its denominator.
    EXPECT_NE(explained.find(std::to_string(int(af::N1)) + "\n" + std::to_string(int(af::D1))),
              std::string::npos)
        << explained;
}

// The worked sums of several seeds end in the sum in lowest terms, whole part first when it
// exceeds 1.
TEST_F(AddingFractionsRun, WorkedSumsEndInSimplestForm) {
    struct Seen {
        int n1, d1, n2, d2;
        std::string line;
    };
    std::vector<Seen> seen;
    ScriptedStudent student;
    // At the next pause the student opens the examples.
    student.then(AtNextPause([] { frmPR->picNav[kActivityExamples].click(); }));
    for (int16_t seed : {3, 17, 256, 999}) {
        // For each seed the student shows its example and continues until a message box opens. At
        // that point the non-blank runs of the panel are recorded, joined by '|', and the box is
        // answered Yes.
        student.then(ExampleOfSeed(seed)).then(ContinueUntil([&] {
            if (!platform::openBox()) return false;
            std::string line;
            for (const auto& run : frmPR->pnlLesson.transcript())
                if (run.text.find_first_not_of(' ') != std::string::npos) line += run.text + "|";
            seen.push_back({int(af::N1), int(af::D1), int(af::N2), int(af::D2), line});
            return true;
        }));
        student.answer(platform::vbYes);
    }
    student.then(LeaveAtPause());
    RunPasses(AddingFractionsLesson, 30);
    ASSERT_TRUE(student.done());
    ASSERT_EQ(seen.size(), 4u);
    for (const Seen& s : seen) {
        const int n = s.n1 * s.d2 + s.n2 * s.d1, d = s.d1 * s.d2, g = std::gcd(n, d);
        const int num = n / g, den = d / g;
        // The expected ending for 7/6 is "|1|1|6|": the whole part 1, then 1/6. For 5/6 it is
        // "|5|6|".
        std::string tail = num >= den ? "|" + std::to_string(num / den) + "|" : "|";
        if (num % den) tail += std::to_string(num % den) + "|" + std::to_string(den) + "|";
        EXPECT_NE(s.line.find(tail + "This is our final answer."), std::string::npos)
            << s.n1 << "/" << s.d1 << " + " << s.n2 << "/" << s.d2 << ": " << s.line;
    }
}
