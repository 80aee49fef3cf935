#pragma once
// A list box as the student sees it on the screen: which of its rows stand whole in it, whether
// the wheel and the keys bring its last row into view, and what a turn of the mouse wheel over it
// leaves on the screen.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace recordstest {

// The part of the list's rows area that the window shows: a box that holds the list may show
// less of it than the list itself would.
inline QRect ShownRowsArea(const QListWidget* list) {
    const QWidget* rows = list->viewport();
    QRect shown = rows->rect();
    for (const QWidget* holder = rows->parentWidget(); holder; holder = holder->parentWidget()) {
        shown &= QRect(rows->mapFrom(holder, QPoint(0, 0)), holder->size());
        if (holder->isWindow()) break;
    }
    return shown;
}

// The rows of the list that show, each whole: none is cut at the top or the bottom of the list.
inline void ExpectWholeRowsOnly(const QListWidget* list, const std::string& when) {
    const QRect shown = ShownRowsArea(list);
    int showing = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QRect r = list->visualItemRect(list->item(i));
        if (!r.intersects(shown)) continue;
        ++showing;
        EXPECT_TRUE(r.top() >= shown.top() && r.bottom() <= shown.bottom())
            << "row " << i << " \"" << list->item(i)->text().toStdString() << "\" stands at " << r.top()
            << " to " << r.bottom() << " of " << shown.height() << " " << when;
    }
    EXPECT_GT(showing, 0) << when;
}

// The pixels of the widget as they stand on the screen now, with whatever earlier drawing left
// there, after the window has drawn all it had to.
inline QImage OnScreen(QWidget* widget) {
    QApplication::processEvents();
    QWidget* window = widget->window();
    const QImage whole = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
    return whole.copy(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

// One notch of the mouse wheel turned towards the student, over the middle of the list.
inline void WheelDown(QListWidget* list) {
    QWidget* viewport = list->viewport();
    const QPointF at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// The list's last row shows whole.
inline void ExpectLastRowShows(const QListWidget* list, const std::string& when) {
    ASSERT_GT(list->count(), 0) << when;
    const QRect shown = ShownRowsArea(list);
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    EXPECT_TRUE(last.top() >= shown.top() && last.bottom() <= shown.bottom())
        << "the last row stands at " << last.top() << " to " << last.bottom() << " of " << shown.height()
        << " " << when;
}

// The student goes down the list from its top to its end by the wheel and, where the list takes
// the keyboard, by each of End, PageDown and Down: every step shows whole rows only, and the end
// shows the last row.
inline void ExpectWholeRowsDownToTheLast(QListWidget* list, bool byKeys) {
    QApplication::processEvents();
    ExpectWholeRowsOnly(list, "on opening");
    list->scrollToTop();
    for (int turns = 0; turns <= list->count(); ++turns) {
        const int before = list->verticalScrollBar()->value();
        WheelDown(list);
        ExpectWholeRowsOnly(list, "after " + std::to_string(turns + 1) + " turns of the wheel");
        if (list->verticalScrollBar()->value() == before) break;
    }
    ExpectLastRowShows(list, "at the end of the wheel");
    if (!byKeys) return;
    for (const auto& [key, name] : {std::pair{Qt::Key_End, "End"}, std::pair{Qt::Key_PageDown, "PageDown"},
                                    std::pair{Qt::Key_Down, "Down"}}) {
        QTest::keyClick(list, Qt::Key_Home);
        for (int presses = 1; presses <= list->count() && list->currentRow() < list->count() - 1; ++presses) {
            QTest::keyClick(list, key);
            ExpectWholeRowsOnly(list, "after " + std::to_string(presses) + " presses of " + name);
        }
        EXPECT_EQ(list->currentRow(), list->count() - 1) << name;
        ExpectLastRowShows(list, std::string("at the end by ") + name);
    }
}

// After a turn of the wheel with the list focused, the list on the screen is what it draws afresh:
// nothing of where its rows and focus mark stood before stays behind.
inline void ExpectWheelLeavesNothingBehind(QListWidget* list) {
    list->setFocus();
    OnScreen(list);
    const int before = list->verticalScrollBar()->value();
    WheelDown(list);
    const QImage scrolled = OnScreen(list);
    EXPECT_GT(list->verticalScrollBar()->value(), before);
    list->viewport()->update();
    const QImage fresh = OnScreen(list);
    ASSERT_EQ(scrolled.size(), fresh.size());
    QRect stale;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (scrolled.pixel(x, y) != fresh.pixel(x, y)) stale |= QRect(x, y, 1, 1);
    EXPECT_TRUE(stale.isEmpty()) << "left behind from (" << stale.left() << ", " << stale.top() << ") to ("
                                 << stale.right() << ", " << stale.bottom() << ")";
    ExpectWholeRowsOnly(list, "after a turn of the wheel");
}

} // namespace recordstest
