// The wiper box: placement over the lesson panel, its own grid (row 1 first), the wipe, and
// its writers, which differ from the panel's in the ways tested here.
#include "engine/globals.h"
#include "engine/text/glyphs.h"
#include "engine/text/wiperbox.h"
#include "platform/clock.h"
#include "support/screens.h"
#include "text_fixture.h"

namespace {

class WiperBoxTest : public LessonPanelTest {
  protected:
    void SetUp() override {
        LessonPanelTest::SetUp();
        wbRestoreMivraFont();
        wbPrepare(20, 38, 4, platform::vbWhite, platform::vbBlack);
        wbShow();
    }
    static platform::PictureBox& wb() { return frmPR->picWiperBox; }
    static std::vector<platform::TextRun> inkedWb() {
        std::vector<platform::TextRun> out;
        for (const auto& r : wb().transcript())
            if (!r.text.empty()) out.push_back(r);
        return out;
    }
    static int blackPixels() {
        int n = 0;
        for (int y = 0; y < wb().pixelHeight(); ++y)
            for (int x = 0; x < wb().pixelWidth(); ++x)
                n += wb().Point(x, y) == platform::vbBlack;
        return n;
    }
};

TEST_F(WiperBoxTest, PlacementRowsAndCursor) {
    const double tx = 15;
    EXPECT_DOUBLE_EQ((wb().Left() - panel().Left()) / tx, (panel().Width() / tx - 640) / 2);
    EXPECT_DOUBLE_EQ(wb().Width() / tx, 640);
    EXPECT_DOUBLE_EQ((wb().Top() - panel().Top()) / tx, 455);
    EXPECT_DOUBLE_EQ(wb().Height() / tx, 100);
    EXPECT_EQ(gwbCurX, 16);
    EXPECT_EQ(gwbCurY, 5);

    const struct {
        float row, rows;
        int16_t whole;
        double heightPx;
    } cases[] = {{20, 0, 5, 125}, {19.5f, 0, 6, 137.5}, {20, 4.5f, 4, 112.5}};
    for (const auto& c : cases) {
        wbPrepare(c.row, 38, c.rows, platform::vbWhite, platform::vbBlack);
        EXPECT_EQ(gwbRows, c.whole);
        EXPECT_DOUBLE_EQ(wb().Height() / tx, c.heightPx);
    }
    wbPrepare2(20, 3, 10, 2, platform::vbWhite, platform::vbBlack);
    EXPECT_DOUBLE_EQ((wb().Left() - panel().Left()) / tx, 48);

    wbLocate(2.5, 3);
    EXPECT_EQ(gwbCurX, 48);
    EXPECT_EQ(gwbCurY, 42);
}

TEST_F(WiperBoxTest, WipeSweepsTheBoxBlankWhileBusy) {
    wbisPrint("Let's bring the number down.");
    ASSERT_GT(blackPixels(), 0);
    int16_t busySeen = 0;
    testsupport::ScriptedStudent student;
    student.then([&] {
        busySeen = gAnimBusy;
        return true;
    });
    const double start = platform::Timer();
    wbWipe();
    EXPECT_EQ(busySeen, 1);
    EXPECT_EQ(gAnimBusy, 0);
    EXPECT_EQ(blackPixels(), 0);
    EXPECT_EQ(gwbCurY, 5);
    // 112 one-pixel steps of two step delays each, never shorter than 0.002 s.
    EXPECT_GE(platform::Timer() - start, 112 * 0.002 - 1e-9);
}

TEST_F(WiperBoxTest, AnimCoreCopiesOrMovesABlock) {
    wbisPrint("X");
    const int before = blackPixels();
    ASSERT_GT(before, 0);
    wbAnimCore(1, 1, 1, 1, kRight, 1, kCopy, 0); // a copy moves one column right, the block stays
    EXPECT_EQ(blackPixels(), 2 * before);
    wbAnimCore(1, 2, 1, 1, kDown, 1, kStill, 0); // nothing moves
    EXPECT_EQ(blackPixels(), 2 * before);
    wbAnimCore(1, 2, 1, 1, kRight, 1, kErase, 0); // moves the copy on, leaving back colour
    EXPECT_EQ(blackPixels(), 2 * before);
}

TEST_F(WiperBoxTest, HardBreakAndRowOneNumbering) {
    wbisPrint(std::string(45, 'a'));
    const auto runs = inkedWb();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text.size(), 38u);
    EXPECT_EQ(runs[0].y, 5);
    EXPECT_EQ(runs[1].text.size(), 7u);
    EXPECT_EQ(runs[1].y, 30);
    wbisPrintBlankLines(2);
    EXPECT_EQ(gwbCurY, 105);
}

// The wiper box only knows whether the next colour segment is glued on: a segment ending
// exactly at the edge breaks when the next one starts with a letter, not with a space.
TEST_F(WiperBoxTest, WrapUsesJoinFlags) {
    wbPrepare(20, 12, 4, platform::vbWhite, platform::vbBlack);
    wbShow();
    wbWordWrap("\\rto the edges\\b ok");
    auto runs = inkedWb();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "to the edges");
    EXPECT_EQ(runs[0].color, platform::vbRed);
    EXPECT_EQ(runs[1].y, 30);
    EXPECT_EQ(runs[1].color, platform::vbBlue);
    EXPECT_EQ(wb().ForeColor(), gwbForeColor);

    wbShow();
    wb().image().fill(Qt::white);
    const size_t already = wb().transcript().size();
    wbWordWrap("\\rto the edges\\bs ok");
    runs.assign(wb().transcript().begin() + long(already), wb().transcript().end());
    std::erase_if(runs, [](const platform::TextRun& r) { return r.text.empty(); });
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "to the");
    EXPECT_EQ(runs[1].text, "edges");
    EXPECT_EQ(runs[1].y, 30);

    wbPrepare(20, 38, 4, platform::vbWhite, platform::vbBlack);
    wbWordWrapIndent("one two three four five six seven eight nine ten eleven twelve", 3);
    runs = inkedWb();
    EXPECT_EQ(runs.back().x, 48);
    EXPECT_EQ(gwbCurX, 16);
}

// After a Symbol-font glyph the wiper box goes back to black, also for the colour z.
TEST_F(WiperBoxTest, SymbolGlyphRestoresBlack) {
    wbSetColor(platform::vbRed);
    wbWordWrap(std::string("2") + char(glyph::Pi) + "r\\z more");
    const auto runs = inkedWb();
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs.front().color, platform::vbRed);
    EXPECT_EQ(runs[runs.size() - 2].text, "r");
    EXPECT_EQ(runs[runs.size() - 2].color, platform::vbBlack);
    EXPECT_EQ(runs.back().color, platform::vbBlack); // z: the wiper box's colour, reset by the glyph
    EXPECT_EQ(gwbForeColor, platform::vbBlack);
    testsupport::saveScreen(wb().image(), "wiper.png");
}

// The wiper box draws the raised characters and arrows as the panel does, in its own black, and
// its font is the wiper box's own again afterwards.
TEST_F(WiperBoxTest, RaisedCharactersAndArrowsAreDrawnInBlack) {
    wbisPrints("x" + std::string(1, char(145)) + char(glyph::UpArrow));
    const auto runs = inkedWb();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "2");
    EXPECT_EQ(runs[1].font.size, 14);
    EXPECT_EQ(runs[1].x, 32);
    EXPECT_EQ(wb().Font().size, 20);
    // The up arrow's head, wide near the top of the third cell, black on the box's white.
    EXPECT_EQ(wb().Point(48 + 1, 5 + 12), platform::vbBlack);
    EXPECT_EQ(wb().Point(48 + 1, 5 + 20), platform::vbWhite);
}

// Chr(250) marks lowered spans only on the lesson panel; in the wiper box it is one cell like
// any other character, so it neither hides a cell from the line fit nor glues words together.
TEST_F(WiperBoxTest, Chr250IsAnOrdinaryCellInTheWrap) {
    const std::string dot(1, char(glyph::LoweredMark));
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"aaaaa bbb" + dot + "c", {"aaaaa", "bbb" + dot + "c"}},
        {"x" + dot + "y is the dot", {"x" + dot + "y is the", "dot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wbPrepare(20, 10, 4, platform::vbWhite, platform::vbBlack);
        wbShow();
        const size_t already = wb().transcript().size();
        wbWordWrap(c.text);
        const auto& all = wb().transcript();
        std::vector<platform::TextRun> runs(all.begin() + long(already), all.end());
        std::erase_if(runs, [](const platform::TextRun& r) { return r.text.empty(); });
        ASSERT_EQ(runs.size(), c.lines.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.lines[i]);
            EXPECT_EQ(runs[i].y, 5 + 25 * int(i));
        }
    }
}

} // namespace
