// The reasons window: its heading, bar and explanation, and a wrap that moves on past a word
// wider than the whole line.
#include "engine/text/frmGeoUtility.h"
#include "engine/text/georeasons.h"
#include "engine/text/glyphs.h"
#include "support/screens.h"
#include "support/seams.h"

#include <gtest/gtest.h>

namespace {

class GeoReasonsTest : public testing::Test {
  protected:
    void TearDown() override { frmGeoUtility.Unload(); }
    static std::vector<platform::TextRun> inked() {
        std::vector<platform::TextRun> out;
        for (const auto& r : frmGeoUtility->picUtility.transcript())
            if (!r.text.empty()) out.push_back(r);
        return out;
    }
};

TEST_F(GeoReasonsTest, ActivationDrawsHeadingBarAndReason) {
    gGeoStatementNum = "3";
    gGeoReason = "Vertical angles are \\bcongruent.";
    frmGeoUtility->Form_Activate();
    const auto runs = inked();
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Statement #3 - Reason");
    EXPECT_EQ(runs[0].color, platform::vbRed);
    EXPECT_EQ(std::make_pair(runs[0].x, runs[0].y), std::make_pair(16, 5));
    EXPECT_EQ(runs[1].y, 42);
    EXPECT_EQ(runs[1].color, platform::vbBlack);
    EXPECT_EQ(runs[2].color, platform::vbBlue);
    auto& p = frmGeoUtility->picUtility;
    EXPECT_EQ(p.Point(100, 36), platform::vbRed);
    EXPECT_EQ(p.Point(100, 37), platform::vbRed);
    EXPECT_EQ(p.Point(100, 38), platform::vbWhite);
    testsupport::saveScreen(p.image(), "geo.png");
}

TEST_F(GeoReasonsTest, OverlongWordDoesNotStallTheWrap) {
    gGeoStatementNum = "1";
    gGeoReason = std::string(60, 'x') + " done";
    frmGeoUtility->Form_Activate();
    const auto runs = inked();
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs.back().text, "done");
    EXPECT_EQ(runs[1].text.size(), size_t(gGeoRightCol));
    testsupport::saveScreen(frmGeoUtility->picUtility.image(), "geo2.png");
}

// Chr(250) is one cell in the reasons window: a word holding it that would pass the right
// edge goes to the next line whole.
TEST_F(GeoReasonsTest, Chr250IsAnOrdinaryCellInTheWrap) {
    gGeoStatementNum = "2";
    gGeoReason = "x";
    frmGeoUtility->Form_Activate();
    const std::string word = "b" + std::string(1, char(glyph::LoweredMark)) + "cd";
    const std::string first(size_t(gGeoRightCol - 4), 'a');
    gGeoReason = first + " " + word;
    frmGeoUtility.Unload();
    frmGeoUtility->Form_Activate();
    const auto runs = inked();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, first);
    EXPECT_EQ(runs[2].text, word);
    EXPECT_EQ(runs[2].x, runs[1].x);
}

} // namespace
