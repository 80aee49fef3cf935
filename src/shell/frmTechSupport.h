#pragma once
// The Technical Support window of the Help menus: where to find help and whom to call.
#include "platform/controls.h"
#include "platform/form.h"

class FrmTechSupport : public platform::Form {
  public:
    FrmTechSupport();
    void Form_Load() override;

    platform::ControlArray<platform::Label> Label1;
    platform::CommandButton cmdOK;

  private:
    void cmdOK_Click();
};

extern platform::FormRef<FrmTechSupport> frmTechSupport;
