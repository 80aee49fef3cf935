/*
 * Turns each program form into a Qt top-level window and keeps the program's form events in step
 * with it. The nested Window class filters every application event: the close box becomes
 * requestUnload, window activation becomes Form_Activate (or Form_Reactivate when the person comes
 * back), and keys go to the form's key handler and to its default and cancel buttons. Two static
 * lists track the forms: liveForms holds every form that exists, and activation holds the order in
 * which they became active. requestUnload runs QueryUnload and then Unload; unless one of them
 * cancels, retire hides the form, clears its shared alive flag and hands it to a Retiree, which
 * deletes it once the event loop reaches the deferred delete (or when collectUnloadedForms runs).
 * MenuItem wraps the QMenu and QAction objects of the form's menu bar.
 */
#include "platform/form.h"

#include "platform/busy.h"
#include "platform/codepage.h"
#include "platform/events.h"
#include "platform/screen.h"

#include <QAction>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace platform::colors;

namespace platform {

namespace {

constexpr int16_t kEnterKey = 13;
constexpr int16_t kEscKey = 27;

// Forms in the order they became active; the last is the active one.
std::vector<Form*>& activation() {
    // Function-local static, so the list is built on first use.
    static std::vector<Form*> stack;
    return stack;
}

// Owns a retired form until the event loop that unloaded it has unwound.
class Retiree : public QObject {
  public:
    // Deleting the Retiree deletes the form; deleteLater holds this back until control returns to
    // the event loop.
    explicit Retiree(Form* f) : form_(f) {}
    ~Retiree() override { delete form_; }

  private:
    Form* form_;
};

class ClientWidget : public QWidget {
  public:
    explicit ClientWidget(Surface* s) : surface_(s) {}
    std::function<void()> painted;

  protected:
    void paintEvent(QPaintEvent* e) override {
        const Surface& s = *surface_;
        // Clipped to the surface, so a client widget larger than the surface never reads outside
        // the image.
        const QRect area = e->rect() & QRect(0, 0, s.pixelWidth(), s.pixelHeight());
        if (s.isBlank())
            QPainter(this).fillRect(area, toQColor(s.BackColor()));
        else
            QPainter(this).drawImage(area.topLeft(), s.image(), area);
        // Runs after each paint, so whenPainted callbacks only start once something has been
        // drawn.
        if (painted) painted();
    }

  private:
    Surface* surface_;
};

// Every form that exists, in the order they were made.
std::vector<Form*>& liveForms() {
    static std::vector<Form*> forms;
    return forms;
}

} // namespace

QString windowTitleText(const std::string& caption) {
    // An empty caption becomes a single space rather than an empty title.
    return caption.empty() ? QStringLiteral(" ") : fromCp1252(caption);
}

Form* activeForm() {
    return activation().empty() ? nullptr : activation().back();
}

void collectUnloadedForms() {
    // Delivers now the deferred deletes that retire posts, so retired forms are deleted without
    // waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void discardAllForms() {
    // No window takes over the activation as the others go.
    activation().clear();
    // Loops over a copy, so detach handlers that change the live list cannot disturb the loop.
    const std::vector<Form*> forms = liveForms();
    for (Form* f : forms)
        if (f->detach) f->discard();
    collectUnloadedForms();
}

// The top-level window: turns the close box into an unload request, activation into the
// form's Activate event (or its Reactivate event when the person comes back to the program
// here), and (with key preview) keys into the form's key handler.
class Form::Window : public QWidget {
  public:
    // Filtering the whole application lets the window see key presses aimed at its child controls,
    // changes of application state and the activation of other windows; the destructor removes the
    // filter.
    explicit Window(Form* f) : form_(f) { qApp->installEventFilter(this); }
    ~Window() override { qApp->removeEventFilter(this); }

  protected:
    void closeEvent(QCloseEvent* e) override {
        // The window stays open here; if the unload goes through, retire hides it.
        e->ignore();
        form_->requestUnload();
    }
    bool event(QEvent* e) override {
        // Passes on whether the person had left, and clears the mark.
        if (e->type() == QEvent::WindowActivate) form_->activatedBySystem(std::exchange(away_, false));
        if (e->type() == QEvent::WindowStateChange) {
            // Restored while it kept the activation (a window system that leaves the focus on a
            // minimised window): the person is back all the same.
            if (isMinimized())
                away_ = true;
            else if (away_ && isActiveWindow())
                form_->activatedBySystem(std::exchange(away_, false));
        }
        return QWidget::event(e);
    }
    // Notes when the person leaves the program with this window on screen, and when they come back
    // to another of its windows instead (a message box over this one, say).
    void noteAway(QObject* target, QEvent* e) {
        if (e->type() == QEvent::ApplicationStateChange && target == qApp) {
            const auto state = static_cast<QApplicationStateChangeEvent*>(e)->applicationState();
            if (state != Qt::ApplicationActive && isVisible()) away_ = true;
        } else if (e->type() == QEvent::WindowActivate && target != this && target->isWidgetType() &&
                   static_cast<QWidget*>(target)->isWindow()) {
            // The person came back to another window of the program, so the next activation of
            // this one is an ordinary Activate.
            away_ = false;
        }
    }
    bool eventFilter(QObject* target, QEvent* e) override {
        noteAway(target, e);
        if (e->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(target);
        if (!w || w->window() != this) return false;
        // A key travels from the focused control up to the window; the form sees it once,
        // at the control that has the focus (or at the window when none has).
        QWidget* focus = QApplication::focusWidget();
        // A key typed in a text box reaches the text box, then its parents, then the window; only
        // the text box's copy passes. When the focus is elsewhere or absent, only the copy at the
        // window counts.
        const bool first = focus && focus->window() == this ? w == focus : w == this;
        if (!first) return false;
        int16_t key = KeyAscii(*static_cast<QKeyEvent*>(e));
        // Keys with no ASCII code go on to the control untouched.
        if (key == 0) return false;
        if (form_->KeyPreview()) {
            form_->handleKeyPress(key);
            // A handler that sets the key to 0 consumes it; otherwise the key, as the handler left
            // it, goes on to the buttons.
            if (key == 0) return true;
        }
        return pressKeyButton(key, focus);
    }

    // Enter presses the focused command button, or else the window's default button; Esc
    // presses the window's cancel button, wherever the focus is.
    bool pressKeyButton(int16_t key, QWidget* focus) {
        if (key == kEnterKey) {
            auto* focused = qobject_cast<QPushButton*>(focus);
            if (focused && focused->window() == this) {
                // Enter on a focused but disabled button is still consumed.
                if (focused->isEnabled()) focused->click();
                return true;
            }
            return pressMarkedButton(kDefaultButtonProperty);
        }
        return key == kEscKey && pressMarkedButton(kCancelButtonProperty);
    }

    bool pressMarkedButton(const char* role) {
        // The first visible, enabled button carrying the property is clicked, in findChildren
        // order.
        for (QPushButton* b : findChildren<QPushButton*>()) {
            if (!b->property(role).toBool() || !b->isVisible() || !b->isEnabled()) continue;
            b->click();
            return true;
        }
        return false;
    }

  private:
    Form* form_;
    // The program went to the background (or this window was minimised) while it was on screen.
    bool away_ = false;
};

Form::Form(MenuBarMade made)
    : window_(new Window(this)), menuBarMade_(made), surface_(std::make_unique<Surface>(1, 1)) {
    // The form owns the window and deletes it in its destructor, so closing must not delete it.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* client = new ClientWidget(surface_.get());
    // Each paint takes the pending callbacks and queues them, so they run after the paint has
    // finished; a form retired in the meantime skips them through its alive flag.
    client->painted = [this] {
        for (auto& fn : std::exchange(whenPainted_, {}))
            QMetaObject::invokeMethod(
                qApp,
                [alive = alive_, fn = std::move(fn)] {
                    if (*alive) fn();
                },
                Qt::QueuedConnection);
    };
    client_ = client;
    client_->setParent(window_);
    surface_->setScaleMode(vbTwips);
    surface_->setBackColor(kGrey192);
    QWidget* c = client_;
    // A change to the surface repaints only the changed area of the client.
    surface_->changed = [c](const QRect& area) { c->update(area); };
    window_->setWindowTitle(windowTitleText(caption_));
    window_->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::WindowMinimizeButtonHint);
    applyWindowSize();
    liveForms().push_back(this);
}

Form::~Form() {
    auto& live = liveForms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The window, deleted below, takes the client widget with it, so the surface must not keep
    // calling update on it.
    surface_->changed = nullptr;
    auto& st = activation();
    st.erase(std::remove(st.begin(), st.end(), this), st.end());
    // The menu items go before the window that parents their menus.
    menus_.clear();
    delete window_;
}

QWidget* Form::childHost() {
    return client_;
}

QWidget* Form::window() const {
    return window_;
}

double Form::Left() const {
    return window_->x() * double(screen().twipsPerPixelX);
}
double Form::Top() const {
    return window_->y() * double(screen().twipsPerPixelY);
}

QRect Form::outerRectPx() const {
    // The size comes from width_ and height_ in twips, not from the widget, whose fixed size
    // leaves out the frame.
    return {window_->pos(), QSize(int(std::nearbyint(width_ / screen().twipsPerPixelX)),
                                  int(std::nearbyint(height_ / screen().twipsPerPixelY)))};
}

QRect Form::clientRectPx() const {
    // The client's screen origin is half the frame width in from the left, and the frame height
    // less that border down from the top.
    const int border = kFrameWidthPx / 2;
    return {window_->pos() + QPoint(border, kFrameHeightPx - border) + client_->pos(), client_->size()};
}

QRect Form::screenRectPx(const Control& control) const {
    const QWidget* w = control.widget();
    return {clientRectPx().topLeft() + w->mapTo(client_, QPoint(0, 0)), w->size()};
}

void Form::Move(double left, double top) {
    // Twips are turned into pixels rounded to the nearest one; for example, 1500 twips at 15 twips
    // per pixel is 100 pixels.
    window_->move(int(std::nearbyint(left / screen().twipsPerPixelX)),
                  int(std::nearbyint(top / screen().twipsPerPixelY)));
}

void Form::Move(double left, double top, double width, double height) {
    width_ = width;
    height_ = height;
    applyWindowSize();
    Move(left, top);
}

void Form::setWidth(double v) {
    width_ = v;
    applyWindowSize();
}

void Form::setHeight(double v) {
    height_ = v;
    applyWindowSize();
}

void Form::setClientSize(double widthTwips, double heightTwips) {
    // Adds the frame's pixels, turned into twips, so that the client area itself gets the size
    // asked for.
    setWidth(widthTwips + kFrameWidthPx * screen().twipsPerPixelX);
    setHeight(heightTwips + kFrameHeightPx * screen().twipsPerPixelY);
}

void Form::applyWindowSize() {
    // Room for the bar is kept once any title exists, even though buildMenuBar only makes the bar
    // at Show.
    const int menu = menuBar_ || !menus_.empty() ? kMenuBarHeightPx : 0;
    // The window widget gets the outer size less the frame, never below 1 pixel; the client gets
    // that height less the menu bar.
    const int w = std::max(1, int(std::nearbyint(width_ / screen().twipsPerPixelX)) - kFrameWidthPx);
    const int h = std::max(1, int(std::nearbyint(height_ / screen().twipsPerPixelY)) - kFrameHeightPx);
    const int clientH = std::max(1, h - menu);
    window_->setFixedSize(w, h);
    if (menuBar_) menuBar_->setGeometry(0, 0, w, menu);
    client_->setGeometry(0, menu, w, clientH);
    // The surface's pixels follow the client area, so drawing maps one to one onto the screen.
    surface_->resizePixels(w, clientH);
}

void Form::setCaption(const std::string& c) {
    caption_ = c;
    window_->setWindowTitle(windowTitleText(c));
}

void Form::setControlBox(bool c) {
    Qt::WindowFlags f = window_->windowFlags();
    // The close box and the system menu are switched together.
    f.setFlag(Qt::WindowCloseButtonHint, c);
    f.setFlag(Qt::WindowSystemMenuHint, c);
    window_->setWindowFlags(f);
}

namespace {

// A title's list moves into the bar, as when the bar makes it.
void attachToBar(QMenuBar* bar, const MenuItem& title) {
    // Passing the menu's own window flags keeps it a popup; setParent without them would turn it
    // into a plain child widget.
    title.submenu()->setParent(bar, title.submenu()->windowFlags());
    bar->addAction(title.action());
}

} // namespace

MenuItem& Form::addMenu(const std::string& caption) {
    // With WithFirstTitle the bar is made at once; otherwise the titles gather without a bar until
    // buildMenuBar.
    if (!menuBar_ && menuBarMade_ == MenuBarMade::WithFirstTitle) {
        menuBar_ = new QMenuBar(window_);
        applyWindowSize();
    }
    menus_.push_back(std::make_unique<MenuItem>(*this, nullptr, menuBar_, caption));
    // A bar made later has its room from the first title on.
    if (!menuBar_ && menus_.size() == 1) applyWindowSize();
    return *menus_.back();
}

void Form::buildMenuBar() {
    // Does nothing once the bar exists, or when there are no titles.
    if (menuBar_ || menus_.empty()) return;
    menuBar_ = new QMenuBar(window_);
    for (const auto& m : menus_)
        attachToBar(menuBar_, *m);
    applyWindowSize();
    // A child added to a window already on screen has to be shown explicitly.
    if (window_->isVisible()) menuBar_->show();
}

void Form::whenPainted(std::function<void()> fn) {
    whenPainted_.push_back(std::move(fn));
}

bool Form::Visible() const {
    return window_->isVisible();
}

void Form::activated() {
    // Returns early for a retired or already active form, so repeated WindowActivate events do not
    // fire Activate twice.
    if (!*alive_ || activeForm() == this) return;
    auto& st = activation();
    // The previous form gets Deactivate before this one gets Activate.
    if (Form* prev = activeForm()) prev->Form_Deactivate();
    st.erase(std::remove(st.begin(), st.end(), this), st.end());
    st.push_back(this);
    Form_Activate();
}

void Form::activatedBySystem(bool returned) {
    // Reactivate happens only when the person comes back to the form that was already active;
    // every other case is an ordinary activation.
    if (returned && *alive_ && activeForm() == this)
        Form_Reactivate();
    else
        activated();
}

void Form::Show(int modal) {
    buildMenuBar();
    modal_ = modal == vbModal;
    window_->setWindowModality(modal_ ? Qt::ApplicationModal : Qt::NonModal);
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Activation is set at once; the WindowActivate that follows finds the form already active and
    // does nothing.
    activated();
    Form_Paint();
    if (!modal_) return;
    auto alive = alive_;
    QWidget* w = window_;
    // A modal Show blocks here, running events until the window is hidden or the form retired.
    pumpUntil([alive, w] { return !*alive || !w->isVisible(); });
}

void Form::Hide() {
    window_->hide();
    auto& st = activation();
    const bool wasActive = activeForm() == this;
    st.erase(std::remove(st.begin(), st.end(), this), st.end());
    // The window below takes over, as when a dialog closes.
    if (wasActive) {
        if (Form* next = activeForm()) {
            // Popped so that activated() does not find the next form already active, pushes it
            // again and fires its Activate.
            st.pop_back();
            next->activated();
        }
    }
}

void Form::handleKeyPress(int16_t& key) {
    Form_KeyPress(key);
}

bool Form::requestUnload() {
    // A close that arrives while the handlers run, or after retirement, counts as done without
    // running them again.
    if (unloading_ || !*alive_) return true;
    unloading_ = true;
    int16_t cancel = 0;
    Form_QueryUnload(cancel);
    // Unload runs only when QueryUnload left cancel at 0; either handler can cancel.
    if (!cancel) Form_Unload(cancel);
    unloading_ = false;
    if (cancel) return false;
    retire();
    return true;
}

void Form::discard() {
    if (!*alive_) return;
    retire();
}

void Form::retire() {
    // Hide comes first so the form below takes over the activation; clearing alive then ends modal
    // waits and queued callbacks.
    Hide();
    *alive_ = false;
    if (detach) detach();
    (new Retiree(this))->deleteLater();
}

// ---- MenuItem --------------------------------------------------------------------------

MenuItem::MenuItem(Form& owner, QMenu* parentMenu, QMenuBar* bar, const std::string& caption)
    : owner_(owner), caption_(caption) {
    // A title made by the bar gets its menu from the bar; a title made without a bar gets a free
    // menu owned by the window, which attachToBar moves into the bar later.
    if (bar) {
        submenu_ = bar->addMenu(fromCp1252(caption));
        action_ = submenu_->menuAction();
    } else if (!parentMenu) {
        submenu_ = new QMenu(fromCp1252(caption), owner.window());
        action_ = submenu_->menuAction();
    } else if (caption == "-") {
        action_ = parentMenu->addSeparator();
    } else {
        action_ = parentMenu->addAction(fromCp1252(caption));
        QObject::connect(action_, &QAction::triggered, [this] { click(); });
    }
}

MenuItem::~MenuItem() = default;

MenuItem& MenuItem::add(const std::string& caption) {
    // An item gets its submenu when its first child is added.
    if (!submenu_) {
        submenu_ = new QMenu(owner_.window());
        action_->setMenu(submenu_);
    }
    children_.push_back(std::make_unique<MenuItem>(owner_, submenu_, nullptr, caption));
    return *children_.back();
}

void MenuItem::setCaption(const std::string& c) {
    caption_ = c;
    action_->setText(fromCp1252(c));
}
void MenuItem::setVisible(bool v) {
    visible_ = v;
    action_->setVisible(v);
}
void MenuItem::setEnabled(bool e) {
    enabled_ = e;
    action_->setEnabled(e);
}
void MenuItem::setChecked(bool c) {
    checked_ = c;
    // Checking makes the action checkable first, since Qt ignores setChecked on an action that is
    // not checkable.
    action_->setCheckable(true);
    action_->setChecked(c);
}

void MenuItem::click() {
    // A click runs onClick only when the item is enabled and visible and InputRefused() is false.
    if (enabled_ && visible_ && onClick && !InputRefused()) onClick();
}

} // namespace platform
