#include "support/captions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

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
            if (!fits(need, room)) out.push_back(describe("label", text, need, room));
        } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
            if (push->text().isEmpty()) continue;
            // The face inside the two-pixel raised border.
            const QSize room = push->size() - QSize(4, 4);
            const QSize need = textSize(push->fontMetrics(), push->text(), room, false);
            if (!fits(need, room)) out.push_back(describe("button", push->text(), need, room));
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
