/*
 * Shows the documentation item on animation as four screens run in a fixed order: what animation
 * is, bringing down a copy of an equation, the eight parameters, and a tour of the animation
 * routines with a live demonstration of each. Every screen starts from ScreenHead and moves
 * forward one step per DocsPause, so the student reads each piece before the next appears. The
 * routine tour shares fixed list rows and uses row 14 for explanations. Each step recolours the
 * list, explains and demonstrates, then wipes rows back up to row 14 so the next step starts on a
 * clear area.
 */
#include "docs/AnimationTypes.h"

#include "docs/docs_steps.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "platform/color.h"

#include <string>

using namespace platform;

namespace {

const std::string kTitle = "Types of animation";
const std::string kDq = "\"";
// Flags are passed as -1 and 0 in this form, as Note does for lblNotesPrepare.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
// Right column for WordWrapNarrow in this item, so a paragraph wrapped here leaves the last
// columns of the panel free.
constexpr int16_t kNarrowRight = 38;

// Every screen opens with the inverted title and no blank line under it.
void ScreenHead() {
    DocsScreenHead(kTitle, false);
}

// A paragraph after a blank line, wrapped before column 38.
void NarrowParagraph(const std::string& text) {
    DocsBlankLine();
    WordWrapNarrow(text, kNarrowRight);
}

// A note in white with blue text, the lesson's standard look for a remark beside the panel.
void Note(float r, float c, const std::string& text) {
    // Note always uses notes label 1, and Anim3Step hides that label with lblNotesHide(1) before
    // its wipe.
    lblNotesPrepare(1, r, c, text, vbWhite, vbBlue, "", kTrue, kFalse, 10);
    lblNotesShow(1);
}

void WhatAnimationIs() {
    ScreenHead();
    NarrowParagraph("\\yAnimation\\z in the lessons is a REALLY important feature.  It helps clarify the "
                    "presentation, and draws the student's attention to something we are focusing on.  "
                    "Teachers and students like it.");
    DocsPause();
    NarrowParagraph(
        "So what do we mean by \\yanimation\\z?  It is simply the movement of a rectangular area up, "
        "down, left, or right. Diagonal movement isn't possible.");
    DocsPause();
    NarrowParagraph("Maybe someday i'll try to implement diagonal animation.  Right now that doesn't seem "
                    "important.");
    DocsPause();
}

void BringingDownACopy() {
    ScreenHead();
    NarrowParagraph("We just said that animation is the movement of a rectangular area up, down, left, or "
                    "right.  Let's look at an example.");
    DocsPause();
    NarrowParagraph(
        "Let's say we are teaching how to solve an equation.  We'll show the equation, then we'll "
        "bring down a copy to work with.");
    DocsPause();
    // The equation starts at column 14 and is 14 characters long, which is why the Anim call below
    // moves a rectangle 14 wide from column 14.
    Locate(15, 14);
    isPrint("2x + 1 = x - 5");
    DocsPause();
    // A copy moves down: the equation stays where it was.
    Anim(15, 14, 14, 1, kDown, 2, 100, kCopy);
    DocsPause();
    // Each \r starts a new line of the note, which sits at row 16, column 1, left of the copy.
    Note(16, 1, " We kept the \r  original and \r  brought down  \r  a copy ");
    isDrawArrowPointingRightWithColor(17, 12, vbCyan, 10);
    DocsPause();
    Locate(20.5, 1);
    WordWrapNarrow("In this example, we didn't want to \\yerase\\z the original.  So we gave the \\yerase\\z "
                   "parameter a value of 0.",
                   kNarrowRight);
    DocsPause();
}

// An explanation in yellow at column 10 of a row, with an arrow pointing back at the name.
void ExplainParameter(double row, const std::string& text) {
    isDrawArrowPointingLeftWithColor(row, 6, vbYellow, 4);
    Locate(row, 10);
    isColorPrint(text, vbYellow);
}

void TheParameters() {
    ScreenHead();
    NarrowParagraph("Here are the parameters we must specify when we do an animation: ");
    DocsPause();
    DocsBlankLine();
    // The names follow the argument order of the Anim call in BringingDownACopy, so there rp is 15
    // and er is kCopy.
    for (const char* name : {"rp", "cp", "wd", "ht", "dr", "ds", "sp", "er"})
        isColorPrint(name, vbCyan);
    DocsPause();
    // The bracket and the yellow note at rows 9 and 10 speak for the first four names. The loop
    // below explains the last four, dr to er, one row each from 12 to 15, with a pause after each.
    Bracket2(9.7f, 4.5f, 4.1f, 1, "R");
    isDrawArrowPointingLeftWithColor(9.5, 6, vbYellow, 4);
    Locate(9, 10);
    isColorPrint("These define the", vbYellow);
    Locate(10, 10);
    isColorPrint("rectangular area", vbYellow);
    DocsPause();
    for (const auto& [row, text] : {std::pair<double, const char*>{12, "Direction: 1=U,2=D,3=L,4=R"},
                                    {13, "Distance: in rows or columns"},
                                    {14, "Speed: a larger # means slower"},
                                    {15, "Erase flag: 1=erase, 0=no erase"}}) {
        ExplainParameter(row, text);
        DocsPause();
    }
    // Box 1 sits at row 17, column 2, 36 wide and 5 high, below the explanations on rows 12 to 15.
    picCommentBoxPrepare2(1, 17, 2, 36, 5, vbCyan, vbBlack, 12, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, "\\rIMPORTANT POINT\\z");
    picCommentBoxLocate(1, 3, 1);
    // kDq puts quotes around the words no erase inside the box text, and \r and \z mark the same
    // span as in the paragraphs.
    picCommentBoxWordWrap(1, "If the animation goes left or right (dr=3 or dr=4) and you want \\r" + kDq +
                                 "no erase" + kDq + "\\z then set er=-1 (not er=0).");
    DocsPause();
}

// Rows of the routine list of screen 4.
constexpr double kAnimRow = 6, kAnim2Row = 7, kAnim3Row = 8, kMultiAnimRow = 10, kWipeRow = 12;

// The list entry of the routine just explained back in white, the next one in cyan.
void MoveHighlight(double doneRow, const std::string& done, double nextRow, const std::string& next) {
    Locate(doneRow, 1);
    isColorPrint(done, vbWhite);
    Locate(nextRow, 1);
    isColorPrint(next, vbCyan);
}

// Explanations always start at row 14, just under the rule that TheRoutines draws at row 13.2, so
// they never cover the routine list.
void Explain(const std::string& text) {
    Locate(14, 1);
    WordWrap(text);
}

// This first step of the tour highlights "- Anim" itself, since no entry was highlighted before
// it. Its wipe moves row 17 up 3 rows to row 14, and every later step's wipe also ends at row 14:
// 20-6, 22-8, 23-9 and 22-8.
void AnimStep() {
    Locate(kAnimRow, 1);
    isColorPrint("- Anim", vbCyan);
    Explain("\\cSUB Anim\\z is the basic SUB for doing animation.  It requires that all parameters are "
            "integers.");
    DocsPause();
    WipeAndErase("U", 17, 3, 50);
}

// This step depends on AnimStep having run, because it turns "- Anim" back to white. Each later
// step likewise assumes its predecessor left its own entry in cyan.
void Anim2Step() {
    MoveHighlight(kAnimRow, "- Anim", kAnim2Row, "- Anim2");
    Explain(
        "\\cSUB Anim2\\z allows us to have fractional values for these parameters: \r\\yrp,cp,wd,ht,ds\\z");
    DocsPause();
    Locate(18, 1);
    isPrint("x+y");
    DocsPause();
    // The rectangle's top is the middle of row 18, so only the lower half of the text drops.
    Anim2(18.5, 1, 3, 1, kDown, 0.5, 300, kErase);
    DocsPause();
    picCommentBoxPrepare2(1, 18, 8, 30, 5, vbCyan, vbBlack, 12, 0);
    // The box prints the Anim2 call's arguments as literal text, so a change to the call must be
    // made here too.
    picCommentBoxWordWrap0(1, "The parameters were:\rrp=18.5,cp=1,wd=3,ht=1\rdr=2,ds=.5,sp=300,er=1");
    picCommentBoxShow(1);
    DocsPause();
    picCommentBoxHide(1);
    WipeAndErase("U", 20, 6, 50);
}

void Anim3Step() {
    MoveHighlight(kAnim2Row, "- Anim2", kAnim3Row, "- Anim3");
    Explain(
        "\\cSUB Anim3\\z allows us to do a simultaneous animation of 2 rectangular areas.  It appears to be "
        "simultaneous, but actually we move box1 1 pixel, then box2 1 pixel.  We repeat until done.");
    DocsPause();
    Locate(21, 18);
    isPrint("a + b");
    DocsPause();
    // The letters trade places around the plus sign in column 20, which neither cell covers.
    Anim3(21, 18, 1, 1, kDown, 21, 22, 1, 1, kUp, 1, 100, kErase);
    Anim3(22, 18, 1, 1, kRight, 20, 22, 1, 1, kLeft, 4, 100, kErase);
    Anim3(22, 22, 1, 1, kUp, 20, 18, 1, 1, kDown, 1, 100, kErase);
    DocsPause();
    // The note's count of three must match the number of Anim3 calls above.
    Note(20.5f, 28, " This took 3 calls \r  to SUB Anim3 ");
    isDrawArrowPointingLeftWithColor(21, 24, vbCyan, 7);
    DocsPause();
    lblNotesHide(1);
    WipeAndErase("U", 22, 8, 50);
}

void MultiAnimStep() {
    MoveHighlight(kAnim3Row, "- Anim3", kMultiAnimRow, "- MultiAnim");
    Explain(
        "\\cSUB MultiAnim\\z is like \\ySUB Anim\\z.  Except it lets you specify several moves that take "
        "place one after the other.  E.g., if we want a box to move up 2, right 5, down 2, we specify it in "
        "a string like this: " +
        kDq + "U02R05D02" + kDq + ".");
    DocsPause();
    Locate(22, 18);
    isPrint("a + b");
    DocsPause();
    // The rectangle is "a + b", 5 wide at (22, 18). "U02R05D02" gives a two-digit count after each
    // direction letter, so the text rises 2 rows, moves 5 columns right and comes down 2, ending
    // at row 22, column 23.
    MultiAnim(22, 18, 5, 1, "U02R05D02", 100, kErase, 0.1);
    DocsPause();
    WipeAndErase("U", 23, 9, 50);
}

void WipeAndEraseStep() {
    MoveHighlight(kMultiAnimRow, "- MultiAnim", kWipeRow, "- WipeAndErase");
    Explain("\\cSUB WipeAndErase\\z moves a row (all 40 columns) up or down.  We use this routine often to "
            "erase the contents of an area before doing more printing in it.");
    DocsPause();
    // Row 22 travels up to row 14 and clears the explanation just printed, on the same rows the
    // earlier steps used.
    WipeAndErase("U", 22, 8, 50);
    Explain("Like that!");
    DocsPause();
    Locate(16, 1);
    WordWrap(
        "The row that we move is usually blank, but sometimes it will have some content.  E.g., sometimes "
        "we erase by moving a line up.");
    DocsPause();
    // This rule at row 21 is the content the next wipe carries upward, showing that a moved row
    // need not be blank.
    isDrawHorizLineWithColor(21, 1, 40, 2, vbWhite);
    DocsPause();
    // The rule travels up with its row and stops just above the rule under the list.
    WipeAndErase("U", 21, 7.9, 50);
    DocsPause();
}

// The seven names print on consecutive rows from 6 to 12, so "- Anim4" and "- AnimGenlCase" take
// rows 9 and 11, which the row constants skip, and those two routines get no step.
void TheRoutines() {
    ScreenHead();
    WordWrap("Here are the SUBs i have for animation:");
    isPrintBlankLines();
    for (const char* routine :
         {"- Anim", "- Anim2", "- Anim3", "- Anim4", "- MultiAnim", "- AnimGenlCase", "- WipeAndErase"})
        WordWrap(routine);
    DocsPause();
    isDrawHorizLine(13.2f, 1, 40, 2);
    AnimStep();
    Anim2Step();
    Anim3Step();
    MultiAnimStep();
    WipeAndEraseStep();
}

} // namespace

// Runs the four screens in order, each opening with its own ScreenHead.
void DocsAnimationTypes() {
    WhatAnimationIs();
    BringingDownACopy();
    TheParameters();
    TheRoutines();
}
