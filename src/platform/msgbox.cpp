#include "platform/msgbox.h"

#include "platform/codepage.h"
#include "platform/events.h"
#include "platform/form.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

std::string gAppTitle = "Calvexa Zod-Uvizede";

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
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

std::vector<std::pair<QMessageBox::StandardButton, int>> buttonsOf(int style) {
    switch (style & 0x7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

// The answer when the box is closed without a button: Cancel where there is one.
int escapeResult(int style) {
    const auto buttons = buttonsOf(style);
    for (auto& b : buttons)
        if (b.second == vbCancel) return vbCancel;
    return buttons.size() == 1 ? buttons.front().second : buttons.back().second;
}

} // namespace

void Beep() { QApplication::beep(); }

void setAppTitle(const std::string& title) { gAppTitle = title; }
const std::string& appTitle() { return gAppTitle; }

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

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    Pending pending;
    pending.box = {false, prompt, title, style};
    {
    OpenScope open(pending);
    QMessageBox box(iconOf(style), fromCp1252(title), promptText(prompt), QMessageBox::NoButton,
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
    box.show();
    pumpUntil([&pending] { return pending.answered; });
    box.hide();
    }
    if (Form* f = activeForm()) f->activated();
    return pending.result;
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    Pending pending;
    pending.box = {true, prompt, title, 0};
    OpenScope open(pending);

    QInputDialog dlg(activeForm() ? activeForm()->window() : nullptr);
    dlg.setWindowTitle(fromCp1252(title));
    dlg.setLabelText(promptText(prompt));
    dlg.setTextValue(fromCp1252(defaultText));
    dlg.setWindowModality(Qt::ApplicationModal);
    QObject::connect(&dlg, &QInputDialog::finished, [&pending, &dlg](int r) {
        if (pending.answered) return;
        pending.text = r == QDialog::Accepted ? toCp1252Lossy(dlg.textValue()) : std::string();
        pending.answered = true;
    });
    dlg.show();
    pumpUntil([&pending] { return pending.answered; });
    dlg.hide();
    return pending.text;
}

} // namespace platform
