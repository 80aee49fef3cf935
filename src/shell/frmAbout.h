#pragma once
// The About window of the Help menus.
#include "platform/controls.h"
#include "platform/form.h"

class FrmAbout : public platform::Form {
  public:
    FrmAbout();
    void Form_Load() override;

    platform::ControlArray<platform::Label> Label1;
    platform::CommandButton cmdOK;

  private:
    void cmdOK_Click();
};

extern platform::FormRef<FrmAbout> frmAbout;
