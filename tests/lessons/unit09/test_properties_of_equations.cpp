// Properties of Equations: every drawn equation and choice checked by substituting the solution
// with arithmetic of its own over a thousand seeds, the equation texts for a table of cases, and
// the lesson run by a scripted student through its screens, an example, and what its practice
// and explanation show. The scenarios every lesson shares run from the lesson scenario table.
#include "lessons/unit09/Properties_of_Equations.h"

#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "platform/random.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace frametest;
using namespace lessontest;
namespace pe = properties_of_equations;

namespace {

// An equation in one letter read back from its text as left minus right = slope·v + constant.
struct Linear {
    long slope = 0, constant = 0;
    char letter = 0;
};

// Reads "5x - 3 = 2x + 3", "x = -x + 6", "2x + 1 = - 5", "x + 4 = 3x " and the like: terms are
// separated by blanks, a sign standing alone applies to the next term.
std::optional<Linear> Parse(const std::string& text) {
    Linear eq;
    std::istringstream in(text);
    std::string token;
    int side = 1, sign = 1;
    bool sawEquals = false;
    while (in >> token) {
        if (token == "=") {
            if (sawEquals) return std::nullopt;
            sawEquals = true;
            side = -1;
            sign = 1;
            continue;
        }
        if (token == "+" || token == "-") {
            sign = token == "-" ? -1 : 1;
            continue;
        }
        int s = sign;
        sign = 1;
        if (token[0] == '-') {
            s = -s;
            token.erase(0, 1);
        }
        if (token.empty()) return std::nullopt;
        const char last = token.back();
        if (last >= 'a' && last <= 'z') {
            if (eq.letter && eq.letter != last) return std::nullopt;
            eq.letter = last;
            token.pop_back();
            const long coef = token.empty() ? 1 : std::stol(token);
            if (coef == 0 || (coef == 1 && !token.empty()))
                return std::nullopt; // "0x", "1x" are never written
            eq.slope += side * s * coef;
        } else {
            eq.constant += side * s * std::stol(token);
        }
    }
    if (!sawEquals) return std::nullopt;
    return eq;
}

bool HoldsAt(const Linear& eq, long v) {
    return eq.slope * v + eq.constant == 0;
}

TEST(PropertiesOfEquationsModel, EquationTextsForATableOfCases) {
    struct Case {
        int32_t s, c, a, b;
        const char* text;
    };
    // Coefficients of 1 and -1, a left constant of 0, a right side without a letter, and a
    // right constant of 0 (which leaves a trailing blank).
    static constexpr Case kCases[] = {
        {2, -3, 2, 3, "5x - 3 = 2x + 3"}, {-3, 1, 0, 2, "2x + 1 = - 5"}, {3, 0, -1, 2, "x = -x + 6"},
        {2, 4, 3, -2, "x + 4 = 3x "},     {1, -7, 0, 7, "7x - 7 = 0"},   {2, 0, 0, -1, "-x = - 2"},
        {-1, 5, 0, -2, "-2x + 5 = 7"},    {1, 0, 4, -5, "-x = 4x - 5"},
    };
    pe::EqLetter = 'x';
    for (const Case& c : kCases) {
        pe::EqSolution = c.s;
        pe::EqConst = c.c;
        pe::EqRightCoef = c.a;
        pe::EqCoefDiff = c.b;
        pe::BuildEquationText();
        EXPECT_EQ(pe::gEquationCode, c.text);
        const auto eq = Parse(c.text);
        ASSERT_TRUE(eq);
        EXPECT_TRUE(HoldsAt(*eq, c.s)) << c.text;
        EXPECT_FALSE(HoldsAt(*eq, c.s + 1)) << c.text;
    }
}

struct Drawn {
    ChoiceTexts choices;
    int16_t correct = 0;
    std::array<int16_t, 6> boxes{};
    bool operator==(const Drawn&) const = default;
};

Drawn Draw(int16_t seed, bool worked) {
    SeedRandom(seed);
    pe::MakeEquationProblem();
    Drawn d;
    pe::BuildEquationChoices(d.choices, d.correct, worked);
    d.boxes = pe::EqChoiceBox;
    return d;
}

TEST(PropertiesOfEquationsModel, AThousandSeedsGiveOneRightBoxBySubstitution) {
    pe::FillEquationCodes();
    std::set<int32_t> lettersSeen;
    std::map<std::string, int> reached;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        for (bool worked : {false, true}) {
            const Drawn d = Draw(seed, worked);
            ASSERT_EQ(Draw(seed, worked), d) << "replay of seed " << seed;
            const long s = pe::EqCandSolution[1];
            // The given equation has s as its one solution.
            pe::BuildGivenEquation();
            const auto given = Parse(pe::gEquationCode);
            ASSERT_TRUE(given && given->slope != 0) << pe::gEquationCode;
            ASSERT_TRUE(HoldsAt(*given, s)) << pe::gEquationCode;
            ASSERT_EQ(given->letter, pe::EqLetter);
            lettersSeen.insert(pe::EqLetter);

            const int shown = worked ? 5 : 4;
            std::set<std::string> distinct(d.choices.begin() + 1, d.choices.begin() + 6);
            ASSERT_EQ(distinct.size(), 5u) << "seed " << seed;
            if (!worked) {
                ASSERT_EQ(d.choices[5], "None of the above");
                ASSERT_NE(d.correct, 5);
            }
            // A linear equation with a slope other than 0 is equivalent to the given exactly when
            // it holds at s. The question asks for the one equivalent (or the one not equivalent).
            const bool askNot = pe::EqSelector < 0;
            int right = 0;
            for (int16_t b = 1; b <= shown; ++b) {
                const auto eq = Parse(d.choices[size_t(b)]);
                ASSERT_TRUE(eq && eq->slope != 0) << d.choices[size_t(b)];
                ASSERT_EQ(eq->letter, pe::EqLetter);
                if (HoldsAt(*eq, s) != askNot) {
                    ++right;
                    ASSERT_EQ(b, d.correct) << "seed " << seed;
                }
            }
            ASSERT_EQ(right, 1) << "seed " << seed;
            // Each shown choice comes from the given by its variant's operation: the given
            // transformed keeps s and differs from a non-equivalent choice in its right side only.
            for (int16_t b = 1; b <= shown; ++b) {
                const int k = pe::FindVariantAtBox(b);
                ASSERT_GE(k, 1);
                pe::BuildEquationVariant(k, true);
                const auto kept = Parse(pe::gEquationCode);
                ASSERT_TRUE(HoldsAt(*kept, s));
                const std::string& choice = d.choices[size_t(b)];
                const std::string left = choice.substr(0, choice.find('='));
                ASSERT_EQ(pe::gEquationCode.substr(0, pe::gEquationCode.find('=')), left);
                ASSERT_EQ(pe::VariantIsEquivalent(k), pe::gEquationCode == choice);
                if (pe::EqOpKind[size_t(k)] == 3) ++reached["divide"];
                if (pe::EqOpKind[size_t(k)] == 1 && pe::EqOpValue[size_t(k)] < 0) ++reached["subtract"];
                if (pe::EqOpValue[size_t(k)] == -1 && pe::EqOpKind[size_t(k)] != 1) ++reached["sign change"];
            }
            if (worked && d.correct == 5) ++reached["worked right in E"];
            if (!worked && pe::EqSelector < 0 && d.boxes[5] == 2) ++reached["moved to B"];
            if (pe::EqSelector == 0) ++reached["t = 0"];
        }
    }
    EXPECT_EQ(lettersSeen.size(), 10u);
    for (const char* what : {"divide", "subtract", "sign change", "worked right in E", "moved to B", "t = 0"})
        EXPECT_GT(reached[what], 0) << what;
}

using PropertiesOfEquationsRun = LessonRunWithoutRules;

// The first seed whose problem satisfies want, in practice.
int16_t SeedWhere(bool worked, const std::function<bool(const Drawn&)>& want) {
    pe::FillEquationCodes();
    for (int16_t seed = 1; seed < 5000; ++seed)
        if (want(Draw(seed, worked))) return seed;
    return 0;
}

// Clear pixels between the ink of a line printed in a white comment box and the box's left and
// right edges; {-1, -1} when the box holds no such line.
std::pair<int, int> NoteMargins(const platform::PictureBox& box, const std::string& line) {
    const QImage note = box.image();
    for (const platform::TextRun& run : box.transcript()) {
        if (run.text != line) continue;
        int left = note.width(), right = -1;
        for (int y = run.y; y < std::min(note.height(), run.y + 20); ++y)
            for (int x = 0; x < note.width(); ++x)
                if (note.pixelColor(x, y) != QColor(Qt::white)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return {left, note.width() - 1 - right};
    }
    return {-1, -1};
}

TEST_F(PropertiesOfEquationsRun, ConceptScreensRunInOrderAndTheLastLineIsRead) {
    std::map<int, int> pauses;
    std::map<int, std::string> words;
    bool noteShown = false, noteHiddenAfter = false;
    std::pair<int, int> noteMargins{-1, -1};
    QImage falseTrial;
    std::vector<std::string> remarks;
    std::set<int> remarkTops;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtPause()) return false;
        ++pauses[gScreenNumber];
        words[gScreenNumber] = Words(frmPR->pnlLesson);
        const QImage shown = frmPR->pnlLesson.image();
        if (gScreenNumber == 2) {
            if (frmPR->picCommentBox(1).Visible()) {
                if (!noteShown) noteMargins = NoteMargins(frmPR->picCommentBox(1), "\"is not equal to\"");
                noteShown = true;
                SaveWindow("equations_screen2_note");
            } else if (noteShown) {
                noteHiddenAfter = true;
            }
            // x = 4: the product 8 stands where the x was, the same as the 8 of 2x = 8 above.
            if (pauses[2] == 24) {
                SavePanel("equations_screen2_true");
                EXPECT_EQ(PanelCell(shown, 11, 17), PanelCell(shown, 9, 21));
                EXPECT_EQ(PanelCell(shown, 11, 21), PanelCell(shown, 9, 21));
            }
            // The not-equal sign stands over the equals sign at the last pause of the trial x = 3.
            if (pauses[2] == 15) falseTrial = shown.copy();
        }
        if (gScreenNumber == 6 && frmPR->picWiperBox.Visible()) {
            remarks.push_back(Message());
            if (!frmPR->picWiperBox.transcript().empty())
                remarkTops.insert(frmPR->picWiperBox.transcript().front().y);
            if (pauses[6] == 3) SaveWindow("equations_screen6_alter");
        }
        if (gScreenNumber == 6 && pauses[6] == 12) {
            SaveWindow("equations_screen6_identical");
            // a + 5 = 7 has become a + 9 = 11, the same cells as equation #1 above it.
            for (double col = 13; col <= 22; ++col)
                EXPECT_TRUE(SameCell(shown, 8, 9, col)) << col;
        }
        if (gScreenNumber == 4 && pauses[4] == 5) SaveWindow("equations_screen4_rules");
        const bool last = gScreenNumber == 7 && pauses[7] == 4;
        frmPR->cmdNavigate[kNavContinue].click();
        return last;
    });
    RunOnePass(PropertiesOfEquationsLesson);
    EXPECT_TRUE(student.done());
    EXPECT_EQ(gScreenCount, 7);
    EXPECT_EQ(gActivity, kActivityExamples);
    const std::map<int, int> expected = {{1, 6}, {2, 25}, {3, 4}, {4, 5}, {5, 3}, {6, 24}, {7, 4}};
    EXPECT_EQ(pauses, expected);
    EXPECT_TRUE(noteShown);
    EXPECT_TRUE(noteHiddenAfter);
    EXPECT_GE(noteMargins.first, 3);
    EXPECT_GE(noteMargins.second, 3);
    EXPECT_TRUE(CellsShow(falseTrial, 11, 19, std::string(1, char(glyph::NotEqual))));
    EXPECT_TRUE(Has(words[1], "25+7g+12=9h+13y"));
    EXPECT_TRUE(Has(words[2], "wouldbewrittenas{4}."));
    EXPECT_TRUE(Has(words[4], "Bothsidesoftheequationcanbe")) << words[4];
    // Multiplying or dividing both sides keeps the solution set only by a value other than zero.
    EXPECT_TRUE(Has(words[4], "multipliedbythesamenonzerovaluewithoutalteringitssolutionset.")) << words[4];
    EXPECT_TRUE(Has(words[4], "dividedbythesamenonzerovaluewithoutalteringitssolutionset.")) << words[4];
    EXPECT_TRUE(Has(words[7], "Nextwe'lllookatsomemoreexamples."));
    // Each remark of both comparisons stands alone in the wiper box at its pause, from its first
    // line: the remark after the opening one of the first comparison too.
    const std::string alter =
        "Let's alter equation #2 using the basic rules to obtain an equivalent equation.";
    EXPECT_EQ(std::count(remarks.begin(), remarks.end(), alter), 2);
    EXPECT_EQ(remarkTops, std::set<int>{5});
}

TEST_F(PropertiesOfEquationsRun, WorkedExampleProvesAllFiveBoxes) {
    // A worked example whose right answer stands in box E, asking for the one not equivalent.
    // It also adds a negative number in one of its choices, which is explained as subtracting.
    const int16_t seed = SeedWhere(true, [](const Drawn& d) {
        bool negativeAdd = false;
        for (int k = 1; k <= 5; ++k)
            negativeAdd = negativeAdd || (pe::EqOpKind[size_t(k)] == 1 && pe::EqOpValue[size_t(k)] < 0);
        return d.correct == 5 && pe::EqSelector < 0 && negativeAdd;
    });
    ASSERT_NE(seed, 0);
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    std::vector<std::string> verdicts;
    std::string firstScreen;
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                if (firstScreen.empty()) {
                                    firstScreen = Words(frmPR->pnlLesson);
                                    SaveWindow("equations_example");
                                }
                                verdicts.push_back(Message());
                            }))
        .answer(platform::vbNo);
    RunOnePass(PropertiesOfEquationsLesson);
    EXPECT_TRUE(Has(firstScreen, "Decidewhichequationbelowisnot"));
    for (char letter = 'A'; letter <= 'E'; ++letter)
        EXPECT_TRUE(Has(firstScreen, std::string(1, letter) + ")")) << letter;
    EXPECT_FALSE(Has(firstScreen, "Noneoftheabove"));
    int correctLines = 0, notEquivalent = 0;
    for (const std::string& m : verdicts) {
        correctLines += Has(m, "is the correct answer.");
        notEquivalent += Has(m, "is not equivalent to the given.") && !Has(m, "is the correct");
    }
    EXPECT_EQ(correctLines, 1);
    EXPECT_EQ(notEquivalent, 1);
    EXPECT_TRUE(Has(verdicts.back(), "The correct answer is choice E."));
    std::string all;
    for (const std::string& m : verdicts)
        all += m + "\n";
    EXPECT_TRUE(Has(all, "Subtracting ")) << all;
    EXPECT_TRUE(Has(all, " from both sides of the given, we obtain ")) << all;
    EXPECT_FALSE(Has(all, "Adding -")) << all;
    EXPECT_EQ(gActivity, kActivityPractice);
}

TEST_F(PropertiesOfEquationsRun, PracticeRetryAndExplanationKeepTheProblem) {
    gActivity = kActivityPractice;
    ChoiceTexts seen{};
    std::string problemRow;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtAnswerWait()) return false;
        seen = Choices;
        problemRow = PanelRow(7);
        SaveWindow("equations_problem");
        EXPECT_EQ(Choices[5], "None of the above");
        frmPR->picAnswer[WrongBox()].click();
        return true;
    });
    student.then(ChooseMode(1));
    RunOnePass(PropertiesOfEquationsLesson);
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 0);
    // The given equation stands centred on row 7.
    pe::BuildGivenEquation();
    const size_t lead = size_t(std::nearbyint((40.0 - double(pe::gEquationCode.size())) / 2));
    EXPECT_EQ(problemRow.substr(0, lead), std::string(lead, ' '));
    EXPECT_EQ(problemRow.substr(lead, pe::gEquationCode.size()), pe::gEquationCode);

    student.then(ClickBox([&] {
        EXPECT_EQ(Choices, seen);
        return CorrectBox();
    }));
    student.then(ChooseMode(3));
    RunOnePass(PropertiesOfEquationsLesson);
    EXPECT_EQ(gPracticeAttempted, 1);

    std::vector<std::string> messages;
    student.then(ContinueUntil([] { return Showing(frmCorrect); }, [&] { messages.push_back(Message()); }))
        .then(ChooseMode(5));
    RunOnePass(PropertiesOfEquationsLesson);
    EXPECT_EQ(SeenMode, 3);
    EXPECT_EQ(Choices, seen);
    ASSERT_GE(messages.size(), 3u);
    EXPECT_TRUE(Has(messages[messages.size() - 2], "Because we have already found a correct answer"));
    EXPECT_TRUE(
        Has(messages.back(), std::string("The correct answer is choice ") + char(64 + CorrectChoice)));
    EXPECT_EQ(gReturnToMenu, 1);
}

} // namespace
