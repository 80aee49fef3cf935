#include "platform/busy.h"

#include "platform/codepage.h"
#include "platform/form.h"
#include "platform/screen.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace platform {

namespace {

constexpr int kLineHeightPx = 24;

// Swallows what the person does while a wait runs; painting, timers and the rest go on.
class InputRefuser : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        case QEvent::Close:
            return e->spontaneous();
        default:
            return false;
        }
    }
};

struct BusyState {
    int depth = 0;
    int pointerBefore = vbDefault;
    QPointer<QLabel> line;
    // The window that the line made taller, and its size before.
    QPointer<QWidget> grownWindow;
    QSize sizeBefore;
    InputRefuser* refuser = nullptr;
};

BusyState& state() {
    static BusyState s;
    return s;
}

// The line is a strip added below the window's own area for the time of the wait, so it covers
// none of the window's controls: a button under it could neither be read nor be seen to come back
// to life when the wait ends.
QLabel* showLine(const std::string& text) {
    Form* form = activeForm();
    if (!form || !form->window()->isVisible()) return nullptr;
    QWidget* window = form->window();
    BusyState& s = state();
    s.grownWindow = window;
    s.sizeBefore = window->size();
    auto* line = new QLabel(window);
    line->setObjectName(kBusyLineName);
    line->setText(fromCp1252(text));
    line->setAlignment(Qt::AlignCenter);
    line->setAutoFillBackground(true);
    line->setStyleSheet("QLabel { background: #FFFFE1; color: black; border-top: 1px solid #808080;"
                        " font-weight: bold; }");
    window->setFixedSize(s.sizeBefore.width(), s.sizeBefore.height() + kLineHeightPx);
    line->setGeometry(0, s.sizeBefore.height(), s.sizeBefore.width(), kLineHeightPx);
    line->raise();
    line->show();
    return line;
}

} // namespace

BusyNotice::BusyNotice(const std::string& line) {
    BusyState& s = state();
    if (s.depth++ > 0) return;
    s.pointerBefore = MousePointer();
    setMousePointer(vbHourglass);
    s.line = showLine(line);
    if (qApp) {
        s.refuser = new InputRefuser;
        qApp->installEventFilter(s.refuser);
    }
}

BusyNotice::~BusyNotice() {
    BusyState& s = state();
    if (--s.depth > 0) return;
    delete s.refuser;
    s.refuser = nullptr;
    delete s.line.data();
    if (s.grownWindow) s.grownWindow->setFixedSize(s.sizeBefore);
    s.grownWindow = nullptr;
    setMousePointer(s.pointerBefore);
}

bool InputRefused() {
    return state().depth > 0;
}

} // namespace platform
