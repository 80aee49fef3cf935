#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cmath>

// Last: Xlib's macros would clash with names in the headers above.
#if QT_CONFIG(xcb) && __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define CALVEXA_HAS_XLIB 1
#endif

namespace platform {

namespace {

// The DPI an X display reports for its screen: its width in pixels over its width in
// millimetres (what an X server started with -dpi sets), or 0 off X.
int xDisplayDpi() {
#ifdef CALVEXA_HAS_XLIB
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return 0;
    const int scr = DefaultScreen(display);
    const int mm = DisplayWidthMM(display, scr);
    return mm > 0 ? int(std::lround(DisplayWidth(display, scr) * 25.4 / mm)) : 0;
#else
    return 0;
#endif
}

} // namespace

ScreenInfo& screen() {
    static ScreenInfo info;
    return info;
}

void detectScreen() {
    ScreenInfo& s = screen();
    const QScreen* qs = QGuiApplication::primaryScreen();
    if (!qs) return;
    s.widthPx = qs->geometry().width();
    s.heightPx = qs->geometry().height();
    int logical = int(std::lround(qs->logicalDotsPerInchX()));
    if (logical <= 0) logical = 96;
    // Twips per pixel follow the DPI that Qt lays windows out at (15 at 96, 12 at 120).
    s.twipsPerPixelX = s.twipsPerPixelY = int(std::lround(1440.0 / logical));
    // An X server's own DPI setting does not reach Qt's logical DPI (that follows the desktop's
    // font setting), yet it is the setting the DPI warning is about: take the higher of the two.
    s.dpi = std::max(logical, xDisplayDpi());
}

namespace {
int gMousePointer = vbDefault;
}

void setMousePointer(int pointer) {
    if (pointer == gMousePointer) return;
    if (gMousePointer != vbDefault) QGuiApplication::restoreOverrideCursor();
    gMousePointer = pointer;
    if (pointer == vbHourglass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer == vbArrow)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    else
        gMousePointer = vbDefault;
}

int MousePointer() {
    return gMousePointer;
}

} // namespace platform
