#pragma once
// Windows and their lifecycle. A form is created and loaded the first time
// anything touches it (through its FormRef), without being shown; Show displays it, a modal
// Show runs a nested event loop until the form is hidden or unloaded, and Unload destroys it
// so that the next touch loads a fresh form in its designed state.
//
// Geometry is in twips and counts the window's frame: the client area is
// the outer size less the frame, the caption and the menu bar.
#include "platform/controls.h"
#include "platform/surface.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QAction;
class QMenuBar;

namespace platform {

constexpr int vbModeless = 0;
constexpr int vbModal = 1;

// Frame of a fixed-single window in pixels: the borders on both sides, and the caption with
// the top and bottom borders. A menu bar takes kMenuBarHeight more.
constexpr int kFrameWidthPx = 6;
constexpr int kFrameHeightPx = 29;
constexpr int kMenuBarHeightPx = 20;

class Form;

class MenuItem {
  public:
    // An entry under parentMenu, or with none a title of the window's menu bar (of bar, or
    // when that is not made yet, of the bar that buildMenuBar makes).
    MenuItem(Form& owner, QMenu* parentMenu, QMenuBar* bar, const std::string& caption);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    // Adds an entry under this one; "-" makes a separator.
    MenuItem& add(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool Checked() const { return checked_; }
    void setChecked(bool c);
    std::function<void()> onClick;
    // Chooses the entry as a student would.
    void click();
    QAction* action() const { return action_; }
    MenuItem& child(int i) { return *children_.at(size_t(i)); }
    // The list of entries this one opens, or null.
    QMenu* submenu() const { return submenu_; }

  private:
    Form& owner_;
    QMenu* submenu_ = nullptr;
    QAction* action_ = nullptr;
    std::string caption_;
    bool visible_ = true, enabled_ = true, checked_ = false;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

class Form : public Container {
  public:
    // When the menu bar's widget is made: with the first title, or (for a window that a
    // window shown before it should not wait for) when buildMenuBar asks or the window first
    // shows. Making it loads the toolkit's image readers.
    enum class MenuBarMade { WithFirstTitle, Later };
    explicit Form(MenuBarMade made = MenuBarMade::WithFirstTitle);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Events of the window; forms override the ones they handle.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // The person came back to the program at this window, which stayed its active window: from
    // another program's window, or by restoring the window after minimising it. Form_Activate
    // does not run then, since the program's active window did not change.
    virtual void Form_Reactivate() {}
    virtual void Form_Deactivate() {}
    // Setting cancel keeps the form loaded.
    virtual void Form_QueryUnload(int16_t& /*cancel*/) {}
    virtual void Form_Unload(int16_t& /*cancel*/) {}
    virtual void Form_Paint() {}
    // With KeyPreview on, sees every key typed in the window before its controls; setting the
    // key to 0 swallows it.
    virtual void Form_KeyPress(int16_t& /*keyAscii*/) {}

    QWidget* window() const;
    QWidget* childHost() override;

    double Left() const;
    double Top() const;
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v) { Move(v, Top()); }
    void setTop(double v) { Move(Left(), v); }
    void setWidth(double v);
    void setHeight(double v);
    // Gives the window the client area asked for: the outer size adds the frame and caption
    // (not the menu bar).
    void setClientSize(double widthTwips, double heightTwips);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // Where the window and its controls stand on the screen, in pixels, with the frame that the
    // window's geometry counts: a border on each side, the caption above the client area.
    QRect outerRectPx() const;
    // The client area, below the menu bar.
    QRect clientRectPx() const;
    QRect screenRectPx(const Control& control) const;
    double ScaleWidth() const { return surface_->ScaleWidth(); }
    double ScaleHeight() const { return surface_->ScaleHeight(); }

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c);
    Color BackColor() const { return surface_->BackColor(); }
    void setBackColor(Color c) { surface_->setBackColor(c); }
    void setPicture(const QImage& pic) { surface_->setPicture(pic); }
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool k) { keyPreview_ = k; }
    // Whether the window offers a close box.
    void setControlBox(bool c);

    // Drawing on the client area.
    Surface& surface() { return *surface_; }

    MenuItem& addMenu(const std::string& caption);
    // Makes the menu bar of a window whose bar is made later, at a moment of the program's
    // choosing. The bar's height counts from the first title either way.
    void buildMenuBar();

    // Runs fn once the window's client area has been painted after this call (queued behind
    // that paint, so the window is on screen first), or never if the form goes first: for
    // work that the window shown at the moment does not need.
    void whenPainted(std::function<void()> fn);

    bool Visible() const;
    void Show(int modal = vbModeless);
    void Hide();
    bool isModal() const { return modal_; }

    // Asks the form to unload (runs QueryUnload and Unload; either may cancel).
    // Returns false when cancelled. Used by the close box and by FormRef::Unload.
    bool requestUnload();
    // Unloads the form without running its QueryUnload and Unload handlers, which can neither
    // cancel nor ask anything: for a reset of the whole program.
    void discard();
    // Whether the form is still loaded (not unloaded); stays valid after it is gone.
    std::shared_ptr<const bool> aliveFlag() const { return alive_; }

    // Set by the owning FormRef: detaches and retires the form after an accepted unload.
    std::function<void()> detach;

    void handleKeyPress(int16_t& key);
    void activated();
    // The window system made this window active: `returned` when the person comes back to the
    // program here after working elsewhere or minimising it.
    void activatedBySystem(bool returned);

  private:
    void applyWindowSize();
    // Hides the form, detaches it from its FormRef and deletes it once its handlers return.
    void retire();
    class Window;
    Window* window_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    MenuBarMade menuBarMade_;
    std::vector<std::function<void()>> whenPainted_;
    std::unique_ptr<Surface> surface_;
    std::vector<std::unique_ptr<MenuItem>> menus_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string caption_;
    double width_ = 4800, height_ = 3600;
    bool keyPreview_ = false;
    bool modal_ = false;
    bool unloading_ = false;
};

// The title bar text of a window caption. An empty title would let the window system show the
// program's file name instead; a blank one keeps the bar empty.
QString windowTitleText(const std::string& caption);

// The active form of the program (the last one shown or activated), or null.
Form* activeForm();

// Destroys forms retired by Unload whose handlers have returned; tests call it between runs.
void collectUnloadedForms();

// Discards every loaded window of the program (each one a FormRef holds) and destroys it, so
// that the next touch of each loads it afresh. Forms made outside a FormRef are left alone.
void discardAllForms();

// The single instance of a window class: created and loaded at first touch.
template <class T> class FormRef {
  public:
    T* operator->() { return &get(); }
    T& operator*() { return get(); }
    T& get() {
        if (!form_) load();
        return *form_;
    }
    bool isLoaded() const { return form_ != nullptr; }
    // Unloads the form (when it agrees); the next touch loads a new one.
    void Unload() {
        if (form_) form_->requestUnload();
    }

  private:
    void load() {
        form_ = new T();
        Form* f = form_;
        form_->detach = [this, f] {
            if (form_ == f) form_ = nullptr;
        };
        form_->Form_Load();
    }
    T* form_ = nullptr;
};

// Unloads any loaded form by reference (the Unload statement).
inline void Unload(Form& f) {
    f.requestUnload();
}

} // namespace platform
