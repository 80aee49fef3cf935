#include "engine/draw/pictures.h"

#include "engine/surfaces.h"
#include "engine/text/panel.h"
#include "platform/gdi.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/stop.h"

namespace {

// Where a box placed at text row r and column c goes, in the lesson window's twips: the top of
// row r, and one cell right of where text column c begins.
double overlayLeft(float c) {
    const platform::PictureBox& panel = surfaces().pnlLesson;
    return panel.Left() +
           panel.Width() * (c + 1) / (panel.Width() / (gCellWidth * platform::screen().twipsPerPixelX));
}

double overlayTop(float r) {
    return surfaces().pnlLesson.Top() +
           ((r - 2) * gCellHeight + gTopMargin) * platform::screen().twipsPerPixelY;
}

void checkBorder(int16_t border) {
    if (border != NOBORDER && border != SHOWBORDER) platform::stopProgram();
}

} // namespace

// ---- Note boxes ----

void lblNotesPrepare(int16_t i, float r, float c, const std::string& text, platform::Color backcolr,
                     platform::Color forecolr, std::string& fontname, int16_t bold, int16_t italic,
                     int16_t size, const std::string& align) {
    platform::Label& label = surfaces().lblNotes(i);
    platform::PictureBox& box = surfaces().picNotes(i);
    label.setBackColor(backcolr);
    label.setForeColor(forecolr);
    fontname = platform::Trim(fontname);
    if (platform::UCase(fontname) == "TNR") fontname = "Times New Roman";
    platform::FontSpec font;
    font.name = fontname.empty() ? "MS Sans Serif" : fontname;
    font.bold = bold != 0;
    font.italic = italic != 0;
    font.size = size;
    label.setFont(font);
    // Aligned before it is measured: a framed caption is measured with an indent unless centred,
    // so a note measured in the alignment of its last use would be the wrong size for this one.
    const std::string a = platform::UCase(align);
    label.setAlignment(a == "R"   ? platform::vbRightJustify
                       : a == "C" ? platform::vbCenter
                                  : platform::vbLeftJustify);
    label.setAutoSize(true);
    label.setCaption(text);
    box.setWidth(label.Width());
    box.setHeight(label.Height());
    box.Move(overlayLeft(c), overlayTop(r));
}

void lblNotesPrepare(int16_t i, float r, float c, const std::string& text, platform::Color backcolr,
                     platform::Color forecolr, const std::string& fontname, int16_t bold, int16_t italic,
                     int16_t size, const std::string& align) {
    std::string name = fontname;
    lblNotesPrepare(i, r, c, text, backcolr, forecolr, name, bold, italic, size, align);
}

void lblNotesShow(int16_t i) {
    platform::PictureBox& box = surfaces().picNotes(i);
    box.Cls();
    box.setVisible(true);
}

void lblNotesHide(int16_t i) {
    surfaces().picNotes(i).setVisible(false);
}

// ---- Gallery slots ----

void picGalleryImagePrepare(int16_t i, int16_t j, float r, float c, int16_t border, std::optional<double> pct,
                            platform::Color colr) {
    checkBorder(border);
    platform::PictureBox& slot = surfaces().picGalleryImage(i);
    platform::PictureBox& stored = frmHoldPictures->picGallery(j);
    slot.setBorderStyle(border);
    stored.setBorderStyle(border);
    slot.setAutoSize(true);
    slot.setPicture(stored.image());
    if (pct) {
        const double w = slot.ScaleWidth(), h = slot.ScaleHeight();
        slot.Line(slot.ScaleLeft(), slot.ScaleTop() + *pct / 100 * h, slot.ScaleLeft() + w,
                  slot.ScaleTop() + h, colr, platform::LineKind::FilledBox);
    }
    slot.Move(overlayLeft(c), overlayTop(r));
    slot.Refresh();
}

void picGalleryImageShow(int16_t i) {
    surfaces().picGalleryImage(i).setVisible(true);
}

void picGalleryImageHide(int16_t i) {
    surfaces().picGalleryImage(i).setVisible(false);
}
