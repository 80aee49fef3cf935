#pragma once
// Never shown: holds the tour's screenshots, welcome text and arrows.
#include "platform/controls.h"
#include "platform/form.h"

class FrmTourHoldPictures : public platform::Form {
  public:
    FrmTourHoldPictures();

    platform::ControlArray<platform::PictureBox> picTourScreen{*this, 1, 10};
    platform::ControlArray<platform::PictureBox> picTourText{*this, 0, 4};
    platform::ControlArray<platform::PictureBox> picTourArrow{*this, 1, 4};
};

extern platform::FormRef<FrmTourHoldPictures> frmTourHoldPictures;
