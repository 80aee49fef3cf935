#include "platform/msgbox.h"

#include "platform/codepage.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {

namespace {

constexpr const char* kStartTitle = "Calvexa Zod-Uvizede";
std::string gAppTitle = kStartTitle;

struct Pending {
    OpenBox box;
    int result = 0;
    std::string text;
    bool answered = false;
};
// The innermost open box; boxes nest when a handler opens one while another waits.
Pending* gOpen = nullptr;

// Makes a box the open one for its lifetime. The outer box is put back also when the program
// ends while the box is open (a test's program end unwinds through the wait), so no pointer to
// the finished box is left behind.
class OpenScope {
  public:
    explicit OpenScope(Pending& box) : outer_(gOpen) { gOpen = &box; }
    ~OpenScope() { gOpen = outer_; }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;

  private:
    Pending* outer_;
};

QString promptText(const std::string& prompt) {
    std::string s;
    for (size_t i = 0; i < prompt.size(); ++i) {
        if (prompt[i] == '\r') {
            s += '\n';
            if (i + 1 < prompt.size() && prompt[i + 1] == '\n') ++i;
        } else {
            s += prompt[i];
        }
    }
    return fromCp1252(s);
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

std::vector<std::pair<QMessageBox::StandardButton, int>> buttonsOf(int style) {
    switch (style & 0x7) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {
            {QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

// The answer when the box is closed without a button: Cancel where there is one.
int escapeResult(int style) {
    const auto buttons = buttonsOf(style);
    for (auto& b : buttons)
        if (b.second == vbCancel) return vbCancel;
    return buttons.size() == 1 ? buttons.front().second : buttons.back().second;
}

// A box's buttons answer to their underlined letters, with or without Alt, wherever the focus
// is inside the box (Qt's own shortcuts miss Alt+letter while a button holds the focus).
class AccessKeys : public QObject {
  public:
    explicit AccessKeys(QWidget* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        for (QWidget* w : box->findChildren<QWidget*>())
            w->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
        QAbstractButton* button = buttonFor(key->key());
        if (!button) return false;
        // Taking the override turns the key into a key press, which then clicks.
        e->accept();
        if (e->type() == QEvent::KeyPress) button->click();
        return true;
    }

  private:
    QAbstractButton* buttonFor(int key) const {
        if (key < Qt::Key_A || key > Qt::Key_Z) return nullptr;
        for (QAbstractButton* b : box_->findChildren<QAbstractButton*>()) {
            const QString text = b->text();
            const qsizetype amp = text.indexOf('&');
            if (amp >= 0 && amp + 1 < text.size() && text[amp + 1].toUpper().unicode() == key &&
                b->isEnabled())
                return b;
        }
        return nullptr;
    }
    QWidget* box_;
};

// A box takes the keyboard as it opens, so its access keys (Alt+Y, Alt+N) and Enter reach it
// even when the window below still holds the focus.
void showFocused(QDialog& box) {
    box.show();
    box.raise();
    box.activateWindow();
    QApplication::setActiveWindow(&box);
}

// Typing goes on where it was before the box opened.
void giveFocusBack(const QPointer<QWidget>& focus) {
    if (!focus || !focus->isVisible()) return;
    QWidget* window = focus->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace

void Beep() {
    QApplication::beep();
}

void setAppTitle(const std::string& title) {
    gAppTitle = title;
}
const std::string& appTitle() {
    return gAppTitle;
}
void resetAppTitle() {
    gAppTitle = kStartTitle;
}

std::optional<OpenBox> openBox() {
    if (!gOpen) return std::nullopt;
    return gOpen->box;
}

void answerBox(int button) {
    if (!gOpen || gOpen->box.isInput) return;
    gOpen->result = button;
    gOpen->answered = true;
}

void answerInputBox(const std::string& text, bool cancel) {
    if (!gOpen || !gOpen->box.isInput) return;
    gOpen->text = cancel ? std::string() : text;
    gOpen->answered = true;
}

namespace {

// A file name whose only break opportunities are after its folder separators: spaces become
// non-breaking and a word joiner stands between every other pair of characters.
QString unbrokenFileName(const std::string& fileName) {
    const QChar wordJoiner(0x2060), noBreakSpace(0x00A0);
    QString shown;
    for (const QChar c : fromCp1252(fileName)) {
        if (!shown.isEmpty() && shown.back() != QLatin1Char('/') && shown.back() != QLatin1Char('\\'))
            shown += wordJoiner;
        shown += c == QLatin1Char(' ') ? noBreakSpace : c;
    }
    return shown;
}

// Shows the box that `box` describes with the text `shown` and waits for its answer.
int showMessage(const OpenBox& described, const QString& shown) {
    const int style = described.style;
    Pending pending;
    pending.box = described;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    {
        OpenScope open(pending);
        QMessageBox box(iconOf(style), windowTitleText(described.title), shown, QMessageBox::NoButton,
                        activeForm() ? activeForm()->window() : nullptr);
        box.setWindowModality(Qt::ApplicationModal);
        const auto buttons = buttonsOf(style);
        for (size_t i = 0; i < buttons.size(); ++i) {
            QAbstractButton* b = box.addButton(buttons[i].first);
            const int result = buttons[i].second;
            QObject::connect(b, &QAbstractButton::clicked, [&pending, result] {
                pending.result = result;
                pending.answered = true;
            });
            const int wantedDefault = (style >> 8) & 0x3;
            if (int(i) == wantedDefault) box.setDefaultButton(static_cast<QPushButton*>(b));
        }
        QObject::connect(&box, &QMessageBox::rejected, [&pending, style] {
            if (!pending.answered) {
                pending.result = escapeResult(style);
                pending.answered = true;
            }
        });
        new AccessKeys(&box);
        showFocused(box);
        pumpUntil([&pending] { return pending.answered; });
        box.hide();
    }
    if (Form* f = activeForm()) f->activated();
    giveFocusBack(focus);
    return pending.result;
}

} // namespace

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    return showMessage({false, prompt, title, style, -1, -1}, promptText(prompt));
}

int MsgBoxNamingFile(const std::string& prompt, const std::string& fileName, int style,
                     const std::string& title) {
    const std::string whole = prompt + "\r\n" + fileName;
    return showMessage({false, whole, title, style, -1, -1},
                       promptText(prompt) + QLatin1Char('\n') + unbrokenFileName(fileName));
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    return InputBox(prompt, title, defaultText, -1, -1);
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                     int xTwips, int yTwips) {
    Pending pending;
    pending.box = {true, prompt, title, 0, xTwips, yTwips};
    const QPointer<QWidget> focus = QApplication::focusWidget();
    {
        OpenScope open(pending);

        QInputDialog dlg(activeForm() ? activeForm()->window() : nullptr);
        dlg.setWindowTitle(windowTitleText(title));
        dlg.setLabelText(promptText(prompt));
        dlg.setTextValue(fromCp1252(defaultText));
        dlg.setWindowModality(Qt::ApplicationModal);
        if (xTwips >= 0 && yTwips >= 0)
            dlg.move(xTwips / screen().twipsPerPixelX, yTwips / screen().twipsPerPixelY);
        QObject::connect(&dlg, &QInputDialog::finished, [&pending, &dlg](int r) {
            if (pending.answered) return;
            pending.text = r == QDialog::Accepted ? toCp1252Lossy(dlg.textValue()) : std::string();
            pending.answered = true;
        });
        showFocused(dlg);
        pumpUntil([&pending] { return pending.answered; });
        dlg.hide();
    }
    giveFocusBack(focus);
    return pending.text;
}

} // namespace platform
