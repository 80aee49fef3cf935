// The documentation item on the types of animation, run on its own, read at its pauses.
#include "docs/AnimationTypes.h"
#include "docs_item_run.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"
#include "support/seams.h"

#include <QDir>
#include <QRect>
#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace lessontest;
using namespace platform;

namespace {

class AnimationTypes : public LessonRun {
  protected:
    // Runs the item to its end, calling each reader at its screen; the number of pauses seen.
    int runReading(docstest::Readers readers) {
        return docstest::RunItemReading(DocsAnimationTypes, "docs_anim", std::move(readers));
    }
};

// The top of a panel row's cells: glyphs stand 4 pixels below the print position.
int CellTop(double row) {
    return testsupport::cellTop(row) + 4;
}

// The colour of the text printed last at a row and column of the panel.
Color LastColourAt(double row, double col) {
    Color colour = vbBlack;
    for (const TextRun& run : frmPR->pnlLesson.transcript())
        if (run.y == testsupport::cellTop(row) && run.x == testsupport::cellLeft(col)) colour = run.color;
    return colour;
}

// Whether every pixel of a rectangle of the panel is blue.
bool Blue(const QImage& panel, const QRect& area) {
    const QRect inside = area.intersected(panel.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (panel.pixelColor(x, y) != QColor(0, 0, 255)) return false;
    return true;
}

// Whether a rectangle of the panel holds a pixel of the colour.
bool HasColour(const QImage& panel, const QRect& area, const QColor& colour) {
    const QRect inside = area.intersected(panel.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (panel.pixelColor(x, y) == colour) return true;
    return false;
}

// The cells of a panel row from column col1 to col2.
QRect Cells(double row, double col1, double col2) {
    return QRect(testsupport::cellLeft(col1), CellTop(row),
                 testsupport::cellLeft(col2 + 1) - testsupport::cellLeft(col1), 25);
}

// Full-width bands of the panel.
QRect Band(int y0, int y1) {
    return QRect(0, y0, 10000, y1 - y0);
}

QImage Panel() {
    return frmPR->pnlLesson.image().copy();
}

// The item keeps its title on every screen; its screens are told apart by what they show, and
// the steps of an animation, which print nothing, by which pause showing that text they are.
docstest::Screen Showing(const std::string& text, int nth = 1) {
    return {"Types of animation", text, nth};
}

} // namespace

TEST_F(AnimationTypes, ShowsFourScreensAndReturnsAfterItsLastPause) {
    std::string screen1, screen3, screen4;
    QImage title;
    const int pauses = runReading({
        {Showing("Maybe someday i'll try to implement"),
         [&] {
             screen1 = Runs(frmPR->pnlLesson);
             title = Panel();
         }},
        {Showing("IMPORTANT POINT"), [&] { screen3 = Runs(frmPR->pnlLesson); }},
        {Showing("Here are the SUBs i have for animation:"), [&] { screen4 = Runs(frmPR->pnlLesson); }},
    });
    EXPECT_EQ(pauses, 35);
    EXPECT_TRUE(Has(screen1, At(3, 1, "Types of animation")));
    EXPECT_TRUE(Has(screen1, At(5, 1, "Animation")));
    // Exactly the 18 cells of the title are inverted.
    EXPECT_EQ(title.pixelColor(testsupport::cellLeft(18) + 1, testsupport::cellTop(3) + 6),
              QColor(Qt::white));
    EXPECT_EQ(title.pixelColor(testsupport::cellLeft(19) + 1, testsupport::cellTop(3) + 6),
              QColor(0, 0, 255));
    EXPECT_TRUE(Has(screen3, At(8, 1, "rp")));
    EXPECT_TRUE(Has(screen3, At(12, 1, "dr")));
    EXPECT_TRUE(Has(screen3, At(15, 1, "er")));
    EXPECT_TRUE(Has(screen3, At(9, 10, "These define the")));
    EXPECT_TRUE(Has(screen3, At(10, 10, "rectangular area")));
    EXPECT_TRUE(Has(screen3, At(12, 10, "Direction: 1=U,2=D,3=L,4=R")));
    EXPECT_TRUE(Has(screen3, At(15, 10, "Erase flag: 1=erase, 0=no erase")));
    EXPECT_TRUE(Has(screen4, At(4, 1, "Here are the SUBs i have for animation:")));
    EXPECT_TRUE(Has(screen4, At(6, 1, "- Anim")));
    EXPECT_TRUE(Has(screen4, At(9, 1, "- Anim4")));
    EXPECT_TRUE(Has(screen4, At(12, 1, "- WipeAndErase")));
}

TEST_F(AnimationTypes, ParameterNamesAreCyanAndTheirExplanationsYellow) {
    std::string names, explanations;
    std::string box;
    bool boxShown = false;
    std::vector<TextRun> boxRuns;
    runReading({{Showing("IMPORTANT POINT"), [&] {
                     for (double row = 8; row <= 15; ++row)
                         names += LastColourAt(row, 1) == vbCyan ? 'c' : '?';
                     for (double row : {9, 10, 12, 13, 14, 15})
                         explanations += LastColourAt(row, 10) == vbYellow ? 'y' : '?';
                     box = Flat(frmPR->picCommentBox[1]);
                     boxShown = frmPR->picCommentBox[1].Visible();
                     boxRuns = frmPR->picCommentBox[1].transcript();
                 }}});
    EXPECT_EQ(names, "cccccccc");
    EXPECT_EQ(explanations, "yyyyyy");
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(Has(box,
                    "IMPORTANT POINT If the animation goes left or right (dr=3 or dr=4) and you want \"no "
                    "erase\" then set er=-1 (not er=0)."));
    std::string red;
    for (const TextRun& run : boxRuns)
        if (run.color == vbRed) red += run.text;
    EXPECT_EQ(RemoveDoubleSpaces(red), "IMPORTANT POINT\"no erase\"");
}

TEST_F(AnimationTypes, AnimKeepsTheEquationAndBringsDownACopy) {
    QImage copied;
    bool noteShown = false;
    double noteTop = 0, noteLeft = 0;
    runReading({{Showing("2x + 1 = x - 5", 2), [&] { copied = Panel(); }},
                {Showing("We kept the"), [&] {
                     noteShown = frmPR->picNotes(1).Visible();
                     noteTop = frmPR->picNotes(1).Top() - frmPR->pnlLesson.Top();
                     noteLeft = frmPR->picNotes(1).Left() - frmPR->pnlLesson.Left();
                     copied = Panel();
                 }}});
    EXPECT_TRUE(CellsShow(copied, 15, 14, "2x + 1 = x - 5"));
    EXPECT_TRUE(CellsShow(copied, 17, 14, "2x + 1 = x - 5"));
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(noteTop, testsupport::cellTop(16) * 15);
    EXPECT_EQ(noteLeft, 32 * 15); // a note at column 1 starts a cell right of the margin
    // The arrow's cyan shaft and head run along row 17 up to column 12, just left of the copy.
    for (double col : {3, 8, 11, 12})
        EXPECT_TRUE(HasColour(copied, Cells(17, col, col), QColor(0, 255, 255))) << "column " << col;
    EXPECT_TRUE(Blue(copied, Cells(17, 13, 13)));
}

TEST_F(AnimationTypes, Anim2DropsOnlyTheLowerHalfOfTheTextByHalfARow) {
    QImage before, after;
    std::string box;
    runReading({{Showing("x+y"), [&] { before = Panel(); }},
                {Showing("x+y", 2), [&] { after = Panel(); }},
                {Showing("The parameters were:"), [&] { box = Flat(frmPR->picCommentBox[1]); }}});
    // The rectangle's top is the middle of row 18; half a row is 12 pixels.
    const int split = CellTop(18.5), width = testsupport::cellLeft(4) - testsupport::cellLeft(1);
    EXPECT_EQ(before.copy(testsupport::cellLeft(1), CellTop(18), width, split - CellTop(18)),
              after.copy(testsupport::cellLeft(1), CellTop(18), width, split - CellTop(18)));
    EXPECT_EQ(before.copy(testsupport::cellLeft(1), split, width, 25),
              after.copy(testsupport::cellLeft(1), split + 12, width, 25));
    EXPECT_TRUE(Blue(after, QRect(testsupport::cellLeft(1), split, width, 12)));
    EXPECT_FALSE(Blue(before, QRect(testsupport::cellLeft(1), split, width, 12)));
    EXPECT_EQ(box, "The parameters were: rp=18.5,cp=1,wd=3,ht=1 dr=2,ds=.5,sp=300,er=1 ");
}

TEST_F(AnimationTypes, Anim3SwapsTheLettersAroundAnUnchangedPlusSign) {
    QImage before, after;
    bool noteShown = false;
    runReading({{Showing("a + b"), [&] { before = Panel(); }},
                {Showing("a + b", 2), [&] { after = Panel(); }},
                {Showing("This took 3 calls"), [&] { noteShown = frmPR->picNotes(1).Visible(); }}});
    // Each letter arrives whole, ascender included.
    EXPECT_TRUE(CellsShow(after, 21, 18, "b + a"));
    EXPECT_EQ(before.copy(Cells(21, 19, 21)), after.copy(Cells(21, 19, 21)));
    // Row 20's last pixel row holds the tops of row 21's tall letters.
    EXPECT_TRUE(Blue(after, Cells(20, 17, 23).adjusted(0, 0, 0, -1)));
    EXPECT_TRUE(Blue(after, Cells(22, 17, 23)));
    EXPECT_TRUE(noteShown);
}

TEST_F(AnimationTypes, MultiAnimPathEndsFiveColumnsRightWithoutTouchingTheText) {
    QImage before, after;
    float startedAt = 0, endedAt = 0;
    runReading({{Showing("SUB MultiAnim is like", 2),
                 [&] {
                     before = Panel();
                     startedAt = Timer();
                 }},
                {Showing("SUB MultiAnim is like", 3), [&] {
                     after = Panel();
                     endedAt = Timer();
                 }}});
    EXPECT_TRUE(CellsShow(after, 22, 23, "a + b"));
    EXPECT_TRUE(Blue(after, Cells(22, 18, 22)));
    // The path stays on rows 20 to 22: the explanation above it is untouched.
    EXPECT_EQ(before.copy(Band(0, CellTop(20))), after.copy(Band(0, CellTop(20))));
    // 180 pixel steps at speed 100 and a tenth of a second after each of the three moves.
    EXPECT_GE(endedAt - startedAt, 180 * 3 * 0.005 + 0.3 - 1e-3);
}

TEST_F(AnimationTypes, WipesClearTheExplanationsAndNeverReachTheList) {
    // The screens of the list: before the first explanation, each routine's explanation, the
    // sentence the wipe leaves and the two steps of the rule's travel.
    const std::map<std::string, docstest::Screen> screens = {
        {"list", Showing("Here are the SUBs i have for animation:")},
        {"Anim", Showing("SUB Anim is the basic SUB")},
        {"Anim2", Showing("SUB Anim2 allows us")},
        {"Anim3", Showing("SUB Anim3 allows us")},
        {"MultiAnim", Showing("SUB MultiAnim is like")},
        {"WipeAndErase", Showing("SUB WipeAndErase moves a row")},
        {"wiped", Showing("Like that!")},
        {"rule", Showing("The row that we move is usually blank", 2)},
        {"rule moved", Showing("The row that we move is usually blank", 3)},
    };
    std::map<std::string, QImage> shown;
    std::map<std::string, std::string> highlight;
    docstest::Readers readers;
    for (const auto& [name, screen] : screens)
        readers[screen] = [&, name = name] {
            shown[name] = Panel();
            for (double row = 6; row <= 12; ++row)
                highlight[name] += LastColourAt(row, 1) == vbCyan    ? 'c'
                                   : LastColourAt(row, 1) == vbWhite ? 'w'
                                                                     : '?';
        };
    std::string afterWipe;
    const docstest::Screen wiped = screens.at("wiped");
    readers[wiped] = [&, first = readers[wiped]] {
        first();
        afterWipe = Runs(frmPR->pnlLesson, 14);
    };
    runReading(readers);
    const std::map<std::string, std::string> expected = {{"Anim", "cwwwwww"},
                                                         {"Anim2", "wcwwwww"},
                                                         {"Anim3", "wwcwwww"},
                                                         {"MultiAnim", "wwwwcww"},
                                                         {"WipeAndErase", "wwwwwwc"}};
    for (const auto& [name, colours] : expected)
        EXPECT_EQ(highlight[name], colours) << name;
    // Each explanation starts on a cleared area: below its own lines all is blue.
    EXPECT_TRUE(Blue(shown["Anim2"], Band(CellTop(17), CellTop(25))));
    EXPECT_TRUE(Blue(shown["Anim3"], Band(CellTop(19), CellTop(25))));
    EXPECT_TRUE(Blue(shown["WipeAndErase"], Band(CellTop(19), CellTop(25))));
    // "Like that!" stands alone where the wiped sentence was.
    EXPECT_TRUE(Has(afterWipe, At(14, 1, "Like that!")));
    EXPECT_TRUE(Blue(shown["wiped"], Band(CellTop(15), CellTop(25))));
    // The rule of row 21 travelled up 7.9 rows (197 pixels) and swept everything in between.
    const int rule = PixelRound(testsupport::cellTop(21) + 12.5);
    EXPECT_EQ(shown["rule"].pixelColor(300, rule), QColor(Qt::white));
    EXPECT_EQ(shown["rule moved"].pixelColor(300, rule - 197), QColor(Qt::white));
    EXPECT_TRUE(Blue(shown["rule moved"], Band(rule - 197 + 2, CellTop(25))));
    // The list above the rule of row 13.2 is as it was at the last highlight.
    EXPECT_EQ(shown["WipeAndErase"].copy(Band(0, CellTop(13))),
              shown["rule moved"].copy(Band(0, CellTop(13))));
}

TEST_F(AnimationTypes, LeavingAtAMiddlePauseEndsTheItem) {
    const docstest::LeaveOutcome left =
        docstest::LeaveAtScreen(DocsAnimationTypes, Showing("SUB Anim2 allows us"));
    EXPECT_TRUE(left.reached);
    EXPECT_TRUE(left.endedByLeave);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_TRUE(Has(Flat(frmPR->pnlLesson), "SUB Anim2 allows us"));
    EXPECT_FALSE(Has(Flat(frmPR->pnlLesson), "x+y"));
}
