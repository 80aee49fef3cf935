/*
 * Builds the two hidden windows that hold stored pictures and copies single glyph cells from the
 * glyph sheet onto a print target. The constructors hide every picture box, load each gallery
 * picture from its description, and size the work boxes in twips from pixel counts.
 * DrawSpecialChar turns a code from 127 to 255 into a row and cell of the sheet, 43 cells to a
 * row, and copies one 16 x 25 block to the chosen surface.
 */
#include "engine/text/storedpictures.h"

#include "engine/surfaces.h"
#include "engine/text/gallery_art.h"
#include "platform/gdi.h"
#include "platform/screen.h"
#include "platform/stop.h"

platform::FormRef<FrmHoldPictures> frmHoldPictures;
platform::FormRef<FrmHoldRulesAndHintsPics> frmHoldRulesAndHintsPics;

FrmHoldPictures::FrmHoldPictures() {
    setCaption("frmHoldPictures");
    // Autosize lets each box take the size of its picture; a null picture leaves the box empty.
    picGallery.forEach([](int i, platform::PictureBox& box) {
        box.setVisible(false);
        box.setAutoSize(true);
        const QImage picture = art::galleryPicture(i);
        if (!picture.isNull()) box.setPicture(picture);
    });
    picGallery(kGlyphSheetPicture).setScaleMode(platform::vbPixels);
    // Move takes twips, so each pixel size is multiplied by the screen's twips per pixel.
    const auto tppX = platform::screen().twipsPerPixelX, tppY = platform::screen().twipsPerPixelY;
    picTransparentReference.forEach([&](int, platform::PictureBox& box) {
        box.setVisible(false);
        box.setScaleMode(platform::vbPixels);
        box.Move(0, 0, 33 * tppX, 33 * tppY);
    });
    // Only reference box 0 autosizes; the others stay 33 x 33 pixels.
    picTransparentReference(0).setAutoSize(true);
    picPreserveRectangle.forEach([&](int, platform::PictureBox& box) {
        box.setVisible(false);
        box.Move(0, 0, 57 * tppX, 33 * tppY);
    });
}

FrmHoldRulesAndHintsPics::FrmHoldRulesAndHintsPics() {
    setCaption("frmHoldRulesAndHintsPics");
    const auto tppX = platform::screen().twipsPerPixelX, tppY = platform::screen().twipsPerPixelY;
    picRulesGallery.forEach([&](int, platform::PictureBox& box) {
        box.setVisible(false);
        box.Move(0, 0, 97 * tppX, 73 * tppY);
    });
    picRulesGallery(1).setAutoSize(true);
    picRulesGallery(1).setPicture(art::hintPicture());
}

namespace {

platform::Surface& glyphTarget(int16_t target, int16_t box) {
    switch (target) {
    case 1:
        return surfaces().pnlLesson;
    case 2:
        return surfaces().picWiperBox;
    case 3:
        return surfaces().picAnswer(box);
    default:
        platform::stopProgram();
    }
}

} // namespace

void DrawSpecialChar(int16_t code, int16_t x, int16_t y, int16_t target, int16_t box) {
    if (target < 1 || target > 3 || code < 127 || code > 255) platform::stopProgram();
    // Example: code 200 gives 73, so row 1 and cell 30; sx is 20 + 480 = 500 and sy is one
    // 25-pixel band below the target's band top.
    const int row = (code - 127) / 43, cell = (code - 127) % 43;
    const int sx = 20 + 16 * cell;
    const int sy = art::glyphBandTop(target) + 25 * row + (code == 249 ? 1 : 0);
    platform::Surface& dest = glyphTarget(target, box);
    platform::PictureBox& sheet = frmHoldPictures->picGallery(kGlyphSheetPicture);
    platform::gdi::DC to = dest.hDC();
    const platform::gdi::DC from = sheet.hDC();
    // The cell lands 1 pixel below y on answer boxes and 4 pixels below y on the panel and the
    // wiper box.
    platform::gdi::BitBlt(to, x, y + (target == 3 ? 1 : 4), 16, 25, from, sx, sy, platform::gdi::SRCCOPY);
    dest.Refresh();
}
