// Subtracting Fractions and Mixed Numbers: the worked differences against std::gcd and std::lcm,
// and the posed problems and answer choices over a thousand seeds.
#include "lessons/unit04/Subtracting_Fractions_and_Mixed_Numbers.h"

#include "engine/draw/activity.h"
#include "lessons/fraction_run.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit04/Mixed_Number_Pass.h"
#include "shell/frmPR.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace sm = subtracting_mixed;
using lessontest::PanelRow;

namespace {

// Each MixedProblem here is written as {N1, D1, Whole1, N2, D2, Whole2}. The remaining fields are
// the expected results. For example, 3 1/2 - 1 1/3 has lcd 6, terms 3 and 2, difference 1, reduced
// 1/6 and whole part 2.
struct WorkedCase {
    sm::MixedProblem p;
    int32_t lcd, newNum1, newNum2, diff, redNum, redDen, whole;
    bool showsReduction;
};

// The edge cases of the worked solution: a difference already in lowest terms, one that reduces,
// two-digit denominators, exponents in the factorizations.
const WorkedCase kWorked[] = {
    {{1, 2, 3, 1, 3, 1}, 6, 3, 2, 1, 1, 6, 2, false},
    {{5, 6, 4, 1, 2, 2}, 6, 5, 3, 2, 1, 3, 2, true},
    {{3, 4, 2, 1, 6, 1}, 12, 9, 2, 7, 7, 12, 1, false},
    {{1, 5, 3, 1, 6, 2}, 30, 6, 5, 1, 1, 30, 1, false},
    {{7, 12, 4, 5, 18, 1}, 36, 21, 10, 11, 11, 36, 3, false},
    {{11, 16, 3, 3, 20, 2}, 80, 55, 12, 43, 43, 80, 1, false},
    {{8, 9, 2, 5, 12, 1}, 36, 32, 15, 17, 17, 36, 1, false},
    {{3, 4, 4, 1, 12, 3}, 12, 9, 1, 8, 2, 3, 1, true},
    {{19, 20, 4, 7, 15, 1}, 60, 57, 28, 29, 29, 60, 3, false},
};

TEST(SubtractingMixedWorked, DifferencesMatchGcdAndLcmArithmetic) {
    for (const WorkedCase& c : kWorked) {
        SCOPED_TRACE(std::to_string(c.p.N1) + "/" + std::to_string(c.p.D1) + " - " + std::to_string(c.p.N2) +
                     "/" + std::to_string(c.p.D2));
        // Each result is checked twice: once against the table row and once against arithmetic
        // done here with std::lcm and std::gcd.
        const sm::WorkedDifference w = sm::WorkDifference(c.p);
        const int32_t lcd = std::lcm(c.p.D1, c.p.D2);
        const int32_t diff = c.p.N1 * (lcd / c.p.D1) - c.p.N2 * (lcd / c.p.D2);
        const int32_t g = std::gcd(diff, lcd);
        EXPECT_EQ(w.LCD, c.lcd);
        EXPECT_EQ(w.LCD, lcd);
        EXPECT_EQ(w.NewNum1, c.newNum1);
        EXPECT_EQ(w.NewNum2, c.newNum2);
        EXPECT_EQ(w.Difference, c.diff);
        EXPECT_EQ(w.Difference, diff);
        EXPECT_EQ(w.reduced.num, c.redNum);
        EXPECT_EQ(w.reduced.den, c.redDen);
        EXPECT_EQ(w.reduced.num, diff / g);
        EXPECT_EQ(w.reduced.den, lcd / g);
        EXPECT_EQ(w.showsReduction, c.showsReduction);
        // A reduction is shown exactly when the difference and the lcd share a factor above 1.
        EXPECT_EQ(w.showsReduction, g > 1);
        EXPECT_EQ(w.Whole, c.whole);
    }
}

TEST(SubtractingMixedWorked, ReductionListsEveryCancelledPrime) {
    // 72 = 2·2·2·3·3, so 72/360 reduces to 1/5. Every cancelled prime is listed with its
    // multiplicity, in ascending order.
    const sm::Reduction r = sm::ReduceByTable(72, 360);
    EXPECT_EQ(r.num, 1);
    EXPECT_EQ(r.den, 5);
    EXPECT_EQ(r.cancelled, (std::vector<int32_t>{2, 2, 2, 3, 3}));
    // A zero numerator reduces to a denominator of 1 with nothing listed, and 7/12, already in
    // lowest terms, cancels nothing.
    const sm::Reduction zero = sm::ReduceByTable(0, 12);
    EXPECT_EQ(zero.den, 1);
    EXPECT_TRUE(zero.cancelled.empty());
    EXPECT_TRUE(sm::ReduceByTable(7, 12).cancelled.empty());
}

TEST(SubtractingMixedChoices, SpecialCandidates) {
    // 2 3/4 - 1 1/6: right 1 7/12, the slip |3 - 1|/(4 + 6) = 1/5 after the whole part 1.
    SeedRandom(1);
    sm::AnswerChoices a = sm::BuildChoices({3, 4, 2, 1, 6, 1});
    // Candidates are improper fractions: 19/12 is 1 7/12, and 6/5 is the whole part 1 plus the
    // slip 1/5.
    EXPECT_EQ(a.candidates[1], (sm::Candidate{19, 12}));
    EXPECT_EQ(a.candidates[2], (sm::Candidate{6, 5}));
    // Equal numerators: the slip would be zero and becomes 1/11.
    a = sm::BuildChoices({1, 2, 2, 1, 3, 1});
    // 12/11 is the whole part 1 plus 1/11.
    EXPECT_EQ(a.candidates[2], (sm::Candidate{12, 11}));
    // A correct denominator of 30 or more: candidate 3 keeps it, with a numerator prime to it.
    for (int16_t seed = 0; seed < 50; ++seed) {
        SeedRandom(seed);
        a = sm::BuildChoices({1, 5, 3, 1, 6, 2});
        // 3 1/5 - 2 1/6 is 1 1/30, held as 31/30.
        EXPECT_EQ(a.candidates[1], (sm::Candidate{31, 30}));
        EXPECT_EQ(a.candidates[3].den, 30);
        EXPECT_EQ(std::gcd(a.candidates[3].num, 30), 1);
        // Candidate 3's whole part is 1 or 2 for every seed tried.
        const int32_t whole = a.candidates[3].num / 30;
        EXPECT_TRUE(whole == 1 || whole == 2);
    }
}

TEST(SubtractingMixedChoices, AThousandSeedsPoseValidProblemsWithOneRightBox) {
    std::set<int32_t> lcds;
    int reducedShown = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const sm::MixedProblem p = sm::GenerateProblem();
        ASSERT_GT(p.Whole1, p.Whole2);
        ASSERT_LE(p.Whole1, 4);
        ASSERT_GE(p.Whole2, 1);
        ASSERT_NE(p.D1, p.D2);
        ASSERT_EQ(std::gcd(p.N1, p.D1), 1);
        ASSERT_EQ(std::gcd(p.N2, p.D2), 1);
        ASSERT_TRUE(p.N1 < p.D1 && p.N2 < p.D2 && p.D1 <= 20 && p.D2 <= 20);
        // The first fractional part exceeds the second by at least 0.01, so the difference needs
        // no borrowing from the whole parts.
        ASSERT_GE(double(p.N1) / p.D1 - double(p.N2) / p.D2, 0.01);

        const sm::AnswerChoices a = sm::BuildChoices(p);
        const int32_t lcd = std::lcm(p.D1, p.D2);
        const int32_t diff = p.N1 * (lcd / p.D1) - p.N2 * (lcd / p.D2);
        const int32_t g = std::gcd(diff, lcd);
        // The right answer is the reduced difference plus the whole difference times the reduced
        // denominator. For 2 3/4 - 1 1/6, that is 7 + 1·12 over 12, which is 19/12.
        const sm::Candidate right{diff / g + (p.Whole1 - p.Whole2) * (lcd / g), lcd / g};
        ASSERT_EQ(a.candidates[1], right);

        std::set<std::string> shown;
        std::set<int16_t> boxes;
        int rightBoxes = 0;
        for (int k = 1; k <= 4; ++k) {
            // order[k] names the candidate shown in box k. Each shown candidate must be improper,
            // not a whole number, and in lowest terms.
            const sm::Candidate& c = a.candidates[size_t(a.order[size_t(k)])];
            ASSERT_GT(c.num, c.den);
            ASSERT_NE(c.num % c.den, 0);
            ASSERT_EQ(std::gcd(c.num, c.den), 1);
            shown.insert(sm::MixedText(c));
            boxes.insert(a.order[size_t(k)]);
            rightBoxes += c == right;
        }
        ASSERT_EQ(shown.size(), 4u);
        ASSERT_EQ(boxes, (std::set<int16_t>{1, 2, 3, 4}));
        ASSERT_EQ(a.order[5], 5);
        ASSERT_EQ(rightBoxes, 1);

        const sm::WorkedDifference w = sm::WorkDifference(p);
        // The worked difference, turned back into an improper fraction, must equal the right
        // candidate.
        ASSERT_EQ(sm::Candidate({w.reduced.num + w.Whole * w.reduced.den, w.reduced.den}), right);
        lcds.insert(lcd);
        reducedShown += w.showsReduction;
    }
    EXPECT_GT(lcds.size(), 20u);
    EXPECT_GT(reducedShown, 0);
}

TEST(SubtractingMixedChoices, ASeedRebuildsTheSameProblemAndBoxes) {
    SeedRandom(417);
    const sm::MixedProblem p = sm::GenerateProblem();
    const sm::AnswerChoices a = sm::BuildChoices(p);
    SeedRandom(417);
    const sm::MixedProblem q = sm::GenerateProblem();
    const sm::AnswerChoices b = sm::BuildChoices(q);
    // The first term is compared as mixed text rebuilt from each problem's whole part and
    // fraction.
    EXPECT_EQ(sm::MixedText({p.N1 + p.Whole1 * p.D1, p.D1}), sm::MixedText({q.N1 + q.Whole1 * q.D1, q.D1}));
    EXPECT_EQ(a.candidates, b.candidates);
    EXPECT_EQ(a.order, b.order);
}

} // namespace

namespace {

TEST(SubtractingMixedLayout, OneDigitProblemLineColumns) {
    // The start column is 2, the term is 3 1/2, and the term is followed by "-". Its nextCol is
    // where the following term begins, column 6 here.
    const sm::TermLayout first = sm::LayoutTerm(2, 3, 1, 2, "-", false);
    EXPECT_EQ(first.wholeCol, 2);
    EXPECT_EQ(first.numCol, 3);
    EXPECT_EQ(first.barFrom, 3.1875); // 3 pixels into the fraction's first cell
    EXPECT_EQ(first.textCol, 4.5);    // midway between the fraction and the next whole part
    const sm::TermLayout second = sm::LayoutTerm(first.nextCol, 1, 1, 3, "=", false);
    EXPECT_EQ(second.wholeCol, 6);
    EXPECT_EQ(second.textCol, 8.5);
    // One column past the second term's nextCol is where " ?" places the question mark.
    EXPECT_EQ(second.nextCol + 1, 11); // " ?" puts the question mark here
}

TEST(SubtractingMixedLayout, TwoDigitDenominatorsCentreTheNumeratorAndWidenTheLine) {
    const sm::TermLayout t = sm::LayoutTerm(2, 4, 7, 15, "-", false);
    // The one-digit numerator is centred half a column into the two-digit denominator, which spans
    // columns 3 to 4. This widens the term, so the next one begins at column 7.
    EXPECT_EQ(t.numCol, 3.5);
    EXPECT_EQ(t.denCol, 3);
    EXPECT_EQ(t.barFrom, 3.1875);
    EXPECT_EQ(t.barTo, 4);
    EXPECT_EQ(t.textCol, 5.5);
    EXPECT_EQ(t.nextCol, 7);
    const sm::TermLayout unknown = sm::LayoutTerm(10, -1, 5, 12, "", true);
    // An unknown term shows "?" for its whole part and a blank in place of a sign. A whole part of
    // 0 shows nothing.
    EXPECT_EQ(unknown.whole, "?");
    EXPECT_EQ(unknown.text, " ");
    EXPECT_EQ(unknown.textCol, 12.5);
    EXPECT_EQ(sm::LayoutTerm(10, 0, 5, 12, "", false).whole, "");
}

} // namespace

namespace {

TEST(SubtractingMixedLayout, ProblemLineAsTheStudentSeesIt) {
    // The panel is cleared so that only the printed problem, 4 5/6 - 2 1/2 = ?, is read back by
    // row.
    frmPR->pnlLesson.Cls();
    mixed_numbers::PrintProblem({5, 6, 4, 1, 2, 2}, "-");
    frametest::SavePanel("subtracting_mixed_problem_line");
    EXPECT_EQ(PanelRow(5).substr(0, 12), "  5   1     ");
    EXPECT_EQ(PanelRow(6).substr(0, 12), " 4 - 2 =  ? "); // each sign half a column early
    EXPECT_EQ(PanelRow(7).substr(0, 12), "  6   2     ");
    // The helper's count for row 6 is 2, matching the whole parts 4 and 2 on the line.
    EXPECT_EQ(lessontest::ExpectWholeNumbersClear(frmPR->pnlLesson.image(), 6), 2);
}

} // namespace

namespace {

TEST(SubtractingMixedLayout, AnswerBoxesShowTheCandidatesInTheirOrder) {
    sm::AnswerChoices a;
    // Slot 0 is unused. With this order, box 1 shows 23/15 (1 8/15), box 2 shows 19/12, box 3
    // shows 9/7 and box 4 shows 6/5, while box 5 stays "None of the above".
    a.candidates = {sm::Candidate{}, {19, 12}, {6, 5}, {23, 15}, {9, 7}};
    a.order = {0, 3, 1, 4, 2, 5};
    // The boxes are laid out before they are filled.
    sm::MixedChoiceBoxLayout();
    sm::FillMixedChoiceBoxes(a);
    const std::string shown[] = {"1|8|15|", "1|7|12|", "1|2|7|", "1|1|5|"};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(lessontest::Texts(frmPR->picAnswer(int16_t(k))), shown[k - 1]) << "box " << k;
    EXPECT_EQ(lessontest::Texts(frmPR->picAnswer(5)), "None of|the above|");
    testsupport::saveScreen(frmPR->picAnswer(2).image(), "subtracting_mixed_box2.png");
    testsupport::saveScreen(frmPR->picAnswer(5).image(), "subtracting_mixed_box5.png");
}

} // namespace

namespace {

class SubtractingMixedRun : public lessontest::LessonRun {};

// The concept screen, the comments of a worked difference, box E, and the explanation's problem
// line as practice posed it.
TEST_F(SubtractingMixedRun, ConceptScreenExampleCommentsBoxesAndExplainedProblem) {
    const fractionrun::TaughtSeen seen =
        fractionrun::RunTaught(SubtractingFractionsAndMixedNumbersLesson, "subtracting_mixed");
    ASSERT_TRUE(seen.finished);
    ASSERT_EQ(seen.conceptPauses.size(), 1u);
    EXPECT_EQ(seen.conceptPauses[0], "Now let's practice subtracting fractions\nand mixed numbers.\n");
    // The first 61 characters of the joined example messages must be this opening sentence.
    EXPECT_EQ(seen.exampleMessages.substr(0, 61),
              "When subtracting mixed numbers we must first determine if the");
    EXPECT_NE(seen.exampleMessages.find("before we can subtract the fractions.|"), std::string::npos);
    EXPECT_NE(seen.exampleMessages.find(
                  "Now that we have two fractions with the same denominator we can subtract the "
                  "numerators.|"),
              std::string::npos);
    EXPECT_NE(seen.exampleMessages.find(
                  "This is our final answer.  We should always put our answers in simplest form.|"),
              std::string::npos);
    EXPECT_EQ(seen.boxes[5], "None of|the above|");
    ASSERT_NE(seen.posedLine.find_first_not_of(" \n"), std::string::npos);
    EXPECT_EQ(seen.explainedLine, seen.posedLine);
}

TEST_F(SubtractingMixedRun, WorkedDifferencesEndInTheMixedNumberInLowestTerms) {
    std::vector<sm::MixedProblem> problems;
    const auto lines =
        fractionrun::WorkedLines(SubtractingFractionsAndMixedNumbersLesson, {5, 77, 1234, 20000}, [&] {
            problems.push_back(mixed_numbers::gProblem);
            // The converted terms, the unknown whole parts and the answer on the worked line.
            EXPECT_GE(lessontest::ExpectWholeNumbersClear(frmPR->pnlLesson.image(), 10), 3);
        });
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const sm::MixedProblem& p = problems[i];
        const int lcd = std::lcm(p.D1, p.D2);
        const int diff = p.N1 * (lcd / p.D1) - p.N2 * (lcd / p.D2);
        const int g = std::gcd(diff, lcd);
        // The unknown whole part shows as "?" between numerator and denominator. For 4 5/6 - 2
        // 1/2, the tail is "2|?|6|=|1|?|3|1|2|3|": the difference, its reduction, then the final 2
        // 1/3 as numerator, whole part and denominator.
        std::string tail = std::to_string(diff) + "|?|" + std::to_string(lcd) + "|";
        if (g > 1) tail += "=|" + std::to_string(diff / g) + "|?|" + std::to_string(lcd / g) + "|";
        tail += std::to_string(diff / g) + "|" + std::to_string(p.Whole1 - p.Whole2) + "|" +
                std::to_string(lcd / g) + "|";
        EXPECT_NE(lines[i].find(tail), std::string::npos) << tail << " in " << lines[i];
    }
}

} // namespace
