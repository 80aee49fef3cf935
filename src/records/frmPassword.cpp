/*
 * Asks for the password of the student named in gStudentName. Form_Load writes the name into the
 * heading. The key handler lets only letters and digits through and raises lowercase letters to
 * capitals. The box therefore only ever holds A to Z and 0 to 9, at most six characters. OK
 * compares the trimmed text with gStudentPassword and counts each try; the third wrong try ends
 * the program.
 */
#include "records/frmPassword.h"

#include "engine/globals.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/stop.h"
#include "records/students.h"

using namespace platform;

platform::FormRef<FrmPassword> frmPassword;

namespace {

// Key code 8 is the backspace key.
constexpr int16_t kBackspace = 8;
// Six characters, the same width as the password stored at the end of a network student row.
constexpr int kPasswordLength = 6;
constexpr int16_t kMaxTries = 3;

// Accepts the ASCII digits and letters of either case; lowercase letters are turned into capitals
// after this test passes.
bool isPasswordKey(int16_t key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

} // namespace

FrmPassword::FrmPassword() : Label1(*this), txtPassword(*this), Label2(*this), cmdOK(*this) {
    setClientSize(3840, 2895);
    setCaption("Password");
    setControlBox(false);
    Label1.Move(240, 120, 3375, 615);
    Label1.setFont({"MS Sans Serif", 9.75, true});
    Label1.setAlignment(vbCenter);
    txtPassword.Move(840, 840, 2175, 375);
    txtPassword.setFont({"MS Sans Serif", 12, true});
    txtPassword.setPasswordChar('*');
    txtPassword.setMaxLength(kPasswordLength);
    Label2.Move(240, 1320, 3375, 495);
    Label2.setAlignment(vbCenter);
    Label2.setWordWrap(true);
    Label2.setCaption(" Allowable    password    characters:   A - Z and    0 - 9");
    cmdOK.Move(1320, 2040, 1215, 495);
    cmdOK.setCaption("OK");
    // Enter in the password box presses OK; the box itself takes only letters and digits.
    cmdOK.setDefault(true);
    txtPassword.onKeyPress = [this](int16_t& key) { txtPassword_KeyPress(key); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmPassword::Form_Load() {
    platform::CenterForm(*this);
    Label1.setCaption("Enter Password For:\r" + gStudentName);
}

void FrmPassword::txtPassword_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == kBackspace) {
        // Backspace always takes the last character, wherever the caret stands.
        const std::string text = txtPassword.Text();
        txtPassword.setText(text.empty() ? text : text.substr(0, text.size() - 1));
        // Zeroing the key drops it, so only the shortened text set above takes effect.
        KeyAscii = 0;
        return;
    }
    if (!isPasswordKey(KeyAscii)) {
        KeyAscii = 0;
        return;
    }
    // Lowercase letters become capitals: 'b' (98) becomes 98 − 97 + 65 = 66, which is 'B'.
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii = int16_t(KeyAscii - 'a' + 'A');
}

void FrmPassword::cmdOK_Click() {
    // The try is counted before the comparison. The first and second wrong answers clear the box;
    // on the third, tries_ is 3, which is not below kMaxTries, so the program ends.
    ++tries_;
    if (Trim(txtPassword.Text()) == gStudentPassword) {
        frmPassword.Unload();
        return;
    }
    if (tries_ < kMaxTries) {
        MsgBox("Password is incorrect.", vbOKOnly, "Password");
        txtPassword.setText("");
        txtPassword.SetFocus();
        return;
    }
    MsgBox("3 Password attempts have failed.", vbOKOnly, "Password");
    platform::EndProgram(0);
}
