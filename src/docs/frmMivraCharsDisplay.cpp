#include "docs/frmMivraCharsDisplay.h"

#include "engine/draw/pictures.h"
#include "engine/globals.h"
#include "engine/text/gallery_art.h"
#include "engine/text/glyphs.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "platform/gdi.h"

using namespace platform;

platform::FormRef<FrmMivraCharsDisplay> frmMivraCharsDisplay;

namespace {

constexpr Color kChartBack = kPaleCyan;
constexpr double kChartWidth = 200; // user units across: four columns of 50
constexpr double kColumnWidth = 50;
// Twips. A row holds all the glyph writer inks for a character (30 pixel rows, from one above
// the top it is given) with a clear pixel row above and below; a column holds the longest name
// (122 pixels), a gap and a character's ink (22 pixels, from one left of its cell) with a clear
// pixel before the next line. The chart starts 840 twips down and keeps a margin of 195 twips
// under it and 410 at either side.
constexpr double kRowHeight = 495;
constexpr double kChartTop = 840;
constexpr double kChartLeft = 410;
constexpr double kChartPixelWidth = 9000;
constexpr double kChartHeight = kRowHeight * kSymbolChartRows;
constexpr double kBottomMargin = 195;
constexpr double kNameLeft = 2;
// User units: where a character's cell starts in its column.
constexpr double kCharLeft = 42.5;
// The glyph writer draws its characters in cells of the lesson font.
constexpr double kWriterFontSize = 20;
// The writer's ink may start this many pixel rows above the top it is given.
constexpr int kWriterInkAbove = 1;
// Ink of the glyph-sheet cells starts this far below the text top, as on the lesson panel.
constexpr int kSheetDrop = 4;
constexpr int kWiperBand = 2; // the sheet's band with black ink on white

// Name, code and size in points of each entry, in chart order.
constexpr std::array<SymbolChartEntry, kSymbolChartEntries> kTable = {{
    {"Delta", 127, 16},
    {"Theta", 129, 16},
    {"Raised minus", 130, 18},
    {"Greater than or equal", 131, 16},
    {"Less than or equal", 132, 16},
    {"Square root", 133, 16},
    {"Division", 134, 16},
    {"Left arrow", 135, 20},
    {"Right arrow", 136, 20},
    {"Down arrow", 137, 18},
    {"Up arrow", 138, 18},
    {"Multiplication", 141, 18},
    {"Exponent 0", 143, 18},
    {"Exponent 1", 144, 18},
    {"Exponent 2", 145, 20},
    {"Exponent 3", 146, 20},
    {"Exponent 4", 147, 20},
    {"Exponent 5", 148, 20},
    {"Exponent 6", 149, 20},
    {"Exponent 7", 150, 20},
    {"Exponent 8", 151, 20},
    {"Exponent 9", 152, 20},
    {"Exponent m", 153, 18},
    {"Exponent n", 154, 18},
    {"Exponent p", 155, 18},
    {"Raised dot", 156, 18},
    {"Raised +", 157, 18},
    {"Circle with dot", 161, 20},
    {"a bar", 162, 16},
    {"b bar", 163, 16},
    {"c bar", 164, 16},
    {"d bar", 165, 16},
    {"e bar", 166, 16},
    {"o bar", 167, 16},
    {"Congruent", 168, 16},
    {"Parallel", 169, 16},
    {"Perpendicular", 170, 16},
    {"Parallelogram", 171, 18},
    {"Circle", 172, 18},
    {"Square", 173, 18},
    {"Trapezoid", 174, 18},
    {"p bar", 176, 14},
    {"Similar", 177, 16},
    {"Raised (", 179, 18},
    {"Raised )", 180, 18},
    {"Plus or minus", 191, 16},
    {"One half", 192, 16},
    {"Diagonal arrow 1", 212, 16},
    {"Diagonal arrow 2", 213, 16},
    {"Diagonal arrow 3", 214, 16},
    {"Diagonal arrow 4", 215, 16},
    {"Right arrow", 216, 16},
    {"Angle", 217, 16},
    {"Infinity", 218, 16},
    {"Vertical bar", 219, 12},
    {"Raised x", 220, 16},
    {"Not equal", 221, 16},
    {"Apostrophe", 223, 18},
    {"Top loop", 224, 16},
    {"Bottom loop", 225, 16},
    {"Approximately", 226, 16},
    {"Alpha", 230, 16},
    {"Beta", 231, 16},
    {"Raised minus", 247, 16},
    {"Dot", 248, 20},
    {"Pi", 249, 16},
    {"Underline", 251, 16},
    {"Fraction bar", 252, 16},
    {"Filled box", 253, 16},
    {"Blank", 255, 16},
}};

void setWriterFont(PictureBox& box) {
    box.setFont({"Courier New", kWriterFontSize, true});
}

// The glyph writer's drawing on the chart: in the chart's fore colour, with sheet cells laid
// over the chart's colour instead of painting their own ground.
GlyphTarget chartGlyphs(PictureBox& box) {
    return {&box,
            [&box](unsigned char code, int x, int y) {
                const int row = (code - 127) / 43, cell = (code - 127) % 43;
                auto to = box.hDC();
                const auto from = frmHoldPictures->picGallery(kGlyphSheetPicture).hDC();
                gdi::BitBlt(to, x, y + kSheetDrop, 16, 25, from, 20 + 16 * cell,
                            art::glyphBandTop(kWiperBand) + 25 * row + (code == glyph::Pi ? 1 : 0),
                            gdi::SRCAND);
            },
            [&box] { setWriterFont(box); },
            [&box](int16_t size) { box.setFontSize(size); },
            [&box] { box.setFontSize(kWriterFontSize); },
            nullptr};
}

} // namespace

const std::array<SymbolChartEntry, kSymbolChartEntries>& SymbolChartTable() {
    return kTable;
}

FrmMivraCharsDisplay::FrmMivraCharsDisplay() : Picture1(*this), Command1(*this), cmdOK(*this) {
    setClientSize(2 * kChartLeft + kChartPixelWidth, kChartTop + kChartHeight + kBottomMargin);
    setCaption("Orlune Math Symbols");
    Picture1.Move(kChartLeft, kChartTop, kChartPixelWidth, kChartHeight);
    Picture1.setBackColor(kChartBack);
    Command1.Move(480, 240, 1215, 375);
    Command1.setCaption("Analyze Cells");
    cmdOK.Move(kChartLeft + kChartPixelWidth - 785, 240, 855, 375);
    cmdOK.setCaption("Close");
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    Command1.onClick = [this] { AnalyzeCells(); };
    cmdOK.onClick = [] {
        frmMivraCharsDisplay.Unload();
        DoEvents();
    };
}

void FrmMivraCharsDisplay::Form_Load() {
    platform::CenterForm(*this);
}

void FrmMivraCharsDisplay::Form_Activate() {
    DrawChart();
}

// Drawn again on every activation, over what the chart already shows.
void FrmMivraCharsDisplay::DrawChart() {
    Picture1.Scale(0, 0, kChartWidth, kSymbolChartRows);
    Picture1.setForeColor(vbBlack);
    Picture1.setDrawWidth(1);
    for (int y = 1; y < kSymbolChartRows; ++y)
        Picture1.Line(0, y, kChartWidth, y, vbBlack);
    for (double x = kColumnWidth; x < kChartWidth; x += kColumnWidth)
        Picture1.Line(x, -0.2, x, kSymbolChartRows + 0.2, vbBlack);

    for (int n = 0; n < kSymbolChartEntries; ++n) {
        const SymbolChartEntry& entry = kTable[size_t(n)];
        const int c = n / kSymbolChartRows + 1, r = n % kSymbolChartRows + 1;
        const double left = (c - 1) * kColumnWidth;
        Picture1.setFont({"MS Sans Serif", 9, false});
        Picture1.setCurrentX(left + kNameLeft);
        Picture1.setCurrentY(r - 0.7);
        Picture1.Print(entry.name, false);
        DrawCharacter(entry, c, r);
    }
    Picture1.Refresh();
}

// Every code of the chart is drawn by the glyph writer, as lesson text shows it, with a clear
// pixel row between its ink and the row's top line.
void FrmMivraCharsDisplay::DrawCharacter(const SymbolChartEntry& entry, int column, int row) {
    const int px = Picture1.xToPixels((column - 1) * kColumnWidth + kCharLeft),
              py = Picture1.yToPixels(row - 1) + 2 + kWriterInkAbove;
    // The writer works in pixels; the chart's scale comes back afterwards.
    Picture1.setScaleMode(vbPixels);
    setWriterFont(Picture1);
    DrawSpecialGlyph(chartGlyphs(Picture1), entry.code, px, py);
    Picture1.setDrawWidth(1);
    Picture1.Scale(0, 0, kChartWidth, kSymbolChartRows);
}

// Scans each cell's character area for a black point and stops at the first one found; the
// window shows nothing of the result.
std::array<bool, kSymbolChartCells> FrmMivraCharsDisplay::AnalyzeCells() const {
    std::array<bool, kSymbolChartCells> inked{};
    for (int i = 0; i < kSymbolChartCells; ++i) {
        const int c = i / kSymbolChartRows + 1, r = i % kSymbolChartRows + 1;
        const double x0 = (c - 1) * kColumnWidth + kCharLeft, y0 = r - 0.9;
        for (int sx = 0; sx <= 14 && !inked[size_t(i)]; ++sx)
            for (int sy = 0; sy <= 16; ++sy)
                if (Picture1.Point(x0 + 0.5 * sx, y0 + 0.05 * sy) == vbBlack) {
                    inked[size_t(i)] = true;
                    break;
                }
    }
    return inked;
}

void ShowSymbolChart() {
    if (gDelayBusy == 1 || gAnimBusy == 1) return;
    frmMivraCharsDisplay->Show(vbModal);
}
