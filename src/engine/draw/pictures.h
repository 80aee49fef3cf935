#pragma once
// Pictures laid over the lesson panel: the note boxes, the gallery slots that show the stored
// pictures (engine/text/storedpictures.h) and the print-cell table.
#include "engine/text/storedpictures.h"
#include "platform/color.h"

#include <cstdint>
#include <optional>
#include <string>

// Border flags of the gallery slots and the rules-and-hints picture.
constexpr int16_t NOBORDER = 0;
constexpr int16_t SHOWBORDER = 1;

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
