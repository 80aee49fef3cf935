/*
 * Checks the log-in windows of both modes: single-user log-in from a list of names, and network
 * log-in from a class list with passwords. Each window is shown modally while a ScriptedStudent
 * acts on it. A step waits until its window shows with no message box open, then clicks or types,
 * and queued answers reply to message boxes in order. Data files are written into the fixture's
 * folder before a window opens. The checks then read the globals the log-in set, the messages
 * shown, and whether each list kept its bytes. Later checks give up on saves so work waits in
 * pending files, replace the student, and check what the next start and each save do.
 */
#include "records_fixture.h"

#include "platform/busy.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "records/diagfile.h"
#include "records/frmAddStudent.h"
#include "records/frmLogin.h"
#include "records/frmNetworkLogin.h"
#include "records/frmPassword.h"
#include "records/frmStudents.h"
#include "records/frmWelcome.h"
#include "records/reset.h"
#include "records/sharedfolder.h"
#include "records/students.h"
#include "shell/frmLogo.h"
#include "support/captions.h"
#include "support/keyboard.h"
#include "support/screens.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using testsupport::ScriptedStudent;

// A window covered by a message box does not count as showing, because the box must be answered
// first.
template <class T> bool showing(platform::FormRef<T>& form) {
    return form.isLoaded() && form->Visible() && !platform::openBox();
}

// Wraps an action in a step that returns false until the form shows, then acts once and returns
// true. The form is captured by reference, so the step sees it as it is when it runs.
template <class T> ScriptedStudent::Step whenShowing(platform::FormRef<T>& form, std::function<void()> act) {
    return [&form, act] {
        if (!showing(form)) return false;
        act();
        return true;
    };
}

// The first step of each run clicks past the logo window.
ScriptedStudent::Step passLogo() {
    return whenShowing(frmLogo, [] { frmLogo->Command1.click(); });
}

// Saves the window as a PNG when screens are being saved, for a person to look at.
void snapshot(platform::Form& form, const char* name) {
    testsupport::saveScreen(form.window()->grab().toImage(), name);
}

// The controls that Tab (or Shift+Tab) gives the focus to, one after another, until the focus is
// back where it started (at most ten keys).
std::vector<const platform::Control*> tabRound(std::initializer_list<const platform::Control*> controls,
                                               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Tabs from the current focus until the focus comes back to it, or ten keys have been pressed.
    // Only the listed controls are recorded, so other widgets along the way are left out. For
    // example, with Login disabled, a round from the list records Skip and then the list.
    const QWidget* start = QApplication::focusWidget();
    std::vector<const platform::Control*> seen;
    for (int i = 0; i < 10; ++i) {
        testsupport::pressKey(Qt::Key_Tab, modifiers);
        for (const platform::Control* c : controls)
            if (QApplication::focusWidget() == c->widget()) seen.push_back(c);
        if (QApplication::focusWidget() == start) break;
    }
    return seen;
}

// Tab until the control has the focus; false when a whole round never reaches it.
bool tabTo(const platform::Control& control) {
    // Stops after ten keys, so a control the focus never reaches ends the loop with false.
    for (int i = 0; i < 10 && QApplication::focusWidget() != control.widget(); ++i)
        testsupport::pressKey(Qt::Key_Tab);
    return QApplication::focusWidget() == control.widget();
}

// Unloads every window a log-in may leave loaded; the unary + makes every lambda the same
// function-pointer type.
class SingleUserLogin : public RecordsTest {
  protected:
    void TearDown() override {
        for (auto* unload :
             {+[] { frmLogin.Unload(); }, +[] { frmStudents.Unload(); }, +[] { frmAddStudent.Unload(); },
              +[] { frmWelcome.Unload(); }, +[] { frmLogo.Unload(); }})
            unload();
        RecordsTest::TearDown();
    }
};

// Row 1 is Bob, number 7. His name is padded to 21 characters, so it becomes "Bob" plus 18 spaces.
// Single-user mode puts every student in class 99, "Non-Network".
TEST_F(SingleUserLogin, AChosenNameLogsIn) {
    writeFile(kStudentsFile, studentRecord("Ann", 3) + studentRecord("Bob", 7));
    ScriptedStudent s;
    s.then(passLogo()).then(whenShowing(frmLogin, [] {
        snapshot(*frmLogin, "frmLogin.png");
        EXPECT_FALSE(frmLogin->cmdLogin.Enabled());
        EXPECT_EQ(frmLogin->lstStudents.ListIndex(), -1);
        frmLogin->lstStudents.setListIndex(1);
        frmLogin->cmdLogin.click();
    }));
    // Both are cleared before Show, so the values after it show what the log-in set.
    gClassNum = 0;
    gStudentNum = 0;
    frmLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(gStudentName, "Bob" + std::string(18, ' '));
    EXPECT_EQ(gStudentNum, 7);
    EXPECT_EQ(gClassNum, 99);
    EXPECT_EQ(gClassName, "Non-Network");
    EXPECT_EQ(gRecordKeepingEnabled, 1);
}

// Tab reaches the list and the buttons in reading order, the arrow keys choose a name and Enter
// presses Login.
TEST_F(SingleUserLogin, TheKeyboardAloneLogsIn) {
    writeFile(kStudentsFile, studentRecord("Ann", 3) + studentRecord("Bob", 7));
    ScriptedStudent s;
    s.then(passLogo()).then(whenShowing(frmLogin, [] {
        auto& f = *frmLogin;
        // An ASSERT inside the lambda returns only from the lambda, leaving the window open;
        // s.done() then fails.
        ASSERT_TRUE(tabTo(f.lstStudents));
        EXPECT_EQ(f.lstStudents.ListIndex(), -1);
        // The names stand clear of the dotted mark that shows the list has the focus.
        for (const std::string& c : testsupport::clippedCaptions(f.window()))
            ADD_FAILURE() << c;
        // Login waits for a name, so the round holds the list and Skip Login.
        const std::vector<const platform::Control*> round = {&f.cmdSkip, &f.lstStudents};
        EXPECT_EQ(tabRound({&f.lstStudents, &f.cmdLogin, &f.cmdSkip}), round);
        // The first Down selects row 0 from no selection, and the second selects row 1, Bob.
        testsupport::pressKey(Qt::Key_Down);
        testsupport::pressKey(Qt::Key_Down);
        EXPECT_EQ(f.lstStudents.ListIndex(), 1);
        const std::vector<const platform::Control*> forward = {&f.cmdLogin, &f.cmdSkip, &f.lstStudents};
        EXPECT_EQ(tabRound({&f.lstStudents, &f.cmdLogin, &f.cmdSkip}), forward);
        const std::vector<const platform::Control*> backward = {&f.cmdSkip, &f.cmdLogin, &f.lstStudents};
        EXPECT_EQ(tabRound({&f.lstStudents, &f.cmdLogin, &f.cmdSkip}, Qt::ShiftModifier), backward);
        // Up and then Down leave Bob selected, and Return presses Login, the default button.
        testsupport::pressKey(Qt::Key_Up);
        testsupport::pressKey(Qt::Key_Down);
        testsupport::pressKey(Qt::Key_Return);
    }));
    frmLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(gStudentName, "Bob" + std::string(18, ' '));
    EXPECT_EQ(gStudentNum, 7);
    EXPECT_EQ(gRecordKeepingEnabled, 1);
}

TEST_F(SingleUserLogin, LoginWithoutANameWarnsAndSkipTurnsRecordsOff) {
    writeFile(kStudentsFile, studentRecord("Ann", 3));
    ScriptedStudent s;
    s.then(passLogo())
        .then(whenShowing(frmLogin,
                          [] {
                              // Login is enabled by hand with no name chosen, so that the click
                              // reaches the warning.
                              frmLogin->cmdLogin.setEnabled(true);
                              frmLogin->cmdLogin.click();
                          }))
        .answer(platform::vbOK)
        .then(whenShowing(frmLogin, [] { frmLogin->cmdSkip.click(); }));
    frmLogin->Show(platform::vbModal);
    EXPECT_EQ(s.boxesSeen(),
              std::vector<std::string>{"Be sure to select a student before clicking the LOGIN button"});
    EXPECT_EQ(gRecordKeepingEnabled, 0);
}

// With no student file, the first run shows the welcome, then Manage Student Names, where Cleo is
// added. Back at the log-in, one name is listed and none is selected. Cleo is saved as student 1.
TEST_F(SingleUserLogin, TheFirstRunWelcomesThenManagesNamesThenListsThem) {
    ScriptedStudent s;
    s.then(passLogo())
        .then(whenShowing(frmWelcome,
                          [] {
                              EXPECT_EQ(frmWelcome->Label1.Caption(), "Welcome to ZOD-UVIZEDE");
                              snapshot(*frmWelcome, "frmWelcome.png");
                              frmWelcome->cmdOK.click();
                          }))
        .then(whenShowing(frmStudents, [] { frmStudents->cmdStudent(1).click(); }))
        .then(whenShowing(frmAddStudent,
                          [] {
                              frmAddStudent->txtName.setText("Cleo");
                              frmAddStudent->cmdOK.click();
                          }))
        .then(whenShowing(frmStudents,
                          [] {
                              snapshot(*frmStudents, "frmStudents.png");
                              frmStudents->cmdMenu.click();
                          }))
        .then(whenShowing(frmLogin, [] {
            EXPECT_EQ(frmLogin->lstStudents.ListCount(), 1);
            EXPECT_EQ(frmLogin->lstStudents.ListIndex(), -1);
            EXPECT_FALSE(frmLogin->cmdLogin.Enabled());
            frmLogin->cmdSkip.click();
        }));
    frmLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Cleo", 1));
}

// A student list that cannot be read, or is not in the single-user layout (a class's list of
// network mode, a damaged file, one far longer than a full list), is named with what is wrong and
// where, with an icon, at start-up (nobody can log in, so the program ends) and in Manage Student
// Names, which offers no change; no change of the list ever writes it.
TEST_F(SingleUserLogin, AStudentListThatCannotBeUsedIsNamedWithItsCauseAndNeverWritten) {
    // Numbers are i % 100, so the hundredth record gets 0. 100 records × 25 bytes = 2500, over the
    // longest list of 99 × 25 = 2475.
    std::string hundred;
    for (int i = 1; i <= 100; ++i)
        hundred += studentRecord("S", i % 100);
    std::string network;
    // Each network row is 21 + 2 + 2 + 6 = 31 bytes. Three rows make 93 bytes, not a multiple of
    // 25. All 25 rows make 775 = 31 × 25, which passes the length check, so record 1 is the one
    // named.
    for (int i = 1; i <= 25; ++i)
        network += PadField("Student " + std::to_string(i), 21) + ZeroPadded(i, 2) + "12" + "WK^RA ";
    struct {
        const char* name;
        std::string bytes;
        const char* says;
    } const cases[] = {
        {"three network rows", network.substr(0, 93),
         "its length, 93 bytes, is not a whole number of 25-byte records"},
        {"network rows of a whole length", network, "record 1 does not read as a row of the student list"},
        {"a partial last record", studentRecord("Ann", 3) + "Bob            ",
         "its length, 40 bytes, is not a whole number of 25-byte records"},
        {"a single byte", "A", "its length, 1 byte, is not a whole number of 25-byte records"},
        {"typed with line ends", studentRecord("Ann", 1) + "\r\n" + std::string(23, ' '),
         "it holds line ends"},
        {"a hundred students", hundred, "it is 2500 bytes long, more than its longest list (2475 bytes)"},
        {"a folder of that name", {}, "Failed in attempt to read file STUDENTS.DAT (Is a directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case calls the fixture's SetUp and TearDown itself, so that it gets a folder of its
        // own.
        SetUp();
        // An empty byte string stands for the case where a folder carries the file's name.
        const bool folder = c.bytes.empty();
        if (folder)
            std::filesystem::create_directory(path(kStudentsFile));
        else
            writeFile(kStudentsFile, c.bytes);
        std::optional<platform::OpenBox> box;
        ScriptedStudent s;
        s.then(passLogo()).then([&] {
            box = platform::openBox();
            if (!box) return false;
            platform::answerBox(platform::vbOK);
            return true;
        });
        // Nobody can log in, so once the box is answered OK the log-in ends the program with
        // ProgramEnded.
        EXPECT_THROW(frmLogin->Show(platform::vbModal), platform::ProgramEnded);
        ASSERT_TRUE(box.has_value());
        EXPECT_NE(box->prompt.find(c.says), std::string::npos) << box->prompt;
        // The message must name the file by its full path, which the check builds with
        // weakly_canonical.
        EXPECT_NE(
            box->prompt.find("File: " + std::filesystem::weakly_canonical(path(kStudentsFile)).string()),
            std::string::npos);
        EXPECT_EQ(box->style & platform::vbCritical, platform::vbCritical);
        frmLogin.Unload();

        ScriptedStudent teacher;
        // Manage Student Names shows exactly one box, answered OK. Its list stays empty, and
        // Student buttons 1 to 4 are all disabled.
        teacher.answer(platform::vbOK);
        EXPECT_EQ(frmStudents->Label1(1).Caption(), "Student List: could not be read");
        EXPECT_EQ(frmStudents->lstStudents.ListCount(), 0);
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(frmStudents->cmdStudent(i).Enabled()) << i;
        EXPECT_EQ(teacher.boxesSeen().size(), 1u);
        frmStudents.Unload();

        // Each call that would change the list fails, and the file keeps its bytes.
        EXPECT_EQ(FileAddStudent("Cy"), AddResult::WriteFailed);
        EXPECT_EQ(FileEditStudent(1, "Anna"), StudentFileChange::Failed);
        EXPECT_EQ(FileDeleteStudent(1, 1), StudentFileChange::Failed);
        EXPECT_EQ(FileDeleteStudent(0, 2), StudentFileChange::Failed);
        // The folder is removed before TearDown.
        if (folder) {
            std::filesystem::remove(path(kStudentsFile));
        } else {
            EXPECT_EQ(readFile(kStudentsFile), c.bytes);
        }
        TearDown();
    }
}

// A student file far longer than any list (256 MB, ten million rows) is named from its length
// alone, in either mode, without being read into the list.
TEST_F(SingleUserLogin, AHugeStudentFileIsNamedFromItsLengthWithoutBeingRead) {
    // 256 << 20 = 268435456 bytes, the length named in the messages.
    constexpr int64_t kHuge = int64_t(256) << 20;
    writeFile(kStudentsFile, "");
    // truncate sets the file's length without writing its bytes.
    ASSERT_EQ(::truncate(path(kStudentsFile).c_str(), kHuge), 0);
    std::string problem;
    EXPECT_FALSE(ReadStudentRows(problem).has_value());
    EXPECT_NE(problem.find("it is 268435456 bytes long, more than its longest list (2475 bytes)"),
              std::string::npos)
        << problem;
    problem.clear();
    EXPECT_FALSE(ReadNetworkStudentRows(1, problem).has_value());
    EXPECT_NE(problem.find("it is 268435456 bytes long"), std::string::npos) << problem;
    EXPECT_EQ(FileAddStudent("Cy"), AddResult::WriteFailed);
    struct stat st {};
    ASSERT_EQ(::stat(path(kStudentsFile).c_str(), &st), 0);
    // The length is unchanged, which shows that the failed add wrote nothing.
    EXPECT_EQ(st.st_size, kHuge);
}

TEST_F(SingleUserLogin, ADamagedStudentNumberLogsNobodyInAsStudentZero) {
    // The number field is a letter, blanks, zero or negative; the record is 21 + 2 + 2 = 25 bytes.
    for (const char* number : {"x1", "  ", "0 ", "-1"}) {
        SCOPED_TRACE(number);
        SetUp();
        writeFile(kStudentsFile, PadField("Ann", 21) + number + "99");
        gStudentName.clear();
        gStudentNum = 0;
        ScriptedStudent s;
        s.then(passLogo())
            .then(whenShowing(frmLogin,
                              [] {
                                  frmLogin->lstStudents.setListIndex(0);
                                  frmLogin->cmdLogin.click();
                              }))
            .answer(platform::vbOK)
            .then(whenShowing(frmLogin, [] { frmLogin->cmdSkip.click(); }));
        frmLogin->Show(platform::vbModal);
        EXPECT_TRUE(s.done());
        ASSERT_EQ(s.boxesSeen().size(), 1u);
        EXPECT_NE(s.boxesSeen()[0].find("STUDENTS.DAT is damaged: its student number cannot be read"),
                  std::string::npos);
        EXPECT_EQ(gStudentName, "");
        EXPECT_EQ(gRecordKeepingEnabled, 0);
        TearDown();
    }
}

TEST_F(SingleUserLogin, AnUnreadableRecordsFileIsSaidAtOnceAndCancelStaysAtTheLogIn) {
    writeFile(kStudentsFile, studentRecord("Ann", 3));
    ::mkdir(path(kRecordsFile).c_str(), 0755);
    double asked = 0;
    std::string prompt;
    ScriptedStudent s;
    s.then(passLogo())
        .then(whenShowing(frmLogin,
                          [] {
                              frmLogin->lstStudents.setListIndex(0);
                              frmLogin->cmdLogin.click();
                          }))
        .then([&] {
            const auto box = platform::openBox();
            if (!box) return false;
            asked = platform::clockSeconds();
            prompt = box->prompt;
            platform::answerBox(platform::vbCancel);
            return true;
        })
        .then(whenShowing(frmLogin, [] { frmLogin->cmdSkip.click(); }));
    const double start = platform::clockSeconds();
    frmLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    // The box must appear less than a second after Show, with no waiting and retrying first.
    EXPECT_LT(asked - start, 1);
    EXPECT_EQ(prompt, "Failed in attempt to read file RECORDS.DAT (Is a directory).\r\n\r\nClick Retry "
                      "to try again, or Cancel to return to the log-in.");
    EXPECT_EQ(gStudentName, "");
    EXPECT_EQ(gRecordKeepingEnabled, 0);
}

// ---- Network log-in ----

class NetworkLogin : public RecordsTest {
  protected:
    // The fixture switches to network mode with two classes: Room 12 with "075", and Room 14 whose
    // field is blank. Ann (1) and Bob (2) are in class 12, and a second Ann (1) is in class 14.
    void SetUp() override {
        RecordsTest::SetUp();
        gversion = 3;
        gClassName.clear();
        gStudentName.clear();
        writeFile(kClassesFile, classRecord("Room 12", "075", 12) + classRecord("Room 14", "   ", 14));
        writeFile(kStudentsFile, networkStudent("Ann", 1, 12, "AB12") + networkStudent("Bob", 2, 12, "") +
                                     networkStudent("Ann", 1, 14, "ZZ"));
    }
    void TearDown() override {
        frmPassword.Unload();
        frmNetworkLogin.Unload();
        frmLogo.Unload();
        RecordsTest::TearDown();
    }
    // Selects a class row and, unless student is negative, a student row, then clicks Login.
    static ScriptedStudent::Step choose(int klass, int student) {
        return whenShowing(frmNetworkLogin, [klass, student] {
            frmNetworkLogin->lstClasses.setListIndex(klass);
            if (student >= 0) frmNetworkLogin->lstStudents.setListIndex(student);
            snapshot(*frmNetworkLogin, "frmNetworkLogin.png");
            frmNetworkLogin->cmdLogin.click();
        });
    }
    static ScriptedStudent::Step password(const char* text) {
        return whenShowing(frmPassword, [text] {
            frmPassword->txtPassword.setText(text);
            snapshot(*frmPassword, "frmPassword.png");
            frmPassword->cmdOK.click();
        });
    }
};

// Class row 0 is Room 12 and student row 1 is Bob. He has no password, so the password window
// never loads. The name is padded to 21 characters and the class to 25, and class 12 gives 75
// percent.
TEST_F(NetworkLogin, AStudentWithoutPasswordLogsInAndTheClassSetsThePercent) {
    ScriptedStudent s;
    s.then(passLogo()).then(choose(0, 1));
    frmNetworkLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(gClassName, PadField("Room 12", 25));
    EXPECT_EQ(gClassNum, 12);
    EXPECT_EQ(gStudentName, PadField("Bob", 21));
    EXPECT_EQ(gStudentNum, 2);
    EXPECT_EQ(gStudentPassword, "");
    EXPECT_EQ(gTestPassingPercent, 75);
    EXPECT_FALSE(frmPassword.isLoaded());
}

// "ab12" set as text is not upper-cased, so it fails like "AB13". "  AB12 " is accepted once
// trimmed, and "AB12" is what is stored.
TEST_F(NetworkLogin, TwoWrongPasswordsThenTheRightOne) {
    ScriptedStudent s;
    s.then(passLogo())
        .then(choose(0, 0))
        .then(password("AB13"))
        .answer(platform::vbOK)
        .then(password("ab12"))
        .answer(platform::vbOK)
        .then(password("  AB12 "));
    frmNetworkLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(s.boxesSeen(), (std::vector<std::string>{"Password is incorrect.", "Password is incorrect."}));
    EXPECT_EQ(gStudentPassword, "AB12");
    EXPECT_EQ(gStudentNum, 1);
    EXPECT_EQ(gClassNum, 12);
}

// Every wrong password is answered OK; after the third one the program ends.
TEST_F(NetworkLogin, ThreeWrongPasswordsEndTheProgram) {
    ScriptedStudent s;
    s.then(passLogo()).then(choose(0, 0));
    for (int i = 0; i < 3; ++i)
        s.then(password("X")).answer(platform::vbOK);
    EXPECT_THROW(frmNetworkLogin->Show(platform::vbModal), platform::ProgramEnded);
    EXPECT_EQ(s.boxesSeen().back(), "3 Password attempts have failed.");
}

// A stored password with a lower-case letter, a hyphen or a control character cannot be typed into
// the password box. So one box explains this, the password window never opens, and nobody logs in.
TEST_F(NetworkLogin, AStoredPasswordThatNoKeyCanTypeIsExplainedNotTriedThreeTimes) {
    for (const std::string& stored : {std::string("ab12"), std::string("A-B"), std::string(1, char(5))}) {
        SCOPED_TRACE(stored);
        SetUp();
        writeFile(kStudentsFile, networkStudent("Ann", 1, 12, stored));
        ScriptedStudent s;
        s.then(passLogo()).then(choose(0, 0)).answer(platform::vbOK).then(whenShowing(frmNetworkLogin, [] {
            frmNetworkLogin->cmdSkip.click();
        }));
        frmNetworkLogin->Show(platform::vbModal);
        EXPECT_TRUE(s.done());
        ASSERT_EQ(s.boxesSeen().size(), 1u);
        EXPECT_NE(s.boxesSeen()[0].find("Please ask your teacher to set the password again."),
                  std::string::npos);
        EXPECT_FALSE(frmPassword.isLoaded());
        EXPECT_EQ(gStudentNum, 0);
        TearDown();
    }
}

TEST_F(NetworkLogin, ADamagedStudentNumberIsReported) {
    // "?1" cannot be read as a student number.
    writeFile(kStudentsFile, PadField("Ann", 21) + "?1" + "12" + scrambled(""));
    ScriptedStudent s;
    s.then(passLogo()).then(choose(0, 0)).answer(platform::vbOK).then(whenShowing(frmNetworkLogin, [] {
        frmNetworkLogin->cmdSkip.click();
    }));
    frmNetworkLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    ASSERT_EQ(s.boxesSeen().size(), 1u);
    EXPECT_NE(s.boxesSeen()[0].find("its student number cannot be read"), std::string::npos);
    EXPECT_EQ(gStudentNum, 0);
}

// By keys alone: Tab to the classes, an arrow for the class, Tab to the names, arrows for the
// name, Enter for Login; in the password window Enter presses OK, and a wrong password counts as
// a try.
TEST_F(NetworkLogin, TheKeyboardAloneLogsInWithAPassword) {
    ScriptedStudent s;
    s.then(passLogo())
        .then(whenShowing(
            frmNetworkLogin,
            [] {
                auto& f = *frmNetworkLogin;
                // Login stays disabled until a name is chosen, so the round holds the two lists
                // and Skip.
                ASSERT_TRUE(tabTo(f.lstClasses));
                const std::vector<const platform::Control*> round = {&f.lstStudents, &f.cmdSkip,
                                                                     &f.lstClasses};
                EXPECT_EQ(tabRound({&f.lstClasses, &f.lstStudents, &f.cmdLogin, &f.cmdSkip}), round);
                testsupport::pressKey(Qt::Key_Down);
                EXPECT_EQ(f.lstClasses.ListIndex(), 0);
                EXPECT_EQ(f.lstStudents.ListCount(), 2);
                testsupport::pressKey(Qt::Key_Tab);
                testsupport::pressKey(Qt::Key_Down);
                EXPECT_EQ(f.lstStudents.ListIndex(), 0);
                testsupport::pressKey(Qt::Key_Return);
            }))
        .then(whenShowing(frmPassword,
                          [] {
                              // Typed keys go through the box's key filter, which upper-cases
                              // them; so "ab13" is tried as AB13, and "ab12" below passes as AB12.
                              testsupport::typeText("ab13");
                              testsupport::pressKey(Qt::Key_Return);
                          }))
        .answer(platform::vbOK)
        .then(whenShowing(frmPassword, [] {
            testsupport::typeText("ab12");
            testsupport::pressKey(Qt::Key_Return);
        }));
    frmNetworkLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{"Password is incorrect."});
    EXPECT_EQ(gClassNum, 12);
    EXPECT_EQ(gStudentName, PadField("Ann", 21));
    EXPECT_EQ(gStudentPassword, "AB12");
}

TEST_F(NetworkLogin, ThePasswordBoxTakesCapitalsAndDigitsOnly) {
    gStudentName = "Ann";
    FrmPassword& box = *frmPassword;
    // Sends the key through onKeyPress, which may change it or zero it. A zeroed key is dropped;
    // any other key is appended. For example, 'a' becomes 'A', ' ' and '.' are dropped, and key 8
    // removes the last character, taking "A1ZB" back to "A1Z".
    auto type = [&](int16_t key) {
        int16_t k = key;
        box.txtPassword.onKeyPress(k);
        if (k) box.txtPassword.setText(box.txtPassword.Text() + char(k));
    };
    for (char ch : std::string("a1 .Z-b"))
        type(ch);
    EXPECT_EQ(box.txtPassword.Text(), "A1ZB");
    type(8);
    EXPECT_EQ(box.txtPassword.Text(), "A1Z");
    EXPECT_EQ(box.Label1.Caption(), "Enter Password For:\rAnn");
}

TEST_F(NetworkLogin, OnlyTheChosenClassesStudentsAreListed) {
    ScriptedStudent s;
    s.then(passLogo())
        .then(whenShowing(frmNetworkLogin,
                          [] {
                              auto& f = *frmNetworkLogin;
                              // Room 14 gives 60 percent and lists only its own Ann.
                              f.lstClasses.setListIndex(1);
                              EXPECT_EQ(gTestPassingPercent, 60);
                              ASSERT_EQ(f.lstStudents.ListCount(), 1);
                              EXPECT_EQ(f.lstStudents.List(0).substr(0, 3), "Ann");
                              f.lstStudents.setListIndex(0);
                              // Another class empties the choice but leaves Login enabled; Login then asks
                              // for both.
                              f.lstClasses.setListIndex(0);
                              EXPECT_EQ(f.lstStudents.ListCount(), 2);
                              EXPECT_TRUE(f.cmdLogin.Enabled());
                              f.cmdLogin.click();
                          }))
        .answer(platform::vbOK)
        .then(whenShowing(frmNetworkLogin, [] { frmNetworkLogin->cmdSkip.click(); }));
    frmNetworkLogin->Show(platform::vbModal);
    EXPECT_EQ(s.boxesSeen(),
              std::vector<std::string>{"You must first select a class and then\rselect your name"});
    EXPECT_EQ(gRecordKeepingEnabled, 0);
    // Class 12 was chosen last, so the percent is 75 again, and nobody is logged in.
    EXPECT_EQ(gClassNum, 0);
    EXPECT_EQ(gTestPassingPercent, 75);
}

TEST_F(NetworkLogin, ABusyClassFolderIsSaidWithRetryOrCancelAndNeverEndsTheProgram) {
    writeFile(kRecordsFile, "C112021014090304012009005");
    // An exclusive flock on the lock file holds the class folder busy until the descriptor is
    // closed.
    int held = ::open(path(records::kLockFile).c_str(), O_RDWR | O_CREAT, 0644);
    ::flock(held, LOCK_EX);
    std::string lineSeen;
    const auto busyBox = [] {
        const auto box = platform::openBox();
        return box && box->prompt.rfind("The class folder is busy", 0) == 0;
    };
    ScriptedStudent s;
    s.then(passLogo())
        .then(choose(0, 1))
        .then([&] {
            // While the progress marks wait, the log-in window says so.
            const auto* line = frmNetworkLogin->window()->findChild<QLabel*>(platform::kBusyLineName);
            if (!line) return false;
            lineSeen = line->text().toStdString();
            return true;
        })
        .then([&] {
            if (!busyBox()) return false;
            platform::answerBox(platform::vbCancel);
            return true;
        })
        .then(whenShowing(frmNetworkLogin,
                          [] {
                              // Cancel went back to the log-in; nobody is logged in.
                              EXPECT_EQ(gStudentNum, 0);
                              EXPECT_EQ(gStudentName, "");
                              frmNetworkLogin->lstStudents.setListIndex(1);
                              frmNetworkLogin->cmdLogin.click();
                          }))
        .then([&] {
            if (!busyBox()) return false;
            ::close(held);
            platform::answerBox(platform::vbRetry);
            return true;
        });
    frmNetworkLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(lineSeen, "Waiting for the class folder...");
    EXPECT_EQ(gStudentName, PadField("Bob", 21));
    EXPECT_EQ(gStudentNum, 2);
    // Bob's progress is read from the record written before the log-in.
    EXPECT_EQ(gLessonStatus[3][4], "W");
}

// The lists the administrator prepares are read as they stand, from the class folder above the
// program's folder: a missing file is named with the place it was looked for and never made, and
// a file typed with line ends or cut short is named with what is wrong. Each ends the log-in.
TEST_F(NetworkLogin, AMissingOrMalformedClassListIsNamedWithWhereAndWhat) {
    // The class records are 32 bytes each: one record plus "Room 14" is 39 bytes, and 100 records
    // make 3200, over 99 × 32 = 3168.
    const std::string typed =
        classRecord("Room 12", "075", 12) + "\r\n" + classRecord("Room 14", "060", 14) + "\r\n";
    std::string many;
    for (int i = 1; i <= 100; ++i)
        many += classRecord("C", "060", i % 100);
    const struct {
        const char* name;
        std::optional<std::string> classes;
        std::string message; // with {path} for the file's full path
    } cases[] = {
        {"missing", std::nullopt,
         "The file CLASSES.DAT was not found.\r\n\r\nIt was looked for at:\r\n{path}\r\n\r\n"
         "The school's administrator prepares this file; the program does not create it."},
        {"typed with line ends", typed,
         "The file CLASSES.DAT cannot be read: it holds line ends (CR or LF characters). Its records must "
         "follow one another with no line ends.\r\n\r\nFile: {path}"},
        {"cut short", classRecord("Room 12", "075", 12) + "Room 14",
         "The file CLASSES.DAT cannot be read: its length, 39 bytes, is not a whole number of 32-byte "
         "records.\r\n\r\nFile: {path}"},
        {"more than 99 classes", many,
         "The file CLASSES.DAT cannot be read: it is 3200 bytes long, more than its longest list (3168 "
         "bytes).\r\n\r\nFile: {path}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string classFolder = gDataPath;
        std::filesystem::create_directory(classFolder + "calvexa");
        // The data path goes through a subfolder and back up with "..", so the message has to show
        // the resolved path of the class folder.
        gDataPath = classFolder + "calvexa/../";
        std::filesystem::remove(path(kClassesFile));
        if (c.classes) writeFile(kClassesFile, *c.classes);
        ScriptedStudent s;
        s.then(passLogo()).answer(platform::vbOK);
        EXPECT_THROW(frmNetworkLogin->Show(platform::vbModal), platform::ProgramEnded);
        const std::string full = (std::filesystem::canonical(classFolder) / kClassesFile).string();
        std::string expected = c.message;
        // Six characters is the length of "{path}".
        if (const auto at = expected.find("{path}"); at != std::string::npos) expected.replace(at, 6, full);
        EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{expected});
        // The missing file is still missing afterwards, so the program never created it.
        EXPECT_EQ(std::filesystem::exists(full), c.classes.has_value());
        TearDown();
    }
}

// STUDENTS.DAT typed in an editor, each student on a line of its own: read as records it would
// list one student of four; it is named instead, and a missing one is not made.
TEST_F(NetworkLogin, AStudentListTypedWithLineEndsOrMissingIsNamedWhenAClassIsChosen) {
    std::string typed;
    for (int i = 1; i <= 4; ++i)
        typed += networkStudent("Student " + std::to_string(i), i, 12, "") + "\r\n";
    for (const std::optional<std::string>& students :
         {std::optional<std::string>(typed), std::optional<std::string>()}) {
        SCOPED_TRACE(students ? "typed" : "missing");
        SetUp();
        std::filesystem::remove(path(kStudentsFile));
        if (students) writeFile(kStudentsFile, *students);
        ScriptedStudent s;
        s.then(passLogo())
            .then(whenShowing(frmNetworkLogin,
                              [] {
                                  // The class is selected first and its click handler run after,
                                  // as a mouse click does: the program's end, an exception here,
                                  // then leaves through our frames only, never through the
                                  // list's own signal, which cannot pass it on without leaking.
                                  platform::ListBox& classes = frmNetworkLogin->lstClasses;
                                  // The handler is taken out while the row is selected, then put
                                  // back and run by click(); this way one row is chosen and its
                                  // handler runs exactly once.
                                  const auto onClick = std::exchange(classes.onClick, nullptr);
                                  classes.setListIndex(0);
                                  classes.onClick = onClick;
                                  classes.click();
                              }))
            .answer(platform::vbOK);
        EXPECT_THROW(frmNetworkLogin->Show(platform::vbModal), platform::ProgramEnded);
        ASSERT_EQ(s.boxesSeen().size(), 1u);
        const std::string shown = s.boxesSeen()[0];
        EXPECT_EQ(shown.rfind(students ? "The file STUDENTS.DAT cannot be read: it holds line ends"
                                       : "The file STUDENTS.DAT was not found.",
                              0),
                  0u)
            << shown;
        // The message names STUDENTS.DAT by its full path inside the data folder.
        EXPECT_NE(shown.find((std::filesystem::canonical(gDataPath) / kStudentsFile).string()),
                  std::string::npos);
        EXPECT_EQ(exists(kStudentsFile), students.has_value());
        TearDown();
    }
}

// ---- Work of a student who leaves the list while it waits or is saved ----

std::string dataFileBytes(const std::string& name) {
    // Reads the whole file as bytes; a file that is missing gives an empty string.
    std::ifstream in(DataFile(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Logs in the student of that row of the log-in window of the mode (of class 12 in network mode).
void logIn(int row) {
    gStudentName.clear();
    gStudentNum = 0;
    ScriptedStudent s;
    s.then(passLogo());
    // Network mode always chooses class row 0, class 12, before the student row.
    if (gversion == 3) {
        s.then(whenShowing(frmNetworkLogin, [row] {
            frmNetworkLogin->lstClasses.setListIndex(0);
            frmNetworkLogin->lstStudents.setListIndex(row);
            frmNetworkLogin->cmdLogin.click();
        }));
        frmNetworkLogin->Show(platform::vbModal);
    } else {
        s.then(whenShowing(frmLogin, [row] {
            frmLogin->lstStudents.setListIndex(row);
            frmLogin->cmdLogin.click();
        }));
        frmLogin->Show(platform::vbModal);
    }
    EXPECT_TRUE(s.done());
}

// Two practice records and a diagnostic result of the logged-in student, made while RECORDS.DAT and
// Diag.dat cannot be written: the student gives up on each, and each waits in its pending file
// under the student's name.
void giveUpOnEverySave(const std::string& name) {
    // Writes to any path ending in the records or diagnostic file name fail with EACCES; every
    // other write goes through.
    records::setWriteFault([](const std::string& p) {
        return p.ends_with(kRecordsFile) || p.ends_with(kDiagFile) ? EACCES : 0;
    });
    ScriptedStudent s;
    // Each of the three saves is given up with Cancel, and the box that follows is answered OK.
    for (int save = 0; save < 3; ++save)
        s.answer(platform::vbCancel).answer(platform::vbOK);
    for (int save = 0; save < 2; ++save) {
        gPracticeAttempted = 1;
        gPracticeCorrect = 1;
        SavePracticeRecord();
    }
    SaveDiagnosticRecord(-1, std::string(30, 'A'), std::string(30, 'B'));
    records::setWriteFault({});
    EXPECT_TRUE(s.done());
    const std::string owner = PadField(name, 21) + "\r\n";
    const std::string records = dataFileBytes(records::kRecordsPendingFile);
    // Each pending record is 25 bytes followed by the owner line of 21 + 2 = 23 bytes, so two of
    // them make 2 × 48 = 96 bytes. The result takes 72 + 23 = 95 bytes.
    ASSERT_EQ(records.size(), 2 * (25 + owner.size()));
    EXPECT_EQ(records.substr(25, owner.size()), owner);
    EXPECT_TRUE(records.ends_with(owner));
    const std::string result = dataFileBytes(records::kDiagPendingFile);
    EXPECT_EQ(result.size(), 72 + owner.size());
    EXPECT_TRUE(result.ends_with(owner));
}

// The start-up after the student was deleted and the number given to a newcomer: what waited is
// not written, and the teacher is told.
void startAgainDroppingWhatWaits() {
    // A new start: nobody is logged in yet.
    ResetStudentsState();
    // With record keeping off, nothing is filed for anyone while the folder is prepared.
    gRecordKeepingEnabled = 0;
    ScriptedStudent teacher;
    teacher.answer(platform::vbOK).answer(platform::vbOK);
    // The start reads the pending files, drops what no longer matches the list, and reports that
    // in two boxes. The data files stay empty.
    records::PrepareDataFolder();
    EXPECT_EQ(
        teacher.boxesSeen(),
        std::vector<std::string>({"2 records kept earlier in RECORDS.PND were not written to RECORDS.DAT: "
                                  "their students are no longer on the student list under the same number.",
                                  "1 record kept earlier in Diag.PND was not written to Diag.dat: its "
                                  "student is no longer on the student list under the same number."}));
    EXPECT_EQ(dataFileBytes(kRecordsFile), "");
    EXPECT_EQ(dataFileBytes(kDiagFile), "");
}

// Ben gives up on saving his work; another program deletes him and gives his number to Zed; at the
// next start none of Ben's work reaches Zed, who logs in to no progress marks.
TEST_F(SingleUserLogin, WorkThatWaitedForAStudentReplacedElsewhereNeverReachesTheNewcomer) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben Baker", 2));
    // Row 1 is Ben Baker, number 2.
    logIn(1);
    ASSERT_EQ(gStudentName, PadField("Ben Baker", 21));
    giveUpOnEverySave("Ben Baker");
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Zed New", 2));
    startAgainDroppingWhatWaits();
    logIn(1);
    EXPECT_EQ(gStudentName, PadField("Zed New", 21));
    // Zed inherits no progress mark from Ben's dropped work.
    EXPECT_EQ(gLessonStatus[3][4], "");
}

// The same in a class folder: the administrator replaces Bob by Zed under number 2 of class 12.
TEST_F(NetworkLogin, WorkThatWaitedForAStudentReplacedByTheAdministratorNeverReachesTheNewcomer) {
    logIn(1);
    ASSERT_EQ(gStudentName, PadField("Bob", 21));
    giveUpOnEverySave("Bob");
    const std::string list = networkStudent("Ann", 1, 12, "AB12") + networkStudent("Zed", 2, 12, "") +
                             networkStudent("Ann", 1, 14, "ZZ");
    writeFile(kStudentsFile, list);
    startAgainDroppingWhatWaits();
    logIn(1);
    EXPECT_EQ(gStudentName, PadField("Zed", 21));
    EXPECT_EQ(gLessonStatus[3][4], "");
    // The class list keeps exactly the bytes the administrator wrote.
    EXPECT_EQ(readFile(kStudentsFile), list);
}

// The administrator corrects Bob's name, gives his number to a newcomer, moves him to another class
// or deletes him while he works: each save checks his class, number and name against the class's
// list first. A corrected name is offered to him; otherwise nothing is filed under the number and he
// is told why. The list is read, never written.
TEST_F(NetworkLogin, ASaveChecksTheStudentAgainstTheClassListAndFilesNothingUnderAnother) {
    const std::string others = networkStudent("Ann", 1, 12, "AB12") + networkStudent("Ann", 1, 14, "ZZ");
    const std::string ended = ".\r\n\r\nNothing more is recorded for Bob. The log-in window opens when the "
                              "menu shows again.";
    struct {
        const char* name;
        std::string list;
        std::vector<int> answers;
        std::string said; // the last message, before what is lost
    } const cases[] = {
        {"name corrected",
         others + networkStudent("Bobby", 2, 12, ""),
         {platform::vbYes},
         "The student list now shows the name Bobby for student number 2, where it showed Bob when you "
         "logged "
         "in.\r\n\r\nAre you Bobby?"},
        {"number given to a newcomer",
         others + networkStudent("Zed", 2, 12, ""),
         {platform::vbNo, platform::vbOK},
         "Student number 2 is now Zed on the student list, not Bob, so "},
        {"moved to another class",
         others + networkStudent("Bob", 2, 14, ""),
         {platform::vbOK},
         "Bob is no longer on the student list, so "},
        {"deleted", others, {platform::vbOK}, "Bob is no longer on the student list, so "},
    };
    for (bool diagnostic : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (diagnostic ? ", diagnostic result" : ", practice"));
            SetUp();
            logIn(1);
            writeFile(kStudentsFile, c.list);
            ScriptedStudent s;
            for (int answer : c.answers)
                s.answer(answer);
            saveWork(diagnostic);
            EXPECT_TRUE(s.done());
            // Only the corrected-name case is answered Yes first, so only then is the work filed.
            const bool written = c.answers.front() == platform::vbYes;
            const std::string lost =
                diagnostic ? "this result cannot be saved" : "this work cannot be recorded";
            EXPECT_EQ(s.boxesSeen().back(), written ? c.said : c.said + lost + ended);
            // A filed record begins "C11202"; otherwise the file stays empty.
            EXPECT_EQ(readFile(diagnostic ? kDiagFile : kRecordsFile).substr(0, 6), written ? "C11202" : "");
            EXPECT_EQ(gStudentName, written ? PadField("Bobby", 21) : "");
            EXPECT_EQ(readFile(kStudentsFile), c.list);
            TearDown();
        }
}

// The administrator corrects Bob to Bobby, which he takes, then to Robert: the second question names
// Bobby, the name he has now, and the name he logged in with.
TEST_F(NetworkLogin, ASecondCorrectionAsksAboutTheNameTheStudentTookLast) {
    const std::string others = networkStudent("Ann", 1, 12, "AB12") + networkStudent("Ann", 1, 14, "ZZ");
    logIn(1);
    ScriptedStudent s;
    // Two corrections in a row: each is written to the list, answered Yes, and followed by a
    // diagnostic save that asks the question.
    for (const char* name : {"Bobby", "Robert"}) {
        writeFile(kStudentsFile, others + networkStudent(name, 2, 12, ""));
        s.answer(platform::vbYes);
        saveWork(true);
    }
    EXPECT_TRUE(s.done());
    EXPECT_EQ(s.boxesSeen(),
              (std::vector<std::string>{
                  "The student list now shows the name Bobby for student number 2, where it showed Bob when "
                  "you logged in.\r\n\r\nAre you Bobby?",
                  "The student list now shows the name Robert for student number 2, where it showed Bobby, "
                  "your name since it was changed after you logged in as Bob.\r\n\r\nAre you Robert?"}));
    EXPECT_EQ(readFile(kDiagFile).substr(0, 6), "C11202");
    // The name taken at the second question becomes the logged-in name.
    EXPECT_EQ(gStudentName, PadField("Robert", 21));
}

} // namespace
