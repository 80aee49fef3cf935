#pragma once
// The lesson panel's grid of character cells as the student sees it: cells 16 pixels wide and 25
// high, cell (row 2, column 1) at pixel (16, 5). A fractional row or column lands on the nearest
// pixel (half to even), as printing puts it.
#include "platform/runtime.h"
#include "support/cells.h"

namespace testsupport {

// The left pixel of a column of the panel.
inline int cellLeft(double col) {
    return int(platform::roundHalfEven(16 + 16 * (col - 1)));
}

// The top pixel of a row of the panel.
inline int cellTop(double row) {
    return int(platform::roundHalfEven(5 + 25 * (row - 2)));
}

} // namespace testsupport
