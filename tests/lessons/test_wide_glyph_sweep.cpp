// A wider sweep than the shared scenarios' for characters drawn cut (support/whole_glyphs.h): every
// lesson's concept screens at every pause, then for each of many problem seeds its worked example
// at every pause and its practice problem at the answer wait. Too slow for every run of the tests:
// it runs when CALVEXA_GLYPH_SWEEP_SEEDS gives the number of seeds, and lists every cut character
// it met; with CALVEXA_SAVE_SCREENS the panel is saved where each was met.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/registry.h"
#include "lessons/registry_rows.h"
#include "lessons/scripted_passes.h"
#include "support/whole_glyphs.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace frametest;

class WideGlyphSweep : public lessontest::LessonRun {};

TEST_F(WideGlyphSweep, EveryLessonShowsEveryCharacterWhole) {
    const char* seeds = std::getenv("CALVEXA_GLYPH_SWEEP_SEEDS");
    if (!seeds) GTEST_SKIP() << "set CALVEXA_GLYPH_SWEEP_SEEDS to the number of problem seeds";
    const int count = std::atoi(seeds);
    std::set<std::string> seen;
    std::string found;
    for (const LessonEntry& entry : LessonRegistry()) {
        if (!entry.problem) continue;
        const std::string name = lessontest::ModuleName(entry.module);
        const auto look = [&](const std::string& where) {
            for (const testsupport::CutGlyph& cut : testsupport::CutGlyphs(frmPR->pnlLesson)) {
                if (!seen.insert(name + cut.describe()).second) continue;
                found += name + ", " + where + ": " + cut.describe() + "\n";
                SavePanel("cut-" + name + "-" + std::to_string(seen.size()));
            }
        };
        ResetWorld();
        int pause = 0;
        lessontest::RunConceptScreensIntoTheExamples(entry.procedure, [&] {
            look("screen " + std::to_string(gScreenNumber) + " pause " + std::to_string(++pause));
        });
        // Seeds spread over the generator's range.
        for (int n = 1; n <= count; ++n) {
            const auto seed = int16_t(n * 997 % 32767);
            const std::string ofSeed = " of seed " + std::to_string(seed);
            ResetWorld();
            pause = 0;
            lessontest::RunWorkedExample(entry.procedure, seed, [&] {
                look("example" + ofSeed + " pause " + std::to_string(++pause));
            });
            ResetWorld();
            lessontest::RunPracticeProblem(entry.procedure, seed, [&] { look("practice problem" + ofSeed); });
        }
    }
    EXPECT_EQ(found, "");
}

} // namespace
