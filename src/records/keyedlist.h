#pragma once
// Lists whose rows carry hidden key fields behind 100 spaces (student and class lists).
#include "platform/controls.h"

#include <QAbstractItemView>
#include <QWidget>

// The keys stay out of sight: the list neither scrolls sideways to them nor marks the cut with
// an ellipsis. Tab reaches the list like any other control (taking the focus chooses no row;
// the arrow keys then choose one).
inline void PrepareKeyedList(platform::ListBox& list) {
    if (auto* view = qobject_cast<QAbstractItemView*>(list.widget())) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setTextElideMode(Qt::ElideNone);
    }
}
