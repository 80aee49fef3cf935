#pragma once
// Shows one stored picture of the hidden picture windows, chosen by source and number, with
// its size in pixels.
#include "platform/controls.h"
#include "platform/form.h"

class FrmViewpicGalleryImages : public platform::Form {
  public:
    FrmViewpicGalleryImages();
    void Form_Load() override;

    platform::Label Label2;
    platform::Label lblImageInfo;
    platform::Frame Frame1;
    platform::ControlArray<platform::OptionButton> optSource{Frame1};
    platform::PictureBox pic1;
    platform::Label Label1;
    platform::TextBox txtImageNumber;
    platform::CommandButton cmdDisplay;
    platform::CommandButton cmdExit;

  private:
    void cmdDisplay_Click();
};

extern platform::FormRef<FrmViewpicGalleryImages> frmViewpicGalleryImages;
