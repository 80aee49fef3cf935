#pragma once
// Asks the student logging in for the password; only a correct password or the end of the
// program leaves it.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmPassword : public platform::Form {
  public:
    FrmPassword();
    void Form_Load() override;

    platform::Label Label1;
    platform::TextBox txtPassword;
    platform::Label Label2;
    platform::CommandButton cmdOK;

  private:
    void txtPassword_KeyPress(int16_t& KeyAscii);
    void cmdOK_Click();
    int16_t tries_ = 0;
};

extern platform::FormRef<FrmPassword> frmPassword;
