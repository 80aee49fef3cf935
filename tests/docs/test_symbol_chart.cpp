// The special-character chart: every code the glyph writer draws, every name and character in
// its cell, the writer's characters as lesson text shows them, and the window's buttons.
#include "docs/frmMivraCharsDisplay.h"
#include "engine/globals.h"
#include "engine/text/glyphs.h"
#include "platform/fonts.h"
#include "platform/raster.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

class SymbolChart : public testing::Test {
  protected:
    void TearDown() override {
        frmMivraCharsDisplay.Unload();
        collectUnloadedForms();
    }
    FrmMivraCharsDisplay& shown() {
        frmMivraCharsDisplay->Show(); // its activation draws the chart
        return *frmMivraCharsDisplay;
    }
};

// Every code the glyph writer draws itself.
std::set<unsigned char> WriterCodes() {
    std::set<unsigned char> codes;
    for (int code = 0; code <= 255; ++code)
        if (isSpecialChar(static_cast<unsigned char>(code))) codes.insert(static_cast<unsigned char>(code));
    return codes;
}

// The transcript runs of a text, in order.
std::vector<TextRun> runsOf(const PictureBox& box, const std::string& text) {
    std::vector<TextRun> found;
    for (const TextRun& run : box.transcript())
        if (run.text == text) found.push_back(run);
    return found;
}

} // namespace

TEST_F(SymbolChart, EveryNameSitsInItsCellAndEveryCharacterButTheBlankHoldsInk) {
    FrmMivraCharsDisplay& chart = shown();
    testsupport::saveScreen(chart.window()->grab().toImage(), "docs_chart.png");
    EXPECT_EQ(chart.Caption(), "Orlune Math Symbols");
    PictureBox& pic = chart.Picture1;
    const auto& table = SymbolChartTable();
    std::set<unsigned char> codes;
    for (int n = 0; n < kSymbolChartEntries; ++n) {
        const SymbolChartEntry& e = table[size_t(n)];
        codes.insert(e.code);
        const int col = n / kSymbolChartRows, row = n % kSymbolChartRows + 1;
        const auto runs = runsOf(pic, e.name);
        ASSERT_FALSE(runs.empty()) << e.name;
        // "Right arrow" and "Raised minus" each name two entries.
        bool placed = false;
        for (const TextRun& run : runs)
            placed |= run.x == pic.xToPixels(col * 50 + 2) && run.y == pic.yToPixels(row - 0.7);
        EXPECT_TRUE(placed) << e.name;
    }
    EXPECT_EQ(codes.size(), size_t(kSymbolChartEntries));
    EXPECT_EQ(std::string(table[kSymbolChartEntries - 1].name), "Blank"); // column 4, row 16

    // Every cell of a character but the blank holds ink; the two cells after the last entry
    // stay empty.
    const auto inked = chart.AnalyzeCells();
    for (int i = 0; i < kSymbolChartCells; ++i) {
        const bool blank = i >= kSymbolChartEntries || table[size_t(i)].code == glyph::BlankCell;
        EXPECT_EQ(inked[size_t(i)], !blank) << i;
    }
}

// Every glyph keeps inside its cell: no ink on the pixel rows and columns beside the chart's
// lines (a glyph that touched or crossed a line would have ink there), and a clear gap between
// each name's end and its character.
TEST_F(SymbolChart, EveryGlyphStaysInsideItsCell) {
    FrmMivraCharsDisplay& chart = shown();
    const PictureBox& pic = chart.Picture1;
    const QImage image = pic.image();
    const auto black = [&](int x, int y) { return raster::pixel(image, x, y) == vbBlack; };
    std::set<int> rowLines, columnLines;
    for (int r = 1; r < kSymbolChartRows; ++r)
        rowLines.insert(pic.yToPixels(r));
    for (int c = 1; c < kSymbolChartColumns; ++c)
        columnLines.insert(pic.xToPixels(50 * c));
    for (int y : rowLines)
        for (int x = 0; x < image.width(); ++x)
            if (!columnLines.contains(x)) {
                EXPECT_FALSE(black(x, y - 1) || black(x, y + 1)) << "row line " << y << " at x " << x;
            }
    for (int x : columnLines)
        for (int y = 0; y < image.height(); ++y)
            if (!rowLines.contains(y)) {
                EXPECT_FALSE(black(x - 1, y) || black(x + 1, y)) << "column line " << x << " at y " << y;
            }

    const auto& table = SymbolChartTable();
    for (int n = 0; n < kSymbolChartEntries; ++n) {
        const int row = n % kSymbolChartRows + 1;
        for (const TextRun& run : pic.transcript()) {
            if (run.text != table[size_t(n)].name || run.y != pic.yToPixels(row - 0.7)) continue;
            const int end = run.x + textWidthPx(run.text, run.font);
            for (int y = pic.yToPixels(row - 1) + 1; y < pic.yToPixels(row); ++y)
                for (int x = end; x <= end + 2; ++x)
                    EXPECT_FALSE(black(x, y)) << run.text << " at " << x << "," << y;
        }
    }
}

TEST_F(SymbolChart, ShowsEveryCodeTheGlyphWriterDraws) {
    std::set<unsigned char> drawn;
    for (const SymbolChartEntry& e : SymbolChartTable())
        if (isSpecialChar(e.code)) drawn.insert(e.code);
    EXPECT_EQ(drawn, WriterCodes());
}

TEST_F(SymbolChart, TheChartFitsTheWindowAndTheWindowAnOrdinaryScreen) {
    FrmMivraCharsDisplay& chart = shown();
    const PictureBox& pic = chart.Picture1;
    // The chart and the margins around it fit in the window; the window fits 1024 x 768.
    EXPECT_GE(chart.ScaleHeight(), pic.Top() + pic.Height() + 195);
    EXPECT_GE(chart.ScaleWidth(), pic.Left() + pic.Width() + 410);
    EXPECT_LE(chart.Width(), 1024 * 15);
    EXPECT_LE(chart.Height(), 768 * 15);
    // A row's lines stand a row apart down to the last row.
    const QImage image = pic.image();
    const int x = pic.xToPixels(25);
    for (int row = 1; row < kSymbolChartRows; ++row)
        EXPECT_EQ(raster::pixel(image, x, pic.yToPixels(row)), vbBlack) << row;
}

// Every row shows the glyph writer's character, never the lesson font's letter at that code
// (the writer's Symbol-font characters are bytes of that font's own code).
TEST_F(SymbolChart, EveryRowShowsTheGlyphWritersCharacter) {
    PictureBox& pic = shown().Picture1;
    for (const SymbolChartEntry& e : SymbolChartTable()) {
        EXPECT_TRUE(isSpecialChar(e.code)) << e.name;
        for (const TextRun& run : pic.transcript())
            if (run.font.name == "Courier New") {
                EXPECT_EQ(run.text.find(char(e.code)), std::string::npos) << e.name;
            }
    }
    const QImage image = pic.image();
    const Color ground(platform::kPaleCyan);
    // The top left of the glyph writer's cell in a column and row: three pixels under the row's
    // top line.
    const auto cellX = [&](int column) { return pic.xToPixels((column - 1) * 50 + 42.5); };
    const auto cellY = [&](int row) { return pic.yToPixels(row - 1) + 3; };
    // The filled box (column 4 row 15): the writer's filled square, in black.
    const int x = cellX(4), y = cellY(15);
    EXPECT_EQ(raster::pixel(image, x + 4, y + 12), vbBlack);
    EXPECT_EQ(raster::pixel(image, x + 11, y + 19), vbBlack);
    EXPECT_EQ(raster::pixel(image, x + 2, y + 12), ground);
    // The left arrow comes from the glyph sheet, laid over the chart's colour.
    const int ax = cellX(1), ay = cellY(8);
    EXPECT_EQ(raster::pixel(image, ax + 7, ay + 4 + 12), vbBlack);
    EXPECT_EQ(raster::pixel(image, ax + 1, ay + 4 + 1), ground);
    // The up arrow (column 1 row 11) points up: its head is wide near the top, its shaft narrow.
    const int ux = cellX(1), uy = cellY(11);
    EXPECT_EQ(raster::pixel(image, ux + 1, uy + 11), vbBlack);
    EXPECT_EQ(raster::pixel(image, ux + 1, uy + 20), ground);
    // The underline (column 4 row 13), drawn at the foot of its cell, stays in its own row,
    // above the row's bottom line.
    const int lx = cellX(4) + 3;
    int lowest = -1;
    for (int py = pic.yToPixels(12); py < pic.yToPixels(13); ++py)
        if (raster::pixel(image, lx, py) == vbBlack) lowest = py;
    EXPECT_GE(lowest, pic.yToPixels(12.6));
    EXPECT_LT(lowest, pic.yToPixels(13) - 1);
}

TEST_F(SymbolChart, RedrawingAndAnalysingLeaveTheChartAsItWas) {
    FrmMivraCharsDisplay& chart = shown();
    const QImage first = chart.Picture1.image().copy();
    chart.Form_Activate();
    EXPECT_EQ(chart.Picture1.image(), first);
    testsupport::ScriptedStudent student;
    chart.Command1.click();
    EXPECT_EQ(chart.Picture1.image(), first);
    EXPECT_TRUE(student.boxesSeen().empty());
}

TEST_F(SymbolChart, OpensModallyCentredAndCloseEndsIt) {
    gDelayBusy = 1;
    ShowSymbolChart();
    EXPECT_FALSE(frmMivraCharsDisplay.isLoaded());
    gDelayBusy = 0;

    bool centred = false;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!frmMivraCharsDisplay.isLoaded() || !frmMivraCharsDisplay->Visible()) return false;
        const FrmMivraCharsDisplay& f = *frmMivraCharsDisplay;
        centred = std::abs(f.Left() + f.Width() / 2 - 1280 * 15 / 2) <= 15 &&
                  std::abs(f.Top() + f.Height() / 2 - 1024 * 15 / 2) <= 15;
        frmMivraCharsDisplay->cmdOK.click();
        return true;
    });
    ShowSymbolChart();
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(centred);
    EXPECT_FALSE(frmMivraCharsDisplay.isLoaded());
}
