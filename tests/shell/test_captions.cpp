// Every window at its designed size shows each caption whole.
#include "engine/globals.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "program_support/skip_login.h"
#include "records/diagfile.h"
#include "records/frmAddStudent.h"
#include "records/frmChapterTestResults.h"
#include "records/frmChapterTestStart.h"
#include "records/frmDiagnostics.h"
#include "records/frmDisplay.h"
#include "records/frmDisplayDiagnostics.h"
#include "records/frmDisplaySession.h"
#include "records/frmLessonTestResults.h"
#include "records/frmNetworkLogin.h"
#include "records/frmPassword.h"
#include "records/frmRecords.h"
#include "records/frmStudents.h"
#include "records/frmTestProbReview.h"
#include "records/frmWelcome.h"
#include "records/recordfiles.h"
#include "records/unittest.h"
#include "shell/RunLesson.h"
#include "shell/curriculum.h"
#include "shell/frmAbout.h"
#include "shell/frmCorrect.h"
#include "shell/frmDPIAlert.h"
#include "shell/frmHelp.h"
#include "shell/frmLogo.h"
#include "shell/frmMenu.h"
#include "shell/frmPR.h"
#include "shell/frmRulesAndHints.h"
#include "shell/frmTechSupport.h"
#include "shell/frmTour.h"
#include "support/captions.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary data folder, with the package data loaded and the student and
// diagnostic files written, so windows that read records have something to list.
class Captions : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetSeams();
        // The trailing slash is needed because file names are appended straight onto gDataPath, as
        // in gDataPath + kStudentsFile.
        gDataPath = dir_.path().toStdString() + "/";
        InitPackageData();
        // Students with a diagnostic result, so that the lists of names and results show rows.
        std::ofstream(gDataPath + kStudentsFile, std::ios::binary) << "Ann                  0199"
                                                                      "Bob                  0299";
        // One diagnostic record of 72 characters: a 12-character header, then 30 'A' and 30 'B'
        // characters.
        std::ofstream(gDataPath + kDiagFile, std::ios::binary)
            << "C19901050310" + std::string(30, 'A') + std::string(30, 'B');
    }
    // Forms unloaded during a test are collected only here, after its checks. The folder itself is
    // removed when dir_ is destroyed.
    void TearDown() override { platform::collectUnloadedForms(); }
    QTemporaryDir dir_;
};

// Saves a screenshot, reports each clipped caption as a separate failure, then unloads the window
// so the next check builds it fresh. Any exception becomes a failure that names the window, so the
// remaining windows are still checked. When that happens, Unload is skipped.
template <class T> void expectWhole(const char* name, platform::FormRef<T>& ref) {
    try {
        testsupport::saveScreen(ref->window()->grab().toImage(), QString(name) + ".png");
        const auto clipped = testsupport::clippedCaptions(ref->window());
        for (const std::string& c : clipped)
            ADD_FAILURE() << name << ": " << c;
        ref.Unload();
    } catch (...) {
        ADD_FAILURE() << name << " threw";
    }
}

TEST_F(Captions, EveryWindowShowsItsCaptionsWhole) {
    expectWhole("frmLogo", frmLogo);
    expectWhole("frmAbout", frmAbout);
    expectWhole("frmTechSupport", frmTechSupport);
    // Shown, so that the tabs lay their pages out.
    frmHelp->Show();
    // Each tab is selected in turn and checked on its own. The screenshots are named by tab index:
    // frmHelp0.png, frmHelp1.png and so on.
    for (int tab = 0; tab < frmHelp->sstabHelp.Tabs(); ++tab) {
        frmHelp->sstabHelp.setTab(tab);
        for (const std::string& c : testsupport::clippedCaptions(frmHelp->window()))
            ADD_FAILURE() << "frmHelp tab " << tab << ": " << c;
        testsupport::saveScreen(frmHelp->window()->grab().toImage(), QString("frmHelp%1.png").arg(tab));
    }
    // Unloaded by hand, because this window is checked without expectWhole.
    frmHelp.Unload();
    expectWhole("frmDPIAlert", frmDPIAlert);
    expectWhole("frmWelcome", frmWelcome);
    expectWhole("frmAddStudent", frmAddStudent);
    expectWhole("frmStudents", frmStudents);
    expectWhole("frmRecords", frmRecords);
    expectWhole("frmDisplay", frmDisplay);
    expectWhole("frmDisplaySession", frmDisplaySession);
    expectWhole("frmDiagnostics", frmDiagnostics);
    expectWhole("frmDisplayDiagnostics", frmDisplayDiagnostics);
    // The review window is built while these globals are set. They are reset to 0 straight after,
    // so later windows do not see a lesson test in progress.
    gLessonTest = 1;
    gLessonTestReviewProb = 1;
    expectWhole("frmTestProbReview", frmTestProbReview);
    gLessonTest = 0;
    gLessonTestReviewProb = 0;

    expectWhole("frmPassword", frmPassword);
    expectWhole("frmCorrect", frmCorrect);
    expectWhole("frmRulesAndHints", frmRulesAndHints);
    expectWhole("frmTour", frmTour);
    expectWhole("frmPR", frmPR);
}

// The menu and the log-in on the way to it (the menu stays loaded: unloading it ends the program).
TEST_F(Captions, MenuAndLoginShowTheirCaptionsWhole) {
    platform::screen().widthPx = 1280;
    gversion = 2;
    testsupport::ScriptedStudent student;
    // Any active window other than a visible frmLogin is unloaded, and the step reports false,
    // meaning it is not done yet. Only once the log-in window is on screen are its captions
    // checked.
    student.then([] {
        platform::Form* active = platform::activeForm();
        if (!active) return false;
        if (!frmLogin.isLoaded() || active != &*frmLogin || !frmLogin->Visible()) {
            platform::Unload(*active);
            return false;
        }
        for (const std::string& c : testsupport::clippedCaptions(frmLogin->window()))
            ADD_FAILURE() << "frmLogin: " << c;
        return true;
    });
    // With the log-in window checked, SkipLogin takes the program on past it to the menu.
    student.then(testsupport::SkipLogin());
    // The start-up path may already have loaded the menu; it is shown here only if it has not.
    if (!frmMenu.isLoaded()) frmMenu->Show();
    for (const std::string& c : testsupport::clippedCaptions(frmMenu->window()))
        ADD_FAILURE() << "frmMenu: " << c;
    testsupport::saveScreen(frmMenu->window()->grab().toImage(), "frmMenu.png");
}

// The network log-in of a class folder, with the title window that its loading shows closed.
TEST_F(Captions, NetworkLoginShowsItsCaptionsWhole) {
    // The class file is written and the student file replaced before the network log-in window is
    // loaded.
    std::ofstream(gDataPath + kClassesFile, std::ios::binary) << "Room 12 Mathematics        07001";
    std::ofstream(gDataPath + kStudentsFile, std::ios::binary) << "Ann Smith            0101WK^RA "
                                                                  "Ben Jones            0201      ";
    testsupport::ScriptedStudent student;
    // Returns false until the title window is visible, then closes it so the log-in window can be
    // checked.
    student.then([] {
        if (!frmLogo.isLoaded() || !frmLogo->Visible()) return false;
        frmLogo.Unload();
        return true;
    });
    expectWhole("frmNetworkLogin", frmNetworkLogin);
    // Fails if the title window never appeared and so was never closed.
    EXPECT_TRUE(student.done());
}

// Titles that the windows fill in at run time, at their longest, still fit their labels.
TEST_F(Captions, LongestTitlesFitTheirLabels) {
    std::string longestLesson, longestShort;
    // The arrays are 1-based, and the comparisons are strict, so the first longest title wins a
    // tie. Starting from unit 1, unit title lengths 10, 14, 14 pick unit 2.
    int16_t longestUnit = 1;
    for (int u = 1; u <= gNumUnits; ++u) {
        if (gUnitTitle[u].size() > gUnitTitle[longestUnit].size()) longestUnit = int16_t(u);
        for (int l = 1; l <= gNumLessons[u]; ++l) {
            if (gMenuLessonTitle[u][l].size() > longestLesson.size()) longestLesson = gMenuLessonTitle[u][l];
            if (gLessonShortTitle[u][l].size() > longestShort.size()) longestShort = gLessonShortTitle[u][l];
        }
    }
    // These globals are set before the two windows are built, so their title labels are filled
    // with the longest text.
    gUnit = longestUnit;
    gLessonTitle = longestLesson;
    expectWhole("frmLessonTestResults", frmLessonTestResults);
    expectWhole("frmChapterTestStart", frmChapterTestStart);
    // All 20 problem rows are filled, with the longest short lesson title in column 5.
    gChapterTestNumProbs = 20;
    for (int i = 1; i <= 20; ++i) {
        gChapterTestProbs[i][3] = "A";
        gChapterTestProbs[i][4] = "B";
        gChapterTestProbs[i][5] = longestShort;
    }
    expectWhole("frmChapterTestResults", frmChapterTestResults);
    frmPR.Unload();
    // Everything is reset afterwards so later tests start empty. The reset clears columns 1 to 6,
    // wider than the columns set above.
    gChapterTestNumProbs = 0;
    for (int i = 1; i <= 20; ++i)
        for (int c = 1; c <= 6; ++c)
            gChapterTestProbs[i][c].clear();
    gUnit = 0;
    gLessonTitle.clear();
}

} // namespace
