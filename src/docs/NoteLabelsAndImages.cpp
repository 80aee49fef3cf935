/*
 * Plays three documentation items as screens in the lesson window, with DocsPause between steps:
 * note labels, stored gallery pictures and transparent pictures. Most note-label screens pair a
 * printed listing of an lblNotesPrepare call with the live label it builds, and every one of them
 * uses label 1, calling lblNotesPrepare before lblNotesShow. The gallery screens place stored
 * images into picGalleryImage slots 1 and 2. The transparent screen draws through
 * DisplayTransparentImage and removes the result with RestorepnlLesson. The public functions at
 * the bottom run the screens in a fixed order, which is the order the user sees.
 */
#include "docs/NoteLabelsAndImages.h"

#include "docs/docs_steps.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/transparent.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/color.h"

using namespace platform;

namespace {

// Quote character used to build the listing text, where each string argument has to appear inside
// quotes.
const std::string kDq = "\"";
const std::string kCr = "\r";
// The 16-bit boolean values that the listings spell True and False, passed as the bold and italic
// arguments of lblNotesPrepare.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// char(code) keeps the low byte, so codes such as 249 or 178 pass through as those byte values.
std::string Ch(int code) {
    return std::string(1, char(code));
}

// ---- Note labels ------------------------------------------------------------------------------

const std::string kNotesTitle = "Using lblNotes() - to show comments";

// The listing of a typical lblNotesPrepare call and its comments on rows 9 to 16.
void PrepareListing(std::initializer_list<std::string> lines, bool comments) {
    DocsScreenHead(kNotesTitle);
    WordWrap("Here's a typical use of SUB \\clblNotesPrepare\\z:");
    DocsBlankLine();
    DocsListing(lines);
    // NotesScreen5 passes false and shows its listing without the comments.
    if (!comments) return;
    DocsListingComments(20, {{9, "r,c upr lft corner"},
                             {10, "text to display"},
                             {11, "backcolor"},
                             {12, "forecolor"},
                             {13, "font;Def=MS San Serif"},
                             {14, "bold"},
                             {15, "italic"},
                             {16, "font size"}});
}

// The three-line menu of the multi-line note label.
std::string SectionMenu() {
    // Lines are joined with carriage returns, and the doubled one leaves an empty line under the
    // heading. Screens 6 and 7 both show this text, so the live label matches what screen 7
    // explains.
    return " Select a section to see" + kCr + kCr + "  1. Use of lblNotes" + kCr + "  2. Displaying images" +
           kCr + "  3. Leave lesson";
}

void NotesScreen1() {
    DocsScreenHead(kNotesTitle);
    WordWrap("We have a control array: \\clblNotes(1-5)\\z");
    DocsBlankLine();
    WordWrap("We have another control array: \\cpicNotes(1-5)\\z");
    DocsBlankLine();
    DocsParagraph({"Each \\clblNotes()\\z control is contained by the corresponding ",
                   "\\cpicNotes()\\z control.  We need to do that to avoid having the label ",
                   "control flash when there is animation in pnlLesson."});
    DocsPause();
}

void NotesScreen2() {
    DocsScreenHead(kNotesTitle);
    DocsParagraph({"We use the \\clblNotes()\\z controls to show comments.  We can have up to 5 ",
                   "showing at a time (i could increase that if necessary)."});
    DocsPause();
    DocsBlankLine();
    WordWrap("There are 3 SUBs for working with the \\clblNotes()\\z controls:");
    DocsBlankLine();
    WordWrap("- lblNotesPrepare");
    WordWrap("- lblNotesShow");
    WordWrap("- lblNotesHide");
    DocsPause();
}

void NotesScreen3() {
    PrepareListing({"lblNotesPrepare 1, ", " 7.5, 30,      ", " " + kDq + " Hello " + kDq + ",", " vbWhite,",
                    " vbBlue,", " " + kDq + kDq + ",", " True,", " False,", " 12"},
                   true);
    // Repeats the listing's arguments; the empty font name matches the "" shown in the listing.
    lblNotesPrepare(1, 7.5f, 30, " Hello ", vbWhite, vbBlue, std::string(), kTrue, kFalse, 12);
    lblNotesShow(1);
    DocsPause();
    // The narrow wrap keeps this text to the left of column 27, where the formula is printed and
    // then animated while the label stays shown.
    Locate(18, 1);
    WordWrapNarrow("You can also see that it doesn't flash during animation.", 22);
    DocsPause();
    Locate(18, 27);
    WordWrap("a^2^ + b^2^ = c^2^");
    DocsPause();
    // Moves the formula printed at row 18, column 27 while label 1 is still on screen, which is
    // the flashing test the text asks the user to watch.
    MultiAnim(18, 27, 12, 1, "D04U04", 100, kErase, 0);
    DocsPause();
}

void NotesScreen4() {
    PrepareListing({"lblNotesPrepare 1, ", " 7, 30,      ", " " + kDq + " Hello " + kDq + ",", " vbYellow,",
                    " vbRed,", " " + kDq + "Times New Roman" + kDq + ",", " True,", " False,", " 14"},
                   true);
    lblNotesPrepare(1, 7, 30, " Hello ", vbYellow, vbRed, std::string("Times New Roman"), kTrue, kFalse, 14);
    lblNotesShow(1);
    Locate(18, 1);
    WordWrap("Here we've changed the font, the font size, and the colors.");
    DocsPause();
}

void NotesScreen5() {
    // The listing names code 145 while the label shows code 178, the raised 2 of the label's font.
    PrepareListing({"lblNotesPrepare 1, ", " 7, 30,      ",
                    " " + kDq + " A = " + kDq + "+chr$(249)+" + kDq + "r" + kDq + "+chr$(145),", " vbYellow,",
                    " vbBlack,", " " + kDq + "Courier New" + kDq + ",", " True,", " False,", " 15"},
                   false);
    lblNotesPrepare(1, 7, 30, " A = " + Ch(249) + "r" + Ch(178), vbYellow, vbBlack,
                    std::string("Courier New"), kTrue, kFalse, 15);
    lblNotesShow(1);
    Locate(17.5, 1);
    DocsParagraph({"Here we've used the Mivra font to show special characters ", "(e.g., exponents)."});
    DocsPause();
    Locate(19.7, 1);
    WordWrap("Drawbacks of the lblNotes() controls: We can't do drawing or "
             "graphics inside the box, or print with a shadow effect. "
             "Also, we can only print in one color.");
    // Drawn after the drawbacks paragraph and over the same rows, 19.7 to 22.7, so the box lies on
    // text that is already printed.
    isDrawBoxInverse(19.7, 1, 22.7, 40);
    DocsPause();
}

void NotesScreen6() {
    DocsScreenHead(kNotesTitle);
    WordWrap("Here's an example that uses \\clblNotes()\\z to show text over multiple lines.");
    // The menu label sits at row 8, column 1 in size 10, which leaves column 27 onward free for
    // the formula beside it.
    lblNotesPrepare(1, 8, 1, SectionMenu(), vbWhite, vbBlue, std::string(), kTrue, kFalse, 10);
    lblNotesShow(1);
    DocsPause();
    Locate(18, 1);
    WordWrapNarrow("You can also see that it doesn't flash during animation.", 22);
    DocsPause();
    Locate(8, 27);
    // isPrint shows carets as typed, so the raised 2 comes from a glyph code and not from a^2^
    // markup.
    isPrint("a" + Ch(glyph::RaisedTwo) + " + b" + Ch(glyph::RaisedTwo) + " = c" + Ch(glyph::RaisedTwo));
    DocsPause();
    MultiAnim(8, 27, 12, 1, "D10U10", 25, kErase, 0);
    DocsPause();
}

void NotesScreen7() {
    DocsScreenHead("Using lblNotes()", false);
    lblNotesPrepare(1, 2.5f, 20, SectionMenu(), vbWhite, vbBlue, std::string(), kTrue, kFalse, 10);
    lblNotesShow(1);
    // The light-cyan panel covers rows 7.4 to 23 below the label at row 2.5; with erasing turned
    // off, the black text keeps the fill behind it.
    isDrawBoxFilled(7.4f, 0.5f, 23, 40.2f, kLightCyan);
    SetDontEraseBackground();
    SetColor(vbBlack);
    Locate(7.5, 1);
    WordWrap("Here's the code that produced the \\rlblNotes()\\z control above:");
    DocsBlankLine();
    // The listing reads row 3 while the label stands at row 2.5.
    DocsListing({"ps$=" + kDq + "Select a section to see" + kDq + "+Chr$(13)", "ps$=ps$+Chr$(13)",
                 "ps$=ps$+" + kDq + " 1. Use of lblNotes" + kDq + "+Chr$(13)",
                 "ps$=ps$+" + kDq + " 2. Displaying images" + kDq + "+Chr$(13)",
                 "ps$=ps$+" + kDq + " 3. Leave lesson" + kDq + "+Chr$(13)", "lblNotesPrepare 1, ", " 3, 20,",
                 " ps$,", " vbWhite, vbBlue,", " " + kDq + kDq + ",", " True,", " False,", " 10"});
    SetColor(vbRed);
    // The red comments go on half rows because the panel's text began at row 7.5, which puts every
    // listing line on a half row; all of them start at column 20.
    for (const DocsComment& c :
         {DocsComment{16.5, "r,c upr lft corner"}, DocsComment{17.5, "text to display"},
          DocsComment{18.5, "backcolr, forecolr"}, DocsComment{19.5, "font;Def=MS San Serif"},
          DocsComment{20.5, "bold?"}, DocsComment{21.5, "italic?"}, DocsComment{22.5, "font size"}}) {
        Locate(c.row, 20);
        isPrint(c.text);
    }
    DocsPause();
}

void NotesScreen8() {
    DocsScreenHead(kNotesTitle);
    WordWrap("\\yA Technical Comment\\z");
    DocsBlankLine();
    WordWrap("Recall that each \\clblNotes()\\z control is contained by a "
             "corresponding \\cpicNotes()\\z control.  The \\yAutosize\\z property "
             "of the \\clblNotes()\\z control is set to \\yTrue\\z.  That means "
             "the \\clblNotes()\\z control will be sized to fit the text.");
    DocsPause();
    DocsBlankLine();
    WordWrap("But the corresponding \\cpicNotes()\\z control won't automatically "
             "resize itself to the size of the \\clblNotes()\\z control.");
    DocsPause();
    DocsBlankLine();
    WordWrap("So i put code in \\cSUB lblNotesPrepare\\z to set the width and "
             "height of the \\cpicNotes()\\z control to the values for "
             "the \\clblNotes()\\z control.");
    DocsPause();
}

// ---- Stored pictures --------------------------------------------------------------------------

const std::string kGalleryTitle = "Displaying images";

void GalleryScreen1() {
    DocsScreenHead(kGalleryTitle);
    WordWrap("We have a hidden form called \\cfrmHoldPictures\\z.");
    DocsBlankLine();
    WordWrap("This form holds images that we can display in the lessons.");
    DocsBlankLine();
    DocsParagraph({"The library of pre-stored images is contained in a control array ",
                   "called \\cpicGallery()\\z.  It can hold up to 10 images but i can ",
                   "have as many as i want."});
    DocsPause();
    DocsBlankLine();
    WordWrap("i can show up to 5 images on the screen at a time.");
    DocsPause();
}

void GalleryScreen2() {
    DocsScreenHead(kGalleryTitle);
    DocsParagraph({"We just learned that pre-loaded images are stored on a hidden form in a ",
                   "control array called \\cpicGallery()\\z."});
    DocsBlankLine();
    DocsParagraph({"When we want to display one of these images in a lesson, we call a SUB ",
                   "that transfers the image to one of the elements of control array ",
                   "\\cpicGalleryImage()\\z on lesson form \\cfrmPR\\z."});
    DocsPause();
    DocsBlankLine();
    WordWrap("There are 3 SUBs for working with the images:");
    DocsBlankLine();
    WordWrap("- picGalleryImagePrepare");
    WordWrap("- picGalleryImageShow");
    WordWrap("- picGalleryImageHide");
    DocsPause();
}

void GalleryScreen3() {
    DocsScreenHead(kGalleryTitle);
    WordWrap("Here's a typical use of SUB \\cpicGalleryImagePrepare\\z:");
    DocsBlankLine();
    DocsListing({"picGalleryImagePrepare", " 1,", " 1,", " 15, 25,", " SHOWBORDER"});
    DocsListingComments(18, {{9, "image # on frmPR"},
                             {10, "image # on hidden form"},
                             {11, "r,c upr lft corner"},
                             {12, "SHOWBORDER/NOBORDER"}});
    DocsPause();
    Locate(15, 1);
    WordWrapNarrow("Click to see an image displayed.", 22);
    DocsPause();
    // As in the listing: frmPR slot 1 gets stored image 1 at row 15, column 25, with a border.
    picGalleryImagePrepare(1, 1, 15, 25, SHOWBORDER);
    picGalleryImageShow(1);
    DocsPause();
    Locate(19, 1);
    WordWrapNarrow("You can display without a border.", 22);
    DocsPause();
    // Slot 2 gets the same stored image 1, four rows lower and without a border; the messages
    // below are about the border that still shows on it.
    picGalleryImagePrepare(2, 1, 19, 25, NOBORDER);
    picGalleryImageShow(2);
    DocsPause();
    // Each message clears the previous one and prints at row 19, wrapped narrow to stay left of
    // the images at column 25, with a pause after each.
    for (const char* text : {"There's a problem!  The image to the right shouldn't have that funny border.",
                             "i think it happens because the image is already in use.",
                             "One possible solution is to transfer the original image's bits, rather than a "
                             "handle to the image."}) {
        WipeAndErase("D", 18, 4, 100);
        Locate(19, 1);
        WordWrapNarrow(text, 22);
        DocsPause();
    }
}

void GalleryScreen4() {
    DocsScreenHead(kGalleryTitle);
    WordWrap("A few additional points:");
    DocsBlankLine();
    WordWrapIndentNarrow("(1) To display an image you need to call two SUBs:", 5, 38);
    DocsBlankLine();
    WordWrap("    \\cpicGalleryImagePrepare");
    WordWrap("    \\cpicGalleryImageShow");
    DocsPause();
    DocsBlankLine();
    WordWrapIndent("(2) To erase an image call this SUB:", 5);
    DocsBlankLine();
    WordWrap("    \\cpicGalleryImageHide");
    DocsPause();
    DocsBlankLine();
    WordWrapIndent("(3) The elements of control array \\cpicGalleryImage()\\z on lesson form \\cfrmPR\\z "
                   "have their \\cAutosize\\z property set to \\cTrue\\z.  So they will be "
                   "automatically sized to the size of the image they are displaying.",
                   5);
    DocsPause();
}

// ---- Transparent pictures ---------------------------------------------------------------------

const std::string kTransparentTitle = "Displaying transparent images";

// A blank row slides down over the explanation below row 15, then the next one from row 16.
void NextExplanation(const std::string& text) {
    WipeAndErase("D", 15, 7, 100);
    Locate(16, 1);
    WordWrap(text);
}

void TransparentScreens() {
    DocsScreenHead(kTransparentTitle, false);
    Locate(9, 12);
    WordWrapIndentNarrow("Your answer is correct!  Nice going.", 12, 28);
    DocsPause();
    // Stored image 2 goes onto the panel with its upper-left corner at row 7, column 12, the
    // column where the message above starts.
    DisplayTransparentImage(2, 7, 12);
    DocsPause();
    Locate(16, 1);
    WordWrap("To achieve this kind of effect you need to use a \\ctransparent image\\z.");
    DocsPause();
    DocsBlankLine();
    WordWrap("If you were to use a regular image, it would cover the entire "
             "rectangular area of the picture control that holds the image.");
    DocsPause();

    NextExplanation("A transparent image is no different from any other pre-stored image "
                    "in control array \\cpicGallery()\\z on the hidden form. "
                    "We simply treat any white pixels as transparent (we don't show them).");
    DocsPause();

    NextExplanation("Here is a very important point.  \\cTransparent images\\z are "
                    "\\yBlt'ed\\z to form pnlLesson.  They aren't contained by a picture "
                    "box control like regular images.");
    DocsPause();
    DocsBlankLine();
    WordWrap("As a result, you can print over them.");
    DocsPause();
    // Printed after the image, inside its area, to show that text can be printed over a
    // transparent image.
    Locate(14, 15);
    WordWrap("Hello");
    DocsPause();

    NextExplanation("Here is the same image treated as a regular image. "
                    "You can see that the white areas weren't displayed "
                    "when it is treated as a transparent image.");
    // The same stored image 2 as a regular picture in slot 1, at row 7 but column 28, so the two
    // renderings sit side by side.
    picGalleryImagePrepare(1, 2, 7, 28, SHOWBORDER);
    picGalleryImageShow(1);
    DocsPause();

    NextExplanation("To erase a transparent image we call SUB \\cRestorepnlLesson\\z. "
                    "The SUB restores the contents that appeared before the "
                    "transparent image was displayed.");
    DocsPause();
    // Puts the panel back as it was before the transparent image, so "Hello" from row 14 goes too,
    // as the next text points out.
    RestorepnlLesson();
    DocsPause();
    DocsBlankLine();
    WordWrap("You can see it also erases printing done \\yafter\\z the transparent "
             "image was displayed.");
    DocsPause();

    // A fresh screen for the summary; the listing's comments on rows 9 to 11 name the stored image
    // number and the position arguments.
    DocsScreenHead(kTransparentTitle);
    WordWrap("Here's a typical use of SUB \\cDisplayTransparentImage\\z:");
    DocsBlankLine();
    DocsListing({"DisplayTransparentImage", " 2,", " 7, 12"});
    DocsListingComments(25, {{9, "img # on hdn frm"}, {10, "r,c  of"}, {11, "upper lft corner"}});
    DocsPause();
    Locate(13, 1);
    WordWrap("To erase a transparent image call SUB \\cRestorepnlLesson\\z. ");
    DocsPause();
    Locate(16, 1);
    WordWrap("One last point.  You can only display \\cone\\z transparent image at a time.");
    DocsPause();
}

} // namespace

// Runs the eight note-label screens in order; screens 3 to 7 each prepare and show label 1 again
// with new arguments.
void DocsNoteLabels() {
    NotesScreen1();
    NotesScreen2();
    NotesScreen3();
    NotesScreen4();
    NotesScreen5();
    NotesScreen6();
    NotesScreen7();
    NotesScreen8();
}

void DocsGalleryImages() {
    GalleryScreen1();
    GalleryScreen2();
    GalleryScreen3();
    GalleryScreen4();
}

void DocsTransparentImages() {
    TransparentScreens();
}
