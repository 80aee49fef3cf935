#pragma once
// Where the ink of a picture lies: what a reader sees between two marks is the run of pixels of
// the background colour that parts them, whatever cells the marks were printed in.
#include "support/cells.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace testsupport {

// The band a text line of the panel inks: from 4 pixels below the top of its row, 25 high, over
// `cells` columns from column col.
inline QRect CellBand(double row, double col, double cells = 1) {
    return {cellLeft(col), cellTop(row) + 4, int(cells * 16), 25};
}

// The columns of an area that hold a pixel unlike the ground colour, left to right.
inline std::vector<int> InkColumns(const QImage& image, const QRect& area, QRgb ground) {
    std::vector<int> columns;
    const QRect inside = area & image.rect();
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF)) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// The leftmost and the rightmost inked column of an area; -1 when it holds no ink.
inline int InkLeft(const QImage& image, const QRect& area, QRgb ground) {
    const auto columns = InkColumns(image, area, ground);
    return columns.empty() ? -1 : columns.front();
}
inline int InkRight(const QImage& image, const QRect& area, QRgb ground) {
    const auto columns = InkColumns(image, area, ground);
    return columns.empty() ? -1 : columns.back();
}

// The clear columns between the ink of the left area and the ink of the right one.
inline int ClearGap(const QImage& image, const QRect& left, const QRect& right, QRgb ground) {
    return InkLeft(image, right, ground) - InkRight(image, left, ground) - 1;
}

// The marks of an area: runs of inked columns, a run going on over gaps of at most `join` clear
// columns (so the characters of one number are one mark), as {first, last} column pairs.
inline std::vector<std::pair<int, int>> InkMarks(const QImage& image, const QRect& area, QRgb ground,
                                                 int join) {
    std::vector<std::pair<int, int>> marks;
    for (int x : InkColumns(image, area, ground)) {
        if (!marks.empty() && x - marks.back().second - 1 <= join)
            marks.back().second = x;
        else
            marks.push_back({x, x});
    }
    return marks;
}

} // namespace testsupport
