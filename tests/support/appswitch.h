#pragma once
// The person leaving the program for another program's window and coming back, as the window
// system reports it through Qt: the application's state changes, then the active window.
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QWidget>

namespace testsupport {

inline void setApplicationState(Qt::ApplicationState state) {
    QApplicationStateChangeEvent change(state);
    QCoreApplication::sendEvent(qApp, &change);
}

// Another program's window takes the activation: no window of this program is active.
inline void leaveForAnotherProgram() {
    setApplicationState(Qt::ApplicationInactive);
    QApplication::setActiveWindow(nullptr);
}

// The person comes back to the program at that window (a click on it, or the task bar).
inline void comeBackTo(QWidget* window) {
    setApplicationState(Qt::ApplicationActive);
    QApplication::setActiveWindow(window);
}

} // namespace testsupport
