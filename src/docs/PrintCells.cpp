/*
 * Runs the "Using Print Cells" documentation item as four screens, each opened with DocsScreenHead
 * and stepped through with DocsPause. The screens are the mixture-problem table, the controls it
 * is made of, the routines one at a time, and a listing beside its effect. ShowMixtureTable draws
 * the table on both the first and the last screen. On screen 3 kRoutines is printed once as a
 * list, then re-printed in place by Highlight to mark the routine that Explain describes below the
 * dividing line.
 */
#include "docs/PrintCells.h"

#include "docs/docs_steps.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "platform/color.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

const std::string kTitle = "Using Print Cells";
const std::string kDq = "\"";

// The routines as the list of screen 3 names them, one a row from row 9.
constexpr double kListTop = 9;
// Highlight finds an entry's row as kListTop plus its position less one, so this order must stay
// the order the list is printed in on screen 3.
const std::vector<std::string> kRoutines = {"- picPrintCellBoxPrepare1", "- picPrintCellBoxPrepare2",
                                            "- picPrintCellBoxPrepare3", "- picPrintCellBoxShow",
                                            "- picPrintCellBoxHide",     "- picPrintCellBoxPrint",
                                            "- picPrintCellBoxMove"};

// The table of the mixture-problem lesson with its top at row 14.
void ShowMixtureTable() {
    // Row 14 is the argument the listing in CodeAndEffect shows for picPrintCellBoxPrepare1, so
    // the table drawn there is the one the listing describes.
    picPrintCellBoxPrepare1(14);
    picPrintCellBoxShow();
}

void MixtureTable() {
    DocsScreenHead(kTitle);
    WordWrapNarrow(
        "In some types of problems, it helps to use a table or grid to represent the quantities and "
        "variables in the problem.  Mixture problems are one example.",
        38);
    DocsPause();
    Locate(11, 1);
    WordWrap("Below you see the table i used in the lesson on mixture problems.");
    ShowMixtureTable();
    DocsPause();
}

void TableControls() {
    DocsScreenHead(kTitle);
    WordWrap("The print cell table contains these controls:");
    for (const char* text :
         {"* a picture control that displays the outer box everything appears in: \\cpicPrintCellBox\\z",
          "* a control array for the print cells that we display the data in: \\cpicPrintCell(1-12)\\z",
          "* a control array to display the labels that appear in the margin: \\clblPrintCell(1-6)\\z"}) {
        DocsBlankLine();
        WordWrapIndent(text, 3);
        DocsPause();
    }
}

// Re-prints list entries first..last (1-based) in place, each in its colour.
void Highlight(size_t first, std::initializer_list<Color> colours) {
    // Entry k sits on row kListTop + k - 1, so the cursor goes to the first entry's row and each
    // colour re-prints the next entry down. For Highlight(2, {vbWhite, vbWhite, vbCyan, vbCyan})
    // the cursor goes to row 10: the two prepare routines go back to white, and Show and Hide turn
    // cyan. first plus the number of colours, less one, must not pass 7, the size of kRoutines.
    Locate(kListTop + double(first - 1), 1);
    size_t k = first;
    for (Color colour : colours)
        isColorPrint(kRoutines[k++ - 1], colour);
}

void Explain(const std::string& text) {
    // Every explanation starts at row 17, just under the line drawn at row 16, so the previous one
    // is cleared before the next is written.
    Locate(17, 1);
    WordWrap(text);
}

void RoutinesOneByOne() {
    DocsScreenHead(kTitle);
    WordWrap("Here are the SUBs i have for working with the print cell box and its contents:");
    DocsBlankLine();
    for (const std::string& routine : kRoutines)
        WordWrap(routine);
    DocsPause();
    isDrawHorizLine(16, 1, 40, 2);

    Highlight(1, {vbCyan});
    Explain(
        "\\cSUB picPrintCellBoxPrepare1\\z was custom coded to achieve the particular look i wanted for the "
        "table in the " +
        kDq + "mixture problems" + kDq + " lesson.");
    DocsPause();
    WipeAndErase("U", 21, 4, 50);

    Highlight(1, {vbWhite, vbCyan, vbCyan});
    Explain("\\cSUB picPrintCellBoxPrepare2\\z and \\cSUB" + std::string(1, char(glyph::BlankCell)) +
            "picPrintCellBoxPrepare3\\z will be custom coded to achieve the particular look i need for other "
            "lessons.");
    DocsPause();
    WipeAndErase("U", 21, 4, 50);

    Highlight(2, {vbWhite, vbWhite, vbCyan, vbCyan});
    Explain("\\cSUB picPrintCellBoxShow\\z makes the print cell box visible.\r\r"
            "\\cSUB picPrintCellBoxHide\\z makes the print cell box invisible.");
    DocsPause();
    WipeAndErase("U", 22, 5, 50);

    Highlight(4, {vbWhite, vbWhite, vbCyan});
    Explain("\\cSUB picPrintCellBoxPrint\\z makes it easy to print in a print cell.  In this example, "
            "\\ywstring$\\z is printed in print cell 1, in black.  Text is always centered.");
    Locate(22.5, 1.5);
    isColorPrint("picPrintCellPrint 1, wstring$, vbBlack", vbYellow);
    DocsPause();
    // A strip a tenth of a row high slides up over the explanation and the usage line.
    Anim2(23.7, 1, 40, 0.1, kUp, 6.7, 50, kErase);

    Highlight(6, {vbWhite, vbCyan});
    Explain("\\cSUB picPrintCellBoxMove\\z lets you animate the movement of the print cell box to make room "
            "for other text or the explanation.");
    DocsPause();
}

void CodeAndEffect() {
    DocsScreenHead(kTitle);
    Locate(4.5, 1);
    WordWrap("Here's the code that produced the print cell box at the bottom, and does the movement.");
    // The box starts at row 8 with a height of 5.5, so it ends at row 13.5, just above the table
    // whose top is at row 14.
    picCommentBoxPrepare2(1, 8, 0.5, 40, 5.5, vbCyan, vbBlack, 11, 0);
    picCommentBoxShow(1);
    picCommentBoxWordWrap(1, "picPrintCellBoxPrepare1 14");
    picCommentBoxWordWrap(1, "picPrintCellBoxShow");
    for (const std::string& line :
         {"picPrintCellPrint 1, " + kDq + "3.45" + kDq + ", vbBlack",
          "picPrintCellPrint 2, " + kDq + "4.56" + kDq + ", vbBlack", std::string("GoSub 1900"),
          "picPrintCellBoxMove 2.5, 0, " + kDq + kDq + ", 100", std::string("GoSub 1900")})
        picCommentBoxWordWrapIndent(1, line, 3);

    // The table is built by the same calls the listing names, in the same order, and each
    // DocsPause stands where the listing has GoSub 1900.
    ShowMixtureTable();
    picPrintCellPrint(1, "3.45", vbBlack);
    picPrintCellPrint(2, "4.56", vbBlack);
    DocsPause();
    picPrintCellBoxMove(2.5, 0, "", 100);
    DocsPause();
}

} // namespace

void DocsPrintCells() {
    MixtureTable();
    TableControls();
    RoutinesOneByOne();
    CodeAndEffect();
}
