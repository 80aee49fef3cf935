#pragma once
// A scripted-student step for runs from the menu: whatever opens before the log-in window
// (the title window, the welcome window) is closed, then the log-in is skipped.
#include "platform/form.h"
#include "records/frmLogin.h"
#include "support/seams.h"

namespace testsupport {

inline ScriptedStudent::Step SkipLogin() {
    return [] {
        platform::Form* active = platform::activeForm();
        if (!active) return false;
        if (frmLogin.isLoaded() && active == &*frmLogin && frmLogin->Visible()) {
            frmLogin->cmdSkip.click();
            return true;
        }
        platform::Unload(*active);
        return false;
    };
}

} // namespace testsupport
