#pragma once
// The feedback dialog after a judged practice answer (and at the end of an explanation): it
// shows the verdict and returns the student's next step in gLessonMode.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmCorrect : public platform::Form {
  public:
    FrmCorrect();
    void Form_Load() override;

    platform::PictureBox picResult{*this};
    platform::PictureBox picCorrect{*this};
    platform::PictureBox picIncorrect{*this};
    platform::Label lblInfo1{*this};
    platform::Label lblInfo2{*this};
    platform::Label lblInfo3{*this};
    platform::LineControl Line1{*this};
    platform::LineControl Line2{*this};
    platform::ControlArray<platform::CommandButton> cmdOption{*this, 0, 4};

  private:
    void cmdOption_Click(int16_t Index);
};

extern platform::FormRef<FrmCorrect> frmCorrect;

// Shows the dialog modally with the verdict on a judged practice answer.
void ShowVerdict(bool right);
// Shows the dialog modally without a verdict, as at the end of an explanation.
void ShowLessonOptionsDialog();
