#pragma once
// Runs from the menu for the test-window tests: the menu loaded once with the log-in skipped,
// then a student logged in on a temporary data folder.
#include "engine/globals.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "program_support/skip_login.h"
#include "records/frmLogin.h"
#include "records/recordfiles.h"
#include "shell/frmMenu.h"
#include "support/seams.h"

#include <string>

namespace testwin {

// Whether the window is up and no message box stands over it.
template <class T> bool showing(platform::FormRef<T>& form) {
    return form.isLoaded() && form->Visible() && !platform::openBox();
}

// Loads the menu (closing what opens before the log-in window, then skipping the log-in) and
// logs student 7 in with records kept in `dataPath`; the unit and its entry are chosen.
inline void openMenuAt(const std::string& dataPath, int unit, int entry) {
    platform::screen().widthPx = 1280;
    platform::screen().dpi = 96;
    if (!frmMenu.isLoaded()) {
        testsupport::ScriptedStudent login;
        login.then(testsupport::SkipLogin());
        frmMenu->Show();
    }
    gDataPath = dataPath;
    gRecordKeepingEnabled = 1;
    gStudentName = "Ann                  ";
    gStudentNum = 7;
    gClassNum = 99;
    frmMenu->lstChapter.setListIndex(unit - 1);
    frmMenu->lstLesson.setListIndex(entry - 1);
}

} // namespace testwin
