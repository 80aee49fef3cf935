// Using Exponents: the power problem and its four choices over many seeds, checked by repeated
// multiplication, the concept screens with their fact boxes, a worked example's factors and
// value, and the box judged right in practice.
#include "lessons/unit03/Using_Exponents.h"

#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "platform/random.h"

#include <QColor>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

using namespace frametest;
using namespace lessontest;
namespace ue = using_exponents;

namespace {

// The colour that covers most of an image.
QRgb MostCommonColour(const QImage& image) {
    // Pixels are counted per colour. On a tie, max_element keeps the first entry in the map, which
    // has the lowest QRgb value.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Multiplies base by itself exponent times; an exponent of zero or below gives 1.
long Power(long base, int exponent) {
    long p = 1;
    while (exponent-- > 0)
        p *= base;
    return p;
}

TEST(UsingExponentsModel, ProblemsAndChoicesHoldForAThousandSeeds) {
    // FillExponentLimits is called before any GenerateProblem in these tests.
    ue::FillExponentLimits();
    // Highest exponent for each base: 7 for 2, 6 for 3, 5 for 4, 4 for 5, and 3 for 6 to 9. The
    // lowest exponent is 2.
    static const int kLimit[10] = {0, 0, 7, 6, 5, 4, 3, 3, 3, 3};
    std::set<std::pair<int, int>> seen;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        ue::GenerateProblem();
        const int b = ue::gBase, e = ue::gExponent;
        ASSERT_TRUE(b >= 2 && b <= 9) << seed;
        ASSERT_TRUE(e >= 2 && e <= kLimit[b]) << seed;
        seen.insert({b, e});
        // For 2^7 the four choices are 128, then 64 or 256, then 1/128, then the reciprocal of the
        // second choice.
        const ChoiceTexts c = ue::BuildChoices();
        const long p = Power(b, e);
        ASSERT_EQ(c[1], std::to_string(p));
        const bool lower = c[2] == std::to_string(Power(b, e - 1));
        ASSERT_TRUE(lower || c[2] == std::to_string(Power(b, e + 1))) << c[2];
        ASSERT_EQ(c[3], "1/" + c[1]);
        ASSERT_EQ(c[4], "1/" + c[2]);
        ASSERT_EQ(std::set<std::string>(c.begin() + 1, c.begin() + 5).size(), 4u);
        // EqualsColumn is 6 whatever the base and exponent.
        ASSERT_EQ(ue::EqualsColumn(), 6);
    }
    // Every base with every exponent it allows turns up.
    EXPECT_EQ(seen.size(), 6u + 5 + 4 + 3 + 2 * 4);
}

TEST(UsingExponentsModel, SameSeedGivesTheSameProblem) {
    ue::FillExponentLimits();
    SeedRandom(4321);
    ue::GenerateProblem();
    const int b = ue::gBase, e = ue::gExponent;
    SeedRandom(4321);
    ue::GenerateProblem();
    EXPECT_EQ(ue::gBase, b);
    EXPECT_EQ(ue::gExponent, e);
    // The problem text is the base, '^', the exponent and a closing '^', as "2^7^" for 2 and 7.
    EXPECT_EQ(ue::ProblemText(), std::to_string(b) + "^" + std::to_string(e) + "^");
}

// The dispatcher clears the rules flag when it starts a lesson; an earlier lesson's test may
// have left it set.
using UsingExponentsRun = LessonRunWithoutRules;

TEST_F(UsingExponentsRun, ConceptScreensRunInOrderIntoTheExamples) {
    // Per screen: the words last seen there and how many pauses it had.
    std::map<int, std::string> words;
    std::map<int, int> pauses;
    bool labelsShown = false;
    struct FactBox {
        bool visible;
        std::string words;
        QRgb fill;
    };
    std::vector<FactBox> factBoxes;
    testsupport::ScriptedStudent student;
    student.then([&] {
        // Steps that are not at a pause return false and do nothing.
        if (!AtPause()) return false;
        ++pauses[gScreenNumber];
        words[gScreenNumber] = Words(frmPR->pnlLesson);
        SaveWindow("exponents_screen" + std::to_string(gScreenNumber));
        if (gScreenNumber == 2) labelsShown = frmPR->picNotes(1).Visible() && frmPR->picNotes(2).Visible();
        // The fact boxes are sampled at the third pause of screen 5, the last pause that screen
        // has.
        if (gScreenNumber == 5 && pauses[5] == 3)
            for (int16_t k : {1, 2}) {
                const platform::PictureBox& box = frmPR->picCommentBox[k];
                factBoxes.push_back({box.Visible(), Words(box), MostCommonColour(box.image())});
            }
        // Each pause clicks Continue. The step ends only after the eighth pause of screen 6, the
        // last one expected.
        const bool last = gScreenNumber == 6 && pauses[6] == 8;
        frmPR->cmdNavigate[kNavContinue].click();
        return last;
    });
    RunOnePass(UsingExponentsLesson);
    EXPECT_TRUE(student.done());
    EXPECT_EQ(gScreenCount, 6);
    EXPECT_EQ(gActivity, kActivityExamples);
    // The run ends in the examples with gSmallArrowHeads at -1.
    EXPECT_EQ(gSmallArrowHeads, -1);
    const std::map<int, int> expectedPauses = {{1, 2}, {2, 9}, {3, 3}, {4, 12}, {5, 3}, {6, 8}};
    EXPECT_EQ(pauses, expectedPauses);
    EXPECT_TRUE(labelsShown);
    // The two facts stand in light yellow boxes.
    ASSERT_EQ(factBoxes.size(), 2u);
    const char* const facts[] = {"Exponentof1", "ZeroExponent"};
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(facts[k]);
        EXPECT_TRUE(factBoxes[k].visible);
        EXPECT_TRUE(Has(factBoxes[k].words, facts[k])) << factBoxes[k].words;
        EXPECT_EQ(QColor(factBoxes[k].fill), QColor(255, 255, 128));
    }
    // The ninth example line: 9 raised to 9, then nine factors (their dots left out here).
    std::string digits = words[4];
    // Only digits and '=' are kept, so the 8^8 and 9^9 lines with their factors join into one run:
    // "88=88888888" followed by "99=999999999".
    std::erase_if(digits, [](char ch) { return !(isdigit(static_cast<unsigned char>(ch)) || ch == '='); });
    EXPECT_NE(digits.find("88=8888888899=999999999"), std::string::npos) << words[4];
    // The words carry no spaces, hence "isread".
    EXPECT_NE(words[6].find("isread\"9squared\""), std::string::npos) << words[6];
}

TEST_F(UsingExponentsRun, WorkedExampleWritesTheFactorsAndTheValue) {
    ue::FillExponentLimits();
    int16_t seed = 1;
    // Looks for the first seed below 5000 that poses 2 to the 7th.
    for (; seed < 5000; ++seed) {
        SeedRandom(seed);
        ue::GenerateProblem();
        if (ue::gBase == 2 && ue::gExponent == 7) break;
    }
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    testsupport::ScriptedStudent student;
    // Continues until a message box opens, then answers No to it.
    student.then(ContinueUntil([] { return platform::openBox().has_value(); })).answer(platform::vbNo);
    RunOnePass(UsingExponentsLesson);
    SaveWindow("exponents_example");
    // The factors start over the "?" with a dot between each two.
    EXPECT_EQ(PanelRow(6).substr(7, 13), "2 2 2 2 2 2 2") << PanelRow(6);
    // Row 8 shows the value of 2^7, which is 128.
    EXPECT_EQ(PanelRow(8).substr(5, 5), "= 128");
    const QImage shown = frmPR->pnlLesson.image();
    // CellsShow checks the drawn panel image for the dot glyph between two 2s at row 6, column 8.
    EXPECT_TRUE(CellsShow(shown, 6, 8, "2" + std::string(1, char(glyph::Dot)) + "2"));
    EXPECT_NE(Message().find("final"), std::string::npos);
    // After No is answered, the lesson has moved on to practice.
    EXPECT_EQ(gActivity, kActivityPractice);
}

// Four boxes, and the box judged right holds the power's value.
TEST_F(UsingExponentsRun, PracticeBoxJudgedRightHoldsThePower) {
    gActivity = kActivityPractice;
    bool plainPowerJudgedRight = false;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtAnswerWait()) return false;
        SaveWindow("exponents_problem");
        // CorrectBox gives a box number. Order maps that box to a choice index, and the text in
        // Choices at that index is compared with the power.
        const int16_t box = CorrectBox();
        plainPowerJudgedRight =
            Choices[size_t(Order[size_t(box)])] == std::to_string(Power(ue::gBase, ue::gExponent));
        frmPR->picAnswer[box].click();
        return true;
    });
    // ChooseMode(5) is the student's next step after the answer.
    student.then(ChooseMode(5));
    RunOnePass(UsingExponentsLesson);
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(plainPowerJudgedRight);
    // Box 5 stays hidden, leaving four boxes.
    EXPECT_FALSE(frmPR->picAnswer[5].Visible());
}

} // namespace
