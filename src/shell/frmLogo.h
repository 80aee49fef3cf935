#pragma once
// The title window, shown once at start-up by the log-in window. The menu window's load
// writes the course title, the series line and the release into its labels before that.
#include "platform/controls.h"
#include "platform/form.h"

class FrmLogo : public platform::Form {
  public:
    FrmLogo();
    void Form_Load() override;

    platform::Frame Frame1;
    platform::PictureBox Picture1;
    platform::Label lblProgramName;
    platform::ControlArray<platform::Label> Label2;
    platform::Label Label1;
    platform::CommandButton Command1;

  private:
    void Command1_Click();
};

extern platform::FormRef<FrmLogo> frmLogo;
