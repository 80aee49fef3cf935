#pragma once
// The help window ("Program Overview" in the Help menus): four tabs of texts about the course,
// the menu, a lesson and the student records.
#include "platform/controls.h"
#include "platform/form.h"

class FrmHelp : public platform::Form {
  public:
    FrmHelp();
    void Form_Load() override;

    platform::TabControl sstabHelp;
    platform::ControlArray<platform::Label> lblOverview;
    platform::ControlArray<platform::Label> lblMenu;
    platform::ControlArray<platform::Label> lblLesson;
    platform::LineControl Line1;
    platform::Label Label1;
    platform::ControlArray<platform::Label> lblRecords;
    platform::CommandButton cmdOK;

  private:
    void cmdOK_Click();
};

extern platform::FormRef<FrmHelp> frmHelp;
