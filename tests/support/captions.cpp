#include "support/captions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>

namespace testsupport {

namespace {

std::string describe(const char* kind, const QString& text, QSize need, QSize room) {
    return std::string(kind) + " \"" + text.simplified().toStdString() + "\" needs " +
           std::to_string(need.width()) + "x" + std::to_string(need.height()) + " in " +
           std::to_string(room.width()) + "x" + std::to_string(room.height());
}

bool fits(QSize need, QSize room) {
    return need.width() <= room.width() && need.height() <= room.height();
}

// The text's box when drawn into the room, wrapping at spaces when asked to.
QSize textSize(const QFontMetrics& fm, const QString& text, QSize room, bool wrap) {
    const int flags = Qt::TextShowMnemonic | (wrap ? Qt::TextWordWrap : 0);
    return fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text).size();
}

// The smallest rectangle holding every pixel of the area that is not the back colour; empty when
// the area holds no ink.
QRect inkBounds(const QImage& img, const QRect& area, QRgb back) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) != back) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Clear pixels a reader sees between a text and the edges of its box.
constexpr int kMinMargin = 3;

// What is wrong with where the ink stands in its area: too near an edge (fewer than kMinMargin
// clear pixels), or, for a centred text, further from one side than from the other.
std::string inkPlacement(const QRect& ink, const QRect& area, bool centred) {
    if (ink.isEmpty()) return "";
    const int left = ink.left() - area.left(), right = area.right() - ink.right();
    const int top = ink.top() - area.top(), bottom = area.bottom() - ink.bottom();
    std::string near;
    for (const auto& [gap, name] :
         {std::pair{left, "left"}, {right, "right"}, {top, "top"}, {bottom, "bottom"}})
        if (gap < kMinMargin)
            near += std::string(near.empty() ? "" : ", ") + std::to_string(gap) + " px from the " + name;
    if (!near.empty()) return "stands " + near + " edge of its box";
    if (centred && std::abs(left - right) > 1)
        return "is not centred in its box (" + std::to_string(left) + " px left, " + std::to_string(right) +
               " px right)";
    return "";
}

// Whether the student sees the label's box: a frame, or a colour of its own that differs from
// most of what lies around it.
bool boxShows(const QLabel* label) {
    if (label->frameShape() != QFrame::NoFrame) return true;
    if (!label->autoFillBackground() || !label->parentWidget()) return false;
    const QWidget* parent = label->parentWidget();
    const QRect ring = label->geometry().adjusted(-1, -1, 1, 1) & parent->rect();
    const QImage around = const_cast<QWidget*>(parent)->grab(ring).toImage();
    const QRgb back = label->palette().color(QPalette::Window).rgb();
    int differing = 0, count = 0;
    for (int y = 0; y < around.height(); ++y)
        for (int x = 0; x < around.width(); ++x) {
            if (label->geometry().contains(ring.topLeft() + QPoint(x, y))) continue;
            ++count;
            differing += around.pixel(x, y) != back;
        }
    return 2 * differing > count;
}

// Where a label's text stands wrongly in its box, when the student sees that box. A label looks
// the same wherever it is shown again, so each look is inked once.
std::string labelTextPlacement(const QLabel* label) {
    static QHash<QString, std::string> looks;
    const QString look = label->text() + QChar(0) + label->font().key() + QChar(0) +
                         QString::number(label->width()) + "x" + QString::number(label->height()) + QChar(0) +
                         label->palette().color(QPalette::Window).name() +
                         label->palette().color(QPalette::WindowText).name() +
                         QString::number(int(label->alignment())) + QString::number(label->frameShape());
    auto known = looks.find(look);
    if (known == looks.end()) {
        const QImage img = const_cast<QLabel*>(label)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb back = label->palette().color(QPalette::Window).rgb();
        // Measured from the edges the student sees: inside the frame, whatever margins the label
        // keeps within it.
        const int frame = label->frameWidth();
        const QRect area = label->rect().adjusted(frame, frame, -frame, -frame);
        known = looks.insert(look, inkPlacement(inkBounds(img, area, back), area,
                                                (label->alignment() & Qt::AlignHCenter) != 0));
    }
    if (known->empty() || !boxShows(label)) return "";
    return *known;
}

// The colour most of an area shows: the ground its ink stands on.
QRgb groundOf(const QImage& img, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[img.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    return ground;
}

// The rows of a list whose text stands fewer than kMinMargin clear pixels inside the list's inner
// edge, along which the list draws its dotted focus mark, at the top, the bottom or the left
// (rows wider than the list are cut at its right edge by design and scroll sideways).
std::vector<std::string> listRowPlacement(const QListWidget* list) {
    const QImage img = const_cast<QListWidget*>(list)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect viewport = list->viewport()->geometry();
    const QRect inner = list->contentsRect();
    std::vector<std::string> faults;
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i)).translated(viewport.topLeft());
        const QRect area = row & viewport;
        if (area.height() < row.height()) continue;
        const QRect ink = inkBounds(img, area, groundOf(img, area));
        if (ink.isEmpty()) continue;
        std::string near;
        for (const auto& [gap, name] : {std::pair{ink.left() - inner.left() - 1, "left"},
                                        {ink.top() - inner.top() - 1, "top"},
                                        {inner.bottom() - ink.bottom() - 1, "bottom"}})
            if (gap < kMinMargin)
                near += std::string(near.empty() ? "" : ", ") + std::to_string(gap) + " px from the " + name;
        if (!near.empty())
            faults.push_back("list row \"" + list->item(i)->text().simplified().toStdString() + "\" stands " +
                             near + " edge of its list");
    }
    return faults;
}

// Where a button's caption stands too near an edge of its face, the part inside its raised border.
std::string buttonCaptionPlacement(const QPushButton* button) {
    constexpr int kBorder = 2;
    const QImage img =
        const_cast<QPushButton*>(button)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect face = button->rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    const QRect ink = inkBounds(img, face, button->palette().color(QPalette::Button).rgb());
    return inkPlacement(ink, face, false);
}

} // namespace

std::vector<std::string> clippedCaptions(const QWidget* window) {
    std::vector<std::string> out;
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        // Controls kept out of sight (hidden, empty or placed outside the window) show nothing.
        if (!w->isVisibleTo(window) || w->size().isEmpty()) continue;
        if (!QRect(QPoint(0, 0), window->size()).intersects(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
            continue;
        const bool captioned =
            (qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().isEmpty()) ||
            (qobject_cast<const QAbstractButton*>(w) &&
             !static_cast<const QAbstractButton*>(w)->text().isEmpty());
        // A caption whose control reaches past the edge of what holds it is cut there.
        if (captioned && w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
            out.push_back(describe("cut by its container:",
                                   qobject_cast<const QLabel*>(w)
                                       ? static_cast<const QLabel*>(w)->text()
                                       : static_cast<const QAbstractButton*>(w)->text(),
                                   w->geometry().size(), w->parentWidget()->size()));
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QSize room = label->contentsRect().size();
            const QString text = label->text();
            QSize need = textSize(label->fontMetrics(), text, room, label->wordWrap());
            // A wrapped label lays its lines out as QLabel itself does.
            if (label->wordWrap())
                need.setHeight(label->heightForWidth(label->width()) - (label->height() - room.height()));
            if (!fits(need, room))
                out.push_back(describe("label", text, need, room));
            else if (const std::string fault = labelTextPlacement(label); !fault.empty())
                out.push_back("label \"" + text.simplified().toStdString() + "\" " + fault);
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (const std::string& fault : listRowPlacement(list))
                out.push_back(fault);
        } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
            if (push->text().isEmpty()) continue;
            // The face inside the two-pixel raised border.
            const QSize room = push->size() - QSize(4, 4);
            const QSize need = textSize(push->fontMetrics(), push->text(), room, false);
            if (!fits(need, room))
                out.push_back(describe("button", push->text(), need, room));
            else if (const std::string fault = buttonCaptionPlacement(push); !fault.empty())
                out.push_back("button \"" + push->text().simplified().toStdString() + "\" " + fault);
        } else if (const auto* choice = qobject_cast<const QAbstractButton*>(w)) {
            if (choice->text().isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(choice);
            opt.text = choice->text();
            const bool radio = qobject_cast<const QRadioButton*>(choice) != nullptr;
            const QRect contents = choice->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, choice);
            const QSize room(choice->width() - contents.left(), choice->height());
            const QSize need = textSize(choice->fontMetrics(), choice->text(), room, false);
            if (!fits(need, room))
                out.push_back(describe(radio ? "option" : "check", choice->text(), need, room));
        }
    }
    return out;
}

} // namespace testsupport
