#pragma once
// A scripted student for the unit 2 multiplication lessons: runs a lesson pass after pass as
// the dispatcher does, and steps that continue at pauses, pick answer boxes and answer the
// feedback and test windows through their real controls.
#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "records/frmLessonTestResults.h"
#include "records/frmTestProbReview.h"
#include "shell/frmCorrect.h"
#include "shell/frmPR.h"
#include "support/seams.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>

namespace unit02test {

using Step = testsupport::ScriptedStudent::Step;

inline bool ModalOpen() {
    return platform::openBox().has_value() || (frmCorrect.isLoaded() && frmCorrect->Visible()) ||
           (frmLessonTestResults.isLoaded() && frmLessonTestResults->Visible()) ||
           (frmTestProbReview.isLoaded() && frmTestProbReview->Visible());
}

inline bool AtAnswerWait() {
    return frmPR.isLoaded() && frmPR->lblSelect.Visible() && gChoiceCount > 0 && !ModalOpen();
}

// A pause of the lesson whose CONTINUE click would count.
inline bool AtPause() {
    return frmPR.isLoaded() && gFormActive == 1 && gContinue == 0 && !AtAnswerWait() && !ModalOpen() &&
           platform::Timer() - gWaitStartTime >= 0.1f;
}

// Clicks CONTINUE at every pause until done() holds; calls atPause first at each pause.
inline Step ContinueUntil(std::function<bool()> done, std::function<void()> atPause = {}) {
    return [done, atPause] {
        if (done()) return true;
        if (AtPause()) {
            if (atPause) atPause();
            frmPR->cmdNavigate[2].click();
        }
        return false;
    };
}

// The box (1 to 5) showing the correct choice.
inline int16_t CorrectBox() {
    for (int16_t k = 1; k <= 5; ++k)
        if (Order[k] == CorrectChoice) return k;
    return 0;
}

inline Step ClickBox(std::function<int16_t()> box) {
    return [box] {
        if (!AtAnswerWait()) return false;
        frmPR->picAnswer[box()].click();
        return true;
    };
}

inline Step ChooseOption(int16_t index) {
    return [index] {
        if (!(frmCorrect.isLoaded() && frmCorrect->Visible())) return false;
        frmCorrect->cmdOption[index].click();
        return true;
    };
}

template <class Form, class Button> Step ClickIn(platform::FormRef<Form>& form, Button Form::*button) {
    return [&form, button] {
        if (!(form.isLoaded() && form->Visible())) return false;
        ((*form).*button).click();
        return true;
    };
}

inline Step ReviewProblem(int16_t k) {
    return [k] {
        if (!(frmLessonTestResults.isLoaded() && frmLessonTestResults->Visible())) return false;
        frmLessonTestResults->cmdReview[k].click();
        return true;
    };
}

inline bool SaveScreens() {
    return std::getenv("CALVEXA_SAVE_SCREENS") != nullptr;
}

inline void SavePanel(const std::string& name) {
    if (SaveScreens()) frmPR->window()->grab().toImage().save(QString::fromStdString(name + ".png"));
}

// A lesson run as the dispatcher makes it: a fresh lesson window, then passes while a restart
// is requested.
inline void RunPassesFrom(void (*lesson)(), int16_t activity) {
    gActivity = activity;
    gScreenNumber = 0;
    gSmallArrowHeads = 0;
    gPrevActivity = "";
    gPracticeAttempted = gPracticeCorrect = 0;
    gReturnToMenu = 0;
    frmPR->Show();
    do {
        frmPR->pnlLesson.Cls();
        for (int k = 1; k <= 5; ++k)
            frmPR->picAnswer[k].setVisible(false);
        frmPR->lblSelect.setVisible(false);
        gChoiceCount = 0;
        gNavRequest = 0;
        lesson();
    } while (gNavRequest == 1);
}

inline void RunPasses(void (*lesson)()) {
    RunPassesFrom(lesson, 0);
}

inline void ResetWorld() {
    testsupport::resetSeams();
    ClearTestState();
    gDiagnosticTest = 0;
    gTestFromMenu = 0;
    gRecordKeepingEnabled = 0;
    gDelayBusy = gAnimBusy = 0;
}

inline void CloseWorld() {
    frmPR.Unload();
    platform::collectUnloadedForms();
}

} // namespace unit02test
