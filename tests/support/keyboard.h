#pragma once
// The student's keyboard: keys go where a real keyboard sends them, to the control with the
// focus in the active window; with no focus anywhere, what is typed is lost.
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline QWidget* keyboardTarget() {
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* target = keyboardTarget()) QTest::keyClick(target, key, modifiers);
}

inline void typeText(const QString& text) {
    if (QWidget* target = keyboardTarget()) QTest::keyClicks(target, text);
}

} // namespace testsupport
