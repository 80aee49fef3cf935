#pragma once
// The stored pictures of the hidden picture windows, painted from their descriptions so that
// every machine shows the same pixels.
#include <QImage>

namespace art {

// Stored picture 0..35 of the gallery, in its designed size (34 and 35 are empty).
QImage galleryPicture(int index);

// The glyph sheet: three bands (lesson panel, wiper box, answer boxes) of three rows of 43
// cells of 16 x 25 pixels, codes 127..255, first cell of each row at x 20.
QImage glyphSheet();

// Top of the first glyph row of band 1, 2 or 3 on the sheet.
int glyphBandTop(int band);

// Rules-and-hints picture 1, Hint #1 over a sample equation: 120 x 60.
QImage hintPicture();

} // namespace art
