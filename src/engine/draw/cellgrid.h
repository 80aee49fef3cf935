#pragma once
// Cell edges in pixels on the surfaces the drawing routines address, from the text grid's
// metrics. Internal to the drawing engine.
#include "engine/text/panel.h"
#include "platform/controls.h"
#include "platform/runtime.h"

namespace draw {

// Lesson panel: row 2 at the top margin, column 1 at the left margin.
inline double X(double col) {
    return (col - 1) * gCellWidth + gLeftMargin;
}
inline double Y(double row) {
    return (row - 2) * gCellHeight + gTopMargin;
}
// Wiper box: row 1 at its top margin.
inline double Xw(double col) {
    return (col - 1) * gCellWidth + gwbLeftMargin;
}
inline double Yw(double row) {
    return (row - 1) * gCellHeight + gwbTopMargin;
}
// Comment box: no margins.
inline double Xc(double col) {
    return (col - 1) * gCellWidth;
}
inline double Yc(double row) {
    return (row - 1) * gCellHeight;
}

inline int rnd(double v) {
    return int(platform::roundHalfEven(v));
}

platform::PictureBox& panel();

} // namespace draw
