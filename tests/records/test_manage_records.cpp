/*
 * Drives the student records window through scripted answers and checks what its commands do to
 * the data folder and to the screen. Each test picks a row with choose(), queues answers and steps
 * on a ScriptedStudent, then clicks a button. It then compares the message prompts, the window
 * state and the file contents. Several tests rewrite the student and records files between
 * choosing a row and clicking, as another program would, to check that a row whose number now
 * belongs to someone else is refused and the list read again. Others break RECORDS.DAT or hold the
 * folder's lock, to check that a failed erase changes nothing.
 */
#include "test_records_list_fixture.h"

#include "platform/printer.h"
#include "platform/runtime.h"
#include "records/frmStudents.h"
#include "records/status.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

using testsupport::ScriptedStudent;

// SetUp writes the small folder before every test, so each test begins with the three rows Ann,
// Bob and Cy and the same records.
class ManageRecords : public RecordsListTest {
  protected:
    void SetUp() override {
        RecordsListTest::SetUp();
        writeSmallFolder();
    }

    // Matches the name followed by a space, so "Ann" cannot pick a row starting "Anna". The loop
    // does not stop at a match, so if two rows match the later one is chosen, and if none match
    // the selection is left as it was.
    void choose(const std::string& name) {
        ListBox& list = frmRecords->lstStudents;
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).substr(0, name.size() + 1) == name + " ") list.setListIndex(i);
    }
    // Waits for the records window, notes its caption and lines, and closes it.
    ScriptedStudent::Step closeDisplay() {
        // Returns false, so the step keeps waiting, until the window is loaded and visible and no
        // message box is open over it; any box shown first must be answered by earlier steps.
        return [this] {
            if (!frmDisplay.isLoaded() || !frmDisplay->Visible() || platform::openBox()) return false;
            displayCaption_ = frmDisplay->Caption();
            displayLines_ = shownLines();
            // Records whether the third sort option, the one the all-students test expects after a
            // single student, is set when the window opens.
            dateSortShown_ = frmDisplay->optSort(3).Value();
            percentNote_ = frmDisplay->lblTestPassingGradeComment.Caption();
            frmDisplay->cmdOK.click();
            return true;
        };
    }
    // Another program deletes Ann with her records and adds Dee, who gets number 1 and does a lesson.
    void replaceAnnWithDee() const {
        // Ann's records are dropped through recordsWithout(1) before Dee's record is added, so
        // every record numbered 1 is now Dee's, while the row on screen still reads Ann.
        writeFile(kStudentsFile, studentRecord("Bob", 2) + studentRecord("Cy", 3) + studentRecord("Dee", 1));
        writeFile(kRecordsFile, recordsWithout(1) + activityRecord("C1", 1, "111209", 4, 2, 6, 6, 9));
    }
    // Waits for a message, notes it and the names the student list shows beside it, and closes it.
    static ScriptedStudent::Step noteMessage(std::string& told, std::vector<std::string>& rowsWhileTold) {
        // Captures by reference, so the caller's string and vector must outlive the scripted
        // student's run.
        return [&told, &rowsWhileTold] {
            const std::optional<platform::OpenBox> box = platform::openBox();
            if (!box) return false;
            told = box->prompt;
            // The rows are read while the box is still open, which shows whether the list was read
            // again before the message appeared. The first 21 characters are the padded name
            // column, trimmed on the right.
            for (int i = 0; i < frmRecords->lstStudents.ListCount(); ++i)
                rowsWhileTold.push_back(platform::RTrim(frmRecords->lstStudents.List(i).substr(0, 21)));
            platform::answerBox(platform::vbOK);
            return true;
        };
    }
    // Reads the file as 25-character records and keeps those whose two characters at offset 4,
    // read as a number, differ from the given student. Bytes past the last whole record are
    // dropped, and std::stoi throws if those two characters hold no number.
    std::string recordsWithout(int student) const {
        std::string kept;
        const std::string all = readFile(kRecordsFile);
        for (size_t at = 0; at + 25 <= all.size(); at += 25)
            if (std::stoi(all.substr(at + 4, 2)) != student) kept += all.substr(at, 25);
        return kept;
    }

    using ListBox = platform::ListBox;
    std::string displayCaption_;
    std::vector<std::string> displayLines_;
    bool dateSortShown_ = false;
    std::string percentNote_;
};

// The globals start away from their defaults, so the checks after Show prove that opening the
// window resets them to 60 percent, sort field 1 and direction 1.
TEST_F(ManageRecords, OpeningResetsThePercentTheSortAndTheStudentButtons) {
    gTestPassingPercent = 80;
    gSortField = 3;
    gSortDir = 2;
    frmRecords->Show();
    grab(*frmRecords, "frmRecords");
    EXPECT_EQ(gTestPassingPercent, 60);
    EXPECT_TRUE(frmRecords->optTestPassingPercent(1).Value());
    EXPECT_EQ(gSortField, 1);
    EXPECT_EQ(gSortDir, 1);
    const ListBox& list = frmRecords->lstStudents;
    ASSERT_EQ(list.ListCount(), 3);
    // A row is the name padded to 21 characters, then 100 spaces, then the student number and a
    // space; choose() and noteMessage depend on this name prefix.
    EXPECT_EQ(list.List(0), PadField("Ann", 21) + std::string(100, ' ') + "1 ");
    EXPECT_EQ(list.List(2).substr(0, 2), "Cy");
    // The All buttons work with no row chosen, while each Selected button stays off until a row is
    // picked.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(frmRecords->cmdAll(i).Enabled());
        EXPECT_FALSE(frmRecords->cmdSelected(i).Enabled());
    }
    choose("Bob");
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(frmRecords->cmdSelected(i).Enabled());
    // Option 3 gives 80 percent; option 1 gives 60, and the next test shows that option 4 gives
    // 90.
    frmRecords->optTestPassingPercent(3).click();
    EXPECT_EQ(gTestPassingPercent, 80);
}

TEST_F(ManageRecords, TheRecordsWindowNamesThePercentChosen) {
    frmRecords->optTestPassingPercent(4).click();
    ScriptedStudent s;
    s.then(closeDisplay());
    // The records window opens for all students, and closeDisplay saves its grade note before
    // closing it.
    frmRecords->cmdAll(1).click();
    EXPECT_EQ(percentNote_, " ** - The passing grade for a test is 90 percent ");
}

TEST_F(ManageRecords, ErasingAStudentKeepsEveryOtherRecordInOrder) {
    const std::string before = readFile(kRecordsFile);
    choose("Bob");
    {
        ScriptedStudent s;
        // The first confirmation is answered No, and the file is then compared with its earlier
        // copy to show that a refusal writes nothing.
        s.answer(platform::vbNo);
        frmRecords->cmdSelected(3).click();
        EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{
                                     "Are you sure you want to erase this student's records?\r\n\r\nBob"});
    }
    EXPECT_EQ(readFile(kRecordsFile), before);
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmRecords->cmdSelected(3).click();
    EXPECT_TRUE(s.done());
    // Bob's records are gone, while Ann's two records and the X9 record of student 5 stay in their
    // old order; the work file ends up with the same bytes.
    const std::string kept = activityRecord("C1", 1, "101509", 3, 54, 5, 3, 7) +
                             activityRecord("C1", 1, "093099", 52, 7, 10, 7, 20) +
                             activityRecord("X9", 5, "101409", 99, 1, 3, 0, 2);
    EXPECT_EQ(readFile(kRecordsFile), kept);
    EXPECT_EQ(readFile(kRecordsWorkFile), kept);
}

TEST_F(ManageRecords, AnEraseFromARowWhoseStudentHasGoneErasesNobodyElsesRecords) {
    choose("Ann");
    // Taken before Dee's record is added, so this holds neither Ann's nor Dee's records, which is
    // exactly what erasing Dee's row must leave at the end.
    const std::string others = recordsWithout(1);
    replaceAnnWithDee();
    const std::string before = readFile(kRecordsFile);
    std::string told;
    std::vector<std::string> rowsWhileTold;
    ScriptedStudent s;
    s.answer(platform::vbYes).then(noteMessage(told, rowsWhileTold));
    // The row still says Ann while number 1 belongs to Dee, so the erase is refused after the
    // confirmation and the rewritten file stays as it is.
    frmRecords->cmdSelected(3).click();
    EXPECT_EQ(s.boxesSeen(),
              std::vector<std::string>{"Are you sure you want to erase this student's records?\r\n\r\nAnn"});
    EXPECT_EQ(told,
              "Another program has changed the student list since it was shown here: Ann is no longer in "
              "that row.\r\n\r\nNothing was changed. The list has been read again.");
    EXPECT_EQ(readFile(kRecordsFile), before);
    // The list was read again before the teacher was told so.
    EXPECT_EQ(rowsWhileTold, (std::vector<std::string>{"Bob", "Cy", "Dee"}));
    // Reading the list again clears the choice, so the Selected buttons go off and the teacher
    // must pick a row again.
    EXPECT_EQ(frmRecords->lstStudents.ListIndex(), -1);
    EXPECT_FALSE(frmRecords->cmdSelected(3).Enabled());
    // Dee's row erases Dee's records.
    choose("Dee");
    s.answer(platform::vbYes);
    frmRecords->cmdSelected(3).click();
    EXPECT_EQ(readFile(kRecordsFile), others);
}

// A check before an erase that cannot be made (the student list cannot be read) erases nothing and
// says why; inside a larger change that holds the folder's lock, once the lock is let go.
TEST_F(ManageRecords, AnEraseWhoseCheckCannotBeMadeSaysWhyOnceTheFolderIsFree) {
    const std::string before = readFile(kRecordsFile);
    std::vector<std::string> told;
    std::vector<bool> folderFree;
    ScriptedStudent s;
    s.then([&] {
        const std::optional<platform::OpenBox> box = platform::openBox();
        if (!box) return false;
        told.push_back(box->prompt);
        // folderLockFree() is sampled while the box is open, to show that the message waited until
        // RunLocked had released the lock.
        folderFree.push_back(folderLockFree());
        platform::answerBox(platform::vbOK);
        return true;
    });
    // Starts at Erased so that the check below proves the call itself set Failed.
    EraseResult result = EraseResult::Erased;
    records::RunLocked([&](std::string&) {
        // The check signals that it cannot give an answer by returning no value and filling in the
        // problem text, which becomes the whole message.
        result = EraseCheckedStudentRecords(1, [](std::string& problem) -> std::optional<bool> {
            problem = "The student list cannot be read.";
            return std::nullopt;
        });
        return true;
    });
    EXPECT_TRUE(s.done());
    EXPECT_EQ(result, EraseResult::Failed);
    EXPECT_EQ(told, std::vector<std::string>{"The student list cannot be read."});
    EXPECT_EQ(folderFree, std::vector<bool>{true});
    EXPECT_EQ(readFile(kRecordsFile), before);
}

// Displaying or printing from a row whose student another program replaced shows none of the
// newcomer's records under the old name: the teacher is told, and the list is read again.
TEST_F(ManageRecords, ARowWhoseStudentHasGoneNeitherDisplaysNorPrintsTheNewcomer) {
    const QString pdf = QString::fromStdString(path("stale.pdf"));
    platform::Printer().setOutputToPdf(pdf);
    // Button 1 displays and button 2 prints, and each expects its own middle sentence in the
    // message.
    const struct {
        int button;
        const char* nothingDone;
    } commands[] = {{1, "Nothing was shown."}, {2, "Nothing was printed."}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.nothingDone);
        // At each pass the folder is rewritten and the window unloaded, so the second pass does
        // not start from the list that the first pass read again.
        writeSmallFolder();
        frmRecords.Unload();
        choose("Ann");
        replaceAnnWithDee();
        ScriptedStudent s;
        // The only box is the stale-row message; display and print ask for no confirmation first.
        s.answer(platform::vbOK);
        frmRecords->cmdSelected(c.button).click();
        EXPECT_EQ(s.boxesSeen(),
                  std::vector<std::string>{"Another program has changed the student list since "
                                           "it was shown here: Ann is no longer in that row.\r\n\r\n" +
                                           std::string(c.nothingDone) + " The list has been read again."});
        EXPECT_FALSE(frmDisplay.isLoaded() && frmDisplay->Visible());
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(frmRecords->lstStudents.ListIndex(), -1);
        EXPECT_FALSE(frmRecords->cmdSelected(c.button).Enabled());
    }
    // Clears the PDF path so that later tests do not write to this file.
    platform::Printer().setOutputToPdf(QString());
}

// A change of sort reads the chosen student's records again, under the same check as the first
// listing: once another program has given Ann's number to Dee, none of Dee's records are listed
// under Ann's name; the window closes and the teacher is told.
TEST_F(ManageRecords, ASortAfterTheRowsStudentHasGoneListsNothingOfTheNewcomers) {
    const struct {
        const char* name;
        std::function<void()> sortAgain;
    } changes[] = {
        {"by percent", [] { frmDisplay->optSort(2).click(); }},
        {"decreasing", [] { frmDisplay->optSortDir(2).click(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        writeSmallFolder();
        frmRecords.Unload();
        choose("Ann");
        std::vector<std::string> linesBefore;
        bool closed = false;
        std::string told;
        std::vector<std::string> rowsWhileTold;
        ScriptedStudent s;
        s.then([&] {
             if (!frmDisplay.isLoaded() || !frmDisplay->Visible()) return false;
             // Ann's own records can be sorted again while her row is hers.
             frmDisplay->optSort(2).click();
             linesBefore = shownLines();
             // Going back to the date sort means the "by percent" pass then clicks an option that
             // is not already set, so its click is a real change of sort.
             frmDisplay->optSort(3).click();
             replaceAnnWithDee();
             c.sortAgain();
             // Read right after the sort, which shows that the window was unloaded by the sort
             // itself.
             closed = !frmDisplay.isLoaded();
             return true;
         }).then(noteMessage(told, rowsWhileTold));
        frmRecords->cmdSelected(1).click();
        EXPECT_TRUE(s.done());
        ASSERT_EQ(linesBefore.size(), 2u);
        EXPECT_EQ(linesBefore[0].substr(18, 6), "101509");
        EXPECT_TRUE(closed);
        EXPECT_EQ(told, "Another program has changed the student list since it was shown here: "
                        "Ann is no longer in that row.\r\n\r\nThe records window has been "
                        "closed. The list has been read again.");
        EXPECT_EQ(rowsWhileTold, (std::vector<std::string>{"Bob", "Cy", "Dee"}));
        EXPECT_FALSE(frmRecords->cmdSelected(1).Enabled());
    }
}

TEST_F(ManageRecords, ErasingTheLoggedInStudentClearsTheirProgressAtOnce) {
    gStudentNum = 1;
    // Ann's progress is loaded as that of the logged-in student, so the erase must also clear the
    // status held in memory, not only the file.
    LoadLessonStatus(gClassNum, gStudentNum);
    ASSERT_EQ(gLessonStatus[3][4], "C");
    choose("Ann");
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmRecords->cmdSelected(3).click();
    EXPECT_EQ(gLessonStatus[3][4], "");
    // recordsWithout reads the file after the erase, so equality means no record numbered 1 is
    // left.
    EXPECT_EQ(readFile(kRecordsFile), recordsWithout(1));
}

TEST_F(ManageRecords, ErasingAllEmptiesTheRecordsFileOnly) {
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmRecords->cmdAll(3).click();
    EXPECT_EQ(s.boxesSeen(),
              std::vector<std::string>{"Are you sure you want to erase the records for ALL students?"});
    // The file is kept but empty, and no work file is left behind.
    EXPECT_TRUE(exists(kRecordsFile));
    EXPECT_EQ(readFile(kRecordsFile), "");
    EXPECT_FALSE(exists(kRecordsWorkFile));
}

// RECORDS.DAT cannot be read (a folder has its name, which stops root too), or another program holds
// it through the whole wait: every erase of records, and the clear of the student names, which
// erases them first, says so in the words of its readers, or as held and not as unreadable; nothing
// is erased.
TEST_F(ManageRecords, AnEraseThatCannotReachTheRecordsFileSaysWhy) {
    const std::string unreadable = "Failed in attempt to read file RECORDS.DAT (Is a directory).";
    const std::string held =
        "The file RECORDS.DAT could not be written (the file is in use by another program or "
        "computer).\r\n\r\nNothing was changed. Try again when the other program has "
        "finished with the data folder.";
    const QString records = QString::fromStdString(path(kRecordsFile));
    // Each command's window opened, its row chosen, and the button that erases.
    const struct {
        const char* name;
        std::function<platform::CommandButton&()> button;
    } commands[] = {
        {"erase Ann's records",
         [this]() -> platform::CommandButton& {
             choose("Ann");
             return frmRecords->cmdSelected(3);
         }},
        {"erase the records of all", []() -> platform::CommandButton& { return frmRecords->cmdAll(3); }},
        {"clear the student names", []() -> platform::CommandButton& { return frmStudents->cmdStudent(4); }},
    };
    // Each command runs once with RECORDS.DAT replaced by a folder and once with the file locked
    // by this process.
    for (const auto& c : commands)
        for (const bool directory : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (directory ? ", a folder" : ", held"));
            writeSmallFolder();
            const std::string students = readFile(kStudentsFile);
            const std::string before = readFile(kRecordsFile);
            // The button is fetched, and Ann chosen, before the file is broken, so the windows
            // load while the folder is whole.
            platform::CommandButton& erase = c.button();
            int holder = -1;
            if (directory) {
                // An empty directory takes the file's name, so any attempt to read it as a file
                // fails.
                ASSERT_TRUE(QFile::remove(records));
                ASSERT_TRUE(QDir().mkdir(records));
            } else {
                // An exclusive flock on a second descriptor holds the file through the erase; it
                // is released right after the click.
                holder = ::open(records.toStdString().c_str(), O_RDWR);
                ASSERT_EQ(::flock(holder, LOCK_EX), 0);
            }
            ScriptedStudent s;
            // Yes answers the confirmation and OK the failure; exactly two boxes show that no
            // further message followed.
            s.answer(platform::vbYes).answer(platform::vbOK);
            erase.click();
            if (holder >= 0) ::close(holder);
            ASSERT_EQ(s.boxesSeen().size(), 2u);
            EXPECT_EQ(s.boxesSeen()[1], directory ? unreadable : held);
            EXPECT_EQ(readFile(kStudentsFile), students);
            if (directory) {
                // rmdir succeeds only on an empty directory, so this also shows that nothing was
                // written into it.
                EXPECT_TRUE(QDir().rmdir(records));
            } else {
                EXPECT_EQ(readFile(kRecordsFile), before);
            }
            // Both windows are unloaded so the next pass opens them over the rewritten folder.
            frmRecords.Unload();
            frmStudents.Unload();
        }
}

TEST_F(ManageRecords, AStudentWithoutRecordsGetsAMessageAndNoWindow) {
    choose("Cy");
    ScriptedStudent s;
    s.answer(platform::vbOK);
    frmRecords->cmdSelected(1).click();
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{"No records found."});
    // Not even a hidden records window is loaded.
    EXPECT_FALSE(frmDisplay.isLoaded());
}

TEST_F(ManageRecords, AfterOneStudentAllStudentsAreListedByDateUnderTheDateOption) {
    choose("Ann");
    {
        ScriptedStudent s;
        s.then(closeDisplay());
        frmRecords->cmdSelected(1).click();
        EXPECT_TRUE(s.done());
    }
    EXPECT_EQ(displayCaption_, "STUDENT RECORDS: Ann");
    EXPECT_EQ(displayLines_.size(), 2u);
    ScriptedStudent s;
    s.then(closeDisplay());
    frmRecords->cmdAll(1).click();
    EXPECT_TRUE(s.done());
    EXPECT_EQ(displayCaption_, "STUDENT RECORDS: All Students");
    EXPECT_TRUE(dateSortShown_);
    std::vector<std::string> dates;
    // Dates are compared as text with the two-digit year first, so "09" sorts before "99" and
    // 093099 comes last.
    for (const std::string& line : displayLines_)
        dates.push_back(line.substr(18, 6));
    EXPECT_EQ(dates, (std::vector<std::string>{"101409", "101409", "101409", "101509", "093099"}));
}

TEST_F(ManageRecords, AllStudentsWithoutRecordsShowAnEmptyWindow) {
    writeFile(kRecordsFile, "");
    ScriptedStudent s;
    // For all students the message comes first, and an empty window still opens after it, which
    // closeDisplay then closes.
    s.answer(platform::vbOK).then(closeDisplay());
    frmRecords->cmdAll(1).click();
    EXPECT_TRUE(s.done());
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{"No records found."});
    EXPECT_TRUE(displayLines_.empty());
}

TEST_F(ManageRecords, PrintingTheChosenStudentMakesTheirReport) {
    const QString pdf = QString::fromStdString(path("ann.pdf"));
    platform::Printer().setOutputToPdf(pdf);
    choose("Ann");
    ScriptedStudent s;
    s.answer(platform::vbOK);
    frmRecords->cmdSelected(2).click();
    platform::Printer().setOutputToPdf(QString());
    EXPECT_EQ(s.boxesSeen(),
              std::vector<std::string>{"The report was saved as a PDF file:\r\n" + pdf.toStdString()});
    // The message names the path that was set, showing that the report went to the redirected
    // file.
    EXPECT_TRUE(QFile::exists(pdf));
}

} // namespace
