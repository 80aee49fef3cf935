// The curriculum tables as the menu lists them, and the diagnostic plan.
#include "lessons/registry.h"
#include "platform/runtime.h"
#include "records/recordslist.h"
#include "records/sessions.h"
#include "shell/curriculum.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// InitPackageData runs before every test here, so each test reads freshly filled unit and lesson
// tables.
class Curriculum : public testing::Test {
  protected:
    void SetUp() override { InitPackageData(); }
};

TEST_F(Curriculum, UnitsHaveTheirTitlesAndEntryCounts) {
    ASSERT_EQ(gNumUnits, 12);
    // Each count includes the closing Unit Test entry. For example, unit 1 has 7 entries: lessons
    // 1 to 6 and then "Unit Test" at index 7, with index 8 left empty.
    const int counts[] = {7, 6, 7, 9, 5, 8, 7, 4, 5, 5, 3, 6};
    for (int u = 1; u <= 12; ++u) {
        EXPECT_EQ(gNumLessons[u], counts[u - 1]) << "unit " << u;
        // The Unit Test entry sits at index gNumLessons[u], so a unit's real lessons are indices 1
        // to gNumLessons[u] - 1. The empty slot after it ends the menu list.
        EXPECT_EQ(gMenuLessonTitle[u][gNumLessons[u]], "Unit Test") << "unit " << u;
        EXPECT_EQ(gMenuLessonTitle[u][gNumLessons[u] + 1], "") << "unit " << u;
    }
    EXPECT_EQ(gUnitTitle[1], "Whole Numbers: Adding and Subtracting");
    EXPECT_EQ(gUnitTitle[4], "Fractions and Mixed Numbers: Add/Subtr");
    EXPECT_EQ(gUnitTitle[10], "Percent");
    EXPECT_EQ(gUnitShortTitle[7], "Pos. and Neg. Numbers");
}

// The session list names a unit test by the unit's full title cut to its column; the records
// list by the short title.
TEST_F(Curriculum, UnitTestTitlesInTheSessionAndRecordsLists) {
    const std::string unitTest = "C199071014095206010007005";
    // Only the first 29 characters are compared. "Unit 2: " plus the cut title "Whole Numbers:
    // Mult" is 27 characters, and two padding spaces fill the column.
    EXPECT_EQ(FormatSessionLine(SessionItem(unitTest + "T32600")).substr(0, 29),
              "Unit 2: Whole Numbers: Mult  ");
    // The 'U' kind gives "Unit Test: " followed by the short title of unit 2, not the full menu
    // title used in the session line above.
    EXPECT_EQ(ActivityTitle("C1", "02", "06", 'U'), "Unit Test: Whole Nos: Mult. and Div.");
}

// Lookups in the registry are exact (see KeysMatchExactlyTrailingSpacesIncluded), so the differing
// count of trailing spaces is what keeps each "Word Problems" lesson a distinct key.
TEST_F(Curriculum, LessonsTitledAlikeDifferByTrailingSpaces) {
    EXPECT_EQ(gMenuLessonTitle[1][6], "Word Problems");
    EXPECT_EQ(gMenuLessonTitle[2][5], "Word Problems ");
    EXPECT_EQ(gMenuLessonTitle[5][4], "Word Problems   ");
    EXPECT_EQ(gMenuLessonTitle[6][7], "Word Problems    ");
    EXPECT_EQ(gMenuLessonTitle[12][5], "Word Problems     ");
    EXPECT_EQ(gLessonShortTitle[2][5], "Word Probs: Mult/Div Whole Nos");
}

TEST_F(Curriculum, ExactTitlesAndShortTitles) {
    EXPECT_EQ(gMenuLessonTitle[11][1], "Simple Inequalities");
    EXPECT_EQ(gMenuLessonTitle[11][2], "Solving Inequalities");
    EXPECT_EQ(gMenuLessonTitle[11][3], "Unit Test");
    EXPECT_EQ(gMenuLessonTitle[12][4], "US Standard - Metric Conversion");
    EXPECT_EQ(gLessonShortTitle[12][4], "US Standard-Metric Conversion");
    EXPECT_EQ(gMenuLessonTitle[6][2], "Comparing/Rounding Decimal Numbers");
    EXPECT_EQ(gLessonShortTitle[6][2], "Round./Comp. Dec. Numbers");
    EXPECT_EQ(gLessonShortTitle[1][1], "Place Value");
    // The plan's length matches the 1-to-30 loop in DiagnosticPlan below.
    EXPECT_EQ(gDiagNumQuestions, 30);
}

// This test uses no fixture, so the tables are filled only by InitDiagnosticTest itself.
TEST(DiagnosticPlan, FixedSeedsTitlesAndEmptyAnswers) {
    // A stale answer is planted first, to show that InitDiagnosticTest overwrites each answer cell
    // with a single space.
    gDiagTest[5][3] = "C";
    InitDiagnosticTest();
    EXPECT_EQ(gDiagTestStatus, 1);
    EXPECT_EQ(gDiagTest[1][1], "PLACE VALUE");
    EXPECT_EQ(gDiagTest[1][2], "18757");
    EXPECT_EQ(gDiagTest[2][2], "1");
    EXPECT_EQ(gDiagTest[7][1], "WORD PROBLEMS ");
    EXPECT_EQ(gDiagTest[16][1], "WORD PROBLEMS   ");
    EXPECT_EQ(gDiagTest[23][1], "WORD PROBLEMS    ");
    EXPECT_EQ(gDiagTest[29][2], "2950");
    EXPECT_EQ(gDiagTest[30][1], "PERCENTS AND DECIMAL NUMBERS");
    EXPECT_EQ(gDiagTest[30][2], "24029");
    EXPECT_EQ(gDiagTest[5][3], " ");
    EXPECT_EQ(gDiagTest[5][4], " ");
    // Every one of the 30 upper-case diagnostic titles, trailing spaces included, must name a
    // registered lesson procedure.
    for (int i = 1; i <= 30; ++i)
        EXPECT_NE(FindLessonProcedure(gDiagTest[i][1]), nullptr) << i;
}

TEST(Registry, EveryMenuLessonAndHiddenLessonHasAProcedure) {
    InitPackageData();
    // The inner loop stops before gNumLessons[u], so it skips the Unit Test entry, which has no
    // procedure of its own. UCase turns menu titles into registry keys and keeps their trailing
    // spaces.
    for (int u = 1; u <= gNumUnits; ++u)
        for (int l = 1; l < gNumLessons[u]; ++l)
            EXPECT_NE(FindLessonProcedure(platform::UCase(gMenuLessonTitle[u][l])), nullptr)
                << "'" << gMenuLessonTitle[u][l] << "'";
    // These keys are registered even though no menu entry produces them.
    for (const char* key : {"DENOMINATE NUMBERS", "DIVIDING FRACTIONS AND MIXED NUMBERS",
                            "SCIENTIFIC NOTATION", "OURDOCUMENTATION"})
        EXPECT_NE(FindLessonProcedure(key), nullptr) << key;
}

TEST(Registry, KeysMatchExactlyTrailingSpacesIncluded) {
    // Near misses must all fail: a wrong number of trailing spaces, mixed case, and "UNIT TEST",
    // which has no procedure.
    for (const char* key : {"WORD PROBLEMS  ", "WORD PROBLEMS      ", "Place Value", "USING FORMULAS",
                            "PERCENTS AND FRACTIONS", "PROPERTIES OF INEQUALITIES", "UNIT TEST"})
        EXPECT_EQ(FindLessonProcedure(key), nullptr) << "'" << key << "'";
    // A duplicate key makes insert return false, so each repeat is reported by name.
    std::set<std::string> seen;
    for (const LessonEntry& entry : LessonRegistry())
        EXPECT_TRUE(seen.insert(entry.key).second) << entry.key;
    // With no duplicates, the set size equals the registry's entry count: 64 keys.
    EXPECT_EQ(seen.size(), 64u);
}

} // namespace
