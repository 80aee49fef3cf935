#pragma once
// The single-user log-in: the student picks a name from the student file, or skips the log-in
// and works without records. On the first run it first offers the student-name manager.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmLogin : public platform::Form {
  public:
    FrmLogin();
    void Form_Load() override;

    // Fills gStudentList from the student file; a file that cannot be read ends the program.
    void ReadStudents();
    void FillStudentList();

    platform::PictureBox picInstructions;
    platform::Label lblInstructions;
    platform::ListBox lstStudents;
    platform::CommandButton cmdLogin;
    platform::CommandButton cmdSkip;

  private:
    void lstStudents_Click();
    void cmdLogin_Click();
    void cmdSkip_Click();
    int16_t rowCount_ = 0;
};

extern platform::FormRef<FrmLogin> frmLogin;
