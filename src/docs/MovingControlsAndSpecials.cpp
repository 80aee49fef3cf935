/*
 * Plays three documentation items as runs of screens in the lesson window, each screen drawing a
 * heading, wrapped text and listings and waiting at DocsPause between steps. The public functions
 * at the bottom call the screen functions in a fixed order, and that order is the order the user
 * sees. All screens share the lesson panel's print position, set by Locate and moved on by the
 * wrap and print calls, so each step either follows where the last one stopped or sets its own row
 * with Locate. Comment box 1 is prepared, shown, moved and hidden within one screen, and the
 * exponent screens share CodePanel for their code boxes.
 */
#include "docs/MovingControlsAndSpecials.h"

#include "docs/docs_steps.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "platform/color.h"
#include "shell/frmPR.h"

#include <functional>

using namespace platform;

namespace {

// Screen headings, one per documentation item; every screen of an item passes the same title to
// DocsScreenHead.
const std::string kMovingTitle = "Moving controls smoothly";
const std::string kSpecialsTitle = "How i Print 4 Special Characters";
const std::string kExponentsTitle = "Ways of Printing Exponents";
// A carriage-return character, joined between the lines of comment box text and added to the end
// of some wrapped strings on the exponent-size screen.
const std::string kCr = "\r";
using namespace platform::colors;

// Makes a one-character string from a byte code; the char conversion keeps the byte value, so
// codes above 127 such as 216 or 248 reach the print routines as they are.
std::string Ch(unsigned char code) {
    return std::string(1, char(code));
}

// ---- Moving controls smoothly ----------------------------------------------------------------

void ControlsThatMove() {
    DocsScreenHead(kMovingTitle);
    WordWrapNarrow(
        "There are a number of controls that we display in the lesson window.  Sometimes we want to "
        "move them to a different location to make room for the presentation.",
        38);
    DocsPause();
    DocsBlankLine();
    WordWrap("We have SUBs to move these controls:");
    DocsBlankLine();
    DocsListing({"- picCommentBox()", "- picGraph2D()", "- picPrintCellBox", "- picWiperBox"});
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "While we don't have SUBs to move \\ylblNotes()\\z or \\ypicGalleryImage()\\z, we'll see there's "
        "a way we can move these as well.");
    DocsPause();
}

// Reprints entries of the list of moving SUBs (rows 8 to 12) from row, each in its colour, so
// that the entry being described stands out.
struct ListEntry {
    std::string text;
    Color colr;
};
// Only the first row is located, so the entries passed must be consecutive lines of the listing,
// in listing order, beginning with the one printed at row.
void RecolourList(double row, std::initializer_list<ListEntry> entries) {
    Locate(row, 1);
    for (const ListEntry& e : entries)
        isColorPrint(e.text, e.colr);
}

void MovingSubs() {
    DocsScreenHead(kMovingTitle);
    WordWrap("Here are the SUBs i have for moving controls:");
    DocsBlankLine();
    DocsListing(
        {"- picCommentBoxMove", "- picGraph2DMove", "- picPrintCellBoxMove", "- wbMove", "- ctrlMove"});
    DocsPause();

    // A rule under the five-line listing separates it from the explanation text, which each step
    // of this screen starts at row 14.
    isDrawHorizLine(13.2f, 1, 40, 2);
    // The entry being explained turns cyan; later steps turn it back to white and light up the
    // entries that follow.
    RecolourList(8, {{"- picCommentBoxMove", vbCyan}});
    Locate(14, 1);
    WordWrap(
        "\\cSUB picCommentBoxMove\\z lets you move a picCommentBox() control up-down and/or left-right.");
    DocsPause();

    // Comment box 1 has to be prepared before text is wrapped into it and before it is shown; the
    // move and hide calls below use the same box number.
    picCommentBoxPrepare2(1, 18, 10, 25, 5, vbCyan, vbBlack, 12, 0);
    picCommentBoxWordWrap0(1, "i am a typical" + kCr + "picCommentBox() control," + kCr +
                                  "perhaps \\rcuter\\z than most.");
    picCommentBoxShow(1);
    DocsPause();

    // Arguments follow the order the later screen text gives: 2 rows, 5 columns, the horizontal
    // move first, speed 100. A negative row count would move the box up instead.
    picCommentBoxMove(1, 2, 5, "H", 100);
    DocsPause();

    // The box is hidden before the explanation rows are wiped. Then the previous highlight goes
    // back to white and the next three entries turn cyan, rewriting rows 8 to 11.
    picCommentBoxHide(1);
    WipeAndErase("U", 17, 3, 50);
    RecolourList(8, {{"- picCommentBoxMove", vbWhite},
                     {"- picGraph2DMove", vbCyan},
                     {"- picPrintCellBoxMove", vbCyan},
                     {"- wbMove", vbCyan}});
    Locate(14, 1);
    WordWrap(
        "These three work in basically the same way.  You specify the number of rows to move, the number of "
        "columns to move, which direction to do first, and the animation speed.");
    DocsPause();

    DocsBlankLine();
    WordWrap("To move a control \\yupward\\z, specify the number of rows as a \\ynegative number\\z.");
    DocsPause();

    // Clears the explanation paragraphs before the last entry is described from row 14.
    WipeAndErase("U", 22, 8, 50);
    // Starting at row 9 skips the first entry: rows 9 to 11 go back to white, and ctrlMove on row
    // 12 becomes the only cyan entry.
    RecolourList(9, {{"- picGraph2DMove", vbWhite},
                     {"- picPrintCellBoxMove", vbWhite},
                     {"- wbMove", vbWhite},
                     {"- ctrlMove", vbCyan}});
    Locate(14, 1);
    WordWrap("\\cSUB ctrlMove\\z lets you move any control up-down and/or left-right.");
    DocsPause();

    // Only the call is shown: no note label is moved here.
    DocsBlankLine();
    WordWrap("Here is how to move lblNotes(2) up 3 rows and right 4 columns:");
    DocsBlankLine();
    // Printed as sample code text only; QuoteText supplies the quoted direction argument, so the
    // line reads like the call it describes.
    WordWrap("   \\yctrlMove lblNotes(2),-3,4," + QuoteText("V") + ",50\\z");
    DocsPause();
}

// ---- How i print 4 special characters ---------------------------------------------------------

// The four codes the glyph writers draw themselves, separated by single blanks.
std::string FourSpecials() {
    // Building the string in one place lets the old and new renderings on the same screen show the
    // same codes in the same order.
    return Ch(glyph::RaisedMinus) + " " + Ch(glyph::Times) + " " + Ch(glyph::Dot) + " " + Ch(glyph::Pi);
}

void WhichCharacters() {
    DocsScreenHead(kSpecialsTitle);
    WordWrap(
        "These comments are not really \\yusage notes\\z, since i'm not explaining how to do something.  "
        "Rather, i'm just describing a change in how the program handles the printing of 4 characters.");
    DocsPause();
    DocsBlankLine();
    WordWrap("The characters are these:");
    DocsBlankLine();
    WordWrapIndentNarrow("\\cCHR$(130)\\z - a raised minus sign that i use to print negative exponents", 13,
                         38);
    WordWrapIndent("\\cCHR$(141)\\z - multiplication " + QuoteText("x"), 15);
    WordWrapIndent("\\cCHR$(248)\\z - multiplication dot", 15);
    WordWrapIndent("\\cCHR$(249)\\z - pi", 15);
    DocsPause();
}

void WhyDrawThem() {
    DocsScreenHead(kSpecialsTitle);
    WordWrap("i decided to draw these characters instead of printing the ASCII character in the MIVRA font.  "
             "The reason is that sometimes these characters are not displayed at all, depending on the "
             "user's OS.");
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "i think these are the only characters i've had trouble printing.  So this solution means i can live "
        "with the current Mivra font, and won't have to worry about modifying it.");
    DocsPause();
}

void WhereTheyAreDrawn() {
    DocsScreenHead(kSpecialsTitle);
    WordWrap(
        "The Mivra font is used for printing in the \\clesson window\\z, the \\cwiper box\\z, and the "
        "\\cpicCommentBox()\\z control array.  All the SUBs i use to print in these end up calling these "
        "routines:");
    DocsBlankLine();
    DocsListing({"\\ySUB isTextOut\\z", "\\ySUB wbisTextOut\\z", "\\ySUB picCommentBoxisTextOut\\z"});
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "These SUBs have been modified so that they now examine the string being printed.  If any of the 4 "
        "special characters are in the string, they are drawn.  All other characters are printed in the "
        "Mivra font.");
    DocsPause();
}

void OldWayAndNewWay() {
    DocsScreenHead(kSpecialsTitle);
    WordWrap(
        "The code in \\ySUB isTextOut\\z and \\ySUB wbisTextOut\\z draws the 4 characters assuming the font "
        "size is 15.");
    DocsBlankLine();
    WordWrap("The code in \\ySUB picCommentBoxisTextOut\\z looks to see what font size is being used in the "
             "comment box.  i've put in code to draw the 4 characters when the font size is 10, 12, or 15.");
    DocsPause();

    DocsBlankLine();
    WordWrap("This new approach will reliably print these 4 characters, but i also think they look better.  "
             "Judge for yourself.");
    DocsBlankLine();
    // The label is printed through WordWrap, and its length of 9 characters sets where the
    // font-printed codes begin.
    const std::string oldWay = "Old way: ";
    WordWrap(oldWay);
    // The panel's own printing takes every code from the font, whatever glyph it has there. It
    // goes just right of its label, where the text above cannot be, and in line with the drawn
    // symbols of the new way on the row below.
    PictureBox& panel = frmPR->pnlLesson;
    // For example, with the label's 9 characters the codes start 9 cell widths to the right of the
    // left margin.
    panel.setCurrentX(gLeftMargin + double(oldWay.size()) * gCellWidth);
    // WordWrap has already moved gCurY past the label's row, so stepping back one cell height puts
    // the codes on that row.
    panel.setCurrentY(gCurY - gCellHeight);
    panel.Print(FourSpecials());
    // Printed through WordWrap on the next row. "New way: " also has 9 characters, so these codes
    // line up under the font-printed ones.
    WordWrap("New way: " + FourSpecials());
    DocsPause();

    DocsBlankLine();
    WordWrap("To print the " + QuoteText("old way") +
             " i used the Print method: \\yfrmPR.pnlLesson.Print\\z.");
    DocsPause();
}

// ---- Ways of printing exponents ---------------------------------------------------------------

// The light-cyan panel of rows 13 to 23 that shows the code of the example above it, in black
// over the unerased background, a black rule at row 18 and a red note under it.
void CodePanel(const std::string& intro, const std::function<void()>& code,
               const std::function<void()>& note) {
    // The fill comes first so that, once erasing is turned off, later text leaves the light cyan
    // visible behind it. CodePanel restores neither the no-erase setting nor the colour, so the
    // note's red is still current when it returns.
    isDrawBoxFilled(13, 0.5f, 23, 40.2f, kLightCyan);
    SetDontEraseBackground();
    SetColor(vbBlack);
    Locate(13, 1);
    WordWrap(intro);
    // A blank line between the intro and the code lines; the code callback has to finish above row
    // 18, where the rule is drawn.
    isPrintBlankLines();
    code();
    isDrawHorizLineWithColor(18, 1, 39.8f, 2, vbBlack);
    // The note starts half a row under the rule so that it does not print over the rule.
    Locate(18.5, 1);
    SetColor(vbRed);
    note();
}

void WhyNewExponents() {
    DocsScreenHead(kExponentsTitle);
    WordWrap("First i'll talk about printing in the lesson window.");
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "i wasn't happy with the exponent characters in the Mivra font.  Some characters looked \\cvery\\z "
        "bad.  So i added SUBs that print exponents that look much better.");
    DocsPause();
}

void FontExponents() {
    DocsScreenHead(kExponentsTitle);
    WordWrap("Here's a summary of the different ways to print exponents in the lesson window.");
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "(1) \\yThe original way\\z.  i simply print the exponent character in the Mivra font.  For example, "
        "below is an expression showing the exponent characters in the Mivra font.");
    DocsBlankLine();
    // Ten font codes follow the x: 216, then the nine codes 144 to 152 added by the loop.
    std::string expression = "     x" + Ch(216);
    for (unsigned char code = 144; code <= 152; ++code)
        expression += Ch(code);
    isPrint(expression);
    DocsPause();
}

void ExponentOne() {
    DocsScreenHead(kExponentsTitle);
    WordWrap(
        "(2) \\ySUB isPrintExponent1\\z.  This prints a character raised up a bit.  In the example below, i "
        "print the exponent by printing the string " +
        QuoteText("23") + " and not chr$(145) and chr$(146).");
    DocsBlankLine();
    // Both pairs share one row: the first exponent is size 12 and the second, to its right, is
    // size 10. This is the pair the note below compares.
    isPrints("     x");
    isPrintExponent1("23", 12);
    isPrints("     x");
    isPrintExponent1("23", 10);
    DocsPause();
    CodePanel(
        "Here's the code that printed the expression on the left:",
        [] {
            WordWrap("isPrints " + QuoteText("     x"));
            WordWrap("isPrintExponent1 " + QuoteText("23") + ", 12");
        },
        [] {
            WordWrap(
                "NOTE: The exponent on the left is printed in font size 12.  Size 10, to the right, may be "
                "better to avoid having the exponent get too close to the line above, or if we will be doing "
                "animation.");
        });
    DocsPause();
}

void ExponentExpression() {
    DocsScreenHead(kExponentsTitle);
    WordWrap(
        "(3) \\ySUB isPrintExponentExpression\\z.  This is similar to \\cSUB isPrintExponent1\\z.  But it's "
        "nice because you can mix regular text and exponents in one string.");
    DocsBlankLine();
    // The carets mark the exponent terms, so a, b and a+b are raised and the rest prints at normal
    // size.
    isPrintExponentExpression("     x^a^x^b^ = x^a+b^", 12);
    DocsPause();
    // The code line goes through isPrints, which shows the carets as typed.
    CodePanel(
        "Here's the code that printed the expression above:",
        [] { isPrints("isPrintExponentExpression " + QuoteText("x^a^x^b^=x^a+b^") + ", 12"); },
        [] {
            isPrint("NOTE:");
            isPrint("(a) Put a " + QuoteText("^") + " before and after");
            isPrint("the exponent terms.");
            isPrint("(b) Exponents can be font size 10 or 12.");
        });
    DocsPause();
}

void WrappedExponents() {
    DocsScreenHead(kExponentsTitle);
    WordWrap(
        "(4) \\ySUB WordWrap\\z.  This is like \\cSUB isPrintExponentExpression\\z.  But "
        "\\cisPrintExponentExpression\\z doesn't have word wrap ability, and doesn't allow embedded color "
        "codes.");
    DocsBlankLine();
    // Uses the same caret markup as the previous screen, here mixed with a colour markup code, to
    // show what WordWrap accepts beyond isPrintExponentExpression.
    WordWrap("\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^");
    DocsPause();
    // The code line goes through isPrint, which shows the markup and the carets as typed.
    CodePanel(
        "Here's the code that printed the expression above:",
        [] { isPrint("WordWrap " + QuoteText("\\rPythagorean Theorem:\\z a^2^ + b^2^ = c^2^")); },
        [] {
            isPrint("NOTE:");
            isPrint("The exponent parts will be printed in");
            isPrint("font size 10.");
        });
    DocsPause();
}

void OtherTargets() {
    DocsScreenHead(kExponentsTitle);
    WordWrap(
        "That completes the discussion of printing exponents  in the lesson window.  But we now have the "
        "same abilities in the \\cwiper box\\z and \\cpicCommentBox()\\z control array.");
    DocsPause();
    DocsBlankLine();
    DocsListing(
        {"\\yWiper Box SUBs\\z", "- wbisPrintExponent1", "- wbisPrintExponentExpression", "- wbWordWrap"});
    DocsPause();
    DocsBlankLine();
    DocsListing({"\\ypicCommentBox() SUBs\\z", "- picCommentBoxisPrintExponent1",
                 "- picCommentBoxisPrintExponentExpression", "- picCommentBoxWordWrap"});
    DocsPause();
}

void WrapExponentSizes() {
    DocsScreenHead(kExponentsTitle);
    WordWrap("When using these variations of WordWrap:" + kCr);
    DocsListing({"\\c- WordWrap\\z", "\\c- wbWordWrap\\z", "\\c- picCommentBoxWordWrap\\z" + kCr});
    WordWrap("we don't have control over the print size of embedded exponents." + kCr);
    DocsPause();
    WordWrap("\\cSUB WordWrap\\z and \\cSUB wbWordWrap\\z print exponents in font size 10." + kCr);
    DocsPause();
    WordWrap(
        "\\cSUB picCommentBoxWordWrap\\z prints exponents in a font size that was determined when we " +
        QuoteText("prepared") +
        " the comment box and specified the Mivra font size for the comment box.  That value was stored in "
        "the gpicCommentBoxPrintInfo(-,-) array.");
    DocsPause();
}

void ChosenExponentSizes() {
    DocsScreenHead(kExponentsTitle);
    WordWrap("These variations of \\cWordWrap\\z use an exponent size that's appropriate, and we can't " +
             QuoteText("mess things up") + " by specifying a bad size for exponents." + kCr);
    DocsPause();
    WordWrap("But what about these SUBs, where we \\yDO\\z specify an exponent size?" + kCr);
    DocsListing({"\\c- isPrintExponentExpression\\z", "\\c- wbisPrintExponentExpression\\z",
                 "\\c- picCommentBoxisPrintExponentExpression\\z"});
    // The rule at row 16 separates the listing from the two answers, and both answers start at row
    // 17. The wipe before the second answer clears the first so the row can be used again.
    isDrawHorizLine(16, 1, 40, 2);
    DocsPause();
    Locate(17, 1);
    WordWrap(
        "In the case of the first two, there's no problem.  In both the lesson window and the wiper box the "
        "font size is 15, and the exponent size you will specify is either 10 or 12.  Both sizes look OK.");
    DocsPause();
    WipeAndErase("U", 22, 5, 50);
    Locate(17, 1);
    WordWrap(
        "In the case of the third, use an exponent size that's appropriate.  If the Mivra print size for the "
        "comment box is 12 or less, you should probably use an exponent size of 8 or 10.");
    DocsPause();
}

} // namespace

void DocsMovingControls() {
    ControlsThatMove();
    MovingSubs();
}

void DocsSpecialCharacters() {
    WhichCharacters();
    WhyDrawThem();
    WhereTheyAreDrawn();
    OldWayAndNewWay();
}

// Eight screens: the first five cover the lesson window, and the last three cover the wiper box
// and the comment boxes.
void DocsExponents() {
    WhyNewExponents();
    FontExponents();
    ExponentOne();
    ExponentExpression();
    WrappedExponents();
    OtherTargets();
    WrapExponentSizes();
    ChosenExponentSizes();
}
