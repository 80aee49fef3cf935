#pragma once
// The first-run welcome: explains that names must be added before records can be kept.
#include "platform/controls.h"
#include "platform/form.h"

class FrmWelcome : public platform::Form {
  public:
    FrmWelcome();
    void Form_Load() override;

    platform::PictureBox Picture1;
    platform::Label Label1;
    platform::Label Label2;
    platform::CommandButton cmdOK;
};

extern platform::FormRef<FrmWelcome> frmWelcome;
