/*
 * Lays pictures over a surface with pure white left out, and keeps what is needed to take the last
 * one away again. Its globals live in one State struct that is exported through references, so a
 * reset replaces them all at once. drawThrough loads a picture into a work box, turns a cell
 * position into pixels, records the rectangle in gTransparentRect and calls TransparentBlt.
 * SavepnlLesson must run before a panel picture is drawn, so that RestorepnlLesson can copy the
 * recorded rectangle back from the panel's copy. Save, Set and Restore handle four drawing
 * settings of the panel through one shared slot.
 */
#include "engine/text/transparent.h"

#include "engine/surfaces.h"
#include "engine/text/frmpnlLessonCopy.h"
#include "engine/text/panel.h"
#include "engine/text/storedpictures.h"
#include "platform/controls.h"

#include <array>

using namespace platform::colors;

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gTransparentRect[5] = {};
    int16_t gSavedFillStyle = 0;
    platform::Color gSavedFillColor = 0;
    platform::Color gSavedForeColor = 0;
    int16_t gSavedDrawWidth = 1;
};
State state;

} // namespace

// The references are bound once to the members of state; the reset assigns new values through
// them, so the references stay valid.
int16_t (&gTransparentRect)[5] = state.gTransparentRect;
int16_t& gSavedFillStyle = state.gSavedFillStyle;
platform::Color& gSavedFillColor = state.gSavedFillColor;
platform::Color& gSavedForeColor = state.gSavedForeColor;
int16_t& gSavedDrawWidth = state.gSavedDrawWidth;

void ResetTransparentState() {
    state = State();
}

namespace {

constexpr platform::Color kTransparent = vbWhite;

// The picture given to a work surface, then drawn transparently onto the target at a cell.
void drawThrough(platform::PictureBox& work, const QImage& picture, platform::PictureBox& target, float rp,
                 float cp) {
    work.setAutoSize(true);
    work.setPicture(picture);
    work.Refresh();
    // Columns count from 1 but rows from 2: cp = 3 gives 2 * gCellWidth + gLeftMargin, and rp = 2
    // gives gTopMargin itself.
    const int16_t x = PixelRound((cp - 1.0) * gCellWidth + gLeftMargin);
    const int16_t y = PixelRound((rp - 2.0) * gCellHeight + gTopMargin);
    work.setScaleMode(platform::vbPixels);
    const int w = int(work.innerWidthPx()), h = int(work.innerHeightPx());
    // The rectangle is recorded before drawing; RestorepnlLesson later copies exactly this area
    // back.
    gTransparentRect[1] = x;
    gTransparentRect[2] = y;
    gTransparentRect[3] = int16_t(w);
    gTransparentRect[4] = int16_t(h);
    auto dest = target.hDC();
    auto src = work.hDC();
    // Right and bottom are inclusive, hence w - 1 and h - 1.
    TransparentBlt(dest, src, {0, 0, w - 1, h - 1}, x, y, kTransparent);
    target.Refresh();
}

} // namespace

// Builds the result off-screen in four steps. A mask is white where the source has the transparent
// colour. The destination ANDed with the mask keeps the background there and blackens it under
// opaque pixels. The source ANDed with the inverse mask keeps only the opaque pixels. XOR joins
// the two, and one final blit puts the result on the destination.
void TransparentBlt(platform::gdi::DC& destDC, platform::gdi::DC& srcDC, const SourceRect& srcRect,
                    int16_t destX, int16_t destY, platform::Color transColour) {
    namespace gdi = platform::gdi;
    // Example: left 0 and right 32 give a width of 33.
    const int w = srcRect.right - srcRect.left + 1, h = srcRect.bottom - srcRect.top + 1;
    std::array<gdi::DC, 4> dcs{gdi::CreateCompatibleDC(destDC), gdi::CreateCompatibleDC(destDC),
                               gdi::CreateCompatibleDC(destDC), gdi::CreateCompatibleDC(destDC)};
    auto& [mask, inverse, result, work] = dcs;
    // The two masks are 1-bit monochrome; the two work bitmaps match the destination's format.
    std::array<gdi::Bitmap, 4> bitmaps{gdi::CreateBitmap(w, h, 1, 1), gdi::CreateBitmap(w, h, 1, 1),
                                       gdi::CreateCompatibleBitmap(destDC, w, h),
                                       gdi::CreateCompatibleBitmap(destDC, w, h)};
    std::array<gdi::Bitmap*, 4> previous{};
    for (size_t i = 0; i < dcs.size(); ++i)
        previous[i] = gdi::SelectObject(dcs[i], bitmaps[i]);

    // In a colour-to-mono blit, pixels of the source's background colour become white; the old
    // background colour is put back right after.
    const platform::Color oldBack = gdi::SetBkColor(srcDC, transColour);
    gdi::BitBlt(mask, 0, 0, w, h, srcDC, srcRect.left, srcRect.top, gdi::SRCCOPY);
    gdi::SetBkColor(srcDC, oldBack);
    gdi::BitBlt(inverse, 0, 0, w, h, mask, 0, 0, gdi::NOTSRCCOPY);
    gdi::BitBlt(result, 0, 0, w, h, destDC, destX, destY, gdi::SRCCOPY);
    gdi::BitBlt(result, 0, 0, w, h, mask, 0, 0, gdi::SRCAND);
    gdi::BitBlt(work, 0, 0, w, h, srcDC, srcRect.left, srcRect.top, gdi::SRCCOPY);
    gdi::BitBlt(work, 0, 0, w, h, inverse, 0, 0, gdi::SRCAND);
    gdi::BitBlt(result, 0, 0, w, h, work, 0, 0, gdi::SRCINVERT);
    gdi::BitBlt(destDC, destX, destY, w, h, result, 0, 0, gdi::SRCCOPY);

    // Each DC gets its previous bitmap back before its own bitmap and the DC are deleted.
    for (size_t i = 0; i < dcs.size(); ++i) {
        if (previous[i]) gdi::SelectObject(dcs[i], *previous[i]);
        gdi::DeleteObject(bitmaps[i]);
        gdi::DeleteDC(dcs[i]);
    }
}

void DisplayTransparentImage(int16_t img, float rp, float cp) {
    // The whole panel is saved first, so RestorepnlLesson can take this picture away again.
    SavepnlLesson();
    drawThrough(surfaces().picGalleryImage[0], frmHoldPictures->picGallery[img].Picture(),
                surfaces().pnlLesson, rp, cp);
}

void DisplayTransparentImage2(platform::PictureBox& srcPic, platform::PictureBox& destPic, int16_t refIndex,
                              float rp, float cp) {
    // This path makes no panel copy but still overwrites gTransparentRect.
    drawThrough(frmHoldPictures->picTransparentReference[refIndex], srcPic.image(), destPic, rp, cp);
}

void SavepnlLesson() {
    auto& pnl = surfaces().pnlLesson;
    auto& copy = frmpnlLessonCopy->pnlLessonCopy;
    // The copy only grows; it is never shrunk to the panel's size.
    if (copy.pixelWidth() < pnl.pixelWidth() || copy.pixelHeight() < pnl.pixelHeight())
        copy.resizePixels(pnl.pixelWidth(), pnl.pixelHeight());
    auto dest = copy.hDC();
    auto src = pnl.hDC();
    platform::gdi::BitBlt(dest, 0, 0, pnl.pixelWidth(), pnl.pixelHeight(), src, 0, 0, platform::gdi::SRCCOPY);
    copy.Refresh();
}

void RestorepnlLesson() {
    auto& pnl = surfaces().pnlLesson;
    auto dest = pnl.hDC();
    auto src = frmpnlLessonCopy->pnlLessonCopy.hDC();
    // Only the rectangle of the most recent drawThrough is restored.
    platform::gdi::BitBlt(dest, gTransparentRect[1], gTransparentRect[2], gTransparentRect[3],
                          gTransparentRect[4], src, gTransparentRect[1], gTransparentRect[2],
                          platform::gdi::SRCCOPY);
    pnl.Refresh();
}

void SavepnlLessonDrawSettings() {
    const auto& pnl = surfaces().pnlLesson;
    // Until the first save, the slot holds fill style 0 and draw width 1.
    gSavedFillStyle = int16_t(pnl.FillStyle());
    gSavedFillColor = pnl.FillColor();
    gSavedForeColor = pnl.ForeColor();
    gSavedDrawWidth = int16_t(pnl.DrawWidth());
}

void SetpnlLessonDrawSettings(int16_t fillStyle, platform::Color fillColor, platform::Color foreColor,
                              int16_t drawWidth) {
    auto& pnl = surfaces().pnlLesson;
    pnl.setFillStyle(fillStyle);
    pnl.setFillColor(fillColor);
    pnl.setForeColor(foreColor);
    pnl.setDrawWidth(drawWidth);
}

void RestorepnlLessonDrawSettings() {
    SetpnlLessonDrawSettings(gSavedFillStyle, gSavedFillColor, gSavedForeColor, gSavedDrawWidth);
}
