/*
 * Fills three picture arrays on a form that is never shown: tour screenshots, welcome text and
 * arrows. Each member's index is passed to the matching drawing function in info.
 */
#include "shell/frmTourHoldPictures.h"

#include "shell/info_pictures.h"

using namespace platform;

platform::FormRef<FrmTourHoldPictures> frmTourHoldPictures;

namespace {

// Members without a picture stay empty; the others size themselves to theirs.
void hold(ControlArray<PictureBox>& pictures, QImage (*make)(int16_t)) {
    // A drawing function returns a null image for an index it has no drawing for. Such members are
    // left without a picture, so only screens 1, 2 and 5, text 1 and arrows 1..3 get images.
    pictures.forEach([make](int index, PictureBox& box) {
        box.setBorderStyle(0);
        box.setScaleMode(vbPixels);
        box.setAutoSize(true);
        const QImage picture = make(int16_t(index));
        if (!picture.isNull()) box.setPicture(picture);
    });
}

} // namespace

FrmTourHoldPictures::FrmTourHoldPictures() {
    setCaption("Tour Pictures");
    hold(picTourScreen, info::TourScreenPicture);
    hold(picTourText, info::TourTextPicture);
    hold(picTourArrow, info::TourArrowPicture);
}
