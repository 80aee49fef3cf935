// The documentation items on note labels, stored pictures and transparent pictures, each run
// on its own and read at its pauses.
#include "docs/NoteLabelsAndImages.h"
#include "docs_item_run.h"
#include "engine/globals.h"
#include "engine/text/transparent.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"
#include "support/seams.h"

#include <gtest/gtest.h>

#include <string>

using namespace lessontest;
using namespace platform;

namespace {

// Fixture for the three items; runReading hands the item, the prefix for saved screens and the
// readers straight to docstest::RunItemReading and returns the pause count it reports.
class DocsItems : public LessonRun {
  protected:
    // Runs an item to its end, calling each reader at its screen; the number of pauses seen.
    // Saved screens are named after `screens`.
    int runReading(void (*item)(), const std::string& screens, docstest::Readers readers) {
        return docstest::RunItemReading(item, screens, std::move(readers));
    }
};

// A one-byte string holding the given code, so tests can build captions containing codes such as
// 178 or 249 that the source text cannot type directly.
std::string Ch(int code) {
    return std::string(1, char(code));
}

// Returns the first run whose text matches exactly, or a default TextRun when none does, so a
// missing run fails the later position and colour checks instead of stopping the test.
TextRun RunOf(const PictureBox& box, const std::string& text) {
    for (const TextRun& run : box.transcript())
        if (run.text == text) return run;
    return {};
}

// The screens of each item, which keeps its title on them, told apart by what they show.
const std::string kNotes = "Using lblNotes() - to show comments", kGallery = "Displaying images",
                  kTransparent = "Displaying transparent images";

} // namespace

TEST_F(DocsItems, NoteLabelShowsWhatItsListingDescribes) {
    // Each reader appends the panel's runs to listing, so the Has checks below pass if the text
    // appeared on any of the three screens read.
    std::string listing;
    TextRun comment;
    std::string hello, special, menu;
    FontSpec specialFont;
    bool helloShown = false;
    const int pauses = runReading(DocsNoteLabels, "docs_note_labels",
                                  {
                                      {{kNotes, "Here's a typical use of SUB lblNotesPrepare"},
                                       [&] {
                                           listing = Runs(frmPR->pnlLesson);
                                           // The yellow font comment beside the listing; its
                                           // position and colour are checked at 705 to 707.
                                           comment = RunOf(frmPR->pnlLesson, "font;Def=MS San Serif");
                                           hello = frmPR->lblNotes[1].Caption();
                                           helloShown = frmPR->picNotes[1].Visible();
                                       }},
                                      {{kNotes, "Here we've used the Mivra font to show"},
                                       [&] {
                                           special = frmPR->lblNotes[1].Caption();
                                           specialFont = frmPR->lblNotes[1].Font();
                                           listing += Runs(frmPR->pnlLesson);
                                       }},
                                      {{"Using lblNotes()", "font size"},
                                       [&] {
                                           menu = frmPR->lblNotes[1].Caption();
                                           listing += Runs(frmPR->pnlLesson);
                                       }},
                                  });
    // Eighteen is the item's whole count of pauses, so an added or dropped pause fails here even
    // when every screen read still appears.
    EXPECT_EQ(pauses, 18);
    EXPECT_TRUE(Has(listing, At(3, 1, "Using lblNotes() - to show comments")));
    EXPECT_TRUE(Has(listing, At(8, 1, "lblNotesPrepare 1, ")));
    EXPECT_TRUE(Has(listing, At(10, 1, " \" Hello \",")));
    EXPECT_EQ(comment.x, testsupport::cellLeft(20));
    EXPECT_EQ(comment.y, testsupport::cellTop(13));
    EXPECT_EQ(comment.color, vbYellow);
    EXPECT_EQ(hello, " Hello ");
    EXPECT_TRUE(helloShown);
    // The listing names code 145, the label holds code 178 in Courier New.
    EXPECT_TRUE(Has(listing, " \" A = \"+chr$(249)+\"r\"+chr$(145),"));
    // The label's caption is built from raw codes, so it is compared byte for byte rather than as
    // the text the listing shows.
    EXPECT_EQ(special, " A = " + Ch(249) + "r" + Ch(178));
    EXPECT_EQ(specialFont.name, "Courier New");
    EXPECT_EQ(specialFont.size, 15);
    // Lines of the menu label are separated by carriage returns, with an empty line after the
    // heading.
    EXPECT_EQ(menu,
              " Select a section to see\r\r  1. Use of lblNotes\r  2. Displaying images\r  3. Leave lesson");
    EXPECT_TRUE(Has(listing, " 3, 20,"));
    EXPECT_TRUE(Has(listing, At(22.5, 20, "font size")));
}

TEST_F(DocsItems, OneStoredPictureShowsInTwoSlots) {
    bool first = false, second = false;
    QImage one, two;
    // A single reader, taken at the screen matching this title, text and 2, records both slots and
    // their pictures.
    const int pauses = runReading(DocsGalleryImages, "docs_gallery_images",
                                  {{{kGallery, "without a border.", 2}, [&] {
                                        first = frmPR->picGalleryImage[1].Visible();
                                        second = frmPR->picGalleryImage[2].Visible();
                                        one = frmPR->picGalleryImage[1].Picture();
                                        two = frmPR->picGalleryImage[2].Picture();
                                    }}});
    EXPECT_EQ(pauses, 15);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // A non-null first picture makes the size check meaningful; two null pictures would have equal
    // empty sizes, not a four-pixel difference.
    EXPECT_FALSE(one.isNull());
    // The slot without a border shows the picture inside a rim of two pixels.
    EXPECT_EQ(two.size(), one.size() + QSize(4, 4));
}

TEST_F(DocsItems, RestoringThePanelTakesTheTransparentPictureAway) {
    // The panel before the picture, with it, and after the restore, read where the picture lies.
    QImage before, over, after;
    QRect area;
    bool slotAfter = false;
    const int pauses = runReading(
        DocsTransparentImages, "docs_transparent_images",
        {
            {{kTransparent, "Your answer is correct!"}, [&] { before = frmPR->pnlLesson.image().copy(); }},
            {{kTransparent, "Hello"},
             [&] {
                 // gTransparentRect elements 1 to 4 are read as left, top, width and height, the
                 // order QRect's constructor takes.
                 area = QRect(gTransparentRect[1], gTransparentRect[2], gTransparentRect[3],
                              gTransparentRect[4]);
                 over = frmPR->pnlLesson.image().copy(area);
                 // The area is only known once the picture is shown, so the earlier full copy is
                 // cut down here; all three images then cover the same rectangle.
                 before = before.copy(area);
             }},
            {{kTransparent, "To erase a transparent image we call SUB", 2},
             [&] {
                 after = frmPR->pnlLesson.image().copy(area);
                 slotAfter = frmPR->picGalleryImage[1].Visible();
             }},
        });
    EXPECT_EQ(pauses, 15);
    EXPECT_NE(over, before);
    // Equal to the first image means the restore put back every pixel under the picture, not just
    // hid it.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(slotAfter); // the picture slot is no part of the panel
}

TEST_F(DocsItems, LeavingAtAPauseEndsEachItem) {
    for (void (*item)() : {DocsNoteLabels, DocsGalleryImages, DocsTransparentImages}) {
        // Cleared before each item, so the check at 773 proves that this item itself set the flag
        // when the student left.
        gReturnToMenu = 0;
        testsupport::ScriptedStudent student;
        student.then(frametest::LeaveAtPause());
        // Leaving at the first pause ends the item by throwing PassEnd instead of returning
        // normally.
        EXPECT_THROW(item(), PassEnd);
        EXPECT_EQ(gReturnToMenu, 1);
    }
}
