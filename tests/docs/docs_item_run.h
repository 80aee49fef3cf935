#pragma once
// Runs one documentation item on its own, as the documentation lesson does, with a scripted
// student who presses CONTINUE at every pause.
#include "engine/globals.h"
#include "engine/text/panel.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "shell/frmPR.h"
#include "support/cells.h"
#include "support/seams.h"

#include <QPoint>
#include <QRect>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace docstest {

// Calls readers[n] at pause n (counted from 1) and runs the item to its end; the number of
// pauses seen. When screens are being saved, the lesson window at pause n is saved as
// <screens>_<n>.png.
inline int RunItemReading(void (*item)(), const std::string& screens,
                          std::map<int, std::function<void()>> readers) {
    gLessonMode = 9;
    gLessonTitle = "Scientific Notation";
    int pauses = 0;
    testsupport::ScriptedStudent student;
    student.then(frametest::ContinueUntil([] { return false; },
                                          [&] {
                                              ++pauses;
                                              frametest::SaveWindow(screens + "_" + std::to_string(pauses));
                                              if (auto it = readers.find(pauses); it != readers.end())
                                                  it->second();
                                          }));
    item();
    return pauses;
}

// How an item ended when the student continued through some pauses and then asked to leave.
struct LeaveOutcome {
    bool endedByLeave = false; // the item ended through PassEnd
    int pausesContinued = 0;
};

// Continues through `continued` pauses, then asks to leave (Return to Menu) at the next one.
inline LeaveOutcome LeaveAtPauseAfter(void (*item)(), int continued) {
    gLessonMode = 9;
    LeaveOutcome outcome;
    testsupport::ScriptedStudent student;
    student
        .then(frametest::ContinueUntil([&] { return outcome.pausesContinued == continued; },
                                       [&] { ++outcome.pausesContinued; }))
        .then(frametest::LeaveAtPause());
    try {
        item();
    } catch (const PassEnd&) {
        outcome.endedByLeave = true;
    }
    return outcome;
}

// Where a control stands over the lesson panel, and its size, in pixels.
inline QRect OnPanel(const platform::Control& c) {
    constexpr double kTwipsPerPixel = 15;
    const platform::Control& panel = frmPR->pnlLesson;
    return QRect(PixelRound((c.Left() - panel.Left()) / kTwipsPerPixel),
                 PixelRound((c.Top() - panel.Top()) / kTwipsPerPixel), PixelRound(c.Width() / kTwipsPerPixel),
                 PixelRound(c.Height() / kTwipsPerPixel));
}

// The top-left pixel of cell (row, col) of the panel's grid.
inline QPoint Cell(double row, double col) {
    return QPoint(testsupport::cellLeft(col), testsupport::cellTop(row));
}

// The first run of exactly this text on a surface.
inline std::optional<platform::TextRun> RunOf(const platform::PictureBox& box, const std::string& text) {
    for (const platform::TextRun& run : box.transcript())
        if (run.text == text) return run;
    return std::nullopt;
}

} // namespace docstest
