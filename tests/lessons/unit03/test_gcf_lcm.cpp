// Finding the GCF and LCM: factor strings, the pairs the generator admits, GCF and LCM against
// the standard library over a thousand seeds, the choices, the worked solution's last lines,
// the concept screens and the common primes the explanation lists.
#include "lessons/frame/lesson_student.h"
#include "lessons/scripted_passes.h"
#include "lessons/unit03/Finding_the_GCF_and_LCM.h"

#include "engine/math/arith.h"
#include "engine/math/mathutil.h"
#include "engine/text/glyphs.h"
#include "support/cells.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

using namespace frametest;
namespace gl = finding_the_gcf_and_lcm;

namespace {

// The factor dot as a single byte, the way the lesson writes it. Texts and PanelRows map the drawn
// middle dot back to this byte, so expected strings can be built with it.
const std::string kDot(1, char(glyph::Dot));
// The dot as the glyph writer draws it: the Symbol font's middle dot.
constexpr char kDrawnDot = char(183);

// The runs drawn on a surface, joined as they read.
std::string Texts(const platform::PictureBox& surface) {
    std::string all;
    for (const auto& run : surface.transcript())
        all += run.text;
    // The transcript records the Symbol font's middle dot, not the glyph code. Without this
    // mapping, no expected string containing kDot would ever match.
    std::replace(all.begin(), all.end(), kDrawnDot, char(glyph::Dot));
    return all;
}

// The x of the first run that starts with text, or -1.
int RunX(const std::string& text) {
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.text.rfind(text, 0) == 0) return run.x;
    return -1;
}

// The panel's rows as they finally read: later runs overwrite earlier ones cell by cell, so a
// factorization built up by slides and overprints reads as its last state.
std::map<int, std::string> PanelRows() {
    std::map<int, std::string> rows;
    for (const auto& run : frmPR->pnlLesson.transcript()) {
        // A glyph sits a few pixels lower than the text of its row.
        std::string& row = rows[(run.y + 5) / gCellHeight];
        // The +2 lets a run that starts up to two pixels left of a cell edge still count as that
        // cell. Runs left of the margin are clamped to column 0.
        const size_t col = size_t(std::max(0, int((run.x - gLeftMargin + 2) / gCellWidth)));
        std::string text = run.text;
        std::replace(text.begin(), text.end(), kDrawnDot, char(glyph::Dot));
        // The row is padded with blanks so that replace can write past its current end. Gaps
        // between runs then read as spaces.
        if (row.size() < col + text.size()) row.resize(col + text.size(), ' ');
        // This overwrites rather than inserts, so whichever run was drawn last in a cell decides
        // what the cell reads.
        row.replace(col, text.size(), text);
    }
    return rows;
}

// Rebuilds every row on each call and matches anywhere inside a row, so the text need not start at
// the margin.
bool PanelHasRow(const std::string& text) {
    for (const auto& [y, row] : PanelRows())
        if (row.find(text) != std::string::npos) return true;
    return false;
}

// Joins with the bare dot and no blanks, the format FactorStringStep leaves in Cell[0]. The
// lesson's screens put blanks around the dot, so they need " 2 " + kDot style strings instead.
std::string Dotted(std::initializer_list<const char*> factors) {
    std::string s;
    for (const char* f : factors)
        s += (s.empty() ? "" : kDot) + f;
    return s;
}

TEST(GcfLcmModel, FactorStringsOverThePrimesBelow100) {
    gl::StorePrimeTable();
    // Cell 30 packs the 25 primes below 100 into two-character fields, with each single digit
    // padded by a leading blank.
    EXPECT_EQ(gl::Cell[30], " 2 3 5 7111317192329313741434753596167717379838997");
    const struct {
        int32_t x;
        std::string factors;
        int32_t rest;
    } cases[] = {{40, Dotted({"2", "2", "2", "5"}), 1}, {1, "", 1},      {97, "97", 1},
                 {92, Dotted({"2", "2", "23"}), 1},     {202, "2", 101}, {211, "", 211}};
    // FactorStringStep divides out the table's primes, leaves them dotted in Cell[0] and returns
    // what remains. For example, 202 gives "2" and returns 101, which is beyond the table. 211
    // gives an empty string and returns 211 itself.
    for (const auto& c : cases) {
        EXPECT_EQ(gl::FactorStringStep(c.x), c.rest) << c.x;
        EXPECT_EQ(gl::Cell[0], c.factors) << c.x;
    }
}

TEST(GcfLcmModel, PairsAndTheirCommonPrimes) {
    gl::StorePrimeTable();
    // Kind 0 (the LCM question) rejects 6 and 10, whose GCF 2 is a single prime, and 12 and 24,
    // whose LCM is 24 itself. Kind 1 takes 12 and 24 but not 256 with itself.
    EXPECT_TRUE(gl::AcceptablePair(0, 8, 12));
    EXPECT_FALSE(gl::AcceptablePair(0, 6, 10));
    EXPECT_FALSE(gl::AcceptablePair(0, 12, 24));
    EXPECT_TRUE(gl::AcceptablePair(1, 12, 24));
    EXPECT_FALSE(gl::AcceptablePair(1, 256, 256));
    const struct {
        int32_t a, b, g, m;
    } cases[] = {{12, 18, 6, 36}, {256, 288, 32, 2304}, {64, 96, 32, 192}, {242, 286, 22, 3146}};
    // CommonPrimes reads Problem.a and Problem.b and fills in g and m. Worked case: 242 = 2·11·11
    // and 286 = 2·11·13 share 2·11, so g is 22 and m is 242·286/22 = 3146.
    for (const auto& c : cases) {
        gl::Problem.a = c.a;
        gl::Problem.b = c.b;
        gl::CommonPrimes();
        EXPECT_EQ(gl::Problem.g, c.g) << c.a << " " << c.b;
        EXPECT_EQ(gl::Problem.m, c.m) << c.a << " " << c.b;
    }
    // Every ordered pair the rules admit, of each kind.
    for (auto [w0, count] : {std::pair<int16_t, int>{0, 774}, {1, 1082}}) {
        int admitted = 0;
        for (int32_t a = 200 * w0 + 1; a <= 200 * w0 + 100; ++a)
            for (int32_t b = 200 * w0 + 1; b <= 200 * w0 + 100; ++b)
                admitted += gl::FactorStringStep(a) == 1 && gl::FactorStringStep(b) == 1 &&
                            gl::AcceptablePair(w0, a, b);
        EXPECT_EQ(admitted, count) << w0;
    }
}

TEST(GcfLcmModel, AThousandSeedsGiveSoundProblemsAndChoices) {
    gl::StorePrimeTable();
    int kinds[2] = {}, noneRight = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        gl::NewGcfLcmProblem();
        const gl::GcfLcmProblem p = gl::Problem;
        ASSERT_TRUE(p.w0 == 0 || p.w0 == 1);
        ++kinds[p.w0];
        const int32_t lo = 200 * p.w0 + 1, hi = lo + 99;
        ASSERT_TRUE(p.a >= lo && p.a <= hi && p.b >= lo && p.b <= hi && p.a != p.b) << seed;
        ASSERT_EQ(p.g, std::gcd(p.a, p.b)) << p.a << " " << p.b;
        ASSERT_EQ(p.m, std::lcm(p.a, p.b)) << p.a << " " << p.b;
        // At least two shared primes: the GCF is neither 1 nor a prime.
        ASSERT_GT(p.g, 3);
        ASSERT_GT(p.g % 2 == 0 ? p.g / 2 : 2, 1);
        if (p.w0 == 0) {
            // For an LCM question, neither number may be a multiple of the other.
            ASSERT_TRUE(p.m != p.a && p.m != p.b);
        }

        int16_t correct = 0;
        const ChoiceTexts choices = gl::BuildGcfLcmChoices(correct);
        ASSERT_EQ(std::set<std::string>(choices.begin() + 1, choices.begin() + 5).size(), 4u) << seed;
        // Kind 0 asks for the LCM and kind 1 for the GCF. Box 2 always holds the other of the two
        // values, serving as a distractor.
        const std::string answer = std::to_string(p.w0 == 0 ? p.m : p.g);
        const std::string other = std::to_string(p.w0 == 0 ? p.g : p.m);
        ASSERT_EQ(choices[2], other);
        // Only the four shown boxes are searched. When correct is 5, none of them may hold the
        // answer.
        int rightBoxes = int(std::count(choices.begin() + 1, choices.begin() + 5, answer));
        ASSERT_EQ(rightBoxes, correct == 1 ? 1 : 0) << seed;
        if (correct == 1) {
            ASSERT_EQ(choices[1], answer);
        }
        // About 12% to 30% of the seeds should end with none of the four boxes right.
        noneRight += correct == 5;

        // Reseeding must reproduce the same pair and identical choices, since the lesson rebuilds
        // its problems from a seed.
        SeedRandom(seed);
        gl::NewGcfLcmProblem();
        int16_t again = 0;
        ASSERT_EQ(gl::Problem.a, p.a);
        ASSERT_EQ(gl::Problem.b, p.b);
        ASSERT_EQ(gl::BuildGcfLcmChoices(again), choices);
        ASSERT_EQ(again, correct);
    }
    EXPECT_GT(kinds[0], 400);
    EXPECT_GT(kinds[1], 400);
    EXPECT_TRUE(noneRight > 120 && noneRight < 300) << noneRight;
}

TEST(GcfLcmModel, QuestionTexts) {
    // Passing true spells out "least common multiple" for the LCM question but leaves the GCF
    // question short. A kind other than 0 or 1 gives an empty text.
    EXPECT_EQ(gl::QuestionText(0, 12, 18, false), "Find the LCM of 12 and 18.");
    EXPECT_EQ(gl::QuestionText(0, 12, 18, true), "Find the LCM (least common multiple) of 12 and 18.");
    EXPECT_EQ(gl::QuestionText(1, 256, 288, true), "Find the GCF of 256 and 288.");
    EXPECT_EQ(gl::QuestionText(2, 1, 2, false), "");
}

class GcfLcmRun : public testing::Test {
  protected:
    // Each test starts from a fresh world and closes it at the end.
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

// The first seed whose problem is of kind w0.
int16_t SeedOfKind(int16_t w0) {
    gl::StorePrimeTable();
    // The search has no upper bound. The thousand-seed test above finds each kind more than 400
    // times.
    for (int16_t seed = 0;; ++seed) {
        SeedRandom(seed);
        gl::NewGcfLcmProblem();
        if (gl::Problem.w0 == w0) return seed;
    }
}

std::string CommaList(int32_t g) {
    std::string s;
    // Trial division that lists each prime with its repeats, joined by bare commas: 12 gives
    // "2,2,3", and 1 gives an empty string.
    for (int32_t d = 2; g > 1; ++d)
        for (; g % d == 0; g /= d) {
            if (!s.empty()) s += ',';
            s += std::to_string(d);
        }
    return s;
}

TEST_F(GcfLcmRun, WorkedSolutionsEndWithTheGcfOrTheLcmFraction) {
    for (int16_t w0 : {0, 1}) {
        const int16_t seed = SeedOfKind(w0);
        // Each kind gets a world of its own, which is closed again at the end of the loop body.
        ResetWorld();
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        // Hands the found seed to the lesson's example, so that it poses a problem of the wanted
        // kind.
        gProblemSeed = seed;
        std::string panel;
        testsupport::ScriptedStudent student;
        student
            .then(ContinueUntil([&] {
                // Waits until a message box opens, by which point the solution is fully drawn. The
                // box is then answered No, ending the pass.
                if (!platform::openBox().has_value()) return false;
                panel = Texts(frmPR->pnlLesson);
                SavePanel("gcflcm_solution" + std::to_string(w0));
                return true;
            }))
            .answer(platform::vbNo)
            .then([] { return true; });
        RunOnePass(FindingTheGCFAndLCMLesson);
        // Read after the run, so the checks below use the pair the lesson actually posed.
        const gl::GcfLcmProblem p = gl::Problem;
        EXPECT_NE(panel.find("Common Primes = " + CommaList(p.g)), std::string::npos) << panel;
        // FactorStringStep overwrites Cell[0], so each expected row is built just before its
        // check. The trailing blank stops one factor string from matching a longer one.
        gl::FactorStringStep(p.a);
        EXPECT_TRUE(PanelHasRow(std::to_string(p.a) + " = " + gl::Cell[0] + " ")) << panel;
        gl::FactorStringStep(p.b);
        EXPECT_TRUE(PanelHasRow(std::to_string(p.b) + " = " + gl::Cell[0] + " ")) << panel;
        if (w0 == 1) {
            gl::FactorStringStep(p.g);
            EXPECT_TRUE(PanelHasRow("GCF = " + gl::Cell[0] + " = " + std::to_string(p.g))) << panel;
        } else {
            // The fraction is as wide as the factor string of a·b. For 12 and 18, 216 gives
            // "2·2·2·3·3·3", which is 11 characters, so "= 36" should start at cell 19.
            gl::FactorStringStep(p.a * p.b);
            const double n = double(gl::Cell[0].size());
            EXPECT_EQ(RunX("= " + std::to_string(p.m)), testsupport::cellLeft(8 + n)) << panel;
            EXPECT_EQ(RunX("LCM = "), testsupport::cellLeft(1));
        }
        CloseWorld();
    }
}

TEST_F(GcfLcmRun, ConceptScreensFindTheGcfAndTheLcmByPrimes) {
    // Indexed by gScreenNumber, with concept screens numbered from 1 to 9.
    std::string screens[10];
    ASSERT_TRUE(lessontest::RunConceptScreensIntoTheExamples(FindingTheGCFAndLCMLesson, [&] {
        screens[gScreenNumber] = Texts(frmPR->pnlLesson);
        SavePanel("gcflcm_screen" + std::to_string(gScreenNumber));
    }));
    EXPECT_NE(screens[1].find("   The GCF of 20 and 24 is 4."), std::string::npos) << screens[1];
    EXPECT_NE(screens[5].find(" 60 = 2 " + kDot + " 2 " + kDot + " 3 " + kDot + " 5 "), std::string::npos)
        << screens[5];
    EXPECT_NE(screens[5].find("GCF = 20"), std::string::npos);
    EXPECT_NE(screens[6].find("     The LCM of 6 and 8 is 24."), std::string::npos) << screens[6];
    EXPECT_NE(screens[9].find("Now let's look at some examples."), std::string::npos) << screens[9];
    // 1 is no prime; dividing the product by just any common factor gives 16 for 4 and 8.
    EXPECT_EQ(screens[3].find("1, 2, and 3 are prime"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("The numbers 2 and 3 are the prime"), std::string::npos) << screens[3];
    EXPECT_EQ(screens[8].find("any factor common"), std::string::npos) << screens[8];
    EXPECT_NE(screens[8].find("divide their product by their GCF."), std::string::npos) << screens[8];
    EXPECT_NE(screens[8].find("is the LCM of 4, 7, and 12."), std::string::npos) << screens[8];
}

TEST_F(GcfLcmRun, TheExplanationListsTheCommonPrimesOfTheNumbersPosed) {
    std::string explained;
    ASSERT_TRUE(lessontest::RunExplanation(FindingTheGCFAndLCMLesson, 1234,
                                           [&] { explained = Texts(frmPR->pnlLesson); }));
    // After the explanation, Problem holds the numbers it posed, so the expected common primes are
    // derived from its GCF.
    EXPECT_NE(explained.find("Common Primes = " + CommaList(gl::Problem.g)), std::string::npos) << explained;
}

} // namespace
