// The documentation item on the types of animation, run on its own, read at its pauses.
#include "docs/AnimationTypes.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace lessontest;
using namespace platform;

namespace {

class AnimationTypes : public LessonRun {
  protected:
    // Runs the item to its end, calling readers[n] at pause n (counted from 1); the number of
    // pauses seen.
    int runReading(std::map<int, std::function<void()>> readers) {
        gLessonMode = 9;
        gLessonTitle = "Scientific Notation";
        int pauses = 0;
        testsupport::ScriptedStudent student;
        student.then(frametest::ContinueUntil([] { return false; }, [&] {
            ++pauses;
            if (auto it = readers.find(pauses); it != readers.end()) it->second();
        }));
        DocsAnimationTypes();
        return pauses;
    }
};

} // namespace

// Grabs for a person to look at: run with --gtest_also_run_disabled_tests and DOCS_GRAB_DIR
// set to a folder.
TEST_F(AnimationTypes, DISABLED_SaveScreenGrab) {
    const QString dir = qEnvironmentVariable("DOCS_GRAB_DIR", QDir::tempPath());
    std::map<int, std::function<void()>> readers;
    for (int n = 1; n <= 40; ++n)
        readers[n] = [dir, n] { frmPR->window()->grab().save(dir + QString("/docs_anim_%1.png").arg(n)); };
    EXPECT_EQ(runReading(readers), 35);
}
