// Comparing Fractions: the factorizations and least common denominators against integer
// arithmetic, the pair generator over a thousand seeds, the concept screens, worked examples and
// their verdicts, the explanation's rule and the lesson test's three boxes.
#include "lessons/frame/lesson_student.h"
#include "lessons/scripted_passes.h"
#include "lessons/unit04/Comparing_Fractions.h"

#include "engine/draw/activity.h"
#include "engine/text/glyphs.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

using namespace frametest;
using namespace comparing_fractions;
using testsupport::ScriptedStudent;

namespace {

// Trial division up to the square root; anything below 2 falls through to false, so 0 and 1 are
// not prime. For example, 9 fails at k = 3, and 7 passes because 3 * 3 already exceeds it.
bool isPrime(int n) {
    for (int k = 2; k * k <= n; ++k)
        if (n % k == 0) return false;
    return n >= 2;
}

// True when every prime factor of n is at most 47, as for every denominator the lesson draws.
bool factorsOverTheList(int n) {
    // Composite values of p never divide what is left, because their prime factors were divided
    // out earlier. For example, 94 = 2 * 47 reduces to 1 and passes, while 106 = 2 * 53 leaves 53
    // and fails.
    for (int p = 2; p <= 47; ++p)
        while (n % p == 0)
            n /= p;
    return n == 1;
}

// The LCD path of a pair of denominators as "prime power from fraction k" texts.
std::vector<LcdFactor> lcdOf(int d1, int d2) {
    // The prime list is filled first so FactorDenominator can factor. The denominators then go
    // into the float globals, and their packed factorizations into rows 1 and 2 of the factor
    // table, before BuildLcd runs. Callers read the LCD and the end column from WorkCell
    // afterwards.
    FillPrimeList();
    Den1 = float(d1);
    Den2 = float(d2);
    gFactorTable[1] = FactorDenominator(d1).packed;
    gFactorTable[2] = FactorDenominator(d2).packed;
    return BuildLcd();
}

// Each case checks three things: the packed (prime, power) pairs, the display text with its caret
// markup, and a rebuild of n from the pairs.
TEST(ComparingFractionsFactors, PackedAndShownFactorizations) {
    FillPrimeList();
    const std::string dot(1, char(glyph::Dot));
    struct Case {
        int n;
        std::string packed, shown, markup;
    };
    const std::vector<Case> cases = {
        {72, {2, 3, 3, 2}, "2\x92" + dot + "3\x91", "2^3^" + dot + "3^2^"},
        {12, {2, 2, 3, 1}, "2\x91" + dot + "3", "2^2^" + dot + "3"},
        {30, {2, 1, 3, 1, 5, 1}, "2" + dot + "3" + dot + "5", "2" + dot + "3" + dot + "5"},
        {94, {2, 1, 47, 1}, "2" + dot + "47", "2" + dot + "47"},
        {128, {2, 7}, "2\x96", "2^7^"},
    };
    for (const Case& c : cases) {
        const Factorization f = FactorDenominator(c.n);
        EXPECT_EQ(f.packed, c.packed) << c.n;
        EXPECT_EQ(f.display, c.shown) << c.n;
        EXPECT_EQ(ExponentMarkup(f.display), c.markup) << c.n;
        // Row 3 takes the packed cells and gFactorRow selects it, so the readers index this
        // factorization. For 72 the pairs (2, 3) and (3, 2) give 8 * 9 = 72.
        gFactorTable[3] = f.packed;
        gFactorRow = 3;
        int product = 1;
        for (size_t j = 1; j <= f.packed.size() / 2; ++j)
            for (int e = 0; e < int(FactorPowerAt(double(j))); ++e)
                product *= int(FactorPrimeAt(double(j)));
        EXPECT_EQ(product, c.n);
    }
}

TEST(ComparingFractionsLcd, PrimePowersComeFromTheHigherPowerAndTiesFromII) {
    struct Case {
        int d1, d2;
        std::vector<LcdFactor> path;
        double lcd, endCol;
    };
    // Columns: the factors are shown from column 6 and the LCD line fills from column 7.
    const std::vector<Case> cases = {
        {12, 18, {{1, 6, 2, 7}, {2, 8, 2, 10}}, 36, 13},
        {6, 10, {{2, 6, 1, 7}, {1, 8, 1, 9}, {2, 8, 1, 11}}, 30, 13},
        {12, 20, {{2, 6, 2, 7}, {1, 9, 1, 10}, {2, 9, 1, 12}}, 60, 14},
    };
    for (const Case& c : cases) {
        const std::vector<LcdFactor> path = lcdOf(c.d1, c.d2);
        ASSERT_EQ(path.size(), c.path.size()) << c.d1 << " " << c.d2;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(path[i].k, c.path[i].k) << c.d1 << " " << c.d2 << " factor " << i;
            EXPECT_EQ(path[i].fromCol, c.path[i].fromCol) << c.d1 << " " << c.d2 << " factor " << i;
            EXPECT_EQ(path[i].width, c.path[i].width) << c.d1 << " " << c.d2 << " factor " << i;
            EXPECT_EQ(path[i].toCol, c.path[i].toCol) << c.d1 << " " << c.d2 << " factor " << i;
        }
        // WorkCell[0] holds the LCD and WorkCell[1] the column where the LCD line ends.
        EXPECT_EQ(WorkCell[0], c.lcd);
        EXPECT_EQ(WorkCell[1], c.endCol);
    }
    // This sweep skips the same pairs the generator test rules out: prime denominators, coprime
    // pairs, and a d2 with a prime factor above 47. Only the LCD value is checked here, not the
    // path.
    for (int d1 = 4; d1 <= 99; ++d1)
        for (int d2 = 4; d2 <= 198; ++d2) {
            if (isPrime(d1) || isPrime(d2) || std::gcd(d1, d2) == 1 || !factorsOverTheList(d2)) continue;
            lcdOf(d1, d2);
            ASSERT_EQ(WorkCell[0], double(std::lcm(d1, d2))) << d1 << " " << d2;
        }
}

TEST(ComparingFractionsGenerator, AThousandSeedsGiveUsablePairsAndOneRightAnswer) {
    FillPrimeList();
    int letters[3] = {};
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        MakeFractionPair();
        BuildFractionChoices();
        // The pair lives in float globals, so it is read back as ints.
        const int n1 = int(Num1), d1 = int(Den1), n2 = int(Num2), d2 = int(Den2);
        ASSERT_NE(d1, d2) << seed;
        ASSERT_TRUE(d1 >= 4 && d1 <= 99 && !isPrime(d1)) << seed << " " << d1;
        ASSERT_TRUE(d2 >= 4 && !isPrime(d2)) << seed << " " << d2;
        ASSERT_GT(std::gcd(d1, d2), 1) << seed;
        ASSERT_TRUE(n1 >= 1 && n1 < d1) << seed;
        ASSERT_TRUE(n2 >= 1 && n2 <= d2) << seed;
        const long cross = long(n1) * d2 - long(n2) * d1;
        // A second denominator above 99 only ever comes with an equal pair.
        if (d2 > 99) {
            ASSERT_EQ(cross, 0) << seed;
        }
        const char expected = cross > 0 ? 'A' : cross < 0 ? 'B' : 'C';
        ASSERT_EQ(AnswerLetter, expected) << seed << ": " << n1 << "/" << d1 << " " << n2 << "/" << d2;
        // Choices 1 to 3 hold three different texts, and exactly one of boxes 1 to 3 shows the
        // correct choice.
        const std::set<std::string> texts(Choices.begin() + 1, Choices.begin() + 4);
        ASSERT_EQ(texts.size(), 3u);
        int right = 0;
        for (int16_t box = 1; box <= 3; ++box)
            right += Order[box] == CorrectChoice;
        ASSERT_EQ(right, 1);
        // The answer text is indexed by the letter's offset from 'A'.
        const char* answerText[] = {"I is greater.", "II is greater.", "I and II are equal."};
        ASSERT_EQ(Choices[CorrectChoice], answerText[expected - 'A']);
        ++letters[expected - 'A'];
        ASSERT_TRUE(factorsOverTheList(d2)) << seed << " " << d2;
        lcdOf(d1, d2);
        ASSERT_EQ(WorkCell[0], double(std::lcm(d1, d2))) << seed;
    }
    EXPECT_GT(letters[0], letters[1]);
    EXPECT_GT(letters[2], 50);
}

TEST(ComparingFractionsGenerator, SameSeedSamePair) {
    FillPrimeList();
    SeedRandom(4321);
    MakeFractionPair();
    // The pair is copied before the second draw overwrites the globals.
    const float pair[4] = {Num1, Den1, Num2, Den2};
    SeedRandom(4321);
    MakeFractionPair();
    EXPECT_EQ(Num1, pair[0]);
    EXPECT_EQ(Den1, pair[1]);
    EXPECT_EQ(Num2, pair[2]);
    EXPECT_EQ(Den2, pair[3]);
}

// The box's text, its lines joined by blanks.
std::string Texts(platform::PictureBox& box) {
    // Every run gets a trailing blank, so the result also ends in one.
    std::string all;
    for (const auto& run : box.transcript())
        all += run.text + " ";
    return all;
}

class ComparingFractionsRun : public testing::Test {
  protected:
    // Each test starts from a fresh world and closes it afterwards.
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_F(ComparingFractionsRun, SixConceptScreens) {
    std::set<int> screensSeen;
    // The callback runs at each pause and records which screen number is showing. All six must
    // appear.
    EXPECT_TRUE(lessontest::RunConceptScreensIntoTheExamples(ComparingFractionsLesson, [&] {
        screensSeen.insert(gScreenNumber);
        SavePanel("cmpfrac_screen" + std::to_string(gScreenNumber));
    }));
    EXPECT_EQ(screensSeen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The example's LCD, multipliers and new numerators by integer arithmetic, and its verdict.
TEST_F(ComparingFractionsRun, TheWorkedExampleRewritesBothOverTheLcd) {
    std::string examplePanel, exampleWiper;
    int examplePauses = 0;
    ASSERT_TRUE(lessontest::RunWorkedExample(ComparingFractionsLesson, 1, [&] {
        // These variables are overwritten at every pause, so they end up holding the last pause's
        // panel and wiper text.
        examplePanel = PanelText();
        exampleWiper = Texts(frmPR->picWiperBox);
        SavePanel("cmpfrac_example");
        SaveWindow("cmpfrac_example_window" + std::to_string(++examplePauses));
    }));
    const int n1 = int(Num1), d1 = int(Den1), n2 = int(Num2), d2 = int(Den2);
    const int lcd = std::lcm(d1, d2);
    EXPECT_NE(examplePanel.find("= " + std::to_string(lcd)), std::string::npos) << examplePanel;
    // Both multipliers and both new numerators must each stand alone on a line. For 12 and 18: LCD
    // 36, multipliers 3 and 2.
    for (int v : {lcd / d1, lcd / d2, lcd / d1 * n1, lcd / d2 * n2})
        EXPECT_NE(examplePanel.find("\n" + std::to_string(v) + "\n"), std::string::npos) << v;
    // The verdict sentence depends on whether the pair is equal by cross product.
    const bool equal = long(n1) * d2 == long(n2) * d1;
    EXPECT_NE(exampleWiper.find(equal ? "Since the numerators are the same" : "The arrow points"),
              std::string::npos)
        << exampleWiper;
}

TEST_F(ComparingFractionsRun, TheExplanationComparesTheNumeratorsOverOneDenominator) {
    std::string explainedWiper;
    // The wiper text is appended at every pause, so the rule may appear at any point of the
    // explanation.
    ASSERT_TRUE(lessontest::RunExplanation(ComparingFractionsLesson, 1234,
                                           [&] { explainedWiper += Texts(frmPR->picWiperBox); }));
    EXPECT_NE(explainedWiper.find("When fractions have the same denominator, the one with the larger"),
              std::string::npos)
        << explainedWiper;
}

// The first seed whose pair has this answer letter (and, when given, these denominators).
int16_t SeedWith(char letter, int d1 = 0, int d2 = 0) {
    // Linear search over seeds 0 to 32766, returning -1 when none fits. A d1 of 0 disables the
    // denominator filter. The prime list is filled because MakeFractionPair is called here outside
    // a lesson pass.
    FillPrimeList();
    for (int16_t seed = 0; seed < 32767; ++seed) {
        SeedRandom(seed);
        MakeFractionPair();
        if (AnswerLetter == letter && (d1 == 0 || (Den1 == d1 && Den2 == d2))) return seed;
    }
    return -1;
}

// Pixels of one colour left and right of column 18 in the rows of the problem and of the work.
struct ColourCount {
    int left = 0, right = 0;
};
// Scans rows top up to but excluding bottom, across the full width. The split at the left edge of
// cell column 18 separates fraction I's side from II's.
ColourCount CountColour(const QImage& image, QRgb colour, int top, int bottom) {
    ColourCount n;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) (x < testsupport::cellLeft(18) ? n.left : n.right) += 1;
    return n;
}

// The verdict of a worked example: the arrow and the frame point at the greater fraction, and
// an equal pair gets neither.
TEST_F(ComparingFractionsRun, TheVerdictMarksTheGreaterFraction) {
    for (char letter : {'A', 'B', 'C'}) {
        const int16_t seed = SeedWith(letter);
        ASSERT_GE(seed, 0);
        // Setting the examples activity, a single repeat and the problem seed makes the pass work
        // this letter's pair.
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        QImage end;
        std::string wiper;
        ScriptedStudent student;
        // At every pause the panel image and the wiper are captured, so the last pause's state
        // remains. When a message box opens, it is answered No.
        student
            .then(ContinueUntil([&] {
                if (AtPause()) {
                    end = frmPR->pnlLesson.image().copy();
                    wiper = Texts(frmPR->picWiperBox);
                }
                return platform::openBox().has_value();
            }))
            .answer(platform::vbNo);
        RunOnePass(ComparingFractionsLesson);
        EXPECT_TRUE(student.done()) << letter;
        // The yellow frame is sought between cell rows 7 and 13, and the red arrow from row 13 to
        // the bottom.
        const int rowTop = testsupport::cellTop(7), rowMid = testsupport::cellTop(13);
        const ColourCount frame = CountColour(end, qRgb(255, 255, 0), rowTop, rowMid);
        const ColourCount arrow = CountColour(end, qRgb(255, 0, 0), rowMid, end.height());
        if (letter == 'C') {
            EXPECT_NE(wiper.find("Since the numerators are the same the fractions are equal."),
                      std::string::npos)
                << wiper;
            EXPECT_EQ(frame.left + frame.right, 0);
            EXPECT_EQ(arrow.left + arrow.right, 0);
        } else {
            EXPECT_NE(wiper.find("The arrow points to the larger fraction."), std::string::npos) << wiper;
            // For 'A' the frame must lie only left of column 18, and for 'B' only right of it.
            EXPECT_GT(letter == 'A' ? frame.left : frame.right, 0) << letter;
            EXPECT_EQ(letter == 'A' ? frame.right : frame.left, 0) << letter;
            EXPECT_GT(arrow.left + arrow.right, 0) << letter;
        }
        SavePanel(std::string("cmpfrac_verdict_") + letter);
        // The fixture resets only once per test, so each letter resets the world itself.
        ResetWorld();
    }
}

TEST_F(ComparingFractionsRun, ThreeFixedBoxesInTheirOwnOrder) {
    // The lesson test is entered through the navigation picture.
    frmPR->picNav_Click(kActivityLessonTest);
    ScriptedStudent student;
    // The step does nothing until the answer wait. It then checks the three boxes in fixed order
    // 1, 2, 3 and leaves through return-to-menu.
    student.then([] {
        if (!AtAnswerWait()) return false;
        EXPECT_EQ(gChoiceCount, 3);
        for (int16_t k = 1; k <= 3; ++k)
            EXPECT_EQ(Order[k], k);
        EXPECT_NE(PanelText().find("Which fraction is greater?"), std::string::npos);
        frmPR->cmdNavigate[kNavReturnToMenu].click();
        return true;
    });
    // The box that leaving raises is answered Yes.
    student.answer(platform::vbYes);
    RunPasses(ComparingFractionsLesson, 2);
    EXPECT_TRUE(student.done());
}

} // namespace
