#pragma once
// The hints window that the lesson window's Show Hints button opens, modeless.
#include "platform/controls.h"
#include "platform/form.h"

class FrmRulesAndHints : public platform::Form {
  public:
    FrmRulesAndHints();
    platform::PictureBox picRulesAndHints{*this};
    platform::CommandButton cmdClose{*this};

  private:
    void cmdClose_Click();
};

extern platform::FormRef<FrmRulesAndHints> frmRulesAndHints;

// Copies rules-and-hints picture n (1..3) into the hints window; border NOBORDER or SHOWBORDER.
void DisplayRulesAndHintsPicture(int16_t n, int16_t border);
