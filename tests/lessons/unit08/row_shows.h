#pragma once
// Reading a row of a panel grab back as text, for rows whose text came there by block moves
// from a half-row position: the text may stand a pixel or two off the cell grid, and the edges
// of letters may be cut by the moves, so each cell is matched to the nearest of the characters
// an expression uses, printed afresh on the live panel.
#include "lessons/lesson_panel.h"
#include "support/cells.h"

#include <climits>

namespace exprtest {

inline int PixelsApart(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The characters of cells col .. col + count - 1 of the row.
inline std::string ReadRow(const QImage& shown, double row, double col, int count,
                           const std::string& letters) {
    constexpr double kScratchRow = 24;
    constexpr int kTop = 3, kBottom = 3, kSide = 2;
    const std::string alphabet = " 0123456789+-()" + letters;
    frmPR->pnlLesson.Cls();
    Locate(kScratchRow, 1);
    isPrints(alphabet);
    const QImage printed = frmPR->pnlLesson.image();
    const int ys = testsupport::cellTop(kScratchRow);
    std::string read;
    for (int i = 0; i < count; ++i) {
        const int x = testsupport::cellLeft(col + i), y = testsupport::cellTop(row);
        int best = INT_MAX;
        char found = '?';
        for (size_t k = 0; k < alphabet.size(); ++k) {
            const QImage ref = printed.copy(testsupport::cellLeft(k + 1) + kSide, ys + kTop, 16 - 2 * kSide,
                                            25 - kTop - kBottom);
            for (int dy = -2; dy <= 2; ++dy) {
                const int d = PixelsApart(
                    shown.copy(x + kSide, y + dy + kTop, 16 - 2 * kSide, 25 - kTop - kBottom), ref);
                if (d < best) {
                    best = d;
                    found = alphabet[k];
                }
            }
        }
        read += found;
    }
    return read;
}

// Whether the row reads text from col on.
inline bool RowShows(const QImage& shown, double row, double col, const std::string& text,
                     const std::string& letters) {
    return ReadRow(shown, row, col, int(text.size()), letters) == text;
}

} // namespace exprtest
