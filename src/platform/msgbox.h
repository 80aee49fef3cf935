#pragma once
// Message and input boxes. Each is modal: it runs a nested event loop until answered, so a
// scripted student (the pump hook) can read the open box and answer it.
#include <optional>
#include <string>

namespace platform {

// Button sets, icons and default button, added together into one style value.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512
};
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

// Shows the prompt and waits for a button; returns the button pressed. The caption is the
// title as given, empty included. A bare carriage return in the prompt breaks the line.
int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = "");
// The same, with a file's full name on the line below the prompt. The name is kept whole: where
// it is wider than the box it breaks only after a folder separator, never at its spaces or
// hyphens, so no part of it looks like the end of the name.
int MsgBoxNamingFile(const std::string& prompt, const std::string& fileName, int style,
                     const std::string& title);

// Asks for a line of text; an empty string when cancelled. The box stands in the middle of its
// window, or with its upper-left corner at (xTwips, yTwips) from the screen's upper-left corner.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");
std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                     int xTwips, int yTwips);

// The system's warning sound.
void Beep();

// The program's title, for the boxes whose caption names the program.
void setAppTitle(const std::string& title);
const std::string& appTitle();
// The title at start-up.
void resetAppTitle();

// What a test sees of the box that is open now.
struct OpenBox {
    bool isInput = false;
    std::string prompt;
    std::string title;
    int style = 0;
    // An input box's upper-left corner in twips from the screen's, -1 when not placed.
    int xTwips = -1;
    int yTwips = -1;
};
std::optional<OpenBox> openBox();
// Answers the open message box with a button (vbYes, vbOK ...), or the open input box with text
// (cancelled when `text` is empty and cancel is set).
void answerBox(int button);
void answerInputBox(const std::string& text, bool cancel = false);

} // namespace platform
