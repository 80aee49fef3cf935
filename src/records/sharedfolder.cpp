#include "records/sharedfolder.h"

#include "engine/globals.h"
#include "engine/timing.h"
#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/stop.h"
#include "records/diagfile.h"
#include "records/recordfiles.h"
#include "records/reset.h"
#include "records/students.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace records {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr double kRetryPause = 0.001;
// The pause between attempts doubles up to this, so a long wait does not hammer a file server.
constexpr double kLongestRetryPause = 0.05;
// A pending file is locked only for the moment a record is added or the file is emptied.
constexpr double kPendingWaitSeconds = 5;

struct HeldLock {
    int fd = -1;
    int depth = 0;
};

std::map<std::string, HeldLock>& heldLocks() {
    static std::map<std::string, HeldLock> held;
    return held;
}

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Set when an attempt found a lock held by another program: the attempt may be tried again.
    bool gLockFoundHeld = false;
    // Records written from each pending file since the person was last told.
    std::map<std::string, int> gPendingWritten;
    // Records dropped from each pending file because their students left the list.
    std::map<std::string, int> gPendingDropped;
    // Messages held back while the folder's lock was held: text and style.
    std::vector<std::pair<std::string, int>> gHeldMessages;
    // DeferFolderNews alive: what changes tell waits for ReportPendingWritten.
    int gNewsDeferred = 0;
    // PendingWritesHeld alive: the pending files are left as they are.
    int gPendingWritesHeld = 0;
    // The pending files that could not be written when the folder's lock was last taken: why, and
    // whether another program held a file.
    std::map<std::string, LockedOutcome> gPendingLeft;
};
State state;

auto& gLockFoundHeld = state.gLockFoundHeld;
auto& gPendingDropped = state.gPendingDropped;
auto& gHeldMessages = state.gHeldMessages;
auto& gNewsDeferred = state.gNewsDeferred;

// The pending files, each written into its data file by its own writer.
struct PendingKind {
    const std::string& pendingName;
    const std::string& dataName;
    int length;
    PendingWriter write;
};

const std::vector<PendingKind>& pendingKinds() {
    static const std::vector<PendingKind> kinds = {
        {kRecordsPendingFile, kRecordsFile, kActivityRecordLength,
         [](const std::vector<std::string>& records, std::string& error) {
             if (!AppendActivityRecords(records, error)) return false;
             NoteSessionRecordsWritten(records);
             return true;
         }},
        {kDiagPendingFile, kDiagFile, kDiagRecordLength, PlaceDiagnosticRecords},
    };
    return kinds;
}

auto& gPendingWritten = state.gPendingWritten;

// The pending file of that name. Callers name one of the program's own pending files: any other name
// is a fault in the program, which ends it rather than file a record where it does not belong.
const PendingKind& pendingKind(const std::string& pendingName) {
    for (const PendingKind& kind : pendingKinds())
        if (kind.pendingName == pendingName) return kind;
    platform::failWithMessage("No pending file is named " + pendingName + ".");
}

// With the folder's lock held: the records of one pending file written into its data file.
bool writePending(const PendingKind& kind, std::string& error) {
    int dropped = 0;
    const auto written = FlushPending(kind.pendingName, kind.length, kind.write, dropped, error);
    gPendingDropped[kind.pendingName] += dropped;
    if (!written) {
        error = "the records waiting in " + kind.pendingName + " could not be written to it first: " + error;
        return false;
    }
    if (*written > 0) gPendingWritten[kind.pendingName] += *written;
    return true;
}

// With the folder's lock held: every pending file written into its data file, as far as it can
// be. This is the one place that writes them: every change takes the lock through RunLocked. A
// pending file that cannot be written now stays for the next time: it must not keep a student from
// logging in, or the teacher from changing another file; a save into its data file waits for it.
void writePendingFiles() {
    state.gPendingLeft.clear();
    if (state.gPendingWritesHeld > 0) return;
    const bool foundHeld = gLockFoundHeld;
    for (const PendingKind& kind : pendingKinds()) {
        gLockFoundHeld = false;
        std::string error;
        if (!writePending(kind, error)) state.gPendingLeft[kind.pendingName] = {false, gLockFoundHeld, error};
    }
    gLockFoundHeld = foundHeld;
}

// With the folder's lock held: whether the records waiting in the pending file went into its data
// file when the lock was taken. Until they have, a new record must not go in ahead of them: the
// attempt fails with their cause, and is tried again while another program holds a file.
bool pendingWrittenAhead(const PendingKind& kind, std::string& error) {
    const auto left = state.gPendingLeft.find(kind.pendingName);
    if (left == state.gPendingLeft.end()) return true;
    error = left->second.error;
    if (left->second.busy) NoteHeldLock();
    return false;
}

// A work file of a rewrite: the file's name, kWorkFileMark and the six letters or digits that
// make it unique. The mark is the program's own, so no file a person made (RECORDS.DAT.backup,
// RECORDS.DAT.jan2024) is ever taken for one.
bool isWorkFileName(const std::string& name) {
    for (const std::string* data :
         {&kRecordsFile, &kRecordsWorkFile, &kStudentsFile, &kStudentsWorkFile, &kDiagFile, &kDiagWorkFile}) {
        const std::string prefix = *data + kWorkFileMark;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        return std::all_of(name.begin() + long(prefix.size()), name.end(),
                           [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; });
    }
    return false;
}

// With the folder's lock held: removes the work files that rewrites cut short left behind.
void removeLeftWorkFiles() {
    DIR* dir = ::opendir(gDataPath.c_str());
    if (!dir) return;
    std::vector<std::string> left;
    while (const dirent* entry = ::readdir(dir))
        if (isWorkFileName(entry->d_name)) left.push_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : left) {
        struct stat st {};
        const std::string path = DataFile(name);
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
}

std::string errnoText() {
    return std::strerror(errno);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

void syncFolder(const std::string& path) {
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// Files made for the folder can be opened by every account that shares it, as far as the
// account's file-creation mask allows.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Opens a file that is only ever locked, never replaced; writable where possible, since NFS
// grants an exclusive lock only on a file opened for writing. When it can be opened neither way,
// errno tells why it could not be opened for writing (a missing file says nothing of the cause).
int openLockable(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    const int writeError = errno;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) errno = writeError;
    return fd;
}

std::string waitingLine() {
    return "Waiting for the " + FolderWord() + "...";
}

// Takes an flock on the file, trying again for a few seconds; false when it stays held.
bool lockSoon(int fd) {
    const double start = platform::clockSeconds();
    std::optional<platform::BusyNotice> notice;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (platform::clockSeconds() - start >= kPendingWaitSeconds) return false;
        if (!notice) notice.emplace(waitingLine());
        Delay(kRetryPause);
    }
    return true;
}

} // namespace

// ---- The folder's lock ----------------------------------------------------------------------------

FolderLock::FolderLock() : folder_(gDataPath) {
    auto& held = heldLocks();
    if (auto it = held.find(folder_); it != held.end()) {
        ++it->second.depth;
        held_ = true;
        return;
    }
    const std::string path = folder_ + kLockFile;
    const int fd = openLockable(path);
    if (fd < 0) {
        const std::string cause = errnoText();
        // A folder where the lock file can neither be found nor made is one that no copy of
        // the program can change: reading it needs no turn.
        if (::access(folder_.c_str(), F_OK) == 0 && ::access(folder_.c_str(), W_OK) != 0 &&
            ::access(path.c_str(), F_OK) != 0) {
            held[folder_] = {-1, 1};
            held_ = true;
            return;
        }
        error_ = ::access(folder_.c_str(), F_OK) != 0
                     ? "the folder " + folder_ + " cannot be found (" + cause + ")"
                     : kLockFile + " cannot be made (" + cause + ")";
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            NoteHeldLock();
            error_ = HeldText("the " + FolderWord());
        } else {
            error_ = errnoText();
        }
        ::close(fd);
        return;
    }
    held[folder_] = {fd, 1};
    held_ = true;
}

FolderLock::~FolderLock() {
    if (!held_) return;
    auto& held = heldLocks();
    auto it = held.find(folder_);
    if (it == held.end() || --it->second.depth > 0) return;
    if (it->second.fd >= 0) ::close(it->second.fd);
    held.erase(it);
}

namespace {

LockedOutcome runLocked(const std::function<bool(std::string& error)>& work, double seconds) {
    // The monotonic clock, so the wait ends even when seconds-since-midnight wraps.
    const double start = platform::clockSeconds();
    const bool outerFoundHeld = gLockFoundHeld;
    double pause = kRetryPause;
    std::optional<platform::BusyNotice> notice;
    for (;;) {
        gLockFoundHeld = false;
        std::string failure;
        {
            FolderLock lock;
            if (!lock.held()) {
                failure = lock.error();
            } else {
                writePendingFiles();
                if (work(failure)) {
                    gLockFoundHeld = outerFoundHeld;
                    return {true, false, {}};
                }
            }
        }
        const bool busy = gLockFoundHeld;
        gLockFoundHeld = outerFoundHeld || busy;
        if (!busy || platform::clockSeconds() - start >= seconds) return {false, busy, failure};
        if (!notice) notice.emplace(waitingLine());
        Delay(pause);
        pause = std::min(pause * 2, kLongestRetryPause);
    }
}

} // namespace

LockedOutcome RunLocked(const std::function<bool(std::string& error)>& work, double seconds) {
    const LockedOutcome outcome = runLocked(work, seconds);
    // Told once the lock is let go, never while another program may be waiting for it.
    if (heldLocks().empty() && gNewsDeferred == 0) ReportPendingWritten();
    return outcome;
}

bool RetryLocked(const std::function<bool(std::string& error)>& work, std::string* error, double seconds) {
    const LockedOutcome outcome = RunLocked(work, seconds);
    if (!outcome.done && error) *error = outcome.error;
    return outcome.done;
}

void NoteHeldLock() {
    gLockFoundHeld = true;
}

std::string HeldText(const std::string& what) {
    return what + " is in use by another program or computer";
}

std::string FolderWord() {
    return gversion == 3 ? "class folder" : "data folder";
}

void PrepareDataFolder() {
    RunLocked(
        [](std::string&) {
            removeLeftWorkFiles();
            return true;
        },
        0);
}

// ---- Rewrites through a new file --------------------------------------------------------------------

FileRewrite::FileRewrite(const std::string& path) : path_(path) {
    if (const int fault = WriteFaultFor(path)) {
        error_ = std::strerror(fault);
        return;
    }
    std::string name = path + kWorkFileMark + "XXXXXX";
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errnoText();
        return;
    }
    temp_ = name;
}

FileRewrite::~FileRewrite() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void FileRewrite::append(const std::string& bytes) {
    if (!ok()) return;
    if (!WriteAllAt(fd_, bytes, size_)) {
        error_ = errnoText();
        return;
    }
    size_ += int64_t(bytes.size());
}

bool FileRewrite::commit() {
    if (!ok()) return false;
    struct stat old {};
    if (::stat(path_.c_str(), &old) == 0) {
        ::fchmod(fd_, old.st_mode & 07777);
        // Only a privileged process may give the file away; the group alone often works.
        if (::fchown(fd_, old.st_uid, old.st_gid) != 0) (void)::fchown(fd_, uid_t(-1), old.st_gid);
    } else {
        ::fchmod(fd_, newFileMode());
    }
    if (::fsync(fd_) != 0) {
        error_ = errnoText();
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        error_ = errnoText();
        return false;
    }
    temp_.clear();
    syncFolder(path_);
    return true;
}

bool CommitWithWorkCopy(FileRewrite& data, FileRewrite& work, const std::string& workName,
                        std::string& failedFile, std::string& error) {
    if (!data.ok()) {
        error = data.error();
        return false;
    }
    if (!work.commit()) {
        failedFile = workName;
        error = work.error();
        return false;
    }
    if (!data.commit()) {
        error = data.error();
        return false;
    }
    return true;
}

// ---- Pending records --------------------------------------------------------------------------------

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr size_t kOwnerWidth = size_t(kNameWidth);

size_t entryLength(int length) {
    return size_t(length) + kOwnerWidth + 2;
}

std::string entryBytes(const PendingEntry& entry, int length) {
    return PadField(entry.record, length) + PadField(entry.owner, int(kOwnerWidth)) + kLineEnd;
}

// The entries in the bytes of a pending file of either layout; part of an entry at the end (a
// keeping cut short) is left out.
std::vector<PendingEntry> parseEntries(const std::string& bytes, int length) {
    const bool named = bytes.find('\n') != std::string::npos;
    const size_t step = named ? entryLength(length) : size_t(length);
    std::vector<PendingEntry> entries;
    for (size_t at = 0; at + step <= bytes.size(); at += step)
        entries.push_back({bytes.substr(at, size_t(length)),
                           named ? bytes.substr(at + size_t(length), kOwnerWidth) : std::string()});
    return entries;
}

bool readAll(int fd, std::string& bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    bytes.assign(size_t(st.st_size), ' ');
    return ::pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size());
}

// The pending file opened and locked for this program alone, or -1 with `error` set. A missing
// file is not made: nothing waits in it.
int openPending(const std::string& pendingName, std::string& error, bool& missing) {
    const std::string path = DataFile(pendingName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    missing = fd < 0 && errno == ENOENT;
    if (fd < 0) {
        error = errnoText();
        return -1;
    }
    if (!lockSoon(fd)) {
        error = HeldText("the file " + pendingName);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Replaces what the pending file holds with these entries.
bool writeEntries(int fd, const std::string& pendingName, const std::vector<PendingEntry>& entries,
                  int length, std::string& error) {
    std::string bytes;
    for (const PendingEntry& entry : entries)
        bytes += entryBytes(entry, length);
    if (const int fault = WriteFaultFor(DataFile(pendingName))) {
        error = std::strerror(fault);
        return false;
    }
    if (!WriteAllAt(fd, bytes, 0) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fdatasync(fd) != 0) {
        error = errnoText();
        return false;
    }
    return true;
}

// With the folder's lock held: the pending file rewritten with its entries changed by `change`.
bool changeEntries(const std::string& pendingName, int length,
                   const std::function<void(std::vector<PendingEntry>&)>& change, std::string& error) {
    bool missing = false;
    const int fd = openPending(pendingName, error, missing);
    if (fd < 0) return missing;
    std::string bytes;
    bool done = readAll(fd, bytes);
    if (!done) error = errnoText();
    if (done) {
        std::vector<PendingEntry> entries = parseEntries(bytes, length);
        const std::vector<PendingEntry> before = entries;
        change(entries);
        // A file that this change leaves as it was is not written: it may be one nobody can write.
        done = entries == before || writeEntries(fd, pendingName, entries, length, error);
    }
    ::close(fd);
    return done;
}

bool forStudent(const PendingEntry& entry, int16_t student) {
    return student == -1 || FieldNumber(entry.record.substr(4, 2)) == student;
}

// A waiting record kept by the student logged in here, under the name she logged in with, whose
// name another program has since corrected: it waits until she says whether the name now listed is
// hers (her records then follow her to it) or is not (they are dropped with the rest).
bool keptByStudentLoggedIn(const PendingEntry& entry) {
    return ListedStudentLoggedIn() && forStudent(entry, gStudentNum) &&
           FieldNumber(entry.record.substr(2, 2)) == gClassNum && SameStudentName(entry.owner, gStudentName);
}

int countFor(const std::string& pendingName, int length, int16_t student) {
    std::string ignored;
    int n = 0;
    for (const PendingEntry& entry :
         ReadPending(pendingName, length, ignored).value_or(std::vector<PendingEntry>()))
        n += forStudent(entry, student) ? 1 : 0;
    return n;
}

} // namespace

std::optional<bool> PendingOwnerStillListed(const PendingEntry& entry) {
    if (platform::Trim(entry.owner).empty()) return true;
    std::string problem;
    const auto now =
        ListedNameOf(FieldNumber(entry.record.substr(2, 2)), FieldNumber(entry.record.substr(4, 2)), problem);
    if (!now) return std::nullopt;
    return SameStudentName(*now, entry.owner);
}

bool KeepPending(const std::string& pendingName, const std::string& record, int length,
                 const std::string& owner, std::string& error) {
    const std::string path = DataFile(pendingName);
    if (const int fault = WriteFaultFor(path)) {
        error = std::strerror(fault);
        return false;
    }
    // Opened for writing only: a folder or a read-only file in its place is said as such.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 || !lockSoon(fd)) {
        error = fd < 0 ? errnoText() : HeldText("the file");
        if (fd >= 0) ::close(fd);
        return false;
    }
    std::string bytes;
    bool written = readAll(fd, bytes);
    const PendingEntry entry{PadField(record, length), NameField(owner)};
    if (written && !bytes.empty() && bytes.find('\n') == std::string::npos) {
        // A file of an earlier version is turned into lines as a whole, its records naming nobody.
        std::vector<PendingEntry> entries = parseEntries(bytes, length);
        entries.push_back(entry);
        written = writeEntries(fd, pendingName, entries, length, error);
    } else if (written) {
        const size_t step = entryLength(length);
        written = WriteAllAt(fd, entryBytes(entry, length), int64_t(bytes.size() / step * step)) &&
                  ::fdatasync(fd) == 0;
        if (!written) error = errnoText();
    } else {
        error = errnoText();
    }
    ::close(fd);
    return written;
}

std::optional<int> FlushPending(const std::string& pendingName, int length, const PendingWriter& write,
                                int& dropped, std::string& error) {
    dropped = 0;
    const int fd = ::open(DataFile(pendingName).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return 0;
    int count = 0;
    std::string bytes;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && readAll(fd, bytes) && !bytes.empty()) {
        std::vector<std::string> kept;
        std::vector<PendingEntry> aside;
        bool listRead = true;
        for (const PendingEntry& entry : parseEntries(bytes, length)) {
            const auto listed = PendingOwnerStillListed(entry);
            listRead = listRead && listed.has_value();
            if (!listRead) break;
            if (*listed)
                kept.push_back(entry.record);
            else if (keptByStudentLoggedIn(entry))
                aside.push_back(entry);
            else
                ++dropped;
        }
        if (!listRead) {
            // Whose records they are cannot be told now: they wait for a later change.
            dropped = 0;
            ::close(fd);
            return 0;
        }
        // Written first, emptied afterwards: a failure in between repeats records, never loses one.
        if (!kept.empty() && !write(kept, error)) {
            dropped = 0;
            ::close(fd);
            return std::nullopt;
        }
        std::string ignored;
        if (!aside.empty())
            writeEntries(fd, pendingName, aside, length, ignored);
        else if (::ftruncate(fd, 0) == 0)
            ::fdatasync(fd);
        count = int(kept.size());
    }
    ::close(fd);
    return count;
}

std::optional<std::vector<PendingEntry>> ReadPending(const std::string& pendingName, int length,
                                                     std::string& error) {
    const int fd = ::open(DataFile(pendingName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return std::vector<PendingEntry>();
    std::string bytes;
    const bool read = fd >= 0 && readAll(fd, bytes);
    if (!read) error = errnoText();
    if (fd >= 0) ::close(fd);
    if (!read) return std::nullopt;
    return parseEntries(bytes, length);
}

PendingCount CountPendingOf(int16_t student) {
    return {countFor(kRecordsPendingFile, kActivityRecordLength, student),
            countFor(kDiagPendingFile, kDiagRecordLength, student)};
}

std::string PendingGoesTooText(const PendingCount& count) {
    std::vector<std::string> parts;
    if (count.records > 0)
        parts.push_back(Counted(count.records, "record", "records") + " still waiting in " +
                        kRecordsPendingFile);
    if (count.results > 0)
        parts.push_back(Counted(count.results, "diagnostic test result", "diagnostic test results") +
                        " still waiting in " + kDiagPendingFile);
    if (parts.empty()) return {};
    return ", and so " + OneOrMany(count.records + count.results, "is", "are") + " " + parts.front() +
           (parts.size() > 1 ? " and " + parts.back() : "") + " to be written";
}

bool RemovePendingOf(int16_t student, std::string& failedFile, std::string& error) {
    for (const PendingKind& kind : pendingKinds()) {
        const bool removed = changeEntries(
            kind.pendingName, kind.length,
            [student](std::vector<PendingEntry>& entries) {
                std::erase_if(entries, [student](const PendingEntry& e) { return forStudent(e, student); });
            },
            error);
        if (!removed) {
            failedFile = kind.pendingName;
            return false;
        }
    }
    return true;
}

bool RenamePendingOwner(int16_t student, const std::string& newName, std::string& error,
                        const std::string& onlyOwner) {
    for (const PendingKind& kind : pendingKinds())
        if (!changeEntries(
                kind.pendingName, kind.length,
                [&](std::vector<PendingEntry>& entries) {
                    for (PendingEntry& e : entries)
                        if (forStudent(e, student) && !platform::Trim(e.owner).empty() &&
                            (onlyOwner.empty() || SameStudentName(e.owner, onlyOwner)))
                            e.owner = NameField(newName);
                },
                error)) {
            error = kind.pendingName + ": " + error;
            return false;
        }
    return true;
}

namespace {

// The message after a write has failed: the failure, and the offer to try again or to keep the
// record in the pending file. True when the person chose to try again.
bool askToRetryWrite(const std::string& failure, const PendingKind& kind) {
    const std::string prompt = failure + kCrLf + kCrLf +
                               "Click Retry to try again, or Cancel to keep the record in " +
                               kind.pendingName + " next to " + kind.dataName + " until it can be written.";
    return platform::MsgBox(prompt, platform::vbRetryCancel | platform::vbExclamation) == platform::vbRetry;
}

enum class GivenUp { Kept, TryAgain, Lost };

// After the person gave up: keeps the record of the logged-in student in the pending file and says
// where it is, or that it could not be kept, offering another try or going on without it. A record
// is kept only for a student the list still holds under the number: one kept for a number that has
// since gone to someone else, or to nobody, would be dropped unwritten, so the person is asked or
// told now, as a save is. A list that cannot be read now is read again when the record is written.
GivenUp keepAfterGivingUp(const PendingKind& kind, const std::string& record, const std::string& lost) {
    std::string problem;
    const std::optional<LogInCheck> check = CheckLoggedInStudent(problem);
    if (check && !TakeNewNameOrEndLogIn(*check, lost)) return GivenUp::Lost;
    std::string error;
    // Named as the writers check it: the student logged in from a student list.
    const std::string owner = ListedStudentLoggedIn() ? gStudentName : std::string();
    if (KeepPending(kind.pendingName, record, kind.length, owner, error)) {
        platform::MsgBox("The record has been kept in " + kind.pendingName + " next to " + kind.dataName +
                             "." + kCrLf + "It will be written to " + kind.dataName +
                             " the next time this program changes the " + FolderWord() +
                             ", or when the program starts.",
                         platform::vbInformation);
        return GivenUp::Kept;
    }
    const std::string prompt = "The record could not be kept in " + kind.pendingName + " either (" + error +
                               ")." + kCrLf + kCrLf +
                               "Click Retry to try saving it again, or Cancel to go on without it.";
    return platform::MsgBox(prompt, platform::vbRetryCancel | platform::vbCritical) == platform::vbRetry
               ? GivenUp::TryAgain
               : GivenUp::Lost;
}

} // namespace

SaveOutcome SaveStudentRecord(const std::string& pendingName, const std::string& record,
                              const std::string& lost, const RecordWrite& write) {
    const PendingKind& kind = pendingKind(pendingName);
    const std::string buffer = PadField(record, kind.length);
    for (;;) {
        std::optional<LogInCheck> check;
        const LockedOutcome outcome = RunLocked([&](std::string& error) {
            check = CheckLoggedInStudent(error);
            if (!check) return false;
            return check->is != LogInStill::Listed ||
                   (pendingWrittenAhead(kind, error) && write(buffer, error));
        });
        // The person is asked, or told, once the folder is free again.
        if (outcome.done && check->is != LogInStill::Listed) {
            if (TakeNewNameOrEndLogIn(*check, lost)) continue;
            return SaveOutcome::NotSaved;
        }
        if (outcome.done) return SaveOutcome::Written;
        if (askToRetryWrite(SaveFailure(outcome, kind.dataName), kind)) continue;
        switch (keepAfterGivingUp(kind, buffer, lost)) {
        case GivenUp::Kept:
            return SaveOutcome::Kept;
        case GivenUp::Lost:
            return SaveOutcome::NotSaved;
        case GivenUp::TryAgain:
            break;
        }
    }
}

// ---- What the person is told ------------------------------------------------------------------------

void SayWhenFolderFree(const std::string& prompt, int style) {
    if (heldLocks().empty())
        platform::MsgBox(prompt, style);
    else
        gHeldMessages.emplace_back(prompt, style);
}

void ReportPendingWritten() {
    for (const auto& [prompt, style] : std::exchange(gHeldMessages, {}))
        platform::MsgBox(prompt, style);
    for (const PendingKind& kind : pendingKinds()) {
        const int count = std::exchange(gPendingWritten[kind.pendingName], 0);
        if (count > 0)
            platform::MsgBox(Counted(count, "record", "records") + " kept earlier in " + kind.pendingName +
                                 " " + OneOrMany(count, "has", "have") + " now been written to " +
                                 kind.dataName + ".",
                             platform::vbInformation);
        const int dropped = std::exchange(gPendingDropped[kind.pendingName], 0);
        if (dropped > 0)
            platform::MsgBox(Counted(dropped, "record", "records") + " kept earlier in " + kind.pendingName +
                                 " " + OneOrMany(dropped, "was", "were") + " not written to " +
                                 kind.dataName + ": " +
                                 OneOrMany(dropped, "its student is", "their students are") +
                                 " no longer on the student list under the same number.",
                             platform::vbInformation);
    }
}

PendingWritesHeld::PendingWritesHeld() {
    ++state.gPendingWritesHeld;
}

PendingWritesHeld::~PendingWritesHeld() {
    --state.gPendingWritesHeld;
}

DeferFolderNews::DeferFolderNews() {
    ++gNewsDeferred;
}

DeferFolderNews::~DeferFolderNews() {
    --gNewsDeferred;
}

} // namespace records

// Puts this module's globals back to their values at start-up.
void ResetSharedFolderState() {
    records::state = records::State();
}
