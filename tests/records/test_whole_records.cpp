// Whole records beside damage in RECORDS.DAT and Diag.dat: a reading of bytes that is partly a whole
// record's and partly the damage beside it never takes that record's place, whatever the damage, and
// what the reader passes over is told as what it could have held.
#include "test_records_list_fixture.h"

#include "records/students.h"

#include <algorithm>
#include <random>

namespace {

// A record read, and the byte it starts at.
struct Placed {
    int64_t at;
    std::string bytes;
    bool operator==(const Placed&) const = default;
    auto operator<=>(const Placed&) const = default;
};

// One file's records as the reader finds them, with where each starts, and the damage it counts.
struct Found {
    std::vector<Placed> records;
    RecordsDamage damage;
};

Found find(const records::RecordLayout& layout) {
    Found found;
    std::string error;
    int64_t appendAt = 0;
    EXPECT_TRUE(records::LocateRecords(
        layout,
        [&](int64_t at, const std::string& r) {
            found.records.push_back({at, r});
        },
        appendAt, error))
        << error;
    EXPECT_TRUE(records::ReadRecords(
        layout, [](const std::string&) {}, found.damage, error))
        << error;
    return found;
}

// What the bytes between the records read come to, worked out over the whole file at once: each run
// in record-length places from its start, a place with text a record that could not be read, one of
// zeros alone zeros where a record may have stood; then what is left after its last place.
RecordsDamage damageBetween(const std::string& bytes, const std::vector<Placed>& read, size_t length) {
    RecordsDamage damage;
    const auto hasText = [](std::string_view part) {
        return std::any_of(part.begin(), part.end(), [](char ch) { return ch != '\0'; });
    };
    const auto weigh = [&](std::string_view run) {
        bool lastZeroed = false;
        for (; run.size() >= length; run.remove_prefix(length)) {
            lastZeroed = !hasText(run.substr(0, length));
            if (lastZeroed)
                damage.zeroedBytes += int64_t(length);
            else
                ++damage.records;
        }
        if (run.empty()) return;
        if (hasText(run) && BeginsAsRecord(run)) {
            ++damage.records;
        } else if (hasText(run)) {
            damage.remnantBytes += int64_t(run.size());
            ++damage.remnants;
        } else if (lastZeroed) {
            damage.zeroedBytes += int64_t(run.size());
        } else {
            damage.strayBytes += int64_t(run.size());
        }
    };
    size_t from = 0;
    for (const Placed& r : read) {
        weigh(std::string_view(bytes).substr(from, size_t(r.at) - from));
        from = size_t(r.at) + length;
    }
    weigh(std::string_view(bytes).substr(std::min(from, bytes.size())));
    return damage;
}

// Files of records of this course and of other programs sharing the folder, with random damage
// between and inside them, and where each record left whole starts.
class DamagedFiles {
  public:
    DamagedFiles(bool diagnostic, unsigned seed)
        : diagnostic_(diagnostic),
          length_(diagnostic ? size_t(kDiagRecordLength) : size_t(kActivityRecordLength)), random_(seed) {}

    size_t length() const { return length_; }

    // A file of `count` records and damage; with `edgeAt`, whole records come first, so that the
    // damaged part lies across the reader's 64 KiB block at that byte of it.
    std::string file(int count, std::vector<Placed>& whole, std::optional<size_t> edgeAt = {}) {
        std::vector<Placed> damagedPartWhole;
        const std::string damaged = damagedRun(count, damagedPartWhole);
        std::string bytes;
        if (edgeAt) {
            const size_t before = 65536 - std::min(*edgeAt, damaged.size());
            while (bytes.size() + length_ <= before) {
                whole.push_back({int64_t(bytes.size()), record()});
                bytes += whole.back().bytes;
            }
            bytes += junk(before - bytes.size());
        }
        for (const Placed& r : damagedPartWhole)
            whole.push_back({int64_t(bytes.size()) + r.at, r.bytes});
        return bytes + damaged;
    }

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    std::string two(int n) { return ZeroPadded(n, 2); }

    std::string record() {
        static const char* const kOtherCodes[] = {"S1", "C7", "X9", "CA", "MB", "QZ"};
        const std::string code = chance(60) ? "C1" : kOtherCodes[below(6)];
        const std::string head = code + two(chance(50) ? 99 : 1 + below(40)) + two(1 + below(60)) +
                                 two(1 + below(12)) + two(1 + below(28)) + two(below(27));
        if (diagnostic_) {
            std::string letters;
            for (int i = 0; i < 60; ++i)
                letters += char('A' + below(5));
            return head + letters;
        }
        const bool unitTest = chance(15);
        const int unit = code != "C1" && chance(15) ? 99 : unitTest ? 51 + below(12) : 1 + below(12);
        const int lesson = unitTest ? 3 + below(12) : 1 + below(15) + (chance(20) ? 50 : 0);
        const int attempted = 1 + below(40);
        return head + two(unit) + two(lesson) + ZeroPadded(attempted, 3) +
               ZeroPadded(below(attempted + 1), 3) + ZeroPadded(1 + below(90), 3);
    }

    // Bytes a fault may leave: text of any kind, capitals and digits most of all, and zeros.
    std::string junk(size_t n) {
        std::string bytes;
        const int kind = below(4);
        for (size_t i = 0; i < n; ++i)
            bytes += kind == 0   ? '\0'
                     : kind == 1 ? char('A' + below(26))
                     : kind == 2 ? char('0' + below(10))
                                 : char(below(3) == 0 ? below(256) : 32 + below(95));
        return bytes;
    }

    // The record with one fault inside it: bytes changed, taken out, put in or zeroed, or its end cut
    // off. A fault may leave bytes that still read as a record; the record is not whole all the same.
    std::string damagedRecord(std::string r) {
        const size_t at = size_t(below(int(length_)));
        const size_t n = 1 + size_t(below(chance(50) ? 3 : int(length_)));
        switch (below(5)) {
        case 0: {
            const char changed = junk(1)[0];
            r[at] = changed == r[at] ? char(r[at] ^ 1) : changed;
            return r;
        }
        case 1:
            return r.erase(chance(30) ? 0 : at, n);
        case 2:
            return r.insert(at, junk(n));
        case 3:
            std::fill_n(r.begin() + std::ptrdiff_t(at), std::min(n, length_ - at), '\0');
            return r;
        default:
            return r.substr(0, at);
        }
    }

    std::string damagedRun(int count, std::vector<Placed>& whole) {
        std::string bytes;
        for (int i = 0; i < count; ++i) {
            if (chance(30)) bytes += junk(1 + size_t(below(chance(50) ? 3 : 2 * int(length_))));
            const std::string r = record();
            if (chance(65)) {
                whole.push_back({int64_t(bytes.size()), r});
                bytes += r;
            } else {
                bytes += damagedRecord(r);
            }
        }
        return bytes;
    }

    bool diagnostic_;
    size_t length_;
    std::mt19937 random_;
};

class WholeRecords : public RecordsListTest {
  protected:
    // Ann 2, Ben 4 and Cy 7, whose results and records the shapes below hold.
    void SetUp() override {
        RecordsListTest::SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 2) + studentRecord("Ben", 4) + studentRecord("Cy", 7));
    }

    // Ann's, Ben's and Cy's results.
    static std::string result(int student) {
        return "C199" + ZeroPadded(student, 2) + "121126" + std::string(59, 'A') + "B";
    }
    static std::string activity(const std::string& code, int klass, int student) {
        return code + ZeroPadded(klass, 2) + ZeroPadded(student, 2) + "011024030401000800" + "5";
    }

    static const records::RecordLayout& layoutOf(const std::string& file) {
        static const records::RecordLayout activities = records::ActivityLayout();
        static const records::RecordLayout results = DiagnosticLayout();
        return file == kDiagFile ? results : activities;
    }
};

TEST_F(WholeRecords, RecordsLeftWholeAreReadBesideAnyDamageAndWhatIsPassedOverIsCountedExactly) {
    // A wider sweep takes the number of files of each kind from the environment.
    const char* wider = std::getenv("CALVEXA_DAMAGE_SEEDS");
    const unsigned count = wider ? unsigned(std::atoi(wider)) : 600;
    for (const bool diagnostic : {false, true}) {
        const std::string file = diagnostic ? kDiagFile : kRecordsFile;
        for (unsigned seed = 1; seed <= count; ++seed) {
            SCOPED_TRACE(file + " seed " + std::to_string(seed));
            DamagedFiles files(diagnostic, seed);
            std::vector<Placed> whole;
            // One file in ten lies across the reader's first block edge, anywhere in its damaged part.
            const std::optional<size_t> edge =
                seed % 10 == 0 ? std::optional<size_t>(seed * 7919 % 2000) : std::nullopt;
            const std::string bytes = files.file(20, whole, edge);
            writeFile(file, bytes);
            const Found found = find(layoutOf(file));

            // A whole record gives way only to readings of bytes partly its own that together count at
            // least as much, each once and once more for each mark of a record this course writes: the
            // bytes can hold a record that was never written, which reads just as well as the one that
            // was. It is never passed over.
            std::vector<Placed> missed;
            std::set_difference(whole.begin(), whole.end(), found.records.begin(), found.records.end(),
                                std::back_inserter(missed));
            const records::RecordLayout& layout = layoutOf(file);
            const auto counts = [&](const std::string& r) { return 1 + layout.likeness(r); };
            for (const Placed& w : missed) {
                int instead = 0;
                std::string readings;
                for (const Placed& r : found.records)
                    if (r.at < w.at + int64_t(files.length()) && w.at < r.at + int64_t(files.length())) {
                        instead += counts(r.bytes);
                        readings += " " + r.bytes;
                    }
                ASSERT_GT(instead, 0) << "the whole record at byte " << w.at << " was passed over";
                EXPECT_GE(instead, counts(w.bytes))
                    << "the whole record " << w.bytes << " at byte " << w.at << " gave way to" << readings;
            }
            for (size_t i = 1; i < found.records.size(); ++i)
                ASSERT_GE(found.records[i].at, found.records[i - 1].at + int64_t(files.length()))
                    << "records read overlap";
            for (const Placed& r : found.records)
                ASSERT_EQ(bytes.substr(size_t(r.at), files.length()), r.bytes);
            EXPECT_EQ(found.damage, damageBetween(bytes, found.records, files.length()));
            if (HasFailure()) return;
        }
    }
}

// The readings that give way: bytes partly a whole record's and partly the damage beside it. A result
// ends in capitals and two capitals read as a product code, so the last letter of a result and a
// result that lost its first byte read as a result, and so does a result that lost a byte read on into
// the first letter of the next; a record of another program whose code is two capitals reads as one
// from its second byte on, with a stray digit after it; a stray capital reads as the start of the
// record after it.
TEST_F(WholeRecords, AReadingThatOverlapsAWholeRecordNeverTakesItsPlace) {
    const std::string ours = activity("C1", 99, 2);
    const std::string others = activity("CA", 1, 1);
    const std::string ofOctober = activityRecord("C1", 1, "101109", 3, 11, 5, 4, 11);
    ASSERT_TRUE(IsActivityRecord(others.substr(1) + "7"));
    ASSERT_TRUE(IsActivityRecord("A" + ofOctober.substr(0, 24)));
    ASSERT_TRUE(IsDiagRecord(result(2).substr(71) + result(4).substr(1)));
    ASSERT_TRUE(IsDiagRecord(result(2).erase(40, 1) + "C"));
    const struct {
        const char* name;
        const std::string& file;
        std::string bytes;
        std::vector<Placed> read;
        std::string says;
    } cases[] = {
        {"a result that lost its first byte between two whole ones",
         kDiagFile,
         result(2) + result(4).substr(1) + result(7),
         {{0, result(2)}, {143, result(7)}},
         "71 bytes in it may be what is left of a record"},
        // Read on into the first letter of Ben's, what is left of Ann's is as much like one of ours.
        {"a result that lost a byte inside it, then a whole one",
         kDiagFile,
         result(2).erase(40, 1) + result(4) + result(7),
         {{71, result(4)}, {143, result(7)}},
         "1 record in it could not be read"},
        {"a result that lost its first two bytes",
         kDiagFile,
         result(2) + result(4).substr(2) + result(7),
         {{0, result(2)}, {142, result(7)}},
         "70 bytes in it may be what is left of a record"},
        {"another program's record, a stray digit, then one of ours",
         kRecordsFile,
         others + "7" + ours,
         {{0, others}, {26, ours}},
         "1 byte in it may be what is left of a record"},
        {"one of ours, then another program's record with a stray digit after it",
         kRecordsFile,
         ours + others + "7" + ours,
         {{0, ours}, {25, others}, {51, ours}},
         "1 byte in it may be what is left of a record"},
        {"a stray capital before one of ours",
         kRecordsFile,
         others + "A" + ofOctober + ours,
         {{0, others}, {26, ofOctober}, {51, ours}},
         "1 byte in it may be what is left of a record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(c.file, c.bytes);
        const Found found = find(layoutOf(c.file));
        EXPECT_EQ(found.records, c.read);
        EXPECT_EQ(RecordsDamageText(found.damage), c.says);
    }
}

// What the reader passed over is never part of a record handed on: deleting the student of the
// damaged result keeps the whole result beside it, and its student's retake finds it where it stands.
TEST_F(WholeRecords, TheWholeResultBesideADamagedOneOutlivesADeleteAndARetake) {
    for (const int bytesLost : {1, 2}) {
        SCOPED_TRACE(bytesLost);
        SetUp();
        const std::string bensRemains = result(4).substr(size_t(bytesLost));
        writeFile(kDiagFile, result(2) + bensRemains + result(7));
        ASSERT_TRUE(EraseStudentData(4, 1));
        EXPECT_EQ(readFile(kDiagFile), result(2) + bensRemains + result(7));

        gStudentNum = 2;
        gStudentName = PadField("Ann", 21);
        EXPECT_EQ(FindDiagnosticRecord(99, 2), std::optional<int16_t>(1));
        const std::string retake = "C19902121226" + std::string(60, 'E');
        ASSERT_TRUE(WriteDiagnosticRecord(retake));
        EXPECT_EQ(readFile(kDiagFile), retake + bensRemains + result(7));
    }
}

// Text too short for a record between whole ones is never passed over as if every record could be
// read: a record cut short in the middle of a file is a record that could not be read.
TEST_F(WholeRecords, ARecordCutShortBetweenWholeOnesIsOneThatCouldNotBeRead) {
    const std::string a = activity("C1", 99, 2), b = activity("C1", 99, 4), c = activity("C1", 99, 7);
    const struct {
        const char* name;
        const std::string& file;
        std::string bytes;
        std::string says;
    } cases[] = {
        {"the first 67 bytes of a result", kDiagFile, result(2) + result(4).substr(0, 67) + result(7),
         "1 record in it could not be read"},
        {"the first 20 bytes of a record", kRecordsFile, a + b.substr(0, 20) + c,
         "1 record in it could not be read"},
        {"the product code alone", kRecordsFile, a + "C1" + c, "1 record in it could not be read"},
        {"a lone capital", kRecordsFile, a + "C" + c, "1 byte in it may be what is left of a record"},
        {"a record's last bytes", kRecordsFile, a + b.substr(5) + c,
         "20 bytes in it may be what is left of a record"},
        {"stray text in two places", kRecordsFile, a + "#%&" + b + "##" + c,
         "5 bytes in it, in 2 places, may be what is left of records"},
        {"zeros too few for a record", kRecordsFile, a + std::string(10, '\0') + c,
         "10 bytes in it belong to no record, but every record in it could be read"},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.name);
        SetUp();
        writeFile(x.file, x.bytes);
        EXPECT_EQ(RecordsDamageText(find(layoutOf(x.file)).damage), x.says);
    }
}

} // namespace
