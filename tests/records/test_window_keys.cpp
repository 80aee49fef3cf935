// Every window with a close, cancel or continue button answers the keyboard as the message boxes
// do: Esc presses the button that closes or cancels, Enter the default button.
#include "records_fixture.h"

#include "docs/frmMivraCharsDisplay.h"
#include "docs/frmViewpicGalleryImages.h"
#include "engine/text/frmGeoUtility.h"
#include "records/frmAddStudent.h"
#include "records/frmChapterTestResults.h"
#include "records/frmChapterTestStart.h"
#include "records/frmDiagnostics.h"
#include "records/frmDisplay.h"
#include "records/frmDisplayDiagnostics.h"
#include "records/frmDisplaySession.h"
#include "records/frmLessonTestResults.h"
#include "records/frmRecords.h"
#include "records/frmStudents.h"
#include "records/frmTestProbReview.h"
#include "records/frmWelcome.h"
#include "shell/curriculum.h"
#include "shell/frmAbout.h"
#include "shell/frmDPIAlert.h"
#include "shell/frmHelp.h"
#include "shell/frmLogo.h"
#include "shell/frmRulesAndHints.h"
#include "shell/frmTechSupport.h"
#include "shell/frmTour.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using testsupport::ScriptedStudent;

struct KeyedWindow {
    const char* name;
    // Loads the window in the state its caller leaves it in before showing it.
    std::function<platform::Form&()> load;
    // What Esc leaves behind besides the closed window (null: nothing more).
    std::function<bool()> cancelled;
    // What Enter leaves behind; null for a window without a default button.
    std::function<bool()> defaultActed;
    // Whether the default button closes the window.
    bool enterCloses = true;
};

template <class T> std::function<platform::Form&()> plain(platform::FormRef<T>& ref) {
    return [&ref]() -> platform::Form& { return *ref; };
}

bool always() {
    return true;
}

const std::vector<KeyedWindow>& keyedWindows() {
    static const std::vector<KeyedWindow> windows = {
        {"Session Results", plain(frmDisplaySession), always, always},
        {"Display Records", plain(frmDisplay), always, always},
        {"Managing Student Records", plain(frmRecords), always, nullptr},
        {"Managing Student Names", plain(frmStudents), always, nullptr},
        {"Add a Student",
         []() -> platform::Form& {
             gAddStudentOK = 1;
             frmAddStudent->txtName.setText("Zoe");
             return *frmAddStudent;
         },
         [] { return gAddStudentOK == 0; }, [] { return gAddStudentOK == -1 && gAddStudentName == "Zoe"; }},
        {"Managing Diagnostic Test Results", plain(frmDiagnostics), always, nullptr},
        {"Diagnostic results display", plain(frmDisplayDiagnostics), always, always},
        {"Lesson Test Results", plain(frmLessonTestResults), always, always},
        {"Problem Review",
         []() -> platform::Form& {
             gLessonTest = 1;
             gLessonTestReviewProb = 2;
             return *frmTestProbReview;
         },
         always, always},
        {"Unit Test start",
         []() -> platform::Form& {
             InitPackageData();
             gUnit = 2;
             frmChapterTestStart->optNumProbs[1].click();
             return *frmChapterTestStart;
         },
         [] { return gReturnToMenu == 1 && gChapterTest == 0; },
         [] { return gChapterTestStatus == 1 && gChapterTest == 1; }},
        {"Unit Test Results",
         []() -> platform::Form& {
             gChapterTest = 1;
             gChapterTestNumProbs = 5;
             return *frmChapterTestResults;
         },
         [] { return gChapterTest == 0; }, [] { return gChapterTest == 0; }},
        {"Welcome", plain(frmWelcome), always, always},
        {"Title window", plain(frmLogo), always, always},
        {"About", plain(frmAbout), always, always},
        {"Technical Support", plain(frmTechSupport), always, always},
        {"Program Overview", plain(frmHelp), always, always},
        {"Screen Display Warning", plain(frmDPIAlert), always, always},
        {"Hints", plain(frmRulesAndHints), always, always},
        {"Reasons - Explanations", plain(frmGeoUtility), always, always},
        {"Math Symbols chart", plain(frmMivraCharsDisplay), always, always},
        {"Gallery viewer",
         []() -> platform::Form& {
             frmViewpicGalleryImages->txtImageNumber.setText("5");
             return *frmViewpicGalleryImages;
         },
         always, [] { return frmViewpicGalleryImages->lblImageInfo.Caption() != ""; }, false},
    };
    return windows;
}

// Shows the window modally, as its callers do, and presses the key in it once it is on screen:
// on the control that has the focus, or for Enter, when that is a button other than the
// default, on the window itself (Enter on a button presses that button). A window the key left
// open is closed afterwards; the result says whether the key closed it.
bool keyClosesWindow(platform::Form& form, Qt::Key key) {
    const auto alive = form.aliveFlag();
    QWidget* window = form.window();
    const auto open = [alive, window] { return *alive && window->isVisible(); };
    bool pressed = false, leftOpen = false;
    ScriptedStudent student;
    student
        .then([&] {
            if (!open()) return false;
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != window ||
                (key == Qt::Key_Return && qobject_cast<QPushButton*>(focus))) {
                if (focus) focus->clearFocus();
                focus = window;
            }
            QTest::keyClick(focus, key);
            pressed = true;
            return true;
        })
        .then([&] {
            if (open()) {
                leftOpen = true;
                form.Hide();
            }
            return true;
        });
    form.Show(platform::vbModal);
    EXPECT_TRUE(pressed);
    return !leftOpen;
}

class WindowKeys : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        writeFile("STUDENTS.DAT", studentRecord("Ann", 1) + studentRecord("Bob", 2));
    }
    void TearDown() override {
        platform::discardAllForms();
        RecordsTest::TearDown();
    }
};

} // namespace

TEST_F(WindowKeys, EscPressesTheButtonThatClosesOrCancels) {
    for (const KeyedWindow& w : keyedWindows()) {
        SCOPED_TRACE(w.name);
        SetUp();
        EXPECT_TRUE(keyClosesWindow(w.load(), Qt::Key_Escape));
        EXPECT_TRUE(w.cancelled());
        platform::discardAllForms();
    }
}

TEST_F(WindowKeys, EnterPressesTheDefaultButton) {
    for (const KeyedWindow& w : keyedWindows()) {
        if (!w.defaultActed) continue;
        SCOPED_TRACE(w.name);
        SetUp();
        EXPECT_EQ(keyClosesWindow(w.load(), Qt::Key_Return), w.enterCloses);
        EXPECT_TRUE(w.defaultActed());
        platform::discardAllForms();
    }
}

// Where a window has no default button, Enter on its list changes nothing and leaves it open.
TEST_F(WindowKeys, EnterWithoutADefaultButtonLeavesTheWindowOpen) {
    for (const KeyedWindow& w : keyedWindows()) {
        if (w.defaultActed) continue;
        SCOPED_TRACE(w.name);
        SetUp();
        EXPECT_FALSE(keyClosesWindow(w.load(), Qt::Key_Return));
        platform::discardAllForms();
    }
}

// The program tour: Enter goes on to the next step (its End Tour button, the one Esc presses,
// brings back the menu window, which the program's own start-up tests open).
TEST_F(WindowKeys, EnterInTheTourGoesToTheNextStep) {
    EXPECT_FALSE(keyClosesWindow(*frmTour, Qt::Key_Return));
    EXPECT_EQ(frmTour->step(), 2);
}
