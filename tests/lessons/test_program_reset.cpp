// The one reset of the program's state: windows unloaded and variables of every layer back to
// their start values, whatever a run left behind.
#include "engine/draw/activity.h"
#include "engine/globals.h"
#include "engine/text/panel.h"
#include "lessons/frame/frame.h"
#include "lessons/reset.h"
#include "lessons/unit01/Rounding_Numbers.h"
#include "lessons/unit02/Dividing_Whole_Numbers.h"
#include "lessons/unit07/Addition.h"
#include "platform/random.h"
#include "records/recordfiles.h"
#include "records/status.h"
#include "shell/RunLesson.h"
#include "shell/curriculum.h"
#include "shell/frmMenu.h"
#include "shell/frmPR.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramReset, UnloadsWindowsAndRestoresEveryLayersStartValues) {
    // Taken before the window is shown and Rnd is drawn, so the check after the reset expects the
    // generator back at the state this test started from.
    const uint32_t startRandom = platform::rndState();
    frmPR->Show();
    frmPR->pnlLesson.setBackColor(platform::vbRed);
    // Each step from here moves something off the value its check after the reset expects,
    // touching the shell, records, engine and several lesson namespaces.
    InitPackageData();
    platform::Rnd();
    gWaitStartTime = 86399.9f;
    gContinue = 1;
    gRecordKeepingEnabled = 0;
    gMaxCol = 30;
    gEraseColor = platform::vbRed;
    gPrevActivity = "3";
    gLessonStatus[1][1] = "C";
    gSessionRecordCount = 4;
    gDataPath = "/nowhere/";
    gLesson = 5;
    gLessonTest = 1;
    rounding_numbers::gRoundPlace = 4;
    addition::A = 7;
    // This divisor is reached only through CurrentProblem, so the reset must clear lesson-owned
    // problem state as well as plain globals.
    dividing_whole_numbers::CurrentProblem(dividing_whole_numbers::Lesson::ByWholeNumbers).divisor = 12;
    CorrectChoice = 3;
    gShowProgressCodes = 0;

    ResetProgramState();

    EXPECT_FALSE(frmPR.isLoaded());
    EXPECT_EQ(frmPR->pnlLesson.BackColor(), platform::vbBlue);
    EXPECT_EQ(platform::rndState(), startRandom);
    EXPECT_EQ(gNumUnits, 0);
    EXPECT_EQ(gWaitStartTime, 0.0f);
    EXPECT_EQ(gContinue, 0);
    // Not every start value is zero or empty: these flags return to -1, gMaxCol to 40, the erase
    // colour to blue, and the rounding place and addition::A to 1.
    EXPECT_EQ(gRecordKeepingEnabled, -1);
    EXPECT_EQ(gMaxCol, 40);
    EXPECT_EQ(gEraseColor, platform::vbBlue);
    EXPECT_EQ(gPrevActivity, "");
    EXPECT_EQ(gLessonStatus[1][1], "");
    EXPECT_EQ(gSessionRecordCount, 0);
    EXPECT_EQ(gDataPath, "");
    EXPECT_EQ(gLesson, 0);
    EXPECT_EQ(gLessonTest, 0);
    EXPECT_EQ(rounding_numbers::gRoundPlace, 1);
    EXPECT_EQ(addition::A, 1);
    EXPECT_EQ(dividing_whole_numbers::CurrentProblem(dividing_whole_numbers::Lesson::ByWholeNumbers).divisor,
              0);
    EXPECT_EQ(CorrectChoice, 0);
    EXPECT_EQ(gShowProgressCodes, -1);
}

} // namespace
