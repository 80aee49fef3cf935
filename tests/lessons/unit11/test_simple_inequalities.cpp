// Simple Inequalities: every graph over a thousand seeds checked against its one right
// inequality at the boundary and at values beside it, the graph drawn as the student sees it
// (dot or ring, ray to the side), and the lesson run by a scripted student through its screens,
// examples, and what its practice shows. The shared scenarios run from the scenario table.
#include "lessons/unit11/Simple_Inequalities.h"

#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/scripted_passes.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace si = simple_inequalities;

namespace {

// Whether "x <sign> n" holds at v, read from the choice text itself.
bool Holds(const std::string& choice, double v) {
    const unsigned char sign = static_cast<unsigned char>(choice[2]);
    const double n = std::stod(choice.substr(choice.rfind(' ') + 1));
    switch (sign) {
    case glyph::LessOrEqual:
        return v <= n;
    case glyph::GreaterOrEqual:
        return v >= n;
    case '<':
        return v < n;
    default:
        return v > n;
    }
}

// Whether the graph covers v: the ray's side, and the boundary itself when the dot is filled.
bool Covers(const si::InequalityGraph& g, double v) {
    if (v == g.boundary) return g.filled;
    return g.direction > 0 ? v > g.boundary : v < g.boundary;
}

TEST(SimpleInequalitiesModel, AThousandSeedsHaveOneInequalityMatchingTheGraph) {
    std::set<std::tuple<int, bool, int>> seen;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        const si::InequalityGraph g = si::GenerateGraph();
        SeedRandom(seed);
        const si::InequalityGraph again = si::GenerateGraph();
        ASSERT_TRUE(again.boundary == g.boundary && again.filled == g.filled &&
                    again.direction == g.direction);
        ASSERT_TRUE(g.boundary >= -6 && g.boundary <= 6);
        ASSERT_TRUE(g.direction == 8 || g.direction == -8);
        seen.insert({g.boundary, g.filled, g.direction});
        const ChoiceTexts c = si::InequalityChoices(g);
        ASSERT_EQ(std::set<std::string>(c.begin() + 1, c.begin() + 5).size(), 4u);
        int matching = 0;
        for (int16_t i = 1; i <= 4; ++i) {
            bool agrees = true;
            for (double dv : {-3.0, -0.5, 0.0, 0.5, 3.0})
                agrees = agrees && Holds(c[size_t(i)], g.boundary + dv) == Covers(g, g.boundary + dv);
            if (agrees) {
                ++matching;
                ASSERT_EQ(i, si::CorrectInequality(g)) << "seed " << seed;
            }
        }
        ASSERT_EQ(matching, 1) << "seed " << seed;
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(SimpleInequalitiesModel, ChoicesWriteTheBoundaryWithItsSign) {
    const si::InequalityGraph g{-6, false, -8};
    const ChoiceTexts c = si::InequalityChoices(g);
    EXPECT_EQ(c[3], "x < -6");
    EXPECT_EQ(c[4], "x > -6");
    EXPECT_EQ(c[1], "x " + std::string(1, char(glyph::LessOrEqual)) + " -6");
    EXPECT_EQ(si::CorrectInequality(g), 3);
    EXPECT_EQ(si::CorrectInequality({0, true, 8}), 2);
}

using SimpleInequalitiesRun = LessonRunWithoutRules;

TEST_F(SimpleInequalitiesRun, ConceptScreensRunInOrderIntoTheExamples) {
    const ConceptScreensSeen seen = RunConceptScreens(SimpleInequalitiesLesson, 2, 6);
    EXPECT_TRUE(seen.finished);
    const std::map<int, int> expected = {{1, 5}, {2, 6}};
    EXPECT_EQ(seen.pauses, expected);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_TRUE(Has(seen.words.at(1), "examples:5>3,-4>-6,and2>-7."));
    EXPECT_TRUE(Has(seen.words.at(2), "rightof6and6itself."));
}

// Each relation of the reading screen stays on one line with "x" and 6: the last paragraph
// wraps after "while" and not between "x" and its sign.
TEST_F(SimpleInequalitiesRun, RelationsStayOnOneLineWithTheirOperands) {
    std::vector<std::string> rows;
    RunConceptScreens(SimpleInequalitiesLesson, 2, 6, [&](int screen, int pause) {
        if (screen != 2 || pause != 6) return;
        SaveWindow("inequality_reading");
        for (int r = 2; r <= 23; ++r)
            rows.push_back(PanelRow(r));
    });
    ASSERT_FALSE(rows.empty());
    int greater = 0, greaterOrEqual = 0;
    for (const std::string& row : rows) {
        const size_t end = row.find_last_not_of(' ');
        EXPECT_FALSE(end != std::string::npos && row[end] == 'x') << row;
        greater += Has(row, "x > 6 represents") ? 1 : 0;
        greaterOrEqual += Has(row, "x   6 represents") ? 1 : 0; // the sign is drawn, not written
    }
    EXPECT_EQ(greater, 1);
    EXPECT_EQ(greaterOrEqual, 1);
}

int16_t SeedOf(int32_t boundary, bool filled, int16_t direction) {
    for (int16_t seed = 1; seed < 5000; ++seed) {
        SeedRandom(seed);
        const si::InequalityGraph g = si::GenerateGraph();
        if (g.boundary == boundary && g.filled == filled && g.direction == direction) return seed;
    }
    return 0;
}

// The graph box's pixel at value coordinates (x from -8 to 8, y from 3 down to -3).
bool DarkAt(const QImage& box, double x, double y) {
    const int px = int((x + 8) / 16 * box.width()), py = int((3 - y) / 6 * box.height());
    return qGray(box.pixel(px, py)) < 128;
}

TEST_F(SimpleInequalitiesRun, WorkedExampleDrawsTheGraphAndWritesItsInequality) {
    struct Case {
        int32_t n;
        bool filled;
        int16_t direction;
        const char* range;
    };
    for (const Case& c : {Case{-6, false, -8, "Thearrow'srangeincludesallnumberslessthan-6."},
                          Case{0, true, 8, "Thearrow'srangeincludes0andallnumbersgreaterthan0."},
                          Case{4, false, 8, "Thearrow'srangeincludesallnumbersgreaterthan4."}}) {
        const int16_t seed = SeedOf(c.n, c.filled, c.direction);
        ASSERT_NE(seed, 0);
        std::string words;
        QImage graph;
        RunWorkedExample(SimpleInequalitiesLesson, seed, [&] {
            words += Words(frmPR->pnlLesson) + "|";
            if (graph.isNull()) graph = frmPR->picGraph2D(1).image().copy();
        });
        SaveWindow("inequality_example_" + std::to_string(c.n));
        EXPECT_TRUE(Has(words, c.range)) << words;
        // "x", the sign and the boundary from column 17 (the sign is a drawn glyph for <= and >=).
        const std::string written = PanelRow(14).substr(16);
        EXPECT_EQ(written[0], 'x') << written;
        EXPECT_EQ(written.substr(3, 1 + std::to_string(c.n).size()), " " + std::to_string(c.n)) << written;
        // The dot is filled or a ring whose inside neither the axis nor the boundary's tick
        // crosses; the bar lies on the ray's side only.
        EXPECT_EQ(DarkAt(graph, c.n + 0.08, 0.12), c.filled) << c.n;
        for (const QPointF inside : {QPointF(0, 0), QPointF(0, 0.1), QPointF(0, -0.1), QPointF(-0.1, 0)})
            EXPECT_EQ(DarkAt(graph, c.n + inside.x() * (c.direction > 0 ? 1 : -1), inside.y()), c.filled)
                << c.n << " " << inside.x() << "," << inside.y();
        const double side = c.direction > 0 ? 1 : -1;
        EXPECT_TRUE(DarkAt(graph, c.n + side * 0.6, 0.07)) << c.n;
        EXPECT_FALSE(DarkAt(graph, c.n - side * 0.6, 0.07)) << c.n;
        EXPECT_EQ(gActivity, kActivityPractice);
    }
}

TEST_F(SimpleInequalitiesRun, PracticeRetryAndExplanationKeepTheGraph) {
    ChoiceTexts seen{};
    int16_t right = 0;
    RunPracticeRetryExplanation(SimpleInequalitiesLesson,
                                {.atProblem =
                                     [&] {
                                         seen = Choices;
                                         right = CorrectChoice;
                                         SaveWindow("inequality_problem");
                                         EXPECT_TRUE(frmPR->picGraph2D(1).Visible());
                                         EXPECT_FALSE(frmPR->picAnswer[5].Visible());
                                     },
                                 .retryBox =
                                     [&] {
                                         EXPECT_EQ(Choices, seen);
                                         return right;
                                     },
                                 .atExplanationPause = {}});
    EXPECT_TRUE(Has(PanelText(), "This is written as:"));
}

} // namespace
