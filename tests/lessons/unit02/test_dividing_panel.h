#pragma once
// Reading the lesson panel and the wiper box of the division and word-problem lessons back from
// their text transcripts and pixels, by rows and columns of the cell grid.
#include "engine/text/panel.h"
#include "platform/controls.h"

#include <QImage>
#include <string>

namespace unit02panel {

// One text run as "y:x:text|", at the pixel where printing at (row, col) of the panel puts it.
inline std::string At(double row, double col, const std::string& text) {
    return std::to_string(PixelRound(5 + 25 * (row - 2))) + ":" +
           std::to_string(PixelRound(16 + 16 * (col - 1))) + ":" + text + "|";
}

// The text runs of a surface in the form of At, those from the given row down.
inline std::string Runs(const platform::PictureBox& surface, double fromRow = 2) {
    std::string all;
    for (const auto& run : surface.transcript())
        if (run.y >= PixelRound(5 + 25 * (fromRow - 2)))
            all += std::to_string(run.y) + ":" + std::to_string(run.x) + ":" + run.text + "|";
    return all;
}

// A text without blanks and line breaks, so that where a word wrap broke a line does not matter.
inline std::string NoBlanks(std::string s) {
    std::erase(s, ' ');
    std::erase(s, '\r');
    return s;
}

// Everything printed on a surface, without blanks.
inline std::string Words(const platform::PictureBox& surface) {
    std::string all;
    for (const auto& run : surface.transcript())
        all += run.text;
    return NoBlanks(all);
}

// Whether two cells of one column hold the same pixels.
inline bool SameCell(const QImage& image, double row1, double row2, double col) {
    const int x = PixelRound(16 + 16 * (col - 1));
    const int y1 = PixelRound(5 + 25 * (row1 - 2)), y2 = PixelRound(5 + 25 * (row2 - 2));
    return image.copy(x, y1, 16, 25) == image.copy(x, y2, 16, 25);
}

} // namespace unit02panel
