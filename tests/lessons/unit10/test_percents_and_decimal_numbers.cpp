// Percents and Decimal Numbers: the generator and its choices over many seeds against the
// point moved on the digit string, the lesson's own cases, a student who reads the screens,
// watches an example, practises and takes the lesson test, and where the moved point ends.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit10/Percents_and_Decimal_Numbers.h"

#include "engine/math/mathutil.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace percents_decimals;

namespace {

// The digits of n with the decimal point moved `shift` places to the right of where `places`
// puts it, written as the lesson writes numbers: a leading blank, no zero before the point,
// no trailing zeros and no point after a whole number.
std::string ShiftedDigits(int32_t n, int places, int shift) {
    // Example: n = 1234, places = 4, shift = 2 gives point = 2, split into "12" and "34", which
    // returns " 12.34".
    std::string digits = std::to_string(n);
    int point = int(digits.size()) - places + shift; // digits before the point
    // A point at or left of the first digit gets zeros in front. For n = 25, places 2, shift -1,
    // point starts at -1; "0025" with point 1 becomes " .025".
    while (point <= 0) {
        digits.insert(0, "0");
        ++point;
    }
    // A point past the last digit gets zeros appended. For n = 45, places 0, shift 2, point is 4;
    // "4500" has no fraction, so the result is " 4500".
    while (point > int(digits.size()))
        digits += '0';
    std::string whole = digits.substr(0, size_t(point)), fraction = digits.substr(size_t(point));
    // Leading zeros are dropped, so a value below one starts at the point, as in " .45".
    whole.erase(0, whole.find_first_not_of('0'));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return " " + whole + (fraction.empty() ? "" : "." + fraction);
}

// Checks every seed against the digit-string model, plus a same-seed replay of the problem and its
// box order.
TEST(PercentsDecimalsModel, AThousandSeedsGiveDistinctChoicesOneRightBoxAndTheSameReplay) {
    std::set<std::pair<int, int>> kindsAndPlaces;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        NewPercentProblem();
        const PercentProblem p = gPercent;
        ChoiceOrder order{};
        // The order is drawn from the same random stream immediately after the problem, which is
        // the order the lesson uses.
        RandomPermutation(4, 4, order);
        SCOPED_TRACE(seed);
        ASSERT_TRUE(p.kind == 1 || p.kind == 2);
        ASSERT_GE(p.digits, 2);
        ASSERT_LE(p.digits, 4);
        ASSERT_EQ(int(std::to_string(p.n).size()), p.digits);
        ASSERT_NE(p.n % 10, 0);
        // Kind 1 (decimal number to percent) allows places from max(2, digits − 1) to digits.
        // Across 2 to 4 digits that gives 2, 3 or 4 places.
        if (p.kind == 1) {
            ASSERT_GE(p.places, std::max(2, p.digits - 1));
            ASSERT_LE(p.places, p.digits);
        } else {
            // Kind 2 (percent to decimal number) allows 0, 1 or 2 places across the digit counts.
            // With kind 1's three, that makes the six kind-and-places pairs the sweep must cover.
            ASSERT_GE(p.places, std::max(0, p.digits - 3));
            ASSERT_LE(p.places, p.digits - 2);
        }
        kindsAndPlaces.insert({p.kind, p.places});
        ASSERT_EQ(p.display.size(), 9u);
        // Each digit takes two characters of the display. For 2 places the column is 14, so
        // display[4] must be the point, as in "    .2 5 ".
        ASSERT_EQ(p.column, 18 - 2 * p.places);
        if (p.places > 0) {
            ASSERT_EQ(p.display[size_t(p.column - 10)], '.');
        }

        const ChoiceTexts c = PercentChoices(p);
        const std::string sign = p.kind == 1 ? " %" : "";
        // Right: the point two places right (to a percent) or left (to a decimal number).
        ASSERT_EQ(c[1], ShiftedDigits(p.n, p.places, p.kind == 1 ? 2 : -2) + sign);
        ASSERT_EQ(AnswerText(p), c[1]);
        // The wrong answers move the point by other amounts: 0, −1 and +1 for kind 1, and +2, +1
        // and −1 for kind 2. For 25 with 2 places that gives " .25 %", " .025 %" and " 2.5 %".
        const int wrongShifts[2][3] = {{0, -1, 1}, {2, 1, -1}};
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(c[size_t(k + 2)], ShiftedDigits(p.n, p.places, wrongShifts[p.kind - 1][k]) + sign);
        std::set<std::string> shown{"None of the above"};
        for (int k = 1; k <= 4; ++k)
            shown.insert(c[size_t(k)]);
        ASSERT_EQ(shown.size(), 5u);
        // The right text is always choice 1, so exactly one of boxes 1 to 4 must be given index 1.
        int right = 0;
        for (int k = 1; k <= 4; ++k)
            right += order[size_t(k)] == 1;
        ASSERT_EQ(right, 1);

        // A retry, an explanation or a review rebuilds the same problem in the same boxes.
        SeedRandom(seed);
        // Reseeding and redrawing must give the same problem and the same permutation, because the
        // lesson rebuilds this way.
        NewPercentProblem();
        ChoiceOrder again{};
        RandomPermutation(4, 4, again);
        ASSERT_EQ(gPercent.n, p.n);
        ASSERT_EQ(gPercent.kind, p.kind);
        ASSERT_EQ(gPercent.places, p.places);
        ASSERT_EQ(again, order);
    }
    // Every kind with every number of places it allows.
    EXPECT_EQ(kindsAndPlaces.size(), 6u);
}

TEST(PercentsDecimalsModel, TheLessonsOwnCases) {
    struct Case {
        int16_t kind;
        int32_t n;
        int16_t places;
        const char* display;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {2, 45, 0, "   4 5 ", {" .45", " 4500", " 450", " 4.5"}},
        {1, 25, 2, "   .2 5 ", {" 25 %", " .25 %", " .025 %", " 2.5 %"}},
        {1, 37, 2, "   .3 7 ", {" 37 %", " .37 %", " .037 %", " 3.7 %"}},
        {1, 1234, 4, ".1 2 3 4 ", {" 12.34 %", " .1234 %", " .01234 %", " 1.234 %"}},
        {2, 1001, 1, " 1 0 0.1 ", {" 1.001", " 10010", " 1001", " 10.01"}},
        {1, 9999, 3, " 9.9 9 9 ", {" 999.9 %", " 9.999 %", " .9999 %", " 99.99 %"}},
    };
    for (const Case& c : cases) {
        const PercentProblem p = PercentProblemFor(c.kind, c.n, c.places);
        // The expected displays are written without padding. Blanks are inserted in front to bring
        // them to nine characters, so the display is right-aligned.
        EXPECT_EQ(p.display, std::string(c.display).insert(0, 9 - std::string(c.display).size(), ' ')) << c.n;
        const ChoiceTexts texts = PercentChoices(p);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 5), c.choices) << c.n;
    }
}

class PercentsDecimalsRun : public LessonRun {};

TEST_F(PercentsDecimalsRun, ScreensExamplePracticeExplanationAndTest) {
    std::string screens[3], exampleSaid;
    PercentProblem example{}, answered{}, retried{}, explained{};
    ChoiceOrder answeredOrder{}, retriedOrder{};
    std::string explainedText;
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            if (gLessonMode == 9 && AtPause()) {
                screens[gScreenNumber] = Flat(frmPR->pnlLesson);
                SavePanel("percents_screen" + std::to_string(gScreenNumber));
            }
            return gLessonMode == 4;
        }))
        .then(ContinueLogging(
            [&] {
                if (!platform::openBox().has_value()) return false;
                example = gPercent;
                SaveWindow("percents_example");
                return true;
            },
            exampleSaid))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            answered = gPercent;
            answeredOrder = Order;
            SaveWindow("percents_problem");
            return WrongBox();
        }))
        .then(ChooseMode(1))
        .then(ClickBox([&] {
            retried = gPercent;
            retriedOrder = Order;
            return CorrectBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([&] {
            if (!Showing(frmCorrect)) return false;
            explained = gPercent;
            // The explanation is read from both the lesson panel and the wiper box, since the
            // answer is checked against their combined text.
            explainedText = Flat(frmPR->pnlLesson) + Flat(frmPR->picWiperBox);
            return true;
        }))
        .then(ChooseMode(2))
        .then(ClickBox(CorrectBox))
        .then(ChooseMode(5));
    RunPasses(PercentsAndDecimalNumbersLesson, 40);
    ASSERT_TRUE(student.done());

    EXPECT_TRUE(Has(screens[1], "Percent means hundredths. The symbol for percent is \"%\".")) << screens[1];
    EXPECT_TRUE(Has(screens[1], "3 = 50 % of 6")) << screens[1];
    EXPECT_TRUE(Has(screens[2], "2. Drop the percent sign.")) << screens[2];
    EXPECT_TRUE(Has(screens[2], "Now let's look at some examples!")) << screens[2];
    EXPECT_EQ(gLessonTitle, "Percents and Decimal Numbers");
    EXPECT_TRUE(Has(exampleSaid, "Let's bring the number down so we can work with it.")) << exampleSaid;
    // AnswerText starts with a blank, which substr(1) drops before searching what was said.
    EXPECT_TRUE(Has(exampleSaid, "Our answer is: " + AnswerText(example).substr(1))) << exampleSaid;
    EXPECT_EQ(retried.n, answered.n);
    EXPECT_EQ(retried.kind, answered.kind);
    EXPECT_EQ(retriedOrder, answeredOrder);
    EXPECT_EQ(explained.n, answered.n);
    EXPECT_TRUE(Has(explainedText, AnswerText(answered).substr(1))) << explainedText;
    // After mode 2 there is one extra correct answer. It raises the counts to 2 attempted and 1
    // correct, where the proportions run, which skips it, ends with 1 and 0.
    EXPECT_EQ(gPracticeAttempted, 2);
    EXPECT_EQ(gPracticeCorrect, 1);
    EXPECT_EQ(gReturnToMenu, 1);
}

TEST_F(PercentsDecimalsRun, TheChoicesShowInTheBoxesWithNoneOfTheAboveInE) {
    std::string boxes[6];
    testsupport::ScriptedStudent student;
    student.then(ClickBox([&] {
        // All five boxes are captured at the first click, before the answer changes what they
        // show.
        for (int k = 1; k <= 5; ++k)
            boxes[k] = Flat(frmPR->picAnswer[k]);
        return CorrectBox();
    }));
    student.then(ChooseMode(5));
    gActivity = kActivityPractice;
    RunPasses(PercentsAndDecimalNumbersLesson, 5);
    ASSERT_TRUE(student.done());
    EXPECT_TRUE(Has(boxes[5], "None of the above")) << boxes[5];
    const ChoiceTexts c = PercentChoices(gPercent);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(Has(boxes[k], RemoveDoubleSpaces(c[size_t(Order[size_t(k)])]).substr(1))) << boxes[k];
    EXPECT_TRUE(Has(Flat(frmPR->pnlLesson), gPercent.kind == 1
                                                ? "Write the following decimal number as a percent:"
                                                : "Write the following percent as a decimal number:"));
}

// Where the point stands when the example is over, pixel for pixel, for a two-digit percent
// (which first gets ".0"), a decimal with two places and one with four.
TEST_F(PercentsDecimalsRun, TheMovedPointEndsTwoDigitsAway) {
    struct Case {
        int16_t kind, places, digits;
    };
    for (const Case& wanted : {Case{2, 0, 2}, Case{1, 2, 2}, Case{1, 4, 4}}) {
        int16_t seed = 0;
        // Each case uses the first seed that matches its kind, places and digit count, so the
        // example replays a known problem.
        for (;; ++seed) {
            SeedRandom(seed);
            NewPercentProblem();
            if (gPercent.kind == wanted.kind && gPercent.places == wanted.places &&
                gPercent.digits == wanted.digits)
                break;
        }
        ResetWorld();
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string said;
        QImage panel;
        testsupport::ScriptedStudent student;
        student
            .then(ContinueLogging(
                [&] {
                    if (!platform::openBox().has_value()) return false;
                    panel = frmPR->pnlLesson.image().copy();
                    return true;
                },
                said))
            .answer(platform::vbNo);
        RunOnePass(PercentsAndDecimalNumbersLesson);
        ASSERT_TRUE(student.done());
        const std::string d = std::to_string(gPercent.n);
        const std::string name =
            "percents_moved_" + std::to_string(wanted.kind) + std::to_string(wanted.places);
        SaveWindow(name);
        SCOPED_TRACE(d);
        if (wanted.kind == 2) {
            EXPECT_TRUE(Has(said, "Notice that we have indicated the position of the decimal point."))
                << said;
            EXPECT_TRUE(Has(said, "Now drop the percent sign.")) << said;
            // For a two-digit percent such as 45, the cells read " .4 5 0   ". The point now
            // stands two digit cells to the left of the 45.0 written first.
            EXPECT_TRUE(CellsShow(panel, 11, 13, " ." + d.substr(0, 1) + " " + d.substr(1) + " 0   "));
        } else if (wanted.places == 2) {
            EXPECT_TRUE(Has(said, "Now add a percent sign.")) << said;
            // For 25 with two places, the point moves past both digits and ends just before the
            // percent sign: "  2 5. %".
            EXPECT_TRUE(CellsShow(panel, 11, 13, "  " + d.substr(0, 1) + " " + d.substr(1) + ". %"));
        } else {
            // With four places, the point moves two digit cells to the right. For 1234 the cells
            // read " 1 2.3 4 %".
            EXPECT_TRUE(CellsShow(panel, 11, 10,
                                  " " + d.substr(0, 1) + " " + d.substr(1, 1) + "." + d.substr(2, 1) + " " +
                                      d.substr(3) + " %"));
        }
        EXPECT_TRUE(Has(said, "Our answer is: " + AnswerText(gPercent).substr(1))) << said;
        CloseWorld();
    }
}

// In the diagnostic test the number (with its sign for a percent) is a large heading, not
// printed digits, and the answer boxes follow as usual.
TEST_F(PercentsDecimalsRun, TheDiagnosticTestDrawsTheNumberAsAHeading) {
    std::set<int16_t> kinds;
    // The seeds are stored as text in gDiagTest[1][2], the question the pass reads after setup.
    for (const char* seed : {"4242", "17", "905"}) {
        ResetWorld();
        gDiagnosticTest = 1;
        gTestFromMenu = -1;
        gActivity = kActivityDiagnostic;
        gDiagQuestionNum = 1;
        gDiagNumQuestions = 10;
        gDiagTest[1][2] = seed;
        testsupport::ScriptedStudent student;
        std::string heading, printed;
        student.then(ClickBox([&] {
            for (const auto& run : frmPR->pnlLesson.transcript())
                (run.font.name == "Arial" ? heading : printed) += run.text + "|";
            return CorrectBox();
        }));
        RunOnePass(PercentsAndDecimalNumbersLesson);
        ASSERT_TRUE(student.done());
        EXPECT_EQ(gLessonMode, 13);
        // The heading appends "%" only for kind 2, where the given number is a percent.
        const std::string number = gPercent.display + (gPercent.kind == 2 ? "%" : "");
        EXPECT_TRUE(Has(heading, number + "|")) << heading;
        EXPECT_FALSE(Has(printed, gPercent.display)) << printed;
        EXPECT_EQ(gDiagTest[1][3], gDiagTest[1][4]);
        kinds.insert(gPercent.kind);
        gDiagnosticTest = 0;
        CloseWorld();
    }
    // Between them, the three seeds must give both kinds of problem.
    EXPECT_EQ(kinds.size(), 2u);
}

} // namespace
