// The Number Line: the lettered points over a thousand seeds (distinct numbers, the asked one
// with its opposite on the line, no letter over another), the concept screens' line, the
// explanation's list of letters and the letters drawn over their numbers.
#include "lessons/unit07/The_Number_Line.h"

#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace platform::colors;
namespace nl = the_number_line;

namespace {

// Reseeds, draws and builds the choices, then returns a copy of gProblem. Two calls with the same
// seed must therefore give equal problems, which the replay check below relies on.
nl::Problem Pose(int16_t seed) {
    SeedRandom(seed);
    nl::GenerateProblem();
    nl::BuildChoices();
    return nl::gProblem;
}

TEST(NumberLineModel, AThousandSeedsGiveFiveDistinctNumbersAndOneRightChoice) {
    std::set<double> scales;
    int type2 = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        const nl::Problem p = Pose(seed);
        scales.insert(p.scale);
        std::set<double> values;
        // Values sit in slots 1 to 5. Each must be a nonzero whole number no larger in size than 3
        // * scale; at scale 8, for example, |v| is at most 24.
        for (int i = 1; i <= 5; ++i) {
            const double v = p.values[size_t(i)];
            ASSERT_NE(v, 0);
            ASSERT_LE(std::abs(v), 3 * p.scale);
            ASSERT_EQ(v, std::floor(v));
            values.insert(v);
            for (int j = i + 1; j <= 5; ++j)
                ASSERT_FALSE(nl::LettersOverlap(v, p.values[size_t(j)], p.scale)) << v;
        }
        // Five entries in the set means the five values are all distinct.
        ASSERT_EQ(values.size(), 5u);
        // Two pairs of opposites and a fifth number whose size differs from both.
        int pairs = 0;
        for (double v : values)
            pairs += v > 0 && values.count(-v);
        ASSERT_EQ(pairs, 2);
        std::set<std::string> texts(Choices.begin() + 1, Choices.end());
        ASSERT_EQ(texts.size(), 5u);
        // Type 1 shows the letters A to E in order and asks for a positive number whose opposite
        // is also on the line. The right box is the asked value's own index.
        if (p.type == 1) {
            ASSERT_EQ(choiceMode, kFiveInOrder);
            const double asked = p.values[size_t(p.asked)];
            ASSERT_GT(asked, 0);
            ASSERT_TRUE(values.count(-asked));
            ASSERT_EQ(CorrectChoice, p.asked);
            ASSERT_EQ(Choices[1], "A");
            ASSERT_EQ(Choices[5], "E");
        } else {
            ++type2;
            ASSERT_EQ(choiceMode, kFiveShuffled);
            ASSERT_EQ(CorrectChoice, 1);
            const double v = p.values[1];
            ASSERT_EQ(Choices[1], (v > 0 ? " " : "") + std::to_string(int(v)));
            ASSERT_TRUE(p.letters[1].size() == 1 && p.letters[1][0] >= 'A' && p.letters[1][0] <= 'Z');
        }
        const nl::Problem again = Pose(seed);
        ASSERT_EQ(again.values, p.values);
        ASSERT_EQ(again.letters, p.letters);
    }
    // Over the thousand seeds all four scales occur and no other does. Type 2 must make up between
    // 400 and 600 of the problems.
    EXPECT_EQ(scales, (std::set<double>{2, 4, 6, 8}));
    EXPECT_GT(type2, 400);
    EXPECT_LT(type2, 600);
}

// At scales 6 and 8, the letters of the neighbours 3 and 4 collide, while 3 and 5, and the
// opposites -1 and 1, stay clear. At scales 2 and 4, even 3 and 4 stay clear.
TEST(NumberLineModel, LettersOfNeighbouringNumbersCrowdOnlyOnTheTwoWidestScales) {
    for (double scale : {6.0, 8.0}) {
        EXPECT_TRUE(nl::LettersOverlap(3, 4, scale)) << scale;
        EXPECT_FALSE(nl::LettersOverlap(3, 5, scale)) << scale;
        EXPECT_FALSE(nl::LettersOverlap(-1, 1, scale)) << scale;
    }
    for (double scale : {2.0, 4.0})
        EXPECT_FALSE(nl::LettersOverlap(3, 4, scale)) << scale;
}

// The first seed whose problem is of the type.
int16_t SeedOfType(int16_t type) {
    // The search starts at seed 1 and has no upper bound; it returns the first seed whose posed
    // problem has the type.
    for (int16_t seed = 1;; ++seed)
        if (Pose(seed).type == type) return seed;
}

class NumberLineRun : public LessonRun {};

TEST_F(NumberLineRun, ConceptScreensDrawTheLineThenTheExamplesFollow) {
    std::map<int, int> pauses;
    std::string screen1, screen2;
    std::vector<std::string> labels;
    bool dotted = false;
    testsupport::ScriptedStudent student;
    // Each poll that is not at a pause returns false and waits. At a pause, the step tallies it
    // per screen, records that screen's text, clicks Continue, and ends itself once it has clicked
    // on screen 3.
    student.then([&] {
        if (!AtPause()) return false;
        ++pauses[gScreenNumber];
        if (gScreenNumber == 1) {
            screen1 = Words(frmPR->pnlLesson);
            // The labels are refilled at every pause of screen 1, so only the transcript of its
            // last pause survives for the comparison.
            labels.clear();
            for (const auto& run : frmPR->picGraph2D(1).transcript())
                labels.push_back(run.text);
            // At the fourth pause of screen 1, the pixel column over 6 is sampled between graph
            // heights 2.5 and 1. More than three black pixels and more than three others together
            // mean dots with gaps between them.
            if (pauses[1] == 4) {
                SaveWindow("numberline_screen1");
                // The dotted mark over 6 leaves gaps between its dots.
                const QImage img = frmPR->picGraph2D(1).image();
                const int x = frmPR->picGraph2D(1).xToPixels(6);
                int on = 0, off = 0;
                // The loop runs only if 2.5 maps to a smaller pixel row than 1, that is, if pixel
                // rows grow downward.
                for (int y = frmPR->picGraph2D(1).yToPixels(2.5); y < frmPR->picGraph2D(1).yToPixels(1); ++y)
                    (img.pixel(x, y) == QColor(Qt::black).rgb() ? on : off)++;
                dotted = on > 3 && off > 3;
            }
        }
        if (gScreenNumber == 2) screen2 = Words(frmPR->pnlLesson);
        const bool last = gScreenNumber == 3;
        frmPR->cmdNavigate[kNavContinue].click();
        return last;
    });
    RunOnePass(TheNumberLineLesson);
    EXPECT_TRUE(student.done());
    EXPECT_EQ(gScreenCount, 3);
    EXPECT_EQ(gActivity, kActivityExamples);
    // Screen 1 pauses five times, screen 2 four times and screen 3 once.
    EXPECT_EQ(pauses, (std::map<int, int>{{1, 5}, {2, 4}, {3, 1}}));
    // Each negative label is drawn as two runs, the minus and its digits, so -6 appears as "-"
    // followed by "6". The last four runs are the arrowheads.
    const std::vector<std::string> axis = {"-", "6", "-", "4", "-", "2", "0",
                                           "2", "4", "6", ">", "<", "<", ">"};
    EXPECT_EQ(labels, axis);
    EXPECT_TRUE(dotted);
    EXPECT_TRUE(Has(screen1, "-6istheoppositeof6.")) << screen1;
    EXPECT_TRUE(Has(screen1, "suchnumbersarecalledopposites."));
    EXPECT_TRUE(Has(screen2, "|-4|"));
}

TEST_F(NumberLineRun, ExplanationListsTheLettersFromSmallestToLargest) {
    const int16_t seed = SeedOfType(1);
    const nl::Problem p = Pose(seed);
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    std::vector<std::string> letterRuns;
    testsupport::ScriptedStudent student;
    // The red runs are captured at the first poll that finds none recorded yet, so later redraws
    // do not add duplicates.
    student.then(ContinueUntil([] { return platform::openBox().has_value(); },
                               [&] {
                                   if (letterRuns.empty())
                                       for (const auto& run : frmPR->picGraph2D(1).transcript())
                                           if (run.color == vbRed) letterRuns.push_back(run.text);
                               }));
    // Answering no at the box moves the activity to practice, as the last check confirms.
    student.answer(platform::vbNo);
    RunOnePass(TheNumberLineLesson);
    SaveWindow("numberline_example");
    EXPECT_EQ(letterRuns, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    std::vector<double> sorted(p.values.begin() + 1, p.values.end());
    std::sort(sorted.begin(), sorted.end());
    // Rows 15 to 19 list the letters by ascending value. For each sorted value the matching slot
    // is found, and the row is read from column 17: -6 under C reads "C = -6", while 6 reads "C =
    // 6", with a space in place of the sign.
    for (int k = 0; k < 5; ++k) {
        const std::string row = PanelRow(15 + k);
        const double v = sorted[size_t(k)];
        int letter = 1;
        while (p.values[size_t(letter)] != v)
            ++letter;
        EXPECT_EQ(row.substr(17, 5 + std::to_string(int(std::abs(v))).size()),
                  p.letters[size_t(letter)] + " = " + (v < 0 ? "-" : " ") + std::to_string(int(std::abs(v))))
            << row;
    }
    const double asked = p.values[size_t(p.asked)];
    EXPECT_TRUE(Has(PanelText(), "  The letter which represents " + std::to_string(int(asked)) + " is " +
                                     p.letters[size_t(p.asked)] + "."));
    EXPECT_EQ(gActivity, kActivityPractice);
}

TEST_F(NumberLineRun, LettersStandOverTheirNumbersWithoutOverlapping) {
    // Seeds of the widest scale, where neighbouring numbers would crowd their letters.
    int checked = 0;
    // Uses the first three seeds that give a type 1 problem at scale 8, the scale where
    // neighbouring letters could collide.
    for (int16_t seed = 1; checked < 3; ++seed) {
        const nl::Problem p = Pose(seed);
        if (p.type != 1 || p.scale != 8) continue;
        ++checked;
        gActivity = kActivityPractice;
        gRepeatProblem = 1;
        gProblemSeed = seed;
        std::vector<platform::TextRun> letters;
        testsupport::ScriptedStudent student;
        // While the problem is shown, this collects every red run of the graph, saves the first
        // seed's window, and clicks the right box.
        student.then(ClickBox([&] {
            for (const auto& run : frmPR->picGraph2D(1).transcript())
                if (run.color == vbRed) letters.push_back(run);
            if (checked == 1) SaveWindow("numberline_problem");
            return CorrectBox();
        }));
        student.then(ChooseMode(5));
        RunOnePass(TheNumberLineLesson);
        ASSERT_EQ(letters.size(), 5u);
        platform::PictureBox& box = frmPR->picGraph2D(1);
        // Each letter stands a little left of its number; the next letter to the right starts
        // a cell's width on, past its last pixel.
        std::sort(letters.begin(), letters.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        for (int i = 0; i < 5; ++i) {
            const double value = p.values[size_t(letters[size_t(i)].text[0] - 'A' + 1)];
            // A letter starts 0.05 * scale left of its number; at scale 8 that is 0.4 of a unit.
            EXPECT_EQ(letters[size_t(i)].x, box.xToPixels(value - 0.05 * p.scale));
            const double width = box.widthToPixels(box.TextWidth(letters[size_t(i)].text));
            EXPECT_LE(width, nl::kLetterWidthPx);
            if (i < 4) {
                // After sorting by x, each letter must start at least its own width plus 3 pixels
                // after the previous one.
                EXPECT_GE(letters[size_t(i + 1)].x - letters[size_t(i)].x, width + 3) << seed;
            }
        }
        EXPECT_TRUE(Has(PanelRow(8),
                        "Which letter represents " + std::to_string(int(p.values[size_t(p.asked)])) + "?"));
        // The window and the return flag are reset before the next seed's pass.
        frmPR->Show();
        gReturnToMenu = 0;
    }
}

} // namespace
