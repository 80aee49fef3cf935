#pragma once
// The standard controls on Qt widgets, with the semantics the program
// relies on: positions in the container's scale (twips on a window or frame, the picture
// box's own scale inside a picture box), captions in the single-byte code page, colours as
// &HBBGGRR, fonts by name, size and bold, indexed control arrays, and click handlers that run
// when code selects an option or a list row.
#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/surface.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QLineEdit;
class QTabWidget;

namespace platform {

class KeyFilter;

// Mark the push buttons of a window's default and cancel command buttons (see
// CommandButton::setDefault and setCancel); the window's key handling presses them.
inline constexpr const char* kDefaultButtonProperty = "calvexaDefaultButton";
inline constexpr const char* kCancelButtonProperty = "calvexaCancelButton";

// Something that holds controls and gives them a coordinate scale.
class Container {
  public:
    virtual ~Container() = default;
    virtual QWidget* childHost() = 0;
    // Pixels per unit of this container's scale, horizontally and vertically.
    virtual double childPixelsPerUnitX() const;
    virtual double childPixelsPerUnitY() const;
    virtual double childOriginX() const { return 0; }
    virtual double childOriginY() const { return 0; }
};

class Control {
  public:
    Control(Container& parent, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* widget() const { return widget_; }
    Container& container() const { return *parent_; }
    int Index() const { return index_; }
    void setIndex(int i) { index_ = i; }
    std::string Tag;

    // Geometry in the container's scale.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v) { Move(v, top_, width_, height_); }
    void setTop(double v) { Move(left_, v, width_, height_); }
    void setWidth(double v) { Move(left_, top_, v, height_); }
    void setHeight(double v) { Move(left_, top_, width_, v); }
    virtual void Move(double left, double top, double width, double height);
    void Move(double left, double top) { Move(left, top, width_, height_); }
    // Geometry in pixels of the container.
    QRect pixelRect() const;

    bool Visible() const { return visible_; }
    virtual void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    void SetFocus();
    void ZOrder(int position = 0);

    // Events shared by most controls; the owner connects them to its handlers.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    // Key typed on the control: the handler may change the character or drop it (set 0).
    std::function<void(int16_t& keyAscii)> onKeyPress;

    // Acts as a click from the student would (tests, and code that clicks).
    virtual void click();

  protected:
    // Applies geometry after the container's scale changed or the control was created.
    void applyGeometry();
    virtual void geometryApplied() {}
    friend class KeyFilter;

    Container* parent_;
    QPointer<QWidget> widget_;
    KeyFilter* filter_ = nullptr; // owned by the widget
    int index_ = 0;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
};

// Colours and font of controls that show text.
class TextControl : public Control {
  public:
    using Control::Control;
    Color BackColor() const { return backColor_; }
    virtual void setBackColor(Color c);
    Color ForeColor() const { return foreColor_; }
    virtual void setForeColor(Color c);
    const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& f);
    void setFontName(const std::string& n);
    void setFontSize(double s);
    void setFontBold(bool b);
    const std::string& Caption() const { return caption_; }
    virtual void setCaption(const std::string& c);

  protected:
    virtual void applyStyle();
    Color backColor_ = kGrey192;
    Color foreColor_ = vbBlack;
    bool transparentBack_ = false;
    FontSpec font_;
    std::string caption_;
};

class PictureBox : public Control, public Surface, public Container {
  public:
    explicit PictureBox(Container& parent);
    // A box inside another box (the copy constructor would otherwise be chosen).
    explicit PictureBox(PictureBox& parent) : PictureBox(static_cast<Container&>(parent)) {}
    ~PictureBox() override;
    // The box takes the picture's size when AutoSize is on.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool a) { autoSize_ = a; }
    void setPicture(const QImage& pic) override;
    void setPicture(QSize size, std::function<QImage()> draw) override;
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int b);
    void Move(double left, double top, double width, double height) override;
    using Control::Move;
    using Control::setVisible;
    using Control::Visible;
    // Inner size in the box's own scale (its drawing area).
    double innerWidthPx() const { return pixelWidth(); }
    double innerHeightPx() const { return pixelHeight(); }

    QWidget* childHost() override { return widget(); }
    double childPixelsPerUnitX() const override { return widthToPixels(1.0); }
    double childPixelsPerUnitY() const override { return heightToPixels(1.0); }
    double childOriginX() const override { return ScaleLeft(); }
    double childOriginY() const override { return ScaleTop(); }

    std::function<void(int button, int shift, double x, double y)> onMouseDown;

  protected:
    void geometryApplied() override;

  private:
    // With AutoSize the box takes the size of its picture and border.
    void fitPicture(QSize size);

    bool autoSize_ = false;
    int borderStyle_ = 0;
};

enum AlignmentValue : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Label : public TextControl {
  public:
    explicit Label(Container& parent);
    // A bare carriage return in the caption breaks the line.
    void setCaption(const std::string& c) override;
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int b);
    void setBackStyleTransparent(bool t);
    void setWordWrap(bool w);
    void setAutoSize(bool a);

  protected:
    void applyStyle() override;
    void geometryApplied() override;

  private:
    QLabel* label() const;
    void showCaption();
    int alignment_ = vbLeftJustify;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = true;
};

class CommandButton : public TextControl {
  public:
    explicit CommandButton(Container& parent);
    // A graphical button shows its picture instead of (or with) its caption.
    void setPicture(const QImage& pic);
    const QImage& Picture() const { return picture_; }
    void setCaption(const std::string& c) override;
    // The caption as the button shows it: broken into lines at its carriage returns and at
    // spaces where a line would be wider than the button.
    std::string shownCaption() const;
    // The default button of its window: Enter pressed anywhere in the window, except on another
    // button, presses it.
    bool Default() const { return default_; }
    void setDefault(bool d);
    // The cancel button of its window: Esc pressed anywhere in the window presses it. One
    // button may be both, as a window's only Close or Continue button is.
    bool Cancel() const { return cancel_; }
    void setCancel(bool c);

  protected:
    void applyStyle() override;
    void geometryApplied() override;

  private:
    QPushButton* button() const;
    void showCaption();
    QImage picture_;
    bool default_ = false;
    bool cancel_ = false;
};

class OptionButton : public TextControl {
  public:
    explicit OptionButton(Container& parent);
    bool Value() const;
    // Selecting from code runs the click handler, as a click does.
    void setValue(bool v);
    void setCaption(const std::string& c) override;
    void click() override;

  private:
    QRadioButton* radio() const;
};

class CheckBox : public TextControl {
  public:
    explicit CheckBox(Container& parent);
    int Value() const; // 0 unchecked, 1 checked
    void setValue(int v);
    void setCaption(const std::string& c) override;
    void click() override;

  private:
    QCheckBox* box() const;
};

class Frame : public TextControl, public Container {
  public:
    explicit Frame(Container& parent);
    void setCaption(const std::string& c) override;
    void setEnabled(bool e) override;
    QWidget* childHost() override { return widget(); }

  protected:
    void applyStyle() override;
};

// A list keeps to whole rows, as a desktop list box does: its height shrinks to the rows that fit
// in the place it is given, so that no row stands cut at its bottom edge, however it is scrolled.
class ListBox : public TextControl {
  public:
    explicit ListBox(Container& parent);
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    std::string List(int index) const;
    void setList(int index, const std::string& text);
    int ListIndex() const;
    // Changing the selection from code runs the click handler.
    void setListIndex(int index);
    int32_t ItemData(int index) const;
    void setItemData(int index, int32_t data);
    int NewIndex() const { return newIndex_; }
    bool Sorted() const { return sorted_; }
    void setSorted(bool s) { sorted_ = s; }
    int TopIndex() const;
    void setTopIndex(int i);
    // The height of one row in pixels, and where the top of the first row lies in pixels of
    // another control (its top edge is 0), so that a column beside the list can match its rows.
    int RowHeightPx() const;
    int FirstRowTopPx(const Control& other) const;
    // Whether rows wider than the list may be scrolled into view sideways (they may unless
    // switched off; without it the list scrolls up and down only).
    void setScrollsSideways(bool on);
    // Whether a row of this text shows whole beside the list's vertical scroll bar.
    bool RowFits(const std::string& text) const;

  protected:
    void applyStyle() override;
    void geometryApplied() override;

  private:
    QListWidget* list() const;
    void fitWholeRows();
    bool sorted_ = false;
    int newIndex_ = -1;
};

// How the rows of a list box in a font draw one byte of program text: with ink of its own; as a
// blank (no ink, but what follows stands further along); or as nothing (what follows stands where it
// would without it).
enum class RowByteLook { Ink, Blank, Nothing };
// The look of every byte value in rows of a list box in that font, found by drawing each byte before
// a letter and between two as the list draws its rows: which characters a font shows blank or not at
// all is the font's own, so no table typed by hand can say it.
std::array<RowByteLook, 256> ListRowByteLooks(const FontSpec& font);

class TextBox : public TextControl {
  public:
    explicit TextBox(Container& parent);
    std::string Text() const;
    void setText(const std::string& t);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n);
    // A non-zero character masks what is typed (password entry).
    void setPasswordChar(char c);
    void setLocked(bool l);
    void SelectAll();
    std::function<void()> onChange;

  private:
    QLineEdit* edit() const;
    int maxLength_ = 0;
};

// A line drawn on the container between two points in its scale.
class LineControl : public Control {
  public:
    explicit LineControl(Container& parent);
    void setPoints(double x1, double y1, double x2, double y2);
    void setBorderColor(Color c);
    void setBorderWidth(int w);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    Color BorderColor() const { return color_; }
    int BorderWidth() const { return bw_; }

  private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_ = vbBlack;
    int bw_ = 1;
};

// A container of tabbed pages; each page holds its own controls.
class TabControl : public TextControl {
  public:
    TabControl(Container& parent, int tabs);
    ~TabControl() override;
    Container& page(int tab);
    int Tabs() const { return int(pages_.size()); }
    int Tab() const;
    void setTab(int tab);
    void setTabCaption(int tab, const std::string& caption);
    std::string TabCaption(int tab) const;

  private:
    class Page;
    QTabWidget* tabs() const;
    std::vector<std::unique_ptr<Page>> pages_;
};

// An indexed control array; members are created with their index and share one handler
// that receives the index.
template <class T> class ControlArray {
  public:
    explicit ControlArray(Container& parent) : parent_(&parent) {}
    ControlArray(Container& parent, int lower, int upper) : parent_(&parent) {
        for (int i = lower; i <= upper; ++i)
            Load(i);
    }
    T& operator()(int index) { return *members_.at(index); }
    const T& operator()(int index) const { return *members_.at(index); }
    T& operator[](int index) { return *members_.at(index); }
    bool exists(int index) const { return members_.count(index) != 0; }
    int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
    int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
    int Count() const { return int(members_.size()); }
    // Creates member `index` (in the container given, or the array's own).
    T& Load(int index, Container* in = nullptr) {
        auto m = std::make_unique<T>(in ? *in : *parent_);
        m->setIndex(index);
        T& ref = *m;
        members_[index] = std::move(m);
        wire(ref, index);
        return ref;
    }
    void Unload(int index) { members_.erase(index); }
    template <class F> void forEach(F f) {
        for (auto& [i, m] : members_)
            f(i, *m);
    }

    std::function<void(int)> onClick;
    std::function<void(int)> onDblClick;

  private:
    void wire(T& m, int index) {
        m.onClick = [this, index] {
            if (onClick) onClick(index);
        };
        m.onDblClick = [this, index] {
            if (onDblClick) onDblClick(index);
        };
    }
    Container* parent_;
    std::map<int, std::unique_ptr<T>> members_;
};

// Converts program text to what a Qt caption shows (code page, accelerator marks kept).
QString captionText(const std::string& bytes);

} // namespace platform
