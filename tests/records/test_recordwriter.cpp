/*
 * Tests of how a finished practice or test becomes a record: SavePracticeRecord and SaveTestRecord
 * build a 25-character record, hand it to AppendRecord for RECORDS.DAT, copy it into the session
 * list and set the lesson's mark. AppendRecord takes the data folder's lock, waits up to 45
 * seconds, then asks Retry or Cancel, and a cancelled record waits in RECORDS.PND until the next
 * save writes it first. ScriptedStudent answers each message box in turn, HeldFile stands in for
 * another program's lock, and records::setWriteFault makes chosen writes fail. Looping tests call
 * SetUp() again per case to start from a fresh folder and globals.
 */
#include "records_fixture.h"

#include "platform/msgbox.h"
#include "platform/program.h"
#include "records/sharedfolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class RecordWriter : public RecordsTest {};

struct RecordCase {
    const char* name;
    // Flags and counts loaded into the globals before the save; record is the exact RECORDS.DAT
    // content expected and mark the lesson status that follows.
    int16_t lessonTest, chapterTest, unit, lesson, attempted, correct, percent;
    const char* record;
    const char* mark;
};

TEST_F(RecordWriter, PracticeLessonTestAndUnitTestAppendTheirRecords) {
    // The expected records show the layout: a lesson test puts 50 plus the lesson in the lesson
    // field (lesson 4 gives 54) and a unit test 50 plus the unit (unit 5 gives 55). Marks come
    // from the percent: 3 of 5 is 60%, so it passes at 60 ("C") and fails at 70 ("T").
    const RecordCase cases[] = {
        {"practice", 0, 0, 3, 4, 12, 9, 60, "C199071014090304012009005", "W"},
        {"lesson test passed at 60", 1, 0, 3, 4, 5, 3, 60, "C199071014090354005003005", "C"},
        {"lesson test failed at 70", 1, 0, 3, 4, 5, 3, 70, "C199071014090354005003005", "T"},
        {"unit test of a five-lesson unit", 0, 1, 5, 6, 10, 7, 70, "C199071014095506010007005", "C"},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the previous case's record would still be in RECORDS.DAT and in the
        // session list.
        SetUp();
        gLessonTest = c.lessonTest;
        gChapterTest = c.chapterTest;
        gUnit = c.unit;
        gLesson = c.lesson;
        gPracticeAttempted = c.attempted;
        gPracticeCorrect = c.correct;
        gTestPassingPercent = c.percent;
        if (c.lessonTest || c.chapterTest)
            SaveTestRecord();
        else
            SavePracticeRecord();
        EXPECT_EQ(readFile(kRecordsFile), c.record);
        ASSERT_EQ(gSessionRecordCount, 1);
        // The session copy is the file record plus P for practice or T for a test and a five-digit
        // suffix.
        EXPECT_EQ(gSessionRecords[1],
                  std::string(c.record) + (c.lessonTest || c.chapterTest ? "T" : "P") + "32400");
        EXPECT_EQ(gLessonStatus[c.unit][c.lesson], c.mark);
        // A save clears the practice counts, so a second save of the same work records nothing.
        EXPECT_EQ(gPracticeAttempted, 0);
        EXPECT_EQ(gPracticeCorrect, 0);
    }
}

TEST_F(RecordWriter, MinutesCountFromTheLessonStartAcrossMidnightAndStopAt999) {
    struct {
        int32_t start;
        double now;
        int32_t minutes;
    } const cases[] = {{1000, 1030, 1},           {1000, 1090, 2},       {86390, 60, 2},
                       {0, 999.0 * 60 + 30, 999}, {0, 1000.0 * 60, 999}, {1000, 999.6, 1}};
    for (const auto& c : cases) {
        gStartTime = c.start;
        EXPECT_EQ(ElapsedMinutes(c.now), c.minutes) << c.start << " " << c.now;
    }
}

TEST_F(RecordWriter, NothingAttemptedMakesNothing) {
    SavePracticeRecord();
    EXPECT_EQ(gSessionRecordCount, 0);
    EXPECT_FALSE(exists(kRecordsFile));
    EXPECT_EQ(gLessonStatus[3][4], "");
}

TEST_F(RecordWriter, WithoutRecordKeepingTheSessionAndMarksStillFollow) {
    gRecordKeepingEnabled = 0;
    gPracticeAttempted = 4;
    SavePracticeRecord();
    EXPECT_EQ(gSessionRecordCount, 1);
    EXPECT_EQ(gLessonStatus[3][4], "W");
    EXPECT_FALSE(exists(kRecordsFile));
}

// Mode 3 needs a class name. With none, the save writes nothing; the count is set again so the
// second save has work to record.
TEST_F(RecordWriter, NetworkModeNeedsClassAndStudentNames) {
    gversion = 3;
    gClassName.clear();
    gPracticeAttempted = 4;
    SavePracticeRecord();
    EXPECT_FALSE(exists(kRecordsFile));
    gClassName = "Room 12";
    gPracticeAttempted = 4;
    SavePracticeRecord();
    EXPECT_EQ(readFile(kRecordsFile).size(), 25u);
}

TEST_F(RecordWriter, AnAppendLandsAfterTheLastWholeRecordOverStrayBytes) {
    // Two whole records then ten stray bytes: 60 bytes. The append cuts the file back to 50 and
    // writes after it, making 75.
    const std::string two = std::string("C199071014090304003001002") + "C199081014090304003001002";
    writeFile(kRecordsFile, two + "0123456789");
    AppendRecord("C199071014090304012009005");
    const std::string bytes = readFile(kRecordsFile);
    EXPECT_EQ(bytes.size(), 75u);
    EXPECT_EQ(bytes, two + "C199071014090304012009005");
}

struct EndCase {
    const char* name;
    std::function<void()> arrange;
    const char* message;
};

TEST_F(RecordWriter, ImpossibleRecordsEndTheProgramWithTheirMessage) {
    const EndCase cases[] = {
        {"negative correct", [] { gPracticeAttempted = 3, gPracticeCorrect = -1; },
         "Incorrect Record Length."},
        {"unknown mode", [] { gPracticeAttempted = 3, gversion = 4; }, "Incorrect version number detected!"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange();
        testsupport::ScriptedStudent student;
        student.answer(platform::vbOK);
        // Ending the program is seen as a platform::ProgramEnded exception, after exactly one
        // message box.
        EXPECT_THROW(SavePracticeRecord(), platform::ProgramEnded);
        ASSERT_EQ(student.boxesSeen().size(), 1u);
        EXPECT_EQ(student.boxesSeen()[0], c.message);
        EXPECT_FALSE(exists(kRecordsFile));
    }
}

TEST_F(RecordWriter, CountsWiderThanTheirFieldsAreStoredAs999) {
    // 1000 and 1200 are wider than three digits; both are stored as 999.
    gPracticeAttempted = 1000;
    gPracticeCorrect = 1200;
    SavePracticeRecord();
    EXPECT_EQ(readFile(kRecordsFile), "C199071014090304999999005");
    EXPECT_EQ(gPracticeAttempted, 0);
}

TEST_F(RecordWriter, ATestRecordNeedsExactlyOneTestFlag) {
    // Both flags 0 and both flags 1 are refused alike: a test record needs one flag set and the
    // other clear.
    for (int16_t both : {0, 1}) {
        gLessonTest = both;
        gChapterTest = both;
        gPracticeAttempted = 5;
        testsupport::ScriptedStudent student;
        student.answer(platform::vbOK);
        EXPECT_THROW(SaveTestRecord(), platform::ProgramEnded);
        EXPECT_EQ(student.boxesSeen().at(0), "Not clear if you are doing a test or not");
    }
}

// Another copy of the program holding the data folder's lock.
class HeldFile {
  public:
    // An exclusive flock on its own open of the file, which conflicts with the program's lock even
    // inside this one test process; a failed open leaves fd_ at -1.
    explicit HeldFile(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT, 0644)) {
        ::flock(fd_, LOCK_EX);
    }
    ~HeldFile() { release(); }
    void release() {
        // Closing the descriptor drops the lock, so release() frees the folder early and the
        // destructor does nothing more.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

const std::string kRecordA = "C199071014090304012009005";
const std::string kRecordB = "C199071014090304003001002";
const std::string kGaveUp =
    "We have tried to save your data, \r\nbut after 45 seconds it is still not possible.";

TEST_F(RecordWriter, AHeldFolderIsWrittenOnceReleased) {
    // The folder's lock file, and the records file itself as a program that knows only it holds it.
    for (const std::string& held : {records::kLockFile, kRecordsFile}) {
        SCOPED_TRACE(held);
        SetUp();
        HeldFile holder(path(held));
        const double start = platform::clockSeconds();
        testsupport::ScriptedStudent student;
        // Polled while AppendRecord waits: it frees the file after 10 seconds, well inside the
        // 45-second wait, so no box should appear.
        student.then([&] {
            if (platform::clockSeconds() - start < 10) return false;
            holder.release();
            return true;
        });
        AppendRecord(kRecordA);
        EXPECT_TRUE(student.boxesSeen().empty());
        EXPECT_EQ(readFile(kRecordsFile), kRecordA);
        EXPECT_GE(platform::clockSeconds() - start, 10);
    }
}

TEST_F(RecordWriter, AfterTheWaitTheTeacherCanTryAgain) {
    HeldFile holder(path(records::kLockFile));
    const double start = platform::clockSeconds();
    testsupport::ScriptedStudent student;
    student.then([&] {
        auto box = platform::openBox();
        if (!box) return false;
        EXPECT_NEAR(platform::clockSeconds() - start, 45, 1);
        EXPECT_EQ(box->prompt.rfind(kGaveUp, 0), 0u);
        // The low three style bits hold the button set.
        EXPECT_EQ(box->style & 7, platform::vbRetryCancel);
        holder.release();
        platform::answerBox(platform::vbRetry);
        return true;
    });
    AppendRecord(kRecordA);
    EXPECT_TRUE(student.done());
    EXPECT_EQ(readFile(kRecordsFile), kRecordA);
}

TEST_F(RecordWriter, AGivenUpRecordWaitsInThePendingFileAndGoesFirstWithTheNextSave) {
    writeFile(kRecordsFile, kRecordB);
    {
        HeldFile holder(path(records::kLockFile));
        testsupport::ScriptedStudent student;
        // Cancel keeps the record; OK dismisses the message saying where it was kept.
        student.answer(platform::vbCancel).answer(platform::vbOK);
        AppendRecord(kRecordA);
        ASSERT_EQ(student.boxesSeen().size(), 2u);
        EXPECT_EQ(student.boxesSeen()[1].rfind("The record has been kept in RECORDS.PND", 0), 0u);
    }
    EXPECT_EQ(readFile(kRecordsFile), kRecordB);
    // A kept record carries a 21-character name field, blank here as no student logged in from the
    // list, and ends in CRLF.
    EXPECT_EQ(readFile(records::kRecordsPendingFile), kRecordA + std::string(21, ' ') + "\r\n");

    // The next save writes it first and says so.
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK);
    AppendRecord(kRecordB);
    // The waiting record goes in ahead of the new one: B, then the kept A, then the new B.
    EXPECT_EQ(readFile(kRecordsFile), kRecordB + kRecordA + kRecordB);
    EXPECT_EQ(readFile(records::kRecordsPendingFile), "");
    EXPECT_EQ(student.boxesSeen(),
              std::vector<std::string>(
                  {"1 record kept earlier in RECORDS.PND has now been written to RECORDS.DAT."}));
}

TEST_F(RecordWriter, TheMessagesOfAHeldFolderSayWhereTheRecordIsKeptInEitherMode) {
    struct {
        int16_t version;
        const char* folder;
    } const modes[] = {{2, "data folder"}, {3, "class folder"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.folder);
        SetUp();
        gversion = mode.version;
        gClassName = "Room 12";
        HeldFile holder(path(records::kLockFile));
        testsupport::ScriptedStudent student;
        student.answer(platform::vbCancel).answer(platform::vbOK);
        AppendRecord(kRecordA);
        ASSERT_EQ(student.boxesSeen().size(), 2u);
        EXPECT_EQ(student.boxesSeen()[0],
                  kGaveUp +
                      "\r\n\r\nClick Retry to try again, or Cancel to keep the record in RECORDS.PND next to "
                      "RECORDS.DAT until it can be written.");
        EXPECT_EQ(student.boxesSeen()[1],
                  "The record has been kept in RECORDS.PND next to RECORDS.DAT.\r\nIt will be written to "
                  "RECORDS.DAT the next time this program changes the " +
                      std::string(mode.folder) + ", or when the program starts.");
    }
}

TEST_F(RecordWriter, AWriteThatKeepsFailingNeverEndsTheProgram) {
    writeFile(kRecordsFile, kRecordB);
    // Every write of RECORDS.DAT fails: Retry fails again, Cancel keeps the record, OK closes the
    // notice, so three boxes and a 48-byte pending file.
    records::setWriteFault([](const std::string& p) { return p.ends_with(kRecordsFile); });
    gPracticeAttempted = 2;
    testsupport::ScriptedStudent student;
    student.answer(platform::vbRetry).answer(platform::vbCancel).answer(platform::vbOK);
    SavePracticeRecord();
    EXPECT_EQ(student.boxesSeen().size(), 3u);
    EXPECT_EQ(readFile(kRecordsFile), kRecordB);
    EXPECT_EQ(readFile(records::kRecordsPendingFile).size(), 25u + 21u + 2u);
}

TEST_F(RecordWriter, ARecordThatCannotBeKeptEitherCanStillBeRetried) {
    records::setWriteFault([](const std::string&) { return true; });
    testsupport::ScriptedStudent student;
    // Every write fails, so keeping the record fails too; the next box is answered Retry after the
    // fault is cleared, and the record reaches RECORDS.DAT with nothing left pending.
    student.answer(platform::vbCancel).then([] {
        if (!platform::openBox()) return false;
        records::setWriteFault({});
        platform::answerBox(platform::vbRetry);
        return true;
    });
    AppendRecord(kRecordA);
    EXPECT_EQ(readFile(kRecordsFile), kRecordA);
    EXPECT_FALSE(exists(records::kRecordsPendingFile));
}

TEST_F(RecordWriter, TheSessionListKeepsItsFirstHundredRecordsAndTheFileGetsThemAll) {
    // The session list holds at most 100 records, while the file keeps all 101 (2525 bytes).
    for (int i = 0; i < 101; ++i) {
        gPracticeAttempted = 1;
        SavePracticeRecord();
    }
    EXPECT_EQ(gSessionRecordCount, 100);
    EXPECT_EQ(readFile(kRecordsFile).size(), 101u * 25);
}

} // namespace
