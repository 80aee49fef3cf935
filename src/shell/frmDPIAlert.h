#pragma once
// The screen-DPI warning: explains why a DPI setting over 100 makes lesson characters
// overlap, shows the steps that change the setting for the chosen operating-system version
// and prints them on request.
#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <cstdint>
#include <string>

class FrmDPIAlert : public platform::Form {
  public:
    FrmDPIAlert();
    void Form_Load() override;

    // Builds the three explanations, one per version.
    void InitStuff();

    platform::PictureBox picAlert;
    platform::Label lblTop;
    platform::PictureBox picInstructions;
    platform::Label lblWinVersion;
    platform::Frame frmWinVersion;
    platform::ControlArray<platform::OptionButton> optWinVersion;
    platform::CommandButton cmdPrint;
    platform::CommandButton cmdClose;
    platform::PictureBox picWinXP;
    platform::PictureBox picWinVista;
    platform::PictureBox picWin7;

  private:
    void optWinVersion_Click(int16_t Index);
    void cmdPrint_Click();
    void cmdClose_Click();
    platform::PictureBox& instructionPicture(int16_t version);
    void PrintSheet(int16_t version);

    std::array<std::string, 4> versionText_;
};

extern platform::FormRef<FrmDPIAlert> frmDPIAlert;

// The menu window's first-activation checks: opens the DPI warning modally when the screen's
// DPI is over 100, then warns when the screen is narrower than 801 pixels. The program goes on
// after either.
void WarnAboutScreenSettings(int32_t screenDPI, int32_t screenWidthPx);

// The text of the narrow-screen warning and its title.
std::string ScreenResolutionMessage();
extern const std::string kScreenResolutionTitle;
