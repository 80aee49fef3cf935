// The scenarios every lesson shares, run through the lesson window for each lesson of the
// registry: practice answered right, the same problem again answered wrong, its explanation; a
// lesson test with a review and the explanation of a problem; and a sweep of problem seeds, each
// posed in practice and explained. Every explanation and worked example shows the captions of its
// notes and of the lesson window whole, clear of the edges of their boxes, every character the
// panel shows whole, as it prints alone (support/whole_glyphs.h), and at every pause of the concept
// screens, the examples and the explanations each line of the wiper box stands wholly inside the
// box. A new lesson gets them all by its row in the registry; its own file tests what is particular
// to it.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/registry.h"
#include "lessons/registry_rows.h"
#include "lessons/scripted_passes.h"
#include "support/captions.h"
#include "support/whole_glyphs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

// A lesson of the registry with what its screens need told apart.
struct LessonRow {
    const LessonEntry* entry;
    // The explanation pass prints the heading "Explanation of previous problem" (a lesson whose
    // example pass prints its own question line prints none).
    bool headedExplanation = true;
    // The boxes hold drawn signs (a dot, a division sign, a relation with a bar, the raised sign
    // of a signed number) that the text runs do not carry, so boxes are told apart by their
    // pixels too.
    bool boxesByInk = false;

    std::string problem() const { return entry->problem(); }
    LessonProcedure lesson() const { return entry->procedure; }
    std::string name() const { return ModuleName(entry->module); }
};

bool Listed(std::initializer_list<std::string_view> modules, std::string_view module) {
    return std::find(modules.begin(), modules.end(), module) != modules.end();
}

// Every lesson of the registry that poses problems.
std::vector<LessonRow> ScenarioRows() {
    std::vector<LessonRow> rows;
    for (const LessonEntry& entry : LessonRegistry()) {
        if (!entry.problem) continue;
        const std::string_view m = entry.module;
        rows.push_back(
            {&entry, !Listed({"Solving_Equations", "Simple_Inequalities", "Solving_Inequalities"}, m),
             // Mixed numbers and proper fractions in the boxes may share their digits
             // (7 1/8 and 7/18), and so do a signed number and its opposite.
             Listed({"Multiplying_Fractions", "Multiplying_Fractions_and_Mixed_Numbers", "Dividing_Fractions",
                     "Dividing_Fractions_and_Mixed_Nos", "Translating_Words_Into_Expressions",
                     "Simple_Inequalities", "Solving_Inequalities", "Addition", "Subtraction",
                     "Multiplication", "Division"},
                    m)});
    }
    return rows;
}

// What each answer box shows, as its words, and with byInk its pixels as well.
std::vector<std::string> BoxWords(bool byInk = false) {
    std::vector<std::string> words;
    for (int16_t k = 1; k <= gChoiceCount; ++k) {
        std::string w = Words(frmPR->picAnswer[k]);
        if (byInk) {
            // The text area only: the box's letter badge sits left of it.
            const QImage whole = frmPR->picAnswer[k].image();
            const QImage image = whole.copy(45, 0, whole.width() - 45, whole.height());
            w += "#" + std::to_string(qHashBits(image.constBits(), size_t(image.sizeInBytes())));
        }
        words.push_back(w);
    }
    return words;
}

// The boxes show different, non-empty texts, and one of them is the right answer.
void ExpectSoundBoxes(const std::vector<std::string>& boxes, int16_t correctBox, const std::string& problem) {
    EXPECT_GE(boxes.size(), 2u) << problem;
    EXPECT_EQ(std::set<std::string>(boxes.begin(), boxes.end()).size(), boxes.size()) << problem;
    EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), [](const std::string& b) { return b.empty(); }))
        << problem;
    EXPECT_GE(correctBox, 1) << problem;
    EXPECT_LE(correctBox, int16_t(boxes.size())) << problem;
}

bool Seen(const std::vector<std::string>& seen, const std::string& wanted) {
    return std::find(seen.begin(), seen.end(), wanted) != seen.end();
}

// Adds what the window (the lesson window unless told) shows cut off or touching an edge of its
// box now.
void NoteCaptionFaults(std::set<std::string>& faults, const QWidget* window = nullptr) {
    for (const std::string& c : testsupport::clippedCaptions(window ? window : frmPR->window()))
        faults.insert(c);
}

// Adds the wiper-box lines that stand partly outside their box now, with where they were met.
void NoteWiperCuts(std::set<std::string>& faults, const std::string& where) {
    for (const std::string& c : WiperLinesCut())
        faults.insert(where + ": " + c);
}

std::string Listing(const std::set<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults)
        all += f + "\n";
    return all;
}

void PrintTo(const LessonRow& row, std::ostream* os) {
    *os << row.name();
}

class LessonScenario : public testing::TestWithParam<LessonRow> {
  protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_P(LessonScenario, PracticeRetryAndExplanationKeepTheProblem) {
    const LessonRow& row = GetParam();
    std::string answered, retried, verdict;
    std::vector<std::string> boxes, explained;
    int16_t correctBox = 0;
    ChoiceOrder answeredOrder{}, retriedOrder{};
    ChoiceTexts answeredChoices{}, retriedChoices{};
    int16_t answeredMode = 0, retriedMode = 0;
    bool explanationHeading = false;
    std::set<std::string> captionFaults;
    ScriptedStudent student;
    student
        .then(ClickBox([&] {
            answered = row.problem();
            answeredOrder = Order;
            answeredChoices = Choices;
            answeredMode = gLessonMode;
            boxes = BoxWords(row.boxesByInk);
            correctBox = CorrectBox();
            return correctBox;
        }))
        .then([&] {
            if (!Showing(frmCorrect)) return false;
            verdict = frmCorrect->lblInfo2.Caption();
            frmCorrect->cmdOption[0].click();
            return true;
        })
        .then(ClickBox([&] {
            retried = row.problem();
            retriedOrder = Order;
            retriedChoices = Choices;
            retriedMode = gLessonMode;
            return WrongBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([] { return Showing(frmCorrect); },
                            [&] {
                                explained.push_back(row.problem());
                                explanationHeading =
                                    explanationHeading || Has(PanelText(), "Explanation of previous problem");
                                NoteCaptionFaults(captionFaults);
                            }))
        .then(ChooseMode(5));
    RunPassesFrom(row.lesson(), kActivityPractice);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    ASSERT_FALSE(answered.empty());
    EXPECT_EQ(answeredMode, 2);
    ExpectSoundBoxes(boxes, correctBox, answered);
    EXPECT_EQ(verdict, "Correct");
    EXPECT_EQ(retriedMode, 1);
    EXPECT_EQ(retried, answered);
    EXPECT_EQ(retriedOrder, answeredOrder);
    EXPECT_EQ(retriedChoices, answeredChoices);
    EXPECT_TRUE(Seen(explained, answered)) << answered;
    EXPECT_EQ(explanationHeading, row.headedExplanation);
    EXPECT_TRUE(captionFaults.empty()) << Listing(captionFaults);
    // The retry is not counted.
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 1);
}

TEST_P(LessonScenario, LessonTestReviewAndExplanationShowTheProblemPosed) {
    const LessonRow& row = GetParam();
    std::string seen[6], reviewed, hidden;
    int16_t clicked[6] = {}, right[6] = {};
    bool reviewHeading = false;
    std::vector<std::string> explained;
    std::set<std::string> captionFaults;
    ScriptedStudent student;
    student.then(StartLessonTest());
    for (int n = 1; n <= 5; ++n)
        student.then(ClickBox([&, n] {
            seen[n] = row.problem();
            right[n] = CorrectBox();
            clicked[n] = n % 2 ? CorrectBox() : WrongBox();
            return clicked[n];
        }));
    student.then(ReviewProblem(4))
        .then([&] {
            if (!Showing(frmTestProbReview)) return false;
            reviewed = row.problem();
            reviewHeading = Has(PanelText(), "Lesson Test Problem 4");
            hidden = ReviewHides();
            NoteCaptionFaults(captionFaults, frmTestProbReview->window());
            SaveReviewScreen(std::string("review_") + row.name());
            frmTestProbReview->cmdExplanation.click();
            return true;
        })
        .then(ContinueUntil([] { return Showing(frmLessonTestResults); },
                            [&] {
                                explained.push_back(row.problem());
                                NoteCaptionFaults(captionFaults);
                            }))
        .then([&] {
            // The results window names the lesson.
            NoteCaptionFaults(captionFaults, frmLessonTestResults->window());
            testsupport::saveScreen(frmLessonTestResults->window()->grab().toImage(),
                                    QString::fromStdString("results_" + row.name() + ".png"));
            return true;
        })
        .then(ClickIn(frmLessonTestResults, &FrmLessonTestResults::cmdContinue))
        .then(LeaveAtPause());
    RunPassesFrom(row.lesson());

    EXPECT_TRUE(student.done());
    EXPECT_FALSE(seen[4].empty());
    // Each problem of the test is drawn from a seed of its own, so the five are not one problem
    // (a lesson with few problems may still pose one twice).
    EXPECT_GT(std::set<std::string>(seen + 1, seen + 6).size(), 1u) << seen[1];
    EXPECT_TRUE(reviewHeading);
    EXPECT_EQ(reviewed, seen[4]);
    // The review window stands clear of the answer boxes and of the problem.
    EXPECT_EQ(hidden, "");
    EXPECT_TRUE(Seen(explained, seen[4])) << seen[4];
    EXPECT_TRUE(captionFaults.empty()) << Listing(captionFaults);
    // Each answer is kept as the letters of the right box and of the box clicked.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(gLessonTestAnswers[n][1], std::string(1, char('A' + right[n] - 1))) << n;
        EXPECT_EQ(gLessonTestAnswers[n][2], std::string(1, char('A' + clicked[n] - 1))) << n;
    }
    EXPECT_NE(gLessonTestAnswers[4][1], gLessonTestAnswers[4][2]);
    EXPECT_EQ(gLessonTest, 0);
}

// Ink left where no text or drawing stands: a speck of a pixel or two, or a stroke one pixel thin
// and no longer than half a cell, apart from every other ink (8-connected) and not enclosed by it.
// No glyph of the lesson font nor any drawing of a lesson is that small; what erases or slides
// leave behind is.
// True when ink stands within half a cell on all four sides of the area, as around the dot of a
// small dotted zero.
bool Enclosed(const QImage& img, const QRect& area, QRgb back) {
    const QPoint c = area.center();
    const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const QPoint& d : steps) {
        QPoint p(d.x() > 0   ? area.right()
                 : d.x() < 0 ? area.left()
                             : c.x(),
                 d.y() > 0   ? area.bottom()
                 : d.y() < 0 ? area.top()
                             : c.y());
        bool hit = false;
        for (int k = 0; k < 8 && !hit; ++k) {
            p += d;
            hit = img.rect().contains(p) && img.pixel(p) != back;
        }
        if (!hit) return false;
    }
    return true;
}

std::string TraceOnPanel() {
    const QImage& img = frmPR->pnlLesson.image();
    const QRgb back = img.pixel(0, 0);
    std::vector<char> seen(size_t(img.width() * img.height()), 0);
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            if (seen[size_t(y0 * img.width() + x0)] || img.pixel(x0, y0) == back) continue;
            QRect box;
            int count = 0;
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0 * img.width() + x0)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                box |= QRect(p, QSize(1, 1));
                ++count;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (!img.rect().contains(q) || img.pixel(q) == back) continue;
                        if (seen[size_t(q.y() * img.width() + q.x())]) continue;
                        seen[size_t(q.y() * img.width() + q.x())] = 1;
                        todo.push_back(q);
                    }
            }
            const bool thin =
                (box.height() == 1 || box.width() == 1) && std::max(box.width(), box.height()) <= 8;
            if ((count <= 2 || thin) && !Enclosed(img, box, back))
                return std::to_string(count) + " pixels at (" + std::to_string(box.x()) + ", " +
                       std::to_string(box.y()) + ")";
        }
    return "";
}

// Each seed's problem is posed in practice with sound boxes and every character whole, and its
// explanation explains it and leaves no trace at any pause, nor a character cut. The right answer
// does not stand in the same box for every seed.
TEST_P(LessonScenario, SeedSweepPosesAndExplainsEachSeedsProblem) {
    const LessonRow& row = GetParam();
    std::set<int16_t> correctBoxes;
    for (int16_t seed : {1, 77, 1234, 9999, 20000, 32766}) {
        std::string posed;
        std::vector<std::string> boxes, explained, traces;
        std::set<std::string> captionFaults, wiperCuts;
        std::string cutGlyphs;
        int16_t correctBox = 0;
        EXPECT_TRUE(lessontest::RunPracticeProblem(row.lesson(), seed, [&] {
            posed = row.problem();
            boxes = BoxWords(row.boxesByInk);
            correctBox = CorrectBox();
            cutGlyphs += testsupport::CutGlyphListing(testsupport::CutGlyphs(frmPR->pnlLesson));
        })) << seed;
        ResetWorld();
        {
            gActivity = kActivityPractice;
            gExplainPrevProblem = 1;
            gProblemSeed = seed;
            // Continues until a pause shows the problem posed, then leaves.
            ScriptedStudent student;
            student.then([&] {
                if (gReturnToMenu == 1 || Showing(frmCorrect)) return true;
                if (!AtPause()) return false;
                explained.push_back(row.problem());
                if (const std::string trace = TraceOnPanel(); !trace.empty()) traces.push_back(trace);
                cutGlyphs += testsupport::CutGlyphListing(testsupport::CutGlyphs(frmPR->pnlLesson));
                NoteCaptionFaults(captionFaults);
                NoteWiperCuts(wiperCuts, "explanation");
                frmPR->cmdNavigate[Seen(explained, posed) ? 3 : 2].click();
                return false;
            });
            RunOnePass(row.lesson());
        }
        ResetWorld();
        ASSERT_FALSE(posed.empty()) << seed;
        ExpectSoundBoxes(boxes, correctBox, posed);
        correctBoxes.insert(correctBox);
        EXPECT_TRUE(Seen(explained, posed)) << seed << ": " << posed;
        EXPECT_TRUE(traces.empty()) << seed << ": a trace of " << (traces.empty() ? "" : traces.front());
        EXPECT_TRUE(captionFaults.empty()) << seed << ":\n" << Listing(captionFaults);
        EXPECT_TRUE(wiperCuts.empty()) << seed << ":\n" << Listing(wiperCuts);
        EXPECT_EQ(cutGlyphs, "") << seed;
    }
    EXPECT_GT(correctBoxes.size(), 1u)
        << "the right answer is in box " << *correctBoxes.begin() << " for every seed";
}

// The reset in a lesson's row puts back that lesson's own variables: once a problem was posed the
// lesson describes it, and after its row's reset the lesson describes what it did at the start.
TEST_P(LessonScenario, TheResetInItsRowPutsBackTheLessonsOwnProblem) {
    const LessonRow& row = GetParam();
    ASSERT_NE(row.entry->reset, nullptr);
    const std::string atStart = row.problem();
    std::string posed = atStart;
    for (int16_t seed : {1, 77, 1234}) {
        if (posed != atStart) break;
        EXPECT_TRUE(lessontest::RunPracticeProblem(row.lesson(), seed, [&] { posed = row.problem(); }))
            << seed;
    }
    ASSERT_NE(posed, atStart) << "no seed posed a problem other than the start value's";
    row.entry->reset();
    EXPECT_EQ(row.problem(), atStart) << "posed: " << posed;
}

// The worked examples of a few seeds, read at every pause: no trace of what moved, slid or was
// erased stands anywhere on the panel, and no character showing was cut by it.
TEST_P(LessonScenario, WorkedExamplesLeaveNoTrace) {
    const LessonRow& row = GetParam();
    for (int16_t seed : {1, 1234, 32766}) {
        std::vector<std::string> traces;
        std::set<std::string> captionFaults, wiperCuts;
        std::string cutGlyphs;
        int pause = 0;
        RunWorkedExample(row.lesson(), seed, [&] {
            NoteCaptionFaults(captionFaults);
            NoteWiperCuts(wiperCuts, "pause " + std::to_string(pause + 1));
            cutGlyphs += testsupport::CutGlyphListing(testsupport::CutGlyphs(frmPR->pnlLesson));
            const std::string trace = TraceOnPanel();
            ++pause;
            if (trace.empty()) return;
            traces.push_back(trace + " at pause " + std::to_string(pause));
            SavePanel(std::string("trace-") + row.name() + "-" + std::to_string(seed) + "-" +
                      std::to_string(pause));
        });
        EXPECT_TRUE(traces.empty()) << "seed " << seed << ": " << (traces.empty() ? "" : traces.front());
        EXPECT_TRUE(captionFaults.empty()) << "seed " << seed << ":\n" << Listing(captionFaults);
        EXPECT_TRUE(wiperCuts.empty()) << "seed " << seed << ":\n" << Listing(wiperCuts);
        EXPECT_EQ(cutGlyphs, "") << "seed " << seed;
        ResetWorld();
    }
}

// The concept screens, read at every pause until the examples begin: every remark in the wiper
// box stands wholly inside it, so that each one the student is to read can be read.
TEST_P(LessonScenario, ConceptScreensShowEachWiperRemarkWhole) {
    const LessonRow& row = GetParam();
    std::set<std::string> wiperCuts;
    std::map<int, int> pauses;
    EXPECT_TRUE(RunConceptScreensIntoTheExamples(row.lesson(), [&] {
        const int pause = ++pauses[gScreenNumber];
        NoteWiperCuts(wiperCuts,
                      "screen " + std::to_string(gScreenNumber) + ", pause " + std::to_string(pause));
    }));
    EXPECT_TRUE(wiperCuts.empty()) << Listing(wiperCuts);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonScenario, testing::ValuesIn(ScenarioRows()),
                         [](const testing::TestParamInfo<LessonRow>& info) { return info.param.name(); });

// Every lesson that the dispatcher runs describes the problem it poses, so the scenarios reach it,
// and has its reset, so that every test starts it from its start values. The documentation key
// opens the program's notes, which keep no variables and pose no problems.
TEST(LessonScenarioTable, EveryLessonDescribesItsProblemAndHasItsReset) {
    std::set<std::string> modules;
    for (const LessonEntry& entry : LessonRegistry()) {
        EXPECT_TRUE(modules.insert(entry.module).second) << entry.module;
        if (entry.key != "OURDOCUMENTATION") {
            EXPECT_TRUE(entry.problem) << entry.key;
            EXPECT_TRUE(entry.reset) << entry.key;
        }
    }
}

} // namespace
