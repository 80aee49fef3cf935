/*
 * These tests check how RECORDS.DAT becomes the lesson-status grid gLessonStatus, which is indexed
 * [unit][lesson] and holds "C", "T", "W" or "". Each test writes the records file through the
 * fixture, calls LoadLessonStatus for a class and student number, and then reads grid cells.
 * ScriptedStudent answers message boxes and keeps their text, so damage reports can be compared
 * word for word. SummarizeUnitStatus fills a unit's column 0 from its entries, and
 * DrawProgressMarks paints the grid into the picture boxes registered with SetProgressColumns.
 */
#include "records_fixture.h"

#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "records/curriculumview.h"
#include "records/sharedfolder.h"
#include "shell/curriculum.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <vector>

namespace {

// The course's own units and lessons, as the shell hands them to the records.
class LessonStatus : public RecordsTest {
  protected:
    // The damage tests call SetUp again for each case, so every case starts from this same package
    // data.
    void SetUp() override {
        RecordsTest::SetUp();
        InitPackageData();
    }
    // A record of unit 3 for student 7 of class 99 (unless told), with these fields.
    static std::string rec(const char* unitLesson, const char* attemptedCorrect,
                           const char* codeClassStudent = "C19907") {
        // Builds one 25-byte record from 6 + 6 + 4 + 6 + 3 bytes; for example, rec("0354",
        // "005003") gives "C199071014090354005003004", a test with 5 attempted and 3 correct.
        return std::string(codeClassStudent) + "101409" + unitLesson + attemptedCorrect + "004";
    }
    // Records are joined with no separator. An empty list writes an empty file.
    void load(int16_t classNum, int16_t studentNum, const std::vector<std::string>& records) {
        std::string bytes;
        for (const auto& r : records)
            bytes += r;
        writeFile(kRecordsFile, bytes);
        LoadLessonStatus(classNum, studentNum);
    }
};

// In "passed then failed", 3 of 5 passes at the default percentage and the later 1 of 5 leaves
// "T". A practice record after a failed test leaves the "T" in place.
TEST_F(LessonStatus, TheLastTestDecidesAndPracticeOnlyFillsEmptyCells) {
    struct {
        const char* name;
        std::vector<std::string> records;
        const char* mark;
    } const cases[] = {
        {"practice, failed test, practice",
         {rec("0304", "004002"), rec("0354", "005002"), rec("0304", "004002")},
         "T"},
        {"passed then failed", {rec("0354", "005003"), rec("0354", "005001")}, "T"},
        {"failed then passed", {rec("0354", "005001"), rec("0354", "005003")}, "C"},
        {"practice only", {rec("0304", "004000")}, "W"},
        {"nothing", {}, ""},
    };
    // The cases share one grid, so the "nothing" case expecting "" shows that each load clears the
    // marks of the case before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(99, 7, c.records);
        EXPECT_EQ(gLessonStatus[3][4], c.mark);
    }
}

// A score of 3 of 5 is 60%. It passes at the fixture's default, but the same record reads as
// failed once the percentage is 70, so the mark is worked out again at each load.
TEST_F(LessonStatus, ThePassingPercentInForceAtLoadingDecides) {
    load(99, 7, {rec("0354", "005003")});
    EXPECT_EQ(gLessonStatus[3][4], "C");
    gTestPassingPercent = 70;
    load(99, 7, {rec("0354", "005003")});
    EXPECT_EQ(gLessonStatus[3][4], "T");
}

// With class 99, a record counts for any code letter and any class when its student number is 7;
// the C10208 record is student 8 and never counts. With class 2, only the C10207 record counts.
TEST_F(LessonStatus, SingleUserModeCountsEveryCodeAndClassNetworkModeOnlyItsOwn) {
    const std::vector<std::string> records = {
        rec("0304", "004002", "C10507"), rec("0305", "004002", "S19907"), rec("0306", "004002", "C10207"),
        rec("0307", "004002", "C10208")};
    load(99, 7, records);
    EXPECT_EQ(gLessonStatus[3][4], "W");
    EXPECT_EQ(gLessonStatus[3][5], "W");
    EXPECT_EQ(gLessonStatus[3][6], "W");
    EXPECT_EQ(gLessonStatus[3][7], "");
    load(2, 7, records);
    EXPECT_EQ(gLessonStatus[3][4], "");
    EXPECT_EQ(gLessonStatus[3][5], "");
    EXPECT_EQ(gLessonStatus[3][6], "W");
}

// A record with 10 attempted and 8 correct, whose unit-lesson field is 5206, is expected as a pass
// in cell [2][6].
TEST_F(LessonStatus, AUnitTestRecordMarksTheUnitTestEntry) {
    load(99, 7, {std::string("C19907101409") + "5206" + "010008004"});
    EXPECT_EQ(gLessonStatus[2][6], "C");
}

TEST_F(LessonStatus, UnitsSumUpFromAllTheirEntries) {
    // Sets entries 1 to 6 of unit 2 and returns the summary in column 0. The list must hold six
    // marks. Six "C" marks give "C", all blanks give "", and any other mix gives "W".
    auto setUnit2 = [](std::vector<const char*> marks) {
        for (int l = 1; l <= 6; ++l)
            gLessonStatus[2][l] = marks[size_t(l - 1)];
        SummarizeUnitStatus();
        return gLessonStatus[2][0];
    };
    EXPECT_EQ(setUnit2({"C", "C", "C", "C", "C", ""}), "W");
    EXPECT_EQ(setUnit2({"C", "C", "C", "C", "C", "T"}), "W");
    EXPECT_EQ(setUnit2({"C", "C", "C", "C", "C", "C"}), "C");
    EXPECT_EQ(setUnit2({"T", "", "", "", "", ""}), "W");
    EXPECT_EQ(setUnit2({"", "", "", "", "", ""}), "");
}

// The good records on either side, practice in [3][4] and a 5-of-5 test in [2][2], must still be
// counted when the middle record is damaged.
TEST_F(LessonStatus, ADamagedRecordIsSkippedAndReportedAndTheGoodOnesAroundItCount) {
    // A record with numbers the grid cannot use is the student's; one that does not read as a
    // record at all is the file's damage, whoever it belonged to.
    const std::string ofTheStudent = "RECORDS.DAT holds 1 damaged record of this student (record 2)";
    const std::string ofTheFile = "The file RECORDS.DAT is damaged: 1 record in it could not be read.";
    struct {
        const char* name;
        std::string bad;
        const std::string& message;
    } const cases[] = {
        {"unit out of range", rec("2504", "004002"), ofTheStudent},
        {"test with nothing attempted", rec("0354", "000000"), ofTheStudent},
        {"lesson out of range", rec("0321", "004002"), ofTheStudent},
        {"unit not numeric", rec("x304", "004002"), ofTheFile},
        {"attempted not numeric", rec("0354", "0a5003"), ofTheFile},
        {"correct not numeric", rec("0354", "005?03"), ofTheFile},
        {"student number damaged", std::string("C1997") + "\t" + "101409" + "0354" + "005003" + "004",
         ofTheFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the fixture, so the one-time damage report is not held back by the case before.
        SetUp();
        testsupport::ScriptedStudent student;
        student.answer(platform::vbOK);
        int16_t klass = 99, number = 7;
        writeFile(kRecordsFile, rec("0304", "004002") + c.bad + rec("0252", "005005"));
        LoadLessonStatus(klass, number);
        EXPECT_EQ(gLessonStatus[3][4], "W");
        EXPECT_EQ(gLessonStatus[2][2], "C");
        ASSERT_EQ(student.boxesSeen().size(), 1u);
        // A rfind at position 0 that returns 0 checks that the box text starts with the expected
        // message.
        EXPECT_EQ(student.boxesSeen()[0].rfind(c.message, 0), 0u);
    }
}

// The whole message, its verb agreeing with the count: one damaged record "was" left out, two "were".
TEST_F(LessonStatus, TheStudentsDamagedRecordsAreCountedInAMessageThatAgreesWithTheCount) {
    const std::string bad = rec("2504", "004002");
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {rec("0304", "004002") + bad,
         "RECORDS.DAT holds 1 damaged record of this student (record 2), which could not be read and was "
         "left "
         "out of the progress marks.\r\n\r\nThe other records are shown as usual."},
        {rec("0304", "004002") + bad + bad,
         "RECORDS.DAT holds 2 damaged records of this student (records 2 and 3), which could not be read and "
         "were "
         "left out of the progress marks.\r\n\r\nThe other records are shown as usual."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SetUp();
        writeFile(kRecordsFile, c.bytes);
        testsupport::ScriptedStudent student;
        student.answer(platform::vbOK);
        // The records are class 99, student 7, and cell [3][4] must still read "W", so the
        // fixture's log-in numbers pick these records.
        LoadLessonStatus(gClassNum, gStudentNum);
        EXPECT_EQ(student.boxesSeen(), std::vector<std::string>{c.message});
        EXPECT_EQ(gLessonStatus[3][4], "W");
    }
}

// What the log-in says of damage in RECORDS.DAT, whole: the student's damaged records are named in
// a list that reads as English, and damage of the file found by the same reading is told in the
// same message, as one account. The same damage is not told again at the next reading.
TEST_F(LessonStatus, TheDamageFoundAtLogInIsToldOnceAsOneAccount) {
    const std::string good = rec("0304", "004002");
    const std::string bad = rec("2504", "004002");
    const std::string unreadable = rec("x304", "004002");
    // Builds the message for the student's own damaged records, choosing "was" or "were" by count.
    const auto student = [](const std::string& records, bool one) {
        return "RECORDS.DAT holds " + records + ", which could not be read and " + (one ? "was" : "were") +
               " left out of the progress marks.\r\n\r\nThe other records are shown as usual.";
    };
    const auto file = [](const std::string& damage) {
        return "The file RECORDS.DAT is damaged: " + damage +
               ".\r\n\r\nThe records that could be read are shown as usual, and new records are "
               "still saved "
               "after them.";
    };
    // Twelve damaged records: only records 1 to 10 are named and the rest are counted as "and 2
    // more".
    std::string twelve;
    for (int i = 0; i < 12; ++i)
        twelve += bad;
    struct {
        const char* name;
        std::string bytes;
        std::string told;
    } const cases[] = {
        {"one", good + bad, student("1 damaged record of this student (record 2)", true)},
        {"two", good + bad + good + bad,
         student("2 damaged records of this student (records 2 and 4)", false)},
        {"three", good + bad + good + bad + bad,
         student("3 damaged records of this student (records 2, 4 and 5)", false)},
        {"more than ten", twelve,
         student("12 damaged records of this student (records 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more)",
                 false)},
        {"with a stray byte", good + bad + "Q" + good + bad,
         file("1 byte in it may be what is left of a record, and it holds 2 damaged records of this student "
              "(records 2 "
              "and 4), which could not be read and were left out of the progress marks")},
        {"with a record that could not be read and stray bytes", good + unreadable + "QQQ" + bad,
         file("1 record in it could not be read, 3 bytes in it may be what is left of a record, and it holds "
              "1 "
              "damaged "
              "record of this student (record 2), which could not be read and was left out of the "
              "progress "
              "marks")},
    };
    // In the stray-byte cases the records after the stray bytes keep their numbers (2 and 4), so
    // those bytes are not counted as records. They are reported in the file's message, together
    // with the student's damaged records.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        testsupport::ScriptedStudent student;
        student.answer(platform::vbOK);
        // Loading twice with one box expected shows that the second reading does not report the
        // same damage again.
        load(99, 7, {c.bytes});
        load(99, 7, {c.bytes});
        EXPECT_TRUE(student.done());
        EXPECT_EQ(student.boxesSeen(), std::vector<std::string>{c.told});
    }
}

TEST_F(LessonStatus, ALoadWaitsForAFolderHeldByAnotherComputerAsLongAsAnAppend) {
    writeFile(kRecordsFile, rec("0304", "004002", "C11207"));
    // A flock on a second open descriptor conflicts with the load's own lock, even within this
    // process, so the folder looks held by someone else.
    const int held = ::open(path(records::kLockFile).c_str(), O_RDWR | O_CREAT, 0644);
    ::flock(held, LOCK_EX);
    const double start = platform::clockSeconds();
    int16_t klass = 12, number = 7;
    {
        // Held past the wait: the load says why it could not read, and the program goes on.
        testsupport::ScriptedStudent student;
        const records::LockedOutcome outcome = LoadLessonStatus(klass, number);
        // The first load gives up after about 45 seconds with busy set and shows no box; what went
        // wrong is returned to the caller in outcome.error.
        EXPECT_NEAR(platform::clockSeconds() - start, 45, 1);
        EXPECT_TRUE(student.boxesSeen().empty());
        EXPECT_FALSE(outcome.done);
        EXPECT_TRUE(outcome.busy);
        EXPECT_EQ(outcome.error, "the data folder is in use by another program or computer");
    }
    const double again = platform::clockSeconds();
    testsupport::ScriptedStudent student;
    // This step declines until 10 seconds into the second wait and then closes the descriptor,
    // which frees the lock so the load can go on and read.
    student.then([&] {
        if (platform::clockSeconds() - again < 10) return false;
        ::close(held);
        return true;
    });
    LoadLessonStatus(klass, number);
    EXPECT_EQ(gLessonStatus[3][4], "W");
    EXPECT_TRUE(student.boxesSeen().empty());
}

// The damaged record belongs to student 8, so loading for student 7 neither reports it nor stops
// student 7's record from counting.
TEST_F(LessonStatus, OtherStudentsRecordsAreNotCheckedForDamage) {
    testsupport::ScriptedStudent student;
    load(99, 7, {rec("2504", "004002", "C19908"), rec("0304", "004002")});
    EXPECT_EQ(gLessonStatus[3][4], "W");
    EXPECT_TRUE(student.boxesSeen().empty());
}

// The menu's progress columns, scaled as the menu scales them.
class ProgressColumns : public platform::Form {
  public:
    ProgressColumns() : lessons(*this), units(*this) {
        lessons.Move(0, 0, 300, 2500);
        units.Move(600, 0, 300, 3500);
        for (auto* box : {&lessons, &units}) {
            box->setBorderStyle(0);
            box->setBackColor(platform::vbWhite);
            box->setFont({"MS Sans Serif", 12, true});
        }
        // The lessons column gets 10 rows and the units column 14. The test below converts rows to
        // pixels with the same 10.
        lessons.Scale(0, 0, 1, 10);
        units.Scale(0, 0, 1, 14);
    }
    platform::PictureBox lessons;
    platform::PictureBox units;
};

// Lesson n is drawn in row n-1. The "C" is painted as a blue check rather than text, so the
// transcript holds only "T" (red) and "W".
TEST_F(LessonStatus, ProgressMarksShowChecksAndLettersInTheirRows) {
    ProgressColumns columns;
    SetProgressColumns(&columns.lessons, &columns.units);
    gLessonStatus[3][1] = "C";
    gLessonStatus[3][2] = "T";
    gLessonStatus[3][3] = "W";
    SummarizeUnitStatus();
    DrawProgressMarks(3);
    const auto& runs = columns.lessons.transcript();
    ASSERT_EQ(runs.size(), 2u);
    // One row's height in pixels, from the 10-row scale set on the lessons box.
    const double rowPx = columns.lessons.pixelHeight() / 10.0;
    EXPECT_EQ(runs[0].text, "T");
    EXPECT_EQ(runs[0].y, qRound(rowPx * 1));
    EXPECT_EQ(runs[0].color, platform::vbRed);
    EXPECT_EQ(runs[1].text, "W");
    EXPECT_EQ(runs[1].y, qRound(rowPx * 2));
    // The blue check stands in row 1 alone.
    const QImage& img = columns.lessons.image();
    auto bluePixels = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(0, 0, 255);
        return n;
    };
    EXPECT_GT(bluePixels(0, qRound(rowPx)), 5);
    // Rows below the first, skipping one boundary pixel, must hold no blue, so the check stays
    // inside its own row.
    EXPECT_EQ(bluePixels(qRound(rowPx) + 1, img.height()), 0);
    ASSERT_EQ(columns.units.transcript().size(), 1u);
    EXPECT_EQ(columns.units.transcript()[0].text, "W");
    // The boxes belong to columns, which is destroyed when the test ends, so they are unregistered
    // first.
    SetProgressColumns(nullptr, nullptr);
}

} // namespace
