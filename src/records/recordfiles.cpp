#include "records/recordfiles.h"

#include "engine/dispatch.h"
#include "engine/globals.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/stop.h"
#include "records/chosenrow.h"
#include "records/curriculumview.h"
#include "records/reset.h"
#include "records/sharedfolder.h"
#include "records/shelllinks.h"
#include "records/status.h"
#include "records/students.h"
#include "records/weighing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gDataPath{};
    std::string gSessionRecords[101]{};
    int16_t gSessionRecordCount = 0;
    std::string gRecordListItems[1001]{};
    int16_t gRecordListCount = 0;
    records::WriteFault gWriteFault{};
    // The damage of each data file the teacher was told of last, so the same is said once a run.
    std::map<std::string, RecordsDamage> gDamageSaid{};
};
State state;

} // namespace

std::string& gDataPath = state.gDataPath;
std::string (&gSessionRecords)[101] = state.gSessionRecords;
int16_t& gSessionRecordCount = state.gSessionRecordCount;
std::string (&gRecordListItems)[1001] = state.gRecordListItems;
int16_t& gRecordListCount = state.gRecordListCount;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int32_t kLargestCount = 999;
constexpr int32_t kReadBlockRecords = 4096;

auto& gWriteFault = state.gWriteFault;
auto& gDamageSaid = state.gDamageSaid;

constexpr size_t kRecordLength = size_t(kActivityRecordLength);
// How much of RECORDS.DAT is read at a time.
constexpr size_t kReadBlockBytes = 64 * 1024;

std::string errnoText() {
    return std::strerror(errno);
}

bool inStatusGrid(int16_t unit, int16_t lesson) {
    return unit >= 1 && unit <= 20 && lesson >= 1 && lesson <= 20;
}

// Adds the line to the session list; its index, or 0 when the list is full. The list holds the
// first 100 records of a run; later ones are still written to the file.
int addSessionLine(const std::string& record, char kind) {
    if (gSessionRecordCount >= kMaxSessionRecords) return 0;
    const int32_t clock = int32_t(platform::Timer());
    gSessionRecords[++gSessionRecordCount] = record + kind + ZeroPadded(clock, 5);
    return gSessionRecordCount;
}

// The session line says that its record waits, or was not saved, when it did not reach the file.
void noteSaveOutcome(int line, records::SaveOutcome outcome) {
    if (line == 0 || outcome == records::SaveOutcome::Written) return;
    gSessionRecords[line].resize(size_t(kSessionLineLength));
    gSessionRecords[line] +=
        outcome == records::SaveOutcome::Kept ? kSessionRecordKept : kSessionRecordNotSaved;
}

// Builds, lists and stores one record; the common steps of both writers.
void makeRecord(int32_t unitField, int32_t lessonField, char kind) {
    const int32_t minutes = ElapsedMinutes(platform::Timer());
    const std::string record =
        BuildActivityRecord(unitField, lessonField, std::min<int32_t>(gPracticeAttempted, kLargestCount),
                            std::min<int32_t>(gPracticeCorrect, kLargestCount), minutes);
    if (int(record.size()) != kActivityRecordLength) platform::failWithMessage("Incorrect Record Length.");
    const int line = addSessionLine(record, kind);
    if (StudentRecordsKept()) noteSaveOutcome(line, AppendRecord(record));
}

bool emptyRecordsFile(std::string& error, bool& unreadable) {
    records::RecordFile source;
    if (!source.open(DataFile(kRecordsFile), kActivityRecordLength, records::Access::Exclusive)) {
        error = source.error();
        unreadable = true;
        return false;
    }
    records::FileRewrite empty(DataFile(kRecordsFile));
    if (empty.commit()) return true;
    error = empty.error();
    return false;
}

// The records were erased but a file that goes with them was not rewritten: says which changed,
// and why the other file was not (`unreadable`: it could not even be read).
void showErasedAloneFailure(const std::string& fileName, const std::string& cause, bool unreadable) {
    const std::string advice =
        unreadable ? "Check that the file can be read, then try again."
                   : "Check that the " + records::FolderWord() + " can be written to, then try again.";
    records::SayWhenFolderFree("The records in " + kRecordsFile + " were erased, but the file " + fileName +
                                   " could not be " + (unreadable ? "read" : "written") + " (" + cause +
                                   "), so it is unchanged." + kCrLf + kCrLf + advice,
                               platform::vbOKOnly | platform::vbExclamation);
}

} // namespace

// ---- Names, fields and folders ----------------------------------------------------------------

std::string DataFile(const std::string& name) {
    return gDataPath + name;
}

std::string PadField(const std::string& text, int width) {
    std::string field = text.substr(0, size_t(std::max(width, 0)));
    field.resize(size_t(std::max(width, 0)), ' ');
    return field;
}

std::string NameField(const std::string& text) {
    return text.substr(0, 21);
}

std::string ZeroPadded(int32_t value, int digits) {
    std::string s = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
    if (int(s.size()) < digits) s.insert(0, size_t(digits) - s.size(), '0');
    if (value < 0) s.insert(s.begin(), '-');
    return s;
}

std::string RecordDate() {
    const platform::DateTime now = platform::Now();
    return ZeroPadded(now.month, 2) + ZeroPadded(now.day, 2) + ZeroPadded(now.year % 100, 2);
}

std::string ReadFailureText(const std::string& fileName, const std::string& cause) {
    return "Failed in attempt to read file " + fileName + " (" + cause + ").";
}

std::string Counted(int64_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + OneOrMany(n, one, many);
}

std::string OneOrMany(int64_t n, std::string_view one, std::string_view many) {
    return std::string(n == 1 ? one : many);
}

int16_t FieldNumber(const std::string& field) {
    return platform::CInt(platform::Val(field));
}

bool IsNumberField(std::string_view field) {
    bool digit = false;
    for (char ch : field) {
        if (ch >= '0' && ch <= '9')
            digit = true;
        else if (ch != ' ')
            return false;
    }
    return digit;
}

// ---- Reading the activity records ---------------------------------------------------------------

namespace {

bool isDigits(std::string_view field) {
    return std::all_of(field.begin(), field.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

bool isCapital(char ch) {
    return ch >= 'A' && ch <= 'Z';
}

bool inRange(std::string_view twoDigits, int low, int high) {
    const int value = (twoDigits[0] - '0') * 10 + (twoDigits[1] - '0');
    return value >= low && value <= high;
}

// The bytes a record begins with, up to the end of its date: the head of both layouts.
constexpr size_t kHeadLength = 12;
// The product code of this course's records.
constexpr std::string_view kOwnCode = "C1";

// Finds the records in the bytes of a record file, handed to it in order, and hands each on to
// `piece` as a record; every reading that gave way to a record is handed on too, whole, and the runs of
// bytes that no reading holds, marked as such, so that a rewrite can keep them. Each piece comes with
// the byte it starts at, in the order of those bytes; only readings overlap one another. A run is
// handed on in parts when it is long.
class RecordSweep {
  public:
    // A piece of the file: where it starts, its bytes, what they are, and for a reading whether it shares
    // bytes with another reading (for a record, with a reading that gave way to it).
    using Piece =
        std::function<void(int64_t at, const std::string& bytes, records::PieceKind kind, bool shared)>;
    RecordSweep(Piece piece, const records::RecordLayout& layout)
        : piece_(std::move(piece)), length_(size_t(layout.length)), isRecord_(layout.isRecord),
          likeness_(layout.likeness), zeros_(length_, '\0'), weighing_(layout) {}

    void feed(std::string_view bytes) {
        buffer_.append(bytes);
        run(false);
    }
    void finish() {
        run(true);
        // Part of a record at the very end is an append cut short: the next record goes over it, but
        // never over a byte of a reading that gave way, which may be a record that was written whole.
        appendAt_ = std::max(read_ - (unreadLength_ < int64_t(length_) ? unreadLength_ : 0), gaveWayEnd_);
        endUnread();
    }
    const RecordsDamage& damage() const { return damage_; }
    // Where the next record goes, once every byte was fed.
    int64_t appendAt() const { return appendAt_; }

  private:
    // A reading of a chain of readings that overlap one another: where it starts, from the sweep's
    // place, and its marks of a record this course writes.
    struct Reading {
        size_t at;
        int marks;
    };
    // How far past a chain the sweep looks for the record that follows it, and how much of the run
    // passed over before a chain is weighed with it.
    static constexpr size_t kTrailRecords = 2;
    static constexpr size_t kLeadRecords = 3;

    // The window that many bytes ahead; callers keep it inside the buffer.
    std::string_view at(size_t offset) const { return {buffer_.data() + at_ + offset, length_}; }

    // Whether the window that many bytes ahead reads as a record; a record found ahead is not
    // checked again when the sweep reaches it.
    bool recordAhead(size_t offset, size_t left) {
        if (offset + length_ > left) return false;
        const int64_t where = read_ + int64_t(offset);
        if (where == checkedRecordAt_) return true;
        if (!isRecord_(at(offset))) return false;
        checkedRecordAt_ = where;
        return true;
    }

    // Whether the window that many bytes ahead is followed by a record, or ends the file.
    bool followedByRecord(size_t offset, size_t left, bool atEnd) {
        return offset + length_ == left ? atEnd : recordAhead(offset + length_, left);
    }

    void run(bool atEnd) {
        while (at_ < buffer_.size()) {
            const size_t left = buffer_.size() - at_;
            // A window and the one after it are read ahead before anything is decided here.
            if (!atEnd && left < 2 * length_) break;
            if (left >= length_ && recordAhead(0, left)) {
                // Most records are followed at once by another: taken without weighing anything.
                if (followedByRecord(0, left, atEnd))
                    takeRecord();
                else if (!takeChain(left, atEnd))
                    break;
            } else {
                passOver(left >= length_ ? untilCapital() : left);
            }
        }
        if (at_ >= kReadBlockBytes) {
            buffer_.erase(0, at_);
            at_ = 0;
        }
    }

    // Takes the records of the chain of readings from the window here on, which reads as a record and
    // is neither followed at once by a record nor ends the file. Readings that overlap cannot all be
    // records: damage beside a record can make a reading of bytes partly its own (a stray capital before
    // an activity record; a result that lost a byte, read on into the first letter of the result after
    // it; the last letter of a result before a result that lost its first byte; a record of another
    // program whose code is two capitals, read from its second byte). The chain is weighed whole, however
    // long, so that no record gives way where a chain is cut (weighing.h). False when more of the file
    // must be read first.
    bool takeChain(size_t left, bool atEnd) {
        size_t next = 0;
        bool closed = false;
        if (!gatherChain(left, atEnd) || !findNextRecord(left, atEnd, chainEnd_, next, closed)) return false;
        gathering_ = false;
        region_.assign(unreadTail_);
        region_.append(buffer_, at_, next);
        std::vector<records::ChainReading> weighed;
        weighed.reserve(readings_.size());
        for (const Reading& r : readings_)
            weighed.push_back({unreadTail_.size() + r.at, r.marks});
        const bool openLead = unreadLength_ > int64_t(unreadTail_.size());
        const std::vector<size_t> chosen = weighing_.choose(region_, openLead, !closed, weighed);
        handOnChain(chosen, chainEnd_);
        const size_t from = at_;
        for (const size_t i : chosen) {
            const Reading& r = readings_[i];
            if (from + r.at > at_) passOver(from + r.at - at_);
            takeRecord();
        }
        // What is left of the readings that gave way is passed over, so that none is weighed again.
        if (from + chainEnd_ > at_) passOver(from + chainEnd_ - at_);
        readings_.clear();
        return true;
    }

    // The readings from here to the first byte that none of them overlaps, with their marks, and where
    // the last of them ends; gathered on from where the last call stopped when more of the file had to
    // be read first (false).
    bool gatherChain(size_t left, bool atEnd) {
        if (!gathering_) {
            gathering_ = true;
            readings_.clear();
            scanned_ = 0;
            chainEnd_ = length_;
        }
        for (; scanned_ < chainEnd_; ++scanned_) {
            if (scanned_ + length_ > left) {
                if (!atEnd) return false;
                break;
            }
            if (!recordAhead(scanned_, left)) continue;
            readings_.push_back({scanned_, likeness_(at(scanned_))});
            chainEnd_ = scanned_ + length_;
        }
        return true;
    }

    // Where the record after the chain starts (`closed`), or the file ends (`closed` too), when either
    // is near; otherwise how far the weighing looks. False when more of the file must be read first.
    bool findNextRecord(size_t left, bool atEnd, size_t end, size_t& next, bool& closed) {
        closed = true;
        for (next = end; next < end + kTrailRecords * length_; ++next) {
            if (next + length_ > left) {
                if (!atEnd) return false;
                next = left;
                return true;
            }
            if (recordAhead(next, left)) return true;
        }
        closed = false;
        return true;
    }

    // Hands on every reading of the chain whole, in file order: those taken as records and those that
    // gave way, each with whether it overlaps another, which is one beside it. The bytes of the chain are
    // handed on as these readings alone: a rewrite keeps a byte while it keeps a reading that holds it.
    // Notes where the last reading that gave way ends in the file.
    void handOnChain(const std::vector<size_t>& chosen, size_t end) {
        flushUnread();
        // The readings kept come in order, so one walk through them tells each reading's kind.
        auto kept = chosen.begin();
        for (size_t i = 0; i < readings_.size(); ++i) {
            const size_t offset = readings_[i].at;
            const bool read = kept != chosen.end() && *kept == i;
            if (read) ++kept;
            const bool shared = (i > 0 && readings_[i - 1].at + length_ > offset) ||
                                (i + 1 < readings_.size() && readings_[i + 1].at < offset + length_);
            const int64_t where = read_ + int64_t(offset);
            record_.assign(at(offset));
            piece_(where, record_, read ? records::PieceKind::Record : records::PieceKind::GaveWay, shared);
            if (!read) gaveWayEnd_ = std::max(gaveWayEnd_, where + int64_t(length_));
        }
        handedOnEnd_ = read_ + int64_t(end);
    }

    void takeRecord() {
        endUnread();
        if (read_ >= handedOnEnd_) {
            record_.assign(at(0));
            piece_(read_, record_, records::PieceKind::Record, false);
        }
        advance(length_);
    }

    // Every record begins with a capital letter (its product code), so the bytes up to the next one
    // in the buffer are passed over at once: a long run of zero bytes costs little.
    size_t untilCapital() const {
        const auto next = std::find_if(buffer_.begin() + std::ptrdiff_t(at_ + 1), buffer_.end(), isCapital);
        return size_t(next - buffer_.begin()) - at_;
    }

    void advance(size_t n) {
        at_ += n;
        read_ += int64_t(n);
    }

    void passOver(size_t n) {
        const std::string_view bytes = std::string_view(buffer_).substr(at_, n);
        weighRun(bytes);
        unreadTail_.append(bytes);
        const size_t keep = kLeadRecords * length_;
        if (unreadTail_.size() > keep) unreadTail_.erase(0, unreadTail_.size() - keep);
        // The bytes of a chain were handed on with its readings.
        const size_t handedOn = size_t(std::clamp<int64_t>(handedOnEnd_ - read_, 0, int64_t(n)));
        if (handedOn < n) {
            if (unread_.size() >= kReadBlockBytes) flushUnread();
            if (unread_.empty()) unreadAt_ = read_ + int64_t(handedOn);
            unread_.append(bytes.substr(handedOn));
        }
        advance(n);
    }

    void flushUnread() {
        if (!unread_.empty()) piece_(unreadAt_, unread_, records::PieceKind::Damage, false);
        unread_.clear();
    }

    // Counts the bytes of a run passed over in the places that records would take in it, from
    // where the run starts: where the last record ended, so a record damaged where it stands fills
    // one place. A place with any text in it held a record that could not be read, whatever a crash
    // zeroed of it. A place of zeros alone may have held a record or never have: a crash can zero a
    // file's end, or a record, and no record is ever all zeros, so its bytes are counted as such
    // rather than as records (a file of zeros is not millions of records lost). A run may reach the
    // sweep in parts, split anywhere, a place's included.
    void weighRun(std::string_view bytes) {
        while (!bytes.empty()) {
            const size_t inPlace = size_t(unreadLength_ % int64_t(length_));
            const std::string_view part = bytes.substr(0, length_ - inPlace);
            if (inPlace < kHeadLength) placeHead_.append(part.substr(0, kHeadLength - inPlace));
            placeHasText_ = placeHasText_ || part != std::string_view(zeros_).substr(0, part.size());
            unreadLength_ += int64_t(part.size());
            bytes.remove_prefix(part.size());
            if (inPlace + part.size() < length_) break;
            if (placeHasText_)
                ++damage_.records;
            else
                damage_.zeroedBytes += int64_t(length_);
            lastPlaceZeroed_ = !placeHasText_;
            placeHasText_ = false;
            placeHead_.clear();
        }
    }

    // Ends the run passed over. The bytes after its last whole place are too few for a record. Text
    // there that begins as a record begins is a record cut short, in the middle of the file as at
    // its end; other text may be what is left of a record that lost its first bytes, or stray bytes,
    // which cannot be told apart. Zeros alone there end the zeros of the place before, when it held
    // nothing else, and are counted with them; otherwise they belong to no record. Each run is
    // counted from its own start.
    void endUnread() {
        if (unreadLength_ == 0) return;
        const int64_t left = unreadLength_ % int64_t(length_);
        if (left > 0) {
            if (placeHasText_ && BeginsAsRecord(placeHead_)) {
                ++damage_.records;
            } else if (placeHasText_) {
                damage_.remnantBytes += left;
                ++damage_.remnants;
            } else if (lastPlaceZeroed_) {
                damage_.zeroedBytes += left;
            } else {
                damage_.strayBytes += left;
            }
        }
        flushUnread();
        unreadTail_.clear();
        unreadLength_ = 0;
        placeHasText_ = false;
        placeHead_.clear();
        lastPlaceZeroed_ = false;
    }

    Piece piece_;
    size_t length_;
    bool (*isRecord_)(std::string_view);
    int (*likeness_)(std::string_view);
    // A record's length of zeros, to tell a place of zeros alone at the speed of a block compare.
    std::string zeros_;
    std::string record_;
    std::string buffer_;
    size_t at_ = 0;
    int64_t read_ = 0;
    // The run passed over not yet handed on and where it starts, and the last bytes of the whole run.
    std::string unread_;
    int64_t unreadAt_ = 0;
    std::string unreadTail_;
    int64_t unreadLength_ = 0;
    // Whether the place of a record that the run has reached holds any text yet, and its first bytes.
    bool placeHasText_ = false;
    std::string placeHead_;
    // Whether the last whole place of the run held zeros alone.
    bool lastPlaceZeroed_ = false;
    RecordsDamage damage_;
    // The chain of readings being gathered, how far it was looked through and where its last reading
    // ends, and the bytes weighed with it: from the end of the run passed over before it to the record
    // after it.
    std::vector<Reading> readings_;
    bool gathering_ = false;
    size_t scanned_ = 0;
    size_t chainEnd_ = 0;
    std::string region_;
    records::ChainWeighing weighing_;
    // Where in the file the last chain handed on ends, and where the last reading that gave way ends.
    int64_t handedOnEnd_ = 0;
    int64_t gaveWayEnd_ = 0;
    int64_t appendAt_ = 0;
    // Where in the file the sweep last found bytes that read as a record, ahead of where it is.
    int64_t checkedRecordAt_ = -1;
};

// A descriptor closed when it goes out of scope.
struct Descriptor {
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

// Bytes a sweep takes as written over the file from `at` on, to read the file as a write would leave
// it; the file ends with them when they reach past its end.
struct Overlay {
    int64_t at;
    std::string_view bytes;
};

// Feeds the bytes of the data file (RECORDS.DAT unless named) to the sweep, a block at a time, and
// finishes it; with an overlay, as the write would leave them. The caller holds the file open for itself
// alone (which also makes a missing file).
bool sweepFile(RecordSweep& sweep, std::string& error, const std::string& path,
               const std::optional<Overlay>& overlay = std::nullopt) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) {
        error = errnoText();
        return false;
    }
    std::string block(kReadBlockBytes, '\0');
    // The bytes from `from` up to `to`, or to the end of the file.
    const auto feed = [&](int64_t from, std::optional<int64_t> to) {
        for (int64_t offset = from; !to || offset < *to;) {
            const size_t want =
                to ? size_t(std::min<int64_t>(*to - offset, int64_t(block.size()))) : block.size();
            const ssize_t got = ::pread(file.fd, block.data(), want, off_t(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                error = errnoText();
                return false;
            }
            if (got == 0) break;
            sweep.feed(std::string_view(block.data(), size_t(got)));
            offset += got;
        }
        return true;
    };
    if (overlay) {
        if (!feed(0, overlay->at)) return false;
        sweep.feed(overlay->bytes);
        if (!feed(overlay->at + int64_t(overlay->bytes.size()), std::nullopt)) return false;
    } else if (!feed(0, std::nullopt)) {
        return false;
    }
    sweep.finish();
    return true;
}

bool sweepRecordsFile(RecordSweep& sweep, std::string& error, const std::string& name = kRecordsFile,
                      const std::optional<Overlay>& overlay = std::nullopt) {
    return sweepFile(sweep, error, DataFile(name), overlay);
}

// A record read, and the byte it starts at.
using PlacedRecord = std::pair<int64_t, std::string>;

// The records the sweep reads in the file at that path (as the overlay would leave it, when given) and
// where each starts; where the next record goes in `appendAt`.
std::optional<std::vector<PlacedRecord>> recordsReadIn(const records::RecordLayout& layout,
                                                       const std::string& path, std::string& error,
                                                       const std::optional<Overlay>& overlay = std::nullopt,
                                                       int64_t* appendAt = nullptr) {
    std::vector<PlacedRecord> read;
    RecordSweep sweep(
        [&](int64_t at, const std::string& bytes, records::PieceKind kind, bool) {
            if (kind == records::PieceKind::Record) read.emplace_back(at, bytes);
        },
        layout);
    if (!sweepFile(sweep, error, path, overlay)) return std::nullopt;
    if (appendAt) *appendAt = sweep.appendAt();
    return read;
}
// The same for the layout's data file.
std::optional<std::vector<PlacedRecord>> recordsRead(const records::RecordLayout& layout, std::string& error,
                                                     const std::optional<Overlay>& overlay = std::nullopt,
                                                     int64_t* appendAt = nullptr) {
    return recordsReadIn(layout, DataFile(layout.name), error, overlay, appendAt);
}

// Whether the file with the records `added` written at `at` reads as it reads now (`readNow`) but for
// them: each record they leave whole read where it stands, and each of them read where it is written,
// and nothing else. Bytes written over stray bytes can change how the bytes before them weigh.
std::optional<bool> writeKeepsReadings(const records::RecordLayout& layout,
                                       const std::vector<PlacedRecord>& readNow, int64_t at,
                                       const std::string& added, std::string& error) {
    const int64_t end = at + int64_t(added.size());
    std::vector<PlacedRecord> expected;
    for (const PlacedRecord& r : readNow)
        if (r.first + int64_t(r.second.size()) <= at || r.first >= end) expected.push_back(r);
    for (size_t k = 0; k < added.size(); k += size_t(layout.length))
        expected.emplace_back(at + int64_t(k), added.substr(k, size_t(layout.length)));
    std::sort(expected.begin(), expected.end());
    const auto after = recordsRead(layout, error, Overlay{at, added});
    if (!after) return std::nullopt;
    return *after == expected;
}

// RECORDS.DAT opened for this program alone, as every reader and writer of it does.
bool holdRecordsFile(records::RecordFile& file, std::string& error) {
    if (file.open(DataFile(kRecordsFile), kActivityRecordLength, records::Access::Exclusive)) return true;
    error = file.error();
    return false;
}

// Where the records `added` go in RECORDS.DAT: the end of the file when its last 25 bytes read as a
// record, which is told from them alone (nothing that reads as a record can begin before that end and
// run on into a record that begins with its product code); otherwise where records::AppendPosition puts
// them.
bool appendPosition(const std::string& added, int64_t& at, std::string& error) {
    const Descriptor file(::open(DataFile(kRecordsFile).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0) {
        error = errnoText();
        return false;
    }
    at = st.st_size;
    if (at == 0) return true;
    std::string last(kRecordLength, '\0');
    if (at >= int64_t(kRecordLength) &&
        ::pread(file.fd, last.data(), last.size(), off_t(at) - off_t(kRecordLength)) ==
            ssize_t(kRecordLength) &&
        IsActivityRecord(last))
        return true;
    return records::AppendPosition(records::ActivityLayout(), added, at, error);
}

} // namespace

bool IsRecordHead(std::string_view bytes) {
    if (bytes.size() < 12) return false;
    if (!isCapital(bytes[0]) || !(isCapital(bytes[1]) || (bytes[1] >= '0' && bytes[1] <= '9'))) return false;
    const std::string_view date = bytes.substr(6, 6);
    if (!isDigits(date) || !inRange(date.substr(0, 2), 1, 12) || !inRange(date.substr(2, 2), 1, 31))
        return false;
    return IsNumberField(bytes.substr(2, 2)) && IsNumberField(bytes.substr(4, 2));
}

bool BeginsAsRecord(std::string_view bytes) {
    // A record's head that every beginning of a head can be completed to, as far as it is valid: a
    // number field's blank before the sample's digit, a month's or a day's tens before a 1.
    static constexpr std::string_view kSampleHead = "C19901111111";
    if (bytes.size() < 2) return false;
    const std::string_view begun = bytes.substr(0, kHeadLength);
    return IsRecordHead(std::string(begun) + std::string(kSampleHead.substr(begun.size())));
}

bool FitsRecordHead(size_t position, char byte) {
    const bool digit = byte >= '0' && byte <= '9';
    switch (position) {
    case 0:
        return isCapital(byte);
    case 1:
        return isCapital(byte) || digit;
    case 2:
    case 3:
    case 4:
    case 5:
        return digit || byte == ' ';
    case 6:
        // The tens of a month and of a day.
        return byte == '0' || byte == '1';
    case 8:
        return byte >= '0' && byte <= '3';
    default:
        return digit;
    }
}

bool FitsActivityRecord(size_t position, char byte) {
    return position < kHeadLength ? FitsRecordHead(position, byte)
                                  : (byte >= '0' && byte <= '9') || byte == ' ';
}

namespace {

// Whether a unit or lesson field holds what a course's records hold there: 1 to 20, 51 to 70 in a
// test's record, and (`other`) another value the field may hold, such as the unit 99 of another
// program's test of various problem types.
bool courseField(int value, int other) {
    return (value >= 1 && value <= 20) || (value >= 51 && value <= 70) || value == other;
}

// Whether a unit or lesson field holds a number this course writes there: `lowest` to 20, or 51 to 70.
bool ownUnitOrLesson(std::string_view field, int lowest) {
    if (!IsNumberField(field)) return false;
    int value = 0;
    for (const char ch : field)
        if (ch != ' ') value = value * 10 + (ch - '0');
    return (value >= lowest && value <= 20) || (value >= 51 && value <= 70);
}

// This course's own product code weighs more than every other mark together.
constexpr int kOwnCodeMarks = 10;

// The number in the field of that width at that place, which reads as one: its digits, blanks
// anywhere ignored, as FieldNumber reads it.
int numberAt(std::string_view bytes, size_t at, size_t width) {
    int value = 0;
    for (const char ch : bytes.substr(at, width))
        if (ch >= '0' && ch <= '9') value = value * 10 + (ch - '0');
    return value;
}

} // namespace

int RecordHeadLikeness(std::string_view bytes) {
    return (bytes.substr(0, 2) == kOwnCode ? kOwnCodeMarks : 0) + int(numberAt(bytes, 2, 2) > 0) +
           int(numberAt(bytes, 4, 2) > 0);
}

int ActivityRecordLikeness(std::string_view bytes) {
    // This course's code on a record with a unit or lesson it never writes is no mark of its records.
    const bool ownCodeOnly = bytes.substr(0, 2) == kOwnCode && !(ownUnitOrLesson(bytes.substr(12, 2), 1) &&
                                                                 ownUnitOrLesson(bytes.substr(14, 2), 0));
    return RecordHeadLikeness(bytes) - (ownCodeOnly ? kOwnCodeMarks : 0) +
           int(numberAt(bytes, 19, 3) <= numberAt(bytes, 16, 3)) + int(numberAt(bytes, 22, 3) >= 1) +
           int(courseField(numberAt(bytes, 12, 2), 99) && courseField(numberAt(bytes, 14, 2), 0));
}

bool IsActivityRecord(std::string_view bytes) {
    if (bytes.size() != kRecordLength || !IsRecordHead(bytes)) return false;
    struct Field {
        size_t at, width;
    };
    for (const Field f : {Field{12, 2}, Field{14, 2}, Field{16, 3}, Field{19, 3}, Field{22, 3}})
        if (!IsNumberField(bytes.substr(f.at, f.width))) return false;
    return true;
}

bool ReadActivityRecords(const std::function<void(const std::string& record)>& visit,
                         ActivityRecordsDamage& damage, std::string& error) {
    return records::ReadRecords(records::ActivityLayout(), visit, damage, error);
}

std::string RecordsDamageText(const RecordsDamage& damage, const std::string& alsoFound) {
    const std::string unreadable =
        damage.records == 0 ? "" : Counted(damage.records, "record", "records") + " in it could not be read";
    const std::string remnant =
        damage.remnantBytes == 0 ? ""
        : damage.remnants > 1
            ? Counted(damage.remnantBytes, "byte", "bytes") + " in it, in " +
                  std::to_string(damage.remnants) + " places, may be what is left of records"
            : Counted(damage.remnantBytes, "byte", "bytes") + " in it may be what is left of a record";
    const std::string stray = damage.strayBytes == 0
                                  ? ""
                                  : Counted(damage.strayBytes, "byte", "bytes") + " in it " +
                                        OneOrMany(damage.strayBytes, "belongs", "belong") + " to no record";
    // Always a record's length or more.
    const std::string zeroed =
        damage.zeroedBytes == 0
            ? ""
            : std::to_string(damage.zeroedBytes) + " bytes in it are zeros, where records may have stood";
    std::vector<std::string> parts;
    for (const std::string& part : {unreadable, remnant, stray, zeroed, alsoFound})
        if (!part.empty()) parts.push_back(part);
    if (parts.empty()) return {};
    std::string what = parts.front();
    for (size_t i = 1; i < parts.size(); ++i)
        what += (i + 1 == parts.size() ? ", and " : ", ") + parts[i];
    // Only zeros too few to have held a record were passed over: no record can have been lost there.
    if (parts.size() == 1 && !stray.empty()) what += ", but every record in it could be read";
    return what;
}

bool ReportRecordsDamage(const std::string& fileName, const RecordsDamage& damage,
                         const std::string& stillWorks, const std::string& alsoFound) {
    RecordsDamage& said = gDamageSaid[fileName];
    if (damage == said) return false;
    said = damage;
    if (!damage.any()) return false;
    records::SayWhenFolderFree("The file " + fileName + " is damaged: " +
                                   RecordsDamageText(damage, alsoFound) + "." + kCrLf + kCrLf + stillWorks,
                               platform::vbOKOnly | platform::vbExclamation);
    return true;
}

bool ReportActivityRecordsDamage(const ActivityRecordsDamage& damage, const std::string& alsoFound) {
    return ReportRecordsDamage(kRecordsFile, damage,
                               "The records that could be read are shown as usual, and new records are still "
                               "saved after them.",
                               alsoFound);
}

// ---- Activity records ---------------------------------------------------------------------------

bool StudentRecordsKept() {
    if (gRecordKeepingEnabled != 1) return false;
    if (gversion == 2) return !gStudentName.empty();
    if (gversion == 3) return !gClassName.empty() && !gStudentName.empty();
    platform::failWithMessage("Incorrect version number detected!");
}

int32_t ElapsedMinutes(double now) {
    // gStartTime is rounded to the second, so a reading up to a second below it is the same day,
    // not a lesson that ran through midnight.
    double elapsed = now - gStartTime;
    if (elapsed < -1) elapsed += 86400;
    const int32_t minutes = int32_t(platform::roundHalfEven(std::max(elapsed, 0.0))) / 60 + 1;
    return std::min(minutes, 999);
}

std::string BuildActivityRecord(int32_t unitField, int32_t lessonField, int32_t attempted, int32_t correct,
                                int32_t minutes) {
    std::string record = "C1";
    for (const std::string& field :
         {ZeroPadded(gClassNum, 2), ZeroPadded(gStudentNum, 2), RecordDate(), ZeroPadded(unitField, 2),
          ZeroPadded(lessonField, 2), ZeroPadded(attempted, 3), ZeroPadded(correct, 3),
          ZeroPadded(minutes, 3)})
        record += field;
    return record;
}

void SavePracticeRecord() {
    if (gPracticeAttempted <= 0) return;
    makeRecord(gUnit, gLesson, 'P');
    if (inStatusGrid(gUnit, gLesson) && gLessonStatus[gUnit][gLesson].empty())
        gLessonStatus[gUnit][gLesson].assign(1, 'W');
    SummarizeUnitStatus();
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

void SaveTestRecord() {
    const bool unitTest = gChapterTest == 1 && gLessonTest != 1;
    const bool lessonTest = gLessonTest == 1 && gChapterTest != 1;
    if (!unitTest && !lessonTest) platform::failWithMessage("Not clear if you are doing a test or not");
    if (gPracticeAttempted <= 0) return;
    makeRecord(unitTest ? gUnit + 50 : gUnit, lessonTest ? gLesson + 50 : gLesson, 'T');
    if (inStatusGrid(gUnit, gLesson))
        gLessonStatus[gUnit][gLesson].assign(1, TestPassed(gPracticeAttempted, gPracticeCorrect) ? 'C' : 'T');
    SummarizeUnitStatus();
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

records::SaveOutcome AppendRecord(const std::string& record) {
    return records::SaveStudentRecord(
        records::kRecordsPendingFile, record, "this work cannot be recorded",
        [](const std::string& buffer, std::string& error) { return AppendActivityRecords({buffer}, error); });
}

void NoteSessionRecordsWritten(const std::vector<std::string>& records) {
    for (const std::string& record : records)
        for (int i = 1; i <= gSessionRecordCount; ++i) {
            std::string& line = gSessionRecords[i];
            if (line.size() > size_t(kSessionLineLength) &&
                line[size_t(kSessionLineLength)] == kSessionRecordKept &&
                line.compare(0, size_t(kActivityRecordLength), record) == 0) {
                line.resize(size_t(kSessionLineLength));
                break;
            }
        }
}

bool AppendActivityRecords(const std::vector<std::string>& list, std::string& error) {
    records::RecordFile file;
    int64_t at = 0;
    std::string bytes;
    for (const std::string& record : list)
        bytes += PadField(record, kActivityRecordLength);
    if (!holdRecordsFile(file, error) || !appendPosition(bytes, at, error)) return false;
    if (file.appendAt(at, bytes)) return true;
    error = file.error();
    return false;
}

namespace {

// With the folder's lock held: RECORDS.DAT and its work copy RECORDS.TMP rewritten without the
// readings of that student, but for the bytes they share with a reading kept. Bytes that do not read
// as records are kept as they are: whose they were cannot be told.
bool rewriteRecordsWithoutStudent(int16_t student, records::Readings which,
                                  std::optional<ActivityRecordsDamage>& damage, std::string& failedFile,
                                  std::string& error, bool& unreadable) {
    return records::RewriteWithout(records::ActivityLayout(), kRecordsWorkFile,
                                   records::ReadingsOfStudent(student, which), failedFile, error, &damage,
                                   &unreadable);
}

// What an erase came to with the folder's lock held.
struct LockedErase {
    // The check before the erase (when given): whether the erase was still meant, or why it could
    // not be told; and the erase.
    RowWorkOutcome row;
    // RECORDS.DAT was rewritten: an attempt that erased the records has changed the file, whatever
    // later attempts do.
    bool recordsErased = false;
    // The file that could not be rewritten, when the erase failed, and whether it could not be read.
    std::string failedFile = kRecordsFile;
    bool unreadable = false;
    // The damage a rewrite found in RECORDS.DAT, told the teacher once the erase is over.
    std::optional<ActivityRecordsDamage> damage;
};

// Under one hold of the folder's lock: the check (when given), then the records, then what goes
// with them (when given).
LockedErase eraseUnderLock(int16_t student, int16_t mode, records::Readings which,
                           const LockedRewrite& alongside, const RowCheck& stillMeant) {
    LockedErase erase;
    erase.row = RunLockedForRow(stillMeant, [&](std::string& error) {
        erase.failedFile = kRecordsFile;
        erase.unreadable = false;
        const bool erased = mode == 1
                                ? rewriteRecordsWithoutStudent(student, which, erase.damage, erase.failedFile,
                                                               error, erase.unreadable)
                                : emptyRecordsFile(error, erase.unreadable);
        erase.recordsErased = erase.recordsErased || erased;
        return erased && (!alongside || alongside(erase.failedFile, error, erase.unreadable));
    });
    return erase;
}

// Says what the erase found in RECORDS.DAT and what failed. An erase may run inside a larger change
// that holds the folder's lock: every message waits until this program lets go of it.
void tellEraseOutcome(const LockedErase& erase) {
    if (erase.damage) ReportActivityRecordsDamage(*erase.damage);
    const records::LockedOutcome& outcome = erase.row.outcome;
    if (outcome.done) return;
    if (erase.recordsErased)
        showErasedAloneFailure(erase.failedFile, outcome.error, erase.unreadable);
    else if (erase.row.checkFailed)
        records::SayWhenFolderFree(outcome.error, platform::vbOKOnly | platform::vbExclamation);
    else
        records::ShowRewriteFailure(erase.failedFile, outcome, erase.unreadable);
}

// The logged-in student's lesson status read again and the menu's progress marks redrawn, so that
// erased records take their marks with them at once.
void bringMarksUpToDate() {
    if (gRecordKeepingEnabled == 1) {
        const records::LockedOutcome reread = LoadLessonStatus(gClassNum, gStudentNum);
        if (!reread.done)
            records::SayWhenFolderFree(
                "The records were erased, but " + kRecordsFile +
                    " could not be read again to bring the progress marks up to date (" + reread.error + ").",
                platform::vbOKOnly | platform::vbExclamation);
    }
    SummarizeUnitStatus();
    if (auto refresh = recordsLinks().refreshLessonDisplay) refresh();
}

// Erases as EraseStudentRecords does, once `stillMeant` (when given) has said, under the same hold
// of the lock, that the erase is still meant.
EraseResult eraseRecords(int16_t student, int16_t mode, records::Readings which,
                         const LockedRewrite& alongside, const RowCheck& stillMeant) {
    // Any other mode erases nothing, and the marks are brought up to date all the same.
    if (mode != 1 && mode != 2) {
        bringMarksUpToDate();
        return EraseResult::Erased;
    }
    const LockedErase erase = eraseUnderLock(student, mode, which, alongside, stillMeant);
    if (erase.row.studentGone) return EraseResult::NotMeant;
    tellEraseOutcome(erase);
    // Records that were erased no longer count in the status, even when what goes with them failed.
    const bool done = erase.row.outcome.done;
    if (done || erase.recordsErased) bringMarksUpToDate();
    return done ? EraseResult::Erased : EraseResult::Failed;
}

} // namespace

bool EraseStudentRecords(int16_t student, int16_t mode, const LockedRewrite& alongside) {
    return eraseRecords(student, mode, records::Readings::All, alongside, {}) == EraseResult::Erased;
}

EraseResult EraseCheckedStudentRecords(int16_t student, const RowCheck& stillMeant) {
    return eraseRecords(student, 1, records::Readings::Read, {}, stillMeant);
}

// ---- Fixed-record files ---------------------------------------------------------------------------

namespace records {

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::open(const std::string& path, int recordLength, Access access) {
    close();
    path_ = path;
    length_ = recordLength;
    writeError_.clear();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        const int writeErrno = errno;
        writeError_ = std::strerror(writeErrno);
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // A file that is missing and cannot be made: the cause is why it cannot be made.
        if (fd_ < 0 && errno == ENOENT) errno = writeErrno;
    }
    if (fd_ < 0) {
        error_ = errnoText();
        return false;
    }
    struct stat st {};
    const bool statted = ::fstat(fd_, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        error_ = !statted ? errnoText() : S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a plain file";
        close();
        return false;
    }
    sizeAtOpen_ = st.st_size;
    // Programs that share the data folder take turns: an exclusive open fails while another
    // holds the file.
    if (access == Access::Exclusive && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            NoteHeldLock();
            error_ = HeldText("the file");
        } else {
            error_ = errnoText();
        }
        close();
        return false;
    }
    return true;
}

void RecordFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int64_t RecordFile::size() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return st.st_size;
}

void RecordFile::cutTo(int64_t size) {
    if (this->size() > size && ::ftruncate(fd_, off_t(size)) == 0) ::fdatasync(fd_);
}

int32_t RecordFile::count() const {
    return int32_t(size() / length_);
}

std::optional<std::string> RecordFile::read(int32_t n) const {
    if (fd_ < 0 || n < 1) return std::nullopt;
    std::string record(size_t(length_), ' ');
    const ssize_t got = ::pread(fd_, record.data(), record.size(), off_t(n - 1) * length_);
    if (got != ssize_t(length_)) return std::nullopt;
    return record;
}

bool RecordFile::forEach(const std::function<bool(const std::string& record)>& visit) const {
    if (fd_ < 0) return false;
    const int32_t n = count();
    std::string block;
    std::string record;
    for (int32_t first = 0; first < n; first += kReadBlockRecords) {
        const int32_t inBlock = std::min(kReadBlockRecords, n - first);
        block.resize(size_t(inBlock) * size_t(length_));
        size_t done = 0;
        while (done < block.size()) {
            const ssize_t got =
                ::pread(fd_, block.data() + done, block.size() - done, off_t(first) * length_ + off_t(done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                error_ = got < 0 ? errnoText() : "the file ended early";
                return false;
            }
            done += size_t(got);
        }
        for (int32_t i = 0; i < inBlock; ++i) {
            record.assign(block, size_t(i) * size_t(length_), size_t(length_));
            if (!visit(record)) return true;
        }
    }
    return true;
}

bool RecordFile::write(int32_t n, const std::string& record) {
    return n >= 1 && writeAt(int64_t(n - 1) * length_, PadField(record, length_));
}

bool RecordFile::writeAt(int64_t at, const std::string& bytes) {
    if (fd_ < 0) return false;
    const int64_t before = size();
    if (writeBytes(at, bytes)) return true;
    cutTo(before);
    return false;
}

bool RecordFile::appendAt(int64_t at, const std::string& bytes) {
    if (fd_ < 0) return false;
    if (writeBytes(at, bytes)) {
        if (::fdatasync(fd_) == 0) return true;
        error_ = errnoText();
    }
    if (::ftruncate(fd_, off_t(at)) == 0) ::fdatasync(fd_);
    return false;
}

bool RecordFile::writeBytes(int64_t at, const std::string& bytes) {
    if (!writeError_.empty()) {
        error_ = writeError_;
        return false;
    }
    bool written = false;
    if (const int fault = WriteFaultFor(path_)) {
        if (at >= size()) WriteAllAt(fd_, bytes.substr(0, bytes.size() / 2), at);
        errno = fault;
    } else {
        written = WriteAllAt(fd_, bytes, at);
    }
    if (!written) error_ = errnoText();
    return written;
}

bool RecordFile::flush() {
    if (fd_ >= 0 && ::fdatasync(fd_) == 0) return true;
    error_ = errnoText();
    if (fd_ >= 0) cutTo(sizeAtOpen_);
    return false;
}

std::optional<std::vector<std::string>> ReadAllRecords(const std::string& path, int recordLength,
                                                       Access access, std::string* error) {
    RecordFile file;
    std::vector<std::string> all;
    const bool read = file.open(path, recordLength, access) && file.forEach([&](const std::string& r) {
        all.push_back(r);
        return true;
    });
    if (read) return all;
    if (error) *error = file.error();
    return std::nullopt;
}

bool ReplaceFile(const std::string& path, const std::vector<std::string>& records, int recordLength,
                 std::string* error) {
    FileRewrite rewrite(path);
    for (const std::string& r : records)
        rewrite.append(PadField(r, recordLength));
    if (rewrite.commit()) return true;
    if (error) *error = rewrite.error();
    return false;
}

bool WriteRecordsInPlace(const std::string& path, const std::vector<std::string>& records, int recordLength,
                         std::string* error) {
    RecordFile file;
    bool written = file.open(path, recordLength, Access::Shared);
    for (size_t i = 0; written && i < records.size(); ++i)
        written = file.write(int32_t(i) + 1, records[i]);
    if (written && file.flush()) return true;
    if (error) *error = file.error();
    return false;
}

bool WriteAllAt(int fd, const std::string& bytes, int64_t offset) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(offset) + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

void setWriteFault(WriteFault fault) {
    gWriteFault = std::move(fault);
}

int WriteFaultFor(const std::string& path) {
    return gWriteFault ? gWriteFault(path) : 0;
}

std::string SaveFailure(const LockedOutcome& outcome, const std::string& dataName) {
    if (outcome.busy)
        return std::string("We have tried to save your data, ") + kCrLf +
               "but after 45 seconds it is still not possible.";
    return "Your data could not be saved in " + dataName + " (" + outcome.error + ").";
}

void ShowRewriteFailure(const std::string& fileName, const std::string& cause) {
    ShowRewriteFailure(fileName, LockedOutcome{false, false, cause});
}

void ShowRewriteFailure(const std::string& fileName, const LockedOutcome& outcome, bool unreadable) {
    // In the words every reader of the file uses.
    if (unreadable && !outcome.busy)
        return SayWhenFolderFree(ReadFailureText(fileName, outcome.error),
                                 platform::vbOKOnly | platform::vbExclamation);
    const std::string advice =
        outcome.busy ? "Try again when the other program has finished with the " + FolderWord() + "."
                     : "Check that the " + FolderWord() + " can be written to, then try again.";
    SayWhenFolderFree("The file " + fileName + " could not be written" +
                          (outcome.error.empty() ? "" : " (" + outcome.error + ")") + "." + kCrLf + kCrLf +
                          "Nothing was changed. " + advice,
                      platform::vbOKOnly | platform::vbExclamation);
}

} // namespace records

// Puts this module's globals back to their values at start-up.
void ResetRecordFilesState() {
    state = State();
}

namespace records {

std::vector<OwnField> OwnCodeFields() {
    return {{0, 1, [](std::string_view v) { return v[0] == kOwnCode[0]; }},
            {1, 1, [](std::string_view v) { return v[0] == kOwnCode[1]; }}};
}

RecordLayout ActivityLayout() {
    // This course writes the units and lessons of its menu, a test's number 50 above them; a unit test's
    // record keeps the lesson chosen, or none.
    std::vector<OwnField> own = OwnCodeFields();
    own.push_back({12, 2, [](std::string_view v) { return ownUnitOrLesson(v, 1); }});
    own.push_back({14, 2, [](std::string_view v) { return ownUnitOrLesson(v, 0); }});
    return {kRecordsFile,           kActivityRecordLength, IsActivityRecord,
            ActivityRecordLikeness, FitsActivityRecord,    std::move(own)};
}

bool ReadRecords(const RecordLayout& layout, const std::function<void(const std::string& record)>& visit,
                 RecordsDamage& damage, std::string& error) {
    RecordFile held;
    if (!held.open(DataFile(layout.name), layout.length, Access::Exclusive)) {
        error = held.error();
        return false;
    }
    RecordSweep sweep(
        [&](int64_t, const std::string& bytes, PieceKind kind, bool) {
            if (kind == PieceKind::Record) visit(bytes);
        },
        layout);
    if (!sweepRecordsFile(sweep, error, layout.name)) return false;
    damage = sweep.damage();
    return true;
}

bool LocateReadings(const RecordLayout& layout, const std::function<void(const FoundReading& reading)>& visit,
                    int64_t& appendAt, std::string& error) {
    RecordSweep sweep(
        [&](int64_t at, const std::string& bytes, PieceKind kind, bool shared) {
            if (kind != PieceKind::Damage) visit({at, bytes, kind == PieceKind::Record, shared});
        },
        layout);
    if (!sweepRecordsFile(sweep, error, layout.name)) return false;
    appendAt = sweep.appendAt();
    return true;
}

bool LocateRecords(const RecordLayout& layout,
                   const std::function<void(int64_t at, const std::string& record, bool shared)>& visit,
                   int64_t& appendAt, std::string& error) {
    return LocateReadings(
        layout,
        [&](const FoundReading& r) {
            if (r.read) visit(r.at, r.bytes, r.shared);
        },
        appendAt, error);
}

std::function<bool(const std::string& bytes, PieceKind kind)> ReadingsOfStudent(int16_t student,
                                                                                Readings which) {
    return [student, which](const std::string& bytes, PieceKind kind) {
        const bool taken =
            kind == PieceKind::Record || (which == Readings::All && kind == PieceKind::GaveWay);
        return taken && FieldNumber(bytes.substr(4, 2)) == student;
    };
}

bool AppendPosition(const RecordLayout& layout, const std::string& added, int64_t& at, std::string& error) {
    int64_t appendAt = 0;
    const auto readNow = recordsRead(layout, error, std::nullopt, &appendAt);
    if (!readNow) return false;
    const Descriptor file(::open(DataFile(layout.name).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0) {
        error = errnoText();
        return false;
    }
    // Over what is left at the very end, then after it; where neither keeps every reading, after it, so
    // that no byte before is changed.
    at = st.st_size;
    for (const int64_t candidate : {appendAt, int64_t(st.st_size)}) {
        const auto keeps = writeKeepsReadings(layout, *readNow, candidate, added, error);
        if (!keeps) return false;
        if (*keeps) {
            at = candidate;
            break;
        }
    }
    return true;
}

namespace {

// Which bytes of the file a rewrite keeps, decided in file order from the pieces the sweep hands on: a
// run that no reading holds as `drop` says of it, a reading as `drop` says of it once, and a byte of
// readings while any reading that holds it is kept. Handed to `keep` in order.
class KeptBytes {
  public:
    using Drop = std::function<bool(const std::string& bytes, PieceKind kind)>;
    KeptBytes(Drop drop, std::function<void(std::string_view bytes)> keep)
        : drop_(std::move(drop)), keep_(std::move(keep)) {}

    void piece(int64_t at, const std::string& bytes, PieceKind kind) {
        settleUpTo(at);
        const bool kept = !drop_(bytes, kind);
        if (kind != PieceKind::Damage) {
            readings_.push_back({at, bytes, kept});
            return;
        }
        if (kept) keep_(bytes);
        settled_ = at + int64_t(bytes.size());
    }
    void finish() { settleUpTo(std::numeric_limits<int64_t>::max()); }

  private:
    struct Held {
        int64_t at;
        std::string bytes;
        bool kept;
        int64_t end() const { return at + int64_t(bytes.size()); }
    };

    // Decides the bytes of the readings handed on up to `to`: no reading handed on later holds them.
    void settleUpTo(int64_t to) {
        while (settled_ < to) {
            std::erase_if(readings_, [&](const Held& r) { return r.end() <= settled_; });
            if (readings_.empty()) return;
            // The bytes from here to the next place where a reading starts or ends are held by the same
            // readings.
            int64_t next = to;
            const Held* holder = nullptr;
            bool kept = false;
            for (const Held& r : readings_) {
                if (r.at > settled_) {
                    next = std::min(next, r.at);
                    continue;
                }
                next = std::min(next, r.end());
                holder = &r;
                kept = kept || r.kept;
            }
            if (holder && kept)
                keep_(std::string_view(holder->bytes)
                          .substr(size_t(settled_ - holder->at), size_t(next - settled_)));
            settled_ = next;
        }
    }

    Drop drop_;
    std::function<void(std::string_view bytes)> keep_;
    std::vector<Held> readings_;
    int64_t settled_ = 0;
};

// Whether the file at that path reads the records in order among those it reads.
bool readsInOrder(const RecordLayout& layout, const std::string& path,
                  const std::vector<std::string>& records) {
    std::string error;
    const auto read = recordsReadIn(layout, path, error);
    if (!read) return false;
    size_t next = 0;
    for (const PlacedRecord& r : *read)
        if (next < records.size() && r.second == records[next]) ++next;
    return next == records.size();
}

} // namespace

bool RewriteWithout(const RecordLayout& layout, const std::string& workName,
                    const std::function<bool(const std::string& bytes, PieceKind kind)>& drop,
                    std::string& failedFile, std::string& error, std::optional<RecordsDamage>* damage,
                    bool* unreadable) {
    failedFile = layout.name;
    const auto unread = [&] {
        if (unreadable) *unreadable = true;
        return false;
    };
    RecordFile held;
    if (!held.open(DataFile(layout.name), layout.length, Access::Exclusive)) {
        error = held.error();
        return unread();
    }
    // What `drop` says of each piece, asked once: the file is swept again, piece for piece the same, when
    // taking the readings that gave way would change how the records kept are read (bytes taken out bring
    // the bytes on either side together, which may weigh otherwise). Then they stay, and the rest goes.
    std::vector<bool> dropped;
    for (const bool keepGaveWay : {false, true}) {
        size_t asked = 0;
        std::vector<std::string> stay;
        const auto decide = [&](const std::string& bytes, PieceKind kind) {
            if (!keepGaveWay) dropped.push_back(drop(bytes, kind));
            const bool goes = dropped[asked++] && !(keepGaveWay && kind == PieceKind::GaveWay);
            if (kind == PieceKind::Record && !goes) stay.push_back(bytes);
            return goes;
        };
        FileRewrite kept(DataFile(layout.name));
        FileRewrite work(DataFile(workName));
        KeptBytes bytesKept(decide, [&](std::string_view bytes) {
            kept.append(std::string(bytes));
            work.append(std::string(bytes));
        });
        RecordSweep sweep([&](int64_t at, const std::string& bytes, PieceKind kind,
                              bool) { bytesKept.piece(at, bytes, kind); },
                          layout);
        if (!sweepRecordsFile(sweep, error, layout.name)) return unread();
        bytesKept.finish();
        if (damage) *damage = sweep.damage();
        if (!keepGaveWay && kept.ok() && !readsInOrder(layout, kept.newPath(), stay)) continue;
        return CommitWithWorkCopy(kept, work, workName, failedFile, error);
    }
    return false;
}

} // namespace records
