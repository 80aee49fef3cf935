#pragma once
// Windows and the screen rather than lesson content: centring a window and what the menu
// asks of the screen on its first activation.
#include "platform/form.h"

#include <cstdint>
#include <string>

namespace platform {

extern int32_t gScreenDPI;
// "XP", "VISTA", "7" or "NOTA"; written by GetWindowsVersion.
extern std::string gWindowsVersion;

// Puts this module's globals back to their values at start-up.
void ResetScreensState();

// Centres the window on the screen, in whole twips; a window larger than the screen gets a
// negative position.
void CenterForm(Form& frm);

// Horizontal pixels per logical inch of the screen, or -1 without a screen context.
int32_t GetScreenDPI();
void GetWindowsVersion();
int32_t GetScreenWidth();

} // namespace platform
