// Glyph-sheet copies, note boxes, gallery slots, the print-cell table, the rules panel, graph
// boxes, fine-grid drawing and text with drawn characters in any picture box.
#include "draw_fixture.h"
#include "engine/draw/ctrltext.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/graph.h"
#include "engine/draw/pictures.h"
#include "engine/draw/rules.h"
#include "engine/text/gallery_art.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "shell/frmRulesAndHints.h"
#include "support/captions.h"
#include "support/cells.h"
#include "support/ink.h"
#include "support/screens.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::raster::pixel;

// Two blocks match only when the 16 by 25 pixel area at (x, y) of dest equals, as a QImage, the
// same-sized area at (sx, sy) of the glyph sheet.
bool sameCell(const QImage& dest, int x, int y, const QImage& sheet, int sx, int sy) {
    return dest.copy(x, y, 16, 25) == sheet.copy(sx, sy, 16, 25);
}

TEST_F(DrawTest, SpecialCharactersComeFromTheirBandAndCell) {
    const QImage& sheet = frmHoldPictures->picGallery(kGlyphSheetPicture).image();
    ASSERT_EQ(sheet.size(), QSize(921, 455));
    struct Case {
        int code, sx, sy;
    };
    // Codes advance 16 pixels along a band of 43, starting at code 127 at x 20. For example, 169
    // is 42 codes on, so 20 + 42 * 16 = 692, and 170 = 127 + 43 opens the next band, 25 rows down
    // at x 20. By the same count, 230 is 17 codes into the third band: 20 + 17 * 16 = 292 at y
    // 250.
    for (Case c : {Case{127, 20, 200}, Case{169, 692, 200}, Case{170, 20, 225}, Case{230, 292, 250}}) {
        DrawSpecialChar(int16_t(c.code), 100, 200, 1);
        // On the panel the glyph lands 4 rows below the y it was given: y 200 is read back at 204.
        EXPECT_TRUE(sameCell(panel().image(), 100, 204, sheet, c.sx, c.sy)) << c.code;
    }
    platform::PictureBox& wiper = frmPR->picWiperBox;
    // The wiper box is put in pixel scale and given a 300 by 100 pixel size, so the glyph at (10,
    // 20) falls inside it. Move takes 15 units per pixel here.
    wiper.setScaleMode(platform::vbPixels);
    wiper.Move(0, 0, 300 * 15, 100 * 15);
    // With 2 as the fourth argument the glyph goes to the wiper box and is read from rows lower on
    // the sheet: code 249 is 36 codes into its band (x 596) but at y 336.
    DrawSpecialChar(249, 10, 20, 2);
    EXPECT_TRUE(sameCell(wiper.image(), 10, 24, sheet, 596, 336));
    platform::PictureBox& answer = frmPR->picAnswer(2);
    answer.Move(0, 0, 300 * 15, 60 * 15);
    // The fifth argument picks picAnswer(2) as the destination; the glyph is read back one row
    // below y 5.
    DrawSpecialChar(255, 30, 5, 3, 2);
    EXPECT_TRUE(sameCell(answer.image(), 30, 6, sheet, 692, 420));
    // Code 126 lies just before the first band, and 4 is not one of the destinations used above;
    // each ends the program.
    EXPECT_THROW(DrawSpecialChar(126, 0, 0, 1), platform::ProgramEnded);
    EXPECT_THROW(DrawSpecialChar(130, 0, 0, 4), platform::ProgramEnded);
}

TEST_F(DrawTest, NotesAreSizedToTheirLabelAndPlacedByRowAndColumn) {
    std::string font = "  tnr ";
    // The font argument is taken by reference. The padded abbreviation comes back rewritten to the
    // full name, and the label takes that font.
    lblNotesPrepare(1, 2, 1, "Note", platform::vbWhite, platform::vbBlack, font, 1, 0, 12);
    EXPECT_EQ(font, "Times New Roman");
    EXPECT_EQ(frmPR->lblNotes(1).Font().name, "Times New Roman");
    const platform::PictureBox& box = frmPR->picNotes(1);
    // Column 2 puts the box 2 * 16 = 32 pixels right of the panel's left edge. Positions are
    // compared in units of 15 per pixel.
    EXPECT_DOUBLE_EQ(box.Left(), panel().Left() + 32 * 15);
    EXPECT_DOUBLE_EQ(box.Top(), panel().Top() + 5 * 15);
    EXPECT_GT(box.Width(), 0);
    EXPECT_DOUBLE_EQ(box.Width(), frmPR->lblNotes(1).Width());
    EXPECT_DOUBLE_EQ(box.Height(), frmPR->lblNotes(1).Height());
    // Preparing a note leaves its box hidden until lblNotesShow, and the box takes the label's
    // width and height.
    EXPECT_FALSE(box.Visible());
    lblNotesPrepare(2, 5, 3, "Other", platform::vbWhite, platform::vbBlack, "", 0, 0, 10, "c");
    // An empty font name falls back to MS Sans Serif, and the trailing "c" centres the caption.
    EXPECT_EQ(frmPR->lblNotes(2).Font().name, "MS Sans Serif");
    EXPECT_EQ(frmPR->lblNotes(2).Alignment(), platform::vbCenter);
    lblNotesShow(2);
    EXPECT_TRUE(frmPR->picNotes(2).Visible());
    lblNotesHide(2);
    EXPECT_FALSE(frmPR->picNotes(2).Visible());
}

// A note takes the same size whatever it showed before, and its caption stays clear of the
// edges of its box.
TEST_F(DrawTest, ANoteIsSizedAlikeAfterOtherNotesAndItsCaptionClearsItsBox) {
    const auto finalAnswer = [] {
        // The caption has two lines, padded with spaces. The column is fractional, and the font is
        // given as an upper-case abbreviation.
        lblNotesPrepare(1, 5.7f, 20, " Our final \r\n answer ", platform::vbWhite, platform::vbBlue, "TNR",
                        -1, 0, 14, "C");
        return frmPR->picNotes(1).Width();
    };
    const double first = finalAnswer();
    // A note of different text, colour and size fills slot 1 between the two calls. Both later
    // calls must still give the first width.
    lblNotesPrepare(1, 5, 3, " Final Answer ", platform::vbCyan, platform::vbBlack, "", -1, 0, 12);
    EXPECT_EQ(finalAnswer(), first);
    EXPECT_EQ(finalAnswer(), first);
    lblNotesShow(1);
    // Each caption that clippedCaptions reports as cut by its box becomes one failure.
    for (const std::string& c : testsupport::clippedCaptions(frmPR->window()))
        ADD_FAILURE() << c;
}

TEST_F(DrawTest, GallerySlotTakesTheStoredPicture) {
    // NOBORDER sets border style 0 on the slot and also on the stored gallery picture it copies.
    picGalleryImagePrepare(1, 16, 10, 4, NOBORDER);
    const platform::PictureBox& slot = frmPR->picGalleryImage(1);
    EXPECT_EQ(slot.BorderStyle(), 0);
    EXPECT_EQ(frmHoldPictures->picGallery(16).BorderStyle(), 0);
    EXPECT_EQ(slot.image(), art::galleryPicture(16));
    EXPECT_DOUBLE_EQ(slot.Left(), panel().Left() + 80 * 15);
    // Border style 2 ends the program.
    EXPECT_THROW(picGalleryImagePrepare(1, 16, 10, 4, 2), platform::ProgramEnded);
}

bool anyPixel(const QImage& img, const QRect& area, QRgb colour) {
    // Both bounds are inclusive, since QRect::bottom() and right() are the last row and column
    // inside the rectangle.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == colour) return true;
    return false;
}

bool allPixels(const QImage& img, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) != colour) return false;
    return true;
}

TEST(GalleryArt, LessonPicturesHaveTheirSizeAndGround) {
    struct Case {
        int index, w, h;
        QRgb ground;
    };
    const QRgb white = qRgb(255, 255, 255), cyan = qRgb(198, 255, 255), card = qRgb(192, 255, 255);
    for (Case c : {Case{2, 150, 150, white}, Case{4, 221, 88, white}, Case{5, 125, 125, white},
                   Case{7, 340, 80, qRgb(0, 0, 255)}, Case{9, 330, 320, qRgb(255, 255, 192)},
                   Case{10, 310, 132, white}, Case{11, 550, 137, card}, Case{12, 458, 77, card},
                   Case{13, 494, 101, card}, Case{14, 470, 97, card}, Case{15, 491, 189, cyan},
                   Case{16, 229, 117, cyan}, Case{17, 387, 117, cyan}}) {
        const QImage img = art::galleryPicture(c.index);
        EXPECT_EQ(img.size(), QSize(c.w, c.h)) << c.index;
        // The ground colour is read two pixels in from the lower right corner of each picture.
        EXPECT_EQ(img.pixel(c.w - 2, c.h - 2), c.ground) << c.index;
    }
    // An index with no picture gives a null image, not an error.
    EXPECT_TRUE(art::galleryPicture(34).isNull());
}

// The Order of Operations walk-through points its arrow at x 10..95 of picture 9 and slides the
// band x 5..97 between the rules, erasing in the chart's pale yellow: the band must hold nothing
// else, and each rule's first line must sit where the arrow stops.
TEST(GalleryArt, ArrowChartLeavesTheBandFreeAndRulesWhereTheArrowStops) {
    const QImage img = art::galleryPicture(9);
    const QRgb yellow = qRgb(255, 255, 192), black = qRgb(0, 0, 0);
    // The rectangle spans x 5..97 and y 65..283, so every pixel of the band must be the chart's
    // yellow.
    EXPECT_TRUE(allPixels(img, QRect(5, 65, 93, 283 - 65 + 1), yellow));
    for (int row : {75, 147, 209, 273}) {
        // The first query looks within 2 rows of the stop, over x 100..299. The second looks
        // within 10 rows, near the band's edge at x 100..139.
        EXPECT_TRUE(anyPixel(img, QRect(100, row - 2, 200, 5), black)) << row;
        EXPECT_TRUE(anyPixel(img, QRect(100, row - 10, 40, 21), black)) << row;
    }
    // Nothing of the rules between two arrow stops' bands but their second lines.
    EXPECT_TRUE(allPixels(img, QRect(0, 110, 330, 20), yellow));         // rule 2 has a single line
    EXPECT_TRUE(anyPixel(img, QRect(60, 10, 210, 30), qRgb(0, 0, 255))); // the blue heading
}

TEST(GalleryArt, DoThisFirstShowsWhiteExpressionAndLightBlueNote) {
    const QImage img = art::galleryPicture(7);
    EXPECT_TRUE(anyPixel(img, QRect(10, 20, 150, 40), qRgb(255, 255, 255)));
    EXPECT_TRUE(anyPixel(img, QRect(230, 20, 100, 40), qRgb(128, 224, 255))); // "do this first"
}

TEST(GalleryArt, TransparentPictureIsWhiteInItsMiddle) {
    // Laid over the panel's text, only its frame shows.
    EXPECT_TRUE(allPixels(art::galleryPicture(2), QRect(20, 40, 110, 70), qRgb(255, 255, 255)));
}

TEST_F(DrawTest, PrintCellTableIsPlacedAndMovesByWholePixels) {
    // The table is placed 305 pixels down and 32 pixels in, 608 pixels wide. Cells 1 to 9 are
    // shown and cell 10 is not.
    picPrintCellBoxPrepare1(14);
    platform::PictureBox& box = frmPR->picPrintCellBox;
    EXPECT_DOUBLE_EQ(box.Top(), panel().Top() + 305 * 15);
    EXPECT_DOUBLE_EQ(box.Left(), panel().Left() + 32 * 15);
    EXPECT_DOUBLE_EQ(box.Width(), 608 * 15);
    EXPECT_TRUE(frmPR->picPrintCell(9).Visible());
    EXPECT_FALSE(frmPR->picPrintCell(10).Visible());
    EXPECT_EQ(frmPR->lblPrintCell(2).Caption(), "\rQuantity");
    picPrintCellPrint(2, "4.56", platform::vbBlack);
    const platform::PictureBox& cell = frmPR->picPrintCell(2);
    ASSERT_EQ(cell.transcript().size(), 1u);
    // The printed text is centred: its x is half of what the cell's scale width leaves after the
    // text width, within a pixel.
    EXPECT_NEAR(cell.transcript()[0].x, (cell.ScaleWidth() - cell.TextWidth("4.56")) / 2, 1);

    const double top = box.Top(), left = box.Left();
    const double t0 = platform::clockSeconds();
    // A move of 2.5 rows covers 62 pixels, not 62.5: the box moves by whole pixels, 25 to a row.
    // The virtual clock advances one 0.005 step for each pixel moved.
    picPrintCellBoxMove(2.5f, 0, "V", 0);
    EXPECT_DOUBLE_EQ(box.Top(), top + 62 * 15);
    EXPECT_NEAR(platform::clockSeconds() - t0, 62 * 0.005, 1e-6);
    std::string dir = "v";
    // Another row down and two columns left brings the total to 3.5 rows, 87 pixels, and moves the
    // box 2 * 16 pixels left. The lower-case direction is rewritten through the reference.
    picPrintCellBoxMove(1, -2, dir, 0);
    EXPECT_EQ(dir, "V");
    EXPECT_DOUBLE_EQ(box.Top(), top + 87 * 15);
    EXPECT_DOUBLE_EQ(box.Left(), left - 32 * 15);
    // A zero-length move and an unknown direction letter both end the program.
    EXPECT_THROW(picPrintCellBoxMove(0, 0, "H", 0), platform::ProgramEnded);
    EXPECT_THROW(picPrintCellBoxMove(1, 1, "X", 0), platform::ProgramEnded);
}

TEST_F(DrawTest, RulesPanelAndRoutineList) {
    // The rules box is 280 by 275 pixels. Column 21 puts it 21 * 16 = 336 pixels in.
    DisplayRulesAndReminders(10, 21, 17.5, 11);
    const platform::PictureBox& rules = frmPR->picRules1;
    EXPECT_EQ(rules.pixelWidth(), 280);
    EXPECT_EQ(rules.pixelHeight(), 275);
    EXPECT_DOUBLE_EQ(rules.Left(), panel().Left() + (20 * 16 + 16) * 15);
    EXPECT_DOUBLE_EQ(frmPR->lstRules1.Height(), 225);
    // The routine list stands on the panel's cells: row 5, column 0.5, 19.5 by 9 cells.
    lstDrawingSubsPrepare(5, 0.5, 19.5, 9);
    EXPECT_DOUBLE_EQ(frmPR->lstDrawingSubs.Top(), panel().Top() + testsupport::cellTop(5) * 15);
    // Column 0.5 gives 0.5 * 16 = 8 pixels, written here as -8 + 16.
    EXPECT_DOUBLE_EQ(frmPR->lstDrawingSubs.Left(), panel().Left() + (-8 + 16) * 15);
    EXPECT_DOUBLE_EQ(frmPR->lstDrawingSubs.Width(), 19.5 * 16 * 15);
    EXPECT_DOUBLE_EQ(frmPR->lstDrawingSubs.Height(), 9 * 25 * 15);
}

TEST_F(DrawTest, HintsPictureGoesIntoTheHintsWindow) {
    DisplayRulesAndHintsPicture(1, NOBORDER);
    const platform::PictureBox& target = frmRulesAndHints->picRulesAndHints;
    EXPECT_EQ(target.BorderStyle(), 0);
    // The hints window shows the very image of gallery picture 1, 120 by 60 pixels. A border style
    // of 2 ends the program, as in the gallery slots.
    EXPECT_EQ(target.image(), frmHoldRulesAndHintsPics->picRulesGallery(1).image());
    EXPECT_EQ(target.image().size(), QSize(120, 60));
    EXPECT_THROW(DisplayRulesAndHintsPicture(1, 2), platform::ProgramEnded);
    frmRulesAndHints.Unload();
}

TEST_F(DrawTest, NumberLineOnAGraphBox) {
    // The graph box is 640 by 170 pixels and stays hidden until its axes are drawn.
    picGraph2DPrepare(1, 3, 0.5, 40, 6.8);
    platform::PictureBox& box = frmPR->picGraph2D(1);
    EXPECT_EQ(box.pixelWidth(), 640);
    EXPECT_EQ(box.pixelHeight(), 170);
    EXPECT_DOUBLE_EQ(box.Left(), panel().Left() + 24 * 15);
    EXPECT_DOUBLE_EQ(box.Top(), panel().Top() + 30 * 15);
    EXPECT_FALSE(box.Visible());
    picGraph2DDrawAxes(1, "arrows", 2);
    EXPECT_TRUE(box.Visible());
    EXPECT_DOUBLE_EQ(box.FontSize(), 12);
    std::vector<std::string> texts;
    for (const auto& run : box.transcript())
        texts.push_back(run.text);
    // With a step of 2 the labels run -6..6. A negative label prints its minus and its digits as
    // separate runs, and the two arrowheads are printed last, right before left.
    EXPECT_EQ(texts, (std::vector<std::string>{"-", "6", "-", "4", "-", "2", "0", "2", "4", "6", ">", "<"}));
    EXPECT_EQ(pixel(box.image(), 320, 85), platform::vbBlack); // axis through the middle
    EXPECT_EQ(pixel(box.image(), 40, 98), platform::vbBlack);  // tick at -7
    // The "arrows" keyword is matched case-sensitively, and graph box 6 cannot be shown; each ends
    // the program.
    EXPECT_THROW(picGraph2DDrawAxes(1, "Arrows", 2), platform::ProgramEnded);
    EXPECT_THROW(picGraph2DShow(6), platform::ProgramEnded);
}

// The rows of an area's columns first to last that hold ink: how tall the mark there is.
int InkHeight(const QImage& image, int first, int last, int top, QRgb ground) {
    int high = image.height(), low = -1;
    for (int x = first; x <= last; ++x)
        for (int y = top; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF)) {
                high = std::min(high, y);
                low = std::max(low, y);
            }
    // With no ink found, low stays -1 and high stays the image height, so the result is minus the
    // height.
    return low - high + 1;
}

// Each label, a negative one's sign and digits together, stands centred on its tick: its ink
// reaches as far left of the tick as right of it, give or take the pixel a glyph's bearing adds.
// A negative label's minus stands apart from its digits: the first mark of its ink is a bar no
// more than two pixels high, with a clear column before the first digit.
TEST_F(DrawTest, NumberLineLabelsStandCentredOnTheirTicks) {
    for (double step : {2.0, 4.0, 6.0, 8.0}) {
        SCOPED_TRACE(step);
        // The box is prepared afresh for each step, so each drawing starts on a clear image.
        picGraph2DPrepare(1, 3, 0.5, 38.5, 2.9);
        picGraph2DDrawAxes(1, "arrows", step);
        const QImage& image = frmPR->picGraph2D(1).image();
        const int axis = image.height() / 2;
        // Ticks reach a sixth of the height above and below the axis, between the arrowheads at
        // the ends; the labels stand below them.
        const int sixth = image.height() / 6, w = image.width();
        const auto ticks =
            testsupport::InkMarks(image, QRect(w / 20, axis - sixth / 2, w * 18 / 20, 1), 0xFFFFFF, 0);
        const auto labels =
            testsupport::InkMarks(image, QRect(0, axis + sixth + 1, w, image.height()), 0xFFFFFF, 3);
        ASSERT_EQ(ticks.size(), 15u);
        ASSERT_EQ(labels.size(), 7u);
        for (size_t i = 0; i < labels.size(); ++i) {
            // Only every second tick is labelled, starting with the second, so label i stands
            // under tick 2i + 1.
            const int tick = ticks[2 * i + 1].first;
            const int leftReach = tick - labels[i].first, rightReach = labels[i].second - tick;
            EXPECT_LE(std::abs(leftReach - rightReach), 2) << "label " << i << " from " << labels[i].first
                                                           << " to " << labels[i].second << ", tick " << tick;
            // Only the first three labels are negative, and only they are checked for a separate
            // minus.
            if (i >= 3) continue;
            const int top = axis + sixth + 1;
            const auto parts = testsupport::InkMarks(
                image, QRect(labels[i].first, top, labels[i].second - labels[i].first + 1, image.height()),
                0xFFFFFF, 0);
            ASSERT_GE(parts.size(), 2u) << "label " << i;
            EXPECT_LE(InkHeight(image, parts[0].first, parts[0].second, top, 0xFFFFFF), 2) << "label " << i;
        }
        testsupport::saveScreen(image, QString("numberline_labels_%1.png").arg(step));
    }
}

TEST_F(DrawTest, FineGridPixelsArcsAndFills) {
    // Each fine column is 2 pixels, counted from pixel 17 at fine column 0. For example, column 14
    // gives 17 + 2 * 14 = 49, and -8 gives 17 - 16 = 1.
    EXPECT_EQ(FineXToPixel(0), 17);
    EXPECT_EQ(FineXToPixel(1), 19);
    EXPECT_EQ(FineXToPixel(14), 49);
    EXPECT_EQ(FineXToPixel(-8), 1);
    EXPECT_EQ(FineYToPixel(6), 1);
    EXPECT_EQ(FineYToPixel(7), 2);
    EXPECT_EQ(FineYToPixel(9), 9);
    EXPECT_EQ(FineYToPixel(16), 31);
    // A full circle of radius 10 around fine point (70, 80) reaches 18 pixels right of and above
    // its centre.
    isDrawArcFine(70, 80, 10, 1, 1, 0, 359);
    const int cx = FineXToPixel(70), cy = FineYToPixel(80);
    EXPECT_EQ(px(cx + 18, cy), platform::vbWhite);
    EXPECT_EQ(px(cx, cy - 18), platform::vbWhite);
    panel().Cls();
    isDrawArcFine(70, 80, 10, 1, 1, 90, 0); // three quarters, the upper right quarter left out
    EXPECT_EQ(px(cx - 18, cy), platform::vbWhite);
    EXPECT_EQ(px(cx, cy + 18), platform::vbWhite);
    EXPECT_EQ(count(cx + 3, cy - 17, cx + 17, cy - 3, platform::vbWhite), 0);
    panel().Cls();
    // The span from -30 to 30 passes through 0, so the right side is drawn and the left side is
    // not.
    isDrawArcFine(70, 80, 10, 1, 1, -30, 30);
    EXPECT_EQ(px(cx + 18, cy), platform::vbWhite);
    EXPECT_EQ(px(cx - 18, cy), platform::vbBlue);
    panel().Cls();
    panel().Line(300, 400, 360, 450, platform::vbYellow, platform::LineKind::Box);
    // The seed is given y first: (420.5, 330.5) starts the fill at x 330, y 420, inside the yellow
    // box. The fill stops at the yellow border, so x 370 outside stays blue.
    isPaint(420.5, 330.5, platform::vbRed, platform::vbYellow);
    EXPECT_EQ(px(330, 420), platform::vbRed);
    EXPECT_EQ(px(301, 401), platform::vbRed);
    EXPECT_EQ(px(370, 420), platform::vbBlue);
}

TEST_F(DrawTest, TextWithDrawnCharactersAdvancesByTheirWidths) {
    platform::PictureBox& box = frmPR->picGraph2D(2);
    box.setScaleMode(platform::vbPixels);
    box.Move(0, 0, 300 * 15, 100 * 15);
    box.setFontSize(9.75);
    double x = 10;
    // An empty string prints nothing and leaves x where it was.
    ctrlisTextOut(box, "", x, 20);
    EXPECT_EQ(x, 10);
    const double w = box.TextWidth("A"), two = box.TextWidth("2");
    ctrlisTextOut(box, std::string("2") + char(249), x, 20);
    // A drawn character advances x by 1.1 times the width of "A", after the plain "2" advances by
    // its own width.
    EXPECT_NEAR(x, 10 + two + 1.1 * w, 1e-9);
    // After the call the box keeps a font size of 10 and a black ForeColor, although red and size
    // 12 were passed. The run printed for the drawn character is "0" at size 9.
    ctrlisTextOut(box, std::string(1, char(143)), x, 20, platform::vbRed, 12);
    EXPECT_DOUBLE_EQ(box.FontSize(), 10);
    ASSERT_FALSE(box.transcript().empty());
    EXPECT_EQ(box.transcript().back().text, "0");
    EXPECT_DOUBLE_EQ(box.transcript().back().font.size, 9);
    EXPECT_EQ(box.ForeColor(), platform::vbBlack);
}

} // namespace
