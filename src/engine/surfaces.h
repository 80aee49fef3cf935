#pragma once
// What the text engine and the drawing routines draw on, show and hide, and what they ask of
// the layers above them. The lesson window fills LessonSurfaces with its own controls when it
// loads; the start-up installs the links (EngineLinks, in InstallLayerLinks). The engine never
// includes a window of the shell or a file of the records.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <functional>
#include <string>

// The navigation buttons, the indexes of cmdNavigate (and of cmdNavigate_Click). The second
// END and BEGIN EXPLANATION buttons serve lessons with two explanations.
enum NavButton : int16_t {
    kNavPreviousScreen = 0,
    kNavNextScreen = 1,
    kNavContinue = 2,
    kNavReturnToMenu = 3,
    kNavFirstScreen = 4,
    kNavEndExample = 5,
    kNavEndExplanation = 6,
    kNavEndExplanation2 = 7,
    kNavBeginExample = 8,
    kNavBeginExplanation = 9,
    kNavBeginExplanation2 = 10,
};

struct LessonSurfaces {
    platform::Form& window;

    // The lesson panel and the overlays the text engine writes on.
    platform::PictureBox& pnlLesson;
    platform::PictureBox& picWiperBox;
    platform::PictureBox& picWiperBox2;
    platform::ControlArray<platform::PictureBox>& picCommentBox;
    platform::ControlArray<platform::PictureBox>& picAnswer;
    platform::ControlArray<platform::PictureBox>& picGalleryImage;
    platform::ControlArray<platform::PictureBox>& picNotes;
    // Each label lives in the notes frame of the same index.
    platform::ControlArray<platform::Label>& lblNotes;
    platform::PictureBox& picPrintCellBox;
    platform::ControlArray<platform::PictureBox>& picPrintCell;
    platform::ControlArray<platform::Label>& lblPrintCell;
    platform::ControlArray<platform::PictureBox>& picGraph2D;
    platform::PictureBox& picTextWidth;
    platform::Label& lblSelect;
    platform::Label& lblPracticeResults;

    // Navigation (indexed by NavButton), sections (indexed by Activity), screen numbers and the
    // side panels that headers show or hide.
    platform::ControlArray<platform::CommandButton>& cmdNavigate;
    platform::Frame& fraNav;
    platform::ControlArray<platform::PictureBox>& picNav;
    platform::ControlArray<platform::PictureBox>& picHoldImage;
    platform::PictureBox& picScreenBox;
    platform::ControlArray<platform::PictureBox>& picScreenNum;
    platform::Label& lblScreenNumber;
    platform::Frame& fraAnimSpeed;
    platform::CommandButton& cmdShowRulesandReminders;
    platform::CommandButton& cmdShowRulesAndHints;
    platform::PictureBox& picRules1;
    platform::Label& lblRules1;
    platform::ListBox& lstRules1;
    platform::ListBox& lstDrawingSubs;

    // A click on section picture Index, with the same guards as the student's click.
    std::function<void(int16_t Index)> picNav_Click;
    // Closes the hints window that the Show Hints button opened.
    std::function<void()> closeHints;
};

// What the engine reaches above itself, as plain functions so that they are set before any
// start-up code runs.
struct EngineLinks {
    // The lesson window's surfaces; touching them loads the window when it is not loaded.
    LessonSurfaces& (*surfaces)() = nullptr;
    // Record keeping: the practice record, the test record, the diagnostic result.
    void (*savePracticeRecord)() = nullptr;
    void (*saveTestRecord)() = nullptr;
    void (*saveDiagnosticRecord)(int16_t number, const std::string& studentAnswers,
                                 const std::string& correctAnswers) = nullptr;
    // The feedback dialog after a judged practice answer; it returns the student's next step
    // in gLessonMode.
    void (*showVerdict)(bool right) = nullptr;
    // The same dialog without a verdict, as at the end of an explanation.
    void (*showLessonOptions)() = nullptr;
};

EngineLinks& engineLinks();

// The lesson window's surfaces (see EngineLinks::surfaces); the program stops when no lesson
// window has been linked in.
LessonSurfaces& surfaces();
