// A RECORDS.DAT with bytes that do not read as records: stray bytes shifting the records after
// them, a record cut short at the end, a run of garbage. The readable records are still found,
// no garbage is ever listed, printed or counted, the teacher is told once, and new records are
// added where the reader finds them without writing over anything.
#include "test_records_list_fixture.h"

#include "records/sharedfolder.h"

#include <QDir>

namespace {

using testsupport::ScriptedStudent;

// Three bytes that fit no record layout; put between records they shift every later record by
// three, so the reader must pass over them and line up again.
const std::string kStray = "#%&";
// Text that is no record: what a disk error or another program may leave.
const std::string kGarbage = "Lost sector: the disk could not read this part, 1 of 2 parts";

// Students 1 (Ann) and 2 (Ben) exist in STUDENTS.DAT, so every record built here has a name; each
// test writes its own RECORDS.DAT.
class RecordsDamage : public RecordsListTest {
  protected:
    void SetUp() override {
        RecordsListTest::SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben", 2));
    }

    // Record i of ten (1 to 10): Ann's when odd, Ben's when even; practice of unit 3, lesson i,
    // made on 10/i/09 in i minutes, so that every field tells the records apart.
    static std::string record(int i) {
        return activityRecord("C1", i % 2 == 1 ? 1 : 2, "10" + ZeroPadded(i, 2) + "09", 3, i, 5, 4, i);
    }
    // Records are joined back to back with nothing between them, so records(1, 10) is ten 25-byte
    // records, 250 bytes in all.
    static std::string records(int first, int last) {
        std::string bytes;
        for (int i = first; i <= last; ++i)
            bytes += record(i);
        return bytes;
    }
    // Ten records with three stray bytes after the fifth, which shift the last five.
    static std::string shiftedTen() { return records(1, 5) + kStray + records(6, 10); }

    // What the reader hands on, and what it counts as damage.
    struct Read {
        std::vector<std::string> records;
        ActivityRecordsDamage damage;
    };
    // Collects every record handed to the callback, in file order, with the damage counts; a
    // failed read is reported through the expectation with its error text, and what was collected
    // is still returned.
    Read read() const {
        Read r;
        std::string error;
        EXPECT_TRUE(ReadActivityRecords([&](const std::string& record) { r.records.push_back(record); },
                                        r.damage, error))
            << error;
        return r;
    }
    // Text too short for a record, in that many places.
    static ActivityRecordsDamage remnant(int64_t bytes, int32_t places = 1) {
        // The other counts stay zero, so remnant(3) expects 3 leftover bytes in one place and
        // nothing else.
        return {.remnantBytes = bytes, .remnants = places};
    }
    static std::vector<std::string> expected(std::initializer_list<int> numbers) {
        std::vector<std::string> list;
        for (int i : numbers)
            list.push_back(record(i));
        return list;
    }

    // A file's bytes, the records the reader should hand on, and the damage it should count.
    struct ReadCase {
        std::string name;
        std::string bytes;
        std::vector<std::string> records;
        ActivityRecordsDamage damage;
    };
    // Each case overwrites RECORDS.DAT, so no case sees the bytes of the one before; the trace
    // names the case that fails.
    void expectReads(const std::vector<ReadCase>& cases) {
        for (const ReadCase& c : cases) {
            SCOPED_TRACE(c.name);
            writeFile(kRecordsFile, c.bytes);
            const Read r = read();
            EXPECT_EQ(r.records, c.records);
            EXPECT_EQ(r.damage, c.damage);
        }
    }
};

// The single box expected for shiftedTen(): 3 leftover bytes in one place, with no record lost.
const std::string kShiftMessage =
    "The file RECORDS.DAT is damaged: 3 bytes in it may be what is left of a record.\r\n\r\nThe records that "
    "could be read are shown as usual, and new records are still saved after "
    "them.";

// IsActivityRecord judges 25 bytes by layout alone: a capital letter leading the code, a valid
// month and day, and number fields with no blank run, while any code of that shape passes.
TEST_F(RecordsDamage, ARecordIsKnownByItsLayoutAndNoWindowAcrossTwoRecordsPassesForOne) {
    struct {
        const char* name;
        std::string bytes;
        bool reads;
    } const cases[] = {
        {"this course's record", record(1), true},
        {"another program's code", activityRecord("S1", 7, "123199", 52, 6, 999, 0, 1), true},
        {"blanks around the numbers", "X9 7 7010100 3 4  5  3  7", true},
        {"lower-case code", activityRecord("c1", 7, "101409", 3, 4, 5, 3, 7), false},
        {"code beginning with a digit", activityRecord("1C", 7, "101409", 3, 4, 5, 3, 7), false},
        {"month 00", activityRecord("C1", 7, "001409", 3, 4, 5, 3, 7), false},
        {"month 13", activityRecord("C1", 7, "131409", 3, 4, 5, 3, 7), false},
        {"day 32", activityRecord("C1", 7, "103209", 3, 4, 5, 3, 7), false},
        {"blank in the date", "C19907 014090304005003007", false},
        {"blank number field", "C199  1014090304005003007", false},
        {"one byte short", record(1).substr(1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsActivityRecord(c.bytes), c.reads) << c.name;
    // The second record uses the largest values in every number field, and each window from shift
    // 1 to 24 joins the tail of record 1 to the head of that record. Because none of these windows
    // passes, the reader cannot lock onto an alignment that sits between two records.
    const std::string two = record(1) + activityRecord("C1", 12, "123199", 52, 6, 999, 999, 999);
    for (size_t shift = 1; shift < 25; ++shift)
        EXPECT_FALSE(IsActivityRecord(std::string_view(two).substr(shift, 25))) << shift;
}

// Here kGarbage is 60 bytes, counted as two 25-byte records that could not be read plus 10
// leftover bytes. A tail cut short at the end counts as one unread record, not as leftover bytes.
// A record overwritten by exactly 25 bytes also counts as one unread record, and the records after
// it keep their places.
TEST_F(RecordsDamage, TheReaderFindsTheRecordsAgainAfterDamageAndCountsWhatItPassedOver) {
    expectReads({
        {"good records", records(1, 10), expected({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), {}},
        {"three stray bytes after record 5", shiftedTen(), expected({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
         remnant(3)},
        {"a record cut short at the end",
         records(1, 10) + record(11).substr(0, 10),
         expected({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
         {1, 0}},
        {"a run of garbage in the middle",
         records(1, 5) + kGarbage + records(6, 10),
         expected({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
         {.records = 2, .remnantBytes = 10, .remnants = 1}},
        {"a record overwritten where it stands",
         records(1, 5) + kGarbage.substr(0, 25) + records(7, 10),
         expected({1, 2, 3, 4, 5, 7, 8, 9, 10}),
         {1, 0}},
        {"garbage before the first record", kStray + records(1, 3), expected({1, 2, 3}), remnant(3)},
        {"stray bytes and a shifted record cut short",
         records(1, 2) + kStray + records(3, 4) + record(5).substr(0, 7),
         expected({1, 2, 3, 4}),
         {.records = 1, .remnantBytes = 3, .remnants = 1}},
        {"nothing but garbage", kGarbage, {}, {.records = 2, .remnantBytes = 10, .remnants = 1}},
    });
}

TEST_F(RecordsDamage, EveryWholeRecordIsFoundAgainAfterAnyRunOfStrayBytes) {
    // A stray capital before record 11 (Ann's, of 10/11/09) makes a window that reads as a record.
    const std::string capital = "A";
    // Guards the capital cases below: without this, they would not test a misleading window.
    ASSERT_TRUE(IsActivityRecord((capital + record(11)).substr(0, 25)));
    // With no "#" after record 11, skipping the capital lets records 11 and 12 line up, so the
    // capital counts as 1 stray byte. With a "#" after record 11, the window led by the capital is
    // taken as another program's record, and record 11's last byte plus the "#" make 2 bytes in
    // one place.
    std::vector<ReadCase> cases = {
        {"one stray byte, a record, two stray bytes", record(1) + "#" + record(2) + "##" + records(3, 4),
         expected({1, 2, 3, 4}), remnant(3, 2)},
        {"a stray byte before every record", "#" + record(1) + "#" + record(2) + "#" + record(3),
         expected({1, 2, 3}), remnant(3, 3)},
        {"a stray capital", record(10) + capital + records(11, 12), expected({10, 11, 12}), remnant(1)},
        // The bytes of another program's record, the capital and the record's first 24 bytes, with two
        // bytes put in after it: one place, where the record as written leaves two.
        {"a stray capital and a stray byte after the record",
         record(10) + capital + record(11) + "#" + record(12),
         {record(10), capital + record(11).substr(0, 24), record(12)},
         remnant(2)},
        {"a stray capital before the last record", record(10) + capital + record(11), expected({10, 11}),
         remnant(1)},
    };
    // Runs of every length from one byte to two records, before and after a record.
    for (const size_t n : {1, 2, 12, 23, 24, 25, 26, 49, 50})
        cases.push_back({"runs of " + std::to_string(n) + " bytes",
                         record(1) + std::string(n, '#') + record(2) + std::string(n, '#') + record(3),
                         expected({1, 2, 3}),
                         {.records = int32_t(2 * (n / 25)),
                          .remnantBytes = int64_t(2 * (n % 25)),
                          .remnants = n % 25 == 0 ? 0 : 2}});
    // Each run of n bytes counts as n / 25 unread records and n % 25 leftover bytes, once before
    // record 2 and once before record 3. For example, n = 26 gives 2 records and 2 bytes in 2
    // places, n = 12 gives 24 bytes in 2 places, and n = 50 gives 4 records and no remnants.
    expectReads(cases);
}

// Each nonzero count adds one clause in a fixed order: unread records, leftover bytes, stray
// bytes, then zeroed bytes. Each clause uses a singular or plural to match its number, and "in N
// places" appears only when there are several remnants.
TEST_F(RecordsDamage, TheDamageIsSaidInWordsThatAgreeWithEachCount) {
    const std::string after = ".\r\n\r\nThe records that could be read are shown as usual, and new records "
                              "are still saved after them.";
    struct {
        ActivityRecordsDamage damage;
        std::string says;
    } const cases[] = {
        {{0, 1}, "1 byte in it belongs to no record, but every record in it could be read"},
        {{0, 2}, "2 bytes in it belong to no record, but every record in it could be read"},
        {{1, 0}, "1 record in it could not be read"},
        {{2, 0}, "2 records in it could not be read"},
        {{1, 1}, "1 record in it could not be read, and 1 byte in it belongs to no record"},
        {{3, 24}, "3 records in it could not be read, and 24 bytes in it belong to no record"},
        {{0, 0, 50}, "50 bytes in it are zeros, where records may have stood"},
        {{1, 3, 25},
         "1 record in it could not be read, 3 bytes in it belong to no record, and 25 bytes in it are zeros, "
         "where records may have stood"},
        {remnant(1), "1 byte in it may be what is left of a record"},
        {remnant(71), "71 bytes in it may be what is left of a record"},
        {remnant(6, 2), "6 bytes in it, in 2 places, may be what is left of records"},
        {{.records = 1, .strayBytes = 10, .zeroedBytes = 25, .remnantBytes = 3, .remnants = 1},
         "1 record in it could not be read, 3 bytes in it may be what is left of a record, 10 bytes in it "
         "belong to no record, and 25 bytes in it are zeros, where records may have stood"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ScriptedStudent s;
        // One OK is scripted for the one box that the damaged read should raise.
        s.answer(platform::vbOK);
        // Empty damage raises no box, so exactly one box is expected in each case.
        ReportActivityRecordsDamage({});
        ReportActivityRecordsDamage(c.damage);
        EXPECT_EQ(s.boxesSeen(),
                  std::vector<std::string>{"The file RECORDS.DAT is damaged: " + c.says + after});
    }
}

// After the three stray bytes, records 6 to 10 are still listed under their right names, dates and
// lessons.
TEST_F(RecordsDamage, TheListShowsEveryRecordAfterStrayBytesAndSaysSoOnce) {
    writeFile(kRecordsFile, shiftedTen());
    ScriptedStudent s;
    s.answer(platform::vbOK);
    ASSERT_EQ(LoadStudentRecords(-1), RecordsRead::Done);
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{kShiftMessage});
    const std::vector<std::string> all = shownLines();
    ASSERT_EQ(all.size(), 10u);
    // Sorted by name: Ann's five, then Ben's five, each with its own date and lesson.
    for (size_t i = 0; i < all.size(); ++i) {
        // Maps list position to record number: positions 0 to 4 give 1, 3, 5, 7, 9 (Ann's), and
        // positions 5 to 9 give 2, 4, 6, 8, 10 (Ben's); position 6, for example, gives 2 * 1 + 2 =
        // 4.
        const int n = i < 5 ? int(2 * i + 1) : int(2 * (i - 5) + 2);
        SCOPED_TRACE(all[i]);
        // The name fills columns 0 to 17, the date columns 18 to 23, and the lesson title 12
        // columns from column 26.
        EXPECT_EQ(all[i].substr(0, 18), PadField(i < 5 ? "Ann" : "Ben", 18));
        EXPECT_EQ(all[i].substr(18, 6), "10" + ZeroPadded(n, 2) + "09");
        EXPECT_EQ(all[i].substr(26, 12), PadField("Lesson 3." + std::to_string(n), 12));
    }
    // Another sort and another student's list read the file again, and say nothing more.
    frmDisplay->optSort(3).click();
    EXPECT_EQ(shownLines().size(), 10u);
    frmDisplay.Unload();
    // Ben's list holds only his five records and is sorted by date, from 10/02/09 to 10/10/09.
    ASSERT_EQ(LoadStudentRecords(2), RecordsRead::Done);
    const std::vector<std::string> ben = shownLines();
    ASSERT_EQ(ben.size(), 5u);
    EXPECT_EQ(ben.front().substr(18, 6), "100209");
    EXPECT_EQ(ben.back().substr(18, 6), "101009");
    // The file was read again twice with the same damage, and the teacher is still told only once.
    EXPECT_EQ(s.boxesSeen().size(), 1u);
}

TEST_F(RecordsDamage, ProgressMarksCountTheRecordsAfterTheDamageAndTheLogInSaysItOnce) {
    writeFile(kRecordsFile, shiftedTen());
    ScriptedStudent s;
    // The second OK is for the box raised when the damage changes below.
    s.answer(platform::vbOK).answer(platform::vbOK);
    int16_t klass = 99, ann = 1, ben = 2;
    LoadLessonStatus(klass, ann);
    // Ann's records are the odd ones in unit 3, so lessons 7 and 9 are read from beyond the stray
    // bytes; lesson 6 is Ben's and stays empty for her.
    for (int lesson : {1, 3, 5, 7, 9})
        EXPECT_EQ(gLessonStatus[3][lesson], "W") << lesson;
    EXPECT_EQ(gLessonStatus[3][6], "");
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{kShiftMessage});
    LoadLessonStatus(klass, ben);
    // Ben's lesson 10 is the very last record, the one furthest past the shift.
    EXPECT_EQ(gLessonStatus[3][10], "W");
    EXPECT_EQ(s.boxesSeen().size(), 1u);
    // Damage that changed is said again.
    writeFile(kRecordsFile, shiftedTen() + kStray);
    LoadLessonStatus(klass, ben);
    ASSERT_EQ(s.boxesSeen().size(), 2u);
    // With a start position of 0, rfind returns 0 only when the box begins with this sentence.
    EXPECT_EQ(
        s.boxesSeen()[1].rfind(
            "The file RECORDS.DAT is damaged: 6 bytes in it, in 2 places, may be what is left of records.",
            0),
        0u);
}

// Each append must land on a record boundary that the reader follows, so the new record reads back
// whole and the bytes before it stay unchanged. The one exception is a 5-byte tail cut short,
// which the new record takes the place of.
TEST_F(RecordsDamage, AnAppendGoesWhereTheReaderFindsItAndKeepsEverythingBeforeIt) {
    const std::string added = record(11);
    struct {
        const char* name;
        std::string before;
        std::string after;
    } const cases[] = {
        // Written after the last whole record, the append would cut the tail off record 10.
        {"three stray bytes after record 5", shiftedTen(), shiftedTen() + added},
        {"shifted records and a record cut short", shiftedTen() + "C1990", shiftedTen() + added},
        {"garbage at the end", records(1, 2) + kGarbage, records(1, 2) + kGarbage + added},
        {"good records and a record cut short", records(1, 2) + "C1990", records(1, 2) + added},
        {"short runs of stray bytes", record(1) + "#" + record(2) + "##" + record(3),
         record(1) + "#" + record(2) + "##" + record(3) + added},
        {"a run of stray bytes at the end", records(1, 2) + kGarbage.substr(0, 30),
         records(1, 2) + kGarbage.substr(0, 30) + added},
        {"an empty file", "", added},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kRecordsFile, c.before);
        ScriptedStudent s;
        AppendRecord(added);
        EXPECT_TRUE(s.boxesSeen().empty()); // a student in a lesson is not told
        EXPECT_EQ(readFile(kRecordsFile), c.after);
        // The reader's last record is the one just added, so the append landed where the reader
        // expects a record.
        EXPECT_EQ(read().records.back(), added);
    }
}

TEST_F(RecordsDamage, AFailedAppendLeavesNoPartOfTheRecordsBehind) {
    // Only writes to a path ending in the records file name fail, with ENOSPC; every other path
    // returns 0 and is written normally.
    records::setWriteFault([](const std::string& p) { return p.ends_with(kRecordsFile) ? ENOSPC : 0; });
    struct {
        const char* name;
        std::string before;
        std::string after;
    } const cases[] = {
        {"after stray bytes", shiftedTen(), shiftedTen()},
        // The part of a record cut short goes with the failed append that was to write over it.
        {"over a record cut short", records(1, 2) + "C1990", records(1, 2)},
        {"after damage at the end", records(1, 2) + kGarbage, records(1, 2) + kGarbage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kRecordsFile, c.before);
        std::string error;
        // Both records go in one call, so neither may remain once the write fails.
        EXPECT_FALSE(AppendActivityRecords({record(11), record(12)}, error));
        // The error carries the system's text for ENOSPC.
        EXPECT_EQ(error, "No space left on device");
        EXPECT_EQ(readFile(kRecordsFile), c.after);
    }
}

TEST_F(RecordsDamage, ErasingAStudentRemovesTheirRecordsAfterTheDamageAndKeepsTheRest) {
    writeFile(kRecordsFile, shiftedTen());
    ScriptedStudent s;
    s.answer(platform::vbOK);
    EXPECT_TRUE(EraseStudentRecords(1, 1));
    // Only Ann's whole records go; the stray bytes that sat between records 5 and 6 stay in place,
    // now between Ben's records 4 and 6.
    const std::string bens = record(2) + record(4) + kStray + record(6) + record(8) + record(10);
    EXPECT_EQ(readFile(kRecordsFile), bens);
    // The work file holds the same result as RECORDS.DAT.
    EXPECT_EQ(readFile(kRecordsWorkFile), bens);
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{kShiftMessage});
}

// ---- A records file that cannot be read -----------------------------------------------------------

TEST_F(RecordsDamage, AnUnreadableFileIsNamedWithItsCauseAndNoRecordsWindowOpens) {
    struct {
        const char* name;
        std::function<void()> act;
    } const cases[] = {
        {"display all", [] { frmRecords->cmdAll(1).click(); }},
        {"print all", [] { frmRecords->cmdAll(2).click(); }},
        {"display one",
         [] {
             frmRecords->lstStudents.setListIndex(0);
             frmRecords->cmdSelected(1).click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Calling SetUp again gives each case a fresh fixture. Loading frmRecords before the
        // directory is made means the failure comes from the button, not from loading the form.
        SetUp();
        frmRecords.get();
        // A directory in place of RECORDS.DAT makes reading fail with "Is a directory", and the
        // box names the file along with that cause.
        QDir().mkdir(QString::fromStdString(path(kRecordsFile)));
        ScriptedStudent s;
        s.answer(platform::vbOK);
        c.act();
        EXPECT_EQ(s.boxesSeen(),
                  std::vector<std::string>{"Failed in attempt to read file RECORDS.DAT (Is a directory)."});
        EXPECT_FALSE(frmDisplay.isLoaded());
        frmRecords.Unload();
        // The directory is removed so that the next case and later tests can write the file again.
        QDir().rmdir(QString::fromStdString(path(kRecordsFile)));
    }
}

TEST_F(RecordsDamage, RecordsWhoseNamesCannotBeReadAreListedWithoutThemAndTheCauseIsSaid) {
    writeFile(kRecordsFile, records(1, 2));
    QDir().remove(QString::fromStdString(path(kStudentsFile)));
    // STUDENTS.DAT can no longer be read, yet the records themselves still can.
    QDir().mkdir(QString::fromStdString(path(kStudentsFile)));
    ScriptedStudent s;
    s.answer(platform::vbOK);
    ASSERT_EQ(LoadStudentRecords(-1), RecordsRead::Done);
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{"Failed in attempt to read file STUDENTS.DAT (Is a "
                                                      "directory): the records are shown without names."});
    const std::vector<std::string> lines = shownLines();
    ASSERT_EQ(lines.size(), 2u);
    // The name column is 18 blanks, followed by the record's date.
    EXPECT_EQ(lines[0].substr(0, 24), std::string(18, ' ') + "100109");
    EXPECT_EQ(lines[1].substr(0, 24), std::string(18, ' ') + "100209");
    QDir().rmdir(QString::fromStdString(path(kStudentsFile)));
}

TEST_F(RecordsDamage, ASortThatCannotReadTheFileKeepsTheListAndItsOptions) {
    writeFile(kRecordsFile, records(1, 4));
    ASSERT_EQ(LoadStudentRecords(-1), RecordsRead::Done);
    const std::vector<std::string> before = shownLines();
    QDir().remove(QString::fromStdString(path(kRecordsFile)));
    QDir().mkdir(QString::fromStdString(path(kRecordsFile)));
    ScriptedStudent s;
    // Two OKs are scripted, one for each failed sort click.
    s.answer(platform::vbOK).answer(platform::vbOK);
    frmDisplay->optSort(3).click();
    frmDisplay->optSortDir(2).click();
    EXPECT_EQ(s.boxesSeen(),
              std::vector<std::string>(2, "Failed in attempt to read file RECORDS.DAT (Is a directory)."));
    EXPECT_EQ(shownLines(), before);
    // The option buttons go back to name and increasing, and gSortField and gSortDir keep their
    // old values, so the view matches the list that is still shown.
    EXPECT_TRUE(frmDisplay->optSort(1).Value());
    EXPECT_TRUE(frmDisplay->optSortDir(1).Value());
    EXPECT_EQ(gSortField, 1);
    EXPECT_EQ(gSortDir, 1);
    QDir().rmdir(QString::fromStdString(path(kRecordsFile)));
}

} // namespace
