/*
 * Builds the fixed curriculum into the global tables that the menu, the dispatcher and the records
 * read, and fills the diagnostic test's plan. InitPackageData copies kUnits into 1-based arrays,
 * with unit n at index n and its lesson l at [n][l]. A missing short title falls back to the menu
 * title. It then hands the records module accessors over those same arrays. InitDiagnosticTest
 * writes each diagnostic problem's title, seed and blank answers into gDiagTest and marks the test
 * under way. Every exported table is a reference into the one State object, so
 * ResetCurriculumState clears them all at once while their addresses stay valid.
 */
#include "shell/curriculum.h"

#include "records/curriculumview.h"
#include "shell/reset.h"

#include <array>
#include <vector>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Units and lessons are counted from 1 and index 0 is never written, so these 21 slots hold at
    // most 20 units, and at most 20 lessons per unit.
    int16_t gNumUnits = 0;
    std::string gUnitTitle[21]{};
    std::string gUnitShortTitle[21]{};
    int16_t gNumLessons[21] = {};
    std::string gMenuLessonTitle[21][21]{};
    std::string gLessonShortTitle[21][21]{};
};
State state;

} // namespace

// These are references, not plain globals, so other modules can name the arrays directly. The
// reset assigns a fresh State into `state`, and the references stay bound to it, so no other
// module sees a moved array.
int16_t& gNumUnits = state.gNumUnits;
std::string (&gUnitTitle)[21] = state.gUnitTitle;
std::string (&gUnitShortTitle)[21] = state.gUnitShortTitle;
int16_t (&gNumLessons)[21] = state.gNumLessons;
std::string (&gMenuLessonTitle)[21][21] = state.gMenuLessonTitle;
std::string (&gLessonShortTitle)[21][21] = state.gLessonShortTitle;

namespace {

// One menu entry. Its menu title, upper-cased, is the key the dispatcher looks the lesson up by.
struct LessonRow {
    const char* menuTitle;
    const char* shortTitle; // null: same as the menu title
};

// The lessons are listed in menu order and each list ends with the "Unit Test" entry, which is
// counted in gNumLessons.
struct UnitRow {
    const char* title;
    const char* shortTitle;
    std::vector<LessonRow> lessons;
};

// Lessons titled alike are told apart by their trailing spaces: they are different dispatch keys.
const std::array<UnitRow, 12> kUnits = {{
    {"Whole Numbers: Adding and Subtracting",
     "Whole Nos: Add. and Subtr.",
     {{"Place Value", nullptr},
      {"Ordering Numbers", nullptr},
      {"Rounding Numbers", nullptr},
      {"Adding Whole Numbers", nullptr},
      {"Subtracting Whole Numbers", nullptr},
      {"Word Problems", "Word Probs: Add/Subt Whole Nos"},
      {"Unit Test", nullptr}}},
    {"Whole Numbers: Multiplying and Dividing",
     "Whole Nos: Mult. and Div.",
     {{"Multiplying By 1-Digit Numbers", "Mult. By 1-Digit Numbers"},
      {"Multiplying By Whole Numbers", "Mult. By Whole Numbers"},
      {"Dividing By 1 and 2 Digit Numbers", "Div. By 1- and 2-Digit Numbers"},
      {"Dividing By Whole Numbers", "Div. By Whole Numbers"},
      {"Word Problems ", "Word Probs: Mult/Div Whole Nos"},
      {"Unit Test", nullptr}}},
    {"Whole Numbers: Other Operations",
     "Whole Nos: Other Operations",
     {{"Divisibility Rules", "Using Divisibility Rules"},
      {"Factoring Whole Numbers", nullptr},
      {"Using Exponents", nullptr},
      {"Order of Operations", nullptr},
      {"Square Roots of Perfect Squares", "Sq. Roots of Perfect Squares"},
      {"Finding the GCF and LCM", nullptr},
      {"Unit Test", nullptr}}},
    {"Fractions and Mixed Numbers: Add/Subtr",
     "Frac. & Mixed Nos: Add/Subtr",
     {{"Fractions and Mixed Numbers", nullptr},
      {"Equivalent Fractions", nullptr},
      {"Reducing Fractions to Lowest Terms", "Red. Frac. to Lowest Terms"},
      {"Comparing Fractions", nullptr},
      {"Adding Fractions", nullptr},
      {"Adding Fractions and Mixed Numbers", "Adding Frac. and Mixed Nos."},
      {"Subtracting Fractions", "Subtr. Fractions"},
      {"Subtracting Fractions and Mixed Numbers", "Subtr. Frac. and Mixed Nos."},
      {"Unit Test", nullptr}}},
    {"Fractions and Mixed Numbers: Mult/Div",
     "Frac. & Mixed Nos: Mult/Div",
     {{"Multiplying Fractions", nullptr},
      {"Multiplying Fractions and Mixed Numbers", "Mult. Frac. and Mixed Nos."},
      {"Dividing Fractions", nullptr},
      {"Word Problems   ", "Word Probs: Mult/Div Fractions"},
      {"Unit Test", nullptr}}},
    {"Operations With Decimals",
     "Operations With Decimals",
     {{"Place Value and Decimal Numbers", nullptr},
      {"Comparing/Rounding Decimal Numbers", "Round./Comp. Dec. Numbers"},
      {"Adding Decimal Numbers", nullptr},
      {"Subtracting Decimal Numbers", nullptr},
      {"Multiplying Decimal Numbers", nullptr},
      {"Dividing Decimal Numbers", nullptr},
      {"Word Problems    ", "Word Probs: Decimals"},
      {"Unit Test", nullptr}}},
    {"Positive and Negative Numbers",
     "Pos. and Neg. Numbers",
     {{"The Number Line", nullptr},
      {"Addition", nullptr},
      {"Subtraction", nullptr},
      {"Multiplication", nullptr},
      {"Division", nullptr},
      {"Positive and Negative Exponents", "Pos. and Neg. Exponents"},
      {"Unit Test", nullptr}}},
    {"Expressions and Formulas",
     "Expressions and Formulas",
     {{"Variables and Expressions", nullptr},
      {"Like Terms", nullptr},
      {"Simplifying Expressions", nullptr},
      {"Unit Test", nullptr}}},
    {"Equations",
     "Equations",
     {{"Properties of Equations", nullptr},
      {"Solving Equations", nullptr},
      {"Translating Words into Expressions", nullptr},
      {"Solving Word Problems", nullptr},
      {"Unit Test", nullptr}}},
    {"Percent",
     "Percent",
     {{"Percents and Decimal Numbers", nullptr},
      {"Using the Percent Equation", nullptr},
      {"Percent Problems Using Proportions", nullptr},
      {"Word Problems Involving Percent", nullptr},
      {"Unit Test", nullptr}}},
    {"Inequalities",
     "Inequalities",
     {{"Simple Inequalities", nullptr}, {"Solving Inequalities", nullptr}, {"Unit Test", nullptr}}},
    {"Ratio and Proportion",
     "Ratio and Proportion",
     {{"Ratios and Rates", nullptr},
      {"Solving Proportions", nullptr},
      {"Measurement", nullptr},
      {"US Standard - Metric Conversion", "US Standard-Metric Conversion"},
      {"Word Problems     ", "Word Probs: Ratio and Prop"},
      {"Unit Test", nullptr}}},
}};

// Entry i becomes diagnostic problem i + 1. The titles are already upper-case dispatch keys. The
// trailing spaces pick which unit's word-problem lesson runs: "WORD PROBLEMS " with one space
// matches unit 2's "Word Problems ", three spaces match unit 5, and four spaces match unit 6.
const std::array<const char*, 30> kDiagTitles = {
    "PLACE VALUE",
    "ROUNDING NUMBERS",
    "ADDING WHOLE NUMBERS",
    "SUBTRACTING WHOLE NUMBERS",
    "MULTIPLYING BY WHOLE NUMBERS",
    "DIVIDING BY WHOLE NUMBERS",
    "WORD PROBLEMS ",
    "FRACTIONS AND MIXED NUMBERS",
    "EQUIVALENT FRACTIONS",
    "REDUCING FRACTIONS TO LOWEST TERMS",
    "COMPARING FRACTIONS",
    "ADDING FRACTIONS",
    "SUBTRACTING FRACTIONS",
    "MULTIPLYING FRACTIONS",
    "DIVIDING FRACTIONS",
    "WORD PROBLEMS   ",
    "PLACE VALUE AND DECIMAL NUMBERS",
    "COMPARING/ROUNDING DECIMAL NUMBERS",
    "ADDING DECIMAL NUMBERS",
    "SUBTRACTING DECIMAL NUMBERS",
    "MULTIPLYING DECIMAL NUMBERS",
    "DIVIDING DECIMAL NUMBERS",
    "WORD PROBLEMS    ",
    "DIVISIBILITY RULES",
    "FACTORING WHOLE NUMBERS",
    "THE NUMBER LINE",
    "FINDING THE GCF AND LCM",
    "USING EXPONENTS",
    "ORDER OF OPERATIONS",
    "PERCENTS AND DECIMAL NUMBERS",
};

// A diagnostic problem, numbered from 1 as in gDiagTest, whose seed replaces the default one.
struct FixedSeed {
    int problem;
    const char* seed;
};
// These are written after the default seeds, so the six problems listed here take their own seed
// and every other problem keeps the default.
const std::array<FixedSeed, 6> kDiagSeeds = {
    {{1, "18757"}, {9, "12447"}, {11, "4042"}, {17, "32258"}, {29, "2950"}, {30, "24029"}}};

// Hands the records module what it shows of the curriculum.
void shareWithRecords() {
    // The lambdas capture nothing and index the globals on each call, so the records module reads
    // titles as they stand when it asks. The lesson counts, however, are copied now, so this must
    // run after the tables are filled.
    RecordsCurriculum c;
    c.numUnits = gNumUnits;
    // All 20 slots are copied. A slot past gNumUnits holds 0 unless it was set earlier.
    for (int u = 1; u <= 20; ++u)
        c.numLessons[u] = gNumLessons[u];
    c.unitTitle = [](int16_t unit) { return gUnitShortTitle[unit]; };
    c.unitMenuTitle = [](int16_t unit) { return gUnitTitle[unit]; };
    c.lessonShortTitle = [](int16_t unit, int16_t lesson) { return gLessonShortTitle[unit][lesson]; };
    SetRecordsCurriculum(c);
}

} // namespace

void InitPackageData() {
    // This count matches the 30 kDiagTitles entries that InitDiagnosticTest writes.
    gDiagNumQuestions = 30;
    gNumUnits = int16_t(kUnits.size());
    for (size_t u = 0; u < kUnits.size(); ++u) {
        const UnitRow& unit = kUnits[u];
        // This shifts to 1-based indexing. For example, kUnits[0] lands at index 1, its seventh
        // entry "Unit Test" goes to gMenuLessonTitle[1][7], and gNumLessons[1] becomes 7.
        const size_t n = u + 1;
        gUnitTitle[n] = unit.title;
        gUnitShortTitle[n] = unit.shortTitle;
        gNumLessons[n] = int16_t(unit.lessons.size());
        for (size_t l = 0; l < unit.lessons.size(); ++l) {
            const LessonRow& row = unit.lessons[l];
            gMenuLessonTitle[n][l + 1] = row.menuTitle;
            // A null short title falls back to the menu title, so "Place Value" is also its own
            // short title.
            gLessonShortTitle[n][l + 1] = row.shortTitle ? row.shortTitle : row.menuTitle;
        }
    }
    // This comes last because shareWithRecords copies the lesson counts just filled in.
    shareWithRecords();
}

void InitDiagnosticTest() {
    const std::string defaultSeed = "1", noAnswer = " ";
    for (size_t i = 0; i < kDiagTitles.size(); ++i) {
        // Column 1 holds the title that runPass dispatches, column 2 the seed, and columns 3 and 4
        // the single-space noAnswer value. Rows 1 to 30 are overwritten on every call, so each new
        // diagnostic test starts from a fresh plan.
        auto& row = gDiagTest[i + 1];
        row[1] = kDiagTitles[i];
        row[2] = defaultSeed;
        row[3] = noAnswer;
        row[4] = noAnswer;
    }
    for (const FixedSeed& f : kDiagSeeds)
        gDiagTest[f.problem][2] = f.seed;
    // Status 1 is the state in which runPass takes each pass's title from
    // gDiagTest[gDiagQuestionNum][1]. runPass calls this function at status 0 and falls through to
    // that case.
    gDiagTestStatus = 1;
}

// Puts this module's globals back to their values at start-up.
void ResetCurriculumState() {
    // Resets every exported table at once, because each one is a reference into `state`.
    state = State();
}
