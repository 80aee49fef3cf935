#pragma once
// Asks for a student name and refuses one already in the student list, or one with characters
// the student file cannot hold. The caller sets the caption and the prompt.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

// -1 after OK with an accepted name, 0 after Cancel; the name typed, trimmed at both ends.
extern int16_t& gAddStudentOK;
extern std::string& gAddStudentName;

class FrmAddStudent : public platform::Form {
  public:
    FrmAddStudent();
    void Form_Load() override;

    platform::TextBox txtName;
    platform::Label Label1;
    platform::Label Label2;
    platform::CommandButton cmdOK;
    platform::CommandButton cmdCancel;

  private:
    void cmdOK_Click();
    void cmdCancel_Click();
};

extern platform::FormRef<FrmAddStudent> frmAddStudent;
