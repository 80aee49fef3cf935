#pragma once
// A scripted student for lessons run in the lesson frame: passes run as the dispatcher runs
// them, and steps that continue at pauses, pick answer boxes, and answer the feedback dialog,
// the message box and the test windows through their real controls.
#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/panel.h"
#include "lessons/frame/frame.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "records/frmLessonTestResults.h"
#include "records/frmTestProbReview.h"
#include "shell/frmCorrect.h"
#include "shell/frmPR.h"
#include "support/cells.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <climits>
#include <functional>
#include <string>

namespace frametest {

using Step = testsupport::ScriptedStudent::Step;

// The lesson mode of the pass when the student last acted in it (the feedback dialog replaces
// gLessonMode before the pass ends).
inline int16_t SeenMode = 0;

// Whether the window is loaded and on screen.
template <class Form> bool Showing(platform::FormRef<Form>& form) {
    return form.isLoaded() && form->Visible();
}

inline bool DialogOpen() {
    return platform::openBox().has_value() || Showing(frmCorrect) || Showing(frmLessonTestResults) ||
           Showing(frmTestProbReview);
}

inline bool AtAnswerWait() {
    return frmPR.isLoaded() && frmPR->lblSelect.Visible() && gChoiceCount > 0 && !DialogOpen();
}

// A pause at which a CONTINUE click counts.
inline bool AtPause() {
    return frmPR.isLoaded() && gFormActive == 1 && gContinue == 0 && gDelayBusy == 0 && gAnimBusy == 0 &&
           !AtAnswerWait() && !DialogOpen() && platform::Timer() - gWaitStartTime >= 0.1f;
}

// At the next pause: runs act (which clicks something).
inline Step AtNextPause(std::function<void()> act) {
    return [act] {
        if (!AtPause()) return false;
        SeenMode = gLessonMode;
        act();
        return true;
    };
}

inline Step Continue() {
    return AtNextPause([] { frmPR->cmdNavigate[kNavContinue].click(); });
}

// Clicks CONTINUE at every pause until done() holds; calls atPause first at each pause.
inline Step ContinueUntil(std::function<bool()> done, std::function<void()> atPause = {}) {
    return [done, atPause] {
        if (done()) return true;
        if (AtPause()) {
            SeenMode = gLessonMode;
            if (atPause) atPause();
            frmPR->cmdNavigate[kNavContinue].click();
        }
        return false;
    };
}

// At the next pause: the lesson test button of the navigation bar.
inline Step StartLessonTest() {
    return AtNextPause([] { frmPR->picNav[kActivityLessonTest].click(); });
}

// At the next pause: the examples button, for the example of the given problem seed.
inline Step ExampleOfSeed(int16_t seed) {
    return AtNextPause([seed] {
        gProblemSeed = seed;
        gRepeatExample = 1;
        frmPR->picNav[kActivityExamples].click();
    });
}

// Back to the menu at the next pause, or at the answer wait.
// Once the lesson-test review window is open: runs read (which notes what the panel shows),
// then closes the window with its Continue button.
inline Step InReviewWindow(std::function<void()> read) {
    return [read] {
        if (!(frmTestProbReview.isLoaded() && frmTestProbReview->Visible())) return false;
        read();
        frmTestProbReview->cmdContinue.click();
        return true;
    };
}

inline Step LeaveAtPause() {
    return AtNextPause([] { frmPR->cmdNavigate[kNavReturnToMenu].click(); });
}

inline Step LeaveAtAnswerWait() {
    return [] {
        if (!AtAnswerWait()) return false;
        frmPR->cmdNavigate[kNavReturnToMenu].click();
        return true;
    };
}

// The box (1 to 5) that shows the correct choice.
inline int16_t CorrectBox() {
    for (int16_t k = 1; k <= 5; ++k)
        if (Order[k] == CorrectChoice) return k;
    return 0;
}

inline int16_t WrongBox() {
    return CorrectBox() == 1 ? 2 : 1;
}

inline Step ClickBox(std::function<int16_t()> box) {
    return [box] {
        if (!AtAnswerWait()) return false;
        SeenMode = gLessonMode;
        frmPR->picAnswer[box()].click();
        return true;
    };
}

// frmCorrect's option for the next lesson mode (1 again, 2 new, 3 explanation, 5 leave).
inline Step ChooseMode(int16_t mode) {
    return [mode] {
        if (!Showing(frmCorrect)) return false;
        frmCorrect->cmdOption[mode - 1].click();
        return true;
    };
}

inline Step ReviewProblem(int16_t k) {
    return [k] {
        if (!Showing(frmLessonTestResults)) return false;
        frmLessonTestResults->cmdReview[k].click();
        return true;
    };
}

template <class Form, class Button> Step ClickIn(platform::FormRef<Form>& form, Button Form::*button) {
    return [&form, button] {
        if (!Showing(form)) return false;
        ((*form).*button).click();
        return true;
    };
}

// The lesson panel as name.png, when screens are being saved.
inline void SavePanel(const std::string& name) {
    testsupport::saveScreen(frmPR->pnlLesson.image(), QString::fromStdString(name + ".png"));
}

// The whole lesson window, answer boxes and buttons included.
inline void SaveWindow(const std::string& name) {
    testsupport::saveScreen(frmPR->window()->grab().toImage(), QString::fromStdString(name + ".png"));
}

// What the open review window hides of the problem under it: the answer boxes it overlaps and
// the pixels drawn on the lesson panel beneath it; empty when it hides nothing.
inline std::string ReviewHides() {
    const QRect review = frmTestProbReview->outerRectPx();
    std::string hidden;
    for (int k = 1; k <= 5; ++k)
        if (frmPR->picAnswer[k].Visible() && review.intersects(frmPR->screenRectPx(frmPR->picAnswer[k])))
            hidden += std::string("box ") + char('A' + k - 1) + " ";
    const platform::PictureBox& panel = frmPR->pnlLesson;
    const QRect under = review.translated(-frmPR->screenRectPx(panel).topLeft()) & panel.image().rect();
    const QRgb back = platform::toQColor(panel.BackColor()).rgb();
    int drawn = 0;
    for (int y = under.top(); !panel.isBlank() && y <= under.bottom(); ++y)
        for (int x = under.left(); x <= under.right(); ++x)
            drawn += (panel.image().pixel(x, y) | 0xff000000u) != back;
    if (drawn > 0) hidden += std::to_string(drawn) + " drawn pixels";
    return hidden;
}

// The lesson window with the review window over it, as the student sees them (the review
// window's frame as a dark band), when screens are being saved.
inline void SaveReviewScreen(const std::string& name) {
    const auto file = testsupport::screenFile(QString::fromStdString(name + ".png"));
    if (!file) return;
    QImage screen = frmPR->window()->grab().toImage();
    const QWidget* panel = frmPR->pnlLesson.widget();
    const QPoint lessonTopLeft =
        frmPR->screenRectPx(frmPR->pnlLesson).topLeft() - panel->mapTo(frmPR->window(), QPoint(0, 0));
    QPainter painter(&screen);
    painter.fillRect(frmTestProbReview->outerRectPx().translated(-lessonTopLeft), QColor(0, 0, 96));
    painter.drawImage(frmTestProbReview->clientRectPx().translated(-lessonTopLeft).topLeft(),
                      frmTestProbReview->window()->grab().toImage());
    painter.end();
    screen.save(*file);
}

// The program at its start state with the lesson window shown and no records kept.
inline void ResetWorld() {
    testsupport::resetForTest();
    gRecordKeepingEnabled = 0;
    SeenMode = 0;
    frmPR->Show();
}

inline void CloseWorld() {
    frmPR.Unload();
    frmCorrect.Unload();
    platform::collectUnloadedForms();
}

// One pass as the dispatcher runs it, on a cleared panel.
inline void RunOnePass(void (*lesson)()) {
    frmPR->pnlLesson.Cls();
    for (int k = 1; k <= 5; ++k)
        frmPR->picAnswer[k].setVisible(false);
    frmPR->lblSelect.setVisible(false);
    gChoiceCount = 0;
    gNavRequest = 0;
    lesson();
}

// Passes while a restart is asked for, at most maxPasses; the number of passes run.
inline int RunPasses(void (*lesson)(), int maxPasses) {
    int passes = 0;
    do {
        RunOnePass(lesson);
        ++passes;
    } while (gNavRequest == 1 && gReturnToMenu != 1 && passes < maxPasses);
    return passes;
}

// A lesson run as the dispatcher starts it: fresh lesson state and a shown lesson window, then
// passes while a restart is asked for.
inline void RunPassesFrom(void (*lesson)(), int16_t activity = kActivityStart) {
    gActivity = activity;
    gScreenNumber = 0;
    gSmallArrowHeads = 0;
    gPrevActivity = "";
    gPracticeAttempted = gPracticeCorrect = 0;
    gReturnToMenu = 0;
    frmPR->Show();
    RunPasses(lesson, INT_MAX);
}

// Every text drawn on the lesson panel since its last Cls, joined by newlines.
inline std::string PanelText() {
    std::string all;
    for (const auto& run : frmPR->pnlLesson.transcript())
        all += run.text + "\n";
    return all;
}

} // namespace frametest
