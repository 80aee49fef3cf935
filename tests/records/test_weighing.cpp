// Which of the readings of overlapping bytes the reader keeps: the set that leaves the likeliest
// damage (the fewest places, each costing its bytes that fit no record, records of other programs
// and records that lost just their start a little less likely), then the one whose records look most
// like those this course writes, then the one that begins last; and what a delete, a retake and an
// append leave of such files, wherever the reader's 64 KiB block edge falls in them.
#include "test_records_list_fixture.h"

#include "platform/msgbox.h"

#include <functional>

namespace {

// A record read, and the byte it starts at.
struct Placed {
    int64_t at;
    std::string bytes;
    bool operator==(const Placed&) const = default;
};
void PrintTo(const Placed& p, std::ostream* os) {
    *os << p.at << ": " << p.bytes;
}

// The records of the file as the reader finds them, with where each starts.
std::vector<Placed> readPlaced(const records::RecordLayout& layout) {
    std::vector<Placed> read;
    std::string error;
    int64_t appendAt = 0;
    EXPECT_TRUE(records::LocateRecords(
        layout,
        [&](int64_t at, const std::string& r, bool) {
            read.push_back({at, r});
        },
        appendAt, error))
        << error;
    return read;
}

// A 25-byte activity record: code, class, student, date, unit, lesson, problems tried and right,
// minutes.
std::string record(const std::string& code, int klass, int student, const std::string& date, int unit,
                   int lesson, int tried, int right, int minutes) {
    return code + ZeroPadded(klass, 2) + ZeroPadded(student, 2) + date + ZeroPadded(unit, 2) +
           ZeroPadded(lesson, 2) + ZeroPadded(tried, 3) + ZeroPadded(right, 3) + ZeroPadded(minutes, 3);
}

// Ann's, Ben's and Cy's records, a record of the course saved later, and records of other programs:
// "CA" and "PJ" codes are two capitals, so those records also read as records from their second byte
// with a digit after them, and "S1" read from one byte before it with a capital there.
const std::string kAnn = record("C1", 99, 2, "011024", 3, 4, 10, 8, 5);
const std::string kBen = record("C1", 99, 4, "121126", 3, 4, 10, 8, 5);
const std::string kCy = record("C1", 99, 7, "101109", 5, 2, 12, 9, 14);
const std::string kSaved = record("C1", 99, 2, "121226", 3, 5, 10, 9, 7);
const std::string kCA = record("CA", 1, 1, "011024", 3, 4, 10, 8, 5);
const std::string kPJ = record("PJ", 0, 11, "111232", 6, 1, 13, 9, 60);
const std::string kS1 = record("S1", 99, 10, "102110", 11, 2, 10, 8, 5);
// One of ours that reads as a record of another program from one byte before it, "A" there.
const std::string kOctober = record("C1", 99, 1, "101109", 3, 11, 5, 4, 11);

// A result of that student with answers of every letter, ending in `last`; a result ending in "C"
// and the bytes of the next result after its first byte read as that next result.
std::string answered(int student, char last) {
    std::string letters;
    for (int i = 0; i < 59; ++i)
        letters += char('A' + (i * 7 + student) % 5);
    return "C199" + ZeroPadded(student, 2) + "121126" + letters + last;
}
std::string retakeOf(int student) {
    return "C199" + ZeroPadded(student, 2) + "121226" + std::string(60, 'E');
}

// A file, what the reader finds in it, what is done to it, and what that leaves.
struct Row {
    std::string name;
    std::string file;
    std::string bytes;
    std::vector<Placed> read;
    std::string act;
    std::function<void()> doIt;
    std::string after;
    std::vector<Placed> readAfter;
};

class Weighing : public RecordsListTest {
  protected:
    // Students 1 to 9, Ann 2, Ben 4 and Cy 7 among them.
    void SetUp() override {
        RecordsListTest::SetUp();
        std::string list;
        for (int n = 1; n <= 9; ++n)
            list += studentRecord(nameOf(n), n);
        writeFile(kStudentsFile, list);
    }

    static std::string nameOf(int student) {
        static const char* const kNames[] = {"",    "Abe", "Ann", "Bea", "Ben",
                                             "Dot", "Fay", "Cy",  "Gus", "Hal"};
        return kNames[student];
    }
    static const records::RecordLayout& layoutOf(const std::string& file) {
        static const records::RecordLayout activities = records::ActivityLayout();
        static const records::RecordLayout results = DiagnosticLayout();
        return file == kDiagFile ? results : activities;
    }

    static std::function<void()> deleting(int student) {
        return [student] { ASSERT_TRUE(EraseStudentData(int16_t(student), 1)); };
    }
    static std::function<void()> appending(const std::string& added) {
        return [added] {
            std::string error;
            ASSERT_TRUE(AppendActivityRecords({added}, error)) << error;
        };
    }
    // The student's retake, written as the test program writes it when the student is logged in.
    static std::function<void()> retaking(int student) {
        return [student] {
            gStudentNum = int16_t(student);
            gStudentName = PadField(nameOf(student), 21);
            ASSERT_TRUE(WriteDiagnosticRecord(retakeOf(student)));
        };
    }

    // Reads the file, does the row's act, and reads it again; `before`, whole records of student 9 that
    // come first, is read as such and left as it was, and the row's places are counted from its end.
    void check(const Row& row, const std::string& before = {}) {
        SCOPED_TRACE(row.name);
        const size_t length =
            row.file == kDiagFile ? size_t(kDiagRecordLength) : size_t(kActivityRecordLength);
        const auto readAfterBefore = [&] {
            std::vector<Placed> read = readPlaced(layoutOf(row.file));
            const size_t wholeBefore = before.size() / length;
            bool beforeRead = read.size() >= wholeBefore;
            for (size_t i = 0; beforeRead && i < wholeBefore; ++i)
                beforeRead = read[i] == Placed{int64_t(i * length), before.substr(i * length, length)};
            EXPECT_TRUE(beforeRead) << "the whole records before the file were not read as they stand";
            read.erase(read.begin(), read.begin() + std::ptrdiff_t(std::min(wholeBefore, read.size())));
            for (Placed& r : read)
                r.at -= int64_t(before.size());
            return read;
        };
        SetUp();
        writeFile(row.file, before + row.bytes);
        EXPECT_EQ(readAfterBefore(), row.read);
        SCOPED_TRACE(row.act);
        // What the damage found is said to the teacher.
        testsupport::ScriptedStudent teacher;
        teacher.answer(platform::vbOK).answer(platform::vbOK);
        row.doIt();
        const std::string after = readFile(row.file);
        EXPECT_TRUE(after.starts_with(before)) << "the whole records before the file were changed";
        EXPECT_EQ(after.substr(std::min(before.size(), after.size())), row.after);
        EXPECT_EQ(readAfterBefore(), row.readAfter);
    }

    // Files whose readings overlap, each read as the damage it leaves makes likeliest.
    std::vector<Row> weighedRows() const {
        const std::string cyCut = kCy.substr(0, 20);
        const std::string shiftedCA = kCA.substr(1) + "7";
        const std::string shiftedS1 = "A" + kS1.substr(0, 24);
        // A record of the course whose student and unit were changed in it (00, 71).
        const std::string spoilt = record("C1", 99, 0, "102110", 71, 12, 10, 8, 5);
        std::string lostFirst = answered(1, 'C');
        for (int n = 2; n <= 3; ++n)
            lostFirst += answered(n, 'C').substr(1);
        lostFirst += answered(4, 'B').substr(1);
        const std::string withoutFour = lostFirst.substr(0, 214) + answered(5, 'B');
        // A result that lost one of its answers; one whose code is another course's; the results of
        // students 10 to 41 that each lost an answer, every one read on into the next one's first "C".
        const auto lostAnswer = [](const std::string& result) {
            return result.substr(0, 40) + result.substr(41);
        };
        std::string otherCourse = answered(7, 'B');
        otherCourse[1] = '2';
        std::string changedAnswer = answered(5, 'B').substr(1);
        changedAnswer[30] = 'Z';
        std::string longChain;
        for (int n = 10; n <= 41; ++n)
            longChain += lostAnswer(answered(n, 'D'));
        const std::string ac = "AC12030112260305010008005";
        const std::string pc = record("PC", 13, 1, "011024", 3, 4, 10, 8, 5);
        const std::string oursWithoutC = "199041112260305010008005";
        return {
            // Ben's result lost an answer, and Cy's after it is of another course: read from Ben's first
            // byte to Cy's, the bytes are one of ours with every answer, and Cy's result lost its first
            // byte. One place and one byte either way, and a record of another course either way, Cy's
            // read whole or shown by the "2" of what is left of it; a byte lost among the answers is
            // likelier than one lost at just a record's start.
            {"a result of another course after one that lost an answer",
             kDiagFile,
             answered(2, 'B') + lostAnswer(answered(4, 'B')) + otherCourse,
             {{0, answered(2, 'B')}, {143, otherCourse}},
             "delete Ann",
             deleting(2),
             lostAnswer(answered(4, 'B')) + otherCourse,
             {{71, otherCourse}}},
            // Ben's result lost an answer, Dee's lost its first byte and had an answer changed: three
            // places as written, one at a record's start. Read with Ben's result on into Cy's "C", three
            // places too, two of them at a record's start (Cy's, Dee's).
            {"three places, one of them at a record's start",
             kDiagFile,
             answered(2, 'B') + lostAnswer(answered(4, 'B')) + answered(7, 'A') + changedAnswer +
                 answered(6, 'C'),
             {{0, answered(2, 'B')}, {143, answered(7, 'A')}, {286, answered(6, 'C')}},
             "Fay's retake",
             retaking(6),
             answered(2, 'B') + lostAnswer(answered(4, 'B')) + answered(7, 'A') + changedAnswer + retakeOf(6),
             {{0, answered(2, 'B')}, {143, answered(7, 'A')}, {286, retakeOf(6)}}},
            // A stray byte before another program's record, then one of ours without its "C". Read from
            // the record's second byte with the "1" after it, a record of this course's code for class
            // 20 and student 30, but with unit 30 and lesson 50, which it never writes: two places
            // either way, and two bytes damaged where that reading leaves four.
            {"a stray byte before another program's record, then one of ours that lost its first byte",
             kRecordsFile,
             kAnn + "X" + ac + oursWithoutC + kBen,
             {{0, kAnn}, {26, ac}, {75, kBen}},
             "delete Ann",
             deleting(2),
             "X" + ac + oursWithoutC + kBen,
             {{1, ac}, {50, kBen}}},
            // Another program's record "PC…" and a stray digit after it, or, read from its second byte,
            // a record of this course's code with a stray capital before it: one place either way, and
            // the record with this course's code has unit 30 and lesson 40, which it never writes, so it
            // is no likelier than another program's. The one with every mark of a course's is read.
            {"this course's code on a record with a unit it never writes",
             kRecordsFile,
             kAnn + pc + "7" + kBen,
             {{0, kAnn}, {25, pc}, {51, kBen}},
             "delete Ann",
             deleting(2),
             pc + "7" + kBen,
             {{0, pc}, {26, kBen}}},
            // Thirty-two results that each lost an answer, then Fay's whole result: the chain of readings
            // runs through all of them and is weighed whole. Fay's result is read, and a first result
            // goes after it.
            {"a chain of thirty-two readings before a whole result",
             kDiagFile,
             longChain + answered(6, 'B'),
             {{int64_t(longChain.size()), answered(6, 'B')}},
             "Gus's first result",
             retaking(8),
             longChain + answered(6, 'B') + retakeOf(8),
             {{int64_t(longChain.size()), answered(6, 'B')}, {int64_t(longChain.size()) + 72, retakeOf(8)}}},
            // Ann's result ends in "A", Ben's lost its first byte: read as Ann's and what is left of Ben's,
            // never as Ann's less an answer and a result "A1…" of another course, which is as much damage.
            {"a result ending in A before one that lost its first byte",
             kDiagFile,
             answered(2, 'A') + answered(4, 'B').substr(1) + answered(7, 'B'),
             {{0, answered(2, 'A')}, {143, answered(7, 'B')}},
             "Cy's retake",
             retaking(7),
             answered(2, 'A') + answered(4, 'B').substr(1) + retakeOf(7),
             {{0, answered(2, 'A')}, {143, retakeOf(7)}}},
            // Read as written, the two stray bytes after PJ's record are put in at one place; read
            // from its second byte, the record leaves its first byte before it and the capital after
            // it, two places. One place with two bytes that fit no record is the likelier.
            {"two stray bytes after another program's record",
             kRecordsFile,
             kAnn + kPJ + "7A" + kBen,
             {{0, kAnn}, {25, kPJ}, {52, kBen}},
             "delete Ann",
             deleting(2),
             kPJ + "7A" + kBen,
             {{0, kPJ}, {27, kBen}}},
            // Fifty stray bytes, then CA's record and a digit: read from its second byte, the record
            // leaves one run of 51 stray bytes before it, its first capital among them, which is one
            // place however long it is; read as written, it leaves the run and the digit, two places.
            // Deleting the student of the record read takes its last byte alone: the rest is CA's
            // record, which is read once the reading that hid it is gone.
            {"a long run of stray text before another program's record",
             kRecordsFile,
             kAnn + std::string(50, '#') + kCA + "7" + kBen,
             {{0, kAnn}, {76, shiftedCA}, {101, kBen}},
             "delete student 10",
             deleting(10),
             kAnn + std::string(50, '#') + kCA + kBen,
             {{0, kAnn}, {75, kCA}, {100, kBen}}},
            // CA's record is read, and the digit after it is what is left at the very end; with the
            // record's last 24 bytes the digit is another program's record read from its second byte
            // too, which may have been written whole: an append goes after it, never over it.
            {"another program's record and a digit at the end",
             kRecordsFile,
             kAnn + kCA + "7",
             {{0, kAnn}, {25, kCA}},
             "append",
             appending(kSaved),
             kAnn + kCA + "7" + kSaved,
             {{0, kAnn}, {25, kCA}, {51, kSaved}}},
            // After PJ's record, a digit and Ben's record cut short by two bytes: the digit and the
            // cut record are what is left at one place, of a record whose first bytes were lost with
            // two bytes of it unlike a record's; read from PJ's second byte, the record leaves its
            // first byte before it as a place of its own as well. With a whole record over the cut one
            // after the digit, the capital and the digit would be a place each either way, and PJ's
            // record of class 00 looks less like a course's than the reading from its second byte,
            // which would be read: an append goes after the cut record, so that PJ's is still read.
            {"another program's record, a digit and a record cut short at the end",
             kRecordsFile,
             kAnn + kPJ + "7" + kBen.substr(0, 23),
             {{0, kAnn}, {25, kPJ}},
             "append",
             appending(kSaved),
             kAnn + kPJ + "7" + kBen.substr(0, 23) + kSaved,
             {{0, kAnn}, {25, kPJ}, {74, kSaved}}},
            // Cy's record cut short after 20 bytes with a stray capital after it, then one of ours and
            // a stray digit: read as ours, the capital is one more byte at the place where Cy's record
            // was cut, and the digit a place; read from the capital, another program's record leaves
            // the cut record and the digit with the last byte of ours, two places as well. The same
            // places, and a record of this course is likelier than another program's. Cy's record,
            // cut short, is no record of his: deleting him leaves every byte.
            {"a record cut short and a capital before one of ours",
             kRecordsFile,
             kAnn + cyCut + "A" + kOctober + "7" + kBen,
             {{0, kAnn}, {46, kOctober}, {72, kBen}},
             "delete Cy",
             deleting(7),
             kAnn + cyCut + "A" + kOctober + "7" + kBen,
             {{0, kAnn}, {46, kOctober}, {72, kBen}}},
            // Two records that lost their first byte, then CA's record and a digit: either the capital
            // of CA's code or the digit is a stray byte, three places either way, and the record as
            // written has a unit and a lesson of a course, read from its second byte it has unit 30.
            // The records that lost their first byte are a record's length and more before it, and
            // are weighed all the same.
            {"two records that lost their first byte before another program's record",
             kRecordsFile,
             kAnn + kAnn.substr(1) + kBen.substr(1) + kCA + "7" + kBen,
             {{0, kAnn}, {73, kCA}, {99, kBen}},
             "delete Ann",
             deleting(2),
             kAnn.substr(1) + kBen.substr(1) + kCA + "7" + kBen,
             {{48, kCA}, {74, kBen}}},
            // "C1", the code of one of ours cut short, then CA's record and two stray bytes: read as
            // written, two places (the code, the two bytes). Read from its second byte, the record
            // leaves "C1C" before it, which no record's start is (a capital cannot follow the code),
            // and a capital after it: two places, with three bytes that fit no record. Deleting
            // student 1 takes CA's record but the bytes it shares with that reading, which is read.
            {"a product code before another program's record",
             kRecordsFile,
             kAnn + "C1" + kCA + "7A" + kBen,
             {{0, kAnn}, {27, kCA}, {54, kBen}},
             "delete student 1",
             deleting(1),
             kAnn + "C1" + kCA.substr(1) + "7A" + kBen,
             {{0, kAnn}, {27, shiftedCA}, {53, kBen}}},
            // A capital before S1's record, whose bytes from the capital read as another program's
            // record with a byte after it; then Cy's record without its last byte and a long run of
            // stray text. Three places either way, and both records have every mark of a course's
            // record. What is left before a whole record is likelier what is left of a record cut
            // short than what is left after one is what is left of a record that lost all but its
            // last byte, a record's start being lost less often than its end: the record that begins
            // last is read. Deleting student 10 takes its last byte alone; the rest is read as the
            // other reading.
            {"a capital before another program's record, then a run of stray text",
             kRecordsFile,
             kAnn + "A" + kS1 + kCy.substr(0, 24) + std::string(51, '#') + kBen,
             {{0, kAnn}, {26, kS1}, {126, kBen}},
             "delete student 10",
             deleting(10),
             kAnn + shiftedS1 + kCy.substr(0, 24) + std::string(51, '#') + kBen,
             {{0, kAnn}, {25, shiftedS1}, {125, kBen}}},
            // A stray capital before a record with this course's code and a stray byte after it, two
            // places; or another program's record with two bytes put in after it, one place. The one
            // place is likelier, and the record with this course's code is no likelier than another
            // program's: its unit 71 is one this course never writes.
            {"a spoilt record of ours between stray bytes",
             kRecordsFile,
             "B" + spoilt + "#" + kBen,
             {{0, "B" + spoilt.substr(0, 24)}, {27, kBen}},
             "delete Ben",
             deleting(4),
             "B" + spoilt + "#",
             {{0, "B" + spoilt.substr(0, 24)}}},
            // Results of students 1 to 4 ending in C, the last three without their first byte, then
            // student 5's: the same bytes as results 1 to 3 each without their last byte before a
            // whole result of student 4. Three places either way, and a record's start is lost less
            // often than its end: 4's result is read, and 1's gives way. Student 4's result shares
            // its first byte with 3's, which gave way: the retake takes the rest of it out and goes
            // after the last result, and 3's result is read.
            {"four results ending in C, the last three without their first byte",
             kDiagFile,
             lostFirst + answered(5, 'B'),
             {{213, answered(4, 'B')}, {285, answered(5, 'B')}},
             "student 4's retake",
             retaking(4),
             withoutFour + retakeOf(4),
             {{142, answered(3, 'C')}, {214, answered(5, 'B')}, {286, retakeOf(4)}}},
        };
    }

    // Another program's record CA with a stray digit after it, then Ben's record: CA's bytes from its
    // second byte and the digit read as another program's record too. A stray digit after the one or a
    // stray capital before the other, one place either way: the record that looks most like a course's
    // is read. CA's record has every mark (class and student from 1, no more right than tried, a minute
    // or more, a unit and a lesson such as a course's records hold), one of them at the edge of its
    // range; the reading from its second byte lacks just one, named after the semicolon. A mark counted
    // wrongly by one value gives both as many marks, and the one that begins last would be read.
    // Deleting CA's student takes its first byte, and the reading from its second byte is read.
    std::vector<Row> likenessRows() const {
        const struct {
            const char* name;
            std::string other;
            char digit;
        } cases[] = {
            {"lesson 1; unit 30", record("CA", 1, 1, "011024", 3, 1, 10, 8, 5), '7'},
            {"lesson 20; unit 32", record("CA", 1, 1, "011024", 3, 20, 10, 8, 5), '7'},
            {"unit 51 of a unit test; lesson 40", record("CA", 1, 1, "011024", 51, 4, 10, 8, 5), '7'},
            {"unit 70; lesson 40", record("CA", 1, 1, "011024", 70, 4, 10, 8, 5), '7'},
            {"unit 99 of another program's test; unit 90", record("CA", 1, 1, "011024", 99, 4, 10, 8, 5),
             '7'},
            {"all 12 right; more right than tried", record("CA", 1, 1, "011024", 11, 10, 12, 12, 105), '7'},
            {"unit 10; unit 00", record("CA", 1, 1, "011024", 10, 1, 10, 8, 5), '7'},
            {"unit 2, lesson 11; unit 21", record("CA", 1, 1, "011024", 2, 11, 10, 8, 5), '7'},
            {"unit 5, lesson 5; unit 50, lesson 50", record("CA", 1, 1, "011024", 5, 5, 10, 8, 5), '7'},
            {"unit 7, lesson 10; unit 71", record("CA", 1, 1, "011024", 7, 10, 10, 8, 5), '7'},
            {"100 minutes; no minutes", record("CA", 1, 1, "011024", 11, 10, 10, 8, 100), '0'},
            {"class 10, student 1; class 00", record("CA", 10, 1, "011024", 11, 10, 10, 8, 5), '7'},
            {"student 10 in January; student 00", record("CA", 1, 10, "011024", 11, 10, 10, 8, 5), '7'},
        };
        std::vector<Row> rows;
        for (const auto& c : cases) {
            const std::string shifted = c.other.substr(1) + c.digit;
            rows.push_back({c.name,
                            kRecordsFile,
                            c.other + c.digit + kBen,
                            {{0, c.other}, {26, kBen}},
                            "delete its student",
                            deleting(FieldNumber(c.other.substr(4, 2))),
                            shifted + kBen,
                            {{0, shifted}, {25, kBen}}});
        }
        return rows;
    }
};

TEST_F(Weighing, OverlappingReadingsAreReadAsTheLikeliestDamageLeavesThem) {
    for (const Row& row : weighedRows())
        check(row);
}

TEST_F(Weighing, WhereTheDamageIsTheSameTheRecordMostLikeACoursesIsRead) {
    for (const Row& row : likenessRows())
        check(row);
}

// The reader takes the file a 64 KiB block at a time: each file above, after as many whole records as
// put the block's edge inside it, anywhere a whole number of records lets it fall, reads and changes
// just as it does alone.
TEST_F(Weighing, EachFileReadsTheSameWhereverTheBlockEdgeFallsInIt) {
    std::vector<Row> rows = weighedRows();
    for (Row& row : likenessRows())
        rows.push_back(std::move(row));
    for (const Row& row : rows) {
        const std::string whole =
            row.file == kDiagFile ? answered(9, 'B') : record("C1", 99, 9, "121126", 3, 4, 10, 8, 5);
        for (size_t count = 65535 / whole.size(); count * whole.size() + row.bytes.size() > 65536; --count) {
            std::string before;
            for (size_t i = 0; i < count; ++i)
                before += whole;
            SCOPED_TRACE("the edge at byte " + std::to_string(65536 - before.size()) + " of it");
            check(row, before);
            if (HasFailure()) return;
        }
    }
}

} // namespace
