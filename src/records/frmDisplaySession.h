#pragma once
// The session-records window: the practice sessions and tests of this run, in the order they
// were made.
#include "platform/controls.h"
#include "platform/form.h"

class FrmDisplaySession : public platform::Form {
  public:
    FrmDisplaySession();
    void Form_Load() override;
    void Form_Activate() override;

    platform::Label Label1;
    platform::Label Label11;
    platform::Label lblTopic;
    platform::Label lblActivity;
    platform::Label lblAttempted;
    platform::Label lblCorrect;
    platform::Label lblPercent;
    platform::ListBox lstRecords;
    platform::CommandButton cmdOK;

  private:
    void cmdOK_Click();
};

extern platform::FormRef<FrmDisplaySession> frmDisplaySession;
