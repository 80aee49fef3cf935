#pragma once
// Pictures laid over the lesson panel and the store behind them: the note boxes, the gallery
// slots, the hidden windows that hold the stored pictures, and the glyph-sheet cells that the
// text engine's writers copy for the few special characters they do not draw themselves.
#include "platform/color.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <optional>
#include <string>

// Border flags of the gallery slots and the rules-and-hints picture.
constexpr int16_t NOBORDER = 0;
constexpr int16_t SHOWBORDER = 1;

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

// Note boxes 1..5: a one-font label in its own box, placed by text row and column. The font
// name is trimmed, and "TNR" becomes "Times New Roman", also in the caller's variable.
void lblNotesPrepare(int16_t i, float r, float c, const std::string& text, platform::Color backcolr,
                     platform::Color forecolr, std::string& fontname, int16_t bold, int16_t italic,
                     int16_t size, const std::string& align = "");
void lblNotesPrepare(int16_t i, float r, float c, const std::string& text, platform::Color backcolr,
                     platform::Color forecolr, const std::string& fontname, int16_t bold, int16_t italic,
                     int16_t size, const std::string& align = "");
void lblNotesShow(int16_t i);
void lblNotesHide(int16_t i);

// Gallery slots 1..5: stored picture j, placed by text row and column. With pct, the slot's
// lower part from pct percent of its height down is painted in colr.
void picGalleryImagePrepare(int16_t i, int16_t j, float r, float c, int16_t border,
                            std::optional<double> pct = std::nullopt,
                            platform::Color colr = platform::vbBlack);
void picGalleryImageShow(int16_t i);
void picGalleryImageHide(int16_t i);

// The print-cell table of a mixture problem, laid over the lesson panel from column 2 of row r.
void picPrintCellBoxPrepare1(float r);
void picPrintCellBoxShow();
void picPrintCellBoxHide();
void picPrintCellPrint(int16_t n, const std::string& s, platform::Color colr);
// Moves the table by whole pixels, animated; direction "H" or "V" picks the first move when both
// distances are set (upper-cased in the caller's variable).
void picPrintCellBoxMove(float rows, float cols, std::string& direction, double speed);
void picPrintCellBoxMove(float rows, float cols, const std::string& direction, double speed);
