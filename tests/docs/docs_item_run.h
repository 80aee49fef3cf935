#pragma once
// Runs one documentation item on its own, as the documentation lesson does, with a scripted
// student who presses CONTINUE at every pause, and reads it at screens named by their heading
// and what they show.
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
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace docstest {

// A screen of an item, named by what the student sees rather than by how many pauses come
// before it, so that a pause added elsewhere in the item leaves it where it is: the screen's
// heading and, since an item keeps one heading on most of its screens, a text the screen shows
// (empty: any) and which of the pauses showing both it is (counted from 1). The text that the
// pause itself brings names it best; nth is for the steps of an animation, which print nothing.
struct Screen {
    std::string heading;
    std::string shows;
    int nth = 1;

    Screen(std::string heading, std::string shows = "", int nth = 1)
        : heading(std::move(heading)), shows(std::move(shows)), nth(nth) {}
    Screen(std::string heading, int nth) : Screen(std::move(heading), "", nth) {}
    bool operator<(const Screen& other) const {
        return std::tie(heading, shows, nth) < std::tie(other.heading, other.shows, other.nth);
    }
};

// The heading of a screen without a title.
inline const std::string kNoHeading;

inline std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << "{\"" << screen.heading << "\", \"" << screen.shows << "\", " << screen.nth << "}";
}

// The heading of the screen shown now: the first text printed on the lesson panel since it was
// last cleared, if it stands in the title rows (row 3 or above); kNoHeading otherwise.
inline std::string ScreenHeading() {
    const std::vector<platform::TextRun>& runs = frmPR->pnlLesson.transcript();
    if (runs.empty() || runs.front().y > testsupport::cellTop(3)) return kNoHeading;
    return runs.front().text;
}

// Whether the screen shows the text now: on the lesson panel or in a shown comment box, graph
// box, wiper box or note, printed there since it was last cleared. Blanks and line breaks are
// left out on both sides, so where a word wrap broke a line or a run ended does not matter.
inline bool ScreenShows(const std::string& text) {
    const auto flat = [](std::string s) {
        std::erase(s, ' ');
        std::erase(s, '\r');
        return s;
    };
    const std::string wanted = flat(text);
    bool found = false;
    const auto look = [&](const platform::PictureBox& box) {
        std::string all;
        for (const platform::TextRun& run : box.transcript())
            all += run.text;
        found |= flat(all).find(wanted) != std::string::npos;
    };
    look(frmPR->pnlLesson);
    frmPR->picCommentBox.forEach([&](int, platform::PictureBox& box) {
        if (box.Visible()) look(box);
    });
    frmPR->picGraph2D.forEach([&](int, platform::PictureBox& box) {
        if (box.Visible()) look(box);
    });
    if (frmPR->picWiperBox.Visible()) look(frmPR->picWiperBox);
    frmPR->picNotes.forEach([&](int k, platform::PictureBox& note) {
        if (note.Visible() && frmPR->lblNotes.exists(k))
            found |= flat(frmPR->lblNotes[k].Caption()).find(wanted) != std::string::npos;
    });
    return found;
}

// Counts, at the pauses of one run of an item, the pauses that show each screen's heading and
// text, so that a screen is known at the nth of them.
class ScreenCounter {
  public:
    // Whether the pause shown now is this screen; call it once per screen at every pause.
    bool at(const Screen& screen) {
        if (screen.heading != ScreenHeading() || !ScreenShows(screen.shows)) return false;
        return ++seen_[screen] == screen.nth;
    }
    bool reached(const Screen& screen) const {
        const auto it = seen_.find(screen);
        return it != seen_.end() && it->second >= screen.nth;
    }

  private:
    std::map<Screen, int> seen_;
};

// What to read at which screen.
using Readers = std::map<Screen, std::function<void()>>;

// Runs the item to its end, calling each reader at its screen; the number of pauses seen. A
// reader whose screen never came fails the test, with the headings that did come. When screens
// are being saved, the lesson window at pause n is saved as <screens>_<n>.png.
inline int RunItemReading(void (*item)(), const std::string& screens, Readers readers) {
    gLessonMode = 9;
    gLessonTitle = "Scientific Notation";
    int pauses = 0;
    ScreenCounter counter;
    std::set<std::string> headings;
    testsupport::ScriptedStudent student;
    student.then(frametest::ContinueUntil([] { return false; },
                                          [&] {
                                              ++pauses;
                                              frametest::SaveWindow(screens + "_" + std::to_string(pauses));
                                              headings.insert(ScreenHeading());
                                              for (const auto& [screen, read] : readers)
                                                  if (counter.at(screen)) read();
                                          }));
    item();
    for (const auto& [screen, read] : readers)
        if (!counter.reached(screen)) {
            std::string seen;
            for (const std::string& heading : headings)
                seen += " \"" + heading + "\"";
            ADD_FAILURE() << screens << " never showed the screen " << screen << "; its headings:" << seen;
        }
    return pauses;
}

// How an item ended when the student continued up to a screen and asked to leave there.
struct LeaveOutcome {
    bool reached = false;      // the screen came
    bool endedByLeave = false; // the item ended through PassEnd
};

// Continues at every pause until the screen comes, then asks to leave (Return to Menu) there.
inline LeaveOutcome LeaveAtScreen(void (*item)(), const Screen& screen) {
    gLessonMode = 9;
    LeaveOutcome outcome;
    ScreenCounter counter;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!frametest::AtPause()) return false;
        outcome.reached = counter.at(screen);
        frmPR->cmdNavigate[outcome.reached ? kNavReturnToMenu : kNavContinue].click();
        return outcome.reached;
    });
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
