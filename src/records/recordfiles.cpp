#include "records/recordfiles.h"

#include "engine/dispatch.h"
#include "engine/globals.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/stop.h"
#include "records/curriculumview.h"
#include "records/reset.h"
#include "records/sharedfolder.h"
#include "records/shelllinks.h"
#include "records/status.h"
#include "records/students.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

std::string errnoText() {
    return std::strerror(errno);
}

// Whether the record is for a logged-in student whose records are kept; a mode other than
// single user or network cannot be right and ends the program.
bool studentRecordsKept() {
    if (gRecordKeepingEnabled != 1) return false;
    if (gversion == 2) return !gStudentName.empty();
    if (gversion == 3) return !gClassName.empty() && !gStudentName.empty();
    platform::failWithMessage("Incorrect version number detected!");
}

bool inStatusGrid(int16_t unit, int16_t lesson) {
    return unit >= 1 && unit <= 20 && lesson >= 1 && lesson <= 20;
}

// Adds the line to the session list. The list holds the first 100 records of a run; later
// ones are still written to the file.
void addSessionLine(const std::string& record, char kind) {
    if (gSessionRecordCount >= kMaxSessionRecords) return;
    const int32_t clock = int32_t(platform::Timer());
    gSessionRecords[++gSessionRecordCount] = record + kind + ZeroPadded(clock, 5);
}

// Builds, lists and stores one record; the common steps of both writers.
void makeRecord(int32_t unitField, int32_t lessonField, char kind) {
    const int32_t minutes = ElapsedMinutes(platform::Timer());
    const std::string record =
        BuildActivityRecord(unitField, lessonField, std::min<int32_t>(gPracticeAttempted, kLargestCount),
                            std::min<int32_t>(gPracticeCorrect, kLargestCount), minutes);
    if (int(record.size()) != kActivityRecordLength) platform::failWithMessage("Incorrect Record Length.");
    addSessionLine(record, kind);
    if (studentRecordsKept()) AppendRecord(record);
}

bool emptyRecordsFile(std::string& error) {
    records::RecordFile source;
    if (!source.open(DataFile(kRecordsFile), kActivityRecordLength, records::Access::Exclusive)) {
        error = source.error();
        return false;
    }
    records::FileRewrite empty(DataFile(kRecordsFile));
    if (empty.commit()) return true;
    error = empty.error();
    return false;
}

// The first line of the message after a save failed: a folder held through the whole wait, or
// the cause that waiting could not cure.
std::string saveFailure(const records::LockedOutcome& outcome, const std::string& dataName) {
    if (outcome.busy)
        return std::string("We have tried to save your data, ") + kCrLf +
               "but after 45 seconds it is still not possible.";
    return "Your data could not be saved in " + dataName + " (" + outcome.error + ").";
}

// The records were erased but a file that goes with them was not rewritten: says which changed,
// and why the other file was not.
void showErasedAloneFailure(const std::string& fileName, const std::string& cause) {
    platform::MsgBox("The records in " + kRecordsFile + " were erased, but the file " + fileName +
                         " could not be written (" + cause + "), so it is unchanged." + kCrLf + kCrLf +
                         "Check that the " + records::FolderWord() + " can be written to, then try again.",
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

int16_t FieldNumber(const std::string& field) {
    return platform::CInt(platform::Val(field));
}

bool IsNumberField(const std::string& field) {
    bool digit = false;
    for (char ch : field) {
        if (ch >= '0' && ch <= '9')
            digit = true;
        else if (ch != ' ')
            return false;
    }
    return digit;
}

// ---- Activity records ---------------------------------------------------------------------------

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

void AppendRecord(const std::string& record) {
    using namespace records;
    const std::string buffer = PadField(record, kActivityRecordLength);
    for (;;) {
        bool studentLeft = false;
        const LockedOutcome outcome = RunLocked([&](std::string& error) {
            const auto listed = LoggedInStudentListed(error);
            if (!listed) return false;
            studentLeft = !*listed;
            return studentLeft ||
                   (WritePendingFirst(kRecordsPendingFile, error) && AppendActivityRecords({buffer}, error));
        });
        if (studentLeft) {
            EndLogInOfRemovedStudent(platform::Trim(gStudentName) +
                                     " is no longer on the student list, so this work cannot be recorded.");
            break;
        }
        if (outcome.done) break;
        if (AskToRetryWrite(saveFailure(outcome, kRecordsFile), kRecordsPendingFile, kRecordsFile)) continue;
        if (KeepAfterGivingUp(kRecordsPendingFile, kRecordsFile, buffer, kActivityRecordLength) !=
            GivenUp::TryAgain)
            break;
    }
}

bool AppendActivityRecords(const std::vector<std::string>& list, std::string& error) {
    records::RecordFile file;
    if (!file.open(DataFile(kRecordsFile), kActivityRecordLength, records::Access::Exclusive)) {
        error = file.error();
        return false;
    }
    int32_t n = file.count();
    for (const std::string& record : list)
        if (!file.write(++n, record)) {
            error = file.error();
            file.dropAdded();
            return false;
        }
    if (!file.flush()) {
        error = file.error();
        return false;
    }
    return true;
}

bool EraseStudentRecords(int16_t student, int16_t mode, const LockedRewrite& alongside) {
    bool done = true;
    if (mode == 1 || mode == 2) {
        std::string failedFile = kRecordsFile;
        bool recordsErased = false;
        const records::LockedOutcome outcome = records::RunLocked([&](std::string& error) {
            failedFile = kRecordsFile;
            const bool erased =
                mode == 1 ? records::RewriteWithoutStudent(kRecordsFile, kRecordsWorkFile,
                                                           kActivityRecordLength, student, failedFile, error)
                          : emptyRecordsFile(error);
            // An attempt that erased the records has changed the file, whatever later attempts do.
            recordsErased = recordsErased || erased;
            return erased && (!alongside || alongside(failedFile, error));
        });
        done = outcome.done;
        if (!done && !recordsErased) {
            records::ShowRewriteFailure(failedFile, outcome);
            return false;
        }
        if (!done) showErasedAloneFailure(failedFile, outcome.error);
    }
    // Records that were erased no longer count in the status, even when what goes with them failed.
    if (gRecordKeepingEnabled == 1) {
        const records::LockedOutcome reread = LoadLessonStatus(gClassNum, gStudentNum);
        if (!reread.done)
            platform::MsgBox("The records were erased, but " + kRecordsFile +
                                 " could not be read again to bring the progress marks up to date (" +
                                 reread.error + ").",
                             platform::vbOKOnly | platform::vbExclamation);
    }
    SummarizeUnitStatus();
    if (auto refresh = recordsLinks().refreshLessonDisplay) refresh();
    return done;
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
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a plain file";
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
    if (fd_ < 0 || n < 1) return false;
    if (!writeError_.empty()) {
        error_ = writeError_;
        return false;
    }
    const std::string bytes = PadField(record, length_);
    const int64_t at = int64_t(n - 1) * length_;
    const int64_t before = size();
    bool written = false;
    if (const int fault = WriteFaultFor(path_)) {
        if (at >= before) WriteAllAt(fd_, bytes.substr(0, bytes.size() / 2), at);
        errno = fault;
    } else {
        written = WriteAllAt(fd_, bytes, at);
    }
    if (written) return true;
    error_ = errnoText();
    cutTo(before);
    return false;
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

void ShowRewriteFailure(const std::string& fileName, const std::string& cause) {
    ShowRewriteFailure(fileName, LockedOutcome{false, false, cause});
}

void ShowRewriteFailure(const std::string& fileName, const LockedOutcome& outcome) {
    const std::string advice =
        outcome.busy ? "Try again when the other program has finished with the " + FolderWord() + "."
                     : "Check that the " + FolderWord() + " can be written to, then try again.";
    platform::MsgBox("The file " + fileName + " could not be written" +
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

bool RewriteWithoutStudent(const std::string& name, const std::string& workName, int recordLength,
                           int16_t student, std::string& failedFile, std::string& error) {
    failedFile = name;
    RecordFile source;
    if (!source.open(DataFile(name), recordLength, Access::Exclusive)) {
        error = source.error();
        return false;
    }
    FileRewrite kept(DataFile(name));
    FileRewrite work(DataFile(workName));
    if (student != -1 && !source.forEach([&](const std::string& r) {
            if (FieldNumber(r.substr(4, 2)) == student) return true;
            kept.append(r);
            work.append(r);
            return true;
        })) {
        error = source.error();
        return false;
    }
    if (!kept.ok()) {
        error = kept.error();
        return false;
    }
    if (!work.commit()) {
        failedFile = workName;
        error = work.error();
        return false;
    }
    if (!kept.commit()) {
        error = kept.error();
        return false;
    }
    return true;
}

} // namespace records
