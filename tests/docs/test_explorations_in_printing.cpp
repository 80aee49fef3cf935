// The documentation item on printing in colour, run on its own and read at its pauses.
#include "docs/ExplorationsInPrinting.h"
#include "docs_item_run.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

using namespace lessontest;
using namespace platform;

namespace {

class ExplorationsInPrinting : public LessonRun {
  protected:
    // Runs the item to its end, calling each reader at its screen; the number of pauses seen.
    int runReading(docstest::Readers readers) {
        return docstest::RunItemReading(DocsExplorationsInPrinting, "docs_explorations", std::move(readers));
    }
};

// The run of a text on the panel; empty when it is not there.
TextRun RunOf(const std::string& text) {
    for (const TextRun& run : frmPR->pnlLesson.transcript())
        if (run.text == text) return run;
    return {};
}

// How many pixels of the panel in the rectangle from (x1, y1) to (x2, y2) have the colour.
int CountColour(const QImage& image, int x1, int y1, int x2, int y2, Color colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += fromQRgb(image.pixel(x, y)) == colour;
    return n;
}

// The pixels of the light cyan reminder box drawn from row top down three rows, columns 5 to 35.
int BlueInReminderBox(const QImage& image, int top) {
    const int y1 = testsupport::cellTop(top) + 4, y2 = testsupport::cellTop(top + 3) + 4 + 24;
    return CountColour(image, testsupport::cellLeft(5), y1, testsupport::cellLeft(35) + 15, y2, vbBlue);
}

// The item keeps its title on every screen; its screens are told apart by what they show.
docstest::Screen Showing(const std::string& text, int nth = 1) {
    return {"Explorations in Printing", text, nth};
}

} // namespace

TEST_F(ExplorationsInPrinting, ShowsNineScreensUnderTheInvertedTitleAndReturnsAfterTheLast) {
    std::string first, second, last;
    QImage title;
    bool wiperShown = true;
    const int pauses = runReading({
        {Showing("SO MANY WAYS"),
         [&] {
             first = Runs(frmPR->pnlLesson);
             title = frmPR->pnlLesson.image().copy();
         }},
        {Showing("The backcolor is BLUE."), [&] { second = Runs(frmPR->pnlLesson); }},
        {Showing("We have SUBs for the Wiper Box that are like"),
         [&] {
             last = Words(frmPR->pnlLesson);
             wiperShown = frmPR->picWiperBox.Visible();
         }},
    });
    EXPECT_EQ(pauses, 27);
    EXPECT_TRUE(Has(first, At(3, 1, "Explorations in Printing")));
    EXPECT_TRUE(Has(first, At(5, 1, "i have ")));
    // The 24 title cells show white where the panel is blue; the cell after them stays blue.
    EXPECT_EQ(fromQRgb(title.pixel(16 + 1, testsupport::cellTop(3) + 8)), vbWhite);
    EXPECT_EQ(fromQRgb(title.pixel(testsupport::cellLeft(24) + 14, testsupport::cellTop(3) + 8)), vbWhite);
    EXPECT_EQ(fromQRgb(title.pixel(testsupport::cellLeft(25) + 2, testsupport::cellTop(3) + 8)), vbBlue);
    EXPECT_TRUE(Has(second, "Lesson Screen - frmPR.pnlLesson"));
    EXPECT_TRUE(Has(last, "WiperBox-frmPR.picWiperBox"));
    EXPECT_TRUE(Has(last, "controlslikethelblNotes()controlsorthepicCommentBox()controls."));
    EXPECT_FALSE(wiperShown);
}

TEST_F(ExplorationsInPrinting, SectionHeadingIsYellowOverARedShadowInTheMiddle) {
    std::vector<TextRun> runs;
    runReading({{Showing("The backcolor is BLUE."), [&] {
                     for (const TextRun& run : frmPR->pnlLesson.transcript())
                         if (run.text == "Lesson Screen - frmPR.pnlLesson") runs.push_back(run);
                 }}});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, vbRed);
    EXPECT_EQ(runs[1].color, vbYellow);
    EXPECT_EQ(runs[0].x - runs[1].x, 1); // the shadow one pixel off the text
    EXPECT_EQ(std::abs(runs[0].y - runs[1].y), 1);
    EXPECT_EQ(runs[1].font.name, "Times New Roman");
    PictureBox& panel = frmPR->pnlLesson;
    const FontSpec saved = panel.Font();
    panel.setFont(runs[1].font);
    const double width = panel.TextWidth(runs[1].text);
    panel.setFont(saved);
    EXPECT_NEAR(runs[1].x + width / 2, 16 + 320, 2); // centred on the 40 columns
}

TEST_F(ExplorationsInPrinting, ColourRoutinesAreNamedInCyanOnTheirRows) {
    std::string panel;
    TextRun header, setColor;
    runReading({{Showing("Sub WordWrap s$"), [&] {
                     panel = Runs(frmPR->pnlLesson);
                     header = RunOf("Sub Header");
                     setColor = RunOf("Sub SetColor");
                 }}});
    for (const auto& [row, name] :
         std::initializer_list<std::pair<double, std::string>>{{7.5, "Sub Header"},
                                                               {11, "Sub RestoreMivraFont"},
                                                               {14.5, "Sub SetColor"},
                                                               {16, "Sub RestoreColor"},
                                                               {18.5, "Sub isColorPrint s$, colr&"},
                                                               {22, "Sub WordWrap s$"}})
        EXPECT_TRUE(Has(panel, At(row, 1, name))) << name;
    EXPECT_EQ(header.color, vbCyan);
    EXPECT_EQ(setColor.color, vbCyan);
    EXPECT_TRUE(Has(panel, At(14.5, 13, " - ")));
    EXPECT_TRUE(Has(panel, "font (Mivra, Bold 15) and sets forecolor"));
}

TEST_F(ExplorationsInPrinting, RedLineLeavesTheTextColourCyanBesideItsCode) {
    std::string code;
    std::map<std::string, Color> colour;
    std::string panel;
    bool codeShown = false;
    runReading({{Showing("(new screen)"), [&] {
                     panel = Runs(frmPR->pnlLesson);
                     codeShown = frmPR->picCommentBox[1].Visible();
                     for (const TextRun& run : frmPR->pnlLesson.transcript())
                         colour[run.text] = run.color;
                     code = Flat(frmPR->picCommentBox[1]);
                 }}});
    EXPECT_TRUE(Has(panel, At(8, 1, "(new screen)")));
    EXPECT_TRUE(Has(panel, At(11, 1, "i'm red just for this line")));
    EXPECT_TRUE(Has(panel, At(15, 1, "Forecolor is white")));
    EXPECT_EQ(colour["Forecolor is cyan"], vbCyan);
    EXPECT_EQ(colour["i'm red just for this line"], vbRed);
    EXPECT_EQ(colour["Forecolor is still cyan"], vbCyan);
    EXPECT_EQ(colour["embedded color codes"], vbYellow);
    EXPECT_EQ(colour["Forecolor is white"], vbWhite); // the last one, after SetColor white
    EXPECT_TRUE(codeShown);
    EXPECT_EQ(code,
              "GoSub 1600 isPrint \"Forecolor is white\" SetColor vbCyan isPrint \"Forecolor is cyan\" "
              "isColorPrint \"i'm red just for this line\", vbRed isPrint \"Forecolor is still cyan\" "
              "WordWrap \"But /yembedded color codes/z are OK\" GoSub 1600 isPrint \"Forecolor is white\" ");
}

TEST_F(ExplorationsInPrinting, ReminderShowsBlueCellsUntilTheBackgroundIsKept) {
    QImage erased, kept;
    std::string screen7, screen8, code8;
    runReading({
        {Showing("were produced by the code below the box."),
         [&] {
             erased = frmPR->pnlLesson.image().copy();
             screen7 = Runs(frmPR->pnlLesson);
         }},
        {Showing("Here's the code that produced the box and the printing in the box"),
         [&] {
             kept = frmPR->pnlLesson.image().copy();
             screen8 = Runs(frmPR->pnlLesson);
             code8 = Flat(frmPR->picCommentBox[1]);
         }},
    });
    // Wrapped between the indent column 6 and column 34, on two lines inside the box.
    EXPECT_TRUE(Has(screen7, At(9, 6, "Don't forget to simplify") + At(10, 6, "before solving!")));
    EXPECT_TRUE(Has(screen8, At(12, 6, "Don't forget to simplify") + At(13, 6, "before solving!")));
    EXPECT_GT(BlueInReminderBox(erased, 8), 1000);
    EXPECT_EQ(BlueInReminderBox(kept, 11), 0);
    EXPECT_GT(CountColour(kept, testsupport::cellLeft(6), testsupport::cellTop(12) + 4,
                          testsupport::cellLeft(31), testsupport::cellTop(13) + 4, vbBlack),
              100);
    // The listing gives the rows that this screen drew at.
    EXPECT_TRUE(Has(code8, "isDrawBoxFilled 11, 5, 14, 35, RGB(128, 255, 255) SetDontEraseBackground "
                           "SetColor vbBlack Locate 12, 6 WordWrapIndentNarrow \"Don't forget to simplify "
                           "before solving!\", 6, 34"));
}

TEST_F(ExplorationsInPrinting, LeavingAtAPauseEndsTheItem) {
    const docstest::LeaveOutcome left =
        docstest::LeaveAtScreen(DocsExplorationsInPrinting, Showing("Sub WordWrap s$"));
    EXPECT_TRUE(left.reached);
    EXPECT_TRUE(left.endedByLeave);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_TRUE(Has(Words(frmPR->pnlLesson), "SubWordWrap")); // the leave came on screen 4
    EXPECT_FALSE(Has(Words(frmPR->pnlLesson), "(newscreen)"));
}
