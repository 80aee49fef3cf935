// The documentation item on comment boxes, run on its own, read at its pauses.
#include "docs/CommentBoxes.h"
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

class CommentBoxes : public LessonRun {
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
        DocsCommentBoxes();
        return pauses;
    }
};

} // namespace

// Grabs for a person to look at: run with --gtest_also_run_disabled_tests and DOCS_GRAB_DIR set
// to a folder.
TEST_F(CommentBoxes, DISABLED_SaveScreenGrab) {
    const QString dir = qEnvironmentVariable("DOCS_GRAB_DIR", QDir::tempPath());
    auto grab = [&](const char* name) { return [=] { frmPR->window()->grab().save(dir + "/" + name); }; };
    runReading({{5, grab("docs_comment_boxes_1.png")},
                {10, grab("docs_comment_boxes_2.png")},
                {12, grab("docs_comment_boxes_3.png")},
                {17, grab("docs_comment_boxes_4.png")},
                {21, grab("docs_comment_boxes_5.png")},
                {25, grab("docs_comment_boxes_6.png")},
                {28, grab("docs_comment_boxes_7.png")}});
}
