// Word Problems Involving Percent: the dollar text, the generator and its choices over many
// seeds against arithmetic in cents, and a student who reads the screens, watches an example of
// each story, practises and takes the lesson test.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit10/Word_Problems_Involving_Percent.h"

#include "engine/math/mathutil.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace percent_words;

namespace {

// Cents as dollar text, written from the whole numbers: 4050 gives "$40.50".
std::string Dollars(int32_t cents) {
    // The last two digits, padded: 4050 gives "50", 405 gives "5" → "05" → "$4.05", and 50 gives
    // "$.50" because the dollar part is left out below 100 cents.
    std::string c = std::to_string(cents % 100);
    if (c.size() < 2) c.insert(0, "0");
    return "$" + (cents >= 100 ? std::to_string(cents / 100) : std::string()) + "." + c;
}

// Expected texts always carry two cent digits and drop the leading zero below a dollar; 12.05, not
// exact in binary, must still read "$12.05".
TEST(PercentWordsModel, FormatDollars) {
    struct Case {
        double x;
        const char* text;
    };
    for (const Case& c : {Case{40, "$40.00"}, Case{40.5, "$40.50"}, Case{40.25, "$40.25"}, Case{0.5, "$.50"},
                          Case{200, "$200.00"}, Case{12.05, "$12.05"}})
        EXPECT_EQ(FormatDollars(c.x), c.text) << c.x;
}

// A copy of the generated problem with the choice texts, the correct entry index and the box
// order.
struct Built {
    DiscountProblem p;
    ChoiceTexts choices;
    int16_t correct = 0;
    ChoiceOrder order{};
};
Built BuildFromSeed(int16_t seed) {
    SeedRandom(seed);
    // NewDiscountProblem writes into the global gDiscount, which is copied before the choices are
    // built from it.
    NewDiscountProblem();
    Built built{gDiscount, {}, 0, {}};
    BuildDiscountChoices(gDiscount, built.choices, built.correct);
    // The order starts as the identity, box k showing entry k, before RandomPermutation rearranges
    // it.
    for (int16_t k = 1; k <= 5; ++k)
        built.order[size_t(k)] = k;
    RandomPermutation(4, 4, built.order);
    return built;
}

TEST(PercentWordsModel, AThousandSeedsGiveWholeCentsDistinctBoxesAndOneRightAnswer) {
    int noneRight = 0;
    std::set<int> stories, discounts;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        const Built built = BuildFromSeed(seed);
        const DiscountProblem& p = built.p;
        stories.insert(p.story);
        discounts.insert(p.discount);
        // Discounts are multiples of 5 from 5 to 50; that all ten turn up is checked after the
        // loop.
        ASSERT_EQ(p.discount % 5, 0);
        ASSERT_GE(p.discount, 5);
        ASSERT_LE(p.discount, 50);
        // Story 0 prices lie from $25 to $75, the other story's from $100 to $200.
        if (p.story == 0) {
            ASSERT_GE(p.priceCents, 2500);
            ASSERT_LE(p.priceCents, 7500);
        } else {
            ASSERT_GE(p.priceCents, 10000);
            ASSERT_LE(p.priceCents, 20000);
        }
        // Price times discount divides by 100, so the saving is whole cents: 4050 at 30% gives
        // 121500 / 100 = 1215, a sale price of 2835.
        ASSERT_EQ(p.priceCents * p.discount % 100, 0);
        ASSERT_EQ(p.savedCents * 100, p.priceCents * p.discount);
        ASSERT_EQ(p.saleCents, p.priceCents - p.savedCents);

        // Story 0 asks for the price paid in dollars, the other story for the percent saved.
        const std::string right =
            p.story == 0 ? Dollars(p.priceCents - p.savedCents) : std::to_string(p.discount) + "%";
        // A hidden answer moves to entry 5, which no box shows.
        ASSERT_EQ(built.choices[size_t(built.correct == 5 ? 5 : 1)], right);
        std::set<std::string> shown{"None of the above"};
        for (int k = 1; k <= 4; ++k)
            shown.insert(built.choices[size_t(k)]);
        ASSERT_EQ(shown.size(), 5u);
        // showingRight counts boxes 1 to 4 whose text is the right answer: one when the answer is
        // entry 1, none when it is hidden in entry 5.
        int rightBoxes = 0, showingRight = 0;
        for (int k = 1; k <= 5; ++k) {
            rightBoxes += built.order[size_t(k)] == built.correct;
            showingRight += k <= 4 && built.choices[size_t(built.order[size_t(k)])] == right;
        }
        ASSERT_EQ(rightBoxes, 1);
        ASSERT_EQ(showingRight, built.correct == 1 ? 1 : 0);
        noneRight += built.correct == 5;
        // Wrong prices lie within a quarter of the right price around a dollar above it.
        if (p.story == 0) {
            // With v = 28.35 every wrong price must lie within 29.35 ± 7.0875, plus half a cent
            // for rounding.
            const double v = (p.priceCents - p.savedCents) / 100.0;
            for (int k = 1; k <= 5; ++k) {
                const std::string& t = built.choices[size_t(k)];
                if (t == right) continue;
                // The text is parsed after its "$".
                const double x = std::stod(t.substr(1));
                ASSERT_GE(x, v + 1 - 0.25 * v - 0.005) << t;
                ASSERT_LE(x, v + 1 + 0.25 * v + 0.005) << t;
            }
        }
        // The name and item must replay too, so the whole story follows from the seed.
        const Built again = BuildFromSeed(seed);
        ASSERT_EQ(again.choices, built.choices);
        ASSERT_EQ(again.order, built.order);
        ASSERT_EQ(again.p.name, p.name);
        ASSERT_EQ(again.p.item, p.item);
    }
    EXPECT_EQ(stories.size(), 2u);
    EXPECT_EQ(discounts.size(), 10u);
    EXPECT_GT(noneRight, 50);
    EXPECT_LT(noneRight, 160);
}

class PercentWordsRun : public LessonRun {};

TEST_F(PercentWordsRun, ScreensExamplePracticeExplanationAndTest) {
    std::string screens[5];
    DiscountProblem answered{}, retried{};
    std::string explained;
    ChoiceOrder answeredOrder{}, retriedOrder{};
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            // The panel is recorded under gScreenNumber at each pause while gLessonMode is 9; this
            // step ends once gLessonMode is 4.
            if (gLessonMode == 9 && AtPause()) {
                screens[gScreenNumber] = Flat(frmPR->pnlLesson);
                SavePanel("discount_screen" + std::to_string(gScreenNumber));
            }
            return gLessonMode == 4;
        }))
        .then(ContinueUntil([] { return platform::openBox().has_value(); }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            // The problem and box order are saved before a wrong box is clicked, so the retry can
            // be compared with them.
            answered = gDiscount;
            answeredOrder = Order;
            SaveWindow("discount_problem");
            return WrongBox();
        }))
        .then(ChooseMode(1))
        .then(ClickBox([&] {
            // The retry records the problem again and clicks the right box.
            retried = gDiscount;
            retriedOrder = Order;
            return CorrectBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueLogging([] { return Showing(frmCorrect); }, explained))
        .then(ChooseMode(5));
    RunPasses(WordProblemsInvolvingPercentLesson, 40);
    ASSERT_TRUE(student.done());

    EXPECT_TRUE(Has(screens[2], "\"30% off on all items!\"")) << screens[2];
    EXPECT_TRUE(Has(screens[3], "base price - sale price = amount saved")) << screens[3];
    EXPECT_TRUE(Has(screens[3], "Amount")) << screens[3];
    EXPECT_TRUE(Has(screens[4], "Now let's look at some examples."));
    // The retry shows the same price, name and box order as the first attempt.
    EXPECT_EQ(retried.priceCents, answered.priceCents);
    EXPECT_EQ(retried.name, answered.name);
    EXPECT_EQ(retriedOrder, answeredOrder);
    // The explanation ends with the story's answer: what was paid for story 0, the percent saved
    // otherwise.
    const std::string ending =
        answered.story == 0 ? answered.name + " paid " + Dollars(answered.priceCents - answered.savedCents) +
                                  " for the " + answered.item + "."
                            : answered.name + " saved " + std::to_string(answered.discount) + "% on the " +
                                  answered.item + ".";
    EXPECT_TRUE(Has(explained, ending)) << explained;
    // The wrong answer followed by the right retry counts as one attempt.
    EXPECT_EQ(gPracticeAttempted, 1);
}

// The example of each story, its arithmetic on the panel and its last message.
TEST_F(PercentWordsRun, TheExampleOfEachStoryWorksOutTheAnswer) {
    for (int16_t story = 0; story <= 1; ++story) {
        int16_t seed = 0;
        // Finds the first seed whose problem tells this story.
        for (;; ++seed) {
            SeedRandom(seed);
            NewDiscountProblem();
            if (gDiscount.story == story) break;
        }
        // Each story runs in a fresh world, closed again at the end of the iteration.
        ResetWorld();
        // One worked example built from the seed found.
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string said, panel;
        testsupport::ScriptedStudent student;
        student
            .then(ContinueLogging(
                [&] {
                    // Stops at the example's first message box, taking the panel as it stands.
                    if (!platform::openBox().has_value()) return false;
                    panel = Flat(frmPR->pnlLesson);
                    SaveWindow("discount_example_" + std::to_string(story));
                    return true;
                },
                said))
            .answer(platform::vbNo);
        RunOnePass(WordProblemsInvolvingPercentLesson);
        ASSERT_TRUE(student.done());
        const DiscountProblem& p = gDiscount;
        const std::string P = Dollars(p.priceCents), S = Dollars(p.savedCents);
        EXPECT_TRUE(Has(panel, DiscountQuestion(p).substr(0, 20))) << panel;
        if (story == 0) {
            const std::string paid = Dollars(p.priceCents - p.savedCents);
            // Story 0 subtracts the saving from the price: $40.50 - $12.15 = $28.35.
            EXPECT_TRUE(Has(panel, P + " - " + S + " = " + paid)) << panel;
            EXPECT_TRUE(Has(said, p.name + " paid " + paid + " for the " + p.item + ".")) << said;
            // The price on row 14 ends at column 8: "$40.50", six characters, starts at index 2.
            EXPECT_EQ(PanelRow(14).find(P), size_t(8 - P.size()));
        } else {
            // The other story subtracts the sale price from the price to get the saving, then
            // gives the discount as a percent.
            EXPECT_TRUE(Has(panel, P + " - " + Dollars(p.saleCents) + " = " + S)) << panel;
            EXPECT_TRUE(Has(panel, "Percent saved = " + std::to_string(p.discount) + "%")) << panel;
            EXPECT_TRUE(
                Has(said, p.name + " saved " + std::to_string(p.discount) + "% on the " + p.item + "."))
                << said;
            EXPECT_TRUE(Has(DiscountQuestion(p), " buys a " + p.item + " "));
        }
        CloseWorld();
    }
}

} // namespace
