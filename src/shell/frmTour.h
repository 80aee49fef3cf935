#pragma once
// The program tour: screenshots of the menu and lesson windows with a welcome box, an arrow
// and the buttons Restart Tour, Next and End Tour.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmTour : public platform::Form {
  public:
    FrmTour();
    void Form_Load() override;

    platform::PictureBox picTourBkgd;
    platform::PictureBox picTourNavBoxOuter;
    platform::PictureBox picTourNavBoxInner;
    platform::ControlArray<platform::CommandButton> cmdNav;

    int16_t step() const { return step_; }

  private:
    void cmdNav_Click(int16_t Index);
    void ShowTourStep();
    void PlaceTourNavBox(int16_t left, int16_t top, int16_t width, int16_t height,
                         platform::Color outerColour, platform::Color innerColour);
    void DrawTourArrow(int16_t arrow, float rp, float cp);

    int16_t step_ = 1;
};

extern platform::FormRef<FrmTour> frmTour;
