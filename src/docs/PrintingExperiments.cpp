/*
 * Runs "See new experimental stuff": a series of printing trials, each drawing on the lesson panel
 * or in a comment box, graph box or wiper box and then waiting at DocsPause. Some steps go to the
 * controls directly through frmPR, a comment box picture, the graph box or the lesson panel, and
 * set scale, pen width and current position themselves. Others go through the panel, comment box
 * and wiper box routines. The glyph strings at the top are built once from glyph codes and reused
 * across steps, and the run ends with ShowGrid(2).
 */
#include "docs/PrintingExperiments.h"

#include "docs/docs_steps.h"
#include "engine/draw/activity.h"
#include "engine/draw/cells.h"
#include "engine/draw/ctrltext.h"
#include "engine/draw/graph.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/nonmivra.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/color.h"
#include "shell/frmPR.h"

#include <string>
#include <utility>

using namespace platform;

namespace {

// The -1/0 flag values these Basic-style routines take; Heading passes them in PrintNiceHeading's
// bold and italic places.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
using namespace platform::colors;

std::string Ch(unsigned char code) {
    return std::string(1, char(code));
}

const std::string kDot = Ch(glyph::Dot);
// Written in the caret notation the exponent-expression printers take, where a^m^ is a with m
// raised; kDot joins the two powers.
const std::string kProductRule = "a^m^" + kDot + "a^n^ = a^m+n^";
const std::string kSpacedRule = "x^a^ " + kDot + " x^b^ = x^a+b^";
const std::string kPowerRule = "\\rPower Rule\\z: x^a^" + kDot + "x^b^ = x^a+b^";
const std::string kExponentsRule = "Exponents Rule: " + kSpacedRule;
const std::string kSpecials =
    "a" + Ch(glyph::Times) + "x" + kDot + "y" + Ch(glyph::RaisedMinus) + "z" + Ch(glyph::Pi);

// Fixes what every heading here shares: bold on, italic off, a white shadow and a last argument of
// 1. A column of -1 centres the heading in the box.
void Heading(int16_t box, const std::string& text, double row, double col, const std::string& font,
             int16_t size, Color front, int16_t thickness) {
    PrintNiceHeading(box, text, row, col, font, kTrue, kFalse, size, front, vbWhite, thickness, 1);
}

// A small depreciation table drawn in comment box 1 through the shared control reference, in a
// scale of its own: column heads, their underlines and two rows of figures.
void DepreciationTable() {
    NewScreen();
    picCommentBoxPrepare1(1, 5, 2, 29.56, 5, kPaleYellow, vbBlue, "Courier New", kTrue, kFalse, 14);
    // gCtrl and box are both comment box 1, so the scale, pen and print calls below work on the
    // box picCommentBoxPrepare1 set up. Scale(0, 0, 42.5, 5.8) makes it 42.5 units wide and 5.8
    // high, the units of every x and y that follows.
    gCtrl = &frmPR->picCommentBox[1];
    PictureBox& box = *gCtrl;
    box.Scale(0, 0, 42.5, 5.8);
    box.setVisible(true);
    box.setCurrentX(1);
    box.setCurrentY(0.5);
    box.Print("Year  Depreciation  Accum Dep  Book Value");
    box.setDrawWidth(2);
    // Each underline sits at y 1.6, between the heads printed at 0.5 and the first figures at 2.
    // Each spans one column head; 1 to 5, for example, lies under Year.
    for (auto [x1, x2] : {std::pair{1.0, 5.0}, {7.0, 18.8}, {21.0, 30.0}, {32.0, 42.0}})
        box.Line(x1, 1.6, x2, 1.6, vbBlack);
    // A one-pixel pen again: the special characters printed into this box later are drawn with it.
    box.setDrawWidth(1);
    box.setCurrentX(1);
    box.setCurrentY(2);
    box.Print("  1       $2000       $2000      $12,000");
    box.setCurrentX(1);
    box.setCurrentY(3);
    box.Print("  2       $2000       $4000      $10,000");
    DocsPause();
}

// Pi, a radical and a degree sign drawn with lines in graph box 1. The box takes a scale with
// its origin at the top left and y running upwards, the kind of scale the drawn characters are
// laid out for, and is shown below the other samples so that the text is seen.
void DrawnCharactersInGraphBox() {
    picGraph2DPrepare(1, 22, 1, 12, 2);
    PictureBox& box = frmPR->picGraph2D(1);
    box.setFontName("Times New Roman");
    box.setFontSize(18);
    box.setFontBold(true);
    // With (0, 0) at the top left and (12, -2) at the bottom right, y falls from 0 to -2 going
    // down. Text placed at y 0 therefore starts at the top edge.
    box.Scale(0, 0, 12, -2);
    double x = 0;
    ctrlisTextOut(box,
                  "2" + Ch(glyph::Pi) + " " + Ch(glyph::SquareRoot) + "2cos(30" + Ch(glyph::Degree) + ")", x,
                  0, vbBlack);
    box.Refresh();
    picGraph2DShow(1);
    DocsPause();
}

void OrdinaryFontWrap() {
    Locate(6, 1);
    NonMivraWordWrapSetup("Arial", kTrue, 20, 16, 656, 0);
    NonMivraWordWrap("Hello and \\ywelcome\\z to the x^2^ + y^2^ first tryout of this exciting new SUB.");
    DocsPause();
}

void HeadingsInCommentBox() {
    // Box 1 is prepared twice in this function, and each Prepare sets it up again before Show, so
    // the second sample replaces the first. Box 2 is prepared separately and stays for the last
    // two steps.
    picCommentBoxPrepare2(1, 6.3, 2.5, 36, 6, vbCyan, vbRed, 15, 0);
    picCommentBoxShow(1);
    Heading(1, "Rule for a^m^ times a^n^", 1, -1, "", 14, vbBlack, 1);
    Heading(1, "a^m . ^a^n^ = a^m+n^", 2.5, -1, "", 24, vbRed, 0);
    Heading(1, "for all positive integers m and n", 5, -1, "", 14, vbBlack, 0);
    DocsPause();

    picCommentBoxPrepare2(1, 5, -1, 36, 5.7, kLightCyan, vbBlack, 10, 0);
    picCommentBoxShow(1);
    picCommentBoxLocate(1, 1, 4);
    picCommentBoxSetColor(1, vbRed);
    picCommentBoxLocate(1, 3.2, 13);
    picCommentBoxisPrintExponentExpression(1, kProductRule, 8);
    picCommentBoxSetColor(1, vbBlack);
    Heading(1, "for all positive integers m and n", 5, -1, "MS Sans Serif", 14, vbBlack, 0);
    Heading(1, "Rule For Multiplying Powers", 1, 8, "", 14, vbBlack, 0);
    DocsPause();

    picCommentBoxPrepare2(2, 14, -1, 36, 5.7, vbCyan, vbRed, 15, 0);
    picCommentBoxShow(2);
    Heading(2, "Rule For Multiplying Powers", 1, -1, "", 14, vbBlack, 0);
    picCommentBoxLocate(2, 3.2, 13);
    picCommentBoxisPrintExponentExpression(2, kProductRule, 12);
    Heading(2, "for all positive integers m and n", 5, -1, "", 14, vbBlack, 0);
    DocsPause();

    // gDrawTarget is set to 2 for the line that follows and is still 2 when this function returns.
    gDrawTarget = 2;
    isDrawHorizLineWithColor(5, 1, 10, 2, vbBlack);
    DocsPause();
}

// A box over its drop shadow, with "Exponents" printed on the box's own colour.
struct ShadowedBox {
    // The shadow rectangle lies a little below and to the right of the box and is drawn first, so
    // the box covers all of it but a thin strip. In the first entry the shadow runs rows 6.1 to
    // 10.8 and columns 20.15 to 35.15, under a box of rows 6 to 10.7 and columns 20 to 35.
    float shadowTop, shadowLeft, shadowBottom, shadowRight;
    Color shadow;
    float top, left, bottom, right;
    Color fill;
    double textRow, textCol;
    Color text;
};

// The last two boxes lie lower on the panel; their word stands two rows below the box's top, as
// in the first two.
const ShadowedBox kShadowedBoxes[] = {
    {6.1f, 20.15f, 10.8f, 35.15f, kGrey128, 6, 20, 10.7f, 35, kPaleCyan, 8, 24, vbBlue},
    {6.2f, 20.2f, 10.9f, 35.3f, kGrey224, 6, 20, 10.7f, 35, vbCyan, 8, 23, vbBlack},
    {16.1f, 1.15f, 20.8f, 15.15f, vbCyan, 16, 1, 20.7f, 15, kGrey224, 18, 4, vbBlack},
    {16.1f, 20.15f, 20.8f, 35.15f, kGrey224, 16, 20, 20.7f, 35, vbCyan, 18, 23, vbBlack},
};

void ShadowedBoxes() {
    for (const ShadowedBox& b : kShadowedBoxes) {
        isDrawBoxFilled(b.shadowTop, b.shadowLeft, b.shadowBottom, b.shadowRight, b.shadow);
        isDrawBoxFilled(b.top, b.left, b.bottom, b.right, b.fill);
        SetDontEraseBackground();
        Locate(b.textRow, b.textCol);
        SetColor(b.text);
        isPrint("Exponents");
        DocsPause();
    }
}

void WrappedCommentBoxes() {
    picCommentBoxPrepare2(1, 3, 1, 15, 6, kFaintYellow, vbBlue, 12, 0);
    picCommentBoxWordWrap(1, "The \\rPythagorean Theorem\\z states the following: \ra" +
                                 Ch(glyph::RaisedTwo) + " + b" + Ch(glyph::RaisedTwo) + " = c" +
                                 Ch(glyph::RaisedTwo));
    picCommentBoxShow(1);
    DocsPause();

    picCommentBoxPrepare2(2, 10, 5, 20, 6, kFaintYellow, vbBlue, 12, 0);
    picCommentBoxLocate(2, 1, 3);
    picCommentBoxWordWrap(2, "Let's see how it looks at this size when we have exponents a^m^a^n^ = a^m+n^ "
                             "such as in this case");
    picCommentBoxShow(2);
    DocsPause();
}

// The same four codes printed by the panel's own text printing, which takes them from the font,
// and by the glyph writer, which draws them.
void SpecialCharactersTwoWays() {
    const std::string codes =
        Ch(glyph::RaisedMinus) + " " + Ch(glyph::Times) + " " + kDot + " " + Ch(glyph::Pi);
    PictureBox& panel = frmPR->pnlLesson;
    panel.setCurrentX(12);
    panel.setCurrentY(20);
    panel.Print(codes);
    Locate(5, 1);
    isPrint(codes);
    DocsPause();
}

void ColouredWordsOnGrey() {
    NewScreen();
    isDrawBoxFilled(5, 10, 12, 30, kGrey192);
    SetDontEraseBackground();
    // The three words are at rows 6, 8 and 10, column 15, all inside the grey box spanning rows 5
    // to 12 and columns 10 to 30.
    for (auto [row, colour] : {std::pair{6.0, vbRed}, {8.0, vbBlue}, {10.0, vbBlack}}) {
        Locate(row, 15);
        isColorPrint("Exponents", colour);
    }
    DocsPause();
}

void ExponentSizesInCommentBox() {
    picCommentBoxPrepare2(1, 5, 15, 20, 8, kFaintYellow, vbBlue, 15, 0);
    picCommentBoxShow(1);
    for (auto [row, size] : {std::pair<double, int16_t>{2, 12}, {4, 10}, {6, 8}}) {
        picCommentBoxLocate(1, row, 1);
        picCommentBoxisPrintExponentExpression(1, kSpacedRule, size);
        DocsPause();
    }

    picCommentBoxisPrint(1, "Line 2");
    picCommentBoxisPrints(1, "x");
    // The raised 2 takes the exponent size the box records, read back through
    // gpicCommentBoxPrintInfo, instead of a fixed size.
    picCommentBoxisPrintExponent1(1, "2", int16_t(gpicCommentBoxPrintInfo(1, printfield::kExponentSize)));
    picCommentBoxisPrint(1, "=2");
    picCommentBoxWordWrap(1, "We have seen that \\r" + kSpacedRule +
                                 "\\z is a verfy nice rule and we should try to remember it.");
    DocsPause();
}

void WiperBoxAndPanelWraps() {
    // The rules go into the wiper box first and then onto the panel from row 3, so the same text
    // can be compared in both.
    wbPrepare(5, 36, 4.5, vbWhite, vbBlack);
    wbShow();
    wbLocate(1, 1);
    wbWordWrap(kExponentsRule);
    DocsPause();
    wbisPrintBlankLines();
    wbWordWrap(kPowerRule);
    DocsPause();

    Locate(3, 1);
    WordWrap(kPowerRule);
    DocsPause();
    WordWrap("3 " + Ch(glyph::Times) + " 4 + 5");
    DocsPause();
    WordWrap("It's been a long time since you sent meeee money, ahem, ahem");
    DocsPause();
    WordWrap(kExponentsRule);
    DocsPause();
    isPrintBlankLines();
    isPrintBlankLines();
    isPrintExponentExpression(kExponentsRule, 12);
    DocsPause();
    isPrintBlankLines();
    WordWrap("a");
    DocsPause();
}

// One comment box sample: the box index, its row and column, the font size, and text appended
// after kSpecials to see how the box wraps what follows.
struct SpecialsBox {
    int16_t box;
    double row, col;
    int16_t size;
    std::string tail;
};

const SpecialsBox kSpecialsBoxes[] = {
    {1, 5, 25, 12, "hello sir yes how are you today"},
    {2, 5, 1, 10, "a"},
    {3, 12, 1, 15, ""},
};

void SpecialsInCommentBoxes() {
    for (const SpecialsBox& b : kSpecialsBoxes) {
        picCommentBoxPrepare2(b.box, b.row, b.col, 15, 6, kFaintYellow, vbBlue, b.size, 0);
        picCommentBoxShow(b.box);
        picCommentBoxWordWrap(b.box, kSpecials + b.tail);
        DocsPause();
    }
}

void ExpressionsOnPanelAndInWiperBox() {
    Locate(3, 10);
    isPrintExponentExpression("x^a^" + kDot + "x^b^ = x^a+b^", 12);
    DocsPause();

    // The darker grey box is laid down first, 0.2 rows lower and 0.3 columns to the right. The
    // lighter box drawn over it therefore leaves an edge of the darker one showing.
    isDrawBoxFilled(5.2f, 10.3f, 8.2f, 30.3f, kGrey192);
    isDrawBoxFilled(5, 10, 7, 30, kGrey224);
    wbPrepare(18, 31, 4, vbWhite, vbBlack);
    wbShow();
    wbLocate(3, 10);
    wbSetColor(vbRed);
    // The wiper box builds the expression piece by piece in red: plain parts with wbWordWraps and
    // each raised part with wbisPrintExponent1. The panel above does it in a single expression
    // call.
    wbWordWraps("x");
    wbisPrintExponent1("a", 12);
    wbWordWraps(kDot + "x");
    wbisPrintExponent1("b", 12);
    wbWordWraps(" = x");
    wbisPrintExponent1("a+b", 12);
    DocsPause();
}

} // namespace

void DocsPrintingExperiments() {
    DepreciationTable();
    DrawnCharactersInGraphBox();
    OrdinaryFontWrap();
    HeadingsInCommentBox();
    ShadowedBoxes();
    WrappedCommentBoxes();
    SpecialCharactersTwoWays();
    ColouredWordsOnGrey();
    ExponentSizesInCommentBox();
    WiperBoxAndPanelWraps();
    SpecialsInCommentBoxes();
    ExpressionsOnPanelAndInWiperBox();
    ShowGrid(2);
}
