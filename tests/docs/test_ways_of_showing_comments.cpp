// The documentation item comparing note labels, stored pictures and comment boxes, run on its
// own, read at its pauses.
#include "docs/WaysOfShowingComments.h"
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

class WaysOfShowingComments : public LessonRun {
  protected:
    // Runs the item to its end, calling readers[n] at pause n (counted from 1); the number of
    // pauses seen.
    int runReading(std::map<int, std::function<void()>> readers) {
        gLessonMode = 9;
        gLessonTitle = "Scientific Notation";
        int pauses = 0;
        testsupport::ScriptedStudent student;
        student.then(frametest::ContinueUntil([] { return false; },
                                              [&] {
                                                  ++pauses;
                                                  if (auto it = readers.find(pauses); it != readers.end())
                                                      it->second();
                                              }));
        DocsWaysOfShowingComments();
        return pauses;
    }
};

} // namespace

// Grabs for a person to look at: run with --gtest_also_run_disabled_tests and DOCS_GRAB_DIR set
// to a folder.
TEST_F(WaysOfShowingComments, DISABLED_SaveScreenGrab) {
    const QString dir = qEnvironmentVariable("DOCS_GRAB_DIR", QDir::tempPath());
    auto grab = [&](const char* name) { return [=] { frmPR->window()->grab().save(dir + "/" + name); }; };
    runReading({{3, grab("docs_ways_1.png")},
                {7, grab("docs_ways_2.png")},
                {10, grab("docs_ways_3.png")},
                {14, grab("docs_ways_4.png")},
                {20, grab("docs_ways_5.png")},
                {22, grab("docs_ways_6.png")}});
}
