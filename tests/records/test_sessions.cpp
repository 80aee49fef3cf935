#include "records_fixture.h"

#include "list_on_screen.h"
#include "records/curriculumview.h"
#include "records/frmDisplaySession.h"
#include "records/sessions.h"
#include "records/sharedfolder.h"
#include "records/students.h"

#include "platform/msgbox.h"
#include "support/seams.h"

#include "support/screens.h"
#include <cerrno>
#include <functional>

#include <QDir>
#include <QListWidget>
#include <QScrollBar>

namespace {

class SessionRecords : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        RecordsCurriculum c;
        c.unitMenuTitle = [](int16_t u) {
            return u == 2 ? std::string("Whole Numbers: Multiplying and Dividing") : "";
        };
        c.lessonShortTitle = [](int16_t u, int16_t l) {
            return "Lesson " + std::to_string(u) + "." + std::to_string(l);
        };
        SetRecordsCurriculum(c);
    }
    void TearDown() override {
        frmDisplaySession.Unload();
        SetRecordsCurriculum({});
        RecordsTest::TearDown();
    }
    // Ben Baker, student 2, logs in from the list.
    void logInBen() {
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben Baker", 2));
        gStudentNum = 2;
        gStudentName = NameField("Ben Baker");
        NoteListedLogIn();
    }
    static std::vector<std::string> shownRows() {
        std::vector<std::string> shown;
        for (int i = 0; i < frmDisplaySession->lstRecords.ListCount(); ++i)
            shown.push_back(frmDisplaySession->lstRecords.List(i));
        return shown;
    }
};

const std::string kPracticeLine = "Lesson 3.4                   Practice       1        1      100";
const std::string kWaiting = "   (not saved yet: waiting in RECORDS.PND to be written)";
const std::string kNotSaved = "   (not saved in the student's records)";

TEST_F(SessionRecords, AnEmptySessionSaysSo) {
    frmDisplaySession->Show();
    EXPECT_EQ(frmDisplaySession->lstRecords.ListCount(), 1);
    EXPECT_EQ(frmDisplaySession->lstRecords.List(0), "No records found");
}

TEST_F(SessionRecords, RecordsAreListedInTheOrderMade) {
    gSessionRecords[1] = "C199071014090304004000005P32400";
    gSessionRecords[2] = "C199071014090304012009005P32460";
    gSessionRecords[3] = "C199071014090354005003005T32500";
    gSessionRecords[4] = "C199071014095206010007005T32600";
    gSessionRecordCount = 4;
    frmDisplaySession->Show();
    testsupport::saveScreen(frmDisplaySession->window()->grab().toImage(), "frmDisplaySession.png");
    const auto& list = frmDisplaySession->lstRecords;
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.List(0), "Lesson 3.4                   Practice       4        0        0");
    EXPECT_EQ(list.List(1), "Lesson 3.4                   Practice      12        9       75");
    EXPECT_EQ(list.List(2), "Lesson 3.4                   Lesson Test    5        3       60");
    EXPECT_EQ(list.List(3), "Unit 2: Whole Numbers: Mult  Unit Test     10        7       70");
    EXPECT_EQ(list.List(3).size(), 63u);
    EXPECT_EQ(gRecordListCount, 4);
    EXPECT_EQ(gRecordListItems[3], std::string(27, ' ') + "C10304005003005T");
}

// However far the list is scrolled, every row it shows stands whole: none is cut at the bottom. A
// turn of the wheel over the focused list leaves nothing of the rows' old places on the screen.
TEST_F(SessionRecords, TheListShowsWholeRowsOnlyAndScrollsCleanly) {
    gSessionRecordCount = 30;
    for (int i = 1; i <= gSessionRecordCount; ++i)
        gSessionRecords[i] = "C199071014090304012009005P32460";
    frmDisplaySession->Show();
    auto& records = frmDisplaySession->lstRecords;
    auto* list = qobject_cast<QListWidget*>(records.widget());
    ASSERT_NE(list, nullptr);
    const int row = records.RowHeightPx();
    // The list gives up less than a row of the place the window gives it, and keeps within it.
    EXPECT_LT(records.pixelRect().height() - records.widget()->height(), row);
    EXPECT_LE(records.widget()->geometry().bottom(), records.pixelRect().bottom());
    for (const int scrolled : {0, 7, list->verticalScrollBar()->maximum()}) {
        list->verticalScrollBar()->setValue(scrolled);
        recordstest::ExpectWholeRowsOnly(list, "scrolled to " + std::to_string(scrolled));
    }
    list->verticalScrollBar()->setValue(0);
    recordstest::ExpectWheelLeavesNothingBehind(list);
    testsupport::saveScreen(recordstest::OnScreen(frmDisplaySession->window()), "frmDisplaySession_full.png");
}

// A practice whose record did not reach RECORDS.DAT is not listed as if it had been saved: the row
// under it says whether it waits in RECORDS.PND or was not saved at all. Once the waiting record
// is written, the row goes.
TEST_F(SessionRecords, APracticeWhoseRecordWasNotWrittenSaysSo) {
    const std::string& line = kPracticeLine;
    const std::string& waiting = kWaiting;
    const std::string& notSaved = kNotSaved;
    struct Case {
        const char* name;
        const char* failing; // the files that cannot be written
        std::vector<int> answers;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"saved", "", {}, {line}},
        {"refused: the student left the list", "", {platform::vbOK}, {line, notSaved}},
        {"kept waiting", "RECORDS.DAT", {platform::vbCancel, platform::vbOK}, {line, waiting}},
        {"given up", "RECORDS.DAT RECORDS.PND", {platform::vbCancel, platform::vbCancel}, {line, notSaved}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        logInBen();
        if (std::string(c.name).starts_with("refused")) writeFile(kStudentsFile, studentRecord("Ann", 1));
        const std::string failing = c.failing;
        records::setWriteFault([failing](const std::string& p) {
            const std::string name = p.substr(p.find_last_of('/') + 1);
            return !failing.empty() && failing.find(name) != std::string::npos ? EACCES : 0;
        });
        testsupport::ScriptedStudent student;
        for (int answer : c.answers)
            student.answer(answer);
        gPracticeAttempted = 1;
        gPracticeCorrect = 1;
        SavePracticeRecord();
        EXPECT_TRUE(student.done());
        frmDisplaySession->Show();
        records::setWriteFault({});
        EXPECT_EQ(shownRows(), c.shown);
        EXPECT_EQ(readFile(kRecordsFile).size(), c.shown.size() == 1 ? 25u : 0u);
        if (c.shown.back() == waiting) {
            testsupport::ScriptedStudent later;
            later.answer(platform::vbOK);
            records::PrepareDataFolder();
            EXPECT_EQ(readFile(kRecordsFile).size(), 25u);
            frmDisplaySession->Form_Activate();
            EXPECT_EQ(frmDisplaySession->lstRecords.ListCount(), 1);
        }
        frmDisplaySession.Unload();
        TearDown();
    }
}

// Ben's practice was kept in RECORDS.PND (RECORDS.DAT could not be written). Before See Session
// Records opens, another program writes it (its Display writes what waits), drops it (Ben's number
// now lists Kay), or removes it with Ben, deleted: each row says what became of the record as the
// files tell it when the window opens, and that it cannot be told when they cannot be read.
TEST_F(SessionRecords, AKeptRecordIsShownAsTheFilesTellWhatBecameOfIt) {
    struct Case {
        const char* name;
        std::function<void(const std::string& kept)> elsewhere;
        std::vector<std::string> shown;
    };
    const std::string pending = path(records::kRecordsPendingFile);
    const Case cases[] = {
        {"still waiting", [](const std::string&) {}, {kPracticeLine, kWaiting}},
        {"written by another program",
         [&](const std::string& kept) {
             writeFile(kRecordsFile, kept);
             writeFile(records::kRecordsPendingFile, "");
         },
         {kPracticeLine}},
        {"dropped: the number now lists Kay",
         [&](const std::string&) {
             writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Kay Eleven", 2));
             writeFile(records::kRecordsPendingFile, "");
         },
         {kPracticeLine, kNotSaved}},
        {"removed with Ben, deleted",
         [&](const std::string&) {
             writeFile(kStudentsFile, studentRecord("Ann", 1));
             writeFile(records::kRecordsPendingFile, "");
         },
         {kPracticeLine, kNotSaved}},
        {"the pending file cannot be read",
         [&](const std::string&) {
             ASSERT_TRUE(QDir().remove(QString::fromStdString(pending)));
             ASSERT_TRUE(QDir().mkdir(QString::fromStdString(pending)));
         },
         {kPracticeLine, "   (kept in RECORDS.PND; not known whether written since)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        logInBen();
        // RECORDS.DAT stays unwritable, so this program writes nothing that waits.
        records::setWriteFault([](const std::string& p) { return p.ends_with(kRecordsFile) ? EACCES : 0; });
        testsupport::ScriptedStudent student;
        student.answer(platform::vbCancel).answer(platform::vbOK);
        gPracticeAttempted = 1;
        gPracticeCorrect = 1;
        SavePracticeRecord();
        ASSERT_TRUE(student.done());
        const std::string kept = readFile(records::kRecordsPendingFile).substr(0, 25);
        c.elsewhere(kept);
        frmDisplaySession->Show();
        EXPECT_EQ(shownRows(), c.shown);
        frmDisplaySession.Unload();
        TearDown();
    }
}

} // namespace
