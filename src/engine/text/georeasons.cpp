/*
 * Draws text into the utility form's picture box on a grid of character cells. GeoLocate sets a
 * pixel cursor (gGeoX, gGeoY) from a 1-based row and column, and GeoSyncRowCol reads it back as a
 * column and row that may be fractional. GeoisPrint breaks text at carriage returns and at
 * gGeoRightCol, then hands each piece to GeoisTextOut, which erases the band and sends special
 * codes to the shared glyph writer through this window's GlyphTarget. GeoWordWrap gives the shared
 * wrapper a WrapTarget built from the same routines, and its '^' markup becomes exponents through
 * GeoisPrintExponent1. All of these share the State variables, which ResetGeoReasonsState
 * restores.
 */
#include "engine/text/georeasons.h"

#include "engine/text/frmGeoUtility.h"
#include "engine/text/gallery_art.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/storedpictures.h"
#include "engine/text/wrap.h"
#include "platform/gdi.h"
#include "platform/runtime.h"
#include "platform/stop.h"

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gGeoX = 16;
    int16_t gGeoY = 5;
    float gGeoCol = 1;
    float gGeoRow = 1;
    int16_t gGeoRightCol = 0;
    platform::Color gGeoForeColor = platform::vbBlack;
    platform::Color gGeoBackColor = platform::vbWhite;
    int16_t gGeoDontEraseBackground = 0;
    int16_t gGeoLineGap = 0;
};
// The exported references below are bound once to these members, and reset assigns a new State
// into this same object, so the references stay valid.
State state;

} // namespace

int16_t& gGeoX = state.gGeoX;
int16_t& gGeoY = state.gGeoY;
float& gGeoCol = state.gGeoCol;
float& gGeoRow = state.gGeoRow;
int16_t& gGeoRightCol = state.gGeoRightCol;
platform::Color& gGeoForeColor = state.gGeoForeColor;
platform::Color& gGeoBackColor = state.gGeoBackColor;
int16_t& gGeoDontEraseBackground = state.gGeoDontEraseBackground;
int16_t& gGeoLineGap = state.gGeoLineGap;

void ResetGeoReasonsState() {
    state = State();
}

namespace {

constexpr int16_t kFontSize = 20;
constexpr int16_t kWrapExponentSize = 14;
constexpr int kBandOffset = 4;
constexpr int kWiperBand = 2; // black glyphs on white
constexpr int kMaxLines = 10;

platform::PictureBox& box() {
    return frmGeoUtility->picUtility;
}

void newLine() {
    // Goes back to the left margin one cell lower, with no gGeoLineGap and no indent, unlike the
    // word wrap's new line.
    gGeoX = gGeoLeftMargin;
    gGeoY = int16_t(gGeoY + gCellHeight);
}

// The code's cell of the glyph sheet's black-on-white band, unchanged.
void copySheetCell(unsigned char code, int x, int y) {
    // Codes 127..255 fill three rows of 43 cells. Code 200 is 73 past 127, so it is row 1, cell
    // 30, read from x 20 + 480 and 25 pixels below the band top. Pi is read one pixel lower.
    const int row = (code - 127) / 43, cell = (code - 127) % 43;
    auto to = box().hDC();
    const auto from = frmHoldPictures->picGallery(kGlyphSheetPicture).hDC();
    platform::gdi::BitBlt(to, x, y + kBandOffset, 16, 25, from, 20 + 16 * cell,
                          art::glyphBandTop(kWiperBand) + 25 * row + (code == glyph::Pi ? 1 : 0),
                          platform::gdi::SRCCOPY);
}

GlyphTarget geoGlyphs() {
    auto& p = box();
    return {&p,
            copySheetCell,
            [] {},
            [](int16_t size) { GeoSetFontSize(size); },
            [] { GeoRestoreFontSize(); },
            [&p](unsigned char code, int x, int y) {
                // Infinity and Pi are copied from the sheet instead of the Symbol font. The dot is
                // a 5 x 4 block, rows 14..17 at x+5..x+9. Returning false leaves any other code to
                // the shared steps.
                switch (code) {
                case glyph::Infinity:
                case glyph::Pi:
                    copySheetCell(code, x, y);
                    return true;
                case glyph::Dot:
                    for (int r = 14; r <= 17; ++r)
                        p.Line(x + 5, y + r, x + 9, y + r);
                    return true;
                default:
                    return false;
                }
            }};
}

// The window's special characters: the glyph writers' set less the two arrows, which the
// font writes itself.
bool isGeoSpecial(unsigned char code) {
    return isSpecialChar(code) && code != glyph::LeftArrow && code != glyph::RightArrow;
}

WrapTarget geoWrapTarget(double rightLimit) {
    WrapTarget t;
    t.column = [] {
        GeoSyncRowCol();
        return double(gGeoCol);
    };
    t.newLine = [] {
        // With gIndentOn at 1 the line starts at gIndentCol, so column 3 sits two cells right of
        // the margin. At 0 the product is zero and the line starts at the margin. The line gap is
        // added below.
        gGeoX = PixelRound((gIndentCol - 1.0) * gCellWidth * gIndentOn + gGeoLeftMargin);
        gGeoY = int16_t(gGeoY + gCellHeight + gGeoLineGap);
    };
    t.printPiece = [](const std::string& piece) {
        bool raised = false;
        std::string plain;
        const auto flush = [&plain] {
            if (plain.empty()) return;
            GeoisTextOut(plain);
            // GeoisTextOut leaves gGeoX alone, so each flushed stretch moves it by its own cell
            // count.
            gGeoX = int16_t(gGeoX + int(plain.size()) * gCellWidth);
            plain.clear();
        };
        for (char ch : piece) {
            // Each '^' toggles raised mode. In "x^2^+1", x and +1 go out as plain text, while 2
            // goes one character at a time to the exponent printer at size 14, which moves the
            // cursor itself.
            if (ch == '^') {
                flush();
                raised = !raised;
            } else if (raised) {
                GeoisPrintExponent1(std::string(1, ch), kWrapExponentSize);
            } else {
                plain += ch;
            }
        }
        flush();
    };
    t.setColor = [](platform::Color c) { box().setForeColor(c); };
    t.remembered = gGeoForeColor;
    t.rightLimit = rightLimit;
    t.lineStartColumn = gIndentOn == 1 ? gIndentCol : 1;
    t.joinFlagsOnly = true;
    t.loweredSpans = false;
    return t;
}

} // namespace

void GeoLocate(double row, double col) {
    gGeoX = PixelRound((col - 1) * gCellWidth + gGeoLeftMargin);
    gGeoY = PixelRound((row - 1) * gCellHeight + gGeoTopMargin);
}

void GeoSyncRowCol() {
    gGeoCol = float(double(gGeoX - gGeoLeftMargin) / gCellWidth + 1);
    gGeoRow = float(double(gGeoY - gGeoTopMargin) / gCellHeight + 1);
}

void GeoisPrint() {
    newLine();
}

void GeoisPrint(const std::string& text) {
    if (text.find('\r') != std::string::npos) {
        int lines = 0;
        size_t start = 0;
        for (size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
            // The tenth carriage return stops the program, so at most nine breaks (ten lines)
            // pass. Each piece becomes a line of its own through the recursive call.
            if (++lines >= kMaxLines) platform::stopProgram();
            GeoisPrint(text.substr(start, cr - start));
            start = cr + 1;
        }
        GeoisPrint(text.substr(start));
        return;
    }
    GeoSyncRowCol();
    double col = gGeoCol;
    std::string rest = text;
    // Room left is gGeoRightCol - col + 1. With right column 40 at column 35, 6 characters fit and
    // the other 4 of ten go on a new line, where col is taken as 1.
    while (double(rest.size()) > gGeoRightCol - col + 1) {
        // A fractional room is rounded half to even, and max keeps a negative room from turning
        // into a huge size_t.
        const size_t n = size_t(std::max(0.0, platform::roundHalfEven(gGeoRightCol - col + 1)));
        GeoisTextOut(rest.substr(0, n));
        rest.erase(0, n);
        newLine();
        col = 1;
    }
    GeoisTextOut(rest);
    // With gNoNewLine at 1 the cursor stays after the text so the line can be continued; otherwise
    // a new line follows.
    if (gNoNewLine == 1)
        gGeoX = int16_t(gGeoX + int(rest.size()) * gCellWidth);
    else
        newLine();
}

void GeoisPrints(const std::string& text) {
    NoNewLineScope scope;
    GeoisPrint(text);
}

void GeoisPrintExponent1(const std::string& text, int16_t size) {
    // Sizes 11 and 13 pass this check but match no case below, so their characters print at the
    // cursor in the current font.
    if (size < 10 || size > 15) platform::stopProgram();
    GeoSyncRowCol();
    const double r0 = gGeoRow, c0 = gGeoCol;
    for (size_t i = 0; i < text.size(); ++i) {
        // A 'p' is shifted a fifth of a cell to the right.
        const double d = text[i] == 'p' ? 0.2 : 0;
        GeoSyncRowCol();
        const double row = gGeoRow, col = gGeoCol;
        switch (size) {
        case 10:
            GeoSetFontSize(10);
            GeoLocate(row + 0.05, col + 0.05 + d);
            break;
        case 12:
            GeoSetFontSize(12);
            GeoLocate(row - 0.3, col + d);
            break;
        case 14:
            GeoSetFontSize(14);
            GeoLocate(row, col + d);
            break;
        case 15:
            GeoSetFontSize(15);
            GeoLocate(row - 0.1, col + d);
            break;
        }
        GeoisPrints(text.substr(i, 1));
        GeoRestoreFontSize();
        // Each character then takes exactly one cell counted from the start column c0 on the start
        // row, whatever its size or lift.
        GeoLocate(r0, c0 + double(i + 1));
    }
}

void GeoSetColor(platform::Color colr) {
    // Kept so that the word wrap can put the pen colour back after coloured markup.
    gGeoForeColor = colr;
    box().setForeColor(colr);
}

void GeoSetFontSize(int16_t size) {
    box().setFontSize(size);
}

void GeoRestoreFontSize() {
    GeoSetFontSize(kFontSize);
}

void GeoRestoreFont() {
    box().setFont({"Courier New", double(kFontSize), true, false, false, false});
    GeoSetColor(platform::vbBlack);
}

void GeoSetEraseBackground() {
    // This only clears the flag; GeoisTextOut erases before drawing unless the flag is exactly 1.
    gGeoDontEraseBackground = 0;
}

void GeoDrawHorizLine(float row, float col, float endCol, int16_t thickness) {
    // The bar's top runs through the middle of the row and grows downward by thickness. x2 is the
    // last pixel of endCol: with cell width 16 and margin 10, columns 2 to 4 give x 26 to 73.
    const int y = PixelRound((row - 1.0) * gCellHeight + gGeoTopMargin + gCellHeight / 2.0);
    const int x1 = PixelRound((col - 1.0) * gCellWidth + gGeoLeftMargin);
    const int x2 = PixelRound((endCol - 1.0) * gCellWidth + gGeoLeftMargin + gCellWidth - 1);
    box().Line(x1, y, x2, y + thickness - 1, platform::LineKind::FilledBox);
}

void GeoWordWrap(const std::string& text) {
    const WrapTarget target = geoWrapTarget(gNarrowOn == 1 ? gNarrowCol : gGeoRightCol);
    // At segment level 1 the text goes to WrapSegment unchanged, with no conversion of '~' to a
    // quote and no colour restore.
    if (gWrapSegmentLevel == 1) {
        WrapSegment(target, text);
        return;
    }
    WrapParagraph(target, platform::Replace(text, "~", "\""));
    box().setForeColor(gGeoForeColor);
}

void GeoWordWraps(const std::string& text) {
    NoNewLineScope scope;
    GeoWordWrap(text);
}

void GeoisTextOut(const std::string& text) {
    auto& p = box();
    int x = gGeoX;
    const int y = gGeoY;
    // The band starts kBandOffset below the text top and covers one cell for each byte of text.
    if (gGeoDontEraseBackground != 1) {
        EraseCellBand(p, x, y + kBandOffset, x + int(text.size()) * gCellWidth, gGeoBackColor);
    }
    const GlyphTarget glyphs = geoGlyphs();
    size_t i = 0;
    while (i < text.size()) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (isGeoSpecial(code)) {
            DrawSpecialGlyph(glyphs, code, x, y);
            x += gCellWidth;
            ++i;
        } else {
            size_t j = i;
            while (j < text.size() && !isGeoSpecial(static_cast<unsigned char>(text[j])))
                ++j;
            // A stretch of ordinary characters goes out in one call, while each special code takes
            // one cell through the glyph writer. gGeoX itself is not moved here; callers advance
            // it.
            CellTextOut(p, y, x, y, text.substr(i, j - i));
            x += int(j - i) * gCellWidth;
            i = j;
        }
        p.Refresh();
    }
}
