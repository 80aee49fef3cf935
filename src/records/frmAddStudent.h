#pragma once
// Asks for a student name and refuses one another student has, or one with characters the student
// file cannot hold. The caller sets the caption, the prompt and whom a rename is for.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

// -1 after OK with an accepted name, 0 after Cancel; the name typed, trimmed at both ends.
extern int16_t& gAddStudentOK;
extern std::string& gAddStudentName;
// The number of the student being renamed, -1 when adding: the name a student has is no other
// student's, so it is not refused as one.
extern int16_t& gAddStudentRenaming;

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
