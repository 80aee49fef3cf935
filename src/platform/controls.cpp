#include "platform/controls.h"

#include "platform/busy.h"
#include "platform/codepage.h"
#include "platform/screen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabWidget>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

QString cssColor(Color c) {
    return toQColor(c).name(QColor::HexRgb);
}

} // namespace

// Turns mouse and key events of a widget into the control's events.
class KeyFilter : public QObject {
  public:
    explicit KeyFilter(Control* c) : QObject(c->widget()), control_(c) {}

    bool eventFilter(QObject*, QEvent* ev) override {
        switch (ev->type()) {
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(ev);
            if (clickOnRelease_ && control_->widget() &&
                control_->widget()->rect().contains(me->position().toPoint()))
                control_->click();
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (control_->onDblClick) control_->onDblClick();
            break;
        case QEvent::FocusIn:
            if (control_->onGotFocus) control_->onGotFocus();
            break;
        case QEvent::KeyPress: {
            if (!control_->onKeyPress) break;
            auto* ke = static_cast<QKeyEvent*>(ev);
            const int16_t typed = KeyAscii(*ke);
            if (typed == 0) break;
            int16_t key = typed;
            control_->onKeyPress(key);
            if (key == typed) break;
            if (key != 0) {
                // The handler changed the character: deliver the new one instead.
                QKeyEvent changed(QEvent::KeyPress, 0, ke->modifiers(),
                                  fromCp1252(std::string(1, char(key))));
                QCoreApplication::sendEvent(control_->widget(), &changed);
            }
            return true;
        }
        default:
            break;
        }
        return false;
    }
    bool clickOnRelease_ = false;

  private:
    Control* control_;
};

double Container::childPixelsPerUnitX() const {
    return 1.0 / screen().twipsPerPixelX;
}
double Container::childPixelsPerUnitY() const {
    return 1.0 / screen().twipsPerPixelY;
}

QString captionText(const std::string& bytes) {
    return fromCp1252(bytes);
}

// ---- Control ---------------------------------------------------------------------------

Control::Control(Container& parent, QWidget* widget) : parent_(&parent), widget_(widget) {
    widget->setParent(parent.childHost());
    filter_ = new KeyFilter(this);
    widget->installEventFilter(filter_);
    // A control's size comes from its design (Move), never from the toolkit's size hint, which
    // showing an unsized widget would compute, loading its font, for every control of a form.
    widget->setAttribute(Qt::WA_Resized);
    widget->show();
}

Control::~Control() {
    if (widget_) delete widget_.data();
}

QRect Control::pixelRect() const {
    const double px = parent_->childPixelsPerUnitX(), py = parent_->childPixelsPerUnitY();
    const int x = int(std::nearbyint((left_ - parent_->childOriginX()) * px));
    const int y = int(std::nearbyint((top_ - parent_->childOriginY()) * py));
    const int w = int(std::nearbyint(width_ * px)), h = int(std::nearbyint(height_ * py));
    return {x, y, std::max(0, w), std::max(0, h)};
}

void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::applyGeometry() {
    if (!widget_) return;
    widget_->setGeometry(pixelRect());
    geometryApplied();
}

void Control::setVisible(bool v) {
    visible_ = v;
    if (widget_) widget_->setVisible(v);
}

void Control::setEnabled(bool e) {
    enabled_ = e;
    if (widget_) widget_->setEnabled(e);
}

void Control::SetFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void Control::ZOrder(int position) {
    if (!widget_) return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::click() {
    if (enabled_ && onClick && !InputRefused()) onClick();
}

// ---- TextControl -----------------------------------------------------------------------

void TextControl::setBackColor(Color c) {
    backColor_ = c;
    applyStyle();
}
void TextControl::setForeColor(Color c) {
    foreColor_ = c;
    applyStyle();
}
void TextControl::setFont(const FontSpec& f) {
    font_ = f;
    applyStyle();
}
void TextControl::setFontName(const std::string& n) {
    font_.name = n;
    applyStyle();
}
void TextControl::setFontSize(double s) {
    font_.size = s;
    applyStyle();
}
void TextControl::setFontBold(bool b) {
    font_.bold = b;
    applyStyle();
}
void TextControl::setCaption(const std::string& c) {
    caption_ = c;
}

void TextControl::applyStyle() {
    if (!widget_) return;
    widget_->setFont(toControlFont(font_));
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, toQColor(backColor_));
    pal.setColor(QPalette::Button, toQColor(backColor_));
    pal.setColor(QPalette::Base, toQColor(backColor_));
    pal.setColor(QPalette::WindowText, toQColor(foreColor_));
    pal.setColor(QPalette::ButtonText, toQColor(foreColor_));
    pal.setColor(QPalette::Text, toQColor(foreColor_));
    // A disabled control greys its caption whatever its own text colour.
    const QColor grey = toQColor(kGrey128);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, grey);
    widget_->setPalette(pal);
    widget_->setAutoFillBackground(!transparentBack_);
}

// ---- PictureBox ------------------------------------------------------------------------

namespace {

class SurfaceWidget : public QWidget {
  public:
    explicit SurfaceWidget(Surface* s) : surface_(s) { setAttribute(Qt::WA_OpaquePaintEvent); }
    int border = 0;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        if (border > 0) {
            p.fillRect(rect(), toQColor(kGrey128));
            p.fillRect(rect().adjusted(1, 1, 0, 0), toQColor(vbWhite));
            p.fillRect(rect().adjusted(1, 1, -1, -1), toQColor(kGrey64));
        }
        // Only the area asked for: an animation step changes a few thousand pixels, not the panel.
        const Surface& s = *surface_;
        const QRect area = e->rect() & QRect(QPoint(border, border), QSize(s.pixelWidth(), s.pixelHeight()));
        if (s.isBlank())
            p.fillRect(area, toQColor(s.BackColor()));
        else
            p.drawImage(area.topLeft(), s.image(), area.translated(-border, -border));
    }

  private:
    Surface* surface_;
};

} // namespace

PictureBox::PictureBox(Container& parent) : Control(parent, new SurfaceWidget(this)) {
    setScaleMode(vbTwips);
    auto* w = widget();
    changed = [w](const QRect& area) {
        if (w)
            w->update(area.translated(static_cast<SurfaceWidget*>(w)->border,
                                      static_cast<SurfaceWidget*>(w)->border));
    };
    filter_->clickOnRelease_ = true;
    setFont({"MS Sans Serif", 8.25, false});
}

PictureBox::~PictureBox() {
    changed = nullptr;
}

void PictureBox::setBorderStyle(int b) {
    borderStyle_ = b;
    static_cast<SurfaceWidget*>(widget())->border = b ? 2 : 0;
    applyGeometry();
}

void PictureBox::Move(double left, double top, double width, double height) {
    Control::Move(left, top, width, height);
}

void PictureBox::geometryApplied() {
    const int border = borderStyle_ ? 2 : 0;
    const QRect r = widget()->geometry();
    resizePixels(r.width() - 2 * border, r.height() - 2 * border);
}

void PictureBox::fitPicture(QSize size) {
    if (!autoSize_ || size.isEmpty()) return;
    const int border = borderStyle_ ? 2 : 0;
    const double px = parent_->childPixelsPerUnitX(), py = parent_->childPixelsPerUnitY();
    Control::Move(left_, top_, (size.width() + 2 * border) / px, (size.height() + 2 * border) / py);
}

void PictureBox::setPicture(const QImage& pic) {
    fitPicture(pic.size());
    Surface::setPicture(pic);
}

void PictureBox::setPicture(QSize size, std::function<QImage()> draw) {
    fitPicture(size);
    Surface::setPicture(size, std::move(draw));
}

namespace {

// Splits at carriage returns (with or without a line feed) and line feeds.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

// The pixels of a word-wrapped label's width that its lines leave free: a centred line keeps at
// least one pixel clear of each edge.
constexpr int kWrapClearPixels = 2;

// Greedy word wrap of one line to the width; a single word wider than the width stays whole.
void wrapLine(const std::string& line, int width, const QFontMetrics& metrics,
              std::vector<std::string>& out) {
    std::string current;
    size_t pos = 0;
    while (pos <= line.size()) {
        size_t next = line.find(' ', pos);
        if (next == std::string::npos) next = line.size();
        const std::string word = line.substr(pos, next - pos);
        const std::string candidate = current.empty() ? word : current + " " + word;
        if (!current.empty() && metrics.horizontalAdvance(fromCp1252(candidate)) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        pos = next + 1;
    }
    out.push_back(current);
}

} // namespace

// ---- Label ---------------------------------------------------------------------------

Label::Label(Container& parent) : TextControl(parent, new QLabel) {
    filter_->clickOnRelease_ = true;
    // The label lays its lines out itself (showCaption), breaking them at spaces only.
    label()->setWordWrap(false);
    font_ = {"MS Sans Serif", 8.25, false};
    applyStyle();
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(widget_.data());
}

void Label::setCaption(const std::string& c) {
    caption_ = c;
    showCaption();
    if (autoSize_) {
        // An auto-sized label grows to its longest line: only a carriage return breaks a line.
        // Blanks at either end pad a caption inside its box, so the label is at least as wide as
        // its longest line with them; the toolkit leaves a line's last blanks out when it
        // measures a centred caption.
        label()->adjustSize();
        QSize s = label()->size();
        const QFontMetrics metrics(toControlFont(font_));
        int widest = 0;
        for (const std::string& line : splitLines(caption_))
            widest = std::max(widest, metrics.horizontalAdvance(fromCp1252(line)));
        s.setWidth(std::max(s.width(), widest + 2 * (label()->frameWidth() + label()->margin())));
        label()->resize(s);
        width_ = s.width() / parent_->childPixelsPerUnitX();
        height_ = s.height() / parent_->childPixelsPerUnitY();
    }
}

// A bare carriage return breaks the line, and so does a space where a line would come within a
// pixel of the label's width, so that a centred line never fills its box edge to edge; a word is
// never broken, not even at a slash or a hyphen.
void Label::showCaption() {
    if (!widget_) return;
    std::vector<std::string> lines;
    const QFontMetrics metrics(toControlFont(font_));
    const int width = label()->contentsRect().width() - kWrapClearPixels;
    for (const std::string& line : splitLines(caption_)) {
        if (wordWrap_ && !autoSize_)
            wrapLine(line, width, metrics, lines);
        else
            lines.push_back(line);
    }
    // The toolkit centres a line as if its last blanks were not there; a caption's blanks pad it
    // on both sides, so a centred line keeps them (as blanks that do not break).
    QStringList shown;
    for (const std::string& line : lines) {
        QString text = fromCp1252(line);
        if (alignment_ == vbCenter)
            for (qsizetype k = text.size() - 1; k >= 0 && text[k] == u' '; --k)
                text[k] = QChar(0xA0);
        shown << text;
    }
    label()->setText(shown.join(u'\n'));
}

void Label::setAlignment(int a) {
    alignment_ = a;
    applyStyle();
}
void Label::setBorderStyle(int b) {
    borderStyle_ = b;
    applyStyle();
}
void Label::setBackStyleTransparent(bool t) {
    transparentBack_ = t;
    applyStyle();
}
void Label::setWordWrap(bool w) {
    wordWrap_ = w;
    showCaption();
}
void Label::setAutoSize(bool a) {
    autoSize_ = a;
    setCaption(caption_);
}

void Label::applyStyle() {
    TextControl::applyStyle();
    if (!widget_) return;
    Qt::Alignment al = Qt::AlignTop;
    al |= alignment_ == vbCenter         ? Qt::AlignHCenter
          : alignment_ == vbRightJustify ? Qt::AlignRight
                                         : Qt::AlignLeft;
    label()->setAlignment(al);
    label()->setFrameStyle(borderStyle_ ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    label()->setLineWidth(1);
    label()->setTextFormat(Qt::PlainText);
    showCaption();
}

void Label::geometryApplied() {
    showCaption();
}

// ---- CommandButton -------------------------------------------------------------------

namespace {

// A caption of several lines stands three clear pixels inside the face of its button, where the
// font's own line height would bring the first line's capitals or the last line's descenders
// nearer to the border: its lines then close up, though never so far that the letters of one
// line come within two pixels of the next. The caption's ink is centred on the face.
class CaptionButton : public QPushButton {
  protected:
    void paintEvent(QPaintEvent* e) override {
        const QStringList lines = text().split('\n');
        if (lines.size() < 2 || !icon().isNull()) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);

        constexpr int kBorder = 2, kMargin = 3, kLineGap = 2;
        const QFontMetrics fm = fontMetrics();
        std::vector<QRect> ink; // each line's ink, from the top of its line
        for (const QString& line : lines)
            ink.push_back(fm.tightBoundingRect(QString(line).remove(QRegularExpression("&(?!&)")))
                              .translated(0, fm.ascent()));
        const int n = int(lines.size());
        const auto inkHeight = [&](int pitch) {
            return (n - 1) * pitch + ink.back().bottom() - ink.front().top() + 1;
        };
        int closest = 0;
        for (int i = 0; i + 1 < n; ++i)
            closest = std::max(closest, ink[size_t(i)].bottom() - ink[size_t(i) + 1].top() + 1 + kLineGap);
        const QRect face = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
        const int excess = inkHeight(fm.height()) - (face.height() - 2 * kMargin);
        const int pitch = std::max(closest, fm.height() - std::max(0, (excess + n - 2) / (n - 1)));
        const int top = face.top() + (face.height() - inkHeight(pitch)) / 2 - ink.front().top();
        for (int i = 0; i < n; ++i)
            style()->drawItemText(&painter, QRect(face.left(), top + i * pitch, face.width(), fm.height()),
                                  Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, option.palette,
                                  isEnabled(), lines[i], QPalette::ButtonText);
    }
};

} // namespace

CommandButton::CommandButton(Container& parent) : TextControl(parent, new CaptionButton) {
    font_ = {"MS Sans Serif", 8.25, false};
    QObject::connect(button(), &QPushButton::clicked, [this] { click(); });
    button()->setFocusPolicy(Qt::StrongFocus);
    applyStyle();
}

QPushButton* CommandButton::button() const {
    return static_cast<QPushButton*>(widget_.data());
}

void CommandButton::setCaption(const std::string& c) {
    caption_ = c;
    showCaption();
}

std::string CommandButton::shownCaption() const {
    // The button's face leaves a few pixels of border on each side.
    const int width = std::max(1, pixelRect().width() - 8);
    std::vector<std::string> lines;
    const QFontMetrics metrics(toControlFont(font_));
    for (const std::string& line : splitLines(caption_))
        wrapLine(line, width, metrics, lines);
    std::string shown;
    for (size_t i = 0; i < lines.size(); ++i)
        shown += (i ? "\n" : "") + lines[i];
    return shown;
}

void CommandButton::showCaption() {
    if (!widget_) return;
    // A single '&' is an accelerator mark, for Qt as for the program's captions.
    button()->setText(captionText(shownCaption()));
}

void CommandButton::setDefault(bool d) {
    default_ = d;
    button()->setProperty(kDefaultButtonProperty, d);
}

void CommandButton::setCancel(bool c) {
    cancel_ = c;
    button()->setProperty(kCancelButtonProperty, c);
}

namespace {

// One icon per picture: a picture set again (its owner draws it once and hands out copies) gets
// the icon it got before, and with it the pixmaps the toolkit cached for that icon, instead of a
// new icon whose pixmaps would fill the toolkit's pixmap cache with copies. Kept for the whole
// run, past the application object.
const QIcon& iconOf(const QImage& pic) {
    static auto* icons = new std::unordered_map<qint64, QIcon>;
    auto [icon, added] = icons->try_emplace(pic.cacheKey());
    if (added) icon->second = QIcon(QPixmap::fromImage(pic));
    return icon->second;
}

} // namespace

void CommandButton::setPicture(const QImage& pic) {
    picture_ = pic;
    button()->setIcon(iconOf(pic));
    button()->setIconSize(pic.size());
}

void CommandButton::applyStyle() {
    TextControl::applyStyle();
    if (!widget_) return;
    // A disabled button greys its caption.
    button()->setStyleSheet(
        QString("QPushButton { background-color: %1; color: %2; border: 2px outset #808080; }"
                "QPushButton:pressed { border-style: inset; }"
                "QPushButton:disabled { color: #808080; }")
            .arg(cssColor(backColor_), cssColor(foreColor_)));
    showCaption();
}

void CommandButton::geometryApplied() {
    showCaption();
}

// ---- OptionButton --------------------------------------------------------------------

OptionButton::OptionButton(Container& parent) : TextControl(parent, new QRadioButton) {
    font_ = {"MS Sans Serif", 8.25, false};
    // The caption sits close to the circle; designs are sized for that.
    radio()->setStyleSheet("QRadioButton { spacing: 2px; }");
    QObject::connect(radio(), &QRadioButton::clicked, [this](bool) {
        if (onClick) onClick();
    });
    applyStyle();
}

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(widget_.data());
}
bool OptionButton::Value() const {
    return radio()->isChecked();
}

void OptionButton::setValue(bool v) {
    radio()->setChecked(v);
    if (v && onClick) onClick();
}

void OptionButton::click() {
    if (enabled_ && !InputRefused()) setValue(true);
}

void OptionButton::setCaption(const std::string& c) {
    caption_ = c;
    radio()->setText(captionText(c));
}

// ---- CheckBox ------------------------------------------------------------------------

CheckBox::CheckBox(Container& parent) : TextControl(parent, new QCheckBox) {
    font_ = {"MS Sans Serif", 8.25, false};
    QObject::connect(box(), &QCheckBox::clicked, [this](bool) {
        if (onClick) onClick();
    });
    applyStyle();
}
QCheckBox* CheckBox::box() const {
    return static_cast<QCheckBox*>(widget_.data());
}
int CheckBox::Value() const {
    return box()->isChecked() ? 1 : 0;
}
void CheckBox::setValue(int v) {
    const bool was = box()->isChecked();
    box()->setChecked(v != 0);
    if (was != (v != 0) && onClick) onClick();
}
void CheckBox::click() {
    if (enabled_ && !InputRefused()) setValue(Value() ? 0 : 1);
}

void CheckBox::setCaption(const std::string& c) {
    caption_ = c;
    box()->setText(captionText(c));
}

// ---- Frame ---------------------------------------------------------------------------

Frame::Frame(Container& parent) : TextControl(parent, new QGroupBox) {
    font_ = {"MS Sans Serif", 8.25, false};
    applyStyle();
}

void Frame::setCaption(const std::string& c) {
    caption_ = c;
    static_cast<QGroupBox*>(widget())->setTitle(captionText(c));
}

void Frame::setEnabled(bool e) {
    Control::setEnabled(e);
}

void Frame::applyStyle() {
    TextControl::applyStyle();
    if (!widget_) return;
    widget_->setStyleSheet(
        QString("QGroupBox { background-color: %1; color: %2; border: 1px solid #808080; "
                "margin-top: 7px; } QGroupBox::title { subcontrol-origin: margin; left: 7px; }")
            .arg(cssColor(backColor_), cssColor(foreColor_)));
}

// ---- ListBox -------------------------------------------------------------------------

namespace {

// Room between the list's inner edge, where its edge mark runs, and its rows, so that the rows'
// text stands three clear pixels inside the mark: the rows' own margin keeps the text two pixels
// from the sides of the rows and the tallest letters one from their tops; descenders reach their
// bottoms.
constexpr int kRowsInsetSide = 2;
constexpr int kRowsInsetTop = 3;
constexpr int kRowsInsetBottom = 4;

class PlainListWidget : public QListWidget {
  public:
    PlainListWidget() {
        setViewportMargins(kRowsInsetSide, kRowsInsetTop, kRowsInsetSide, kRowsInsetBottom);
        connect(this, &QListWidget::currentRowChanged, this, [this](int) { update(); });
    }

  protected:
    // Qt makes the first row current when a list without one takes the focus; a list must stay
    // unselected until the student picks a row, and a click handler must not run.
    void focusInEvent(QFocusEvent* e) override {
        const bool hadCurrent = currentRow() >= 0;
        blockSignals(!hadCurrent);
        QListWidget::focusInEvent(e);
        if (!hadCurrent) {
            setCurrentRow(-1);
            clearSelection();
        }
        blockSignals(false);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QListWidget::focusOutEvent(e);
        update();
    }
    // With no row chosen yet, Qt takes any key that moves to choose the first row. End chooses the
    // last row and PageDown the last row the list shows, as they do once a row is chosen.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (currentRow() >= 0 || count() == 0 || (action != MoveEnd && action != MovePageDown))
            return QListWidget::moveCursor(action, modifiers);
        const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
        return action == MovePageDown && lastShown.isValid() ? lastShown : model()->index(count() - 1, 0);
    }

    // A list reached by Tab before any row is chosen has no current row to carry the focus mark;
    // a dotted frame along its inner edge shows the student where the arrow keys will act. It is
    // drawn around the rows, not among them, so a scroll does not carry it along, and it keeps to
    // the rows' side of the scroll bars and of the square between them.
    bool event(QEvent* e) override {
        const bool handled = QListWidget::event(e);
        if (e->type() == QEvent::Paint && hasFocus() && currentRow() < 0) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            const QRect rows = viewport()->geometry().adjusted(-kRowsInsetSide, -kRowsInsetTop,
                                                               kRowsInsetSide, kRowsInsetBottom);
            painter.drawRect(rows.adjusted(0, 0, -1, -1));
        }
        return handled;
    }
};

} // namespace

ListBox::ListBox(Container& parent) : TextControl(parent, new PlainListWidget) {
    font_ = {"MS Sans Serif", 8.25, false};
    backColor_ = vbWhite;
    QObject::connect(list(), &QListWidget::currentRowChanged, [this](int) {
        if (onClick) onClick();
    });
    QObject::connect(list(), &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
        if (onDblClick) onDblClick();
    });
    // Rows wider than the list bring the sideways scroll bar, which takes room from the rows.
    QObject::connect(list()->horizontalScrollBar(), &QScrollBar::rangeChanged, list(),
                     [this](int, int) { fitWholeRows(); });
    applyStyle();
}

QListWidget* ListBox::list() const {
    return static_cast<QListWidget*>(widget_.data());
}

void ListBox::AddItem(const std::string& item, int index) {
    int at = index < 0 ? list()->count() : std::min(index, list()->count());
    const QString text = fromCp1252(item);
    if (sorted_ && index < 0) {
        // After every row that sorts before it or equal to it; a halving search keeps long lists fast.
        int low = 0, high = list()->count();
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (QString::compare(list()->item(mid)->text(), text, Qt::CaseInsensitive) <= 0)
                low = mid + 1;
            else
                high = mid;
        }
        at = low;
    }
    auto* it = new QListWidgetItem(text);
    it->setData(Qt::UserRole, 0);
    list()->insertItem(at, it);
    newIndex_ = at;
}

void ListBox::RemoveItem(int index) {
    if (index >= 0 && index < list()->count()) delete list()->takeItem(index);
}

void ListBox::Clear() {
    list()->clear();
}
int ListBox::ListCount() const {
    return list()->count();
}

std::string ListBox::List(int index) const {
    if (index < 0 || index >= list()->count()) return {};
    return toCp1252Lossy(list()->item(index)->text());
}

void ListBox::setList(int index, const std::string& text) {
    if (index >= 0 && index < list()->count()) list()->item(index)->setText(fromCp1252(text));
}

int ListBox::ListIndex() const {
    return list()->currentRow();
}

void ListBox::setListIndex(int index) {
    if (index < 0) {
        const bool changed = list()->currentRow() != -1;
        list()->blockSignals(true);
        list()->setCurrentRow(-1);
        list()->clearSelection();
        list()->blockSignals(false);
        if (changed && onClick) onClick();
        return;
    }
    list()->setCurrentRow(index);
}

int32_t ListBox::ItemData(int index) const {
    if (index < 0 || index >= list()->count()) return 0;
    return list()->item(index)->data(Qt::UserRole).toInt();
}

void ListBox::setItemData(int index, int32_t data) {
    if (index >= 0 && index < list()->count()) list()->item(index)->setData(Qt::UserRole, data);
}

int ListBox::TopIndex() const {
    const QListWidgetItem* it = list()->itemAt(2, 2);
    return it ? list()->row(it) : 0;
}

void ListBox::setTopIndex(int i) {
    if (i >= 0 && i < list()->count())
        list()->scrollToItem(list()->item(i), QAbstractItemView::PositionAtTop);
}

int ListBox::RowHeightPx() const {
    if (list()->count() > 0) return list()->visualItemRect(list()->item(0)).height();
    // An empty list measures a row as it would lay one out.
    QListWidget probe;
    probe.setFont(list()->font());
    probe.addItem(QStringLiteral("Xg"));
    return probe.visualItemRect(probe.item(0)).height();
}

int ListBox::FirstRowTopPx(const Control& other) const {
    const int rowTop = list()->count() > 0 ? list()->visualItemRect(list()->item(0)).top() : 0;
    const QPoint global = list()->viewport()->mapToGlobal(QPoint(0, rowTop));
    return other.widget()->mapFromGlobal(global).y();
}

void ListBox::setScrollsSideways(bool on) {
    list()->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool ListBox::RowFits(const std::string& text) const {
    const QListWidget* l = list();
    // A row's text keeps the item view's margin on either side.
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    const int room = l->maximumViewportSize().width() - l->verticalScrollBar()->sizeHint().width();
    return QFontMetrics(l->font()).horizontalAdvance(fromCp1252(text)) + 2 * margin <= room;
}

void ListBox::applyStyle() {
    TextControl::applyStyle();
    // A new font brings a new row height.
    fitWholeRows();
}

void ListBox::geometryApplied() {
    fitWholeRows();
}

void ListBox::fitWholeRows() {
    if (!widget_) return;
    const QRect designed = pixelRect();
    widget_->setGeometry(designed);
    // Measuring a row lays the rows out first, which sets how far they scroll sideways.
    const int row = std::max(1, RowHeightPx());
    // The rows show above the sideways scroll bar, when rows wider than the list bring it.
    const QScrollBar* sideways = list()->horizontalScrollBar();
    const bool barShown =
        list()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (list()->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && sideways->maximum() > 0);
    const int frame = 2 * list()->frameWidth() + kRowsInsetTop + kRowsInsetBottom +
                      (barShown ? sideways->sizeHint().height() : 0);
    const int rows = std::max(1, (designed.height() - frame) / row);
    widget_->resize(designed.width(), rows * row + frame);
}

namespace {

// A list of the program's kind, never shown, that draws one row at a time as its rows are drawn on
// the screen: the same delegate and style, in the font and colours a list box has.
class RowDrawingList : public PlainListWidget {
  public:
    explicit RowDrawingList(const FontSpec& font) {
        setFont(toControlFont(font));
        setTextElideMode(Qt::ElideNone);
        QPalette pal = palette();
        pal.setColor(QPalette::Base, toQColor(vbWhite));
        pal.setColor(QPalette::Text, toQColor(vbBlack));
        setPalette(pal);
    }
    // The row of that text, unchosen, on a row wider than a few letters.
    QImage row(const QString& text) {
        clear();
        addItem(text);
        const QModelIndex index = model()->index(0, 0);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = QRect(0, 0, 120, itemDelegate()->sizeHint(option, index).height());
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(palette().color(QPalette::Base));
        QPainter painter(&image);
        itemDelegate()->paint(&painter, option, index);
        return image;
    }
};

// The first column of the image with a pixel other than the background, or its width when none.
int firstInkColumn(const QImage& image, QRgb background) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) return x;
    return image.width();
}

// Whether `moved` is `image` moved right by a whole number of pixels (and more than none).
bool movedRight(const QImage& moved, const QImage& image, QRgb background) {
    const int by = firstInkColumn(moved, background) - firstInkColumn(image, background);
    if (by <= 0 || moved.size() != image.size()) return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (moved.pixel(x, y) != (x >= by ? image.pixel(x - by, y) : background)) return false;
    return true;
}

} // namespace

std::array<RowByteLook, 256> ListRowByteLooks(const FontSpec& font) {
    RowDrawingList list(font);
    const QRgb background = toQRgb(vbWhite);
    // Each byte is drawn before a letter and between two (a soft hyphen, for one, shows only where a
    // row would break at it, which a row of the list never does).
    const QString letter = QStringLiteral("H");
    const QImage one = list.row(letter);
    const QImage two = list.row(letter + letter);
    std::array<RowByteLook, 256> looks{};
    for (int b = 0; b < 256; ++b) {
        const QString ch = fromCp1252(std::string(1, char(b)));
        const QImage before = list.row(ch + letter);
        if (before == one && list.row(letter + ch + letter) == two)
            looks[size_t(b)] = RowByteLook::Nothing;
        else if (movedRight(before, one, background))
            looks[size_t(b)] = RowByteLook::Blank;
        else
            looks[size_t(b)] = RowByteLook::Ink;
    }
    return looks;
}

// ---- TextBox -------------------------------------------------------------------------

TextBox::TextBox(Container& parent) : TextControl(parent, new QLineEdit) {
    font_ = {"MS Sans Serif", 8.25, false};
    backColor_ = vbWhite;
    QObject::connect(edit(), &QLineEdit::textChanged, [this](const QString&) {
        if (onChange) onChange();
    });
    applyStyle();
}

QLineEdit* TextBox::edit() const {
    return static_cast<QLineEdit*>(widget_.data());
}
std::string TextBox::Text() const {
    return toCp1252Lossy(edit()->text());
}
void TextBox::setText(const std::string& t) {
    edit()->setText(fromCp1252(t));
}

void TextBox::setMaxLength(int n) {
    maxLength_ = n;
    edit()->setMaxLength(n > 0 ? n : 32767);
}

void TextBox::setPasswordChar(char c) {
    edit()->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
    // Show the chosen mask character rather than the style's bullet.
    edit()->setStyleSheet(
        c ? QString("QLineEdit { lineedit-password-character: %1; }").arg(int(static_cast<unsigned char>(c)))
          : QString());
}
void TextBox::setLocked(bool l) {
    edit()->setReadOnly(l);
}
void TextBox::SelectAll() {
    edit()->selectAll();
}

// ---- LineControl ---------------------------------------------------------------------

namespace {

class LineWidget : public QWidget {
  public:
    explicit LineWidget(LineControl* c) : control_(c) { setAttribute(Qt::WA_TransparentForMouseEvents); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Container& k = control_->container();
        const double px = k.childPixelsPerUnitX(), py = k.childPixelsPerUnitY();
        const QPoint o = geometry().topLeft();
        const QPoint a(int(std::nearbyint((control_->X1() - k.childOriginX()) * px)) - o.x(),
                       int(std::nearbyint((control_->Y1() - k.childOriginY()) * py)) - o.y());
        const QPoint b(int(std::nearbyint((control_->X2() - k.childOriginX()) * px)) - o.x(),
                       int(std::nearbyint((control_->Y2() - k.childOriginY()) * py)) - o.y());
        p.setPen(QPen(toQColor(control_->BorderColor()), control_->BorderWidth()));
        p.drawLine(a, b);
    }

  private:
    LineControl* control_;
};

} // namespace

LineControl::LineControl(Container& parent) : Control(parent, new LineWidget(this)) {}

void LineControl::setPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const double pad = bw_ / parent_->childPixelsPerUnitX();
    Move(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad,
         std::abs(y2 - y1) + 2 * pad);
    widget_->update();
}

void LineControl::setBorderColor(Color c) {
    color_ = c;
    widget_->update();
}

void LineControl::setBorderWidth(int w) {
    bw_ = std::max(1, w);
    setPoints(x1_, y1_, x2_, y2_);
}

// ---- TabControl ----------------------------------------------------------------------

class TabControl::Page : public Container {
  public:
    QWidget* host = new QWidget;
    QWidget* childHost() override { return host; }
};

TabControl::TabControl(Container& parent, int tabs) : TextControl(parent, new QTabWidget) {
    font_ = {"MS Sans Serif", 8.25, false};
    for (int i = 0; i < tabs; ++i) {
        pages_.push_back(std::make_unique<Page>());
        this->tabs()->addTab(pages_.back()->host, QString());
    }
    QObject::connect(this->tabs(), &QTabWidget::currentChanged, [this](int) {
        if (onClick) onClick();
    });
    applyStyle();
}

TabControl::~TabControl() = default;

QTabWidget* TabControl::tabs() const {
    return static_cast<QTabWidget*>(widget_.data());
}
Container& TabControl::page(int tab) {
    return *pages_.at(size_t(tab));
}
int TabControl::Tab() const {
    return tabs()->currentIndex();
}
void TabControl::setTab(int tab) {
    tabs()->setCurrentIndex(tab);
}
void TabControl::setTabCaption(int tab, const std::string& caption) {
    tabs()->setTabText(tab, captionText(caption));
}
std::string TabControl::TabCaption(int tab) const {
    return toCp1252Lossy(tabs()->tabText(tab));
}

} // namespace platform
