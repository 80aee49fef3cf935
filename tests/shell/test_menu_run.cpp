// A student's road from the menu into a lesson and back.
#include "engine/globals.h"
#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "program_support/skip_login.h"
#include "records/diagfile.h"
#include "records/frmLogin.h"
#include "records/frmNetworkLogin.h"
#include "records/frmStudents.h"
#include "records/recordfiles.h"
#include "records/sharedfolder.h"
#include "records/status.h"
#include "records/students.h"
#include "shell/RunLesson.h"
#include "shell/curriculum.h"
#include "shell/frmDPIAlert.h"
#include "shell/frmMenu.h"
#include "shell/frmPR.h"
#include "support/appswitch.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using testsupport::ScriptedStudent;

bool pauseHasBegun() {
    return frmPR.isLoaded() && gFormActive == 1 && gContinue == 0;
}

// The menu as after start-up with the log-in skipped.
class MenuRun : public testing::Test {
  protected:
    void SetUp() override {
        platform::screen().widthPx = 1280;
        platform::screen().dpi = 96;
        ScriptedStudent student;
        student.then(testsupport::SkipLogin());
        frmMenu->Show();
    }
    void TearDown() override { platform::collectUnloadedForms(); }
};

TEST_F(MenuRun, MenuListsTheUnitsAndTheLessonsOfTheSelectedUnit) {
    auto& units = frmMenu->lstChapter;
    ASSERT_EQ(units.ListCount(), 12);
    EXPECT_EQ(units.List(0), " 1 - Whole Numbers: Adding and Subtracting");
    EXPECT_EQ(units.List(8), " 9 - Equations");
    EXPECT_EQ(units.List(9), "10 - Percent");
    EXPECT_EQ(units.List(11), "12 - Ratio and Proportion");
    EXPECT_EQ(frmMenu->lstLesson.ListCount(), 7);
    EXPECT_EQ(frmMenu->lstLesson.ListIndex(), 0);

    units.setListIndex(10);
    EXPECT_EQ(frmMenu->lstLesson.ListCount(), 3);
    EXPECT_EQ(frmMenu->lstLesson.List(2), "Unit Test");
    EXPECT_EQ(frmMenu->lblLessons3.Caption(), "Inequalities");
    EXPECT_EQ(frmMenu->lblLessons2.Caption(), "11");
    EXPECT_EQ(frmMenu->lblTestPassPercent.Caption(), "Test Passing Percent: 60%");
    EXPECT_FALSE(frmMenu->mnuHelpProgramTour.Visible());
    EXPECT_EQ(frmMenu->mnuHelpAbout.Caption(), "&About Calvexa Zod-Uvizede");
    units.setListIndex(0);
    testsupport::saveScreen(frmMenu->window()->grab().toImage(), "frmMenu.png");
}

TEST_F(MenuRun, SkippedLoginDisablesDiagnosticsAndProgressCodes) {
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_FALSE(frmMenu->mnuDiagnosticsTest.Enabled());
    EXPECT_FALSE(frmMenu->mnuDiagnosticsResults.Enabled());
    EXPECT_FALSE(frmMenu->mnuRecordsProgress.Enabled());
}

TEST_F(MenuRun, ContinueTooSoonIsIgnoredThenEscReturnsToTheMenu) {
    bool earlyClickIgnored = false;
    ScriptedStudent student;
    student
        .then([&] {
            if (!pauseHasBegun()) return false;
            EXPECT_FALSE(frmMenu->Visible());
            EXPECT_TRUE(frmPR->Visible());
            frmPR->cmdNavigate[kNavContinue].click();
            earlyClickIgnored = gContinue == 0;
            return true;
        })
        .then([] {
            int16_t esc = 27;
            frmPR->handleKeyPress(esc);
            return true;
        });
    frmMenu->cmdStart.click();
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(earlyClickIgnored);
    EXPECT_TRUE(frmMenu->Visible());
    EXPECT_FALSE(frmPR.isLoaded());
    EXPECT_EQ(gFormActive, 0);
    EXPECT_EQ(gUnit, 1);
}

TEST_F(MenuRun, ContinueAfterATenthOfASecondEndsThePause) {
    int passes = 0;
    bool continued = false;
    ScriptedStudent student;
    student
        .then([&] {
            if (!pauseHasBegun()) return false;
            ++passes;
            frmPR->picNav[kActivityExamples].click(); // SEE EXAMPLES: a new pass
            return true;
        })
        .then([&] {
            if (!pauseHasBegun() || platform::Timer() - gWaitStartTime < 0.1f) return false;
            ++passes;
            frmPR->cmdNavigate[kNavContinue].click();
            continued = gContinue == 1;
            return true;
        })
        .then([] {
            if (!pauseHasBegun()) return false;
            int16_t esc = 27;
            frmPR->handleKeyPress(esc);
            return true;
        });
    frmMenu->lstLesson.setListIndex(2);
    frmMenu->cmdStart.click();
    EXPECT_TRUE(continued);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(gActivity, kActivityExamples);
    EXPECT_EQ(gLesson, 3);
    EXPECT_TRUE(frmMenu->Visible());
    EXPECT_FALSE(frmPR.isLoaded());
}

TEST_F(MenuRun, FileReturnToMenuEndsTheRun) {
    ScriptedStudent student;
    student.then([] {
        if (!pauseHasBegun()) return false;
        frmPR->mnuFileReturn.click();
        return true;
    });
    frmMenu->lstLesson.onDblClick();
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(frmMenu->Visible());
    EXPECT_FALSE(frmPR.isLoaded());
}

TEST_F(MenuRun, NarrowScreenWarnsOnceOnFirstActivation) {
    gMenuActivated = 0;
    platform::screen().widthPx = 800;
    ScriptedStudent student;
    student.answer(platform::vbOK);
    frmMenu->Form_Activate();
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(
        student.boxesSeen()[0].rfind("The screen resolution setting for your monitor\r\nis too low.", 0), 0u);
    EXPECT_EQ(gMenuActivated, -1);

    gMenuActivated = 0;
    platform::screen().widthPx = 801;
    ScriptedStudent quiet;
    frmMenu->Form_Activate();
    EXPECT_TRUE(quiet.boxesSeen().empty());
}

// Closing the warning activates the menu again; that activation must neither reopen the warning
// nor leave its Close button dead.
TEST_F(MenuRun, DpiWarningAt120DpiOpensOnceAndCloses) {
    gMenuActivated = 0;
    platform::screen().dpi = 120;
    int opened = 0;
    ScriptedStudent student;
    student.then([&] {
        if (!frmDPIAlert.isLoaded() || !frmDPIAlert->Visible()) return false;
        ++opened;
        frmDPIAlert->cmdClose.click();
        // Stop acting after a few rounds: a warning that keeps coming back then ends the run.
        return opened >= 3;
    });
    EXPECT_NO_THROW(frmMenu->Form_Activate());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(frmDPIAlert.isLoaded());
    EXPECT_EQ(gMenuActivated, -1);
    platform::screen().dpi = 96;
}

// A mark drawn for a lesson lies within that lesson's row of the list, down to the last row,
// whatever height the list's font gives its rows.
TEST_F(MenuRun, ProgressMarksSitInTheirLessonsRows) {
    for (double size : {12.0, 9.75, 14.25}) {
        frmMenu->lstLesson.setFontSize(size);
        for (int l = 1; l <= 9; ++l)
            gLessonStatus[4][l] = "W";
        frmMenu->lstChapter.setListIndex(0);
        frmMenu->lstChapter.setListIndex(3);
        const int row = frmMenu->lstLesson.RowHeightPx();
        const int firstTop = frmMenu->lstLesson.FirstRowTopPx(frmMenu->picProgress2);
        const QImage img = frmMenu->picProgress2.image();
        // Red ink counted by the list row whose band holds it; every W must fall in its own row.
        std::vector<int> perRow(11, 0);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() < 200 || c.green() > 80) continue;
                ASSERT_GE(y, firstTop) << "size " << size;
                ++perRow[size_t(std::min(10, (y - firstTop) / row + 1))];
            }
        EXPECT_GT(perRow[1], 0) << "size " << size;
        for (int l = 2; l <= 10; ++l)
            EXPECT_EQ(perRow[size_t(l)], l <= 9 ? perRow[1] : 0) << "size " << size << " row " << l;
        for (int l = 1; l <= 9; ++l)
            gLessonStatus[4][l].clear();
    }
    frmMenu->lstLesson.setFontSize(12);
    frmMenu->lstChapter.setListIndex(0);
}

// Erasing every student's records, or clearing the student list (which erases them with the
// diagnostic results), takes the logged-in student's progress marks off the menu at once, without
// another unit being chosen.
TEST_F(MenuRun, ErasedRecordsTakeTheirProgressMarksOffTheMenuAtOnce) {
    QTemporaryDir dir;
    gDataPath = dir.path().toStdString() + "/";
    const QImage blank = frmMenu->picProgress2.image();
    for (bool clearList : {false, true}) {
        SCOPED_TRACE(clearList ? "clear the student list" : "erase the records of all students");
        gRecordKeepingEnabled = 1;
        gClassNum = 99;
        gStudentNum = 2;
        gStudentName = "Ben";
        std::ofstream(gDataPath + kRecordsFile, std::ios::binary) << "C199021014090102005004001";
        ASSERT_TRUE(LoadLessonStatus(gClassNum, gStudentNum).done);
        frmMenu->lstChapter.setListIndex(1);
        frmMenu->lstChapter.setListIndex(0);
        ASSERT_NE(frmMenu->picProgress2.image(), blank);
        if (clearList)
            EXPECT_TRUE(EraseStudentData(0, 2));
        else
            EXPECT_TRUE(EraseStudentRecords(0, 2));
        EXPECT_EQ(frmMenu->picProgress2.image(), blank);
    }
    gRecordKeepingEnabled = 0;
}

// The menu with a student logged in from the single-user list of a data folder of the test's own.
class MenuLogIn : public MenuRun {
  protected:
    void SetUp() override {
        MenuRun::SetUp();
        gDataPath = dir_.path().toStdString() + "/";
    }
    void TearDown() override {
        records::setWriteFault({});
        gRecordKeepingEnabled = 0;
        MenuRun::TearDown();
    }
    static std::string row(const std::string& name, int number) {
        return PadField(name, 21) + PadField(std::to_string(number), 2) + "99";
    }
    static void writeList(const std::string& records) {
        std::ofstream(gDataPath + kStudentsFile, std::ios::binary) << records;
    }
    static void logIn(const std::string& name, int16_t number) {
        gRecordKeepingEnabled = 1;
        gClassNum = 99;
        gClassName = "Non-Network";
        gStudentNum = number;
        gStudentName = NameField(name);
        NoteListedLogIn();
    }
    QTemporaryDir dir_;
};

// Another program renames, then deletes, the student logged in here. When the menu shows again it
// checks the log-in as a save would: the new name is offered (and shown once taken); a deleted
// student's session ends with the message a save gives, and the log-in window opens.
TEST_F(MenuLogIn, TheMenuChecksTheLogInWhenItShowsAgain) {
    writeList(row("Ann", 1) + row("Ben Baker", 2));
    logIn("Ben Baker", 2);
    frmMenu->Form_Activate();
    {
        writeList(row("Ann", 1) + row("Ben Barker", 2));
        ScriptedStudent ben;
        ben.answer(platform::vbYes);
        frmMenu->Form_Activate();
        EXPECT_TRUE(ben.done());
        EXPECT_EQ(ben.boxesSeen().at(0).rfind(
                      "The student list now shows the name Ben Barker for student number 2", 0),
                  0u);
        EXPECT_EQ(platform::Trim(gStudentName), "Ben Barker");
        EXPECT_EQ(platform::Trim(frmMenu->lblStudent.Caption()), "Student: \rBen Barker");
    }
    writeList(row("Ann", 1));
    ScriptedStudent teacher;
    teacher.answer(platform::vbOK).then(testsupport::SkipLogin());
    frmMenu->Form_Activate();
    EXPECT_TRUE(teacher.done());
    ASSERT_EQ(teacher.boxesSeen().size(), 1u);
    EXPECT_EQ(teacher.boxesSeen()[0],
              "Ben Barker is no longer on the student list.\r\n\r\nNothing more is "
              "recorded for Ben Barker. The log-in window opens when the menu shows again.");
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_FALSE(frmMenu->lblStudent.Visible());
}

// In network mode the menu checks the log-in against the class's list, and the log-in window that
// opens again is the class log-in.
TEST_F(MenuRun, InNetworkModeTheMenuChecksTheLogInAgainstTheClassListAndOpensTheClassLogIn) {
    QTemporaryDir dir;
    gDataPath = dir.path().toStdString() + "/";
    gversion = 3;
    const auto writeFile = [](const std::string& name, const std::string& bytes) {
        std::ofstream(gDataPath + name, std::ios::binary) << bytes;
    };
    writeFile(kClassesFile, PadField("Room 12", 25) + "xx075" + "12");
    const std::string ann = PadField("Ann", 21) + "1 12" + std::string(6, ' ');
    writeFile(kStudentsFile, ann + PadField("Bob", 21) + "2 12" + std::string(6, ' '));
    gRecordKeepingEnabled = 1;
    gClassNum = 12;
    gClassName = PadField("Room 12", 25);
    gStudentNum = 2;
    gStudentName = NameField("Bob");
    NoteListedLogIn();
    frmMenu->Form_Activate();
    // The administrator deletes Bob.
    writeFile(kStudentsFile, ann);
    bool classLogInShown = false;
    ScriptedStudent teacher;
    teacher.answer(platform::vbOK).then([&] {
        platform::Form* active = platform::activeForm();
        if (!active) return false;
        if (frmNetworkLogin.isLoaded() && active == &*frmNetworkLogin && frmNetworkLogin->Visible()) {
            classLogInShown = frmNetworkLogin->lstClasses.ListCount() == 1;
            frmNetworkLogin->cmdSkip.click();
            return true;
        }
        platform::Unload(*active);
        return false;
    });
    frmMenu->Form_Activate();
    EXPECT_TRUE(teacher.done());
    EXPECT_TRUE(classLogInShown);
    EXPECT_EQ(teacher.boxesSeen().at(0),
              "Bob is no longer on the student list.\r\n\r\nNothing more is "
              "recorded for Bob. The log-in window opens when the menu shows again.");
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_FALSE(frmMenu->lblStudent.Visible());
}

// The student leaves the program for another program's window, or minimises it; meanwhile another
// program renames, then deletes, her. Coming back to the menu checks the log-in at once.
TEST_F(MenuLogIn, TheMenuChecksTheLogInWhenTheStudentComesBackToIt) {
    writeList(row("Ben Baker", 2));
    logIn("Ben Baker", 2);
    frmMenu->CheckLogIn();
    QWidget* menu = frmMenu->window();
    {
        testsupport::leaveForAnotherProgram();
        writeList(row("Ben Barker", 2));
        ScriptedStudent ben;
        ben.answer(platform::vbYes);
        testsupport::comeBackTo(menu);
        EXPECT_TRUE(ben.done());
        EXPECT_EQ(ben.boxesSeen().at(0).rfind(
                      "The student list now shows the name Ben Barker for student number 2", 0),
                  0u);
        EXPECT_EQ(platform::Trim(frmMenu->lblStudent.Caption()), "Student: \rBen Barker");
    }
    menu->showMinimized();
    platform::DoEvents();
    writeList("");
    ScriptedStudent teacher;
    bool nameShownAtTheLogIn = true;
    teacher.answer(platform::vbOK)
        .then([&nameShownAtTheLogIn] {
            // The first window of the log-in is up.
            const platform::Form* active = platform::activeForm();
            if (!active || active == &*frmMenu) return false;
            nameShownAtTheLogIn = frmMenu->lblStudent.Visible();
            return true;
        })
        .then(testsupport::SkipLogin());
    menu->showNormal();
    platform::DoEvents();
    testsupport::comeBackTo(menu);
    EXPECT_TRUE(teacher.done());
    ASSERT_FALSE(teacher.boxesSeen().empty());
    EXPECT_EQ(teacher.boxesSeen()[0].rfind("Ben Barker is no longer on the student list.", 0), 0u);
    EXPECT_FALSE(nameShownAtTheLogIn);
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_FALSE(frmMenu->lblStudent.Visible());
}

// The lesson rows of the menu's progress column that hold a mark, as the student sees them.
std::vector<int> markedLessonRows() {
    const int row = frmMenu->lstLesson.RowHeightPx();
    const int firstTop = frmMenu->lstLesson.FirstRowTopPx(frmMenu->picProgress2);
    const QImage img = frmMenu->picProgress2.image();
    std::vector<int> rows;
    for (int y = firstTop; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != Qt::white) {
                const int r = (y - firstTop) / row + 1;
                if (rows.empty() || rows.back() != r) rows.push_back(r);
                break;
            }
    return rows;
}

// Dee Rae's practice of lesson 1 waits in RECORDS.PND (RECORDS.DAT cannot be written) when another
// program lists number 1 as Dee Ray and drops the waiting record, which is no longer Dee Rae's.
// Dee says yes, Dee Ray is she: her marks are read again from the records, which hold nothing.
// Then her practice of lesson 2 waits in RECORDS.PND, while her practice of lesson 3 and her lesson
// test of lesson 4 cannot be kept there either and are given up: only lesson 2 keeps a mark.
TEST_F(MenuLogIn, TheProgressMarksShowOnlyWhatTheRecordsHold) {
    writeList(row("Dee Rae", 1));
    logIn("Dee Rae", 1);
    frmMenu->CheckLogIn();
    frmMenu->lstChapter.setListIndex(0);
    std::string failing = kRecordsFile;
    records::setWriteFault([&failing](const std::string& p) {
        return failing.find(p.substr(p.find_last_of('/') + 1)) != std::string::npos ? EACCES : 0;
    });
    const auto save = [](int16_t lesson, bool test, std::vector<int> answers) {
        ScriptedStudent student;
        for (int answer : answers)
            student.answer(answer);
        gUnit = 1;
        gLesson = lesson;
        gLessonTest = test ? 1 : 0;
        gPracticeAttempted = 5;
        gPracticeCorrect = 5;
        if (test)
            SaveTestRecord();
        else
            SavePracticeRecord();
        gLessonTest = 0;
        EXPECT_TRUE(student.done());
        DrawProgressMarks(1);
    };
    const std::vector<int> keep = {platform::vbCancel, platform::vbOK};
    const std::vector<int> giveUp = {platform::vbCancel, platform::vbCancel};

    save(1, false, keep);
    EXPECT_EQ(markedLessonRows(), std::vector<int>{1});
    writeList(row("Dee Ray", 1));
    std::ofstream(gDataPath + records::kRecordsPendingFile, std::ios::trunc);
    {
        ScriptedStudent dee;
        dee.answer(platform::vbYes);
        frmMenu->CheckLogIn();
        EXPECT_TRUE(dee.done());
    }
    EXPECT_EQ(platform::Trim(frmMenu->lblStudent.Caption()), "Student: \rDee Ray");
    EXPECT_EQ(markedLessonRows(), std::vector<int>{});

    save(2, false, keep);
    failing = kRecordsFile + " " + records::kRecordsPendingFile;
    save(3, false, giveUp);
    save(4, true, giveUp);
    EXPECT_EQ(markedLessonRows(), (std::vector<int>{2, 3, 4}));
    frmMenu->CheckLogIn();
    EXPECT_EQ(markedLessonRows(), std::vector<int>{2});
    EXPECT_EQ(gLessonStatus[1][2], "W");
}

// The teacher deletes Ben, who is logged in here, in Manage Student Names while a file the delete
// changes cannot be written. A delete that fails keeps him logged in, his name on the menu; his marks
// stay unless his records were erased, and records that were erased take their marks with them even
// when what goes with them (his diagnostic result, his name) could not follow. A delete that succeeds
// ends his log-in.
TEST_F(MenuLogIn, DeletingTheLoggedInStudentEndsHisLogInOnlyWhenTheDeleteIsDone) {
    struct {
        const char* name;
        std::string failing;
        std::string said; // the start of what the teacher is told after saying yes
        bool recordsErased;
        bool loggedOut;
    } const cases[] = {
        {"RECORDS.DAT cannot be written", kRecordsFile,
         "The file RECORDS.DAT could not be written (Permission denied).", false, false},
        {"Diag.dat cannot be written", kDiagFile,
         "The records in RECORDS.DAT were erased, but the file Diag.dat could not be written (Permission "
         "denied)",
         true, false},
        {"STUDENTS.DAT cannot be written", kStudentsFile,
         "The student's records and diagnostic test results were erased, but the file STUDENTS.DAT could not "
         "be written (Permission denied)",
         true, false},
        {"deleted", "", "Ben Baker was logged in and has been deleted from the student list.", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeList(row("Ann", 1) + row("Ben Baker", 2));
        std::ofstream(gDataPath + kRecordsFile, std::ios::binary) << "C199021014090102005004001";
        std::ofstream(gDataPath + kDiagFile, std::ios::binary) << "C19902101409" + std::string(60, 'B');
        logIn("Ben Baker", 2);
        frmMenu->CheckLogIn();
        ASSERT_TRUE(LoadLessonStatus(gClassNum, gStudentNum).done);
        frmMenu->lstChapter.setListIndex(1);
        frmMenu->lstChapter.setListIndex(0);
        ASSERT_EQ(markedLessonRows(), std::vector<int>{2});
        const std::string failing = "/" + c.failing;
        records::setWriteFault([failing](const std::string& p) { return p.ends_with(failing) ? EACCES : 0; });
        const auto inStudentNames = [] {
            return frmStudents.isLoaded() && frmStudents->Visible() && !platform::openBox();
        };
        std::vector<std::string> saidMore;
        ScriptedStudent teacher;
        teacher
            .then([&] {
                if (!inStudentNames()) return false;
                frmStudents->lstStudents.setListIndex(1);
                frmStudents->cmdStudent(3).click();
                return true;
            })
            .answer(platform::vbYes)
            .answer(platform::vbOK)
            .then([&] {
                if (const auto box = platform::openBox()) {
                    saidMore.push_back(box->prompt);
                    platform::answerBox(platform::vbOK);
                }
                if (!inStudentNames()) return false;
                frmStudents->cmdMenu.click();
                return true;
            })
            .then([] { return frmLogin.isLoaded() && frmLogin->Visible() && testsupport::SkipLogin()(); });
        frmMenu->mnuRecordsStudents.click();
        records::setWriteFault({});
        EXPECT_EQ(teacher.done(), c.loggedOut);
        ASSERT_EQ(teacher.boxesSeen().size(), 2u);
        EXPECT_EQ(teacher.boxesSeen()[1].rfind(c.said, 0), 0u) << teacher.boxesSeen()[1];
        EXPECT_EQ(saidMore, std::vector<std::string>{});
        EXPECT_EQ(gRecordKeepingEnabled, c.loggedOut ? 0 : 1);
        EXPECT_EQ(frmMenu->lblStudent.Visible(), !c.loggedOut);
        if (!c.loggedOut) {
            EXPECT_EQ(platform::Trim(frmMenu->lblStudent.Caption()), "Student: \rBen Baker");
        }
        EXPECT_EQ(markedLessonRows(), c.recordsErased ? std::vector<int>{} : std::vector<int>{2});
    }
}

// While a change waits for the folder, its line stands in the window the person looks at without
// covering any of its controls: the lesson window's buttons and the menu's included.
TEST_F(MenuRun, TheWaitLineCoversNoControlOfTheMenuOrTheLessonWindow) {
    for (platform::Form* form :
         {static_cast<platform::Form*>(&*frmMenu), static_cast<platform::Form*>(&*frmPR)}) {
        form->Show();
        platform::DoEvents();
        platform::BusyNotice notice("Waiting for the data folder...");
        const auto* line = form->window()->findChild<QLabel*>(platform::kBusyLineName);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isVisible());
        testsupport::saveScreen(form->window()->grab().toImage(),
                                form == &*frmPR ? "wait_line_lesson.png" : "wait_line_menu.png");
        for (const QObject* child : form->childHost()->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (!widget || !widget->isVisible()) continue;
            const QRect placed(widget->mapTo(form->window(), QPoint(0, 0)), widget->size());
            EXPECT_FALSE(line->geometry().intersects(placed))
                << widget->metaObject()->className() << " at " << placed.y() << ", line at " << line->y();
        }
    }
    frmPR->Hide();
}

} // namespace
