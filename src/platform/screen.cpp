#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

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
    s.dpi = int(std::lround(qs->logicalDotsPerInchX()));
    if (s.dpi <= 0) s.dpi = 96;
    // Twips per pixel follow the DPI setting (15 at 96, 12 at 120).
    s.twipsPerPixelX = s.twipsPerPixelY = int(std::lround(1440.0 / s.dpi));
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

int MousePointer() { return gMousePointer; }

} // namespace platform
