#pragma once
// Pictures laid over a surface with their pure white left out, so that what lies under them
// stays visible; the lesson panel's copy that lets the last such picture be taken away again;
// and a saved slot for four drawing settings of the panel.
#include "platform/color.h"
#include "platform/gdi.h"

#include <cstdint>

namespace platform {
class PictureBox;
}

// Left, top, width and height in pixels of the last transparent picture, indexed 1..4.
extern int16_t (&gTransparentRect)[5];
extern int16_t& gSavedFillStyle;
extern platform::Color& gSavedFillColor;
extern platform::Color& gSavedForeColor;
extern int16_t& gSavedDrawWidth;

// Puts this module's globals back to their values at start-up.
void ResetTransparentState();

// Right and bottom are inclusive.
struct SourceRect {
    int32_t left, top, right, bottom;
};
void TransparentBlt(platform::gdi::DC& destDC, platform::gdi::DC& srcDC, const SourceRect& srcRect,
                    int16_t destX, int16_t destY, platform::Color transColour);

void DisplayTransparentImage(int16_t img, float rp, float cp);
void DisplayTransparentImage2(platform::PictureBox& srcPic, platform::PictureBox& destPic, int16_t refIndex,
                              float rp, float cp);
void SavepnlLesson();
void RestorepnlLesson();
void SavepnlLessonDrawSettings();
void SetpnlLessonDrawSettings(int16_t fillStyle, platform::Color fillColor, platform::Color foreColor,
                              int16_t drawWidth);
void RestorepnlLessonDrawSettings();
