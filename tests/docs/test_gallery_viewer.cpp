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

// The viewer opens in the middle of a 1280 x 1024 screen, wholly on it, and its bottom row of
// controls stands below the picture area instead of over its last lines.
TEST_F(GalleryViewer, OpensCentredOnTheScreenWithItsControlsClearOfThePicture) {
    QRect outer, screenRect(0, 0, 1280, 1024);
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!frmViewpicGalleryImages.isLoaded() || !frmViewpicGalleryImages->Visible()) return false;
        outer = frmViewpicGalleryImages->outerRectPx();
        frmViewpicGalleryImages->cmdExit.click();
        return true;
    });
    frmViewpicGalleryImages->Show(vbModal);
    ASSERT_TRUE(student.done());
    EXPECT_TRUE(screenRect.contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_LE(std::abs(outer.center().x() - screenRect.center().x()), 1);
    EXPECT_LE(std::abs(outer.center().y() - screenRect.center().y()), 1);

    FrmViewpicGalleryImages& v = *frmViewpicGalleryImages;
    const QRect picture = v.pic1.pixelRect();
    const QRect client(QPoint(0, 0), v.clientRectPx().size());
    for (const Control* c :
         std::initializer_list<const Control*>{&v.Label1, &v.txtImageNumber, &v.cmdDisplay, &v.cmdExit}) {
        EXPECT_GT(c->pixelRect().top(), picture.bottom() + 2) << c->pixelRect().top();
        EXPECT_TRUE(client.contains(c->pixelRect()));
    }
    // Seen on screen: the picture's last line is the picture's, not the label's grey.
    display(1, "19");
    const QImage shot = v.window()->grab().toImage();
    testsupport::saveScreen(shot, "docs_gallery_sheet.png");
    const QPoint lastLine = v.pic1.widget()->mapTo(v.window(), QPoint(40, picture.height() - 1));
    EXPECT_EQ(QColor(shot.pixel(lastLine)), QColor(0xFF, 0xFF, 0xC0));
}

// The glyph sheet's coloured bands are whole rectangles around pi, whose cell stands a pixel lower
// than its row: no line of the page shows through above it, and nothing of its cell hangs below
// the band that the cells beside it do not share.
TEST_F(GalleryViewer, TheGlyphSheetsBandsAreWholeAroundPi) {
    const QImage sheet = frmHoldPictures->picGallery(kGlyphSheetPicture).Picture();
    const int piCell = (249 - 127) % 43, piRow = (249 - 127) / 43;
    const int x = 20 + 16 * piCell;
    const struct {
        int top;
        QColor back;
    } bands[] = {{200, QColor(0, 0, 0xFF)}, {370, QColor(0x80, 0xFF, 0xFF)}};
    for (const auto& band : bands) {
        const int y = band.top + 25 * piRow;
        for (int dx = 0; dx < 16; ++dx) {
            SCOPED_TRACE(testing::Message() << "band at " << band.top << ", x " << x + dx);
            EXPECT_EQ(QColor(sheet.pixel(x + dx, y)), band.back);
            EXPECT_EQ(QColor(sheet.pixel(x + dx, y - 1)), band.back);
            // The copy of pi, taken a pixel lower, ends on the band's ground.
            EXPECT_EQ(QColor(sheet.pixel(x + dx, y + 25)), band.back);
            // Below the band, under pi as under its neighbours on either side.
            for (int below : {y + 25, y + 26}) {
                EXPECT_EQ(sheet.pixel(x + dx, below), sheet.pixel(x + dx - 16, below)) << "row " << below;
                EXPECT_EQ(sheet.pixel(x + dx, below), sheet.pixel(x + dx + 16, below)) << "row " << below;
            }
        }
    }
    display(1, "19");
    testsupport::saveScreen(frmViewpicGalleryImages->pic1.image(), "docs_gallery_glyph_sheet.png");
}
