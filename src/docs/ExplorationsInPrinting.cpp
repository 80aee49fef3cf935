/*
 * Walks through a fixed series of screens on printing colours in the lesson panel and the wiper
 * box. Each screen opens with the item's title and moves on only through DocsPause.
 * DocsExplorationsInPrinting calls the screen functions in order. A forecolor set with SetColor
 * stays in effect, so each screen that prints in black or cyan sets white again before printing
 * more explanation on the blue panel. Two screens draw a light cyan reminder box and then list, in
 * a cyan code box, the calls that drew it; the listing is built from the same row numbers, so it
 * matches the drawing.
 */
#include "docs/ExplorationsInPrinting.h"

#include "docs/docs_steps.h"
#include "engine/draw/cells.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wrap.h"
#include "platform/color.h"

#include <initializer_list>
#include <string>

using namespace platform;

namespace {

const std::string kTitle = "Explorations in Printing";
// PrintNiceHeading takes its flags in the -1 and 0 form used for true and false.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
using namespace platform::colors;

// Every screen starts with the title on its inverted cells.
void ScreenHead(bool blankLine) {
    DocsScreenHead(kTitle, blankLine);
}

// A centred section heading in yellow over a red shadow; the panel's font comes back after it.
void SectionHeading(const std::string& text, double row) {
    // Each caller calls Locate below the heading afterwards, such as a heading at row 9 followed
    // by Locate(11, 1), because the heading is drawn at its own row.
    PrintNiceHeading(0, text, row, -1, "", kTrue, kFalse, 18, vbYellow, vbRed, 1, 0);
}

// A cyan code box of comment box 1 at the given row, height and lines, in black Courier New 10.
void CodeBox(double row, double height, std::initializer_list<std::string> lines) {
    // Preparing box 1 again empties it, so each call starts a fresh listing. Every line is wrapped
    // as given, without indent.
    picCommentBoxPrepare2(1, row, 0.5, 40, height, vbCyan, vbBlack, 10, 0);
    picCommentBoxShow(1);
    for (const std::string& line : lines)
        picCommentBoxWordWrap(1, line);
}

// A light cyan box from row top down three rows, across columns 5 to 35.
void ReminderBox(float top) {
    // Spans rows top to top + 3. Reminder prints at top + 1, inside it, and BoxCall lists the same
    // numbers.
    isDrawBoxFilled(top, 5, top + 3, 35, kLightCyan);
}

// The reminder in black one row below the box's top, wrapped between columns 6 and 34.
void Reminder(float top) {
    // Black text suits the light cyan box, so the caller must call SetColor(vbWhite) before
    // printing on the blue panel again.
    SetColor(vbBlack);
    Locate(top + 1, 6);
    // The column limits 6 and 34 sit one column inside the box's edges at 5 and 35, so the wrapped
    // words stay inside the box.
    WordWrapIndentNarrow("Don't forget to simplify before solving!", 6, 34);
}

void Introduction() {
    ScreenHead(true);
    WordWrapNarrow(
        "i have \\ySO MANY WAYS\\z to do printing.  Unless you're working with it every day, it's easy to "
        "forget the many useful SUBs i've developed.",
        38);
    DocsPause();
    DocsBlankLine();
    WordWrap("First i'll talk about how to print in different colors.");
    DocsBlankLine();
    WordWrap(
        "i'll cover printing in the lesson window \\c(frmPR.pnlLesson)\\z  and printing in the wiper box "
        "\\c(frmPR.picWiperBox)\\z.");
    DocsPause();
    DocsBlankLine();
    WordWrap("i wont talk about using colors in the \\clblNotes()\\z controls or the \\cpicCommentBox()\\z "
             "controls "
             "because the discussion of those controls talked about colors.");
    DocsPause();
}

void PanelColours() {
    ScreenHead(true);
    WordWrap("In printing, there are two colors to consider: the \\cforecolor\\z and the \\cbackcolor\\z.");
    DocsPause();
    DocsBlankLine();
    SectionHeading("Lesson Screen - frmPR.pnlLesson", 9);
    Locate(11, 1);
    WordWrap("The backcolor is BLUE.  This never changes.");
    DocsPause();
    DocsBlankLine();
    WordWrap("The forecolor is usually WHITE.  In fact, \\cSUB Header\\z, which is called at the start of "
             "each new "
             "screen, calls \\cSUB RestoreMivraFont\\z, which sets the forecolor to white.");
    DocsPause();
    DocsBlankLine();
    WordWrap("We can change the forecolor by calling \\cSUB SetColor\\z.  The new forecolor remains in "
             "effect until "
             "you call \\cSetColor\\z again or begin a new screen.");
    DocsPause();
}

void ColourWithoutSetColor() {
    ScreenHead(false);
    SectionHeading("Lesson Screen - frmPR.pnlLesson", 5);
    Locate(7, 1);
    WordWrap("You can also print in different colors without explicitly changing the forecolor by calling "
             "\\cSUB SetColor\\z.  Here are two ways:");
    DocsBlankLine();
    WordWrap("(a) Using \\cSUB isColorPrint()\\z");
    DocsBlankLine();
    WordWrap("(b) Calling \\cSUB WordWrap()\\z and placing embedded color codes in the print string.");
    DocsPause();
}

struct ColourRoutine {
    double row;
    std::string name, description;
};

// The rows are set by hand so each entry's wrapped description ends before the next entry's row. A
// longer description would need the following rows moved down.
const ColourRoutine kColourRoutines[] = {
    {7.5, "\\cSub Header\\z - ",
     "Called when we start a new screen.  Restores defaults, calls SUB RestoreMivraFont."},
    {11, "\\cSub RestoreMivraFont\\z - ",
     "Restores default font (Mivra, Bold 15) and sets forecolor to WHITE.  Called by \\ySub Header\\z."},
    {14.5, "\\cSub SetColor\\z - ", "Changes the forecolor."},
    {16, "\\cSub RestoreColor\\z - ", "A utility called by other routines."},
    {18.5, "\\cSub isColorPrint s$, colr&\\z - ",
     "Prints the string in the specified color; doesn't change forecolor."},
    {22, "\\cSub WordWrap s$\\z - ", "Allows embedded color codes; doesn't change forecolor."},
};

void ColourRoutines() {
    ScreenHead(false);
    SectionHeading("Lesson Screen - frmPR.pnlLesson", 4.5);
    Locate(6, 1);
    WordWrap("These SUBs affect colors in printing:");
    // There is one pause per entry, so the routines appear one at a time.
    for (const ColourRoutine& r : kColourRoutines) {
        Locate(r.row, 1);
        WordWraps(r.name);
        WordWrap(r.description);
        DocsPause();
    }
}

void ColourRoutinesAtWork() {
    ScreenHead(false);
    Locate(5, 1);
    WordWrap("The following output was produced by the code in the box at bottom.");
    isDrawHorizLine(7, 1, 40, 2);
    DocsPause();

    // The printing here acts out the listing below it, line for line, so an edit to one needs the
    // same edit to the other.
    Locate(8, 1);
    isPrint("(new screen)");
    isPrint("Forecolor is white");
    SetColor(vbCyan);
    isPrint("Forecolor is cyan");
    isColorPrint("i'm red just for this line", vbRed);
    isPrint("Forecolor is still cyan");
    WordWrap("But \\yembedded color codes\\z are OK");
    SetColor(vbWhite);
    isPrint("(new screen)");
    isPrint("Forecolor is white");
    // The listing writes "/" where the printed text has its markup backslashes, and shows the
    // start of a new screen as the jump to the frame's screen step.
    CodeBox(17, 6.5,
            {"GoSub 1600", "isPrint " + QuoteText("Forecolor is white"), "SetColor vbCyan",
             "isPrint " + QuoteText("Forecolor is cyan"),
             "isColorPrint " + QuoteText("i'm red just for this line") + ", vbRed",
             "isPrint " + QuoteText("Forecolor is still cyan"),
             "WordWrap " + QuoteText("But /yembedded color codes/z are OK"), "GoSub 1600",
             "isPrint " + QuoteText("Forecolor is white")});
    DocsPause();
}

void PrintingInABox() {
    ScreenHead(true);
    WordWrap(
        "Previous topics have covered how to print in controls like the \\clblNotes()\\z controls or the "
        "\\cpicCommentBox()\\z controls.");
    DocsBlankLine();
    WordWrap("Printing in a box makes the text stand out more because the box has a border or its background "
             "color is different.");
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "But we can also draw a box in \\cfrmPR.pnlLesson\\z and print inside it.  If we do that, we have to "
        "be careful that the text doesn't spill outside the box.");
    DocsPause();
}

// The calls of ReminderBox and Reminder for a box with its top at row top, as listed in a code box.
std::string BoxCall(int top) {
    // For top 8 this gives "isDrawBoxFilled 8, 5, 11, 35, ...", the same rows that ReminderBox(8)
    // fills.
    return "isDrawBoxFilled " + std::to_string(top) + ", 5, " + std::to_string(top + 3) +
           ", 35, RGB(128, 255, 255)";
}

std::string LocateCall(int top) {
    // For top 11 this gives "Locate 12, 6", the row where Reminder(11) prints.
    return "Locate " + std::to_string(top + 1) + ", 6";
}

const std::string kReminderCall =
    "WordWrapIndentNarrow " + QuoteText("Don't forget to simplify before solving!") + ", 6, 34";

void ErasedBackground() {
    ScreenHead(true);
    WordWrap("This box, and the printing inside it, were produced by the code below the box.");
    // Printed without SetDontEraseBackground, so the background behind the words shows the panel's
    // blue, as the paragraph below the listing explains.
    ReminderBox(8);
    Reminder(8);
    DocsPause();
    CodeBox(13, 4, {BoxCall(8), "SetColor vbBlack", LocateCall(8), kReminderCall});
    DocsPause();
    Locate(18, 1);
    // Back to white before the explanation, which prints on the blue panel.
    SetColor(vbWhite);
    WordWrap(
        "The problem is that \\cSUB TextOut\\z, which actually handles the printing, erases the background "
        "before printing, and uses what it thinks is the proper backcolor: blue.");
    DocsPause();
}

void KeptBackground() {
    ScreenHead(true);
    WordWrap("To correct the problem, we need to get \\cSUB TextOut\\z to not erase the background before "
             "printing.  To do that, call \\cSUB SetDontEraseBackground\\z before printing.");
    DocsPause();
    ReminderBox(11);
    // Called between drawing the box and printing, so the reminder keeps the light cyan behind its
    // letters. The listing shows the call in the same place.
    SetDontEraseBackground();
    Reminder(11);
    DocsPause();
    Locate(15.5, 1);
    SetColor(vbWhite);
    WordWrap("Here's the code that produced the box and the printing in the box:");
    // The listing gives the rows this screen drew at, so that it is the code that made the box.
    CodeBox(18, 5,
            {BoxCall(11), "SetDontEraseBackground", "SetColor vbBlack", LocateCall(11), kReminderCall});
    DocsPause();
}

void WiperBoxColours() {
    ScreenHead(true);
    SectionHeading("Wiper Box - frmPR.picWiperBox", 5);
    Locate(7, 1);
    WordWrap("The backcolor of the Wiper Box is WHITE.  This never changes.");
    DocsPause();
    DocsBlankLine();
    WordWrap("The forecolor is usually BLACK.  In fact, \\cSUB Header\\z, which is called at the start of "
             "each new "
             "screen, calls \\cSUB wbRestoreMivraFont\\z, which sets the forecolor to black.");
    DocsPause();
    DocsBlankLine();
    WordWrap(
        "We have SUBs for the Wiper Box that are like the ones we have for \\cfrmPR.pnlLesson\\z.  But we "
        "can't do a 'narrow' print, we can't draw boxes in the Wiper Box, and we can't display controls "
        "like the \\clblNotes()\\z controls or the \\cpicCommentBox()\\z controls.");
    DocsPause();
}

} // namespace

// The screens run in this order. Each ends at a DocsPause, and a leave or restart request there
// ends the whole item through PassEnd.
void DocsExplorationsInPrinting() {
    Introduction();
    PanelColours();
    ColourWithoutSetColor();
    ColourRoutines();
    ColourRoutinesAtWork();
    PrintingInABox();
    ErasedBackground();
    KeptBackground();
    WiperBoxColours();
}
