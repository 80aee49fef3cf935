/*
 * Holds the screen facts the menu reads, a DPI figure and a Windows version name, which
 * ResetScreensState returns to start-up values. Centres a form using the screen size in twips, and
 * reads the DPI from a device context and the version from the screen's OS numbers.
 */
#include "platform/desktop.h"

#include "platform/gdi.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace platform {

int32_t gScreenDPI = 0;
std::string gWindowsVersion;

void ResetScreensState() {
    gScreenDPI = 0;
    gWindowsVersion.clear();
}

void CenterForm(Form& frm) {
    const auto& scr = screen();
    const int32_t screenW = scr.widthPx * scr.twipsPerPixelX;
    const int32_t screenH = scr.heightPx * scr.twipsPerPixelY;
    // With a 1024-pixel screen at 15 twips per pixel, screenW is 15360, so a 6000-twip form gets
    // left 7680 − 3000 = 4680.
    const int32_t left = screenW / 2 - CLng(frm.Width()) / 2;
    const int32_t top = screenH / 2 - CLng(frm.Height()) / 2;
    frm.Move(left, top);
}

int32_t GetScreenDPI() {
    gdi::DC dc = gdi::GetDC();
    const int32_t dpi = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX);
    gdi::DeleteDC(dc);
    return dpi;
}

void GetWindowsVersion() {
    struct Named {
        int major, minor;
        const char* name;
    };
    static constexpr Named kVersions[] = {{5, 1, "XP"}, {6, 0, "VISTA"}, {6, 1, "7"}};
    const auto& scr = screen();
    // Stays "NOTA" when no listed major/minor pair matches.
    gWindowsVersion = "NOTA";
    for (const Named& v : kVersions)
        if (v.major == scr.osMajor && v.minor == scr.osMinor) gWindowsVersion = v.name;
}

int32_t GetScreenWidth() {
    return screen().widthPx;
}

} // namespace platform
