// The gallery image viewer: every stored picture of every source by number, its size, and the
// numbers that name no picture.
#include "docs/frmViewpicGalleryImages.h"
#include "engine/draw/pictures.h"
#include "platform/msgbox.h"
#include "shell/frmTourHoldPictures.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

class GalleryViewer : public testing::Test {
  protected:
    void TearDown() override {
        frmViewpicGalleryImages.Unload();
        collectUnloadedForms();
    }
    // Chooses the source and number and clicks "Display Image".
    std::string display(int source, const std::string& number) {
        FrmViewpicGalleryImages& v = *frmViewpicGalleryImages;
        v.optSource(source).setValue(true);
        v.txtImageNumber.setText(number);
        v.cmdDisplay.click();
        return v.lblImageInfo.Caption();
    }
    // Whether pic1 shows exactly this picture from its upper-left corner, as far as it reaches.
    bool showsPicture(const QImage& picture) {
        const QImage shown = frmViewpicGalleryImages->pic1.image();
        const QRect seen = picture.rect() & shown.rect();
        return shown.copy(seen) == picture.convertToFormat(shown.format()).copy(seen);
    }
    bool showsNothing() {
        const PictureBox& pic1 = frmViewpicGalleryImages->pic1;
        return pic1.Picture().isNull() && pic1.image().pixel(0, 0) == QColor(0xFF, 0xFF, 0xC0).rgb();
    }
};

struct Source {
    int option;
    ControlArray<PictureBox>& (*pictures)();
    int first, last;
    std::set<int> holding;
};

} // namespace

TEST_F(GalleryViewer, StepsThroughEveryElementOfEverySource) {
    std::set<int> gallery;
    for (int i = 0; i <= 33; ++i)
        gallery.insert(i);
    const Source sources[] = {
        {1, []() -> ControlArray<PictureBox>& { return frmHoldPictures->picGallery; }, 0, 35, gallery},
        {2,
         []() -> ControlArray<PictureBox>& { return frmTourHoldPictures->picTourScreen; },
         1,
         10,
         {1, 2, 5}},
        {3, []() -> ControlArray<PictureBox>& { return frmTourHoldPictures->picTourArrow; }, 1, 4, {1, 2, 3}},
        {4, []() -> ControlArray<PictureBox>& { return frmTourHoldPictures->picTourText; }, 0, 4, {1}},
    };
    for (const Source& s : sources)
        for (int n = s.first; n <= s.last; ++n) {
            const std::string size = display(s.option, std::to_string(n));
            const QImage stored = s.pictures()(n).Picture();
            if (s.holding.count(n)) {
                ASSERT_FALSE(stored.isNull()) << s.option << " #" << n;
                EXPECT_TRUE(showsPicture(stored)) << s.option << " #" << n;
                EXPECT_NE(size, "0, 0") << s.option << " #" << n;
            } else {
                EXPECT_TRUE(showsNothing()) << s.option << " #" << n;
                EXPECT_EQ(size, "0, 0") << s.option << " #" << n;
            }
        }
}

TEST_F(GalleryViewer, NumbersAreReadAsTheirLeadingValueRoundedHalfToEven) {
    const QImage sheet = frmHoldPictures->picGallery(kGlyphSheetPicture).Picture();
    const struct {
        int source;
        const char* typed;
        int element; // -1: nothing shown
    } cases[] = {{1, "19", 19}, {1, "", 0},    {1, "2.5", 2}, {1, "3.5", 4}, {1, "7 apples", 7},
                 {1, "abc", 0}, {1, "34", -1}, {1, "35", -1}, {4, "", -1}};
    for (const auto& c : cases) {
        const std::string size = display(c.source, c.typed);
        if (c.element < 0) {
            EXPECT_TRUE(showsNothing()) << c.typed;
            EXPECT_EQ(size, "0, 0") << c.typed;
        } else {
            EXPECT_TRUE(showsPicture(frmHoldPictures->picGallery(c.element).Picture())) << c.typed;
        }
    }
    // The size is read in whole hundredths of a millimetre, 26.46 to the pixel: approximate.
    EXPECT_EQ(display(1, "19"),
              std::to_string(sheet.width() - 1) + ", " + std::to_string(sheet.height() - 1));
    testsupport::saveScreen(frmViewpicGalleryImages->window()->grab().toImage(), "docs_gallery.png");
}

TEST_F(GalleryViewer, ANumberPastTheSourceIsRefusedWithTheNumbersThereAre) {
    display(1, "5");
    const QImage before = frmViewpicGalleryImages->pic1.image().copy();
    const struct {
        int source;
        const char* typed;
        const char* message;
    } cases[] = {{1, "36", "Image numbers of this source: 0 to 35"},
                 {1, "-1", "Image numbers of this source: 0 to 35"},
                 {1, "99999", "Image numbers of this source: 0 to 35"},
                 {2, "0", "Image numbers of this source: 1 to 10"},
                 {2, "11", "Image numbers of this source: 1 to 10"},
                 {3, "5", "Image numbers of this source: 1 to 4"}};
    for (const auto& c : cases) {
        testsupport::ScriptedStudent student;
        student.answer(vbOK);
        const std::string size = display(c.source, c.typed);
        ASSERT_EQ(student.boxesSeen().size(), 1u) << c.typed;
        EXPECT_EQ(student.boxesSeen()[0], c.message);
        EXPECT_EQ(frmViewpicGalleryImages->pic1.image(), before) << c.typed;
    }
}

TEST_F(GalleryViewer, EachOpeningStartsFromTheDesignAndExitEndsIt) {
    const FrmViewpicGalleryImages& fresh = *frmViewpicGalleryImages;
    EXPECT_EQ(fresh.Caption(), "Form1");
    EXPECT_TRUE(fresh.optSource(1).Value());
    EXPECT_EQ(fresh.optSource(2).Caption(), "frmTourHoldPictures-Screens");
    EXPECT_EQ(fresh.Label2.Caption(), "Image Width, Height (approx.)");
    display(3, "2");

    testsupport::ScriptedStudent student;
    student.then([] {
        if (!frmViewpicGalleryImages->Visible()) return false;
        frmViewpicGalleryImages->cmdExit.click();
        return true;
    });
    frmViewpicGalleryImages->Show(vbModal);
    EXPECT_TRUE(student.done());
    EXPECT_FALSE(frmViewpicGalleryImages.isLoaded());
    EXPECT_TRUE(frmViewpicGalleryImages->optSource(1).Value());
    EXPECT_TRUE(showsNothing());
    EXPECT_EQ(frmViewpicGalleryImages->lblImageInfo.Caption(), "");
}
