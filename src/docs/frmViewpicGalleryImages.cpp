#include "docs/frmViewpicGalleryImages.h"

#include "engine/draw/pictures.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "shell/frmTourHoldPictures.h"

#include <cmath>

using namespace platform;

platform::FormRef<FrmViewpicGalleryImages> frmViewpicGalleryImages;

namespace {

constexpr Color kPictureBack = kPaleYellow;

// Pictures measure their size in hundredths of a millimetre, whole ones; one pixel at 96 pixels
// per inch is taken as 26.46 of them, so the size shown may be a pixel short.
int approxPixels(int px) {
    const double himetric = std::nearbyint(px * 2540.0 / 96.0);
    return int(std::floor(himetric / 26.46));
}

ControlArray<PictureBox>& sourcePictures(int source) {
    switch (source) {
    case 2:
        return frmTourHoldPictures->picTourScreen;
    case 3:
        return frmTourHoldPictures->picTourArrow;
    case 4:
        return frmTourHoldPictures->picTourText;
    default:
        return frmHoldPictures->picGallery;
    }
}

} // namespace

FrmViewpicGalleryImages::FrmViewpicGalleryImages()
    : Label2(*this), lblImageInfo(*this), Frame1(*this), pic1(*this), Label1(*this), txtImageNumber(*this),
      cmdDisplay(*this), cmdExit(*this) {
    // Tall enough for the bottom row, which stands below the picture area.
    setClientSize(14055, 9855);
    setCaption("Form1");
    const FontSpec bold{"MS Sans Serif", 8.25, true};
    Label2.Move(240, 240, 1455, 495);
    Label2.setFont(bold);
    Label2.setWordWrap(true);
    Label2.setCaption("Image Width, Height (approx.)");
    lblImageInfo.Move(1800, 240, 975, 495);
    lblImageInfo.setFont(bold);
    lblImageInfo.setBackColor(vbWhite);
    Frame1.Move(3000, 120, 5535, 1095);
    Frame1.setCaption("Source");
    const struct {
        const char* caption;
        double left, top, width;
    } options[] = {{"frmHoldPictures", 240, 240, 2535},
                   {"frmTourHoldPictures-Screens", 240, 600, 2535},
                   {"frmTourHoldPictures-Arrows", 3000, 600, 2415},
                   {"frmTourHoldPictures-Text", 3000, 240, 2415}};
    for (int i = 1; i <= 4; ++i) {
        OptionButton& opt = optSource.Load(i);
        opt.Move(options[i - 1].left, options[i - 1].top, options[i - 1].width, 255);
        opt.setCaption(options[i - 1].caption);
    }
    optSource(1).setValue(true);
    pic1.Move(240, 1320, 13575, 7695);
    pic1.setBackColor(kPictureBack);
    // The label's three lines start level with the number box, clear of the picture area above.
    Label1.Move(1080, 9120, 735, 735);
    Label1.setFont(bold);
    Label1.setWordWrap(true);
    Label1.setCaption("Enter Image Number");
    txtImageNumber.Move(2040, 9120, 1095, 375);
    cmdDisplay.Move(3360, 9120, 1095, 495);
    cmdDisplay.setCaption("Display Image");
    cmdExit.Move(4560, 9120, 1095, 495);
    cmdExit.setCaption("Exit");
    cmdDisplay.setDefault(true);
    cmdExit.setCancel(true);
    cmdDisplay.onClick = [this] { cmdDisplay_Click(); };
    cmdExit.onClick = [] { frmViewpicGalleryImages.Unload(); };
}

// The window opens in the middle of the screen, where the whole of it is seen.
void FrmViewpicGalleryImages::Form_Load() {
    platform::CenterForm(*this);
}

void FrmViewpicGalleryImages::cmdDisplay_Click() {
    const int16_t n = CInt(Val(txtImageNumber.Text()));
    int source = 0;
    for (int i = 1; i <= 4 && source == 0; ++i)
        if (optSource(i).Value()) source = i;
    if (source == 0) {
        MsgBox("Select a source");
        return;
    }
    ControlArray<PictureBox>& pictures = sourcePictures(source);
    // A number past the source's elements names no picture: say which numbers there are.
    if (!pictures.exists(n)) {
        MsgBox("Image numbers of this source: " + std::to_string(pictures.LBound()) + " to " +
               std::to_string(pictures.UBound()));
        return;
    }
    const QImage picture = pictures(n).Picture();
    pic1.setPicture(picture);
    const int width = picture.isNull() ? 0 : approxPixels(picture.width());
    const int height = picture.isNull() ? 0 : approxPixels(picture.height());
    lblImageInfo.setCaption(std::to_string(width) + ", " + std::to_string(height));
}
