#pragma once
// What the program asks of the screen. Read from Qt at start-up; tests set it directly
// (Qt's offscreen screen is 800 pixels wide, which would trip the narrow-screen warning).
namespace platform {

struct ScreenInfo {
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int widthPx = 1280;
    int heightPx = 1024;
    int dpi = 96;
    // Operating-system version as major.minor (5.1, 6.0, 6.1 ...); picks the DPI instructions.
    int osMajor = 6;
    int osMinor = 1;
};

ScreenInfo& screen();

// Fills screen() from the primary screen of the running application.
void detectScreen();

// The mouse pointer shown over every window of the program (one screen-wide pointer): the
// default arrow, or the hourglass while the program is busy.
enum MousePointerValue : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };
void setMousePointer(int pointer);
int MousePointer();

} // namespace platform
