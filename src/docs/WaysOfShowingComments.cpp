/*
 * Runs "Comparing Ways of Showing Comments" as six screens in order: the three ways named, one
 * example of each, a screen each for note labels, gallery pictures and comment boxes, and a
 * conclusion. Note labels go through lblNotesPrepare then lblNotesShow, and gallery pictures
 * through picGalleryImagePrepare then picGalleryImageShow. Comment boxes go through
 * picCommentBoxPrepare2, a wrap, then picCommentBoxShow. The helpers keep each of those sequences
 * together. Label, gallery and comment box indexes are reused from screen to screen, each Prepare
 * call setting its element up again.
 */
#include "docs/WaysOfShowingComments.h"

#include "docs/docs_steps.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "platform/color.h"

using namespace platform;

namespace {

const std::string kTitle = "Comparing Ways of Showing Comments";
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
using namespace platform::colors;
// Stored gallery pictures: the Order of Operations chart and the cartoon with the light bulb.
constexpr int16_t kOrderOfOperationsChart = 4;
constexpr int16_t kLightBulbCartoon = 5;

const std::string kCr(1, '\r');
// The sentence with "Pythagorean Theorem" in red, and a² + b² = c² on the box's second line.
const std::string kTheorem = "The \\rPythagorean Theorem\\z states the following: " + kCr + "a" +
                             char(glyph::RaisedTwo) + " + b" + char(glyph::RaisedTwo) + " = c" +
                             char(glyph::RaisedTwo);

// The two note styles: red on yellow in Times New Roman 14, and small red on white.
void YellowNote(int16_t i, float r, float c, const std::string& text) {
    // Both note helpers prepare label i and show it at once, so no label is left prepared but
    // hidden.
    lblNotesPrepare(i, r, c, text, vbYellow, vbRed, "Times New Roman", kTrue, kFalse, 14);
    lblNotesShow(i);
}

void SmallWhiteNote(int16_t i, float r, float c, const std::string& text) {
    lblNotesPrepare(i, r, c, text, vbWhite, vbRed, "", kTrue, kFalse, 8);
    lblNotesShow(i);
}

// A faint yellow comment box at (row, col) shrunk to what it prints.
void ShrunkCommentBox(int16_t box, double row, double col, int16_t wd, const std::string& text) {
    // Height 6 with font size 12. The text is wrapped with picCommentBoxWordWrap0 before
    // picCommentBoxShow, so the box appears with its text already in it.
    picCommentBoxPrepare2(box, row, col, wd, 6, kFaintYellow, vbBlue, 12, 0);
    picCommentBoxWordWrap0(box, text);
    picCommentBoxShow(box);
}

// A cyan bullet at the start of the row, the text from column 3.
void BulletEntry(double row) {
    // Column 3 leaves columns 1 and 2 to the bullet.
    isDrawBullet(row, 1, vbCyan);
    Locate(row, 3);
}

void WhenToUseIt(double headRow, double listRow, std::initializer_list<std::string> uses) {
    Locate(headRow, 1);
    WordWrap("When to use it:");
    Locate(listRow, 1);
    // Each use is printed after kBullet with an indent of 3 and begins with a space to set it off
    // from the bullet. For GalleryPictures, for instance, the head is at row 17.2 and the list
    // starts at 18.5.
    for (const std::string& use : uses)
        WordWrapIndent(kBullet + use, 3);
}

void ThreeWays() {
    DocsScreenHead(kTitle);
    WordWrap("i have 3 different ways to show comments, reminders, etc.:");
    DocsBlankLine();
    WordWrap("- \\clblNotes()\\z control");
    WordWrapIndent("- \\cpicGalleryImage()\\z control, which displays prestored images", 3);
    WordWrap("- \\cpicCommentBox()\\z control");
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "There's no point in giving a detailed description of each, since each one has been covered in a "
        "previous topic.");
    DocsPause();
    DocsBlankLine();
    WordWrap("Rather, i'll display examples and see if we can come to any conclusions about when to use each "
             "one.");
    DocsPause();
}

void OneOfEach() {
    DocsScreenHead(kTitle);
    Locate(5, 1);
    WordWrap("\\clblNotes()" + kCr + "examples\\z");
    YellowNote(1, 5, 18, " Hello ");
    DocsPause();
    // Label 2 holds a multi-line menu built with carriage returns, at size 10, to the right of
    // label 1 at column 25.
    lblNotesPrepare(2, 5, 25,
                    " Select a section to see" + kCr + kCr + "  1. Use of lblNotes" + kCr +
                        "  2. Displaying images" + kCr + "  3. Leave lesson",
                    vbWhite, vbBlue, "", kTrue, kFalse, 10);
    lblNotesShow(2);
    isDrawHorizLine(10, 1, 40, 2);
    DocsPause();

    Locate(11, 1);
    WordWrap("\\cpicGalleryImage()" + kCr + "example\\z");
    // The chart goes into gallery element 1 at row 11, column 20, between the lines at rows 10 and
    // 17 that divide the three examples.
    picGalleryImagePrepare(1, kOrderOfOperationsChart, 11, 20, SHOWBORDER);
    picGalleryImageShow(1);
    isDrawHorizLine(17, 1, 40, 2);
    DocsPause();

    Locate(18, 1);
    WordWrap("\\cpicCommentBox()" + kCr + "example\\z");
    ShrunkCommentBox(2, 18, 20, 15, kTheorem);
    DocsPause();
}

void NoteLabels() {
    DocsScreenHead(kTitle);
    Locate(5, 1);
    WordWrap("\\clblNotes() control:\\z");
    BulletEntry(7);
    WordWrap("You can use fonts other than Mivra");
    BulletEntry(9);
    WordWrapIndent(
        "You can change the text in program code.  E.g., one problem might show \"Tom is t years old\" "
        "and another might show \"Sam is s years old\"",
        3);
    YellowNote(1, 13.6f, 13, " Tom is t years old ");
    DocsPause();

    WhenToUseIt(
        15.7, 17,
        {" to help an explanation by pointing to something", " to show a comment specific to a problem"});
    // 5 with the raised exponent 4, the power that the two notes below point at.
    const double row = 22, col = 15.6;
    Locate(row, col);
    isPrints("5");
    isPrintExponent1("4", 12);
    DocsPause();

    // The notes sit either side of the 5 at column 15.6. Note 3 is at column 2 with an arrow at
    // column 14.1 pointing right; note 2 is at column 21 with an arrow at 17.8 pointing left.
    SmallWhiteNote(3, 22.12f, 2, "The repeated factor");
    isDrawArrowPointingRightWithColor(21.95, 14.1, vbCyan, 4);
    SmallWhiteNote(2, 21.57f, 21, "The number of times the factor appears");
    isDrawArrowPointingLeftWithColor(21.46, 17.8, vbCyan, 4);
    DocsPause();
}

void GalleryPictures() {
    DocsScreenHead(kTitle);
    Locate(5, 1);
    WordWrap("\\cpicGalleryImage() control:\\z");
    BulletEntry(7);
    WordWrapIndent("Gives the ability to show any content, as elaborate as you want - text, pictures.", 3);
    DocsPause();
    // Element 1 takes the chart at column 2.5 and element 2 the cartoon at column 24, side by
    // side, each appearing after its own pause.
    picGalleryImagePrepare(1, kOrderOfOperationsChart, 11, 2.5f, SHOWBORDER);
    picGalleryImageShow(1);
    DocsPause();
    picGalleryImagePrepare(2, kLightBulbCartoon, 10.5f, 24, SHOWBORDER);
    picGalleryImageShow(2);
    DocsPause();
    WhenToUseIt(
        17.2, 18.5,
        {" to show an attractive summary of rules or steps to follow",
         " for special effects; humor; to enhance a problem, e.g., by showing a picture of a plane in a "
         "D=RT problem"});
    DocsPause();
}

void CommentBoxes() {
    DocsScreenHead(kTitle);
    Locate(4.5, 1);
    WordWrap("\\cpicCommentBox() control:\\z");
    BulletEntry(6);
    WordWrapIndent("You're limited to the Mivra font, but you can display special characters.", 3);
    DocsPause();
    BulletEntry(8);
    WordWrapIndent("You can mix colors, which is good for emphasis.", 3);
    DocsPause();
    BulletEntry(10);
    WordWrapIndent("Just like the lblNotes() control, you can change the text in program code.", 3);
    DocsPause();
    // Two boxes of width 19 at columns 1 and 21 sit side by side on row 12.3, using comment box
    // indexes 1 and 2.
    ShrunkCommentBox(1, 12.3, 1, 19, "Don't forget: do \\rmultiplication\\z before \\raddition\\z.");
    DocsPause();
    ShrunkCommentBox(2, 12.3, 21, 19, "Don't forget: do \\rdivision\\z before \\raddition\\z.");
    DocsPause();
    WhenToUseIt(
        15.5, 16.5,
        {" to show comments/reminders specific to a problem",
         " Anywhere!  The font looks good, the box has a nice, tidy look.  i can use it for general "
         "comments.  It would be too much trouble to create a gallery image for every general comment."});
    DocsPause();
}

void Conclusion() {
    DocsScreenHead(kTitle);
    PrintNiceHeading(0, "Conclusion:", 5, 1, "", kTrue, kFalse, 24, vbYellow, vbYellow, 0, 0);
    Locate(7.5, 1);
    WordWrap(
        "i showed some general guidelines for using each of the 3 methods.  But i'll probably learn from "
        "experience when to use each of them.");
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "The key thing is that i have 3 different methods at my disposal.  i might use one and change my "
        "mind later.  It's easy to change from one to another.");
    DocsPause();
}

} // namespace

// The six screens run in this order, each starting on a fresh heading from DocsScreenHead.
void DocsWaysOfShowingComments() {
    ThreeWays();
    OneOfEach();
    NoteLabels();
    GalleryPictures();
    CommentBoxes();
    Conclusion();
}
