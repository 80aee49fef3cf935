// The documentation item of printing experiments, run on its own and read at its pauses.
#include "docs/PrintingExperiments.h"
#include "docs_item_run.h"
#include "engine/draw/activity.h"
#include "engine/globals.h"
#include "engine/text/commentbox.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

#include <string>

using namespace lessontest;
using namespace platform;

namespace {

class PrintingExperiments : public LessonRun {
  protected:
    // Runs the item to its end, calling each reader at its screen; the number of pauses seen.
    int runReading(docstest::Readers readers) {
        return docstest::RunItemReading(DocsPrintingExperiments, "docs_experiments", std::move(readers));
    }
};

// How many pixels of an image in the rectangle from (x1, y1) to (x2, y2) have the colour.
int CountColour(const QImage& image, int x1, int y1, int x2, int y2, Color colour) {
    int n = 0;
    for (int y = std::max(0, y1); y <= std::min(image.height() - 1, y2); ++y)
        for (int x = std::max(0, x1); x <= std::min(image.width() - 1, x2); ++x)
            n += fromQRgb(image.pixel(x, y)) == colour;
    return n;
}

std::string Ch(int code) {
    return std::string(1, char(code));
}

// The item's screens have no title; they are told apart by what they show on the panel and in
// its boxes, and the steps that add to the same text by which pause showing it they are.
docstest::Screen Showing(const std::string& text, int nth = 1) {
    return {docstest::kNoHeading, text, nth};
}

} // namespace

TEST_F(PrintingExperiments, RunsEveryStepAndEndsWithTheRulerOverThePanel) {
    Color cornerBefore = vbYellow;
    const int pauses = runReading({{Showing("hello sir yes", 5), [&] {
                                        cornerBefore = fromQRgb(frmPR->pnlLesson.image().pixel(16, 5));
                                    }}});
    EXPECT_EQ(pauses, 32);
    // The ruler's yellow cell outlines come after the last pause.
    EXPECT_NE(cornerBefore, vbYellow);
    EXPECT_EQ(fromQRgb(frmPR->pnlLesson.image().pixel(16, 5)), vbYellow);
    EXPECT_EQ(fromQRgb(frmPR->pnlLesson.image().pixel(testsupport::cellLeft(3), testsupport::cellTop(22))),
              vbYellow);
}

TEST_F(PrintingExperiments, TableIsDrawnInCommentBoxOneThroughTheSharedReference) {
    std::vector<TextRun> runs;
    QImage box;
    PictureBox* shared = nullptr;
    bool shown = false;
    runReading({{Showing("Year Depreciation"), [&] {
                     shared = gCtrl;
                     shown = frmPR->picCommentBox[1].Visible();
                     runs = frmPR->picCommentBox[1].transcript();
                     box = frmPR->picCommentBox[1].image().copy();
                 }}});
    EXPECT_EQ(shared, &frmPR->picCommentBox[1]);
    EXPECT_TRUE(shown);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Year  Depreciation  Accum Dep  Book Value");
    EXPECT_EQ(runs[1].text, "  1       $2000       $2000      $12,000");
    EXPECT_EQ(runs[2].text, "  2       $2000       $4000      $10,000");
    EXPECT_EQ(runs[0].color, vbBlue);
    EXPECT_EQ(runs[0].font.name, "Courier New");
    // In the box's scale of 42.5 by 5.8 units: text from x 1 at y 0.5, 2 and 3.
    const double ux = box.width() / 42.5, uy = box.height() / 5.8;
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(runs[k].x, ux, 1);
    EXPECT_NEAR(runs[0].y, 0.5 * uy, 1);
    EXPECT_NEAR(runs[1].y, 2 * uy, 1);
    EXPECT_NEAR(runs[2].y, 3 * uy, 1);
    // Four black underlines at y 1.6, with gaps between the column heads.
    const int y = int(1.6 * uy);
    for (auto [from, to] : {std::pair{1.0, 5.0}, {7.0, 18.8}, {21.0, 30.0}, {32.0, 42.0}})
        EXPECT_GT(CountColour(box, int(from * ux) + 1, y - 1, int(to * ux) - 1, y + 1, vbBlack),
                  (to - from) * ux)
            << from;
    EXPECT_EQ(CountColour(box, int(5 * ux) + 2, y - 1, int(7 * ux) - 2, y + 1, vbBlack), 0);
}

TEST_F(PrintingExperiments, GraphBoxDrawsPiRadicalAndDegreeWithLinesBetweenItsLetters) {
    std::vector<TextRun> runs;
    QImage box;
    bool shown = false;
    runReading({{Showing("cos(30"), [&] {
                     shown = frmPR->picGraph2D[1].Visible();
                     runs = frmPR->picGraph2D[1].transcript();
                     box = frmPR->picGraph2D[1].image().copy();
                 }}});
    EXPECT_TRUE(shown);
    std::string printed;
    for (const TextRun& r : runs) {
        printed += r.text;
        EXPECT_EQ(r.color, vbBlack);
    }
    EXPECT_EQ(printed, "2 2cos(30)"); // the three codes are drawn, not printed
    ASSERT_EQ(runs.size(), 10u);
    // The drawn characters lie in the gaps the advances left: after the first "2", after the
    // blank and after the "0", inside the box.
    const int top = runs[0].y, bottom = top + 30;
    const auto inkBetween = [&](const TextRun& before, const TextRun& after, int beforeWidth) {
        return CountColour(box, before.x + beforeWidth + 1, top, after.x - 1, bottom, vbBlack);
    };
    PictureBox& graph = frmPR->picGraph2D[1];
    graph.setScaleMode(vbPixels);
    const int two = int(graph.TextWidth("2")), blank = int(graph.TextWidth(" ")),
              zero = int(graph.TextWidth("0"));
    EXPECT_GT(inkBetween(runs[0], runs[1], two), 15);   // pi
    EXPECT_GT(inkBetween(runs[1], runs[2], blank), 15); // radical
    EXPECT_GT(inkBetween(runs[8], runs[9], zero), 6);   // degree
}

TEST_F(PrintingExperiments, RaisedDigitsOfTheTheoremStandAsExponents) {
    std::vector<TextRun> runs;
    runReading({{Showing("The Pythagorean Theorem states the following"),
                 [&] { runs = frmPR->picCommentBox[1].transcript(); }}});
    std::vector<TextRun> twos;
    for (const TextRun& r : runs)
        if (r.text == "2") twos.push_back(r);
    ASSERT_EQ(twos.size(), 3u); // a, b and c squared
    for (const TextRun& r : twos)
        EXPECT_EQ(r.font.size, 10);
    for (const TextRun& r : runs)
        EXPECT_EQ(r.text.find(Ch(145)), std::string::npos);
}

TEST_F(PrintingExperiments, WordOnAShadowedBoxStandsOnTheBoxColour) {
    QImage lower;
    std::string panel;
    runReading({{Showing("Exponents", 4), [&] {
                     lower = frmPR->pnlLesson.image().copy();
                     panel = Runs(frmPR->pnlLesson);
                 }}});
    // The last two boxes hold their word two rows below the box's top, like the first two.
    EXPECT_TRUE(Has(panel, At(18, 4, "Exponents")));
    EXPECT_TRUE(Has(panel, At(18, 23, "Exponents")));
    const int y1 = testsupport::cellTop(18), y2 = y1 + 24;
    for (auto [x, fill] :
         {std::pair{testsupport::cellLeft(4), kGrey224}, {testsupport::cellLeft(23), vbCyan}}) {
        const int all = 9 * 16 * 25;
        EXPECT_EQ(CountColour(lower, x, y1, x + 9 * 16 - 1, y2, fill) +
                      CountColour(lower, x, y1, x + 9 * 16 - 1, y2, vbBlack),
                  all);
        EXPECT_GT(CountColour(lower, x, y1, x + 9 * 16 - 1, y2, vbBlack), 100);
    }
    // The shadow shows below and right of the box.
    EXPECT_EQ(fromQRgb(lower.pixel(testsupport::cellLeft(36) + 1, testsupport::cellTop(16) + 14)), kGrey224);
}

TEST_F(PrintingExperiments, SpecialCodesPrintedByTheFontAndDrawnByTheGlyphWriter) {
    std::vector<TextRun> runs;
    QImage panel;
    runReading({{Showing("Let's see how it looks at this size", 2), [&] {
                     runs = frmPR->pnlLesson.transcript();
                     panel = frmPR->pnlLesson.image().copy();
                 }}});
    const std::string codes = Ch(130) + " " + Ch(141) + " " + Ch(248) + " " + Ch(249);
    bool plain = false;
    for (const TextRun& r : runs) {
        plain |= r.text == codes && r.x == 12 && r.y == 20;
        // The glyph writer's row holds no run of the raised minus or the cross: it draws them.
        if (r.y >= 75 && r.y <= 85) {
            EXPECT_EQ(r.text.find(Ch(130)), std::string::npos);
            EXPECT_EQ(r.text.find(Ch(141)), std::string::npos);
        }
    }
    EXPECT_TRUE(plain);
    const int y = testsupport::cellTop(5);
    EXPECT_GT(CountColour(panel, 16, y, 31, y + 24, vbBlack), 4);       // raised minus in column 1
    EXPECT_GT(CountColour(panel, 16 + 32, y, 63, y + 24, vbBlack), 10); // cross in column 3
}

TEST_F(PrintingExperiments, OneExpressionAtThreeExponentSizes) {
    std::vector<TextRun> runs;
    runReading({{Showing("xaxb=xa+b", 3), [&] { runs = frmPR->picCommentBox[1].transcript(); }}});
    std::vector<std::pair<int, double>> exponents; // y and size of the "+" of each "a+b"
    for (const TextRun& r : runs)
        if (r.text == "+") exponents.emplace_back(r.y, r.font.size);
    ASSERT_EQ(exponents.size(), 3u);
    EXPECT_EQ(exponents[0].second, 12);
    EXPECT_EQ(exponents[1].second, 10);
    EXPECT_EQ(exponents[2].second, 8);
    EXPECT_LT(exponents[0].first, exponents[1].first);
    EXPECT_LT(exponents[1].first, exponents[2].first);
}

TEST_F(PrintingExperiments, WiperBoxBuildsTheExpressionPieceByPieceInRed) {
    std::vector<TextRun> runs;
    bool shown = false;
    runReading({{Showing("hello sir yes", 5), [&] {
                     runs = frmPR->picWiperBox.transcript();
                     shown = frmPR->picWiperBox.Visible();
                 }}});
    EXPECT_TRUE(shown);
    std::string letters;
    for (const TextRun& r : runs) {
        for (char ch : r.text)
            if (ch != ' ' && static_cast<unsigned char>(ch) < 128) letters += ch;
        EXPECT_EQ(r.color, vbRed);
    }
    EXPECT_EQ(letters, "xaxb=xa+b");
}

TEST_F(PrintingExperiments, LeavingAtAPauseEndsTheItem) {
    const docstest::LeaveOutcome left =
        docstest::LeaveAtScreen(DocsPrintingExperiments, Showing("xaxb=xa+b"));
    EXPECT_TRUE(left.reached);
    EXPECT_TRUE(left.endedByLeave);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_TRUE(frmPR->picCommentBox[1].Visible()); // the box of the exponent sizes
    EXPECT_FALSE(frmPR->picWiperBox.Visible());
    EXPECT_NE(fromQRgb(frmPR->pnlLesson.image().pixel(16, 5)), vbYellow);
}
