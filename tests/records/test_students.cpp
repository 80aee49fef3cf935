#include "list_on_screen.h"
#include "records_fixture.h"

#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/diagfile.h"
#include "records/frmAddStudent.h"
#include "records/frmDiagnostics.h"
#include "records/frmLogin.h"
#include "records/frmStudents.h"
#include "records/sharedfolder.h"
#include "records/students.h"
#include "shell/frmLogo.h"

#include "platform/busy.h"
#include "platform/screen.h"
#include "support/keyboard.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace {

using testsupport::ScriptedStudent;

class StudentNames : public RecordsTest {
  protected:
    void TearDown() override {
        frmDiagnostics.Unload();
        frmAddStudent.Unload();
        frmStudents.Unload();
        frmLogin.Unload();
        frmLogo.Unload();
        RecordsTest::TearDown();
    }
    // The dialog is open and waiting for the name.
    static bool dialogOpen() { return frmAddStudent.isLoaded() && frmAddStudent->Visible(); }
    // Types into the name box as a student would (also characters outside the code page).
    static ScriptedStudent::Step typeAndOk(const QString& name) {
        return [name] {
            if (!dialogOpen() || platform::openBox()) return false;
            qobject_cast<QLineEdit*>(frmAddStudent->txtName.widget())->setText(name);
            frmAddStudent->cmdOK.click();
            return true;
        };
    }
    static ScriptedStudent::Step cancel() {
        return [] {
            if (!dialogOpen() || platform::openBox()) return false;
            frmAddStudent->cmdCancel.click();
            return true;
        };
    }
    void add(const QString& name) {
        ScriptedStudent s;
        s.then(typeAndOk(name));
        frmStudents->cmdStudent(1).click();
        EXPECT_TRUE(s.done());
    }
    void select(int row) { frmStudents->lstStudents.setListIndex(row); }
    // Reads out and answers a message box when one is open, whichever step of a script is next.
    static bool answeredBox(std::vector<std::string>& said) {
        const auto open = platform::openBox();
        if (!open) return false;
        said.push_back(open->prompt);
        platform::answerBox(platform::vbOK);
        return true;
    }
    // The names in the student list of Manage Student Names, in its order.
    static std::vector<std::string> namesListed() {
        std::vector<std::string> names;
        for (int i = 0; i < frmStudents->lstStudents.ListCount(); ++i)
            names.push_back(platform::Trim(frmStudents->lstStudents.List(i).substr(0, 21)));
        return names;
    }
    // The names in the teacher's Manage Diagnostic Test Results window.
    static std::vector<std::string> diagnosticNamesShown() {
        std::vector<std::string> names;
        for (int i = 0; i < frmDiagnostics->lstStudents.ListCount(); ++i)
            names.push_back(platform::Trim(frmDiagnostics->lstStudents.List(i).substr(0, 21)));
        frmDiagnostics.Unload();
        return names;
    }
};

TEST_F(StudentNames, TheFirstNameIsStudentOne) {
    add("Maria Lopez");
    EXPECT_EQ(readFile(kStudentsFile), "Maria Lopez          1 99");
    EXPECT_EQ(frmStudents->lstStudents.ListCount(), 1);
    EXPECT_EQ(frmStudents->lstStudents.ListIndex(), -1);
    EXPECT_TRUE(frmStudents->cmdStudent(4).Enabled());
    EXPECT_FALSE(frmStudents->cmdStudent(2).Enabled());
}

TEST_F(StudentNames, ANewStudentTakesTheLowestFreeNumberAtTheEnd) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bob", 2) + studentRecord("Cy", 3));
    writeFile(kRecordsFile, "C199011014090304012009005C199021014090304012009005");
    writeFile(kStudentsWorkFile, std::string(100, 'z'));
    select(1);
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmStudents->cmdStudent(3).click();
    EXPECT_EQ(s.boxesSeen().at(0),
              "Are you sure you want to delete this student?\r\n\r\n" + PadField("Bob", 21) +
                  "\r\n\r\nThe student's records and diagnostic test results are erased too.");
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann", 1) + studentRecord("Cy", 3));
    EXPECT_EQ(readFile(kRecordsFile), "C199011014090304012009005");
    // The work file holds the kept records, with its older tail behind them.
    EXPECT_EQ(readFile(kStudentsWorkFile),
              studentRecord("Ann", 1) + studentRecord("Cy", 3) + std::string(50, 'z'));
    add("Dee");
    EXPECT_EQ(readFile(kStudentsFile),
              studentRecord("Ann", 1) + studentRecord("Cy", 3) + studentRecord("Dee", 2));
}

TEST_F(StudentNames, ATakenNameIsRefusedInAnyCaseAndTheDialogStays) {
    writeFile(kStudentsFile, studentRecord("Ann Lee", 1));
    ScriptedStudent s;
    s.then(typeAndOk("  ann LEE ")).answer(platform::vbOK).then(cancel());
    frmStudents->cmdStudent(1).click();
    EXPECT_EQ(s.boxesSeen().at(0),
              "Another student already has the name \"ann LEE\".\r\n\r\nPlease try another name.");
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann Lee", 1));
}

// Typed from the keyboard: Enter presses OK, and after the refusal the typing goes on in the
// name box.
TEST_F(StudentNames, KeyboardStudentTypesEnterAndKeepsTypingAfterARefusal) {
    using testsupport::pressKey;
    using testsupport::typeText;
    writeFile(kStudentsFile, studentRecord("Ann Lee", 1));
    ScriptedStudent s;
    s.then([] {
         if (!dialogOpen() || platform::openBox()) return false;
         typeText("ann lee");
         pressKey(Qt::Key_Return);
         return true;
     })
        .answer(platform::vbOK)
        .then([] {
            if (!dialogOpen() || platform::openBox()) return false;
            typeText("n");
            pressKey(Qt::Key_Return);
            return true;
        });
    frmStudents->cmdStudent(1).click();
    EXPECT_TRUE(s.done());
    ASSERT_EQ(s.boxesSeen().size(), 1u);
    EXPECT_EQ(s.boxesSeen()[0].substr(0, 45), "Another student already has the name \"ann lee");
    EXPECT_FALSE(frmAddStudent.isLoaded());
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann Lee", 1) + studentRecord("ann leen", 2));
}

TEST_F(StudentNames, RenamingToAnotherStudentsNameIsRefusedAndANewNameIsStored) {
    writeFile(kStudentsFile, studentRecord("Ann Lee", 1) + studentRecord("Bob", 2));
    select(1);
    {
        ScriptedStudent s;
        s.then(typeAndOk("ANN LEE"))
            .answer(platform::vbOK)
            .then(typeAndOk(QString::fromLatin1("Ann\xA0Lee")))
            .answer(platform::vbOK)
            .then(typeAndOk("Robert"));
        frmStudents->cmdStudent(2).click();
        EXPECT_EQ(frmAddStudent.isLoaded(), false);
        EXPECT_EQ(
            s.boxesSeen(),
            (std::vector<std::string>{
                "Another student already has the name \"ANN LEE\".\r\n\r\nPlease try another name.",
                "Another student already has the name \"Ann\xA0Lee\".\r\n\r\nPlease try another name."}));
    }
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann Lee", 1) + studentRecord("Robert", 2));
}

TEST_F(StudentNames, ANameOutsideTheCodePageIsRefusedNeverWrittenAsUtf8) {
    ScriptedStudent s;
    s.then(typeAndOk(QString::fromUtf8("Zo\u0142 \u4e2d")))
        .answer(platform::vbOK)
        .then(typeAndOk(QString::fromUtf8("Jos\u00e9")));
    frmStudents->cmdStudent(1).click();
    ASSERT_EQ(s.boxesSeen().size(), 1u);
    // The message says which character cannot be stored, though it cannot show it.
    EXPECT_EQ(s.boxesSeen()[0].rfind("The character after \"Zo\" cannot be stored in the student file", 0),
              0u);
    // An accented letter of the code page is one byte.
    EXPECT_EQ(readFile(kStudentsFile), PadField(std::string("Jos") + char(0xE9), 21) + "1 99");
}

TEST_F(StudentNames, ANameWithControlCharactersIsRefusedWithAMessage) {
    for (const char* bad : {"Ann\tLee", "Ann\x1b", "Ann\nLee", "Ann\rLee", "\x01Bob", "Cy\x7f"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(bad)));
        ScriptedStudent s;
        s.then(typeAndOk(QString::fromLatin1(bad))).answer(platform::vbOK).then(cancel());
        frmStudents->cmdStudent(1).click();
        ASSERT_EQ(s.boxesSeen().size(), 1u);
        EXPECT_EQ(s.boxesSeen()[0].rfind(
                      "A student name cannot hold tabs, line breaks or other control characters.", 0),
                  0u);
        EXPECT_EQ(readFile(kStudentsFile), "");
    }
}

TEST_F(StudentNames, ABlankNameOrCancelChangesNothing) {
    ScriptedStudent s;
    s.then(typeAndOk("   "));
    frmStudents->cmdStudent(1).click();
    ScriptedStudent s2;
    s2.then(cancel());
    frmStudents->cmdStudent(1).click();
    EXPECT_EQ(readFile(kStudentsFile), "");
}

TEST_F(StudentNames, EditAndDeleteWithoutASelectionSaySo) {
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    // The buttons are disabled while no row is chosen; enabled, they still refuse to guess.
    frmStudents->SetButtonStates(1, 1, 1, 1);
    ScriptedStudent s;
    s.answer(platform::vbOK).answer(platform::vbOK);
    frmStudents->cmdStudent(2).click();
    frmStudents->cmdStudent(3).click();
    EXPECT_EQ(s.boxesSeen(),
              (std::vector<std::string>{"You must select a student from the class roster.",
                                        "You must select a student to delete from the class roster."}));
}

TEST_F(StudentNames, AnsweringNoKeepsEverythingAndClearsTheSelection) {
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    writeFile(kRecordsFile, "C199011014090304012009005");
    select(0);
    ScriptedStudent s;
    s.answer(platform::vbNo);
    frmStudents->cmdStudent(3).click();
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann", 1));
    EXPECT_EQ(readFile(kRecordsFile), "C199011014090304012009005");
    EXPECT_EQ(frmStudents->lstStudents.ListIndex(), -1);
    EXPECT_FALSE(frmStudents->cmdStudent(2).Enabled());
    EXPECT_FALSE(frmStudents->cmdStudent(3).Enabled());
}

// A student deleted, then a new one given the freed number: the teacher's diagnostic window
// shows no result under the new name, and RECORDS.DAT and Diag.dat lose the old student's lines
// while the folder's lock is held.
TEST_F(StudentNames, ANewStudentOnAFreedNumberInheritsNoDiagnosticResult) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bob", 2) + studentRecord("Cy", 3));
    writeFile(kRecordsFile, "C199011014090304012009005C199021014090304012009005");
    writeFile(kDiagFile, diagResult(2) + diagResult(1) + diagResult(3));
    std::vector<std::string> rewrittenUnlocked;
    records::setWriteFault([&](const std::string& p) {
        if (!folderLockFree()) return false;
        rewrittenUnlocked.push_back(p);
        return false;
    });
    select(1);
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmStudents->cmdStudent(3).click();
    records::setWriteFault({});
    EXPECT_EQ(s.boxesSeen().size(), 1u);
    EXPECT_EQ(rewrittenUnlocked, std::vector<std::string>{});
    EXPECT_EQ(readFile(kRecordsFile), "C199011014090304012009005");
    EXPECT_EQ(readFile(kDiagFile), diagResult(1) + diagResult(3));
    add("Dee");
    EXPECT_EQ(readFile(kStudentsFile),
              studentRecord("Ann", 1) + studentRecord("Cy", 3) + studentRecord("Dee", 2));
    EXPECT_EQ(diagnosticNamesShown(), (std::vector<std::string>{"Ann", "Cy"}));
}

TEST_F(StudentNames, ClearingAllSaysWhatGoesAndEmptiesNamesRecordsAndResults) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bob", 2));
    writeFile(kRecordsFile, "C199011014090304012009005");
    writeFile(kDiagFile, diagResult(1) + diagResult(2));
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmStudents->cmdStudent(4).click();
    EXPECT_EQ(s.boxesSeen().at(0),
              "Are you sure you want to clear ALL student names?\r\n\r\n"
              "The records and diagnostic test results of every student are erased too.");
    EXPECT_EQ(readFile(kStudentsFile), "");
    EXPECT_EQ(readFile(kRecordsFile), "");
    EXPECT_EQ(readFile(kDiagFile), "");
    EXPECT_EQ(frmStudents->lstStudents.ListCount(), 0);
    EXPECT_FALSE(frmStudents->cmdStudent(4).Enabled());
    add("New Class");
    EXPECT_EQ(diagnosticNamesShown(), std::vector<std::string>{});
}

// Whichever file cannot be written, a deleted student, or a cleared list, stays in the list, and
// the message says what did change.
TEST_F(StudentNames, AFailedRewriteLeavesTheOldFilesWhole) {
    const std::string students = studentRecord("Ann", 1) + studentRecord("Bob", 2);
    const std::string recs = "C199011014090304012009005C199021014090304012009005";
    const std::string results = diagResult(1) + diagResult(2);
    constexpr int kDelete = 3, kClear = 4;
    struct {
        int command;
        std::string failing;
        const char* message;
        std::string recordsAfter;
        std::string resultsAfter;
    } const cases[] = {
        {kDelete, kRecordsFile,
         "The file RECORDS.DAT could not be written (Operation not permitted).\r\n\r\nNothing was changed.",
         recs, results},
        {kDelete, kDiagFile,
         "The records in RECORDS.DAT were erased, but the file Diag.dat could not be written (Operation not "
         "permitted), so it is unchanged.",
         recs.substr(0, 25), results},
        {kDelete, kStudentsFile,
         "The student's records and diagnostic test results were erased, but the file "
         "STUDENTS.DAT could not be written (Operation not permitted), so the name stays in the list.",
         recs.substr(0, 25), diagResult(1)},
        {kClear, kRecordsFile,
         "The file RECORDS.DAT could not be written (Operation not permitted).\r\n\r\nNothing was changed.",
         recs, results},
        {kClear, kStudentsFile,
         "The records and diagnostic test results of every student were erased, but the file STUDENTS.DAT "
         "could not be written (Operation not permitted), so the names stay in the list.\r\n\r\n"
         "Check that the data folder can be written to, then clear the list again.",
         "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.command == kDelete ? "delete, failing " : "clear, failing ") + c.failing);
        writeFile(kStudentsFile, students);
        writeFile(kRecordsFile, recs);
        writeFile(kDiagFile, results);
        const std::string failing = c.failing;
        records::setWriteFault([failing](const std::string& p) { return p.ends_with("/" + failing); });
        select(1);
        ScriptedStudent s;
        s.answer(platform::vbYes).answer(platform::vbOK);
        frmStudents->cmdStudent(int16_t(c.command)).click();
        ASSERT_EQ(s.boxesSeen().size(), 2u);
        EXPECT_EQ(s.boxesSeen()[1].rfind(c.message, 0), 0u) << s.boxesSeen()[1];
        EXPECT_EQ(readFile(kStudentsFile), students);
        EXPECT_EQ(frmStudents->lstStudents.ListCount(), 2);
        EXPECT_EQ(readFile(kRecordsFile), c.recordsAfter);
        EXPECT_EQ(readFile(kDiagFile), c.resultsAfter);
        for (const QString& f : QDir(QString::fromStdString(gDataPath)).entryList(QDir::Files))
            EXPECT_FALSE(f.contains(".DAT.", Qt::CaseInsensitive)) << "work file left: " << f.toStdString();
    }
}

// A data file that cannot even be read (a folder has its name, which stops root too) is said to be
// unreadable, in the words its readers use, not unwritable; a student is deleted from neither file.
TEST_F(StudentNames, ADeleteThatCannotReadAFileSaysSo) {
    const std::string students = studentRecord("Ann", 1) + studentRecord("Bob", 2);
    const std::string recs = "C199011014090304012009005C199021014090304012009005";
    const struct {
        std::string unreadable;
        const char* message;
        std::string recordsAfter;
    } cases[] = {
        {kRecordsFile, "Failed in attempt to read file RECORDS.DAT (Is a directory).", ""},
        {kDiagFile,
         "The records in RECORDS.DAT were erased, but the file Diag.dat could not be read (Is a directory), "
         "so "
         "it is unchanged.\r\n\r\nCheck that the file can be read, then try again.",
         recs.substr(0, 25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unreadable);
        SetUp();
        writeFile(kStudentsFile, students);
        writeFile(kRecordsFile, recs);
        writeFile(kDiagFile, diagResult(1) + diagResult(2));
        ASSERT_TRUE(QFile::remove(QString::fromStdString(path(c.unreadable))));
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path(c.unreadable))));
        select(1);
        ScriptedStudent s;
        s.answer(platform::vbYes).answer(platform::vbOK);
        frmStudents->cmdStudent(3).click();
        ASSERT_EQ(s.boxesSeen().size(), 2u);
        EXPECT_EQ(s.boxesSeen()[1], c.message);
        EXPECT_EQ(readFile(kStudentsFile), students);
        if (c.unreadable == kDiagFile) {
            EXPECT_EQ(readFile(kRecordsFile), c.recordsAfter);
        }
        QDir().rmdir(QString::fromStdString(path(c.unreadable)));
    }
}

// Another program put a class's student list of network mode (31-byte records) in the folder after
// the list was shown: clearing it changes nothing, and the records and results stay.
TEST_F(StudentNames, AListThatCannotBeReadIsNeitherClearedNorAreItsRecordsErased) {
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    ASSERT_EQ(frmStudents->lstStudents.ListCount(), 1);
    const std::string networkList = "Ann Smith            0101WK^RA Ben Jones            0201      ";
    const std::string recs = "C101011014090304012009005";
    writeFile(kStudentsFile, networkList);
    writeFile(kRecordsFile, recs);
    writeFile(kDiagFile, diagResult(1));
    ScriptedStudent s;
    s.answer(platform::vbYes).answer(platform::vbOK);
    frmStudents->cmdStudent(4).click();
    ASSERT_EQ(s.boxesSeen().size(), 2u);
    EXPECT_EQ(s.boxesSeen()[1].rfind("The file STUDENTS.DAT cannot be used", 0), 0u) << s.boxesSeen()[1];
    EXPECT_EQ(readFile(kStudentsFile), networkList);
    EXPECT_EQ(readFile(kRecordsFile), recs);
    EXPECT_EQ(readFile(kDiagFile), diagResult(1));
}

// The text of the waiting line at the foot of the window, or "" when none is shown.
std::string waitingLineOf(platform::Form& form) {
    const auto* line = form.window()->findChild<QLabel*>(platform::kBusyLineName);
    return line && line->isVisible() ? line->text().toStdString() : std::string();
}

// Another program holding the data folder's lock until released.
class FolderHolder {
  public:
    explicit FolderHolder(const std::string& lockPath)
        : fd_(::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644)) {
        ::flock(fd_, LOCK_EX);
    }
    ~FolderHolder() { release(); }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

TEST_F(StudentNames, WhileANameWaitsForTheFolderNoSecondChangeStartsAndEachIsWrittenOnce) {
    struct {
        const char* name;
        // Tries the second change while the first waits; done again once the first is written.
        std::function<void()> second;
        bool asksName;
        std::string after;
    } const cases[] = {
        {"two adds", [] { frmStudents->cmdStudent(1).click(); }, true,
         studentRecord("Ann", 1) + studentRecord("Gina Third", 2) + studentRecord("Hank Fourth", 3)},
        {"an add then a rename",
         [] {
             frmStudents->lstStudents.setListIndex(0);
             frmStudents->cmdStudent(2).click();
         },
         true, studentRecord("Hank Fourth", 1) + studentRecord("Gina Third", 2)},
        {"an add then a delete",
         [] {
             frmStudents->lstStudents.setListIndex(0);
             frmStudents->cmdStudent(3).click();
         },
         false, studentRecord("Gina Third", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 1));
        frmStudents->Show();
        FolderHolder holder(path(records::kLockFile));
        const double start = platform::clockSeconds();
        std::string lineSeen;
        int pointerSeen = 0;
        ScriptedStudent s;
        s.then(typeAndOk("Gina Third"))
            .then([&] {
                if (platform::clockSeconds() - start < 5) return false;
                lineSeen = waitingLineOf(*frmStudents);
                pointerSeen = platform::MousePointer();
                c.second();
                // Refused: no name dialog, no question, and nothing changed yet.
                EXPECT_FALSE(dialogOpen());
                EXPECT_FALSE(platform::openBox());
                return true;
            })
            .then([&] {
                if (platform::clockSeconds() - start < 12) return false;
                holder.release();
                return true;
            });
        frmStudents->cmdStudent(1).click();
        EXPECT_TRUE(s.done());
        EXPECT_TRUE(s.boxesSeen().empty());
        EXPECT_EQ(lineSeen, "Waiting for the data folder...");
        EXPECT_EQ(pointerSeen, platform::vbHourglass);
        EXPECT_EQ(waitingLineOf(*frmStudents), "");
        EXPECT_EQ(platform::MousePointer(), platform::vbDefault);
        EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann", 1) + studentRecord("Gina Third", 2));

        // Once the first is written, the second change is made and writes its own data once.
        ScriptedStudent again;
        if (c.asksName)
            again.then(typeAndOk("Hank Fourth"));
        else
            again.answer(platform::vbYes);
        c.second();
        EXPECT_EQ(readFile(kStudentsFile), c.after);
        TearDown();
    }
}

// A list of 99 rows takes no more, also when it is damaged and a number is used twice (so that a
// number is still free): a 100th row would make the list one nobody can log in from.
TEST_F(StudentNames, TheNinetyNinthStudentIsTheLast) {
    for (int twice : {0, 7}) {
        SCOPED_TRACE(twice == 0 ? "numbers 1 to 99" : "number 7 used twice");
        std::string full;
        for (int i = 1; i <= 99; ++i)
            full += studentRecord(std::string("S").append(std::to_string(i)), i == 99 && twice ? twice : i);
        writeFile(kStudentsFile, full);
        frmStudents.Unload();
        ScriptedStudent s;
        s.then(typeAndOk("One more")).answer(platform::vbOK);
        frmStudents->cmdStudent(1).click();
        EXPECT_TRUE(s.done());
        ASSERT_EQ(s.boxesSeen().size(), 1u);
        EXPECT_EQ(s.boxesSeen()[0], "The student list is full.\r\n\r\nIt can hold 99 students; delete a "
                                    "student before adding another.");
        EXPECT_EQ(readFile(kStudentsFile), full);
        EXPECT_EQ(frmStudents->lstStudents.ListCount(), 99);
    }
}

TEST_F(StudentNames, ATwentyOneCharacterNameIsStoredWholeAndTheBoxTakesNoMore) {
    add("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(readFile(kStudentsFile), "ABCDEFGHIJKLMNOPQRSTU1 99");
}

// Another program deleted "Ivy Nine" and gave her number to "Kay Eleven": a rename or a delete
// from the list that still shows Ivy changes nothing, says why and reads the list again.
TEST_F(StudentNames, AStaleRowNeitherRenamesNorDeletesTheStudentWhoNowHoldsItsNumber) {
    for (bool rename : {true, false}) {
        SCOPED_TRACE(rename ? "rename" : "delete");
        SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ivy Nine", 6));
        ASSERT_EQ(frmStudents->lstStudents.ListCount(), 2);
        const std::string now = studentRecord("Ann", 1) + studentRecord("Kay Eleven", 6);
        const std::string kaysRecord = "C199061014090304012009005";
        writeFile(kStudentsFile, now);
        writeFile(kRecordsFile, kaysRecord);
        writeFile(kDiagFile, diagResult(6));
        select(1);
        ScriptedStudent s;
        if (rename)
            s.then(typeAndOk("Ivy Ninth")).answer(platform::vbOK);
        else
            s.answer(platform::vbYes).answer(platform::vbOK);
        frmStudents->cmdStudent(rename ? 2 : 3).click();
        EXPECT_TRUE(s.done());
        ASSERT_FALSE(s.boxesSeen().empty());
        EXPECT_EQ(s.boxesSeen().back(),
                  "Another program has changed the student list since it was shown here: "
                  "Ivy Nine is no longer in that row.\r\n\r\n"
                  "Nothing was changed. The list has been read again.");
        EXPECT_EQ(readFile(kStudentsFile), now);
        EXPECT_EQ(readFile(kRecordsFile), kaysRecord);
        EXPECT_EQ(readFile(kDiagFile), diagResult(6));
        EXPECT_EQ(platform::Trim(frmStudents->lstStudents.List(1).substr(0, 21)), "Kay Eleven");
        TearDown();
    }
}

// Two programs on one folder have Manage Student Names open. After the list was shown here, the
// other gives the name Zed Moss to a student, adding him or renaming Bob; the teacher here then adds
// Zed Moss, or renames Cara Lee to him, in any letter case and with blanks around it or more blanks
// between its words. No second student gets the name: nothing is written, the teacher is told once the
// folder is free, and the list, read again before she is told, shows the name where the other program
// put it.
TEST_F(StudentNames, ANameGivenElsewhereSinceTheListWasShownIsGivenToNobodyHere) {
    const std::string shown =
        studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Bob", 3);
    const std::string added = shown + studentRecord("Zed Moss", 4);
    const std::string renamed =
        studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed Moss", 3);
    struct {
        const char* name;
        // The command here: 1 adds a student, 2 renames Cara Lee.
        int16_t command;
        // The student list once the other program has changed it.
        std::string elsewhere;
        const char* typed;
        std::vector<std::string> listed;
        // The name as the other program wrote it.
        const char* given = "Zed Moss";
    } const cases[] = {
        {"add after an add elsewhere", 1, added, "Zed Moss", {"Ann", "Cara Lee", "Bob", "Zed Moss"}},
        {"rename after an add elsewhere", 2, added, "Zed Moss", {"Ann", "Cara Lee", "Bob", "Zed Moss"}},
        {"add after a rename elsewhere", 1, renamed, "  zed MOSS ", {"Ann", "Cara Lee", "Zed Moss"}},
        {"rename after a rename elsewhere", 2, renamed, "ZED MOSS", {"Ann", "Cara Lee", "Zed Moss"}},
        {"add with a run of blanks after an add elsewhere",
         1,
         added,
         "Zed  Moss",
         {"Ann", "Cara Lee", "Bob", "Zed Moss"}},
        {"rename with runs of blanks and capitals after a rename elsewhere",
         2,
         renamed,
         " zed   MOSS",
         {"Ann", "Cara Lee", "Zed Moss"}},
        {"add after an add elsewhere with a run of blanks",
         1,
         shown + studentRecord("Zed   Moss", 4),
         "zed moss",
         {"Ann", "Cara Lee", "Bob", "Zed   Moss"},
         "Zed   Moss"},
        {"add with a no-break space after an add elsewhere",
         1,
         added,
         "Zed\xA0Moss",
         {"Ann", "Cara Lee", "Bob", "Zed Moss"}},
        {"rename with a soft hyphen after a rename elsewhere",
         2,
         renamed,
         "Zed Mo\xADss",
         {"Ann", "Cara Lee", "Zed Moss"}},
        {"rename after a rename elsewhere to the name with a no-break space after it",
         2,
         studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed Moss\xA0", 3),
         "zed moss",
         {"Ann", "Cara Lee", "Zed Moss\xA0"},
         "Zed Moss\xA0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kStudentsFile, shown);
        frmStudents->Show();
        if (c.command == 2) select(1);
        std::vector<std::string> said;
        std::vector<std::vector<std::string>> listedThen;
        std::vector<bool> folderFree;
        ScriptedStudent s;
        s.then([&] {
             if (!dialogOpen() || platform::openBox()) return false;
             writeFile(kStudentsFile, c.elsewhere);
             qobject_cast<QLineEdit*>(frmAddStudent->txtName.widget())->setText(QString::fromLatin1(c.typed));
             frmAddStudent->cmdOK.click();
             return true;
         }).then([&] {
            const auto open = platform::openBox();
            if (!open) return false;
            said.push_back(open->prompt);
            listedThen.push_back(namesListed());
            folderFree.push_back(folderLockFree());
            platform::answerBox(platform::vbOK);
            return true;
        });
        frmStudents->cmdStudent(c.command).click();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(said, std::vector<std::string>{
                            "Another program has changed the student list since it was shown here: it has "
                            "given the name \"" +
                            std::string(c.given) +
                            "\" to a student.\r\n\r\nNothing was changed. The list has been read again."});
        EXPECT_EQ(folderFree, std::vector<bool>{true});
        EXPECT_EQ(listedThen, std::vector<std::vector<std::string>>{c.listed});
        EXPECT_EQ(readFile(kStudentsFile), c.elsewhere);
        EXPECT_EQ(namesListed(), c.listed);
        EXPECT_FALSE(dialogOpen());
        TearDown();
    }
}

// Two programs on one folder have Manage Student Names open, the list here showing Zed Moss. The
// dialog refuses a name its list shows only while the student file still gives it to another
// student: once the other program has renamed Zed Moss to Zed Mo, adding Zed Moss here, or renaming
// Cara Lee to him, goes ahead, also at an OK after a refusal. The name with more blanks between its
// words is his name too, and is refused while the file gives it, however the file spaces it; a student
// may take his own name in other letters or blanks, stored as typed. A student file that cannot be read
// is said with its cause, and the dialog stays.
TEST_F(StudentNames, ANameTheListShowsIsRefusedOnlyWhileTheStudentFileStillGivesIt) {
    const std::string shown =
        studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed Moss", 3);
    const std::string renamed =
        studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed Mo", 3);
    // Zed Moss as another program spaced him since the list was shown.
    const std::string spaced =
        studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed  Moss", 3);
    const std::vector<std::string> shownNames{"Ann", "Cara Lee", "Zed Moss"};
    const auto refused = [](const std::string& typed) {
        return "Another student already has the name \"" + typed + "\".\r\n\r\nPlease try another name.";
    };
    const std::string unreadable =
        "Failed in attempt to read file STUDENTS.DAT (Is a directory).\r\n\r\nFile: " +
        std::filesystem::weakly_canonical(path(kStudentsFile)).string();
    // What the other program does to STUDENTS.DAT before OK is pressed here.
    const auto writes = [this](const std::string& bytes) {
        return [this, bytes] {
            std::filesystem::remove(path(kStudentsFile));
            writeFile(kStudentsFile, bytes);
        };
    };
    const std::function<void()> nothing = [] {};
    const std::function<void()> folder = [this] {
        std::filesystem::remove(path(kStudentsFile));
        std::filesystem::create_directory(path(kStudentsFile));
    };
    struct Press {
        std::function<void()> elsewhere;
        const char* typed;
    };
    struct {
        const char* name;
        // The row renamed here; -1 adds a student.
        int row;
        std::vector<Press> presses;
        std::vector<std::string> said;
        std::string after;
        std::vector<std::string> listed;
    } const cases[] = {
        {"add after a rename elsewhere",
         -1,
         {{writes(renamed), "Zed Moss"}},
         {},
         renamed + studentRecord("Zed Moss", 4),
         {"Ann", "Cara Lee", "Zed Mo", "Zed Moss"}},
        {"add refused, then a rename elsewhere and OK again",
         -1,
         {{nothing, "Zed Moss"}, {writes(renamed), "Zed Moss"}},
         {refused("Zed Moss")},
         renamed + studentRecord("Zed Moss", 4),
         {"Ann", "Cara Lee", "Zed Mo", "Zed Moss"}},
        {"add of a name the file still gives",
         -1,
         {{nothing, "  zed MOSS "}},
         {refused("zed MOSS")},
         shown,
         shownNames},
        {"rename after a rename elsewhere",
         1,
         {{writes(renamed), "Zed Moss"}},
         {},
         studentRecord("Ann", 1) + studentRecord("Zed Moss", 2) + studentRecord("Zed Mo", 3),
         {"Ann", "Zed Moss", "Zed Mo"}},
        {"rename to a name the file still gives",
         1,
         {{nothing, "Zed Moss"}},
         {refused("Zed Moss")},
         shown,
         shownNames},
        {"rename to the student's own name in capitals",
         2,
         {{nothing, "ZED MOSS"}},
         {},
         studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("ZED MOSS", 3),
         {"Ann", "Cara Lee", "ZED MOSS"}},
        {"add of the name with a run of blanks",
         -1,
         {{nothing, "Zed  Moss"}},
         {refused("Zed  Moss")},
         shown,
         shownNames},
        {"add of the name with runs of blanks and other capitals",
         -1,
         {{nothing, "  zed   MOSS "}},
         {refused("zed   MOSS")},
         shown,
         shownNames},
        {"rename to the name with a run of blanks",
         1,
         {{nothing, "Zed   Moss"}},
         {refused("Zed   Moss")},
         shown,
         shownNames},
        {"add while the file gives the name with a run of blanks",
         -1,
         {{writes(spaced), "zed moss"}},
         {refused("zed moss")},
         spaced,
         shownNames},
        {"rename to the student's own name with other blanks and capitals",
         2,
         {{nothing, "Zed   moss"}},
         {},
         studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed   moss", 3),
         {"Ann", "Cara Lee", "Zed   moss"}},
        {"add of the name with a no-break space between its words",
         -1,
         {{nothing, "Zed\xA0Moss"}},
         {refused("Zed\xA0Moss")},
         shown,
         shownNames},
        {"add of the name with a no-break space after it",
         -1,
         {{nothing, "Zed Moss\xA0"}},
         {refused("Zed Moss\xA0")},
         shown,
         shownNames},
        {"add of the name with a soft hyphen in a word",
         -1,
         {{nothing, "Zed Mo\xADss"}},
         {refused("Zed Mo\xADss")},
         shown,
         shownNames},
        {"rename to the name with a no-break space",
         1,
         {{nothing, "zed\xA0MOSS"}},
         {refused("zed\xA0MOSS")},
         shown,
         shownNames},
        {"add of the name with a letter with an accent",
         -1,
         {{nothing, "Zed M\xF6ss"}},
         {},
         shown + studentRecord("Zed M\xF6ss", 4),
         {"Ann", "Cara Lee", "Zed Moss", "Zed M\xF6ss"}},
        {"add of a name nobody has, with a no-break space and a soft hyphen",
         -1,
         {{nothing, "Eve\xA0Ray-Mo\xADss"}},
         {},
         shown + studentRecord("Eve\xA0Ray-Mo\xADss", 4),
         {"Ann", "Cara Lee", "Zed Moss", "Eve\xA0Ray-Mo\xADss"}},
        {"rename to the student's own name with a no-break space",
         2,
         {{nothing, "Zed\xA0Moss"}},
         {},
         studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed\xA0Moss", 3),
         {"Ann", "Cara Lee", "Zed\xA0Moss"}},
        {"a folder in place of the file, then a rename elsewhere and OK again",
         -1,
         {{folder, "Zed Moss"}, {writes(renamed), "Zed Moss"}},
         {unreadable},
         renamed + studentRecord("Zed Moss", 4),
         {"Ann", "Cara Lee", "Zed Mo", "Zed Moss"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kStudentsFile, shown);
        frmStudents->Show();
        if (c.row >= 0) select(c.row);
        std::vector<std::string> said;
        std::vector<bool> folderFree;
        // Every message is read and answered as it comes, whichever step is next.
        const auto answered = [&] {
            const auto open = platform::openBox();
            if (!open) return false;
            said.push_back(open->prompt);
            folderFree.push_back(folderLockFree());
            platform::answerBox(platform::vbOK);
            return true;
        };
        ScriptedStudent s;
        for (const Press& p : c.presses)
            s.then([&] {
                if (answered() || !dialogOpen()) return false;
                p.elsewhere();
                qobject_cast<QLineEdit*>(frmAddStudent->txtName.widget())
                    ->setText(QString::fromLatin1(p.typed));
                frmAddStudent->cmdOK.click();
                return true;
            });
        s.then([&] {
            if (answered() || !dialogOpen()) return false;
            frmAddStudent->cmdCancel.click();
            return true;
        });
        frmStudents->cmdStudent(c.row >= 0 ? 2 : 1).click();
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(folderFree, std::vector<bool>(c.said.size(), true));
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(readFile(kStudentsFile), c.after);
        EXPECT_EQ(namesListed(), c.listed);
        TearDown();
    }
}

// One rule says when two names are one: the dialog's check of the list shown and the check of the
// student file as a name is written. A run of blanks between words is one blank, since the log-in
// list shows it as no more than a wider gap, and the no-break space (A0) and the soft hyphen (AD),
// which the list draws as a blank and as nothing, count so; a byte it draws with ink (a letter with an
// accent, a middle dot) stays.
// The rule reads the 21 characters the file stores. Whether a row still holds the student it showed
// is another question, answered by the name field as stored.
TEST_F(StudentNames, NamesAreOneWhenTheyAgreeTrimmedWithBlankRunsAsOneAndInCapitals) {
    const std::string annLee = StudentRow(studentRecord("Ann Lee", 4));
    const std::string zedMoss = StudentRow(studentRecord("Zed Moss", 7));
    struct {
        std::string a, b;
        bool clash;
        // SameStudentName: the same field, byte for byte.
        bool same = false;
    } const cases[] = {
        {annLee, "Ann Lee", true, true},
        {annLee, "  ann LEE ", true},
        {studentRecord("Ann Lee", 4), "ANN LEE", true},
        {annLee, "Ann  Lee", true},
        {annLee, "Ann Le", false},
        {annLee, "Ann Leer", false},
        {studentRecord("ABCDEFGHIJKLMNOPQRSTU", 5), "abcdefghijklmnopqrstu", true},
        {zedMoss, "Zed  Moss", true},
        {zedMoss, "zed   moss", true},
        {zedMoss, "  ZED    moss  ", true},
        {StudentRow(studentRecord("Zed  Moss", 8)), "zed   MOSS", true},
        {studentRecord("Zed  Moss", 8), "Zed  Moss  ", true, true},
        {studentRecord("Ann  Lee Jo", 9), "ann lee  jo", true},
        {zedMoss, "ZedMoss", false},
        {zedMoss, "Ze d Moss", false},
        // Full fields: the one with a run of blanks holds a letter fewer, and the list shows it so.
        {studentRecord("ABCDEFGHIJ KLMNOPQRST", 5), "ABCDEFGHIJ  KLMNOPQRS", false},
        {studentRecord("ABCDEFGHIJ KLMNOPQRS", 5), "ABCDEFGHIJ  KLMNOPQRS", true},
        {zedMoss, "Zed\xA0Moss", true},
        {zedMoss, "Zed Moss\xA0", true},
        {zedMoss, "\xA0zed \xA0 MOSS", true},
        {zedMoss, "Zed Mo\xADss", true},
        {zedMoss, "\xADZed Moss\xAD", true},
        {annLee, "Ann\xA0Lee", true},
        {StudentRow(studentRecord("Ann\xA0Lee", 3)), "Ann\xA0Lee", true, true},
        {zedMoss, "Zed\xADMoss", false},
        {zedMoss, "Zed M\xF6ss", false},
        {zedMoss, "Zed Mo-ss", false},
        {zedMoss, "Zed Mo\xB7ss", false},
        // Bytes the list draws as nothing still take their places in the 21 the field stores.
        {studentRecord("ABCDEFGHIJ\xADKLMNOPQRST", 5), "ABCDEFGHIJKLMNOPQRSTU", false},
        {studentRecord("ABCDEFGHIJ\xADKLMNOPQRST", 5), "ABCDEFGHIJKLMNOPQRST", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.substr(0, 25) + " / " + c.b);
        EXPECT_EQ(NamesClash(c.a, c.b), c.clash);
        EXPECT_EQ(NamesClash(c.b, c.a), c.clash);
        EXPECT_EQ(SameStudentName(c.a, c.b), c.same);
    }
}

// A student file from another program holds Zed Moss and three names that differ from his only in a
// no-break space (between his names, after them) or a soft hyphen: the log-in list draws all four
// rows pixel for pixel alike, so they are one name; the rows with a letter with an accent or a middle
// dot, which it draws otherwise, are other names.
TEST_F(StudentNames, RowsTheLogInListDrawsAlikeAreOneName) {
    const std::vector<std::string> names{"Zed Moss",     "Zed\xA0Moss", "Zed Moss\xA0",
                                         "Zed Mo\xADss", "Zed M\xF6ss", "Zed Mo\xB7ss"};
    std::string file;
    for (size_t i = 0; i < names.size(); ++i)
        file += studentRecord(names[i], int(i) + 1);
    writeFile(kStudentsFile, file);
    std::vector<QImage> rows;
    ScriptedStudent s;
    s.then([] {
         if (!frmLogo.isLoaded() || !frmLogo->Visible()) return false;
         frmLogo->Command1.click();
         return true;
     }).then([&] {
        if (!frmLogin.isLoaded() || !frmLogin->Visible()) return false;
        auto* list = qobject_cast<QListWidget*>(frmLogin->lstStudents.widget());
        const QImage shown = recordstest::OnScreen(list->viewport());
        // Each row across the whole width of the list, as far as the student sees it.
        for (int i = 0; i < list->count(); ++i) {
            const QRect row = list->visualItemRect(list->item(i));
            rows.push_back(shown.copy(0, row.top(), shown.width(), row.height()));
        }
        frmLogin->cmdSkip.click();
        return true;
    });
    frmLogin->Show(platform::vbModal);
    EXPECT_TRUE(s.done());
    ASSERT_EQ(rows.size(), names.size());
    for (size_t i = 1; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const bool alike = i < 4;
        EXPECT_EQ(rows[i] == rows[0], alike);
        EXPECT_EQ(NamesClash(names[i], names[0]), alike);
    }
}

// The name a student has is no other student's: a change of its letter case or of the blanks between
// its words is written as typed (the file's check leaves the student himself out, as the dialog's check
// does), and the name so written is still refused to anyone else.
TEST_F(StudentNames, TheFileCheckLeavesTheStudentBeingRenamedOut) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Cara Lee", 2));
    std::string nameNow;
    EXPECT_EQ(FileEditStudent(2, "CARA LEE", NameField("Cara Lee"), nullptr, &nameNow),
              StudentFileChange::Done);
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann", 1) + studentRecord("CARA LEE", 2));
    EXPECT_EQ(FileEditStudent(2, "ann", NameField("CARA LEE"), nullptr, &nameNow),
              StudentFileChange::NameTaken);
    EXPECT_EQ(nameNow, PadField("Ann", 21));
    EXPECT_EQ(FileAddStudent(" cara lee", nullptr, &nameNow), AddResult::NameTaken);
    EXPECT_EQ(nameNow, PadField("CARA LEE", 21));
    EXPECT_EQ(FileEditStudent(2, "Cara   Lee", NameField("CARA LEE"), nullptr, &nameNow),
              StudentFileChange::Done);
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann", 1) + studentRecord("Cara   Lee", 2));
    EXPECT_EQ(FileAddStudent("cara  LEE", nullptr, &nameNow), AddResult::NameTaken);
    EXPECT_EQ(nameNow, PadField("Cara   Lee", 21));
    EXPECT_EQ(FileEditStudent(1, "Cara Lee", NameField("Ann"), nullptr, &nameNow),
              StudentFileChange::NameTaken);
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann", 1) + studentRecord("Cara   Lee", 2));
}

// The dialog reads the student file for a name its list shows only under the folder's lock: another
// program holding the folder may be changing the list. Here it holds the folder while it renames Zed
// Moss to Zed Mo: the dialog says it waits, and once the folder is free Zed Moss is given here, added or
// Cara Lee renamed to him. Held past the wait, the dialog says the folder is in use, writes nothing and
// stays open.
TEST_F(StudentNames, TheDialogReadsTheStudentFileOnlyUnderTheFoldersLock) {
    const std::string shown =
        studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed Moss", 3);
    const std::string renamed =
        studentRecord("Ann", 1) + studentRecord("Cara Lee", 2) + studentRecord("Zed Mo", 3);
    struct {
        const char* name;
        // The row renamed here; -1 adds a student.
        int row;
        // The other program lets go of the folder 5 seconds into the wait.
        bool released;
        std::vector<std::string> said;
        std::string after;
    } const cases[] = {
        {"add", -1, true, {}, renamed + studentRecord("Zed Moss", 4)},
        {"rename",
         1,
         true,
         {},
         studentRecord("Ann", 1) + studentRecord("Zed Moss", 2) + studentRecord("Zed Mo", 3)},
        {"add, the folder held past the wait",
         -1,
         false,
         {"Failed in attempt to read file STUDENTS.DAT (the data folder is in use by another program or "
          "computer)."},
         renamed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kStudentsFile, shown);
        frmStudents->Show();
        if (c.row >= 0) select(c.row);
        std::optional<FolderHolder> holder;
        double start = 0;
        std::string lineSeen;
        std::vector<std::string> said;
        ScriptedStudent s;
        s.then([&] {
             if (!dialogOpen() || platform::openBox()) return false;
             holder.emplace(path(records::kLockFile));
             start = platform::clockSeconds();
             qobject_cast<QLineEdit*>(frmAddStudent->txtName.widget())->setText("Zed Moss");
             frmAddStudent->cmdOK.click();
             return true;
         })
            .then([&] {
                if (answeredBox(said) || platform::clockSeconds() - start < 5) return false;
                lineSeen = dialogOpen() ? waitingLineOf(*frmAddStudent) : std::string();
                writeFile(kStudentsFile, renamed);
                if (c.released) holder.reset();
                return true;
            })
            .then([&] {
                // Cancel, once the dialog takes input again.
                if (answeredBox(said) || !dialogOpen() || platform::InputRefused()) return false;
                frmAddStudent->cmdCancel.click();
                return true;
            });
        frmStudents->cmdStudent(c.row >= 0 ? 2 : 1).click();
        holder.reset();
        EXPECT_EQ(lineSeen, "Waiting for the data folder...");
        EXPECT_EQ(said, c.said);
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(readFile(kStudentsFile), c.after);
        TearDown();
    }
}

// A student file from before runs of blanks counted as one blank gives Eva Lind (3) and Eva  Lind (4),
// and the list here shows both. Another program has since renamed Eva Lind to Eva Lindqvist, so the
// teacher may rename Eva  Lind to her own name in other blanks or capitals: the file's check leaves her
// own row out, and what she typed is stored. While the file still gives the name to Eva Lind, it is
// refused.
TEST_F(StudentNames, ARenameToHerOwnNameIsAcceptedThoughAnotherRowOfTheListShowsIt) {
    const std::string shown =
        studentRecord("Ann", 1) + studentRecord("Eva Lind", 3) + studentRecord("Eva  Lind", 4);
    const std::string renamed =
        studentRecord("Ann", 1) + studentRecord("Eva Lindqvist", 3) + studentRecord("Eva  Lind", 4);
    struct {
        const char* typed;
        // STUDENTS.DAT once the other program has changed it.
        std::string elsewhere;
        std::vector<std::string> said;
        std::string after;
    } const cases[] = {
        {"Eva Lind",
         renamed,
         {},
         studentRecord("Ann", 1) + studentRecord("Eva Lindqvist", 3) + studentRecord("Eva Lind", 4)},
        {"EVA  LIND",
         renamed,
         {},
         studentRecord("Ann", 1) + studentRecord("Eva Lindqvist", 3) + studentRecord("EVA  LIND", 4)},
        {" eva   lind",
         renamed,
         {},
         studentRecord("Ann", 1) + studentRecord("Eva Lindqvist", 3) + studentRecord("eva   lind", 4)},
        {"Eva Lind",
         shown,
         {"Another student already has the name \"Eva Lind\".\r\n\r\nPlease try another name."},
         shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + (" / " + c.elsewhere.substr(25, 21)));
        SetUp();
        writeFile(kStudentsFile, shown);
        frmStudents->Show();
        select(2);
        writeFile(kStudentsFile, c.elsewhere);
        std::vector<std::string> said;
        ScriptedStudent s;
        s.then(typeAndOk(QString::fromLatin1(c.typed))).then([&] {
            if (answeredBox(said) || !dialogOpen()) return false;
            frmAddStudent->cmdCancel.click();
            return true;
        });
        frmStudents->cmdStudent(2).click();
        EXPECT_EQ(said, c.said);
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(readFile(kStudentsFile), c.after);
        TearDown();
    }
}

// Ben (number 2) is logged in when the teacher deletes him or clears the list: the teacher is told,
// nothing more is recorded in the session, and a new student given number 2 inherits nothing.
TEST_F(StudentNames, DeletingOrClearingTheLoggedInStudentEndsTheLogInBeforeTheNumberIsGivenOut) {
    for (int command : {3, 4}) {
        SCOPED_TRACE(command == 3 ? "delete" : "clear");
        SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben Baker", 2));
        gStudentNum = 2;
        gStudentName = NameField("Ben Baker");
        NoteListedLogIn();
        select(1);
        ScriptedStudent s;
        s.answer(platform::vbYes).answer(platform::vbOK);
        frmStudents->cmdStudent(int16_t(command)).click();
        ASSERT_EQ(s.boxesSeen().size(), 2u);
        EXPECT_EQ(s.boxesSeen()[1].substr(0, 23), "Ben Baker was logged in");
        EXPECT_NE(s.boxesSeen()[1].find("The log-in window opens when the menu shows again."),
                  std::string::npos);
        EXPECT_EQ(gRecordKeepingEnabled, 0);
        EXPECT_EQ(gStudentNum, 0);
        add("Cy");
        add("Kay");
        EXPECT_EQ(StudentNumberExists(2), true);
        gPracticeAttempted = 2;
        gPracticeCorrect = 1;
        SavePracticeRecord();
        EXPECT_EQ(readFile(kRecordsFile), "");
        EXPECT_TRUE(TakeLogInAgain());
        EXPECT_FALSE(TakeLogInAgain());
        TearDown();
    }
}

// Another program deletes Ben and gives his number to Kay while Ben works here, in a lesson or in
// the diagnostic test: neither his practice nor his result is filed under Kay's number.
TEST_F(StudentNames, AStudentDeletedByAnotherProgramIsNotRecordedUnderTheFreedNumber) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben Baker", 2));
    gStudentNum = 2;
    gStudentName = NameField("Ben Baker");
    NoteListedLogIn();
    gPracticeAttempted = 2;
    gPracticeCorrect = 1;
    SavePracticeRecord();
    const std::string bens = readFile(kRecordsFile);
    ASSERT_EQ(bens.size(), 25u);

    // Only Ben can tell whether the name now under his number is his: he says it is not.
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Kay Eleven", 2));
    ScriptedStudent s;
    s.answer(platform::vbNo).answer(platform::vbOK);
    gPracticeAttempted = 2;
    gPracticeCorrect = 1;
    SavePracticeRecord();
    EXPECT_EQ(readFile(kRecordsFile), bens);
    ASSERT_EQ(s.boxesSeen().size(), 2u);
    EXPECT_EQ(
        s.boxesSeen()[1].rfind("Student number 2 is now Kay Eleven on the student list, not Ben Baker, so "
                               "this work cannot be recorded.\r\n\r\n",
                               0),
        0u);
    EXPECT_EQ(gRecordKeepingEnabled, 0);

    // Deleted without a newcomer: the number is on the list no more.
    for (const char* list : {"replaced", "deleted"}) {
        SCOPED_TRACE(list);
        if (std::string(list) == "deleted") writeFile(kStudentsFile, studentRecord("Ann", 1));
        gRecordKeepingEnabled = 1;
        gClassNum = 99;
        gStudentNum = 2;
        gStudentName = NameField("Ben Baker");
        NoteListedLogIn();
        ScriptedStudent t;
        if (std::string(list) == "replaced") t.answer(platform::vbNo);
        t.answer(platform::vbOK);
        SaveDiagnosticRecord(-1, std::string(30, 'A'), std::string(30, 'B'));
        EXPECT_TRUE(t.done());
        EXPECT_EQ(readFile(kDiagFile), "");
        EXPECT_FALSE(DiagnosticResultKept());
        EXPECT_NE(t.boxesSeen().back().find("so this result cannot be saved"), std::string::npos);
    }
    EXPECT_EQ(readFile(kRecordsFile), bens);
}

// Another program corrects "Bella Jonse" to "Bella Jones" while she works here. Her practice and
// her diagnostic result are kept when she says the new name is hers, and the session goes on
// under it; when she says it is not, nothing is filed under the number and she is told so.
TEST_F(StudentNames, ANameCorrectedElsewhereIsOfferedToTheStudentAndHerWorkKeptUnderIt) {
    const std::string question =
        "The student list now shows the name Bella Jones for student number 3, "
        "where it showed Bella Jonse when you logged in.\r\n\r\nAre you Bella Jones?";
    for (bool diagnostic : {false, true})
        for (bool hers : {true, false}) {
            SCOPED_TRACE(std::string(diagnostic ? "diagnostic result" : "practice") +
                         (hers ? ", yes" : ", no"));
            SetUp();
            writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bella Jonse", 3));
            gStudentNum = 3;
            gStudentName = NameField("Bella Jonse");
            NoteListedLogIn();
            writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bella Jones", 3));
            ScriptedStudent s;
            s.answer(hers ? platform::vbYes : platform::vbNo);
            if (!hers) s.answer(platform::vbOK);
            saveWork(diagnostic);
            EXPECT_TRUE(s.done());
            ASSERT_FALSE(s.boxesSeen().empty());
            EXPECT_EQ(s.boxesSeen()[0], question);
            const std::string saved = readFile(diagnostic ? kDiagFile : kRecordsFile);
            if (hers) {
                EXPECT_EQ(s.boxesSeen().size(), 1u);
                EXPECT_EQ(saved.substr(0, 6), "C19903");
                EXPECT_EQ(gStudentName, NameField("Bella Jones") + std::string(10, ' '));
                EXPECT_EQ(gRecordKeepingEnabled, 1);
                EXPECT_EQ(diagnostic, DiagnosticResultKept());
            } else {
                EXPECT_EQ(saved, "");
                ASSERT_EQ(s.boxesSeen().size(), 2u);
                EXPECT_EQ(s.boxesSeen()[1],
                          "Student number 3 is now Bella Jones on the student list, not Bella "
                          "Jonse, so " +
                              std::string(diagnostic ? "this result cannot be saved"
                                                     : "this work cannot be recorded") +
                              ".\r\n\r\nNothing more is recorded for Bella Jonse. The log-in "
                              "window opens when the menu shows again.");
                EXPECT_EQ(gRecordKeepingEnabled, 0);
            }
            TearDown();
        }
}

// Bella logged in as Bella Jonse, and her name became Bella Jones since: another program corrected
// it and she took it, or the teacher renamed her here. When the list changes her name once more, the
// question names the name she has now and says where it came from.
TEST_F(StudentNames, ASecondChangeOfNameAsksAboutTheNameSheHasNow) {
    const std::string first =
        "The student list now shows the name Bella Jones for student number 3, where it "
        "showed Bella Jonse when you logged in.\r\n\r\nAre you Bella Jones?";
    const std::string second =
        "The student list now shows the name Bella Jonas for student number 3, where it "
        "showed Bella Jones, your name since it was changed after you logged in as "
        "Bella Jonse.\r\n\r\nAre you Bella Jonas?";
    for (bool diagnostic : {false, true})
        for (bool renamedHere : {false, true}) {
            SCOPED_TRACE(std::string(diagnostic ? "diagnostic result" : "practice") +
                         (renamedHere ? ", renamed here" : ", corrected elsewhere"));
            SetUp();
            writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bella Jonse", 3));
            gStudentNum = 3;
            gStudentName = NameField("Bella Jonse");
            NoteListedLogIn();
            ScriptedStudent s;
            if (renamedHere) {
                select(1);
                s.then(typeAndOk("Bella Jones"));
                frmStudents->cmdStudent(2).click();
            } else {
                writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bella Jones", 3));
                s.answer(platform::vbYes);
                saveWork(diagnostic);
            }
            writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bella Jonas", 3));
            s.answer(platform::vbYes);
            saveWork(diagnostic);
            EXPECT_TRUE(s.done());
            EXPECT_EQ(s.boxesSeen(), renamedHere ? std::vector<std::string>({second})
                                                 : std::vector<std::string>({first, second}));
            EXPECT_EQ(gStudentName, PadField("Bella Jonas", 21));
            TearDown();
        }
}

// Bella's practice and diagnostic result wait in RECORDS.PND and Diag.PND under the name she logged
// in with when another program corrects her name. She says the new name is hers: what waited is
// hers, and is written under her number with her new work, not dropped as someone else's.
TEST_F(StudentNames, WorkWaitingUnderTheNameSheLoggedInWithIsWrittenOnceSheTakesTheCorrectedOne) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bella Jonse", 3));
    gStudentNum = 3;
    gStudentName = NameField("Bella Jonse");
    NoteListedLogIn();
    const std::string waiting = "C199031014090304001001005";
    std::string error;
    ASSERT_TRUE(records::KeepPending(records::kRecordsPendingFile, waiting, 25, "Bella Jonse", error));
    ASSERT_TRUE(records::KeepPending(records::kDiagPendingFile, diagResult(3), 72, "Bella Jonse", error));
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bella Jones", 3));
    ScriptedStudent s;
    s.answer(platform::vbYes);
    s.answer(platform::vbOK);
    s.answer(platform::vbOK);
    saveWork(false);
    EXPECT_TRUE(s.done());
    EXPECT_EQ(s.boxesSeen(),
              (std::vector<std::string>{
                  "The student list now shows the name Bella Jones for student number 3, where it showed "
                  "Bella Jonse when you logged in.\r\n\r\nAre you Bella Jones?",
                  "1 record kept earlier in RECORDS.PND has now been written to RECORDS.DAT.",
                  "1 record kept earlier in Diag.PND has now been written to Diag.dat."}));
    const std::string records = readFile(kRecordsFile);
    ASSERT_EQ(records.size(), 50u) << records;
    EXPECT_EQ(records.substr(0, 25), waiting);
    EXPECT_EQ(records.substr(25, 6), "C19903");
    EXPECT_EQ(readFile(kDiagFile), diagResult(3));
    EXPECT_EQ(readFile(records::kRecordsPendingFile), "");
    EXPECT_EQ(readFile(records::kDiagPendingFile), "");
}

// Ben's save cannot be written (RECORDS.DAT or Diag.dat read-only), and while he decides, another
// program gives his number to Kay, deletes him or corrects his name. When he gives up, nothing is
// kept for a number that is no longer his, nor promised to be written: he is asked about a new name
// under it and told truly what becomes of his work.
TEST_F(StudentNames, GivingUpOnASaveKeepsNothingUnderANumberThatIsNoLongerTheStudents) {
    const std::string ended =
        ".\r\n\r\nNothing more is recorded for Ben Baker. The log-in window opens when the menu shows again.";
    struct {
        const char* name;
        std::string listThen;
        std::vector<int> answers; // after Cancel
        std::string said;         // the last message, before what is lost
    } const cases[] = {
        {"number given to Kay",
         studentRecord("Ann", 1) + studentRecord("Kay Eleven", 2),
         {platform::vbNo, platform::vbOK},
         "Student number 2 is now Kay Eleven on the student list, not Ben Baker, so "},
        {"deleted",
         studentRecord("Ann", 1),
         {platform::vbOK},
         "Ben Baker is no longer on the student list, so "},
        {"name corrected",
         studentRecord("Ann", 1) + studentRecord("Ben Barker", 2),
         {platform::vbYes, platform::vbOK},
         "The record has been kept in "},
    };
    for (bool diagnostic : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (diagnostic ? ", diagnostic result" : ", practice"));
            SetUp();
            writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben Baker", 2));
            gStudentNum = 2;
            gStudentName = NameField("Ben Baker");
            NoteListedLogIn();
            const std::string& data = diagnostic ? kDiagFile : kRecordsFile;
            const std::string& pending =
                diagnostic ? records::kDiagPendingFile : records::kRecordsPendingFile;
            records::setWriteFault([&data](const std::string& p) { return p.ends_with(data) ? EACCES : 0; });
            ScriptedStudent s;
            s.then([&] {
                if (!platform::openBox()) return false;
                writeFile(kStudentsFile, c.listThen);
                platform::answerBox(platform::vbCancel);
                return true;
            });
            for (int answer : c.answers)
                s.answer(answer);
            saveWork(diagnostic);
            EXPECT_TRUE(s.done());
            const bool kept = c.answers.front() == platform::vbYes;
            const std::string lost =
                diagnostic ? "this result cannot be saved" : "this work cannot be recorded";
            EXPECT_EQ(s.boxesSeen().back(), kept ? c.said + pending + " next to " + data +
                                                       ".\r\nIt will be written to " + data +
                                                       " the next time this program changes the data "
                                                       "folder, or when the program starts."
                                                 : c.said + lost + ended);
            const std::string waiting = readFile(pending);
            EXPECT_EQ(waiting.size(), kept ? size_t(diagnostic ? 72 : 25) + 23 : 0u);
            EXPECT_TRUE(!kept || waiting.ends_with(PadField("Ben Barker", 21) + "\r\n")) << waiting;
            EXPECT_EQ(gRecordKeepingEnabled, kept ? 1 : 0);
            TearDown();
        }
}

// Ben's practice and diagnostic result wait in RECORDS.PND and Diag.PND (RECORDS.DAT could not be
// written) when the teacher deletes him or clears the list: the question says what waits, and it
// goes with the rest, so Zed, given Ben's number next, starts with nothing of his.
TEST_F(StudentNames, DeletingStudentsRemovesWhatOfTheirsWaitsToBeWrittenAndTheQuestionSaysSo) {
    const std::string bens = "C199021014090304001001005";
    const std::string anns = "C199011014090304002001005";
    const std::string bensResult = diagResult(2);
    for (int command : {3, 4}) {
        SCOPED_TRACE(command == 3 ? "delete" : "clear");
        SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben Baker", 2));
        std::string error;
        ASSERT_TRUE(records::KeepPending(records::kRecordsPendingFile, bens, 25, "Ben Baker", error));
        ASSERT_TRUE(records::KeepPending(records::kRecordsPendingFile, anns, 25, "Ann", error));
        ASSERT_TRUE(records::KeepPending(records::kDiagPendingFile, bensResult, 72, "Ben Baker", error));
        frmStudents->Show();
        select(1);
        ScriptedStudent teacher;
        teacher.answer(platform::vbYes);
        frmStudents->cmdStudent(int16_t(command)).click();
        EXPECT_TRUE(teacher.done());
        ASSERT_EQ(teacher.boxesSeen().size(), 1u);
        const std::string waiting = command == 3
                                        ? "1 record still waiting in RECORDS.PND and 1 diagnostic test "
                                          "result still waiting in Diag.PND to be written."
                                        : "2 records still waiting in RECORDS.PND and 1 diagnostic test "
                                          "result still waiting in Diag.PND to be written.";
        EXPECT_TRUE(teacher.boxesSeen()[0].ends_with("erased too, and so are " + waiting))
            << teacher.boxesSeen()[0];
        EXPECT_EQ(readFile(kRecordsFile).find("C19902"), std::string::npos);
        EXPECT_EQ(readFile(records::kDiagPendingFile), "");
        EXPECT_EQ(readFile(records::kRecordsPendingFile),
                  command == 3 ? anns + PadField("Ann", 21) + "\r\n" : "");

        // Ann's waiting record is written with the next change, and the teacher is told then.
        ScriptedStudent later;
        if (command == 3) later.answer(platform::vbOK);
        EXPECT_EQ(FileAddStudent("Zed New"), AddResult::Added);
        records::PrepareDataFolder();
        EXPECT_TRUE(later.done());
        if (command == 3) {
            EXPECT_EQ(later.boxesSeen().at(0), "1 record kept earlier in RECORDS.PND has now been written to "
                                               "RECORDS.DAT.");
        }
        EXPECT_EQ(readFile(kStudentsFile).substr(25 * (command == 3 ? 1 : 0)),
                  studentRecord("Zed New", command == 3 ? 2 : 1));
        EXPECT_EQ(readFile(kRecordsFile), command == 3 ? anns : "");
        EXPECT_EQ(readFile(kDiagFile), "");
        frmStudents.Unload();
        TearDown();
    }
    // With nothing waiting, the question is as before.
    SetUp();
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    select(0);
    ScriptedStudent teacher;
    teacher.answer(platform::vbNo);
    frmStudents->cmdStudent(3).click();
    EXPECT_EQ(teacher.boxesSeen().at(0), "Are you sure you want to delete this student?\r\n\r\n" +
                                             PadField("Ann", 21) +
                                             "\r\n\r\nThe student's records and diagnostic test results are "
                                             "erased too.");
}

// What the erase of a deleted student has to say (here: damage in RECORDS.DAT) is said once the
// folder's lock is let go: another program waiting for the folder never waits on the teacher.
TEST_F(StudentNames, NoMessageShowsWhileADeleteHoldsTheFolder) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben Baker", 2));
    writeFile(kRecordsFile, "C199021014090304001001005##C199011014090304002001005");
    frmStudents->Show();
    select(1);
    std::vector<std::string> seen;
    std::vector<bool> folderFree;
    ScriptedStudent teacher;
    for (int box = 0; box < 2; ++box)
        teacher.then([&] {
            const auto open = platform::openBox();
            if (!open) return false;
            seen.push_back(open->prompt);
            folderFree.push_back(folderLockFree());
            platform::answerBox((open->style & 7) == platform::vbYesNo ? platform::vbYes : platform::vbOK);
            return true;
        });
    frmStudents->cmdStudent(3).click();
    EXPECT_TRUE(teacher.done());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].rfind("The file RECORDS.DAT is damaged", 0), 0u) << seen[1];
    EXPECT_EQ(folderFree, std::vector<bool>({true, true}));
    EXPECT_EQ(readFile(kStudentsFile), studentRecord("Ann", 1));
}

} // namespace
