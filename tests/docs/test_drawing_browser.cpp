// The documentation item that browses the drawing routines, run on its own: entries of the
// routine list are clicked as a student would, and each page is read at its pause.
#include "docs/DrawingBrowser.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QDir>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace lessontest;
using namespace platform;

namespace {

QListWidget* RoutineList() {
    return qobject_cast<QListWidget*>(frmPR->lstDrawingSubs.widget());
}

// A mouse click on entry index of the routine list, scrolled into view first.
void ClickEntry(int index) {
    QListWidget* list = RoutineList();
    QListWidgetItem* item = list->item(index);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

void ClickContinue() {
    frmPR->cmdNavigate[kNavContinue].click();
}

void ClickReturnToMenu() {
    frmPR->cmdNavigate[kNavReturnToMenu].click();
}

// Whether any pixel of the panel cell (row, col) has the colour.
bool CellHas(const QImage& panel, double row, double col, Color colour) {
    const int x0 = testsupport::cellLeft(col), y0 = testsupport::cellTop(row);
    for (int y = y0; y < y0 + 25; ++y)
        for (int x = x0; x < x0 + 16; ++x)
            if (fromQRgb(panel.pixel(x, y)) == colour) return true;
    return false;
}

// Whether the cells from (row1, col1) to (row2, col2) are all panel blue.
bool CellsBlue(const QImage& panel, int row1, int col1, int row2, int col2) {
    for (int y = testsupport::cellTop(row1); y < testsupport::cellTop(row2 + 1); ++y)
        for (int x = testsupport::cellLeft(col1); x < testsupport::cellLeft(col2 + 1); ++x)
            if (fromQRgb(panel.pixel(x, y)) != vbBlue) return false;
    return true;
}

// What one page shows at its pause.
struct Page {
    int selected = -1;
    std::string usage, description, code;
    QImage panel;
};

Page Seen() {
    return {RoutineList()->currentRow(), Flat(frmPR->picCommentBox[1]), Flat(frmPR->picCommentBox[2]),
            Flat(frmPR->picCommentBox[3]), frmPR->pnlLesson.image().copy()};
}

class DrawingBrowser : public LessonRun {
  protected:
    // Runs the browser until a click leaves it; at pause n (counted from 1) act(n) reads the
    // screen and clicks something. The browser never returns by itself.
    void browse(std::function<void(int)> act) {
        gLessonMode = 9;
        gLessonTitle = "Scientific Notation";
        gNavRequest = 0;
        int pauses = 0;
        testsupport::ScriptedStudent student;
        student.then([&] {
            if (frametest::AtPause()) act(++pauses);
            return false;
        });
        EXPECT_THROW(DocsDrawingBrowser(), PassEnd);
    }
};

// A cell of the panel that holds (or, with present false, lacks) pixels of a colour.
struct Probe {
    double row, col;
    Color colour;
    bool present = true;
};

struct Entry {
    const char* name;
    const char* usage;
    const char* code; // the start of the example code, blanks left out
    std::vector<Probe> probes;
};

const Color W = vbWhite, Y = vbYellow, C = vbCyan, R = vbRed;

const std::vector<Entry> kEntries = {
    {"Bracket",
     "Sub Bracket(rp, cp, wd, th, Optional dir)",
     "Bracket19,28,5,2,2Bracket21,28,6,2,1",
     {{19, 28, W}, {21, 33, W}, {20, 28, W, false}}},
    {"Bracket2",
     "Sub Bracket2(rp, cp, ht, wd, direc$)",
     "Bracket221,28,3,.4,\"L\"Bracket221,34,4,.8,\"R\"",
     {{21, 28, W}, {19, 34, W}}},
    {"isDrawArcLabel",
     "Sub isDrawArcLabel(rp, cp, wd)",
     "Locate20,25:isPrint\"ab\"isDrawArcLabel20,25,2",
     {{19, 25, W}, {19, 34, W}}},
    {"isDrawArrow1Segment",
     "Sub isDrawArrow1Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$)",
     "isDrawArrow1Segment18,25,23,25,vbYellow,\"na\",\"a\"",
     {{18, 25, Y}, {22, 26, Y}, {19, 30, Y}, {23, 37, Y}, {19, 38, Y, false}}},
    {"isDrawArrow2Segment",
     "Sub isDrawArrow2Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$, direction$)",
     "isDrawArrow2Segment22.5,24,18.5,34,vbYellow,\"NA\",\"A\",\"V\"",
     {{23, 24, Y}, {18, 33, Y}, {23, 28, C}, {19, 38, C}}},
    {"isDrawArrow3Segment",
     "Sub isDrawArrow3Segment(rp1, cp1, rp2, cp2, rp3, cp3, rp4, cp4, colr&, startPointArrow$, "
     "endPointArrow$)",
     "isDrawArrow3Segment22,23,22,26,18,26,18,32,vbYellow,\"NA\",\"A\"",
     {{22, 23, Y}, {18, 32, Y}, {23, 35, C}, {20, 38, C}}},
    {"isDrawArrowPointingLeftWithColor",
     "Sub isDrawArrowPointingLeftWithColor(rp, col, colr&, Optional length)",
     "isDrawArrowPointingLeftWithColor19,31,vbYellow,5",
     {{19, 31, Y}, {19, 35, Y}, {19, 36, Y, false}, {21, 32, C}, {21, 33, C, false}}},
    {"isDrawArrowPointingRightWithColor",
     "Sub isDrawArrowPointingRightWithColor(rp, col, colr&, Optional length)",
     "isDrawArrowPointingRightWithColor19,36,vbYellow,5",
     {{19, 32, Y}, {19, 31, Y, false}, {21, 35, C}, {21, 34, C, false}}},
    {"isDrawBox",
     "Sub isDrawBox(rp1, cp1, rp2, cp2, colr, thickness)",
     "isDrawBox19.5,22,21.5,28,vbCyan,1",
     {{19, 22, C}, {20, 25, C, false}, {18, 32, Y}, {20, 34, Y, false}}},
    {"isDrawBoxFilled",
     "Sub isDrawBoxFilled(rp1, cp1, rp2, cp2, colr)",
     "isDrawBoxFilled19.5,22,21.5,28,vbCyan",
     {{20, 25, C}, {20, 34, Y}}},
    {"isDrawBoxInverse",
     "Sub isDrawBoxInverse(rp1, cp1, rp2, cp2)",
     "isDrawBoxInverse18,25,19,38",
     {{18, 38, W}, {18, 24, W, false}, {21, 24, W}}},
    {"isDrawBullet",
     "Sub isDrawBullet(rp, cp, colr, Optional radius)",
     "isDrawBullet20,30,vbCyan",
     {{20, 30, C}, {20, 33, Y}, {20, 36, R}}},
    {"isDrawDiagonalLineWithColor",
     "Sub isDrawDiagonalLineWithColor(rp1, col1, rp2, col2, thickness, colr&)",
     "isDrawDiagonalLineWithColor19,28,23,31,1,vbRed",
     {{19, 28, R}, {23, 31, R}, {23, 34, C}, {23, 37, Y}}},
    {"isDrawHorizLine",
     "Sub isDrawHorizLine(rp, col1, col2, thickness)",
     "isDrawHorizLine19,27,37,1",
     {{19, 27, W}, {21, 37, W}, {20, 30, W, false}}},
    {"isDrawHorizLineWithColor",
     "Sub isDrawHorizLineWithColor(rp, col1, col2, thickness, colr&)",
     "isDrawHorizLineWithColor19,27,37,1,vbCyan",
     {{19, 27, C}, {21, 37, Y}}},
    {"isDrawPoly",
     "Sub isDrawPoly(np, colr&)",
     "gPoly(1,1)=19:gPoly(1,2)=38",
     {{19, 38, Y}, {20, 31, Y}, {21, 34, Y}, {20, 36, Y, false}}},
    {"isDrawRay",
     "Sub isDrawRay(RayDir, rp1, cp1, rp2, cp2, endpt)",
     "isDrawRay5,19,32,21,35,2",
     {{19, 32, W}, {21, 35, W}}},
    {"isDrawRayLabel",
     "Sub isDrawRayLabel(rp, cp, wd)",
     "Locate21,25:isPrint\"ab\"isDrawRayLabel21,25,2",
     {{20, 26, W}, {21, 25, W}}},
    {"isDrawRoundRect",
     "Sub isDrawRoundRect(rp1, cp1, rp2, cp2, drawwid%, colr1&)",
     "isDrawRoundRect19,23,22,35,3,vbYellow",
     {{18, 24, Y}, {22, 36, Y}, {20, 30, Y, false}}},
    {"isDrawRoundRectFilled",
     "Sub isDrawRoundRectFilled(rp1, cp1, rp2, cp2, drawwid%, colr1&, colr2&)",
     "isDrawRoundRectFilled19,23,22,35,3,vbRed,vbYellow",
     {{18, 24, R}, {20, 30, Y}, {20, 30, R, false}}},
    {"isDrawVertLine",
     "Sub isDrawVertLine(col, rp1, rp2, thickness)",
     "isDrawVertLine28,18,22,2",
     {{18, 28, W}, {22, 33, W}, {18, 33, W, false}}},
    {"isDrawVertLineWithColor",
     "Sub isDrawVertLineWithColor(col, rp1, rp2, thickness, colr&)",
     "isDrawVertLineWithColor28,18,22,2,vbCyan",
     {{18, 28, C}, {22, 33, Y}}},
    {"isIntegralSign",
     "Sub isIntegralSign(rp, col, ht)",
     "Locate20,26:isPrint\"xdx\"isIntegralSign20,25,1",
     {{19, 25, W}, {18, 32, W}, {22, 32, W}, {18, 25, W, false}}},
    // The fill starts above the triangle: it reaches the title and leaves the inside blue.
    {"isPaint",
     "Sub isPaint(pixelRow, pixelCol, paintColor&, boundaryColor&)",
     "gPoly(1,1)=19:gPoly(1,2)=38",
     {{17, 21, R}, {3, 5, R}, {20, 36, R, false}}},
    {"Paint2",
     "Sub Paint2(rp, cp, paintColor&, boundaryColor&)",
     "gPoly(1,1)=19:gPoly(1,2)=38",
     {{20, 36, R}, {18, 30, R, false}}},
    {"PaintGraph", "Sub PaintGraph(ByVal indx, X, Y, color, boundary)", "", {}},
};

} // namespace

TEST_F(DrawingBrowser, EachEntryShowsItsUsageItsCodeAndItsDrawing) {
    std::vector<std::string> names;
    std::vector<Page> pages;
    browse([&](int pause) {
        if (pause == 1)
            for (int k = 0; k < RoutineList()->count(); ++k)
                names.push_back(RoutineList()->item(k)->text().toStdString());
        pages.push_back(Seen());
        testsupport::saveScreen(frmPR->window()->grab().toImage(),
                                QString("docs_drawing_%1.png").arg(pause - 1));
        if (pause < int(kEntries.size()))
            ClickEntry(pause);
        else
            ClickReturnToMenu();
    });
    ASSERT_EQ(names.size(), kEntries.size());
    ASSERT_EQ(pages.size(), kEntries.size());
    EXPECT_TRUE(frmPR->lstDrawingSubs.Visible());
    for (size_t k = 0; k < kEntries.size(); ++k) {
        const Entry& entry = kEntries[k];
        const Page& page = pages[k];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(names[k], entry.name);
        EXPECT_EQ(page.selected, int(k));
        EXPECT_EQ(page.usage, std::string(entry.usage) + " ");
        EXPECT_EQ(NoBlanks(page.code).rfind(entry.code, 0), 0u) << page.code;
        EXPECT_FALSE(page.description.empty());
        for (const Probe& p : entry.probes)
            EXPECT_EQ(CellHas(page.panel, p.row, p.col, p.colour), p.present)
                << "cell " << p.row << "," << p.col;
    }
    // The last entry has no example: box 3 stays empty and nothing is drawn beside it.
    EXPECT_EQ(pages.back().code, "");
    EXPECT_TRUE(CellsBlue(pages.back().panel, 18, 21, 23, 40));
}

TEST_F(DrawingBrowser, TitleAndPageTextsAsTheStudentSeesThem) {
    std::string panel, arrowDescription;
    std::vector<TextRun> arrowRuns;
    browse([&](int pause) {
        if (pause == 1) {
            panel = Runs(frmPR->pnlLesson);
            ClickEntry(3);
        } else {
            arrowDescription = Flat(frmPR->picCommentBox[2]);
            arrowRuns = frmPR->picCommentBox[2].transcript();
            ClickReturnToMenu();
        }
    });
    EXPECT_TRUE(Has(panel, At(3, 1, "Drawing in the lesson window")));
    EXPECT_TRUE(Has(arrowDescription, "We can only have HORIZONTAL and VERTICAL segments."));
    EXPECT_TRUE(Has(arrowDescription, "can have the value \"a\" or \"na\"."));
    bool redWord = false;
    for (const TextRun& run : arrowRuns)
        redWord |= run.text.find("VERTICAL") != std::string::npos && run.color == vbRed;
    EXPECT_TRUE(redWord);
}

// Continue draws the page again from a cleared lower panel, so the same page looks the same,
// and a page shows nothing of the one before it.
TEST_F(DrawingBrowser, ContinueRedrawsTheSamePageOnACleanedPanel) {
    std::vector<Page> pages;
    browse([&](int pause) {
        pages.push_back(Seen());
        if (pause == 1)
            ClickEntry(15);
        else if (pause == 2)
            ClickContinue();
        else
            ClickReturnToMenu();
    });
    ASSERT_EQ(pages.size(), 3u);
    const QRect lower(0, testsupport::cellTop(14), pages[1].panel.width(), 25 * 10);
    EXPECT_EQ(pages[1].panel.copy(lower), pages[2].panel.copy(lower));
    EXPECT_EQ(pages[1].code, pages[2].code);
    EXPECT_EQ(pages[2].selected, 15);
    // The brackets of the first page are gone.
    EXPECT_TRUE(CellHas(pages[0].panel, 19, 28, vbWhite));
    EXPECT_FALSE(CellHas(pages[1].panel, 19, 28, vbWhite));
}

// Return to Menu or Esc leaves; a section picture asks for a restart; each ends the browser at
// the pause.
TEST_F(DrawingBrowser, LeavingOrRestartingAtAPauseEndsTheBrowser) {
    struct Way {
        const char* name;
        std::function<void()> click;
        int16_t* flag;
    };
    for (const Way& way :
         {Way{"Return to Menu", ClickReturnToMenu, &gReturnToMenu},
          Way{"section picture", [] { frmPR->picNav[kActivityConcept].click(); }, &gNavRequest},
          Way{"Esc in the list", [] { QTest::keyClick(RoutineList(), Qt::Key_Escape); }, &gReturnToMenu}}) {
        SCOPED_TRACE(way.name);
        gReturnToMenu = 0;
        gNavRequest = 0;
        int pauses = 0;
        browse([&](int pause) {
            pauses = pause;
            if (pause == 1)
                ClickEntry(8);
            else
                way.click();
        });
        EXPECT_EQ(pauses, 2);
        EXPECT_EQ(*way.flag, 1);
    }
}

// The arrow keys move the selection, and the page follows it.
TEST_F(DrawingBrowser, DownArrowInTheListShowsTheNextRoutine) {
    std::string usage;
    browse([&](int pause) {
        if (pause == 1) {
            QTest::keyClick(RoutineList(), Qt::Key_Down);
        } else {
            usage = Flat(frmPR->picCommentBox[1]);
            ClickReturnToMenu();
        }
    });
    EXPECT_EQ(usage, "Sub Bracket2(rp, cp, ht, wd, direc$) ");
}

// A restart runs the browser again in the same window: its list still names each routine once.
TEST_F(DrawingBrowser, ARestartKeepsEachRoutineOnceInTheList) {
    browse([](int) { frmPR->picNav[kActivityConcept].click(); });
    ASSERT_EQ(gNavRequest, 1);
    int count = 0;
    Page last;
    browse([&](int pause) {
        if (pause == 1) {
            count = RoutineList()->count();
            ClickEntry(25);
        } else {
            last = Seen();
            ClickReturnToMenu();
        }
    });
    EXPECT_EQ(count, 26);
    EXPECT_EQ(last.usage, "Sub PaintGraph(ByVal indx, X, Y, color, boundary) ");
}

// A cleared selection hands the browser index -1: the page shows empty boxes and no drawing,
// and the next click on a name shows that routine again.
TEST_F(DrawingBrowser, ClearedSelectionShowsEmptyBoxes) {
    std::vector<Page> pages;
    browse([&](int pause) {
        pages.push_back(Seen());
        if (pause == 1)
            frmPR->lstDrawingSubs.setListIndex(-1);
        else if (pause == 2)
            ClickEntry(11);
        else
            ClickReturnToMenu();
    });
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].usage + pages[1].description + pages[1].code, "");
    EXPECT_TRUE(CellsBlue(pages[1].panel, 18, 21, 23, 40));
    EXPECT_EQ(pages[2].usage, "Sub isDrawBullet(rp, cp, colr, Optional radius) ");
    EXPECT_TRUE(CellHas(pages[2].panel, 20, 36, vbRed));
}
