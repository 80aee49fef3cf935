// The special-character chart: every code the glyph writer draws, every name and character in
// its cell, the writer's characters as lesson text shows them, and the window's buttons.
#include "docs/frmMivraCharsDisplay.h"
#include "engine/globals.h"
#include "engine/text/glyphs.h"
#include "platform/raster.h"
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

TEST_F(SymbolChart, ShowsEveryCodeTheGlyphWriterDraws) {
    std::set<unsigned char> drawn;
    for (const SymbolChartEntry& e : SymbolChartTable())
        if (isSpecialChar(e.code)) drawn.insert(e.code);
    EXPECT_EQ(drawn, WriterCodes());
}

TEST_F(SymbolChart, TheWindowGrowsByTheAddedRowAndRowsKeepTheirHeight) {
    FrmMivraCharsDisplay& chart = shown();
    const PictureBox& pic = chart.Picture1;
    EXPECT_NEAR(pic.Height() / kSymbolChartRows, 311.5, 0.5);
    // The chart and the margin under it fit in the window.
    EXPECT_GE(chart.ScaleHeight(), pic.Top() + pic.Height() + 195);
    // A row's lines stand a row apart down to the last row.
    const QImage image = pic.image();
    const int x = pic.xToPixels(25);
    for (int row = 1; row < kSymbolChartRows; ++row)
        EXPECT_EQ(raster::pixel(image, x, pic.yToPixels(row)), vbBlack) << row;
}

TEST_F(SymbolChart, TheGlyphWriterDrawsItsCharactersAndTheFontPrintsTheRest) {
    PictureBox& pic = shown().Picture1;
    const auto& table = SymbolChartTable();
    int drawn = 0;
    for (int n = 0; n < kSymbolChartEntries; ++n) {
        const SymbolChartEntry& e = table[size_t(n)];
        const auto runs = runsOf(pic, std::string(1, char(e.code)));
        const int x = pic.xToPixels(n / kSymbolChartRows * 50 + 42);
        // A negative offset prints the character higher in its cell.
        const int y = pic.yToPixels(n % kSymbolChartRows + 1 - 1.1 + e.offset);
        const bool printed = std::any_of(runs.begin(), runs.end(), [&](const TextRun& run) {
            return run.x == x && run.y == y && run.font.name == "Courier New" && run.font.size == e.size;
        });
        if (isSpecialChar(e.code)) ++drawn;
        EXPECT_EQ(printed, !isSpecialChar(e.code)) << e.name;
    }
    EXPECT_EQ(drawn, int(WriterCodes().size()));

    // The filled box (column 4 row 15): the writer's filled square, in black.
    const int x = pic.xToPixels(150 + 42), y = pic.yToPixels(15 - 1.1);
    EXPECT_EQ(raster::pixel(pic.image(), x + 4, y + 12), vbBlack);
    EXPECT_EQ(raster::pixel(pic.image(), x + 11, y + 19), vbBlack);
    EXPECT_EQ(raster::pixel(pic.image(), x + 2, y + 12), Color(0xFFFFC0));
    // The left arrow comes from the glyph sheet, laid over the chart's colour.
    const int ax = pic.xToPixels(42), ay = pic.yToPixels(8 - 1.1);
    EXPECT_EQ(raster::pixel(pic.image(), ax + 7, ay + 4 + 12), vbBlack);
    EXPECT_EQ(raster::pixel(pic.image(), ax + 1, ay + 4 + 1), Color(0xFFFFC0));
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

// A grab for a person to look at: run with --gtest_also_run_disabled_tests and DOCS_GRAB_DIR
// set to a folder.
TEST_F(SymbolChart, DISABLED_SaveScreenGrab) {
    const QString dir = qEnvironmentVariable("DOCS_GRAB_DIR", QDir::tempPath());
    shown().window()->grab().save(dir + "/docs_chart.png");
}
