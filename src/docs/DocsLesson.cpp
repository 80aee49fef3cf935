#include "docs/DocsLesson.h"

#include "docs/AnimationTypes.h"
#include "docs/CommentBoxes.h"
#include "docs/DrawingBrowser.h"
#include "docs/ExplorationsInPrinting.h"
#include "docs/MovingControlsAndSpecials.h"
#include "docs/NoteLabelsAndImages.h"
#include "docs/PrintCells.h"
#include "docs/PrintingExperiments.h"
#include "docs/ShadowedHeadings.h"
#include "docs/WaysOfShowingComments.h"
#include "docs/frmViewpicGalleryImages.h"
#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/draw/finegrid.h"
#include "engine/draw/pictures.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/registry.h"
#include "platform/color.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "shell/frmPR.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

// The caption of every screen: the name the dispatcher runs the lesson under.
const std::string kTitle = "OurDocumentation";

// Both input boxes stand low on the left of the lesson window, clear of the menu they ask about;
// measured from the window's corner, so they stay below the menu wherever the window stands.
constexpr int kInputLeft = 2500;
constexpr int kInputTop = 6200;

constexpr int16_t kGalleryItem = 14;
constexpr int16_t kCounterItem = 15;
constexpr int16_t kLeaveItem = 16;

const std::array<const char*, 19> kMenuLines = {
    " Pick the documentation you want to see",
    "",
    "  0. See new experimental stuff",
    "  1. Using lblNotes() - to show comments",
    "  2. Displaying images stored on a hidden form",
    "  3. Displaying transparent images",
    "  4. Printing a shadowed heading",
    "  5. Explorations in Printing",
    "  6. Using picCommentBox() - to show comments",
    "  7. Comparing Ways of Showing Comments",
    "  8. Using Print Cells",
    "  9. Types of animation",
    " 10. Moving controls smoothly",
    " 11. Drawing in the lesson window (arrows, etc.)",
    " 12. How i Print 4 Special Characters",
    " 13. Ways of Printing Exponents",
    " 14. View picGallery() images",
    " 15. Enter testing counter",
    " 16. Leave lesson",
};

// Items 0 to 13, each a run of screens that returns when its last step is done.
const std::array<void (*)(), 14> kItems = {
    DocsPrintingExperiments, DocsNoteLabels,
    DocsGalleryImages,       DocsTransparentImages,
    DocsShadowedHeadings,    DocsExplorationsInPrinting,
    DocsCommentBoxes,        DocsWaysOfShowingComments,
    DocsPrintCells,          DocsAnimationTypes,
    DocsMovingControls,      DocsDrawingBrowser,
    DocsSpecialCharacters,   DocsExponents,
};

std::string MenuText() {
    std::string text;
    for (const char* line : kMenuLines)
        text += (text.empty() ? "" : "\r") + std::string(line);
    return text;
}

std::string Ask(const std::string& prompt) {
    return platform::InputBox(prompt, "", "", int(frmPR->Left()) + kInputLeft, int(frmPR->Top()) + kInputTop);
}

// How many digits stand in the text from `at` on.
size_t DigitsFrom(const std::string& text, size_t at) {
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - at;
}

// The value of a text that is wholly a number (blanks around it allowed): a sign, digits with a
// decimal point among or before them, and an exponent (E or e, a sign, digits). None for an empty
// text, the empty text of Cancel, or one that holds anything besides the number.
std::optional<double> NumberOf(const std::string& text) {
    size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos) return std::nullopt;
    if (text[at] == '+' || text[at] == '-') ++at;
    size_t digits = DigitsFrom(text, at);
    at += digits;
    if (at < text.size() && text[at] == '.') {
        const size_t decimals = DigitsFrom(text, ++at);
        at += decimals;
        digits += decimals;
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const size_t exponent = DigitsFrom(text, at);
        if (exponent == 0) return std::nullopt;
        at += exponent;
    }
    if (text.find_first_not_of(' ', at) != std::string::npos) return std::nullopt;
    return platform::Val(text);
}

void ShowMenu() {
    NewScreen();
    lblNotesPrepare(1, 2.5f, 1, MenuText(), platform::vbWhite, platform::vbBlue, "", -1, 0, 10);
    lblNotesShow(1);
}

// Shows the menu until the choice is a number from 0 to 16, and gives the item of its nearest
// whole number (halves to the even one), so a choice that rounds to 0 or 16 runs item 0 or
// leaves.
int16_t ChooseItem() {
    for (;;) {
        ShowMenu();
        const std::optional<double> choice = NumberOf(Ask("Enter a number from 0 to 16"));
        if (choice && *choice >= 0 && *choice <= kLeaveItem) return int16_t(platform::roundHalfEven(*choice));
    }
}

// The leading number of the text, rounded, 0 without one. The counter only counts down while
// above 0, so a negative count is none; a count past the 16-bit range keeps the largest.
void SetTestingCounter() {
    gTestingCounter =
        std::max<int16_t>(0, platform::CInt(platform::Val(Ask("Enter testing counter (e.g., 25)"))));
}

// The menu and the items it runs, until an item or a pause leaves.
void RunMenu() {
    gLessonMode = kModeConcept;
    for (;;) {
        const int16_t item = ChooseItem();
        if (item == kLeaveItem) return;
        if (item == kCounterItem) {
            SetTestingCounter();
            return;
        }
        if (item == kGalleryItem)
            frmViewpicGalleryImages->Show(platform::vbModal);
        else
            kItems[size_t(item)]();
        // Item 0 keeps whatever mode it left.
        if (item != 0) gLessonMode = kModeConcept;
    }
}

} // namespace

void DocsLesson() {
    platform::pumpUntil([] { return gFormActive != 0; });
    gPi = 3.14159265359;
    gLessonTitle = kTitle;
    // The lesson is one screen: its strip shows that screen alone, not what the last lesson left.
    gScreenCount = 1;
    gScreenNumber = 1;
    try {
        RunMenu();
    } catch (const PassEnd&) {
        // A pause saw a leave or restart request; the dispatcher reads which from the flags.
    }
    ReleaseCtrl();
}
