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
// The line's bold caption stays whole down to this height.
constexpr int kLeastLineHeightPx = 16;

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
    InputRefuser* refuser = nullptr;
};

BusyState& state() {
    static BusyState s;
    return s;
}

// Whether a band of the window at that height covers none of its visible controls.
bool bandFree(const QWidget& host, const QRect& band) {
    for (const QObject* child : host.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isVisible() && widget->objectName() != kBusyLineName &&
            widget->geometry().intersects(band))
            return false;
    }
    return true;
}

// Where the line goes: the lowest band of the window that covers no control (a button under the
// line could not be read, nor seen to come back to life when the wait ends); the lowest band of
// any height there is when none is tall enough, and the foot of the window when there is none.
QRect freeBand(const QWidget& host) {
    const int width = host.width();
    for (int height = kLineHeightPx; height >= kLeastLineHeightPx; height -= 2)
        for (int top = host.height() - height; top >= 0; --top)
            if (bandFree(host, QRect(0, top, width, height))) return QRect(0, top, width, height);
    return QRect(0, host.height() - kLineHeightPx, width, kLineHeightPx);
}

QLabel* showLine(const std::string& text) {
    Form* form = activeForm();
    if (!form || !form->window()->isVisible()) return nullptr;
    QWidget* host = form->childHost();
    auto* line = new QLabel(host);
    line->setObjectName(kBusyLineName);
    line->setText(fromCp1252(text));
    line->setAlignment(Qt::AlignCenter);
    line->setAutoFillBackground(true);
    line->setStyleSheet("QLabel { background: #FFFFE1; color: black; border-top: 1px solid #808080;"
                        " font-weight: bold; }");
    line->setGeometry(freeBand(*host));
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
    setMousePointer(s.pointerBefore);
}

bool InputRefused() {
    return state().depth > 0;
}

} // namespace platform
