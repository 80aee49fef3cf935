#pragma once
// Lists whose rows carry hidden key fields behind 100 spaces (student and class lists).
#include "platform/controls.h"

#include <QAbstractItemView>
#include <QWidget>

// The keys stay out of sight: the list neither scrolls sideways to them nor marks the cut with
// an ellipsis. And a row counts only
// when the student clicks it: Qt makes the first row current when a list gets the focus, which
// would run the click handler as if that row had been chosen, so these lists take the focus by
// click only.
inline void PrepareKeyedList(platform::ListBox& list) {
    list.widget()->setFocusPolicy(Qt::ClickFocus);
    if (auto* view = qobject_cast<QAbstractItemView*>(list.widget())) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setTextElideMode(Qt::ElideNone);
    }
}
