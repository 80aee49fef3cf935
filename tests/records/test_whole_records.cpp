// Whole records beside damage in RECORDS.DAT and Diag.dat: a reading of bytes that is partly a whole
// record's and partly the damage beside it never takes that record's place, whatever the damage, and
// what the reader passes over is told as what it could have held.
#include "test_records_list_fixture.h"

#include "platform/msgbox.h"
#include "records/students.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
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
        [&](int64_t at, const std::string& r, bool) {
            found.records.push_back({at, r});
        },
        appendAt, error))
        << error;
    EXPECT_TRUE(records::ReadRecords(
        layout, [](const std::string&) {}, found.damage, error))
        << error;
    return found;
}

// Whether text too short for a record begins as every record begins, as far as it goes: a product
// code of a capital and a capital or digit, class and student fields of digits and blanks (not blanks
// alone), then a date "mmddyy" of digits with a month 01 to 12 and a day 01 to 31.
bool beginsAsRecord(std::string_view text) {
    if (text.size() < 2) return false;
    const std::string_view head = text.substr(0, 12);
    const auto capital = [](char ch) { return ch >= 'A' && ch <= 'Z'; };
    const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (!capital(head[0]) || !(capital(head[1]) || digit(head[1]))) return false;
    for (size_t i = 2; i < std::min<size_t>(head.size(), 6); ++i)
        if (!digit(head[i]) && head[i] != ' ') return false;
    for (const size_t field : {2, 4})
        if (head.size() >= field + 2 && head.substr(field, 2) == "  ") return false;
    for (size_t i = 6; i < head.size(); ++i)
        if (!digit(head[i])) return false;
    // A month or a day begun: its tens can still begin one; ended: it is one.
    const auto within = [&](size_t at, int high) {
        if (head.size() <= at) return true;
        if (head.size() == at + 1) return head[at] - '0' <= high / 10;
        const int value = (head[at] - '0') * 10 + (head[at + 1] - '0');
        return value >= 1 && value <= high;
    };
    return within(6, 12) && within(8, 31);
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
        if (hasText(run) && beginsAsRecord(run)) {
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

// Random records of this course and of other programs sharing the folder, and bytes a fault may leave.
class RandomRecords {
  public:
    size_t length() const { return length_; }

  protected:
    RandomRecords(bool diagnostic, unsigned seed)
        : diagnostic_(diagnostic),
          length_(diagnostic ? size_t(kDiagRecordLength) : size_t(kActivityRecordLength)), random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    std::string two(int n) { return ZeroPadded(n, 2); }

    // A record of this course, or (`othersToo`) of another program four times in ten.
    std::string record(bool othersToo) {
        static const char* const kOtherCodes[] = {"S1", "C7", "X9", "CA", "MB", "QZ"};
        const std::string code = !othersToo || chance(60) ? "C1" : kOtherCodes[below(6)];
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

    // Bytes a fault may leave, all of one kind: zeros, capitals, digits, (`answers`) the letters of
    // answers, or text of any kind.
    std::string junk(size_t n, bool answers) {
        std::string bytes;
        const int kind = below(answers ? 5 : 4);
        for (size_t i = 0; i < n; ++i)
            bytes += kind == 0              ? '\0'
                     : kind == 1            ? char('A' + below(26))
                     : kind == 2            ? char('0' + below(10))
                     : kind == 3 && answers ? char('A' + below(5))
                     : answers              ? char(32 + below(95))
                                            : char(below(3) == 0 ? below(256) : 32 + below(95));
        return bytes;
    }

    bool diagnostic_;
    size_t length_;
    std::mt19937 random_;
};

// Files of records of this course and of other programs sharing the folder, with random damage
// between and inside them, and where each record left whole starts.
class DamagedFiles : public RandomRecords {
  public:
    DamagedFiles(bool diagnostic, unsigned seed) : RandomRecords(diagnostic, seed) {}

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
    std::string record() { return RandomRecords::record(true); }
    std::string junk(size_t n) { return RandomRecords::junk(n, false); }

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
};

// Files of this course's records alone, each damaged at one to three places, and what each piece of
// such a file is: a record left whole, one that was damaged, or bytes put in between records.
class OwnDamagedFiles : public RandomRecords {
  public:
    enum class Fault {
        None,
        FirstBytesLost,
        BytesLost,
        BytesPutIn,
        BytesChanged,
        BytesZeroed,
        CutShort,
        Stray
    };
    struct Piece {
        std::string bytes;
        Fault fault;
        // The record the piece was, or held; for bytes taken out at its start, how many.
        std::string record;
        size_t lost = 0;
    };

    // With `othersToo`, records of other programs and courses share the file, four in ten.
    OwnDamagedFiles(bool diagnostic, unsigned seed, bool othersToo = false)
        : RandomRecords(diagnostic, seed), othersToo_(othersToo) {}

    // With `edgeAt`, whole records come first, so that the reader's first 64 KiB block ends at about
    // that byte of the damaged part.
    std::vector<Piece> file(int count, std::optional<size_t> edgeAt = {}) {
        std::vector<Piece> pieces = damagedFile(count);
        if (!edgeAt) return pieces;
        size_t size = 0;
        for (const Piece& piece : pieces)
            size += piece.bytes.size();
        std::vector<Piece> whole((65536 - *edgeAt % size) / length_);
        for (Piece& piece : whole) {
            const std::string r = record();
            piece = {r, Fault::None, r};
        }
        pieces.insert(pieces.begin(), whole.begin(), whole.end());
        return pieces;
    }

  private:
    std::vector<Piece> damagedFile(int count) {
        std::vector<Piece> pieces;
        for (int i = 0; i < count; ++i) {
            const std::string r = record();
            pieces.push_back({r, Fault::None, r});
        }
        const int places = 1 + below(3);
        for (int p = 0; p < places; ++p) {
            const size_t k = size_t(below(int(pieces.size())));
            if (chance(25)) {
                pieces.insert(
                    pieces.begin() + std::ptrdiff_t(k + (chance(50) ? 1 : 0)),
                    Piece{junk(1 + size_t(below(chance(60) ? 3 : 2 * int(length_)))), Fault::Stray, {}});
            } else if (pieces[k].fault == Fault::None) {
                damage(pieces[k], k + 1 == pieces.size());
            }
        }
        return pieces;
    }

    std::string record() { return RandomRecords::record(othersToo_); }
    std::string junk(size_t n) { return RandomRecords::junk(n, true); }
    bool othersToo_ = false;

    void damage(Piece& piece, bool last) {
        std::string& r = piece.bytes;
        const size_t at = size_t(below(int(length_)));
        const size_t n = 1 + size_t(below(chance(60) ? 2 : int(length_) / 2));
        switch (below(last ? 6 : 5)) {
        case 0:
            // Bytes taken out, from the record's start more often than chance would have it.
            if (chance(40)) {
                piece.lost = std::min(n, length_ - 1);
                r.erase(0, piece.lost);
                piece.fault = Fault::FirstBytesLost;
                return;
            }
            [[fallthrough]];
        case 1:
            r.erase(at, n);
            piece.fault = at == 0 ? Fault::FirstBytesLost : Fault::BytesLost;
            piece.lost = at == 0 ? std::min(n, length_) : 0;
            return;
        case 2:
            for (size_t i = at; i < std::min(at + n, length_); ++i) {
                const char changed = junk(1)[0];
                r[i] = changed == r[i] ? char(r[i] ^ 1) : changed;
            }
            piece.fault = Fault::BytesChanged;
            return;
        case 3:
            std::fill_n(r.begin() + std::ptrdiff_t(at), std::min(n, length_ - at), '\0');
            piece.fault = Fault::BytesZeroed;
            return;
        case 4:
            r.insert(at, junk(n));
            piece.fault = Fault::BytesPutIn;
            return;
        default:
            r.resize(std::max<size_t>(at, 1));
            piece.fault = Fault::CutShort;
            return;
        }
    }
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
    // A result of that student with answers of every letter, ending in `last`.
    static std::string answered(int student, char last) {
        std::string letters;
        for (int i = 0; i < 59; ++i)
            letters += char('A' + (i * 7 + student) % 5);
        return "C199" + ZeroPadded(student, 2) + "121126" + letters + last;
    }
    // The student's retake, written as the test program writes it when the student is logged in.
    void retake(int student) {
        gStudentNum = int16_t(student);
        gStudentName = PadField(nameOf(student), 21);
        ASSERT_TRUE(WriteDiagnosticRecord(retakeOf(student)));
    }
    static std::string retakeOf(int student) {
        return "C199" + ZeroPadded(student, 2) + "121226" + std::string(60, 'E');
    }
    static std::string nameOf(int student) {
        static const char* const kNames[] = {"", "Abe", "Ann", "Bea", "Ben", "Dot", "Fay", "Cy"};
        return kNames[student];
    }
    // Students 1 to 7, Ann 2, Ben 4 and Cy 7 among them.
    void writeSevenStudents() {
        std::string list;
        for (int n = 1; n <= 7; ++n)
            list += studentRecord(nameOf(n), n);
        writeFile(kStudentsFile, list);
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

// How likely a history of writes and damage is, by the rule the reader believes, said here in the test's own
// terms: each place damaged weighs as much as eight bytes, and each byte lost, put in or changed there one;
// then the records in it this course did not write (another code, or its own code with a unit or lesson
// it never writes) count, as far as the bytes show them; then the places at just a record's start or end.
struct Likeliness {
    int64_t weight = 0;
    int others = 0;
    int boundaries = 0;
    Likeliness operator+(const Likeliness& b) const {
        return {weight + b.weight, others + b.others, boundaries + b.boundaries};
    }
    auto operator<=>(const Likeliness&) const = default;
};
void PrintTo(const Likeliness& l, std::ostream* os) {
    *os << l.weight << "/" << l.others << "/" << l.boundaries;
}

// The likeliest history of a file's bytes in which the records at given offsets stand whole: the bytes
// between them are bytes put in and records that were damaged, each at one place or more; a place is a
// run of bytes put in, or a run of a record's bytes lost, changed or with bytes put in among them. Every
// record among the damage had at least one place, or it would stand whole; what is left of it fits a
// record's places, and the fields it shows whole tell whose it was.
class LikeliestHistory {
  public:
    explicit LikeliestHistory(bool diagnostic)
        : diagnostic_(diagnostic),
          length_(diagnostic ? size_t(kDiagRecordLength) : size_t(kActivityRecordLength)) {}

    Likeliness of(const std::string& bytes, const std::vector<size_t>& wholeAt) const {
        Likeliness total;
        size_t from = 0;
        for (const size_t at : wholeAt) {
            total = total + damage(std::string_view(bytes).substr(from, at - from));
            total.others += int(!own(std::string_view(bytes).substr(at, length_)));
            from = at + length_;
        }
        return total + damage(std::string_view(bytes).substr(from));
    }

  private:
    // Whether a field's bytes are what this course writes there: its code "C1", units 1 to 20 and 51 to
    // 70, lessons 0 to 20 and 51 to 70. A result has no unit or lesson.
    static bool ownField(size_t at, std::string_view value) {
        if (at == 0) return value == "C";
        if (at == 1) return value == "1";
        // Digits, blanks around or between them making no difference.
        int n = 0;
        bool digit = false;
        for (const char ch : value) {
            if (ch >= '0' && ch <= '9') {
                n = n * 10 + (ch - '0');
                digit = true;
            } else if (ch != ' ') {
                return false;
            }
        }
        if (!digit) return false;
        return (n >= (at == 12 ? 1 : 0) && n <= 20) || (n >= 51 && n <= 70);
    }
    bool own(std::string_view record) const {
        return ownField(0, record.substr(0, 1)) && ownField(1, record.substr(1, 1)) &&
               (diagnostic_ || (ownField(12, record.substr(12, 2)) && ownField(14, record.substr(14, 2))));
    }
    // What a record may hold at each place: a capital, a capital or digit, four digits or blanks, a date
    // of digits with a month's and a day's tens, then answer letters, or digits and blanks.
    bool fits(size_t place, char ch) const {
        const bool digit = ch >= '0' && ch <= '9';
        if (place == 0) return ch >= 'A' && ch <= 'Z';
        if (place == 1) return digit || (ch >= 'A' && ch <= 'Z');
        if (place <= 5) return digit || ch == ' ';
        if (place == 6) return ch == '0' || ch == '1';
        if (place == 8) return ch >= '0' && ch <= '3';
        if (place < 12) return digit;
        return diagnostic_ ? ch >= 'A' && ch <= 'E' : digit || ch == ' ';
    }

    // How a damaged record is being read through: none of its bytes yet, its last byte or its last two
    // bytes kept where they stand, or in a place of damage.
    enum Mode { Begun, KeptOne, KeptTwo, Damaged, kModes };
    static constexpr Likeliness kNever{std::numeric_limits<int64_t>::max() / 4, 0, 0};

    size_t at(size_t k, int mode, bool damaged, bool other) const {
        return ((k * kModes + size_t(mode)) * 2 + size_t(damaged)) * 2 + size_t(other);
    }
    static void lower(Likeliness& slot, const Likeliness& to) { slot = std::min(slot, to); }

    // Each state inside a record short of its end that the bytes so far can reach, in order of its place.
    template <typename Visit> void eachReached(const std::vector<Likeliness>& inside, Visit visit) const {
        for (size_t k = 0; k < length_; ++k)
            for (int mode = 0; mode < kModes; ++mode)
                for (const bool damaged : {false, true})
                    for (const bool other : {false, true}) {
                        const Likeliness c = inside[at(k, mode, damaged, other)];
                        if (c.weight < kNever.weight) visit(k, mode, damaged, other, c);
                    }
    }
    // Within a record at one byte of the damage: a place begun, and its bytes lost, one place after another.
    void withoutBytes(std::vector<Likeliness>& inside) const {
        eachReached(inside, [&](size_t k, int mode, bool, bool other, const Likeliness& c) {
            if (mode != Damaged)
                lower(inside[at(k, Damaged, true, other)], c + Likeliness{8, 0, int(k == 0)});
            else
                lower(inside[at(k + 1, Damaged, true, other)], c + Likeliness{1, 0, 0});
        });
    }
    // Records that end there: damaged at least once, a place at their end if it was damaged.
    Likeliness ended(const std::vector<Likeliness>& inside) const {
        Likeliness best = kNever;
        for (int mode = 0; mode < kModes; ++mode)
            for (const bool other : {false, true})
                lower(best, inside[at(length_, mode, true, other)] +
                                Likeliness{0, int(other), int(mode == Damaged)});
        return best;
    }

    // The likeliest damage that leaves bytes `b` between two records standing whole, or the file's ends.
    Likeliness damage(std::string_view b) const {
        const size_t g = b.size();
        std::vector<Likeliness> inside((length_ + 1) * kModes * 4, kNever), next(inside.size(), kNever);
        // Between records, and in a run of bytes put in there.
        Likeliness puttingIn = kNever;
        for (size_t i = 0;; ++i) {
            withoutBytes(inside);
            Likeliness between = std::min(ended(inside), i == 0 ? Likeliness{} : puttingIn);
            lower(inside[at(0, Begun, false, false)], between);
            withoutBytes(inside);
            if (i == g) return between;
            std::fill(next.begin(), next.end(), kNever);
            eachReached(inside, [&](size_t k, int mode, bool damaged, bool other, const Likeliness& c) {
                const bool kept = mode == KeptOne || mode == KeptTwo;
                if (fits(k, b[i])) {
                    // A field kept whole shows whose the record was.
                    bool shows = other;
                    if (k <= 1) shows = shows || !ownField(k, b.substr(i, 1));
                    if (!diagnostic_ && (k == 13 || k == 15) && kept)
                        shows = shows || !ownField(k - 1, b.substr(i - 1, 2));
                    lower(next[at(k + 1, kept ? KeptTwo : KeptOne, damaged, shows)], c);
                }
                // A byte put in, or changed, within a place.
                if (mode == Damaged) {
                    lower(next[at(k, Damaged, true, other)], c + Likeliness{1, 0, 0});
                    lower(next[at(k + 1, Damaged, true, other)], c + Likeliness{1, 0, 0});
                }
            });
            puttingIn = std::min(between + Likeliness{9, 0, 0}, puttingIn + Likeliness{1, 0, 0});
            std::swap(inside, next);
        }
    }

    bool diagnostic_;
    size_t length_;
};

TEST_F(WholeRecords,
       BesideOtherProgramsRecordsNoWholeRecordIsPassedOverButForALikelierHistoryAndDamageIsCountedExactly) {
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

            // Beside records of other programs, whose codes may be any two capitals, a reading of bytes
            // partly a whole record's can stand for damage no less likely than the truth (another
            // program's record read from its second byte is the same bytes as a stray capital before
            // one of ours): a whole record may give way to it. It is passed over, no reading of its
            // bytes read, only where the history with the records read standing whole is at least as
            // likely as the one written.
            std::vector<Placed> missed;
            std::set_difference(whole.begin(), whole.end(), found.records.begin(), found.records.end(),
                                std::back_inserter(missed));
            for (const Placed& w : missed) {
                if (std::any_of(found.records.begin(), found.records.end(), [&](const Placed& r) {
                        return r.at < w.at + int64_t(files.length()) && w.at < r.at + int64_t(files.length());
                    }))
                    continue;
                std::vector<size_t> readAt, wholeAt;
                for (const Placed& r : found.records)
                    readAt.push_back(size_t(r.at));
                for (const Placed& r : whole)
                    wholeAt.push_back(size_t(r.at));
                const LikeliestHistory history(diagnostic);
                ASSERT_LE(history.of(bytes, readAt), history.of(bytes, wholeAt))
                    << "the whole record at byte " << w.at
                    << " was passed over, though the history as written is likelier";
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

// In files of records damaged at one to three places, this course's alone or with records of other
// programs and courses among them, every record left whole is read where it stands, but where a
// history of writes and damage at least as likely, with the records read standing whole in it, leaves
// the very same bytes. The test works out both histories in its own terms and names the shape that was
// allowed:
// - "read on past its end": the whole record's last bytes and the bytes after it read as a record. The
//   same bytes as that record without its last bytes before a whole one. A result ending in "C" and a
//   result that lost its first byte, a "C", are such a shape; so are results 1 to 4 ending in "C"
//   before results 2 to 5 that lost theirs, a chain of them.
// - "read from before it": bytes before the whole record and its first bytes read as a record. The same
//   bytes as that record whole and the whole one without its first bytes: a stray capital before one of
//   ours with bytes after it that the rest of it can stand with (another program's record "AC…" and
//   bytes put in after it); or a result that lost some of its answers before another course's result
//   whose code the answers' letters can begin (the result read on into it, and the other course's
//   result without its first bytes, which no longer show whose it was).
TEST_F(WholeRecords, EveryWholeRecordIsReadUnlessAHistoryAtLeastAsLikelyLeavesTheSameBytes) {
    using Fault = OwnDamagedFiles::Fault;
    const char* wider = std::getenv("CALVEXA_DAMAGE_SEEDS");
    const unsigned count = wider ? unsigned(std::atoi(wider)) : 1500;
    static const char* const kFaults[] = {"whole",   "first bytes lost", "bytes lost", "bytes put in",
                                          "changed", "zeroed",           "cut short",  "stray bytes"};
    int missedInAll = 0;
    std::map<std::string, int> allowed;
    for (const int kind : {0, 1, 2, 3}) {
        const bool diagnostic = kind % 2 == 1;
        const bool othersToo = kind >= 2;
        const std::string file = diagnostic ? kDiagFile : kRecordsFile;
        const size_t length = diagnostic ? size_t(kDiagRecordLength) : size_t(kActivityRecordLength);
        const LikeliestHistory history(diagnostic);
        for (unsigned seed = 1; seed <= count; ++seed) {
            SCOPED_TRACE(file + (othersToo ? " with other programs' records" : "") + " seed " +
                         std::to_string(seed));
            OwnDamagedFiles files(diagnostic, seed, othersToo);
            // One file in ten lies across the reader's first block edge, anywhere in its damaged part.
            const std::vector<OwnDamagedFiles::Piece> pieces =
                files.file(12, seed % 10 == 0 ? std::optional<size_t>(seed * 7919) : std::nullopt);
            std::string bytes;
            std::vector<size_t> startOf, truthWhole;
            for (const auto& piece : pieces) {
                startOf.push_back(bytes.size());
                if (piece.fault == Fault::None) truthWhole.push_back(bytes.size());
                bytes += piece.bytes;
            }
            writeFile(file, bytes);
            const Found found = find(layoutOf(file));
            std::vector<size_t> readAt;
            for (const Placed& r : found.records)
                readAt.push_back(size_t(r.at));
            std::optional<Likeliness> truth, kept;
            for (size_t i = 0; i < pieces.size(); ++i) {
                const size_t w = startOf[i];
                if (pieces[i].fault != Fault::None ||
                    std::find(readAt.begin(), readAt.end(), w) != readAt.end())
                    continue;
                const auto overlapping = std::find_if(
                    readAt.begin(), readAt.end(), [&](size_t r) { return r < w + length && w < r + length; });
                if (!truth) {
                    truth = history.of(bytes, truthWhole);
                    kept = history.of(bytes, readAt);
                }
                if (overlapping != readAt.end() && *kept <= *truth) {
                    ++allowed[*overlapping > w ? "read on past its end" : "read from before it"];
                    continue;
                }
                const auto* before = i > 0 ? &pieces[i - 1] : nullptr;
                const auto* after = i + 1 < pieces.size() ? &pieces[i + 1] : nullptr;
                ++missedInAll;
                ADD_FAILURE() << "the whole record " << pieces[i].bytes << " at byte " << w
                              << " was not read; before it: "
                              << (before ? kFaults[int(before->fault)] : "nothing") << " ["
                              << (before ? before->bytes : "")
                              << "], after it: " << (after ? kFaults[int(after->fault)] : "nothing") << " ["
                              << (after ? after->bytes : "") << "]; the history as written weighs "
                              << truth->weight << "/" << truth->others << "/" << truth->boundaries
                              << ", the one read " << kept->weight << "/" << kept->others << "/"
                              << kept->boundaries;
            }
            for (size_t i = 1; i < found.records.size(); ++i)
                ASSERT_GE(found.records[i].at, found.records[i - 1].at + int64_t(length))
                    << "records read overlap";
            for (const Placed& r : found.records)
                ASSERT_EQ(bytes.substr(size_t(r.at), length), r.bytes);
            EXPECT_EQ(found.damage, damageBetween(bytes, found.records, length));
            if (missedInAll > 40) return;
        }
    }
    // Both shapes come about in files such as these.
    EXPECT_GT(allowed["read on past its end"], 0);
    EXPECT_GT(allowed["read from before it"], 0);
}

// Whether the records stand in the bytes, each whole, in this order.
bool StandInOrder(const std::string& bytes, const std::vector<std::string>& records) {
    size_t from = 0;
    for (const std::string& r : records) {
        const size_t at = bytes.find(r, from);
        if (at == std::string::npos) return false;
        from = at + r.size();
    }
    return true;
}

// Every reading of the file, read as a record or given way, with where it starts.
std::vector<records::FoundReading> readingsOf(const records::RecordLayout& layout) {
    std::vector<records::FoundReading> all;
    std::string error;
    int64_t appendAt = 0;
    EXPECT_TRUE(records::LocateReadings(
        layout, [&](const records::FoundReading& r) { all.push_back(r); }, appendAt, error))
        << error;
    return all;
}

// The student number of a record, and its owner: product code, class and student, the numbers read as
// numbers.
int16_t studentOf(const std::string& record) {
    return FieldNumber(record.substr(4, 2));
}
std::string ownerOf(const std::string& record) {
    return record.substr(0, 2) + "/" + std::to_string(FieldNumber(record.substr(2, 2))) + "/" +
           std::to_string(studentOf(record));
}

// An act on one student, on files damaged among records of this course and of other programs: a delete
// of the student, an erase of the student's results as a list shows them, an erase of every result
// listed, a retake, and an append. The act takes the student's readings: a delete every one, read or
// given way; an erase those the list showed; a retake every earlier one of the same owner, and leaves
// the new one alone. Every record that stood whole and was not taken stands byte for byte; every
// record of anyone else that was read is read after, in the same order; and a record read after that
// was not read before is made of bytes of readings that gave way, and of bytes passed over that come
// together where the act took a record from between them.
TEST_F(WholeRecords, AnActOnAStudentTakesHerReadingsAndChangesNoReadingOfAnyoneElse) {
    enum class Act { Delete, EraseResults, EraseListed, Retake, Append };
    static const char* const kActs[] = {"delete", "erase of her results", "erase of every listed result",
                                        "retake", "append"};
    const char* wider = std::getenv("CALVEXA_DAMAGE_SEEDS");
    const unsigned count = wider ? unsigned(std::atoi(wider)) / 2 : 250;
    for (const bool diagnostic : {false, true}) {
        const std::string file = diagnostic ? kDiagFile : kRecordsFile;
        const size_t length = diagnostic ? size_t(kDiagRecordLength) : size_t(kActivityRecordLength);
        for (const Act act : {Act::Delete, Act::EraseResults, Act::EraseListed, Act::Retake, Act::Append}) {
            if (!diagnostic && (act == Act::Retake || act == Act::EraseListed)) continue;
            for (unsigned seed = 1; seed <= count; ++seed) {
                SCOPED_TRACE(file + " seed " + std::to_string(seed) + ", " + kActs[int(act)]);
                SetUp();
                DamagedFiles files(diagnostic, seed);
                std::vector<Placed> whole;
                const std::string bytes = files.file(12, whole);
                writeFile(file, bytes);
                const std::vector<records::FoundReading> before = readingsOf(layoutOf(file));
                std::vector<std::string> read;
                for (const auto& r : before)
                    if (r.read) read.push_back(r.bytes);
                // A student, or an owner, of a record read; a number from 1, as a list shows. A delete or a
                // retake is of the student or owner of a reading that gave way, in every other file that
                // holds one.
                std::vector<std::string> listed, hidden;
                for (const auto& r : before)
                    if (studentOf(r.bytes) >= 1) (r.read ? listed : hidden).push_back(r.bytes);
                if (act != Act::Delete && act != Act::Retake) hidden.clear();
                const std::vector<std::string>& candidates =
                    seed % 2 == 0 && !hidden.empty() ? hidden : listed;
                if (candidates.empty()) continue;
                const std::string chosen = candidates[seed % candidates.size()];
                const int16_t student = studentOf(chosen);
                const std::string added = chosen.substr(0, 6) + "121226" + chosen.substr(12, length - 13) +
                                          (diagnostic ? "E" : "9");
                const std::string appended = diagnostic ? "Q9" + added.substr(2) : added;
                // Whether the act takes a record: read or not, as it stood before.
                const auto taken = [&](const std::string& r, bool wasRead) {
                    switch (act) {
                    case Act::Delete:
                        return studentOf(r) == student;
                    case Act::EraseResults:
                        return wasRead && studentOf(r) == student;
                    case Act::EraseListed:
                        return wasRead;
                    case Act::Retake:
                        return ownerOf(r) == ownerOf(chosen);
                    case Act::Append:
                        break;
                    }
                    return false;
                };
                const auto wasRead = [&](const std::string& r) {
                    return std::find(read.begin(), read.end(), r) != read.end();
                };
                std::vector<std::string> stand;
                for (const Placed& w : whole)
                    if (!taken(w.bytes, wasRead(w.bytes))) stand.push_back(w.bytes);
                // A delete or an erase takes the bytes of the readings it takes but those another reading
                // holds; the erase of every listed result takes the bytes that no reading holds too. Where
                // taking her readings that gave way would change how a record kept is read, a delete
                // leaves those readings (`hiddenStay`).
                const auto leftBy = [&](bool hiddenStay) {
                    std::string left;
                    for (size_t b = 0; b < bytes.size(); ++b) {
                        bool held = false, kept = false;
                        for (const auto& r : before)
                            if (size_t(r.at) <= b && b < size_t(r.at) + length) {
                                held = true;
                                kept = kept || !taken(r.bytes, r.read) || (hiddenStay && !r.read);
                            }
                        if (kept || (!held && act != Act::EraseListed)) left += bytes[b];
                    }
                    return left;
                };
                const std::string left = leftBy(false);
                std::vector<records::FoundReading> keptRead;
                for (const auto& r : before)
                    if (r.read && !taken(r.bytes, true)) keptRead.push_back(r);
                // Whether the bytes stood in the file before the act, in one place or (where the act took
                // bytes from between them) in several, each held by a reading that gave way or by no reading
                // (passed over).
                std::vector<bool> readAlone(bytes.size(), false);
                for (const auto& r : before)
                    if (r.read) std::fill_n(readAlone.begin() + std::ptrdiff_t(r.at), length, true);
                for (const auto& r : before)
                    if (!r.read) std::fill_n(readAlone.begin() + std::ptrdiff_t(r.at), length, false);
                const auto longestUnreadPart = [&](std::string_view part) {
                    size_t longest = 0;
                    for (size_t at = 0; at < bytes.size(); ++at) {
                        size_t n = 0;
                        while (n < part.size() && at + n < bytes.size() && !readAlone[at + n] &&
                               bytes[at + n] == part[n])
                            ++n;
                        longest = std::max(longest, n);
                    }
                    return longest;
                };
                const auto unreadBefore = [&](std::string_view r) {
                    while (!r.empty()) {
                        const size_t n = longestUnreadPart(r);
                        if (n == 0) return false;
                        r.remove_prefix(n);
                    }
                    return true;
                };

                // What the damage found is said to the teacher.
                testsupport::ScriptedStudent teacher;
                for (int i = 0; i < 4; ++i)
                    teacher.answer(platform::vbOK);
                std::string error;
                switch (act) {
                case Act::Delete:
                    ASSERT_TRUE(EraseStudentData(student, 1));
                    break;
                case Act::EraseResults:
                    if (diagnostic)
                        ASSERT_EQ(EraseChosenDiagnosticData(chosen, read, {}), EraseResult::Erased);
                    else
                        ASSERT_EQ(EraseCheckedStudentRecords(student, {}), EraseResult::Erased);
                    break;
                case Act::EraseListed: {
                    std::vector<ShownResult> shown;
                    for (const std::string& r : read)
                        shown.push_back({r, studentOf(r) == 2   ? "Ann"
                                            : studentOf(r) == 4 ? "Ben"
                                            : studentOf(r) == 7 ? "Cy"
                                                                : ""});
                    ASSERT_EQ(EraseShownDiagnosticData(shown), KeptResults{});
                    break;
                }
                case Act::Retake:
                    ASSERT_TRUE(PlaceDiagnosticRecords({added}, error)) << error;
                    break;
                case Act::Append:
                    ASSERT_TRUE(diagnostic ? PlaceDiagnosticRecords({appended}, error)
                                           : AppendActivityRecords({appended}, error))
                        << error;
                    break;
                }
                const std::string after = readFile(file);
                const std::vector<records::FoundReading> now = readingsOf(layoutOf(file));
                EXPECT_TRUE(StandInOrder(after, stand)) << "before: " << bytes << "\nafter:  " << after;
                // The records of others read before are read after, in order; any other record read is
                // the one written, or bytes of a reading that gave way.
                size_t next = 0;
                for (const auto& r : now) {
                    if (!r.read) continue;
                    if (next < keptRead.size() && r.bytes == keptRead[next].bytes) {
                        if (act == Act::Append) {
                            EXPECT_EQ(r.at, keptRead[next].at) << r.bytes;
                        }
                        ++next;
                    } else if (!((act == Act::Retake && r.bytes == added) ||
                                 (act == Act::Append && r.bytes == appended))) {
                        EXPECT_TRUE(unreadBefore(r.bytes)) << "read after of bytes read before: " << r.bytes
                                                           << "\nbefore: " << bytes << "\nafter:  " << after;
                    }
                }
                EXPECT_EQ(next, keptRead.size()) << "a record read before is not read after: "
                                                 << (next < keptRead.size() ? keptRead[next].bytes : "");
                if (act == Act::Delete && after != left) {
                    EXPECT_EQ(after, leftBy(true)) << "before: " << bytes;
                    // The file without her readings that gave way reads a record kept otherwise.
                    writeFile(file, left);
                    std::vector<std::string> readThen;
                    for (const auto& r : readingsOf(layoutOf(file)))
                        if (r.read) readThen.push_back(r.bytes);
                    writeFile(file, after);
                    EXPECT_FALSE(
                        StandInOrder(std::accumulate(readThen.begin(), readThen.end(), std::string()),
                                     [&] {
                                         std::vector<std::string> kept;
                                         for (const auto& r : keptRead)
                                             kept.push_back(r.bytes);
                                         return kept;
                                     }()))
                        << "her readings that gave way were left, though taking them changes no other "
                           "reading";
                } else if (act == Act::Delete || act == Act::EraseResults || act == Act::EraseListed) {
                    EXPECT_EQ(after, left) << "before: " << bytes;
                }
                for (const auto& r : now) {
                    if (act == Act::EraseResults || act == Act::EraseListed) {
                        EXPECT_FALSE(r.read && taken(r.bytes, wasRead(r.bytes))) << r.bytes << " is left";
                    }
                }
                if (act == Act::Retake) {
                    std::vector<records::FoundReading> ofOwner;
                    for (const auto& r : now)
                        if (ownerOf(r.bytes) == ownerOf(added)) ofOwner.push_back(r);
                    ASSERT_EQ(ofOwner.size(), 1u) << "before: " << bytes << "\nafter:  " << after;
                    EXPECT_TRUE(ofOwner[0].read && ofOwner[0].bytes == added);
                }
                if (act == Act::Append) {
                    EXPECT_TRUE(std::any_of(now.begin(), now.end(),
                                            [&](const auto& r) {
                                                return r.read && r.bytes == appended &&
                                                       r.at + int64_t(length) == int64_t(after.size());
                                            }))
                        << "before: " << bytes << "\nafter:  " << after;
                }
                if (HasFailure()) return;
            }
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
    // Read from a stray capital before it, another program's record of class 1, student 1, 11/01/10 is a
    // record of class 90, student 10, 11/10/11, as like one of ours by every mark.
    const std::string x9 = "X901011101101001001001001";
    ASSERT_TRUE(IsActivityRecord("Z" + x9.substr(0, 24)));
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
        // Two letters at a result's end, read on into stray digits, fit a record's first places by
        // chance: they are no record's remains, and Cy's last letters and the digits after them are as
        // stray as the digits alone.
        {"a result that lost a letter, then one whole and stray digits",
         kDiagFile,
         "C11446092212DCBCACEBCEEEBDADCEBCBEACADAEDEBCADCDCAACBAACCDABBBCAACCCCCA"
         "C10332061916CECEDDCDDBABADAECACBEEDCBBDECEDEDBDDECBEBDABCEBCEDEADACAEEBA"
         "5051884214145751281991560203091974206630494476522290852740726234816017496061281409977432207731143"
         "00939" +
             result(2),
         {{71, "C10332061916CECEDDCDDBABADAECACBEEDCBBDECEDEDBDDECBEBDABCEBCEDEADACAEEBA"}, {245, result(2)}},
         "2 records in it could not be read, and 30 bytes in it may be what is left of a record"},
        // A stray capital before another program's record whose code ends in a digit: read from the
        // capital, the same bytes are a record too, the damage is a stray byte either side, and both are
        // as like a record of ours: the one that begins last is kept.
        {"a stray capital before another program's record",
         kRecordsFile,
         ours + "Z" + x9 + ours,
         {{0, ours}, {26, x9}, {51, ours}},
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

// A result that lost its first bytes after a whole one: Ann's last bytes and what is left of Ben's read as
// a result of Ben's that gives way to Ann's. Deleting Ben takes what is left of his and keeps both whole
// results; Ann's retake finds her result, and goes after the last result without her last bytes, so that
// what is left of Ben's is read as his once her result is gone.
TEST_F(WholeRecords, TheWholeResultBesideADamagedOneOutlivesADeleteAndARetake) {
    for (const int bytesLost : {1, 2}) {
        SCOPED_TRACE(bytesLost);
        SetUp();
        const std::string bensRemains = result(4).substr(size_t(bytesLost));
        writeFile(kDiagFile, result(2) + bensRemains + result(7));
        ASSERT_TRUE(EraseStudentData(4, 1));
        EXPECT_EQ(readFile(kDiagFile), result(2) + result(7));

        writeFile(kDiagFile, result(2) + bensRemains + result(7));
        gStudentNum = 2;
        gStudentName = PadField("Ann", 21);
        EXPECT_EQ(FindDiagnosticRecord(99, 2), std::optional<int16_t>(1));
        const std::string retake = "C19902121226" + std::string(60, 'E');
        ASSERT_TRUE(WriteDiagnosticRecord(retake));
        const std::string annsLastBytes = result(2).substr(72 - size_t(bytesLost));
        EXPECT_EQ(readFile(kDiagFile), annsLastBytes + bensRemains + result(7) + retake);
        EXPECT_EQ(find(layoutOf(kDiagFile)).records,
                  (std::vector<Placed>{{0, annsLastBytes + bensRemains}, {72, result(7)}, {144, retake}}));
    }
}

// The shapes that cost whole records: each file is read as it stands, told as the window tells it, and
// a delete, a retake or an erase of what was read leaves every whole record that it did not act on.
TEST_F(WholeRecords, AWholeRecordBesideDamagedOnesIsReadAndOutlivesWhatIsDoneToThem) {
    const std::string ann = result(2), cy = result(7);
    const std::string bensLostLetter = result(4).erase(40, 1);
    std::string chain = answered(1, 'B');
    for (int n = 2; n <= 4; ++n)
        chain += answered(n, 'B').substr(1);
    chain += answered(5, 'B').substr(1).erase(50, 1) + answered(6, 'D') + answered(7, 'A');
    std::string fiveLostALetter;
    for (int n = 1; n <= 5; ++n)
        fiveLostALetter += answered(n, 'C').erase(20 + n, 1);
    fiveLostALetter += answered(6, 'D') + answered(7, 'A');
    const std::string annEndingInC = answered(2, 'C'), bensRemains = answered(4, 'B').substr(1);
    const std::string others = "AC12030112260305010008005", oursWithoutC = "199041112260305010008005";
    const std::string pj = "PJ00111112320601013009060", ours = activity("C1", 99, 2);
    const std::string t9 = "T937110222190609012001033";
    const std::string othersResult = "AB9904121126" + std::string(60, 'D');
    using Act = std::function<void()>;
    const Act deleteBen = [] { ASSERT_TRUE(EraseStudentData(4, 1)); };
    const struct {
        const char* name;
        const std::string& file;
        std::string bytes;
        std::vector<Placed> read;
        std::string says;
        const char* act;
        Act doIt;
        std::string after;
        std::vector<Placed> readAfter;
    } cases[] = {
        // What is left of Ben's result, read on into Cy's first letter, is a result of Ben's that gave
        // way to Cy's: a delete or a retake of Ben's takes it, but for Cy's letter.
        {"Ben lost a letter, then Cy and stray letters; Ben is deleted",
         kDiagFile,
         ann + bensLostLetter + cy + "XYZ",
         {{0, ann}, {143, cy}},
         "1 record in it could not be read, and 3 bytes in it may be what is left of a record",
         "delete Ben",
         deleteBen,
         ann + cy + "XYZ",
         {{0, ann}, {72, cy}}},
        // Cy's first letter is also the last of that reading of Ben's: a delete of Cy keeps it, and what is
        // left of Ben's result is read with it, his answers shifted by one.
        {"Ben lost a letter, then Cy and stray letters; Cy is deleted",
         kDiagFile,
         ann + bensLostLetter + cy + "XYZ",
         {{0, ann}, {143, cy}},
         "1 record in it could not be read, and 3 bytes in it may be what is left of a record",
         "delete Cy",
         [] { ASSERT_TRUE(EraseStudentData(7, 1)); },
         ann + bensLostLetter + "CXYZ",
         {{0, ann}, {72, bensLostLetter + "C"}}},
        {"Ben lost a letter, then Cy and zeros; Ben retakes",
         kDiagFile,
         ann + bensLostLetter + cy + std::string(5, '\0'),
         {{0, ann}, {143, cy}},
         "1 record in it could not be read, and 5 bytes in it belong to no record",
         "Ben's retake",
         [&] { retake(4); },
         ann + cy + retakeOf(4),
         {{0, ann}, {72, cy}, {144, retakeOf(4)}}},
        // Cy's first byte is also the last of Ben's 71 bytes read on into it, a reading that gave way.
        {"Ben lost a letter, then Cy and an append cut short; Cy retakes",
         kDiagFile,
         ann + bensLostLetter + cy + result(1).substr(0, 30),
         {{0, ann}, {143, cy}},
         "2 records in it could not be read",
         "Cy's retake",
         [&] { retake(7); },
         ann + bensLostLetter + "C" + retakeOf(7),
         {{0, ann}, {72, bensLostLetter + "C"}, {144, retakeOf(7)}}},
        // Student 4's last letter and what is left of student 5's, read on into Fay's first letter, are
        // a result of student 5's that gave way: deleting student 5 takes what is left of it, but for
        // the letters it shares with student 4's reading and with Fay's.
        {"three results without their first byte, one without a letter too, then Fay",
         kDiagFile,
         chain,
         {{0, answered(1, 'B')}, {355, answered(6, 'D')}, {427, answered(7, 'A')}},
         "3 records in it could not be read, and 67 bytes in it may be what is left of a record",
         "delete student 5",
         [] { ASSERT_TRUE(EraseStudentData(5, 1)); },
         chain.substr(0, 285) + answered(6, 'D') + answered(7, 'A'),
         {{0, answered(1, 'B')}, {285, answered(6, 'D')}, {357, answered(7, 'A')}}},
        // Fay's first byte is also the last of what is left of student 5's result read on into it, a
        // reading that gave way, which is read once her retake has taken her result's own bytes away.
        {"five results that each lost a letter, then Fay",
         kDiagFile,
         fiveLostALetter,
         {{355, answered(6, 'D')}, {427, answered(7, 'A')}},
         "4 records in it could not be read, and 67 bytes in it may be what is left of a record",
         "Fay's retake",
         [&] { retake(6); },
         fiveLostALetter.substr(0, 356) + answered(7, 'A') + retakeOf(6),
         {{284, fiveLostALetter.substr(284, 72)}, {356, answered(7, 'A')}, {428, retakeOf(6)}}},
        // Ann's last byte and what is left of Ben read as Ben's result, which is believed.
        {"Ann ends in C and Ben lost his first byte; Ben is deleted",
         kDiagFile,
         annEndingInC + bensRemains + cy,
         {{71, "C" + bensRemains}, {143, cy}},
         "1 record in it could not be read",
         "delete Ben",
         deleteBen,
         annEndingInC + cy,
         {{0, annEndingInC}, {72, cy}}},
        // Ann's result gave way: a delete of Ann takes it, but for the "C" of Ben's, so that nothing of
        // hers is left for the next student given her number.
        {"Ann ends in C and Ben lost his first byte; Ann is deleted",
         kDiagFile,
         annEndingInC + bensRemains + cy,
         {{71, "C" + bensRemains}, {143, cy}},
         "1 record in it could not be read",
         "delete Ann",
         [] { ASSERT_TRUE(EraseStudentData(2, 1)); },
         "C" + bensRemains + cy,
         {{0, "C" + bensRemains}, {72, cy}}},
        {"Ann ends in C and Ben lost his first byte; Ann and then Ben are deleted",
         kDiagFile,
         annEndingInC + bensRemains + cy,
         {{71, "C" + bensRemains}, {143, cy}},
         "1 record in it could not be read",
         "delete Ann, then Ben",
         [] {
             ASSERT_TRUE(EraseStudentData(2, 1));
             ASSERT_TRUE(EraseStudentData(4, 1));
         },
         cy,
         {{0, cy}}},
        // Ann's retake replaces her result that gave way, and goes after the last result.
        {"Ann ends in C and Ben lost his first byte; Ann retakes",
         kDiagFile,
         annEndingInC + bensRemains + cy,
         {{71, "C" + bensRemains}, {143, cy}},
         "1 record in it could not be read",
         "Ann's retake",
         [&] { retake(2); },
         "C" + bensRemains + cy + retakeOf(2),
         {{0, "C" + bensRemains}, {72, cy}, {144, retakeOf(2)}}},
        // An erase of every result listed takes Ben's and Cy's but for the "C" Ben's shares with Ann's,
        // which no list showed: it is read once Ben's is gone.
        {"Ann ends in C and Ben lost his first byte; every listed result is erased",
         kDiagFile,
         annEndingInC + bensRemains + cy,
         {{71, "C" + bensRemains}, {143, cy}},
         "1 record in it could not be read",
         "erase every listed result",
         [&] {
             ASSERT_TRUE(EraseShownDiagnosticData(
                 {{"C" + bensRemains, PadField("Ben", 21)}, {cy, PadField("Cy", 21)}}));
         },
         annEndingInC,
         {{0, annEndingInC}}},
        // Ben's result, read on into the first letter of another program's result after it, leaves
        // less damage than the other program's result does, which gives way: Cy's first result goes
        // after its last byte, not over what the reader passed over of it.
        {"Ben lost a letter, then another program's result ends the file; Cy's first result",
         kDiagFile,
         bensLostLetter + othersResult,
         {{0, bensLostLetter + "A"}},
         "71 bytes in it may be what is left of a record",
         "Cy's first result",
         [&] { retake(7); },
         bensLostLetter + othersResult + retakeOf(7),
         {{0, bensLostLetter + "A"}, {143, retakeOf(7)}}},
        // From its second byte, with the first byte of ours, the other program's record reads as a record
        // of class 20, student 30, which gives way: a delete of student 30 takes that byte. An append
        // goes over what is left of ours at the end, an append cut short, but for that byte, and the
        // reading with unit 30, which this course never writes, still gives way to the other program's
        // record, which is read as before.
        // Another program's record "T9…" of student 11 with two stray capitals before it and one after: read
        // from the second capital, the bytes are a record "ZT…" of student 71, which gives way. A delete of
        // student 71 would take the "Z" alone, and the "X" before it would then make "XT…", student 71's
        // again, one place likelier than the record of student 11: the delete leaves that reading.
        {"another program's record between stray capitals; student 71 is deleted",
         kRecordsFile,
         ours + "XZ" + t9 + "N" + ours,
         {{0, ours}, {27, t9}, {53, ours}},
         "1 record in it could not be read, and 1 byte in it may be what is left of a record",
         "delete student 71",
         [] { ASSERT_TRUE(EraseStudentData(71, 1)); },
         ours + "XZ" + t9 + "N" + ours,
         {{0, ours}, {27, t9}, {53, ours}}},
        {"another program's record, then one of ours that lost its first byte; student 30 is deleted",
         kRecordsFile,
         others + oursWithoutC,
         {{0, others}},
         "24 bytes in it may be what is left of a record",
         "delete student 30",
         [] { ASSERT_TRUE(EraseStudentData(30, 1)); },
         others + oursWithoutC.substr(1),
         {{0, others}}},
        {"another program's record, then one of ours that lost its first byte; an append",
         kRecordsFile,
         others + oursWithoutC,
         {{0, others}},
         "24 bytes in it may be what is left of a record",
         "append",
         [&] {
             std::string error;
             ASSERT_TRUE(AppendActivityRecords({ours}, error)) << error;
         },
         others + oursWithoutC.substr(0, 1) + ours,
         {{0, others}, {26, ours}}},
        {"another program's record, two stray digits, then one of ours",
         kRecordsFile,
         pj + "26" + ours,
         {{0, pj}, {27, ours}},
         "2 bytes in it may be what is left of a record",
         "delete student 1",
         [] { ASSERT_TRUE(EraseStudentData(1, 1)); },
         pj + "26" + ours,
         {{0, pj}, {27, ours}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeSevenStudents();
        writeFile(c.file, c.bytes);
        const Found found = find(layoutOf(c.file));
        EXPECT_EQ(found.records, c.read);
        EXPECT_EQ(RecordsDamageText(found.damage), c.says);
        SCOPED_TRACE(c.act);
        testsupport::ScriptedStudent teacher;
        teacher.answer(platform::vbOK).answer(platform::vbOK);
        c.doIt();
        EXPECT_EQ(readFile(c.file), c.after);
        EXPECT_EQ(find(layoutOf(c.file)).records, c.readAfter);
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
