#pragma once
// The stored pictures: the hidden windows that hold them, painted from their descriptions
// (gallery_art), and the glyph-sheet cells that the text writers copy for the few special
// characters they do not draw themselves.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

// Index of the glyph sheet among the stored pictures.
constexpr int kGlyphSheetPicture = 19;

// Never shown: holds the stored pictures (picGallery 19 is the glyph sheet) and the work boxes
// of the text engine's transparent-image routines.
class FrmHoldPictures : public platform::Form {
  public:
    FrmHoldPictures();
    platform::ControlArray<platform::PictureBox> picGallery{*this, 0, 35};
    platform::ControlArray<platform::PictureBox> picTransparentReference{*this, 0, 3};
    platform::ControlArray<platform::PictureBox> picPreserveRectangle{*this, 1, 3};
};
extern platform::FormRef<FrmHoldPictures> frmHoldPictures;

// Never shown: the rules-and-hints pictures (only 1 holds an image).
class FrmHoldRulesAndHintsPics : public platform::Form {
  public:
    FrmHoldRulesAndHintsPics();
    platform::ControlArray<platform::PictureBox> picRulesGallery{*this, 1, 3};
};
extern platform::FormRef<FrmHoldRulesAndHintsPics> frmHoldRulesAndHintsPics;

// Copies the 16 x 25 glyph-sheet cell of code (127..255) to the cell at pixel (x, y) of the
// target: 1 the lesson panel, 2 the wiper box, 3 answer box `box` (1..5).
void DrawSpecialChar(int16_t code, int16_t x, int16_t y, int16_t target, int16_t box = 0);
