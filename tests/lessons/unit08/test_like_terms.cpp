// Like terms: the expression, its statements and choices over many seeds, judged by reading the
// printed expression apart from the lesson, and the lesson run by a scripted student.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit08/Like_Terms.h"

#include "engine/draw/activity.h"
#include "platform/random.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

using namespace frametest;
using namespace lessontest;
namespace lt = like_terms;

namespace {

// The variable parts of a printed expression, term by term ("" for a constant), after checking
// that each term reads as digits and letters with no coefficient 1 before letters.
std::vector<std::string> PartsOf(const std::string& text) {
    // The operators and terms must alternate. A word other than "+" or "-" where an operator is
    // expected fails an expectation and is then treated as the next term.
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string word;
    bool wantTerm = true;
    while (in >> word) {
        if (!wantTerm) {
            EXPECT_TRUE(word == "+" || word == "-") << text;
            wantTerm = true;
            continue;
        }
        // Each term is split at its first non-digit: "12" gives "" as its part, "4bx" gives "bx",
        // and "x" gives "x" with no digits.
        const size_t letters = word.find_first_not_of("0123456789");
        const std::string digits = word.substr(0, letters);
        const std::string part = letters == std::string::npos ? "" : word.substr(letters);
        EXPECT_FALSE(digits.empty() && part.empty()) << text;
        // A written coefficient of 1 before letters is rejected, so "1x" fails while "x" and "12"
        // pass.
        EXPECT_FALSE(digits == "1" && !part.empty()) << text;
        // Every character of the part must come from the listed letters. A sign or any unlisted
        // letter fails here.
        EXPECT_EQ(part.find_first_not_of("abcdfghjkmnpqrstuvwxyz"), std::string::npos) << text;
        parts.push_back(part);
        wantTerm = false;
    }
    return parts;
}

// Counts the parts that occur at least twice. Constants all share the part "", so two constants
// make one set: "x + 3x + 5 - 7 + y" has two sets.
int SetsOf(const std::vector<std::string>& parts) {
    std::map<std::string, int> count;
    for (const std::string& p : parts)
        ++count[p];
    int sets = 0;
    for (const auto& [part, n] : count)
        sets += n >= 2;
    return sets;
}

// The number in a statement ("no" is 0).
int NumberIn(const std::string& s) {
    // The spaces around "no" keep it from matching inside a word. Otherwise the number is read
    // from the first digit, so "There are 4 terms" gives 4.
    if (s.find(" no ") != std::string::npos) return 0;
    const size_t d = s.find_first_of("0123456789");
    return std::stoi(s.substr(d));
}

// The variable part of "<coefficient><part>".
std::string PartOfWritten(const std::string& w) {
    const size_t letters = w.find_first_not_of("0123456789");
    return letters == std::string::npos ? "" : w.substr(letters);
}

struct Drawn {
    lt::LikeProblem problem;
    ChoiceTexts choices;
    int16_t correct = 0;
};

// The statement combinations are filled before seeding. The expression, then its statements, then
// the choices are built from the seeded generator, and the problem is copied last so that it holds
// all three.
Drawn DrawSeed(int16_t seed) {
    lt::FillStatementCombos();
    SeedRandom(seed);
    lt::MakeExpression();
    lt::MakeStatements();
    Drawn d;
    lt::MakeLikeChoices(d.choices, d.correct);
    d.problem = lt::Like;
    return d;
}

TEST(LikeTermsModel, ThousandSeedsJudgeTheStatementsFromThePrintedExpression) {
    const std::map<int, std::string> combo = {{1, "I only"},   {2, "II only"}, {3, "I & II"},
                                              {4, "III only"}, {5, "I & III"}, {6, "II & III"}};
    std::set<int> masks;
    std::set<int> counts;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        const Drawn d = DrawSeed(seed);
        const lt::LikeProblem& p = d.problem;
        // The printed expression is at most 30 characters long and holds 3 to 7 terms.
        ASSERT_LE(p.text.size(), 30u);
        const std::vector<std::string> parts = PartsOf(p.text);
        ASSERT_GE(parts.size(), 3u);
        ASSERT_LE(parts.size(), 7u);
        counts.insert(int(parts.size()));

        // Statement I counts the terms, II names two terms, III counts the sets.
        ASSERT_EQ(p.statement[1].rfind("  I  There are ", 0), 0u) << p.statement[1];
        // The mask gets bit 1 when statement I's count equals the number of terms, bit 2 when
        // statement II's two terms share a variable part, and bit 4 when statement III's number
        // equals the sets read from the text.
        int mask = NumberIn(p.statement[1]) == int(parts.size()) ? 1 : 0;
        const std::string& two = p.statement[2];
        ASSERT_EQ(two.rfind(" II  ", 0), 0u);
        const size_t and_ = two.find(" and "), end = two.find(" are like terms.");
        ASSERT_NE(and_, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        // Skips the five-character prefix " II  ". The two terms are the text before " and " and
        // the text between it and " are like terms.".
        const std::string a = two.substr(5, and_ - 5), b = two.substr(and_ + 5, end - and_ - 5);
        // For example, "3x" and "7x" share the part "x" and add 2 to the mask.
        mask += PartOfWritten(a) == PartOfWritten(b) ? 2 : 0;
        const int claimed = NumberIn(p.statement[3]);
        // A claim of one set uses the singular wording, and a claim of none reads "no sets".
        if (claimed == 1) {
            ASSERT_EQ(p.statement[3], "III  There is 1 set of like terms.");
        }
        if (claimed == 0) {
            ASSERT_EQ(p.statement[3], "III  There are no sets of like terms.");
        }
        mask += claimed == SetsOf(parts) ? 4 : 0;
        ASSERT_EQ(mask, p.trueMask) << p.text << " / " << p.statement[1] << " / " << two << " / "
                                    << p.statement[3];
        masks.insert(mask);

        // Five different texts; only the right box holds the true combination.
        const std::set<std::string> texts(d.choices.begin() + 1, d.choices.end());
        ASSERT_EQ(texts.size(), 5u);
        ASSERT_EQ(d.choices[4], "All are correct");
        ASSERT_EQ(d.choices[5], "None are correct");
        // The right text follows from the mask: 0 gives "None are correct", 7 gives "All are
        // correct", and any other mask names its combination, for instance 5 gives "I & III".
        const std::string right = mask == 0   ? "None are correct"
                                  : mask == 7 ? "All are correct"
                                              : combo.at(mask);
        // Exactly one box holds the right text, and it is the box in d.correct.
        for (int k = 1; k <= 5; ++k)
            ASSERT_EQ(d.choices[size_t(k)] == right, k == d.correct) << k;

        const Drawn again = DrawSeed(seed);
        ASSERT_EQ(again.problem.text, p.text);
        ASSERT_EQ(again.problem.statement, p.statement);
        ASSERT_EQ(again.choices, d.choices);
        ASSERT_EQ(again.correct, d.correct);
    }
    // All eight truth patterns of the three statements occur across the seeds.
    EXPECT_EQ(masks.size(), 8u);
    // Seven terms rarely fit in 30 characters; every shorter count occurs.
    for (int n : {3, 4, 5, 6})
        EXPECT_TRUE(counts.count(n)) << n;
}

// ---- The lesson in the window ------------------------------------------------------------------

using LikeTermsRun = LessonRun;

TEST_F(LikeTermsRun, ConceptScreensNameThePartsOfATermAndMoveTheExamplesUp) {
    std::map<int, std::string> lastRuns;
    bool movedUp = false;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtPause()) return false;
        const std::string runs = Runs(frmPR->pnlLesson);
        // The first pause of screen 1 that shows "16 and 27" marks the move; the flag keeps it to
        // one save.
        if (gScreenNumber == 1 && Has(runs, "16 and 27") && !movedUp) {
            // The block of rows 16 to 21 went up 14 rows: row 3 now reads the first example.
            movedUp = true;
            SaveWindow("like_screen1_moved");
        }
        lastRuns[gScreenNumber] = runs;
        if (gScreenNumber == 1) SaveWindow("like_screen1");
        const bool last = gScreenNumber == 2;
        frmPR->cmdNavigate[kNavContinue].click();
        return last;
    });
    RunOnePass(LikeTermsLesson);
    EXPECT_EQ(gScreenCount, 2);
    EXPECT_EQ(gActivity, kActivityExamples);
    const std::string& one = lastRuns[1];
    // Each piece must appear in the last run transcript of screen 1, placed at its row and column.
    for (const std::string& want : {At(3, 1, "  You have already learned that a term"), At(7.5, 20, "6r"),
                                    At(12, 3, "LIKE TERMS"), At(9, 1, "16 and 27 are like terms."),
                                    At(12, 7, "CONSTANTS"), At(20, 1, "      the same to be like terms.")})
        EXPECT_TRUE(Has(one, want)) << want << "\n" << one;
    EXPECT_TRUE(movedUp);
    EXPECT_TRUE(Has(lastRuns[2], At(3, 1, "Let's look at some examples involving")));
}

// The first seed whose expression satisfies want.
int16_t SeedWhere(const std::function<bool(const lt::LikeProblem&)>& want) {
    // Tries seeds 1 to 4999. If none matches, it records a failure and falls back to seed 1.
    for (int16_t seed = 1; seed < 5000; ++seed)
        if (want(DrawSeed(seed).problem)) return seed;
    ADD_FAILURE() << "no such seed";
    return 1;
}

// Counts the terms in slots 1 to n whose termPart is 7. Two or more of them is the case the worked
// example explains with "because they are all constants.".
bool HasConstantSet(const lt::LikeProblem& p) {
    int constants = 0;
    for (int i = 1; i <= p.n; ++i)
        constants += p.termPart[size_t(i)] == 7;
    return constants >= 2;
}

TEST_F(LikeTermsRun, WorkedExampleNamesEachSetAndCountsTermsAndSets) {
    // One seed gives an expression with no sets, and the other gives two or more sets, including a
    // set of terms whose termPart is 7.
    const int16_t seeds[] = {
        SeedWhere([](const lt::LikeProblem& p) { return p.setCount == 0; }),
        SeedWhere([](const lt::LikeProblem& p) { return p.setCount >= 2 && HasConstantSet(p); })};
    for (const int16_t seed : seeds) {
        SCOPED_TRACE(seed);
        const lt::LikeProblem p = DrawSeed(seed).problem;
        std::string log;
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        testsupport::ScriptedStudent student;
        // The log collects the lesson's text until the box opens. Answering no then moves the
        // activity to practice.
        student.then(ContinueLogging([] { return platform::openBox().has_value(); }, log))
            .answer(platform::vbNo);
        RunOnePass(LikeTermsLesson);
        SaveWindow("like_example_" + std::to_string(seed));
        EXPECT_TRUE(Has(Runs(frmPR->pnlLesson), At(3, p.startCol + 1, p.text)));
        EXPECT_TRUE(Has(log, "There are " + std::to_string(p.n) + " terms in this expression.")) << log;
        const std::vector<std::string> parts = PartsOf(p.text);
        int named = 0;
        // Each search resumes one character past the last match, so every occurrence of the phrase
        // is counted once.
        for (size_t at = log.find("These terms are like terms"); at != std::string::npos;
             at = log.find("These terms are like terms", at + 1))
            ++named;
        // One "These terms are like terms" sentence must appear per set read independently from
        // the printed text.
        EXPECT_EQ(named, SetsOf(parts)) << log;
        if (p.setCount == 0) {
            EXPECT_TRUE(Has(log, "There are no sets of like terms in this expression.")) << log;
        }
        if (HasConstantSet(p)) {
            EXPECT_TRUE(Has(log, "because they are all constants.")) << log;
        }
        EXPECT_EQ(gActivity, kActivityPractice);
    }
}

// The expression on row 8 and the three statements from row 10.5, one per line.
TEST_F(LikeTermsRun, TheProblemShowsTheExpressionAndItsThreeStatements) {
    gActivity = kActivityPractice;
    std::string runs;
    lt::LikeProblem asked;
    testsupport::ScriptedStudent student;
    student
        .then(ClickBox([&] {
            asked = lt::Like;
            runs = Runs(frmPR->pnlLesson);
            SaveWindow("like_problem");
            return CorrectBox();
        }))
        .then(ChooseMode(5));
    RunOnePass(LikeTermsLesson);
    EXPECT_TRUE(Has(runs, At(8, asked.startCol + 1, asked.text))) << runs;
    // Each statement on the line under the one before.
    const std::string lines = std::to_string(testsupport::cellTop(10.5)) + ":16:" + asked.statement[1] + "|" +
                              std::to_string(testsupport::cellTop(10.5) + 25) + ":16:" + asked.statement[2] +
                              "|" + std::to_string(testsupport::cellTop(10.5) + 50) +
                              ":16:" + asked.statement[3] + "|";
    // The three statements must form consecutive runs, each 25 pixels below the previous one,
    // starting at the top of row 10.5.
    EXPECT_TRUE(Has(runs, lines)) << runs;
    // Boxes D and E always hold the two fixed texts. Words drops the spaces, hence
    // "Allarecorrect".
    EXPECT_EQ(Words(frmPR->picAnswer[4]), "Allarecorrect");
    EXPECT_EQ(Words(frmPR->picAnswer[5]), "Nonearecorrect");
}

} // namespace
