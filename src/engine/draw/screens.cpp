/*
 * Keeps the screen DPI and OS version name in module state that ResetScreensState sets back to
 * zero and empty. Alongside it are helpers that centre a form on the screen, read the screen's
 * horizontal DPI from a device context, and name the OS version. Two more hide the second wiper
 * box or give it back its bold 20-point Courier New font in black.
 */
#include "engine/draw/screens.h"

#include "platform/gdi.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "engine/surfaces.h"

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int32_t gScreenDPI = 0;
    std::string gWindowsVersion{};
};
State state;

} // namespace

// These references are bound once to the members of state. ResetScreensState assigns a fresh State
// into that same object, so they stay bound after a reset.
int32_t& gScreenDPI = state.gScreenDPI;
std::string& gWindowsVersion = state.gWindowsVersion;

void ResetScreensState() {
    state = State();
}

void CenterForm(platform::Form& frm) {
    const auto& scr = platform::screen();
    const int32_t screenW = scr.widthPx * scr.twipsPerPixelX;
    const int32_t screenH = scr.heightPx * scr.twipsPerPixelY;
    // The screen size is pixels times twips per pixel, and integer division halves it. For
    // example, 1024 px at 15 twips gives 15360; a form 6000 wide then gets left 7680 - 3000 =
    // 4680.
    const int32_t left = screenW / 2 - platform::CLng(frm.Width()) / 2;
    const int32_t top = screenH / 2 - platform::CLng(frm.Height()) / 2;
    frm.Move(left, top);
}

int32_t GetScreenDPI() {
    platform::gdi::DC dc = platform::gdi::GetDC();
    // The device context is released right after this one reading.
    const int32_t dpi = platform::gdi::GetDeviceCaps(dc, platform::gdi::LOGPIXELSX);
    platform::gdi::DeleteDC(dc);
    return dpi;
}

void GetWindowsVersion() {
    struct Named {
        int major, minor;
        const char* name;
    };
    // The result goes to gWindowsVersion rather than being returned. It is "NOTA" unless the major
    // and minor numbers match one of these three exactly.
    static constexpr Named kVersions[] = {{5, 1, "XP"}, {6, 0, "VISTA"}, {6, 1, "7"}};
    const auto& scr = platform::screen();
    gWindowsVersion = "NOTA";
    for (const Named& v : kVersions)
        if (v.major == scr.osMajor && v.minor == scr.osMinor) gWindowsVersion = v.name;
}

int32_t GetScreenWidth() {
    return platform::screen().widthPx;
}

void wb2Hide() {
    surfaces().picWiperBox2.setVisible(false);
}

void wb2RestoreFont() {
    platform::PictureBox& box = surfaces().picWiperBox2;
    platform::FontSpec font;
    font.name = "Courier New";
    font.size = 20;
    font.bold = true;
    box.setFont(font);
    box.setForeColor(platform::vbBlack);
}
