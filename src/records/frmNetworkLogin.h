#pragma once
// The network log-in: the student picks a class, then a name, and gives the password when
// there is one; or skips the log-in and works without records. Choosing a class also sets the
// test passing percent of the run.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmNetworkLogin : public platform::Form {
  public:
    FrmNetworkLogin();
    void Form_Load() override;

    // Fill gClassList and gStudentList; a file that cannot be read ends the program.
    void ReadClasses();
    void ReadStudents(int16_t classNum);
    void FillClassList();
    void FillStudentList();

    platform::Label Label3;
    platform::ListBox lstClasses;
    platform::Label Label1;
    platform::Label Label4;
    platform::ListBox lstStudents;
    platform::Label Label2;
    platform::CommandButton cmdLogin;
    platform::CommandButton cmdSkip;

  private:
    void lstClasses_Click();
    void lstStudents_Click();
    void cmdLogin_Click();
    void cmdSkip_Click();
    int16_t classCount_ = 0;
    int16_t studentCount_ = 0;
};

extern platform::FormRef<FrmNetworkLogin> frmNetworkLogin;
