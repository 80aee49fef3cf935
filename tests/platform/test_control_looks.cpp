// How controls look: a disabled control greys its caption, a small bold caption is drawn visibly
// heavier than the regular one, a centred caption never fills its label edge to edge, and a list
// reached by the keyboard shows that it has the focus.
#include "platform/controls.h"
#include "platform/form.h"
#include "support/seams.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

class LooksForm : public Form {
  public:
    LooksForm() : option(*this), label(*this), boldLabel(*this), names(*this), longNames(*this) {
        Move(0, 0, 6000, 3000);
        setBackColor(vbWhite);
        option.Move(120, 120, 1500, 300);
        option.setBackColor(vbWhite);
        option.setForeColor(vbRed);
        option.setFont({"MS Sans Serif", 12, true});
        option.setCaption("Name");
        for (Label* l : {&label, &boldLabel}) {
            l->setBackColor(vbWhite);
            l->setCaption("Lesson Test Problem Review");
        }
        label.Move(120, 600, 4000, 255);
        label.setFont({"MS Sans Serif", 8.25, false});
        boldLabel.Move(120, 960, 4000, 255);
        boldLabel.setFont({"MS Sans Serif", 8.25, true});
        names.Move(120, 1320, 3000, 1200);
        for (const char* name : {"Ann Smith", "Ben Jones"})
            names.AddItem(name);
        // Rows too many and too wide for the list: both scroll bars show.
        longNames.Move(3300, 120, 1500, 1200);
        for (int i = 1; i <= 30; ++i)
            longNames.AddItem("Student number " + std::to_string(i) + " of the class, a long row");
    }
    OptionButton option;
    Label label;
    Label boldLabel;
    ListBox names;
    ListBox longNames;
};

FormRef<LooksForm> frmLooks;

class ControlLooks : public testing::Test {
  protected:
    void SetUp() override { testsupport::resetSeams(); }
    void TearDown() override {
        frmLooks.Unload();
        collectUnloadedForms();
    }
};

int countPixels(const QImage& img, const std::function<bool(QColor)>& wanted) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += wanted(img.pixelColor(x, y));
    return n;
}

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool isGrey(QColor c) {
    return c.red() == c.green() && c.green() == c.blue() && c.red() > 96 && c.red() < 176;
}
// Ink of a black-on-white image: each pixel counts by how dark it is.
double ink(const QImage& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            sum += (255 - qGray(img.pixel(x, y))) / 255.0;
    return sum;
}

// The rows' area as the student sees it: the white inside the list's border, left of the upright
// scroll bar and above the sideways one, read from a grab of the list. A scroll bar's inside is
// white as well, so where a bar shows, its edge is taken from where the bar stands in the list.
QRect rowsArea(const QImage& img, const QAbstractScrollArea* list) {
    const QScrollBar* upright = list->verticalScrollBar();
    const QScrollBar* sideways = list->horizontalScrollBar();
    const int lastX = upright->isVisible() ? upright->mapTo(list, QPoint(0, 0)).x() - 1 : img.width() - 1;
    const int lastY = sideways->isVisible() ? sideways->mapTo(list, QPoint(0, 0)).y() - 1 : img.height() - 1;
    const auto white = [&](int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); };
    const int midX = lastX / 2, midY = lastY / 2;
    int left = 0, top = 0, right = lastX, bottom = lastY;
    while (left < midX && !white(left, midY))
        ++left;
    while (right > midX && !white(right, midY))
        --right;
    while (top < midY && !white(midX, top))
        ++top;
    while (bottom > midY && !white(midX, bottom))
        --bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

TEST_F(ControlLooks, DisabledOptionGreysItsCaption) {
    OptionButton& option = frmLooks->option;
    const QImage enabled = option.widget()->grab().toImage();
    EXPECT_GT(countPixels(enabled, isRed), 20);
    option.setEnabled(false);
    const QImage disabled = option.widget()->grab().toImage();
    EXPECT_EQ(countPixels(disabled, isRed), 0);
    EXPECT_GT(countPixels(disabled, isGrey), 20);
}

TEST_F(ControlLooks, SmallBoldCaptionIsHeavierThanRegular) {
    const double regular = ink(frmLooks->label.widget()->grab().toImage());
    const double bold = ink(frmLooks->boldLabel.widget()->grab().toImage());
    EXPECT_GT(bold, regular * 1.2) << "regular " << regular << ", bold " << bold;
}

// A line exactly as wide as its label would stand flush with both edges: it breaks at a space
// instead, and the ink of both lines stays clear of the label's sides.
TEST_F(ControlLooks, ACentredCaptionAsWideAsItsLabelBreaksClearOfTheEdges) {
    Label& title = frmLooks->boldLabel;
    title.setAlignment(vbCenter);
    const std::string caption = "Percents and Decimal Numbers";
    const int wide = QFontMetrics(title.widget()->font()).horizontalAdvance(QString::fromStdString(caption));
    for (int width : {wide, wide + 1}) {
        title.Move(120, 960, width * 15.0, 435);
        title.setCaption(caption);
        const auto* shown = static_cast<const QLabel*>(title.widget());
        EXPECT_EQ(shown->text(), "Percents and Decimal\nNumbers") << width;
        const QImage img = title.widget()->grab().toImage();
        const auto inkIn = [&](int x) {
            for (int y = 0; y < img.height(); ++y)
                if (isRed(img.pixelColor(x, y)) || qGray(img.pixel(x, y)) < 128) return true;
            return false;
        };
        EXPECT_FALSE(inkIn(0)) << width;
        EXPECT_FALSE(inkIn(img.width() - 1)) << width;
    }
}

TEST_F(ControlLooks, AListTabbedToBeforeARowIsChosenShowsItHasTheFocus) {
    frmLooks->Show();
    ListBox& names = frmLooks->names;
    const QImage unfocused = names.widget()->grab().toImage();
    names.widget()->window()->activateWindow();
    QCoreApplication::processEvents();
    names.SetFocus();
    ASSERT_TRUE(names.widget()->hasFocus());
    ASSERT_EQ(names.ListIndex(), -1);
    const QImage focused = names.widget()->grab().toImage();
    // The frame runs along the list's edge, below the rows as well as beside them.
    const int y = focused.height() - 6;
    int marked = 0;
    for (int x = 4; x < focused.width() - 4; ++x)
        marked += focused.pixel(x, y) != unfocused.pixel(x, y);
    EXPECT_EQ(marked, 0) << "no mark away from the frame";
    const QImage bottom = focused.copy(0, focused.height() - 5, focused.width(), 5);
    const QImage bottomBefore = unfocused.copy(0, unfocused.height() - 5, unfocused.width(), 5);
    EXPECT_GT(ink(bottom), ink(bottomBefore) + 20) << "a dotted frame along the bottom";
    names.setListIndex(0);
    EXPECT_EQ(ink(names.widget()->grab().toImage().copy(0, focused.height() - 5, focused.width(), 5)),
              ink(bottomBefore))
        << "a chosen row carries the focus mark itself";
}

// With no row chosen, a focused list shows a dotted frame on the outermost pixels of its rows'
// area, on all four sides and corner to corner, and no dot anywhere else: not among the rows, not
// on the list's border, and none beside, under or between the scroll bars.
TEST_F(ControlLooks, TheFocusFrameOfAListRunsAroundItsRowsOnlyWithOrWithoutScrollBars) {
    frmLooks->Show();
    frmLooks->names.widget()->window()->activateWindow();
    QCoreApplication::processEvents();
    const struct {
        ListBox& list;
        bool bars;
    } cases[] = {{frmLooks->names, false}, {frmLooks->longNames, true}};
    for (const auto& c : cases) {
        auto* widget = static_cast<QAbstractScrollArea*>(c.list.widget());
        SCOPED_TRACE(c.bars ? "a list with both scroll bars" : "a list with no scroll bar");
        ASSERT_EQ(widget->verticalScrollBar()->isVisible(), c.bars);
        ASSERT_EQ(widget->horizontalScrollBar()->isVisible(), c.bars);
        const QImage unfocused = widget->grab().toImage();
        ASSERT_FALSE(widget->hasFocus());
        c.list.SetFocus();
        ASSERT_TRUE(widget->hasFocus());
        ASSERT_EQ(c.list.ListIndex(), -1);
        const QImage focused = widget->grab().toImage();
        const auto dot = [&](QPoint p) { return focused.pixel(p) != unfocused.pixel(p); };

        const QRect rows = rowsArea(unfocused, widget);
        ASSERT_TRUE(rows.adjusted(1, 1, -1, -1).contains(widget->viewport()->geometry()))
            << "the rows show inside the area read, clear of the ring the frame runs on";
        const struct {
            const char* name;
            QPoint from;
            QPoint step;
            int length;
        } sides[] = {{"left", rows.topLeft(), {0, 1}, rows.height()},
                     {"top", rows.topLeft(), {1, 0}, rows.width()},
                     {"right", rows.topRight(), {0, 1}, rows.height()},
                     {"bottom", rows.bottomLeft(), {1, 0}, rows.width()}};
        for (const auto& side : sides) {
            std::vector<int> dots;
            for (int i = 0; i < side.length; ++i)
                if (dot(side.from + i * side.step)) dots.push_back(i);
            if (dots.empty()) {
                ADD_FAILURE() << "no dot along the " << side.name << " side";
                continue;
            }
            EXPECT_LE(dots.front(), 2) << side.name << " side reaches its first corner";
            EXPECT_GE(dots.back(), side.length - 3) << side.name << " side reaches its second corner";
            EXPECT_GE(int(dots.size()), side.length / 4) << side.name << " side is dotted all along";
            EXPECT_LE(int(dots.size()), side.length / 2) << side.name << " side is dotted, not solid";
        }

        const int barsLeft = widget->verticalScrollBar()->mapTo(widget, QPoint(0, 0)).x();
        const int barsTop = widget->horizontalScrollBar()->mapTo(widget, QPoint(0, 0)).y();
        int offFrame = 0, byBars = 0;
        QPoint firstOff;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                if (!dot({x, y})) continue;
                byBars += c.bars && (x >= barsLeft || y >= barsTop);
                const bool onFrame = rows.contains(x, y) && !rows.adjusted(1, 1, -1, -1).contains(x, y);
                if (!onFrame && offFrame++ == 0) firstOff = {x, y};
            }
        EXPECT_EQ(offFrame, 0) << "no dot off the frame around the rows " << rows.x() << "," << rows.y()
                               << " " << rows.width() << "x" << rows.height() << "; the first at "
                               << firstOff.x() << "," << firstOff.y();
        EXPECT_EQ(byBars, 0) << "no dot beside, under or between the scroll bars";
    }
}
