#pragma once
// Word wrap in an ordinary proportional font on the lesson panel, measured in pixels, and word
// wrap into any picture box (optionally centred vertically).
#include "platform/color.h"

#include <cstdint>
#include <string>

namespace platform {
class PictureBox;
}

extern int16_t& gNonMivraWordWrapSet; // -1 after a set-up
extern int16_t& gNonMivraLeftX;
extern int16_t& gNonMivraRightX;
extern int16_t& gNonMivraLineHeight;
extern int16_t (&gNonMivraFontSizes)[3]; // text, exponent, lone full stop in an exponent
// Shared by the wraps of the other print targets: the run being printed by a nested call.
extern int16_t& gWrapExponentRun;
extern std::string& gWrapRunText;

// Puts this module's globals back to their values at start-up.
void ResetNonMivraState();

void NonMivraWordWrapSetup(const std::string& fontName, int16_t bold, int16_t fontSize, int16_t leftX,
                           int16_t rightX, int16_t lineGap);
void NonMivraWordWrap(const std::string& s);
void NonMivraWordWraps(const std::string& s);
void ctrlWordWrap(platform::PictureBox& ctl, const std::string& s, double x, double y, double rightMargin,
                  double leftX, double lineHeight, int16_t centreVert, double yOffset, platform::Color colour,
                  const std::string& fontName, int16_t bold, int16_t fontSize);
