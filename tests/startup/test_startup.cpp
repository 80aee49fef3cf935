// Starting the program: the command line chooses the record-keeping mode; a single-user start
// prepares the data folder, shows the title window and the log-in, then the menu of the student
// logged in; a network start over a class folder set up as the README tells a teacher reaches the
// class log-in.
#include "engine/globals.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "records/frmAddStudent.h"
#include "records/frmLogin.h"
#include "records/frmNetworkLogin.h"
#include "records/frmPassword.h"
#include "records/frmStudents.h"
#include "records/recordfiles.h"
#include "records/sharedfolder.h"
#include "records/status.h"
#include "shell/frmLogo.h"
#include "shell/frmMenu.h"
#include "shell/startoptions.h"
#include "shell/startup.h"
#include "support/seams.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using shell::ParseStartOptions;
using shell::StartOptions;
using Outcome = StartOptions::Outcome;

TEST(StartOptionsTest, TheCommandLineChoosesTheModeOrIsRefused) {
    struct Case {
        std::vector<std::string> args;
        Outcome outcome;
        int16_t version;
        const char* error;
    };
    const Case cases[] = {
        {{}, Outcome::Run, 2, ""},
        {{"--network"}, Outcome::Run, 3, ""},
        {{"--help"}, Outcome::ShowHelp, 2, ""},
        {{"--network", "-h"}, Outcome::ShowHelp, 3, ""},
        {{"--netwrk"}, Outcome::BadUsage, 2, "unknown option --netwrk"},
        {{"--network", "-x"}, Outcome::BadUsage, 2, "unknown option -x"},
        {{"--network=yes"}, Outcome::BadUsage, 2, "option --network takes no value"},
        {{"network"}, Outcome::BadUsage, 2, "unexpected argument network"},
        {{"--help", "extra"}, Outcome::BadUsage, 2, "unexpected argument extra"},
        {{""}, Outcome::BadUsage, 2, "unexpected empty argument \"\""},
    };
    for (const Case& c : cases) {
        const StartOptions o = ParseStartOptions(c.args);
        const std::string what = c.args.empty() ? "(none)" : c.args.front() + "...";
        EXPECT_EQ(o.outcome, c.outcome) << what;
        EXPECT_EQ(o.version, c.version) << what;
        EXPECT_EQ(o.error, c.error) << what;
    }
    const std::string usage = shell::UsageText("calvexa");
    EXPECT_EQ(usage.rfind("Usage: calvexa [--network] [--help]\n", 0), 0u);
    for (const char* mentioned : {"single-user mode", "--network", "CLASSES.DAT", "STUDENTS.DAT", "--help"})
        EXPECT_NE(usage.find(mentioned), std::string::npos) << mentioned;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A single-user start as the program runs it, over a data folder that a stopped program left
// with the work file of a rewrite and a record it could not write: the folder is put in order
// before anyone logs in, the title window comes first, then the log-in, then the menu of the
// student logged in with the progress that record makes.
TEST(SingleUserStart, PreparesTheDataFolderShowsTheTitleThenTheMenuOfTheStudentLoggedIn) {
    platform::screen().widthPx = 1280;
    platform::screen().dpi = 96;
    const std::string folder = platform::AppPath();
    const std::string ann = "Ann Smith            01";
    // Ann passed the lesson test of unit 1, lesson 1: 5 of 5.
    const std::string passedTest = "C19901101409015100500500"
                                   "1";
    std::ofstream(folder + kStudentsFile, std::ios::binary) << ann + "99";
    std::ofstream(folder + records::kRecordsPendingFile, std::ios::binary) << passedTest;
    const std::string workFile = folder + kRecordsFile + records::kWorkFileMark + "aWkgjI";
    std::ofstream(workFile, std::ios::binary) << std::string(kActivityRecordLength, 'x');

    const StartOptions options = ParseStartOptions({});
    ASSERT_EQ(options.outcome, Outcome::Run);
    bool workFileAtLogIn = true;
    std::string title, release;
    std::vector<std::string> names;
    testsupport::ScriptedStudent student;
    // The kept record is written as the folder is put in order, and the person is told then.
    student.answer(platform::vbOK)
        .then([&] {
            if (!frmLogo.isLoaded() || !frmLogo->Visible()) return false;
            title = frmLogo->lblProgramName.Caption();
            release = frmLogo->Label1.Caption();
            EXPECT_FALSE(frmLogin.isLoaded() && frmLogin->Visible());
            frmLogo->Command1.click();
            return true;
        })
        .then([&] {
            if (!frmLogin.isLoaded() || !frmLogin->Visible()) return false;
            workFileAtLogIn = std::ifstream(workFile).good();
            for (int i = 0; i < frmLogin->lstStudents.ListCount(); ++i)
                names.push_back(frmLogin->lstStudents.List(i));
            frmLogin->lstStudents.setListIndex(0);
            frmLogin->cmdLogin.click();
            return true;
        });
    shell::StartProgram(options);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(student.boxesSeen(),
              std::vector<std::string>(
                  {"1 record kept earlier in RECORDS.PND has now been written to RECORDS.DAT."}));
    EXPECT_EQ(gversion, 2);
    EXPECT_EQ(platform::appTitle(), "Zod-Uvizede");
    EXPECT_EQ(title, "Zod-Uvizede");
    EXPECT_EQ(release, "Release 5.0");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].substr(0, 9), "Ann Smith");
    // The work file of the cut-short rewrite was gone before the log-in, and the kept record
    // reached the records file.
    EXPECT_FALSE(workFileAtLogIn);
    EXPECT_EQ(readFile(folder + kRecordsFile), passedTest);
    EXPECT_EQ(readFile(folder + records::kRecordsPendingFile), "");

    EXPECT_TRUE(frmMenu->Visible());
    EXPECT_EQ(frmMenu->lblStudent.Caption(), "Student: \rAnn Smith            ");
    EXPECT_EQ(frmMenu->lblTestPassPercent.Caption(), "Test Passing Percent: 60%");
    EXPECT_EQ(frmMenu->lstChapter.List(0), " 1 - Whole Numbers: Adding and Subtracting");
    EXPECT_EQ(gLessonStatus[1][1], "C");
    EXPECT_TRUE(frmMenu->mnuDiagnosticsTest.Enabled());
    EXPECT_TRUE(frmMenu->mnuRecordsStudents.Enabled());
}

// The files the README's example creates: each `printf '%s' 'a' 'b' > NAME` line writes the
// quoted texts one after another, with no line ends, into NAME.
std::map<std::string, std::string> readmeExampleFiles() {
    std::ifstream in(CALVEXA_README);
    std::map<std::string, std::string> files;
    std::string line;
    while (std::getline(in, line)) {
        const auto start = line.find("printf '%s' ");
        if (start == std::string::npos) continue;
        const auto redirect = line.rfind("> ");
        std::string bytes;
        size_t at = start + 12;
        while ((at = line.find('\'', at)) < redirect) {
            const auto close = line.find('\'', at + 1);
            bytes += line.substr(at + 1, close - at - 1);
            at = close + 1;
        }
        files[line.substr(redirect + 2)] = bytes;
    }
    return files;
}

TEST(NetworkStart, TheReadmeClassFolderLogsAStudentInWithItsPassword) {
    testsupport::resetSeams();
    platform::screen().widthPx = 1280;
    platform::screen().dpi = 96;
    const auto files = readmeExampleFiles();
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files.at(kClassesFile).size(), size_t(kClassRecordLength));
    ASSERT_EQ(files.at(kStudentsFile).size(), size_t(2 * kNetworkStudentRecordLength));

    QTemporaryDir server;
    ASSERT_TRUE(server.isValid());
    const std::string classFolder = server.path().toStdString() + "/room12/";
    const std::string programFolder = classFolder + "calvexa/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(programFolder)));
    for (const auto& [name, bytes] : files)
        std::ofstream(classFolder + name, std::ios::binary) << bytes;
    platform::setAppPath(programFolder);

    const StartOptions options = ParseStartOptions({"--network"});
    ASSERT_EQ(options.outcome, Outcome::Run);

    std::vector<std::string> classes, students;
    testsupport::ScriptedStudent student;
    student
        .then([&] {
            // The title window comes first; the class log-in follows it.
            platform::Form* active = platform::activeForm();
            if (!active) return false;
            if (!frmNetworkLogin.isLoaded() || active != &*frmNetworkLogin) {
                platform::Unload(*active);
                return false;
            }
            auto& login = *frmNetworkLogin;
            for (int i = 0; i < login.lstClasses.ListCount(); ++i)
                classes.push_back(login.lstClasses.List(i));
            login.lstClasses.setListIndex(0);
            for (int i = 0; i < login.lstStudents.ListCount(); ++i)
                students.push_back(login.lstStudents.List(i));
            login.lstStudents.setListIndex(0);
            login.cmdLogin.click();
            return true;
        })
        .then([] {
            if (!frmPassword.isLoaded() || !frmPassword->Visible()) return false;
            frmPassword->txtPassword.setText("MATH7");
            frmPassword->cmdOK.click();
            return true;
        });
    shell::StartProgram(options);

    EXPECT_TRUE(student.done());
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].substr(0, 25), "Room 12 Mathematics      ");
    ASSERT_EQ(students.size(), 2u);
    EXPECT_EQ(students[0].substr(0, 21), "Ann Smith            ");
    EXPECT_EQ(students[1].substr(0, 21), "Ben Jones            ");

    EXPECT_EQ(gStudentName, "Ann Smith            ");
    EXPECT_EQ(gClassNum, 1);
    EXPECT_EQ(gStudentNum, 1);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
    EXPECT_EQ(frmMenu->lblTestPassPercent.Caption(), "Test Passing Percent: 70%");
    EXPECT_FALSE(frmMenu->mnuRecordsStudents.Enabled());
    EXPECT_FALSE(frmMenu->mnuRecordsRecords.Enabled());
    // The records belong to the class folder; nothing is written beside the program.
    EXPECT_EQ(QDir(QString::fromStdString(gDataPath)).canonicalPath(),
              QDir(QString::fromStdString(classFolder)).canonicalPath());
    EXPECT_TRUE(QDir(QString::fromStdString(programFolder)).isEmpty());
    platform::setAppPath({});
}

// The teacher clears the student list while Ben is logged in, adds two students (the second is given
// Ben's number 2) and returns to the menu: the log-in window opens again, and nothing more is
// recorded under number 2 for Ben.
TEST(SingleUserStart, ClearingTheListUnderTheLoggedInStudentReturnsToTheLogIn) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string programFolder = folder.path().toStdString() + "/";
    std::ofstream(programFolder + kStudentsFile, std::ios::binary)
        << PadField("Ann Lee", 21) + "1 99" + PadField("Ben Baker", 21) + "2 99";
    platform::setAppPath(programFolder);
    gversion = 2;

    // Whatever opens before the log-in window (the title window) is closed; then `act` runs there.
    const auto atLogIn = [](std::function<void()> act) {
        return [act] {
            platform::Form* active = platform::activeForm();
            if (!active || platform::openBox()) return false;
            if (!frmLogin.isLoaded() || active != &*frmLogin) {
                platform::Unload(*active);
                return false;
            }
            act();
            return true;
        };
    };
    const auto addStudent = [](const char* name) {
        return [name] {
            if (!frmAddStudent.isLoaded() || !frmAddStudent->Visible() || platform::openBox()) return false;
            frmAddStudent->txtName.setText(name);
            frmAddStudent->cmdOK.click();
            return true;
        };
    };
    std::vector<std::string> listedAgain;
    testsupport::ScriptedStudent people;
    people.then(atLogIn([] {
        frmLogin->lstStudents.setListIndex(1);
        frmLogin->cmdLogin.click();
    }));
    frmMenu->Show();
    ASSERT_TRUE(people.done());
    ASSERT_EQ(gStudentNum, 2);
    EXPECT_EQ(frmMenu->lblStudent.Caption(), "Student: \rBen Baker            ");

    testsupport::ScriptedStudent teacher;
    teacher
        .then([] {
            if (!frmStudents.isLoaded() || !frmStudents->Visible() || platform::openBox()) return false;
            frmStudents->cmdStudent(4).click();
            return true;
        })
        .answer(platform::vbYes)
        .answer(platform::vbOK)
        .then([] {
            if (!frmStudents.isLoaded() || platform::openBox()) return false;
            frmStudents->cmdStudent(1).click();
            return true;
        })
        .then(addStudent("Cy Dale"))
        .then([] {
            if (!frmStudents.isLoaded() || platform::openBox() || frmAddStudent.isLoaded()) return false;
            frmStudents->cmdStudent(1).click();
            return true;
        })
        .then(addStudent("Kay Eleven"))
        .then([] {
            if (!frmStudents.isLoaded() || platform::openBox() || frmAddStudent.isLoaded()) return false;
            frmStudents->cmdMenu.click();
            return true;
        })
        .then(atLogIn([&] {
            for (int i = 0; i < frmLogin->lstStudents.ListCount(); ++i)
                listedAgain.push_back(platform::Trim(frmLogin->lstStudents.List(i).substr(0, 21)));
            frmLogin->cmdSkip.click();
        }));
    frmMenu->mnuRecordsStudents.click();
    EXPECT_TRUE(teacher.done());
    ASSERT_EQ(teacher.boxesSeen().size(), 2u);
    EXPECT_EQ(
        teacher.boxesSeen()[1].rfind("Ben Baker was logged in, and the student list has been cleared.", 0),
        0u);
    EXPECT_EQ(listedAgain, (std::vector<std::string>{"Cy Dale", "Kay Eleven"}));
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    EXPECT_FALSE(frmMenu->lblStudent.Visible());
    EXPECT_FALSE(frmMenu->mnuDiagnosticsTest.Enabled());
    gPracticeAttempted = 2;
    gPracticeCorrect = 2;
    SavePracticeRecord();
    std::ifstream records(programFolder + kRecordsFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(records), {}), "");
    platform::setAppPath({});
}

} // namespace
