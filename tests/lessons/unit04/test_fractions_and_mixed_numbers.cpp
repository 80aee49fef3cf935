// Fractions and Mixed Numbers: the pie story and its choices over many seeds, checked against
// plain integer arithmetic; the pie's shading points; the concept screens, a worked example,
// the boxes and pie of a practice problem, and the question its explanation repeats.
#include "lessons/unit04/Fractions_and_Mixed_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/text/panel.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/scripted_passes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace fm = fractions_and_mixed_numbers;
using namespace frametest;
using testsupport::ScriptedStudent;

namespace {
using namespace platform::colors;
// A snapshot of the globals one story draw leaves behind.
struct Story {
    int16_t D, N;
    std::array<std::string, 31> text;
    std::array<numbers::Fraction, 5> choices;
    ChoiceOrder order;
    int16_t correct;
};

// The story and choices a seed gives in a lesson mode, as the problem pass draws them.
Story StoryOf(int16_t seed, int16_t mode, double lastDenominator = 0) {
    fm::InitPieStoryWords();
    gLessonMode = mode;
    gLastPieDenominator = lastDenominator;
    SeedRandom(seed);
    fm::MakePieStory();
    Story s{fm::D, fm::N, fm::gProbText, {}, {}, 0};
    fm::MakePieChoices(s.order, s.correct);
    s.choices = fm::gChoices;
    return s;
}

// A fraction in lowest terms by std::gcd, written as the lesson writes reduced fractions.
std::string Reduced(int n, int d) {
    // A reduced denominator of 1 is written as a whole number, so 6/2 reads "3" and 4/4 reads "1".
    const int g = std::gcd(n, d);
    n /= g;
    d /= g;
    if (d == 1) return std::to_string(n);
    return std::to_string(n) + "/" + std::to_string(d);
}

std::string ReducedChoice(const Story& s, int k) {
    return Reduced(int(s.choices[size_t(k)].num), int(s.choices[size_t(k)].den));
}

TEST(PieStory, ChoiceTextReducesTheStoredFraction) {
    const struct {
        double num, den;
        const char* want;
    } cases[] = {{2, 4, "1/2"}, {6, 2, "3"},   {4, 4, "1"},   {3, 6, "1/2"},
                 {3, 1, "3"},   {5, 7, "5/7"}, {9, 12, "3/4"}};
    for (const auto& c : cases) {
        // ChoiceText reduces whatever fraction is stored, as with 9/12 giving 3/4.
        fm::gChoices[1] = {c.num, c.den};
        EXPECT_EQ(fm::ChoiceText(1), c.want) << c.num << "/" << c.den;
    }
}

TEST(PieStory, AThousandSeedsPoseLowestTermsWithOneRightChoice) {
    int noneOfTheAbove = 0;
    std::set<int> denominators;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        // In mode 2 the denominator runs from 3 to 7 and the numerator is below it, never exactly
        // half of it, and coprime to it. Slots 20, 21 and 22 of the text hold the name, the food
        // and the pronoun that goes with the name.
        const Story s = StoryOf(seed, 2);
        SCOPED_TRACE(seed);
        ASSERT_GE(s.D, 3);
        ASSERT_LE(s.D, 7);
        ASSERT_GE(s.N, 1);
        ASSERT_LT(s.N, s.D);
        ASSERT_NE(2 * s.N, s.D);
        ASSERT_EQ(std::gcd(s.N, s.D), 1);
        denominators.insert(s.D);
        const std::string name = s.text[20];
        ASSERT_EQ(s.text[22], (name == "Billy" || name == "George" || name == "Andy") ? "he" : "she");
        ASSERT_TRUE(s.text[21] == "pie" || s.text[21] == "pizza" || s.text[21] == "cake");

        // Boxes 1 to 4 show a shuffle of choices 1 to 4, and box 5 stays fixed.
        std::set<int16_t> shuffled(s.order.begin() + 1, s.order.begin() + 5);
        ASSERT_EQ(shuffled, (std::set<int16_t>{1, 2, 3, 4}));
        ASSERT_EQ(s.order[5], 5);
        std::set<std::string> shown, reduced;
        int right = 0;
        const std::string answer = Reduced(s.N, s.D);
        for (int k = 1; k <= 4; ++k) {
            shown.insert(numbers::FractionText(s.choices[size_t(k)]));
            reduced.insert(ReducedChoice(s, k));
            right += ReducedChoice(s, k) == answer;
        }
        ASSERT_EQ(shown.size(), 4u);
        ASSERT_EQ(reduced.size(), 4u);
        // When choice 5 is right, none of the four reduces to N/D. Otherwise choice 1 is right,
        // choice 2 is the fraction turned over, and choice 3 is the uneaten part. For D = 5, N = 2
        // that gives 2/5, 5/2 and 3/5.
        if (s.correct == 5) {
            ++noneOfTheAbove;
            ASSERT_EQ(right, 0);
        } else {
            ASSERT_EQ(s.correct, 1);
            ASSERT_EQ(right, 1);
            ASSERT_EQ(ReducedChoice(s, 1), answer);
            ASSERT_EQ(s.choices[2], (numbers::Fraction{double(s.D), double(s.N)}));
            ASSERT_EQ(s.choices[3], (numbers::Fraction{double(s.D - s.N), double(s.D)}));
        }
    }
    // All five denominators occur. "None of the above" is right for between 51 and 149 of the
    // thousand seeds.
    EXPECT_EQ(denominators, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_GT(noneOfTheAbove, 50);
    EXPECT_LT(noneOfTheAbove, 150);
}

TEST(PieStory, RetryAndExplanationModesRebuildTheSameStory) {
    for (int16_t seed = 0; seed < 200; ++seed) {
        // The problem seed is set before the draw because a rejected story may advance it.
        gProblemSeed = seed;
        const Story fresh = StoryOf(seed, 2);
        // A rejected story may have moved the seed; a repeat starts from the seed reached.
        const int16_t kept = gProblemSeed;
        for (int16_t mode : {1, 3, 7}) {
            // A repeat never checks the denominator, even against the one it drew itself.
            const Story again = StoryOf(kept, mode, fresh.D);
            ASSERT_EQ(again.text, fresh.text) << seed << " mode " << mode;
            ASSERT_EQ(again.choices, fresh.choices) << seed << " mode " << mode;
            ASSERT_EQ(again.order, fresh.order) << seed;
            ASSERT_EQ(again.correct, fresh.correct) << seed;
        }
    }
}

TEST(PieStory, ANewProblemNeverRepeatsTheLastDenominator) {
    for (int16_t seed = 0; seed < 200; ++seed) {
        const int16_t first = StoryOf(seed, 2).D;
        for (int16_t mode : {2, 4}) {
            gProblemSeed = seed;
            // Modes 2 and 4 must avoid the last denominator and record the new one in
            // gLastPieDenominator.
            const Story next = StoryOf(seed, mode, first);
            ASSERT_NE(next.D, first) << seed;
            ASSERT_EQ(gLastPieDenominator, next.D);
            // The redraw moved the problem seed, from which a retry rebuilds the story shown.
            const Story repeated = StoryOf(gProblemSeed, 1, next.D);
            ASSERT_EQ(repeated.text, next.text) << seed;
            ASSERT_EQ(repeated.choices, next.choices) << seed;
        }
    }
}

TEST(PieStory, ALessonTestRedrawKeepsItsSeedForTheReview) {
    // In mode 6 a redraw writes its moved seed into the slot of lesson-test problem 3, so the
    // review in mode 7 rebuilds the story posed. The problem number is reset to 0 afterwards.
    gLessonTestProbNum = 3;
    gLessonTestSeeds[3] = 77;
    const int16_t first = StoryOf(77, 2).D;
    const Story posed = StoryOf(77, 6, first);
    EXPECT_NE(posed.D, first);
    EXPECT_EQ(gLessonTestSeeds[3], gProblemSeed);
    const Story reviewed = StoryOf(gLessonTestSeeds[3], 7, posed.D);
    EXPECT_EQ(reviewed.text, posed.text);
    EXPECT_EQ(reviewed.choices, posed.choices);
    gLessonTestProbNum = 0;
}

TEST(PieFigure, EachShadingPointLiesInsideItsPart) {
    // The pie's centre is (177, 206) and its radius 99.
    const double cx = fm::PieCentreX(), cy = fm::PieCentreY(), r = fm::PieRadius();
    EXPECT_EQ(cx, 177);
    EXPECT_EQ(cy, 206);
    EXPECT_EQ(r, 99);
    for (int16_t p = 3; p <= 7; ++p)
        for (int16_t k = 1; k < p; ++k) {
            const fm::PiePixel seed = fm::PieShadingSeed(p, k);
            // Screen y grows downward, so cy - y gives the upward offset. atan2 returns angles
            // from -pi to pi, which are shifted into 0 to 2 pi to compare with the sectors.
            double angle = std::atan2(cy - seed.y, seed.x - cx);
            if (angle < 0) angle += 2 * M_PI;
            // The seed must fall strictly inside part k's sector, from 2 pi (k - 1) / p to 2 pi k
            // / p, and more than 3 pixels within the rim. For p = 4, k = 2 that sector runs from
            // 90 to 180 degrees.
            EXPECT_GT(angle, 2 * M_PI * (k - 1) / p) << p << " " << k;
            EXPECT_LT(angle, 2 * M_PI * k / p) << p << " " << k;
            EXPECT_LT(std::hypot(seed.x - cx, seed.y - cy), r - 3) << p << " " << k;
        }
    // A pie of 8 parts lies outside the 3 to 7 range and yields x = 0.
    EXPECT_EQ(fm::PieShadingSeed(8, 1).x, 0);
}

// A pixel of part k of a pie of p parts, halfway out along the middle of the part.
QRgb PartPixel(int p, int k) {
    // The middle angle of part k, taken at half the radius. For p = 6, k = 1 the angle is 30
    // degrees. y is subtracted because screen y grows downward.
    const double a = 2 * M_PI * (k - 0.5) / p;
    const double half = fm::PieRadius() / 2.0;
    return frmPR->pnlLesson.image().pixel(int(fm::PieCentreX() + half * std::cos(a)),
                                          int(fm::PieCentreY() - half * std::sin(a)));
}

QRgb Rgb(platform::Color c) {
    // The colour packs red in the low byte, then green, then blue.
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

class FractionsAndMixedNumbersRun : public testing::Test {
  protected:
    // Each test starts from a fresh world and closes it afterwards.
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_F(FractionsAndMixedNumbersRun, ConceptScreensShadeThePieAndNameItsParts) {
    std::vector<std::string> screens;
    QRgb shadedPart = 0, secondPart = 0, beforeShading = 0;
    std::string note;
    int pauses = 0;
    // Pauses are counted. Pause 1 samples part 1 before shading, and pause 4 samples it shaded
    // with part 2 still yellow. Pauses 9, 12 and 19 hold the three named screens, and the note is
    // read at pause 9.
    ASSERT_TRUE(lessontest::RunConceptScreensIntoTheExamples(FractionsAndMixedNumbersLesson, [&] {
        ++pauses;
        if (pauses == 1) beforeShading = PartPixel(6, 1);
        if (pauses == 4) {
            shadedPart = PartPixel(6, 1);
            secondPart = PartPixel(6, 2);
        }
        if (pauses == 9 || pauses == 12 || pauses == 19) {
            screens.push_back(PanelText());
            SavePanel("fractions_screen" + std::to_string(screens.size()));
        }
        if (pauses == 9) {
            note = frmPR->lblNotes[1].Caption();
            SaveWindow("fractions_screen1_window");
        }
    }));
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_NE(screens[0].find("It has six parts of equal size."), std::string::npos);
    EXPECT_NE(screens[0].find("The '6' is called the "), std::string::npos);
    EXPECT_NE(screens[1].find("is a common fraction."), std::string::npos);
    EXPECT_NE(screens[2].find("is a mixed number."), std::string::npos);
    EXPECT_EQ(beforeShading, Rgb(vbYellow));
    EXPECT_EQ(shadedPart, Rgb(kGrey192));
    EXPECT_EQ(secondPart, Rgb(vbYellow));
    EXPECT_NE(note.find("Number of parts"), std::string::npos) << note;
}

TEST_F(FractionsAndMixedNumbersRun, TheWorkedExampleListsWhatIsGiven) {
    std::string example;
    // The panel text is overwritten at each pause, so it holds the last pause's text.
    ASSERT_TRUE(lessontest::RunWorkedExample(FractionsAndMixedNumbersLesson, 1, {}, [&] {
        example = PanelText();
        SavePanel("fractions_example");
    }));
    EXPECT_NE(example.find("We have been given the following:"), std::string::npos) << example;
    EXPECT_NE(example.find("total parts"), std::string::npos);
}

// Box E of a practice problem reads "None of the above", and the explanation of that problem
// repeats its question.
TEST_F(FractionsAndMixedNumbersRun, BoxENoneOfTheAboveAndTheExplanationRepeatsTheQuestion) {
    std::string posed, boxE, explained;
    ASSERT_TRUE(lessontest::RunPracticeProblem(FractionsAndMixedNumbersLesson, 1234, [&] {
        posed = PanelText();
        SavePanel("fractions_problem");
        SaveWindow("fractions_window");
        // Box E's runs are joined with "|", so its two lines are checked separately.
        for (const auto& run : frmPR->picAnswer[5].transcript())
            boxE += run.text + "|";
    }));
    ResetWorld();
    ASSERT_TRUE(
        lessontest::RunExplanation(FractionsAndMixedNumbersLesson, 1234, [&] { explained = PanelText(); }));
    EXPECT_NE(boxE.find("None of"), std::string::npos);
    EXPECT_NE(boxE.find("the above"), std::string::npos);
    ASSERT_NE(posed.find("If "), std::string::npos) << posed;
    // The question runs from "If " to the end of the panel, and only its first line must recur in
    // the explanation.
    const std::string question = posed.substr(posed.find("If "));
    EXPECT_NE(explained.find(question.substr(0, question.find('\n'))), std::string::npos) << explained;
}

TEST_F(FractionsAndMixedNumbersRun, ProblemShowsThePieWithTheEatenPiecesShaded) {
    gActivity = kActivityPractice;
    int16_t d = 0, n = 0;
    std::array<std::string, 6> boxes;
    ChoiceOrder order{};
    std::string pieGood;
    ScriptedStudent student;
    student
        .then(ClickBox([&] {
            d = fm::D;
            n = fm::N;
            order = Order;
            for (int k = 1; k <= 4; ++k)
                for (const auto& run : frmPR->picAnswer[k].transcript())
                    boxes[k] += run.text;
            // Each part gets a "." when its colour matches: grey if eaten (k <= n), yellow
            // otherwise. Any mismatch gives an "x".
            for (int k = 1; k <= d; ++k)
                pieGood += PartPixel(d, k) == Rgb(k <= n ? kGrey192 : vbYellow) ? "." : "x";
            return CorrectBox();
        }))
        .then(ChooseMode(5));
    RunPasses(FractionsAndMixedNumbersLesson, 3);
    ASSERT_TRUE(student.done());
    EXPECT_EQ(pieGood, std::string(d, '.'));
    const std::string panel = PanelText();
    EXPECT_NE(panel.find("If " + fm::gProbText[20] + " ate " + std::to_string(n)), std::string::npos);
    EXPECT_NE(panel.find("of the " + std::to_string(d) + " pieces,"), std::string::npos);
    for (int k = 1; k <= 4; ++k) {
        const numbers::Fraction& f = fm::gChoices[size_t(order[k])];
        // A box's runs are joined without separators, so its text is the numerator digits followed
        // by the denominator digits.
        EXPECT_EQ(boxes[k], std::to_string(int(f.num)) + std::to_string(int(f.den))) << k;
    }
    EXPECT_EQ(gLastPieDenominator, d);
}

} // namespace
