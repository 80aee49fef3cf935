/*
 * Shows the documentation item on picCommentBox as seven screens that DocsCommentBoxes runs in
 * order. They cover a comment drawn by hand with its long code, the heading helper, multi-line
 * printing, its pros and cons, the tighter box of picCommentBoxWordWrap0, the two kinds side by
 * side, and a list of the printing routines. Boxes are addressed by number: they are prepared with
 * picCommentBoxPrepare1 or picCommentBoxPrepare2, shown with picCommentBoxShow and filled with the
 * WordWrap variants. Several screens put a cyan code box under a demo and print in it, as text,
 * the calls the demo made, so the two must be edited together. kTheorem is the text the demos
 * show, and kTheoremCode is how the code boxes spell it.
 */
#include "docs/CommentBoxes.h"

#include "docs/docs_steps.h"
#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/color.h"
#include "shell/frmPR.h"

using namespace platform;

namespace {

const std::string kTitle = "Using picCommentBox() - to show comments";
const std::string kDq = "\"";
// Flags are passed as -1 and 0, as in the calls to picCommentBoxPrepare1, the heading helper and
// PrintNiceHeading.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
using namespace platform::colors;

// The sentence with "Pythagorean Theorem" in red, and a² + b² = c² on the box's second line.
const std::string kTheorem = "The \\rPythagorean Theorem\\z states the following: " + std::string(1, '\r') +
                             "a" + char(glyph::RaisedTwo) + " + b" + char(glyph::RaisedTwo) + " = c" +
                             char(glyph::RaisedTwo);
// How the code boxes show the theorem text: "/" for the markup's backslash, so that the code
// box prints the marks instead of obeying them.
const std::string kTheoremCode = "ps$ = \"The /rPythagorean Theorem/z states the following: \" + Chr$(13) + "
                                 "\"a\" + Chr$(145) + \" + b\" + Chr$(145) + \" = c\" + Chr$(145)";

// A theorem box of the given size at (row, col), faint yellow with blue text.
void PrepareTheoremBox(int16_t box, double row, double col, double ht) {
    // After the box number the arguments run row, column, width, height, back colour and text
    // colour, then 12 and 0. Callers choose only row, column and height, so every theorem box is
    // 15 columns wide.
    picCommentBoxPrepare2(box, row, col, 15, ht, kFaintYellow, vbBlue, 12, 0);
}

// A cyan code box across the panel.
void PrepareCodeBox(int16_t box, double row, double ht, int16_t size) {
    // At column 0.5 and 40 wide, the box spans the panel, and it is shown before any text is
    // written into it.
    picCommentBoxPrepare2(box, row, 0.5, 40, ht, vbCyan, vbBlack, size, 0);
    picCommentBoxShow(box);
}

// The not-equal sign, "means" and the quoted words, drawn in the box's own pixels.
void DrawNotEqualNote(PictureBox& box) {
    // The two filled bars from x 20 to 35 at y 10-11 and 14-15 form an equals sign. The two-pixel
    // line from (20, 20) to (35, 6) then strikes through it to make the not-equal sign.
    box.Line(20, 10, 35, 11, vbRed, LineKind::FilledBox);
    box.Line(20, 14, 35, 15, vbRed, LineKind::FilledBox);
    box.setDrawWidth(2);
    box.Line(20, 20, 35, 6, vbRed);
    // The width goes back to 1 so that later drawing in the box is not done with the width-2 pen.
    box.setDrawWidth(1);
    // CurrentX and CurrentY set where the next Print starts: "means" goes right of the sign at
    // (45, 5), and the quoted phrase goes below it at (2, 30).
    box.setCurrentX(45);
    box.setCurrentY(5);
    box.Print("means");
    box.setCurrentX(2);
    box.setCurrentY(30);
    box.Print(kDq + "is not equal to" + kDq);
}

void LongWay() {
    DocsScreenHead(kTitle);
    WordWrap("One of the controls we can use to show comments is \\cpicCommentBox()\\z.");
    DocsPause();
    DocsBlankLine();
    WordWrap("Until very recently i lamented the fact that i didn't have any useful SUBs that simplified "
             "working with \\cpicCommentBox()\\z.");
    DocsPause();
    DocsBlankLine();
    WordWrap("Here's one of the ways i originally used \\cpicCommentBox()\\z:");
    // Box 1 is drawn into before it is shown. The fourteen lines of the code box further down
    // repeat these statements one by one, in order.
    picCommentBoxPrepare1(1, 15, 1, 11.5, 3.5, vbWhite, vbBlack, "MS Sans Serif", kTrue, kFalse, 12);
    // gCtrl holds box 1 of the lesson window so that DrawNotEqualNote can draw on it directly.
    gCtrl = &frmPR->picCommentBox[1];
    DrawNotEqualNote(*gCtrl);
    picCommentBoxShow(1);
    DocsPause();

    // Moves row 14 up 10 rows to row 4, clearing the text above the box. The box then moves on its
    // own through picCommentBoxMove.
    WipeAndErase("U", 14, 10, 50);
    picCommentBoxMove(1, -10, 25, "V", 50);
    Locate(5, 1);
    WordWrapNarrow("It took quite a bit of code to do it.  See the box below.", 22);
    DocsPause();

    // Code box 2 starts at row 10 and is 12 high, enough for the fourteen lines below.
    PrepareCodeBox(2, 10, 12, 11);
    // Every element of a braced list in a range-for must have one type to form the
    // initializer_list. That is why the plain literals are wrapped in std::string, to match the
    // entries built with kDq.
    for (const std::string& line :
         {"picCommentBoxPrepare1 1, 15, 1, 11.5, 3.5, vbWhite, vbBlack, " + kDq + "MS Sans Serif" + kDq +
              ", True, False, 12",
          std::string("Set gCtrl = frmPR.picCommentBox(1)"),
          std::string("gCtrl.Line (20, 10)-(35, 11), vbRed, BF"),
          std::string("gCtrl.Line (20, 14)-(35, 15), vbRed, BF"), std::string("gCtrl.DrawWidth = 2"),
          std::string("gCtrl.Line (20, 20)-(35, 6), vbRed"), std::string("gCtrl.DrawWidth = 1"),
          std::string("gCtrl.CurrentX = 45"), std::string("gCtrl.CurrentY = 5"),
          "gCtrl.Print " + kDq + "means" + kDq, std::string("gCtrl.CurrentX = 2"),
          std::string("gCtrl.CurrentY = 30"), "gCtrl.Print QT$ + " + kDq + "is not equal to" + kDq + " + QT$",
          std::string("picCommentBoxShow 1")})
        picCommentBoxWordWrap(2, line);
    DocsPause();
}

void HeadingBox() {
    DocsScreenHead(kTitle);
    WordWrap(
        "Sometimes i'll have to write a lot of code to get the right look for a particular comment box.");
    DocsPause();
    DocsBlankLine();
    WordWrap("But now i have 2 ways to simplify using \\cpicCommentBox()\\z.");
    DocsPause();
    DocsBlankLine();
    WordWrap("One is for creating a nice looking one line heading, with or without shadows, like this:");
    DocsPause();
    picCommentBoxWithNiceHeadingPrepare(1, vbCyan, "Solving Equations", 16, -1, "", kTrue, kFalse, 24,
                                        vbBlack, vbWhite, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
    DocsPause();
    Locate(19.5, 1);
    WordWrap("We covered this use of \\cpicCommentBox()\\z in a previous topic.");
    DocsPause();
}

void MultiLinePrinting() {
    DocsScreenHead(kTitle);
    WordWrapNarrow("Here's an illustration of the other way i have to use \\cpicCommentBox()\\z.", 22);
    PrepareTheoremBox(1, 5, 25, 6);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, kTheorem);
    DocsPause();

    Locate(12, 1);
    WordWrap("Here's the code that produced the comment box:");
    PrepareCodeBox(2, 15, 7, 11);
    // The printed prepare call spells out the call that PrepareTheoremBox(1, 5, 25, 6) makes, and
    // the long lines get an indent of 3 while the short calls are written plain.
    picCommentBoxWordWrapIndent(2, "picCommentBoxPrepare2 1, 5, 25, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0",
                                3);
    picCommentBoxWordWrap(2, "picCommentBoxShow 1");
    picCommentBoxWordWrapIndent(2, kTheoremCode, 3);
    picCommentBoxWordWrap(2, "picCommentBoxWordWrap 1, ps$");
    DocsPause();
}

// One bullet of ProsAndCons: its row, its bullet colour (cyan for a pro, yellow for the con) and
// its text with markup.
struct BulletEntry {
    double row;
    Color bullet;
    const char* text;
};

void ProsAndCons() {
    DocsScreenHead(kTitle);
    WordWrap(
        "The SUBs that allow me to do multi-line printing to \\cpicCommentBox()\\z have these pros/cons:");
    DocsPause();
    // The rows 10, 14.5, 18 and 21.5 leave room for each wrapped text before the next bullet, so a
    // longer text needs the later rows moved down. The text starts at column 3, right of the
    // bullet at column 1, and WordWrapIndent gets the same 3.
    for (const BulletEntry& e :
         {BulletEntry{
              10, vbCyan,
              "Pro: Good control over formatting; i can have embedded color codes, just like i do when "
              "using \\cSub WordWrap\\z in the lesson window."},
          BulletEntry{
              14.5, vbCyan,
              "Pro: i have to use the Mivra font, so i can display special characters, and i can specify "
              "a font size from 9-15."},
          BulletEntry{
              18, vbCyan,
              "Pro: i could do drawing in the box if i needed to, although i don't have any SUBS to help "
              "me with that."},
          BulletEntry{21.5, vbYellow, "Con: The SUBs are only set up to use the Mivra font."}}) {
        isDrawBullet(e.row, 1, e.bullet);
        Locate(e.row, 3);
        WordWrapIndent(e.text, 3);
        DocsPause();
    }
}

void TighterBox() {
    DocsScreenHead(kTitle);
    PrintNiceHeading(0, "Extra! Extra!", 5, 1, "", kTrue, kFalse, 24, vbYellow, vbYellow, 0, 0);
    Locate(7.5, 1);
    WordWrap("This just in!  A colleague has made printing in a comment box even better.");
    DocsPause();

    Locate(10.5, 1);
    WordWrap("Instead of this:");
    PrepareTheoremBox(1, 10.5, 25, 4.5);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, kTheorem);
    // The arrow runs along row 10.7 from column 17.5 to 23.5, from after the label to just short
    // of the box at column 25.
    isDrawArrow1Segment(10.7, 17.5, 10.7, 23.5, vbYellow, "na", "a");
    DocsPause();

    Locate(16, 1);
    WordWrap("We can have this:");
    // Both boxes get the same theorem and width. Box 2 is prepared 6 high against box 1's 4.5, and
    // it is filled with WordWrap0 before it is shown.
    PrepareTheoremBox(2, 16, 25, 6);
    picCommentBoxWordWrap0(2, kTheorem);
    picCommentBoxShow(2);
    isDrawArrow1Segment(16.2, 18.5, 16.2, 23.5, vbYellow, "na", "a");
    DocsPause();

    Locate(20.5, 1);
    WordWrap("The second one looks better because i've removed the excess space below and to the right of "
             "the text.");
    DocsPause();
}

void SideBySide() {
    DocsScreenHead(kTitle);
    // Box 1 at column 1 and box 2 at column 20 are each 15 wide, so they sit side by side with the
    // same text, one filled by WordWrap and one by WordWrap0.
    PrepareTheoremBox(1, 4.7, 1, 4.5);
    picCommentBoxWordWrap(1, kTheorem);
    picCommentBoxShow(1);
    PrepareTheoremBox(2, 4.7, 20, 6);
    picCommentBoxWordWrap0(2, kTheorem);
    picCommentBoxShow(2);
    DocsPause();

    Locate(9.2, 1);
    WordWrap("Here's the code for the first box:");
    // The code boxes take numbers 3 and 4, so both demo boxes can stay in view while their code is
    // shown beneath them.
    PrepareCodeBox(3, 10.4, 4.6, 10);
    picCommentBoxWordWrapIndent(
        3, "picCommentBoxPrepare2 1, 5, 1, 15, 4.5, RGB(255, 255, 224), vbBlue, 12, 0", 3);
    picCommentBoxWordWrapIndent(3, kTheoremCode, 3);
    picCommentBoxWordWrap(3, "picCommentBoxWordWrap 1, ps$ : picCommentBoxShow 1");
    DocsPause();

    Locate(15, 1);
    WordWrap("Here's the code for the second box:");
    PrepareCodeBox(4, 16.1, 4.6, 10);
    picCommentBoxWordWrapIndent(4, "picCommentBoxPrepare2 2, 5, 20, 15, 6, RGB(255, 255, 224), vbBlue, 12, 0",
                                3);
    picCommentBoxWordWrapIndent(4, kTheoremCode, 3);
    // The red markup singles out the one call that differs between the two boxes' code.
    picCommentBoxWordWrap(4, "\\rpicCommentBoxWordWrap0\\z 2, ps$ : picCommentBoxShow 2");
    DocsPause();

    Locate(21, 1);
    WordWrap("Use \\cpicCommentBoxWordWrap0\\z instead of \\cpicCommentBoxWordWrap\\z to achieve the tighter "
             "look.");
    DocsPause();
}

void PrintingRoutines() {
    // Builds the heading by hand instead of calling DocsScreenHead: the title at row 2.5, drawn
    // inverse across columns 1 to 40, with the text starting at row 3.5.
    NewScreen();
    Locate(2.5, 1);
    isPrint(kTitle);
    isDrawBoxInverse(2.5, 1, 2.5, 40);
    Locate(3.5, 1);
    WordWrap(
        "The primary routine for printing in a comment box is \\cSUB picCommentBoxWordWrap\\z.  This SUB is "
        "similar to SUB Wordwrap.  It will intelligently word wrap, and also allows you to have embedded "
        "color codes and embedded CHR$(13).");
    DocsPause();
    Locate(11, 1);
    WordWrap("Like SUB Wordwrap, it has variations for indenting, etc.  Here are the SUBs for printing in "
             "\\cpicCommentBox()\\z:");
    DocsPause();
    Locate(14.5, 1);
    // Lists nine routine names, with the \y span marking picCommentBoxWordWrap0 as the one that
    // resizes, as TighterBox shows.
    for (const char* line :
         {"- picCommentBoxWordWrap", "- picCommentBoxWordWraps",
          "- picCommentBoxWordWrap0 \\y<-- to resize\\z", "- picCommentBoxWordWrapIndent",
          "- picCommentBoxWordWrapIndents", "- picCommentBoxWordWrapNarrow", "- picCommentBoxWordWrapNarrows",
          "- picCommentBoxWordWrapIndentNarrow", "- picCommentBoxWordWrapIndentNarrows"})
        WordWrap(line);
    DocsPause();
}

} // namespace

// Runs the seven screens in order, with box numbers 1 to 4 reused from screen to screen.
void DocsCommentBoxes() {
    LongWay();
    HeadingBox();
    MultiLinePrinting();
    ProsAndCons();
    TighterBox();
    SideBySide();
    PrintingRoutines();
}
