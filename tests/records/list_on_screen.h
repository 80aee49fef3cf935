#pragma once
// A list box as the student sees it on the screen: which of its rows stand whole in it, and what
// a turn of the mouse wheel over it leaves on the screen.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace recordstest {

// The rows of the list that show, each whole: none is cut at the top or the bottom of the list.
inline void ExpectWholeRowsOnly(const QListWidget* list, const std::string& when) {
    const QRect shown = list->viewport()->rect();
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
