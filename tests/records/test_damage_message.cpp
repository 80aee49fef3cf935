// What the teacher is told of a damaged RECORDS.DAT or Diag.dat, as a crash or a disk error leaves
// them: a record damaged where it stands, zeros where records stood, stray bytes, several damaged
// runs. The message is the same account for both files, and the window lists only what could be
// read.
#include "test_records_list_fixture.h"

#include "platform/runtime.h"
#include "records/frmDiagnostics.h"

#include <algorithm>

namespace {

using testsupport::ScriptedStudent;

const std::string kZeros25(25, '\0');
const std::string kZeros72(72, '\0');

const std::vector<std::string> kNames = {"Ann", "Bob", "Cara"};

// Record i of RECORDS.DAT, of lesson i: Ann's, Bob's and Cara's in turn.
std::string activity(int i) {
    return activityRecord("C1", (i - 1) % 3 + 1, "101409", 3, i, 5, 4, 12);
}
std::string activities(int last) {
    std::string bytes;
    for (int i = 1; i <= last; ++i)
        bytes += activity(i);
    return bytes;
}
// The bytes with those from `from` to `to` (both counted) set to zero, as a crash can leave them.
std::string zeroed(std::string bytes, size_t from, size_t to) {
    std::fill(bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(to + 1), '\0');
    return bytes;
}
// The last `n` bytes set to zero.
std::string zeroedAtEnd(const std::string& bytes, size_t n) {
    return zeroed(bytes, bytes.size() - n, bytes.size() - 1);
}

// The names listed for the first records or results: Ann, Bob and Cara in turn for the records;
// for the results, students 1 to 3 by name and the rest, whom the list does not know, without.
std::vector<std::string> recordsOf(int last) {
    std::vector<std::string> names;
    for (int i = 1; i <= last; ++i)
        names.push_back(kNames[size_t((i - 1) % 3)]);
    return names;
}
std::vector<std::string> resultsOf(int last) {
    std::vector<std::string> names;
    for (int i = 1; i <= last; ++i)
        names.push_back(i <= 3 ? kNames[size_t(i - 1)] : "");
    return names;
}

class DamageMessage : public RecordsListTest {
  protected:
    void SetUp() override {
        RecordsListTest::SetUp();
        writeFile(kStudentsFile,
                  studentRecord("Ann", 1) + studentRecord("Bob", 2) + studentRecord("Cara", 3));
    }
    void TearDown() override {
        frmDiagnostics.Unload();
        RecordsListTest::TearDown();
    }

    // The names of the rows the file's window lists: the records of every student, or the
    // diagnostic results; sorted, since only which rows show matters here.
    std::vector<std::string> listed(const std::string& file) {
        std::vector<std::string> names;
        if (file == kRecordsFile) {
            LoadStudentRecords(-1);
            if (frmDisplay.isLoaded())
                for (const std::string& line : shownLines())
                    names.push_back(platform::Trim(line.substr(0, 18)));
        } else {
            frmDiagnostics->Show();
            for (int i = 0; i < frmDiagnostics->lstStudents.ListCount(); ++i)
                names.push_back(platform::Trim(frmDiagnostics->lstStudents.List(i).substr(0, 21)));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DamageMessage, EveryDamagedRunIsToldAsWhatItCouldHaveHeld) {
    const std::string records =
        ".\r\n\r\nThe records that could be read are shown as usual, and new records are "
        "still saved after them.";
    const std::string results =
        ".\r\n\r\nThe results that could be read are listed as usual, and new results "
        "are still saved after them; a retake replaces the student's earlier result.";
    const struct {
        const char* name;
        const std::string& file;
        std::string bytes;
        std::vector<std::string> listed;
        std::string says;
    } cases[] = {
        {"a record zeroed in part",
         kRecordsFile,
         zeroed(activities(3), 25 + 8, 25 + 17),
         {"Ann", "Cara"},
         "1 record in it could not be read"},
        {"a result zeroed in part",
         kDiagFile,
         zeroed(diagResults(3), 72 + 20, 72 + 51),
         {"Ann", "Cara"},
         "1 record in it could not be read"},
        {"a result damaged in place",
         kDiagFile,
         diagResult(1) + "C19902050310" + std::string(60, 'a') + diagResult(3),
         {"Ann", "Cara"},
         "1 record in it could not be read"},
        // Record 10 keeps 15 bytes of text; the two places after it hold zeros alone.
        {"zeros at the end of the records", kRecordsFile, zeroedAtEnd(activities(12), 60), recordsOf(9),
         "1 record in it could not be read, and 50 bytes in it are zeros, where records may have stood"},
        // Result 43 keeps 8 bytes of text; 56 results' places after it hold zeros alone.
        {"zeros at the end of the results", kDiagFile, zeroedAtEnd(diagResults(99), 4096), resultsOf(42),
         "1 record in it could not be read, and 4032 bytes in it are zeros, where records may have stood"},
        {"a result cut short at the end",
         kDiagFile,
         diagResult(1) + diagResult(2).substr(0, 40),
         {"Ann"},
         "1 record in it could not be read"},
        {"zeros after a result cut short",
         kDiagFile,
         diagResult(1) + diagResult(2).substr(0, 40) + std::string(100, '\0'),
         {"Ann"},
         "1 record in it could not be read, and 68 bytes in it belong to no record"},
        // Each run is counted from its own start: the stray text of the first does not make the
        // zeros of the second a record.
        {"two damaged runs of records",
         kRecordsFile,
         activity(1) + "#%&" + activity(2) + kZeros25 + activity(3),
         {"Ann", "Bob", "Cara"},
         "3 bytes in it may be what is left of a record, and 25 bytes in it are zeros, where records may "
         "have "
         "stood"},
        {"zeros where a record stood, then zeros too few for one",
         kRecordsFile,
         activity(1) + kZeros25 + activity(2) + std::string(10, '\0') + activity(3),
         {"Ann", "Bob", "Cara"},
         "10 bytes in it belong to no record, and 25 bytes in it are zeros, where records may have stood"},
        {"two damaged runs of results",
         kDiagFile,
         diagResult(1) + zeroed(diagResult(2), 0, 9) + diagResult(3) + kZeros72,
         {"Ann", "Cara"},
         "1 record in it could not be read, and 72 bytes in it are zeros, where records may have stood"},
        {"stray bytes between records",
         kRecordsFile,
         activity(1) + "#%&" + activity(2) + activity(3),
         {"Ann", "Bob", "Cara"},
         "3 bytes in it may be what is left of a record"},
        {"stray bytes between results",
         kDiagFile,
         diagResult(1) + "Lost sector" + diagResult(2),
         {"Ann", "Bob"},
         "11 bytes in it may be what is left of a record"},
        {"stray bytes and zeros between results",
         kDiagFile,
         diagResult(1) + "Lost sector" + diagResult(2) + kZeros72 + diagResult(3),
         {"Ann", "Bob", "Cara"},
         "11 bytes in it may be what is left of a record, and 72 bytes in it are zeros, where records may "
         "have stood"},
        // Text too short for a record is never passed over as if every record could be read: what
        // begins as a record is one cut short, in the middle of the file as at its end.
        {"a result cut short between two",
         kDiagFile,
         diagResult(1) + diagResult(2).substr(0, 67) + diagResult(3),
         {"Ann", "Cara"},
         "1 record in it could not be read"},
        {"a record cut short between two",
         kRecordsFile,
         activity(1) + activity(2).substr(0, 20) + activity(3),
         {"Ann", "Cara"},
         "1 record in it could not be read"},
        // The last letter of Ann's result and what is left of Bob's read as a result too, which is
        // never listed in place of Ann's.
        {"a result that lost its first byte between two",
         kDiagFile,
         diagResult(1) + diagResult(2).substr(1) + diagResult(3),
         {"Ann", "Cara"},
         "71 bytes in it may be what is left of a record"},
        // Read from its second byte, Ann's record of another program reads as a record too.
        {"a record of another program, then a stray digit",
         kRecordsFile,
         "CA9901011024030401000800"
         "5"
         "7" +
             activity(2),
         {"Ann", "Bob"},
         "1 byte in it may be what is left of a record"},
        // A place split by the reader's 64 KiB block edge: text before the edge, zeros after it.
        {"a record zeroed but for bytes before the read edge",
         kRecordsFile,
         std::string(65527, '\0') + "990110140" + std::string(14, '\0') + activities(3),
         {"Ann", "Bob", "Cara"},
         "1 record in it could not be read, and 65525 bytes in it are zeros, where records may have stood"},
        {"a result zeroed but for bytes before the read edge",
         kDiagFile,
         std::string(65522, '\0') + "9902121126" + std::string(60, '\0') + diagResults(3),
         {"Ann", "Bob", "Cara"},
         "1 record in it could not be read, and 65520 bytes in it are zeros, where records may have stood"},
        {"a records file of zeros",
         kRecordsFile,
         std::string(1010, '\0'),
         {},
         "1010 bytes in it are zeros, where records may have stood"},
        {"a results file of zeros",
         kDiagFile,
         std::string(216, '\0'),
         {},
         "216 bytes in it are zeros, where records may have stood"},
        {"a huge run of zeros",
         kDiagFile,
         std::string(size_t(16) << 20, '\0') + diagResult(2),
         {"Bob"},
         "16777216 bytes in it are zeros, where records may have stood"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(c.file, c.bytes);
        ScriptedStudent s;
        s.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
        std::vector<std::string> expected = c.listed;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed(c.file), expected);
        std::vector<std::string> boxes{"The file " + c.file + " is damaged: " + c.says +
                                       (c.file == kRecordsFile ? records : results)};
        // A records window opens only on records; the results window opens on an empty list.
        if (c.file == kRecordsFile && c.listed.empty()) boxes.push_back("No records found.");
        EXPECT_EQ(s.boxesSeen(), boxes);
        listed(c.file);
        EXPECT_EQ(std::count_if(s.boxesSeen().begin(), s.boxesSeen().end(),
                                [](const std::string& box) { return box.rfind("The file ", 0) == 0; }),
                  1)
            << "the same damage is said once";
        frmDiagnostics.Unload();
        frmDisplay.Unload();
    }
}

} // namespace
