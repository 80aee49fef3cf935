// Scientific Notation: the problems of a thousand seeds against digit arithmetic (the decimal
// and the scientific form name the same number), the exponent markup of the texts, and the
// lesson's concept screen and worked conversions with their exponents drawn raised.
#include "lessons/unit07/Scientific_Notation.h"

#include "engine/draw/activity.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace sn = scientific_notation;

namespace {

// The exponent of a scientific text (mantissa, " x 10" and raised characters).
int ExponentOf(const std::string& scientific) {
    const size_t ten = scientific.find(" 10");
    int sign = 1, value = 0;
    for (char ch : scientific.substr(ten + 3)) {
        const auto code = static_cast<unsigned char>(ch);
        if (code == glyph::RaisedMinus)
            sign = -1;
        else
            value = value * 10 + (code - sn::kRaisedZero);
    }
    return sign * value;
}

// A number as its significant digits and the power of ten of its last digit: "3700." is 37
// and 2, ".0037" is 37 and -4, "3.7" with exponent 3 is 37 and 2.
std::pair<std::string, int> DigitsAndScale(const std::string& decimal, int exponent = 0) {
    const size_t point = decimal.find('.');
    std::string digits = decimal.substr(0, point) + decimal.substr(point + 1);
    int scale = exponent - int(decimal.size() - point - 1);
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    digits.erase(0, digits.find_first_not_of('0'));
    return {digits, scale};
}

TEST(ScientificNotationModel, BothFormsOfEveryProblemNameTheSameNumber) {
    std::set<int> kinds, exponents;
    int largestDistractor = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        sn::GenerateProblem();
        const sn::Problem& p = sn::gProblem;
        kinds.insert(p.kind);
        const int e = ExponentOf(p.scientific);
        exponents.insert(e);
        if (p.kind > 0) {
            ASSERT_EQ(p.decimal.back(), '.');
            ASSERT_TRUE(e >= 1 && e <= 11) << e;
        } else {
            ASSERT_EQ(p.decimal.front(), '.');
            ASSERT_TRUE(e >= -8 && e <= -2) << e;
        }
        const std::string mantissa = p.scientific.substr(0, p.scientific.find(' '));
        ASSERT_EQ(mantissa, p.mantissa);
        ASSERT_TRUE(mantissa.size() >= 2 && mantissa[1] == '.' && mantissa[0] >= '1' && mantissa[0] <= '9');
        ASSERT_EQ(DigitsAndScale(p.decimal), DigitsAndScale(mantissa, e))
            << p.decimal << " " << mantissa << " " << e;
        const bool toScientific = std::abs(p.kind) == 1;
        ASSERT_EQ(p.choices[1], toScientific ? p.scientific : p.decimal);
        ASSERT_EQ(p.question, toScientific ? p.decimal : p.scientific);
        std::set<std::pair<std::string, int>> values;
        for (int i = 1; i <= 5; ++i) {
            const std::string& c = p.choices[i];
            const auto value = toScientific ? DigitsAndScale(p.mantissa, ExponentOf(c)) : DigitsAndScale(c);
            values.insert(value);
            if (toScientific) largestDistractor = std::max(largestDistractor, std::abs(ExponentOf(c)));
        }
        // Five different texts name five different numbers, and the boxes show them all.
        ASSERT_EQ(values.size(), 5u);
        sn::BuildChoices();
        ASSERT_EQ(std::set<std::string>(Choices.begin() + 1, Choices.end()).size(), 5u);
        ASSERT_EQ(CorrectChoice, 1);
    }
    EXPECT_EQ(kinds, (std::set<int>{-2, -1, 1, 2}));
    EXPECT_TRUE(exponents.count(11) && exponents.count(-8) && exponents.count(1) && exponents.count(-2));
    EXPECT_EQ(largestDistractor, 14);
}

TEST(ScientificNotationModel, RaisedCharactersAfterTheTenBecomeOneCaretSpan) {
    const std::string ten = " " + std::string(1, char(glyph::Times)) + " 10";
    const std::string minus(1, char(glyph::RaisedMinus));
    EXPECT_EQ(sn::RaisedExponent(-4), minus + char(sn::kRaisedZero + 4));
    EXPECT_EQ(sn::RaisedExponent(11), std::string(2, char(sn::kRaisedZero + 1)));
    EXPECT_EQ(sn::RaiseExponentText("3.745" + ten + sn::RaisedExponent(-4)), "3.745" + ten + "^-4^");
    EXPECT_EQ(sn::RaiseExponentText("7." + ten + sn::RaisedExponent(10)), "7." + ten + "^10^");
    EXPECT_EQ(sn::RaiseExponentText(".0037"), ".0037");
    EXPECT_EQ(sn::RaiseExponentText("3700."), "3700.");
}

// The first seed whose problem is of the kind, with that many significant digits and at least
// that many zeros.
int16_t SeedOfKind(int16_t kind, int16_t digits, int16_t zeros = 1) {
    for (int16_t seed = 1;; ++seed) {
        SeedRandom(seed);
        sn::GenerateProblem();
        const sn::Problem& p = sn::gProblem;
        if (p.kind == kind && p.digits == digits && p.zeros >= zeros) return seed;
    }
}

class ScientificNotationRun : public LessonRun {};

// Whether a text run of the panel holds text as an exponent of the row, in the exponent
// printer's smaller font, at column col.
bool RaisedOnRow(const std::string& text, double row, double col) {
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.text == text && run.y == testsupport::cellTop(row) && run.x == testsupport::cellLeft(col) &&
            run.font.size < 20)
            return true;
    return false;
}

TEST_F(ScientificNotationRun, TheExampleScreenDrawsItsExponentsRaised) {
    gScreenNumber = 3;
    gActivity = kActivityConcept;
    bool raisedFive = false, raisedN = false;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return gLessonMode != kModeConcept; },
                               [&] {
                                   raisedFive = raisedFive || RaisedOnRow("5", 7, 26);
                                   if (RaisedOnRow("n", 18, 23)) {
                                       raisedN = true;
                                       SaveWindow("scientific_screen3");
                                   }
                               }));
    RunOnePass(ScientificNotationLesson);
    EXPECT_TRUE(raisedFive);
    EXPECT_TRUE(raisedN);
    EXPECT_EQ(gActivity, kActivityExamples);
}

TEST_F(ScientificNotationRun, WorkedConversionsEndWithTheAnswerBesideTheQuestion) {
    // Both directions; one and five digits; exponents of two digits before and after the
    // point moves (ten and more for large numbers, zeros and digits past nine for small ones).
    struct Case {
        int16_t kind, digits, zeros;
    };
    for (const Case& c :
         {Case{2, 3, 1}, Case{-2, 5, 1}, Case{1, 1, 1}, Case{1, 5, 6}, Case{-1, 3, 1}, Case{-1, 5, 6}}) {
        const int16_t kind = c.kind, digits = c.digits;
        SCOPED_TRACE(kind * 10 + digits);
        const int16_t seed = SeedOfKind(kind, digits, c.zeros);
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string said;
        testsupport::ScriptedStudent student;
        student.then(
            ContinueUntil([] { return platform::openBox().has_value(); }, [&] { said += PanelText(); }));
        student.answer(platform::vbNo);
        RunOnePass(ScientificNotationLesson);
        SaveWindow("scientific_example_" + std::to_string(kind) + "_" + std::to_string(digits));
        const sn::Problem& p = sn::gProblem;
        const double l = double(p.question.size());
        EXPECT_TRUE(Has(said, "This is our final answer.") || Has(said, "This, then, is our final answer"));
        const QImage shown = frmPR->pnlLesson.image();
        EXPECT_TRUE(CellsShow(shown, 7, l + 3, "=")) << p.question;
        EXPECT_TRUE(CellsShow(shown, 7, l + 5, std::abs(kind) == 2 ? p.decimal : p.mantissa)) << p.question;
        // The first line stands whole below the example heading's light cyan box.
        int headingBottom = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (QColor(shown.pixel(x, y)) == QColor(128, 255, 255)) headingBottom = y;
        for (const auto& run : frmPR->pnlLesson.transcript())
            if (Has(run.text, "Let's convert")) {
                EXPECT_GT(run.y + 3, headingBottom);
                EXPECT_TRUE(CellsShow(shown, double(run.y - 5) / 25 + 2, 1, run.text));
            }
        frmPR->Show();
    }
}

} // namespace
