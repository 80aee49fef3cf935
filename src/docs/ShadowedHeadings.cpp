/*
 * Runs "Printing a shadowed heading" as six screens in order. The first five start with
 * ScreenHead, while the last clears with NewScreen and prints and inverts the title itself.
 * Headings come either from picCommentBoxWithNiceHeadingPrepare followed by its Show on comment
 * box 1, or from PrintNiceHeading. PrintNiceHeading's first argument is 0 for the lesson panel and
 * 1 for comment box 1 once that box is prepared and shown. Listings are printed with DocsListing
 * and annotated by DocsListingComments; the last one goes into comment box 2 line by line.
 */
#include "docs/ShadowedHeadings.h"

#include "docs/docs_steps.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/color.h"
#include "shell/frmPR.h"

using namespace platform;

namespace {

const std::string kTitle = "Printing a shadowed heading";
const std::string kDq = "\"";
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

void ScreenHead() {
    DocsScreenHead(kTitle);
}

// The heading box of screens 1 and 5: "Solving Equations" at row r, centred, on cyan.
void SolvingEquationsBox(double r) {
    // Arguments in the order HeadingBoxCode's notes label them: box 1, cyan back colour, row r,
    // column -1 for centred, the default font, bold, not italic, size 24. Then come black on a
    // white shadow 2 thick, and padding of 8 across and 8 down.
    picCommentBoxWithNiceHeadingPrepare(1, vbCyan, "Solving Equations", r, -1, "", kTrue, kFalse, 24, vbBlack,
                                        vbWhite, 2, 8, 8);
    picCommentBoxWithNiceHeadingShow(1);
}

// Front and shadow are both yellow with a shadow thickness of 0, at row 5 on the lesson panel.
// NiceHeadingCode prints this same call as its listing, so the two must change together.
void YellowHeading(const std::string& text, double col) {
    PrintNiceHeading(0, text, 5, col, "", kTrue, kFalse, 24, vbYellow, vbYellow, 0, 0);
}

void TwoWays() {
    ScreenHead();
    isPrint("There are 2 ways.");
    isPrint("");
    isPrint("Inside a comment box:");
    SolvingEquationsBox(9);
    DocsPause();
    Locate(12.5, 1);
    isPrint("With no box:");
    // Index 0 prints straight onto the lesson panel, with no comment box around it.
    PrintNiceHeading(0, "Solving Equations", 14, -1, "", kTrue, kFalse, 24, vbWhite, vbRed, 2, 0);
    DocsPause();
    Locate(16.2, 1);
    WordWrap("A third way is this:");
    // The rounded box covers rows 18 to 20 and columns 5 to 35, and the heading's row 18.3 and
    // column 11.5 are set by hand to sit inside it.
    isDrawRoundRectFilled(18, 5, 20, 35, 3, vbWhite, vbCyan);
    PrintNiceHeading(0, "Using Exponents", 18.3, 11.5, "", kTrue, kFalse, 24, vbBlack, vbWhite, 2, 0);
    DocsPause();
    RestoreMivraFont();
    Locate(21, 1);
    WordWrap("i have SUBs to do the first two.  i'll hold off doing the third.  "
             "i'm not sure it's worth the effort.");
    DocsPause();
}

void HeadingBoxSubs() {
    ScreenHead();
    SolvingEquationsBox(5);
    Locate(9, 1);
    WordWrap("We're using one of the elements of control array \\cpicCommentBox(1-5)\\z "
             "to display this heading.");
    DocsPause();
    isPrint("");
    WordWrapIndentNarrow("(1) To display a heading like this you need to call two SUBs:", 5, 38);
    isPrint("");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingPrepare");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingShow");
    DocsPause();
    isPrint("");
    WordWrapIndent("(2) To erase the heading call this SUB:", 5);
    isPrint("");
    WordWrap("    \\cpicCommentBoxWithNiceHeadingHide");
    DocsPause();
}

void HeadingBoxCode() {
    ScreenHead();
    // The listing below repeats these arguments one per line, so a change here has to be made
    // there too.
    picCommentBoxWithNiceHeadingPrepare(1, vbCyan, "Exponents", 5, -1, "", kTrue, kFalse, 24, vbBlack,
                                        vbWhite, 2, 12, 4);
    picCommentBoxWithNiceHeadingShow(1);
    Locate(8.5, 1);
    WordWrap("Here's the code that produced the heading above:");
    isPrint("");
    DocsListing({"picCommentBoxWithNiceHeadingPrepare", " 1,", " vbCyan, ",
                 " " + kDq + "Exponents" + kDq + ",", " 5, -1, ", " " + kDq + kDq + ",", " True, ",
                 " False, ", " 24,", " vbBlack, vbWhite, ", " 2,", " 12, 4"});
    // Note rows run from 12.5 in steps of one, so each note faces one listing line after the
    // routine's name: 11 notes for 11 argument lines.
    DocsListingComments(22, {{12.5, "picCommentBox(?)"},
                             {13.5, "backcolor"},
                             {14.5, "text to print"},
                             {15.5, "r,c; -1 = centered"},
                             {16.5, "font; " + kDq + kDq + " = Times NR"},
                             {17.5, "Bold?"},
                             {18.5, "Italic?"},
                             {19.5, "Font size"},
                             {20.5, "front, shadow colrs"},
                             {21.5, "shadow thickness"},
                             {22.5, "horiz, vert padding"}});
    DocsPause();
}

void SampleHeadings() {
    ScreenHead();
    YellowHeading("Solving Equations", -1);
    PrintNiceHeading(0, "Solving Equations", 7.5, 1, "", kTrue, kFalse, 12, vbCyan, vbWhite, 1, 0);
    PrintNiceHeading(0, "1 + 1 = 2", 9, -1, "", kTrue, kFalse, 48, vbWhite, vbRed, 2, 0);
    Locate(14, 1);
    WordWrap("Here are sample uses of the second kind of shadowed heading.");
    DocsPause();
    Locate(17, 1);
    WordWrap("You can use this effect for headings or any text you want to emphasize.");
    DocsPause();
    Locate(20, 1);
    WordWrap("But you are limited to showing one line of text.  Handling multiple "
             "lines would be a bit tricky.");
    DocsPause();
}

void NiceHeadingCode() {
    ScreenHead();
    YellowHeading("Solving Equations", -1);
    Locate(7.5, 1);
    WordWrap("Here's the code that produced the heading above:");
    isPrint("");
    DocsListing({"PrintNiceHeading 0,", " " + kDq + "Solving Equations" + kDq + ",", " 5, -1, ",
                 " " + kDq + kDq + ",", " True, ", " False, ", " 24,", " vbYellow, vbYellow, ", " 0"});
    // The listing starts one row higher than on the previous screen (7.5 against 8.5), so the
    // notes start one row higher too, at 11.5. The eight notes face the eight argument lines.
    DocsListingComments(22, {{11.5, "text to print"},
                             {12.5, "r,c; -1 = centered"},
                             {13.5, "font; " + kDq + kDq + " = Times NR"},
                             {14.5, "Bold?"},
                             {15.5, "Italic?"},
                             {16.5, "Font size"},
                             {17.5, "front, shadow colrs"},
                             {18.5, "shadow thickness"}});
    DocsPause();
    Locate(20, 1);
    WordWrap("To erase this kind of heading, print blank lines or use a "
             "SUB like \\cisDrawBoxFilled\\z to clear a rectangular area.");
    DocsPause();
}

void HeadingsInCommentBox() {
    NewScreen();
    Locate(3, 1);
    isPrint(kTitle);
    // One row, columns 1 to the title's length: the 27 characters of kTitle give columns 1 to 27,
    // so only the title is inverted.
    isDrawBoxInverse(3, 1, 3, double(kTitle.size()));
    isPrintBlankLines();
    YellowHeading("Extra! Extra!", 1);
    Locate(7.5, 1);
    WordWrap("We now have the ability to print several shadowed or unshadowed lines in a "
             "\\cpicCommentBox()\\z element.");
    DocsPause();

    Locate(12, 1);
    WordWrap("Here's an example:");
    picCommentBoxPrepare2(1, 14, -1, 36, 5.7, kLightCyan, vbRed, 15, 0);
    picCommentBoxShow(1);
    // Index 1 prints into comment box 1, which has been prepared and shown just above. Both calls
    // into the box pass 1 as the last argument, where the panel calls pass 0.
    PrintNiceHeading(1, "Rule For Multiplying Powers", 0.7, -1, "", kTrue, kFalse, 24, vbBlack, vbWhite, 2,
                     1);
    picCommentBoxLocate(1, 3.2, 13);
    // The two powers are joined by character 248, which the listing below writes as Chr$(248).
    picCommentBoxisPrintExponentExpression(1, "a^m^" + std::string(1, char(248)) + "a^n^ = a^m+n^", 12);
    PrintNiceHeading(1, "for all positive integers m and n", 5, -1, "", kTrue, kFalse, 14, vbBlack, vbWhite,
                     0, 1);
    DocsPause();

    WipeAndErase("U", 13, 9, 50);
    // With the lower rows wiped, box 1 is moved up out of the way so that comment box 2, prepared
    // from row 13, can hold the listing beneath it.
    picCommentBoxMove(1, -9, 0, "V", 50);
    Locate(11.5, 1);
    WordWrap("Here's the code that produced it:");

    picCommentBoxPrepare2(2, 13, 0.5, 40, 10.5, vbCyan, vbBlack, 10, 0);
    picCommentBoxShow(2);
    // The listing writes "@" for the exponent mark, so that the word wrap prints it as it is.
    for (const std::string& line :
         {std::string("picCommentBoxPrepare2 1, 15, -1, 36, 6.7, RGB(128, 255, 255), vbRed, 15, 0"),
          std::string("picCommentBoxShow 1"),
          "PrintNiceHeading 1, " + QuoteText("Rule For Multiplying Powers") + ", 1.7, -1, " + kDq + kDq +
              ", True, False, 24, vbBlack, vbWhite, 2",
          std::string("picCommentBoxLocate 1, 4.2, 13"),
          "picCommentBoxisPrintExponentExpression 1, " + QuoteText("a@m@") + " + Chr$(248) + " +
              QuoteText("a@n@ = a@m+n@") + ", 12   '@ is really carat",
          "PrintNiceHeading 1, " + QuoteText("for all positive integers m and n") + ", 7, -1, " + kDq + kDq +
              ", True, False, 14, vbBlack, vbWhite, 0"})
        picCommentBoxWordWrapIndent(2, line, 4);

    picCommentBoxLocate(2, 11.3, 1);
    PictureBox& box2 = frmPR->picCommentBox[2];
    // After locating row 11.3, CurrentY gives that row in the box's own units. The line from x 0
    // to 1000 at that height separates the listing from the red note.
    const double y = box2.CurrentY();
    box2.Line(0, y, 1000, y, vbBlack);
    picCommentBoxSetColor(2, vbRed);
    picCommentBoxLocate(2, 12, 1);
    picCommentBoxWordWrap(2, "Some of this code won't make sense until you read Topic 6. "
                             "The key thing is that \\bSUB PrintNiceHeading\\z now has the "
                             "parameter \\bindx\\z.  If 0, it prints in the lesson window. "
                             "If 1-5, it prints in a picCommentBox() element.");
    DocsPause();
}

} // namespace

void DocsShadowedHeadings() {
    TwoWays();
    HeadingBoxSubs();
    HeadingBoxCode();
    SampleHeadings();
    NiceHeadingCode();
    HeadingsInCommentBox();
}
