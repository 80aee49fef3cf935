#pragma once
// The reasons window: one statement number and its explanation, word-wrapped with markup.
#include "platform/controls.h"
#include "platform/form.h"

#include <string>

class FrmGeoUtility : public platform::Form {
  public:
    FrmGeoUtility();
    void Form_Load() override;
    void Form_Activate() override;
    void cmdClose_Click();

    platform::PictureBox picUtility{*this};
    platform::CommandButton cmdClose{*this};
};
extern platform::FormRef<FrmGeoUtility> frmGeoUtility;

// What the window shows, set by whoever opens it.
extern std::string& gGeoStatementNum;
extern std::string& gGeoReason;

// Puts this module's globals back to their values at start-up.
void ResetGeoUtilityState();
