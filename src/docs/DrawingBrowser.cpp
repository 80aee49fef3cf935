/*
 * Browses the drawing routines one page at a time. A list box names each routine, and the page at
 * the selected index fills three comment boxes with its usage line, its description and its
 * example code, then runs the same calls so the drawing appears below the listing. The page table
 * is built once in a function-local static and read by both the list filler and the browse loop,
 * so a routine's list position and its page index always agree. Each pass of the loop clears the
 * lower panel and prepares the boxes again before ShowPage writes into them, then reads
 * gDrawingSubIndex afresh after the pause.
 */
#include "docs/DrawingBrowser.h"

#include "docs/docs_steps.h"
#include "engine/draw/cells.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/rules.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "platform/color.h"
#include "shell/frmPR.h"

#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The heading passed to DocsScreenHead once, before the list is filled and the browse loop starts;
// the loop itself never redraws the title.
const std::string kTitle = "Drawing in the lesson window";
// A paragraph break and a line break inside a comment-box text.
const std::string P = "\r\r";
const std::string CR = "\r";
// The raised 2 of the special characters.

std::string Q(const std::string& s) {
    // A short name for QuoteText, used wherever a listing shows a string argument such as "L",
    // "na" or "ab", so those arguments appear quoted as in a call.
    return QuoteText(s);
}

// One piece of a page's example code: wrapped with continuation lines at column 3 of the box,
// or wrapped as it is.
struct CodeLine {
    // May hold P or CR breaks. A trailing CR ends one call's line before the next piece is wrapped
    // into the same box.
    std::string text;
    // True by default, so a brace-initialised piece such as {"isDrawBox ..."} gets the
    // continuation indent; Plain builds the false case.
    bool indent = true;
};

// Box 3 prepared again at its place with another size.
struct BoxSize {
    // The width and height handed to PrepareBox for box 3. Without a value, the box keeps the 20
    // by 5.5 size that PrepareBoxes gives it.
    double wd, ht;
};

// One routine's page. The name goes into the list box, usage and description fill boxes 1 and 2,
// box3 can resize the code box, and example is written into it piece by piece.
struct DrawingPage {
    std::string name;
    std::string usage;
    std::string description;
    std::optional<BoxSize> box3;
    std::vector<CodeLine> example;
    // Captureless lambdas convert to this plain pointer. ShowPage calls it without a check, so a
    // page with nothing to draw, such as PaintGraph, still needs an empty lambda rather than a
    // null.
    void (*draw)();
};

// Builds an unindented piece. It is used where one piece holds several calls separated by P or CR,
// so the whole piece is wrapped as it is, without continuation lines at column 3.
CodeLine Plain(const std::string& text) {
    return {text, false};
}

// The corners of the triangle shown by the polygon and fill pages.
void TriangleCorners() {
    // Rows 1 to 3 of gPoly hold the three corners, with index 1 for the row and 2 for the column,
    // matching the listing's gPoly(1, 1) form. isDrawPoly(3, ...) reads these three, so this must
    // run before it.
    gPoly[1][1] = 19, gPoly[1][2] = 38;
    gPoly[2][1] = 20, gPoly[2][2] = 31;
    gPoly[3][1] = 21, gPoly[3][2] = 36;
}

// Must match the numbers in TriangleCorners. The page shows this text but draws through that
// function, and nothing in the code ties the two together.
const std::vector<CodeLine> kTriangleCode = {{"gPoly(1, 1) = 19: gPoly(1, 2) = 38"},
                                             {"gPoly(2, 1) = 20: gPoly(2, 2) = 31"},
                                             {"gPoly(3, 1) = 21: gPoly(3, 2) = 36"},
                                             {"isDrawPoly 3, vbYellow"}};

// Copies the triangle listing and appends one more call, for the two paint pages that fill the
// triangle after drawing it. The appended piece gets the continuation indent like the others.
std::vector<CodeLine> TriangleCodeAnd(const std::string& last) {
    std::vector<CodeLine> code = kTriangleCode;
    code.push_back({last});
    return code;
}

// The routines in list order; a routine's list index is its page number.
const std::vector<DrawingPage>& Pages() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Adding a page here adds its name to the list box and makes its index reachable, with
    // no other change.
    static const std::vector<DrawingPage> pages = {
        {"Bracket",
         "Sub Bracket(rp, cp, wd, th, Optional dir)",
         "This SUB prints a horizontal bracket." + P +
             "If dir=2 or is omitted, the arrow points down.  If dir=1 the arrow points up." + P +
             "The height of the vertical lines at each end is always 3 pixels.",
         std::nullopt,
         {Plain("Bracket 19, 28, 5, 2, 2" + P + "Bracket 21, 28, 6, 2, 1")},
         [] {
             Bracket(19, 28, 5, 2, 2);
             Bracket(21, 28, 6, 2, 1);
         }},
        {"Bracket2",
         "Sub Bracket2(rp, cp, ht, wd, direc$)",
         "This SUB prints a vertical bracket." + P + "rp,cp refer to the midpoint of the bracket." + P +
             "Typical ht=3." + P +
             "wd refers to the width of the horizontal lines at top and bottom.  Typical wd=.4.",
         std::nullopt,
         {Plain("Bracket2 21, 28, 3, .4, " + Q("L") + P + "Bracket2 21, 34, 4, .8, " + Q("R"))},
         [] {
             Bracket2(21, 28, 3, 0.4f, "L");
             Bracket2(21, 34, 4, 0.8f, "R");
         }},
        {"isDrawArcLabel",
         "Sub isDrawArcLabel(rp, cp, wd)",
         "This SUB prints an arc symbol." + P + "The arc begins above the letter in rp,cp, and has width wd.",
         std::nullopt,
         {Plain("Locate 20, 25: isPrint " + Q("ab") + CR + "isDrawArcLabel 20, 25, 2" + P +
                "Locate 20, 32: isPrint " + Q("abc") + CR + "isDrawArcLabel 20, 32, 3")},
         [] {
             Locate(20, 25);
             isPrint("ab");
             isDrawArcLabel(20, 25, 2);
             Locate(20, 32);
             isPrint("abc");
             isDrawArcLabel(20, 32, 3);
         }},
        {"isDrawArrow1Segment",
         "Sub isDrawArrow1Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$)",
         "This SUB draws a one-segment line.  Arrowheads are possible at each end." + P +
             "Start point is (rp1,cp1), end point is (rp2,cp2)." + P +
             "We can only have \\rHORIZONTAL\\z and \\rVERTICAL\\z segments." + P +
             "startPointArrow$ and endPointArrow$ can have the value " + Q("a") + " or " + Q("na") + ".",
         std::nullopt,
         {Plain("isDrawArrow1Segment 18, 25, 23, 25, vbYellow, " + Q("na") + ", " + Q("a") + P +
                "isDrawArrow1Segment 18, 29, 23, 29, vbYellow, " + Q("a") + ", " + Q("na") + P +
                "(the first two examples)")},
         [] {
             // The four calls cover every pairing of "a" and "na" at the two ends, while the
             // listing shows only the first two, as its last line says.
             isDrawArrow1Segment(18, 25, 23, 25, vbYellow, "na", "a");
             isDrawArrow1Segment(18, 29, 23, 29, vbYellow, "a", "na");
             isDrawArrow1Segment(18, 33, 23, 33, vbYellow, "a", "a");
             isDrawArrow1Segment(18, 37, 23, 37, vbYellow, "na", "na");
         }},
        {"isDrawArrow2Segment",
         "Sub isDrawArrow2Segment(rp1, cp1, rp2, cp2, colr&, startPointArrow$, endPointArrow$, direction$)",
         "This SUB draws a line with two segments. Arrowheads are possible at each end." + P +
             "There is one horizontal and one vertical segment." + P +
             "Segment goes from (rp1,cp1) to (?,?) to (rp2,cp2)." + P + "direction$ is " + Q("H") + " or " +
             Q("V") + ", and specifies the direction of the first segment.",
         std::nullopt,
         {Plain("isDrawArrow2Segment 22.5, 24, 18.5, 34, vbYellow, " + Q("NA") + ", " + Q("A") + ", " +
                Q("V") + P + "isDrawArrow2Segment 22.5, 28, 18.5, 38, vbCyan, " + Q("NA") + ", " + Q("NA") +
                ", " + Q("H"))},
         [] {
             isDrawArrow2Segment(22.5, 24, 18.5, 34, vbYellow, "NA", "A", "V");
             isDrawArrow2Segment(22.5, 28, 18.5, 38, vbCyan, "NA", "NA", "H");
         }},
        {"isDrawArrow3Segment",
         "Sub isDrawArrow3Segment(rp1, cp1, rp2, cp2, rp3, cp3, rp4, cp4, colr&, startPointArrow$, "
         "endPointArrow$)",
         "This SUB draws a line with three segments." + P +
             "It draws from (rp1,cp1) to (rp2,cp2) to (rp3,cp3) to (rp4,cp4).",
         std::nullopt,
         {{"isDrawArrow3Segment 22, 23, 22, 26, 18, 26, 18, 32, vbYellow, " + Q("NA") + ", " + Q("A") + CR},
          {"isDrawArrow3Segment 19, 34, 23, 34, 23, 37, 19, 37, vbCyan, " + Q("A") + ", " + Q("A")}},
         [] {
             isDrawArrow3Segment(22, 23, 22, 26, 18, 26, 18, 32, vbYellow, "NA", "A");
             isDrawArrow3Segment(19, 34, 23, 34, 23, 37, 19, 37, vbCyan, "A", "A");
         }},
        {"isDrawArrowPointingLeftWithColor",
         "Sub isDrawArrowPointingLeftWithColor(rp, col, colr&, Optional length)",
         "This SUB draws a left pointing arrow." + P +
             "If the \\rlength\\z parameter is missing, the default arrow length is 2 columns." + P +
             "The head is in cell rp,col.  The tail extends into cell rp,col+(arrowlength-1).",
         BoxSize{27, 5.5},
         {{"isDrawArrowPointingLeftWithColor 19, 31, vbYellow, 5" + CR},
          {"isDrawArrowPointingLeftWithColor 21, 31, vbCyan"}},
         [] {
             isDrawArrowPointingLeftWithColor(19, 31, vbYellow, 5);
             isDrawArrowPointingLeftWithColor(21, 31, vbCyan);
         }},
        {"isDrawArrowPointingRightWithColor",
         "Sub isDrawArrowPointingRightWithColor(rp, col, colr&, Optional length)",
         "This SUB draws a right pointing arrow." + P +
             "If the \\rlength\\z parameter is missing, the default arrow length is 2 columns." + P +
             "The head is in cell rp,col.  The tail extends into cell rp,col-(arrowlength-1).",
         BoxSize{27, 5.5},
         {{"isDrawArrowPointingRightWithColor 19, 36, vbYellow, 5" + CR},
          {"isDrawArrowPointingRightWithColor 21, 36, vbCyan"}},
         [] {
             isDrawArrowPointingRightWithColor(19, 36, vbYellow, 5);
             isDrawArrowPointingRightWithColor(21, 36, vbCyan);
         }},
        {"isDrawBox",
         "Sub isDrawBox(rp1, cp1, rp2, cp2, colr, thickness)",
         "This SUB draws a rectangle." + P +
             "You specify the upper left and lower right corners, the color, and the thickness in pixels.",
         std::nullopt,
         {{"isDrawBox 19.5, 22, 21.5, 28, vbCyan, 1" + CR}, {"isDrawBox 18.5, 32, 22.5, 36, vbYellow, 5"}},
         [] {
             isDrawBox(19.5, 22, 21.5, 28, vbCyan, 1);
             isDrawBox(18.5, 32, 22.5, 36, vbYellow, 5);
         }},
        {"isDrawBoxFilled",
         "Sub isDrawBoxFilled(rp1, cp1, rp2, cp2, colr)",
         "This SUB draws a rectangle filled with the color specified." + P +
             "You specify the upper left and lower right corners." + P +
             "To clear a rectangular area, specify \\bvbBlue\\z as the color.",
         std::nullopt,
         {{"isDrawBoxFilled 19.5, 22, 21.5, 28, vbCyan" + CR},
          {"isDrawBoxFilled 18.5, 32, 22.5, 36, vbYellow"}},
         [] {
             isDrawBoxFilled(19.5, 22, 21.5, 28, vbCyan);
             isDrawBoxFilled(18.5, 32, 22.5, 36, vbYellow);
         }},
        {"isDrawBoxInverse",
         "Sub isDrawBoxInverse(rp1, cp1, rp2, cp2)",
         "This SUB draws the inverse for a rectangular area.  When you call it again, over the same area, "
         "the "
         "text is returned to normal." +
             P +
             "\\rIMPORTANT:\\z This only works over an area having white printed on blue.  Other colors are "
             "changed in an unpredictable way.",
         BoxSize{23, 5.8},
         {{"isDrawBoxInverse 18, 25, 19, 38" + CR},
          {"isDrawBoxInverse 20.4, 24.9, 21.6, 38.1" + CR},
          Plain("\\rThe second example draws a box a little bigger than the text, to look less cramped.")},
         [] {
             // The text is printed before each inversion, since the routine inverts what the area
             // already holds. The second pair of lines sits at rows 20.5 and 21.5, so the box from
             // 20.4 to 21.6 leaves a margin of 0.1 above and below, and likewise from column 24.9
             // to 38.1.
             Locate(18, 25);
             isPrint("hello there...");
             Locate(19, 25);
             isPrint("goodbye there.");
             isDrawBoxInverse(18, 25, 19, 38);
             Locate(20.5, 25);
             isPrint("hello there...");
             Locate(21.5, 25);
             isPrint("goodbye there.");
             isDrawBoxInverse(20.4, 24.9, 21.6, 38.1);
         }},
        {"isDrawBullet",
         "Sub isDrawBullet(rp, cp, colr, Optional radius)",
         "This SUB draws a bullet like you might use in itemizing things." + P +
             "If \\rradius\\z is omitted, the radius will be 4 pixels." + P +
             "For some values of radius, the bullet isn't perfectly circular.",
         BoxSize{25, 5.5},
         {{"isDrawBullet 20, 30, vbCyan" + CR},
          {"isDrawBullet 20, 33, vbYellow, 6" + CR},
          {"isDrawBullet 20, 36, vbRed, 7"}},
         [] {
             isDrawBullet(20, 30, vbCyan);
             isDrawBullet(20, 33, vbYellow, 6);
             isDrawBullet(20, 36, vbRed, 7);
         }},
        {"isDrawDiagonalLineWithColor",
         "Sub isDrawDiagonalLineWithColor(rp1, col1, rp2, col2, thickness, colr&)",
         "This SUB draws a diagonal line from rp1,cp1 to rp2,cp2." + P +
             "You specify the color of the line, and the thickness in pixels.",
         BoxSize{25, 5.8},
         {{"isDrawDiagonalLineWithColor 19, 28, 23, 31, 1, vbRed" + CR},
          {"isDrawDiagonalLineWithColor 19, 31, 23, 34, 2, vbCyan" + CR},
          {"isDrawDiagonalLineWithColor 19, 34, 23, 37, 3, vbYellow"}},
         [] {
             isDrawDiagonalLineWithColor(19, 28, 23, 31, 1, vbRed);
             isDrawDiagonalLineWithColor(19, 31, 23, 34, 2, vbCyan);
             isDrawDiagonalLineWithColor(19, 34, 23, 37, 3, vbYellow);
         }},
        {"isDrawHorizLine",
         "Sub isDrawHorizLine(rp, col1, col2, thickness)",
         "This SUB draws a horizontal line from rp,col1 to rp,col2." + P +
             "You specify the thickness in pixels." + P + "The line is \\rwhite\\z.",
         BoxSize{22, 5.5},
         {{"isDrawHorizLine 19, 27, 37, 1" + CR}, {"isDrawHorizLine 21, 27, 37, 2"}},
         [] {
             isDrawHorizLine(19, 27, 37, 1);
             isDrawHorizLine(21, 27, 37, 2);
         }},
        {"isDrawHorizLineWithColor",
         "Sub isDrawHorizLineWithColor(rp, col1, col2, thickness, colr&)",
         "This SUB draws a horizontal line from rp,col1 to rp,col2, in the color specified." + P +
             "You specify the thickness in pixels.",
         std::nullopt,
         {{"isDrawHorizLineWithColor 19, 27, 37, 1, vbCyan" + CR},
          {"isDrawHorizLineWithColor 21, 27, 37, 2, vbYellow"}},
         [] {
             isDrawHorizLineWithColor(19, 27, 37, 1, vbCyan);
             isDrawHorizLineWithColor(21, 27, 37, 2, vbYellow);
         }},
        {"isDrawPoly", "Sub isDrawPoly(np, colr&)",
         "This SUB draws a polygon of \\bnp\\z sides in the color specified." + P +
             "Before calling this SUB, you put the (rp,cp) coordinates of each corner in global array "
             "gPoly(-,-)." +
             P +
             "The thickness of the sides is always 1 pixel.  Perhaps i should add a \\rthickness\\z "
             "parameter.",
         BoxSize{25, 5.5}, kTriangleCode,
         [] {
             // The corners are set just before the call, so the page draws the same triangle
             // whatever gPoly held from earlier use.
             TriangleCorners();
             isDrawPoly(3, vbYellow);
         }},
        {"isDrawRay",
         "Sub isDrawRay(RayDir, rp1, cp1, rp2, cp2, endpt)",
         "This SUB draws a ray from (rp1,cp1) to (rp2,cp2), with an arrowhead at (rp2,cp2)." + P +
             "\\rRayDir\\z specifies direction." + P +
             "This is not a very good SUB.  i can't specify the thickness of the line, or the color.  The "
             "arrowheads don't look very good.",
         BoxSize{23, 5.5},
         {{"isDrawRay 5, 19, 32, 21, 35, 2"}},
         [] { isDrawRay(5, 19, 32, 21, 35, 2); }},
        {"isDrawRayLabel",
         "Sub isDrawRayLabel(rp, cp, wd)",
         "This SUB draws a ray symbol starting above the character in (rp,cp).",
         std::nullopt,
         {{"Locate 21, 25: isPrint " + Q("ab") + CR}, {"isDrawRayLabel 21, 25, 2"}},
         [] {
             Locate(21, 25);
             isPrint("ab");
             isDrawRayLabel(21, 25, 2);
         }},
        {"isDrawRoundRect",
         "Sub isDrawRoundRect(rp1, cp1, rp2, cp2, drawwid%, colr1&)",
         "This SUB uses a WIN32 API to draw a rectangle with rounded corners." + P +
             "You specify the upper left and lower right corners, the line thickness, and the color." + P +
             "i've hardcoded the parameters that define how rounded the corners are.",
         std::nullopt,
         {{"isDrawRoundRect 19, 23, 22, 35, 3, vbYellow"}},
         [] { isDrawRoundRect(19, 23, 22, 35, 3, vbYellow); }},
        {"isDrawRoundRectFilled",
         "Sub isDrawRoundRectFilled(rp1, cp1, rp2, cp2, drawwid%, colr1&, colr2&)",
         "This SUB uses a WIN32 API to draw a rectangle with rounded corners." + P +
             "Then i use \\rSUB Paint2\\z to fill the inside.",
         std::nullopt,
         {{"isDrawRoundRectFilled 19, 23, 22, 35, 3, vbRed, vbYellow"}},
         [] { isDrawRoundRectFilled(19, 23, 22, 35, 3, vbRed, vbYellow); }},
        {"isDrawVertLine",
         "Sub isDrawVertLine(col, rp1, rp2, thickness)",
         "This SUB draws a vertical line from rp1,col to rp2,col." + P +
             "You specify the thickness in pixels." + P + "The line is \\rwhite\\z.",
         std::nullopt,
         {{"isDrawVertLine 28, 18, 22, 2" + CR}, {"isDrawVertLine 33, 19, 22, 3"}},
         [] {
             isDrawVertLine(28, 18, 22, 2);
             isDrawVertLine(33, 19, 22, 3);
         }},
        {"isDrawVertLineWithColor",
         "Sub isDrawVertLineWithColor(col, rp1, rp2, thickness, colr&)",
         "This SUB draws a vertical line from rp1,col to rp2,col in the color specified." + P +
             "You specify the thickness in pixels.",
         std::nullopt,
         {{"isDrawVertLineWithColor 28, 18, 22, 2, vbCyan" + CR},
          {"isDrawVertLineWithColor 33, 19, 22, 3, vbYellow"}},
         [] {
             isDrawVertLineWithColor(28, 18, 22, 2, vbCyan);
             isDrawVertLineWithColor(33, 19, 22, 3, vbYellow);
         }},
        {"isIntegralSign",
         "Sub isIntegralSign(rp, col, ht)",
         "This SUB draws an integral sign." + P +
             "(rp,col) specifies the location of the middle of the integral sign.",
         std::nullopt,
         {{"Locate 20, 26: isPrint " + Q("xdx")},
          {"isIntegralSign 20, 25, 1" + CR},
          {"Locate 20, 33: isPrint " + Q("x") + " + Chr$(145) + " + Q("dx")},
          {"isIntegralSign 20, 32, 3"}},
         [] {
             Locate(20, 26);
             isPrint("xdx");
             isIntegralSign(20, 25, 1);
             Locate(20, 33);
             // The drawing inserts the raised 2 through glyph::RaisedTwo, while the listing shows
             // the same character as a Chr$ call.
             isPrint("x" + std::string(1, char(glyph::RaisedTwo)) + "dx");
             isIntegralSign(20, 32, 3);
         }},
        {"isPaint", "Sub isPaint(pixelRow, pixelCol, paintColor&, boundaryColor&)",
         "This SUB paints a region that includes the point at (pixelRow,PixelCol).  The region is painted in "
         "color \\rpaintColor&\\z." +
             P + "Painting goes outward until it hits a boundary with color \\rboundaryColor&\\z." + P +
             "This SUB is inconvenient because you have to specify pixel coordinates.",
         BoxSize{27, 5.5}, TriangleCodeAnd("isPaint 335, 430, vbRed, vbYellow"),
         [] {
             // The polygon is drawn first so the fill has yellow sides to stop at. isPaint takes
             // pixel coordinates, unlike the cell coordinates used everywhere else on these pages.
             TriangleCorners();
             isDrawPoly(3, vbYellow);
             isPaint(335, 430, vbRed, vbYellow);
         }},
        {"Paint2", "Sub Paint2(rp, cp, paintColor&, boundaryColor&)",
         "This SUB paints a region that includes the point at the center of the cell at (rp,cp).  The region "
         "is "
         "painted in \\rpaintColor&\\z." +
             P + "Painting goes outward until it hits a boundary with color \\rboundaryColor&\\z." + P +
             "Just like \\rSUB isPaint\\z except you specify the point in (rp,cp) format.",
         BoxSize{27, 5.5}, TriangleCodeAnd("Paint2 20, 35, vbRed, vbYellow"),
         [] {
             TriangleCorners();
             isDrawPoly(3, vbYellow);
             // The same fill as the isPaint page, but the start point is given as the cell at row
             // 20, column 35 instead of in pixels.
             Paint2(20, 35, vbRed, vbYellow);
         }},
        {"PaintGraph",
         "Sub PaintGraph(ByVal indx, X, Y, color, boundary)",
         "This SUB is a variation of SUB isPaint.  It paints a region in picGraph2D().  ",
         std::nullopt,
         {},
         [] {}},
    };
    return pages;
}

// The three comment boxes of a page: usage line, description and example code.
constexpr int16_t kUsageBox = 1, kDescriptionBox = 2, kCodeBox = 3;
// Box 3 always stands at this corner. Only its width and height vary by page, so a resized box
// keeps the same top-left position.
constexpr double kCodeRow = 18, kCodeCol = 0.5;
// A single colour for both the default and the resized code box, so resizing doesn't change how
// the box looks.
constexpr Color kCodeBack = kFaintPink;

// A box placed, emptied and shown, in black Courier New of size 10.
void PrepareBox(int16_t box, double row, double col, double wd, double ht, Color back) {
    picCommentBoxPrepare2(box, row, col, wd, ht, back, vbBlack, 10, 0);
    // Shown right after preparing, so a box appears even when its page writes nothing into it, as
    // with PaintGraph's empty example.
    picCommentBoxShow(box);
}

void PrepareBoxes() {
    // The description box starts at row 5, column 20.7, and is 9.2 high, so it reaches row 14.2,
    // just above the usage box at 14.7.
    PrepareBox(kUsageBox, 14.7, 0.5, 40.2, 3, vbCyan);
    PrepareBox(kDescriptionBox, 5, 20.7, 20, 9.2, kFaintYellow);
    PrepareBox(kCodeBox, kCodeRow, kCodeCol, 20, 5.5, kCodeBack);
}

void ShowPage(const DrawingPage& page) {
    // The usage line wraps with continuation lines at column 3, so a long signature such as the
    // isDrawArrow3Segment one stays readable.
    picCommentBoxWordWrapIndent(kUsageBox, page.usage, 3);
    picCommentBoxWordWrap(kDescriptionBox, page.description);
    // This must come before the example loop. Preparing empties the box, so anything written into
    // it first would be lost.
    if (page.box3) PrepareBox(kCodeBox, kCodeRow, kCodeCol, page.box3->wd, page.box3->ht, kCodeBack);
    // Each piece follows the one before in the same box. An empty example leaves the code box
    // blank.
    for (const CodeLine& line : page.example) {
        if (line.indent)
            picCommentBoxWordWrapIndent(kCodeBox, line.text, 3);
        else
            picCommentBoxWordWrap(kCodeBox, line.text);
    }
    // Drawing comes after the text, on the panel that the browse loop has just filled with blue.
    page.draw();
}

// The routine names in the list box, "Bracket" selected. A restart runs the item again in the
// same window, so the list is emptied first: otherwise every run would add the names again.
void FillRoutineList() {
    lstDrawingSubsPrepare(5, 0.5, 19.5, 9);
    ListBox& list = frmPR->lstDrawingSubs;
    list.Clear();
    for (const DrawingPage& page : Pages())
        list.AddItem(page.name);
    // Index 0 selects the first page, matching the gDrawingSubIndex = 0 that DocsDrawingBrowser
    // sets right after this call.
    list.setListIndex(0);
    lstDrawingSubsShow();
}

} // namespace

// There is no return path; this item ends only through the PassEnd thrown by a pause.
void DocsDrawingBrowser() {
    DocsScreenHead(kTitle);
    FillRoutineList();
    // Starts at the page the list shows as selected, so the first pass draws Bracket.
    gDrawingSubIndex = 0;
    // Each page starts from a cleared lower panel and empty boxes, so it looks the same every
    // time it is drawn. The loop ends only when the pause throws PassEnd.
    for (;;) {
        // Blanks rows 14 to 23 across all 40 columns, removing the previous page's drawings before
        // the boxes are prepared again.
        isDrawBoxFilled(14, 1, 23, 40, vbBlue);
        PrepareBoxes();
        // An index outside the list (the selection cleared) shows empty boxes and no drawing.
        const int16_t index = gDrawingSubIndex;
        if (index >= 0 && size_t(index) < Pages().size()) ShowPage(Pages()[size_t(index)]);
        // When the pause returns, the next pass reads gDrawingSubIndex again, so a selection
        // changed during the pause shows on that pass.
        DocsPause();
    }
}
