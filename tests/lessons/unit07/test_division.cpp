// Division of signed numbers: quotients and distractors over a thousand seeds against integer
// arithmetic (a zero distractor shown without a sign), and the worked fraction of one example
// beside the problem it copies from.
#include "lessons/unit07/Division.h"

#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "platform/runtime.h"
#include "signed_text.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using unit7test::SignedValue;

namespace {

TEST(DivisionModel, QuotientsAndDistractorsMatchIntegerArithmetic) {
    int none = 0, zeros = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        division::GenerateProblem();
        division::BuildChoices();
        const long d = long(division::D), q = long(division::Q), n = long(division::N);
        ASSERT_TRUE(std::abs(d) >= 2 && std::abs(d) <= 35 && std::abs(q) >= 2 && std::abs(q) <= 35);
        ASSERT_FALSE(d > 0 && q > 0);
        ASSERT_EQ(n, d * q);
        ASSERT_EQ(n / d, q);
        std::set<std::string> texts;
        for (int i = 1; i <= 4; ++i) {
            const std::string& t = Choices[size_t(i)];
            texts.insert(t);
            const long v = SignedValue(t);
            ASSERT_LE(std::abs(v), 35) << t;
            zeros += v == 0;
            if (!(CorrectChoice == 1 && i == 1)) {
                ASSERT_NE(v, q);
            }
        }
        ASSERT_EQ(texts.size(), 4u);
        ASSERT_EQ(choiceMode, kNoneOfTheAboveShuffled);
        if (CorrectChoice == 1) {
            ASSERT_EQ(SignedValue(Choices[1]), q);
        } else {
            ASSERT_EQ(CorrectChoice, 5);
            ++none;
        }
    }
    EXPECT_TRUE(none > 150 && none < 250) << none;
    EXPECT_GT(zeros, 0);
}

TEST(DivisionModel, TheBarIsOneWiderThanTheWiderNumber) {
    division::D = 4;
    division::Q = -35;
    division::N = -140;
    EXPECT_EQ(division::BarWidth(), 5);
    division::D = -4;
    division::N = 140;
    EXPECT_EQ(division::BarWidth(), 4);
}

class DivisionRun : public LessonRun {};

TEST_F(DivisionRun, TheExampleDividesTheSizesAndSignsTheQuotient) {
    int16_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        division::GenerateProblem();
        if (division::Q < -9 && division::D > 0 && division::D < 10 && division::N <= -100) break;
    }
    const long q = long(division::Q), n = long(division::N), d = long(division::D);
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return platform::openBox().has_value(); }));
    student.answer(platform::vbNo);
    RunOnePass(DivisionLesson);
    SaveWindow("division_example");
    const QImage shown = frmPR->pnlLesson.image();
    // The sizes stand over a bar in columns 1 to 5, the quotient beside it; under the problem
    // "=" and the quotient with its raised minus sign.
    const std::string sizeN = std::to_string(-n), sizeD = std::to_string(d);
    EXPECT_TRUE(CellsShow(shown, 9, 1 + (division::BarWidth() - double(sizeN.size())) / 2, sizeN)) << sizeN;
    EXPECT_TRUE(CellsShow(shown, 11, 1 + (division::BarWidth() - double(sizeD.size())) / 2, sizeD)) << sizeD;
    EXPECT_TRUE(CellsShow(shown, 10, 7, "= " + std::to_string(-q)));
    EXPECT_TRUE(CellsShow(shown, 9, 21, "= "));
    EXPECT_TRUE(CellsShow(shown, 9, 23, std::string(1, char(glyph::RaisedMinus))));
    EXPECT_TRUE(CellsShow(shown, 9, 24, std::to_string(-q)));
    // The problem above keeps its sizes: the walk-through moves copies of them. The numerator's
    // digits follow its sign, centred with it over the bar from column 23.
    const double numeratorCol = 23 + (division::BarWidth() - double(sizeN.size() + 1)) / 2 + 1;
    EXPECT_TRUE(CellsShow(shown, 5, numeratorCol, sizeN)) << sizeN;
    EXPECT_TRUE(CellsShow(shown, 7, 23 + (division::BarWidth() - double(sizeD.size())) / 2, sizeD)) << sizeD;
}

TEST_F(DivisionRun, ANumberNarrowerThanTheBarStandsOnAHalfColumn) {
    int16_t seed = 1;
    std::string n, d;
    for (;; ++seed) {
        SeedRandom(seed);
        division::GenerateProblem();
        n = platform::Format(division::N);
        d = platform::Format(division::D);
        if ((int(division::BarWidth()) - int(n.size())) % 2 == 1) break;
    }
    gActivity = kActivityPractice;
    gRepeatProblem = 1;
    gProblemSeed = seed;
    std::vector<platform::TextRun> runs;
    testsupport::ScriptedStudent student;
    student.then(ClickBox([&] {
        runs = frmPR->pnlLesson.transcript();
        return CorrectBox();
    }));
    student.then(ChooseMode(5));
    RunOnePass(DivisionLesson);
    // The numerator is centred over the bar from column 23: half a column in.
    const double w = division::BarWidth();
    bool numerator = false, denominator = false;
    for (const auto& run : runs) {
        numerator =
            numerator || (run.text == n && run.x == testsupport::cellLeft(23 + (w - double(n.size())) / 2));
        denominator =
            denominator || (run.text == d && run.x == testsupport::cellLeft(23 + (w - double(d.size())) / 2));
    }
    EXPECT_TRUE(numerator) << n << " over " << d;
    EXPECT_TRUE(denominator) << n << " over " << d;
}

} // namespace
