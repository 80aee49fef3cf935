#pragma once
// Reading the lesson panel cell by cell: what animations left in a cell is compared with the
// same text printed afresh by the lesson font on a free row of the panel.
#include "engine/text/panel.h"
#include "shell/frmPR.h"

#include <QImage>
#include <string>

namespace unit01test {

inline QImage PanelCell(const QImage& panel, double row, double col) {
    return panel.copy(16 + 16 * int(col - 1), 5 + 25 * int(row - 2), 16, 25);
}

// Whether the cells of `shown` from (row, col) on hold `text` (blanks included), from pixel row
// `top` of each cell down. The text is printed afresh on row 24 of the live panel, which is
// cleared first.
inline bool CellsShow(const QImage& shown, double row, double col, const std::string& text, int top = 0) {
    constexpr double kScratchRow = 24;
    frmPR->pnlLesson.Cls();
    Locate(kScratchRow, col);
    isPrints(text);
    const QImage& printed = frmPR->pnlLesson.image();
    for (size_t i = 0; i < text.size(); ++i) {
        const QImage a = PanelCell(shown, row, col + double(i)),
                     b = PanelCell(printed, kScratchRow, col + double(i));
        if (a.copy(0, top, 16, 25 - top) != b.copy(0, top, 16, 25 - top)) return false;
    }
    return true;
}

// The text printed on one row of the panel since it was last cleared, as 40 columns.
inline std::string PanelRow(double row) {
    std::string line(40, ' ');
    for (const auto& run : frmPR->pnlLesson.transcript()) {
        if (run.y != 5 + 25 * int(row - 2)) continue;
        const int col = (run.x - 16) / 16;
        for (size_t i = 0; i < run.text.size() && col + int(i) < 40; ++i)
            if (col + int(i) >= 0) line[size_t(col) + i] = run.text[i];
    }
    return line;
}

// The number among the digits of a row (other characters ignored).
inline int RowNumber(double row) {
    int v = 0;
    for (char ch : PanelRow(row))
        if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
    return v;
}

} // namespace unit01test
