#include "records/sharedfolder.h"

#include "engine/globals.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "records/recordfiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
// grants an exclusive lock only on a file opened for writing.
int openLockable(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

// The wait between two attempts on a lock, window events running. The program counts as busy
// meanwhile, as in a lesson's Delay, so the lesson window ignores clicks while a record waits.
void pauseBeforeRetry(double seconds) {
    gDelayBusy = 1;
    platform::Wait(seconds);
    gDelayBusy = 0;
}

// Takes an flock on the file, trying again for a few seconds; false when it stays held.
bool lockSoon(int fd) {
    const double start = platform::clockSeconds();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (platform::clockSeconds() - start >= kPendingWaitSeconds) return false;
        pauseBeforeRetry(kRetryPause);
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
        // A folder where the lock file can neither be found nor made is one that no copy of
        // the program can change: reading it needs no turn.
        if (::access(folder_.c_str(), F_OK) == 0 && ::access(folder_.c_str(), W_OK) != 0 &&
            ::access(path.c_str(), F_OK) != 0) {
            held[folder_] = {-1, 1};
            held_ = true;
            return;
        }
        error_ = errnoText();
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno == EWOULDBLOCK ? "the data folder is in use by another computer" : errnoText();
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

bool RetryLocked(const std::function<bool(std::string& error)>& work, std::string* error, double seconds) {
    // The monotonic clock, so the wait ends even when seconds-since-midnight wraps.
    const double start = platform::clockSeconds();
    double pause = kRetryPause;
    std::string last;
    for (;;) {
        {
            FolderLock lock;
            if (!lock.held()) {
                last = lock.error();
            } else {
                std::string failure;
                if (work(failure)) return true;
                last = failure;
            }
        }
        if (platform::clockSeconds() - start >= seconds) break;
        pauseBeforeRetry(pause);
        pause = std::min(pause * 2, kLongestRetryPause);
    }
    if (error) *error = last;
    return false;
}

// ---- Rewrites through a new file --------------------------------------------------------------------

FileRewrite::FileRewrite(const std::string& path) : path_(path) {
    if (WriteRefused(path)) {
        error_ = "write refused";
        return;
    }
    std::string name = path + ".XXXXXX";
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

// ---- Pending records --------------------------------------------------------------------------------

bool KeepPending(const std::string& pendingName, const std::string& record, int length, std::string& error) {
    const std::string path = DataFile(pendingName);
    if (WriteRefused(path)) {
        error = "write refused";
        return false;
    }
    const int fd = openLockable(path);
    if (fd < 0 || !lockSoon(fd)) {
        error = fd < 0 ? errnoText() : "the file is in use by another computer";
        if (fd >= 0) ::close(fd);
        return false;
    }
    struct stat st {};
    const bool written = ::fstat(fd, &st) == 0 &&
                         WriteAllAt(fd, PadField(record, length), st.st_size / length * length) &&
                         ::fdatasync(fd) == 0;
    if (!written) error = errnoText();
    ::close(fd);
    return written;
}

std::optional<int> FlushPending(const std::string& pendingName, int length, const PendingWriter& write,
                                std::string& error) {
    const int fd = ::open(DataFile(pendingName).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return 0;
    int count = 0;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat st {};
        std::vector<std::string> kept;
        if (::fstat(fd, &st) == 0 && st.st_size >= length) {
            std::string bytes(size_t(st.st_size / length * length), ' ');
            if (::pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()))
                for (size_t at = 0; at < bytes.size(); at += size_t(length))
                    kept.push_back(bytes.substr(at, size_t(length)));
        }
        // Written first, emptied afterwards: a failure in between repeats records, never loses one.
        if (!kept.empty() && !write(kept, error)) {
            ::close(fd);
            return std::nullopt;
        }
        if (st.st_size > 0 && ::ftruncate(fd, 0) == 0) ::fdatasync(fd);
        count = int(kept.size());
    }
    ::close(fd);
    return count;
}

bool AskToRetryWrite(const std::string& failure, const std::string& pendingName) {
    const std::string prompt = failure + kCrLf + kCrLf +
                               "Click Retry to try again, or Cancel to keep the record in " + pendingName +
                               " beside the class records until the next record is saved.";
    return platform::MsgBox(prompt, platform::vbRetryCancel | platform::vbExclamation) == platform::vbRetry;
}

bool KeepAfterGivingUp(const std::string& pendingName, const std::string& record, int length) {
    std::string error;
    if (KeepPending(pendingName, record, length, error)) {
        platform::MsgBox("The record has been kept in " + pendingName + " beside the class records." + kCrLf +
                             "It will be written with the next record that is saved.",
                         platform::vbInformation);
        return false;
    }
    const std::string prompt = "The record could not be kept in " + pendingName + " either (" + error + ")." +
                               kCrLf + kCrLf +
                               "Click Retry to try saving it again, or Cancel to go on without it.";
    return platform::MsgBox(prompt, platform::vbRetryCancel | platform::vbCritical) == platform::vbRetry;
}

void ReportPendingWritten(int count, const std::string& pendingName, const std::string& dataName) {
    if (count <= 0) return;
    const std::string what = count == 1 ? "1 record" : std::to_string(count) + " records";
    platform::MsgBox(what + " kept earlier in " + pendingName + " " + (count == 1 ? "has" : "have") +
                         " now been written to " + dataName + ".",
                     platform::vbInformation);
}

} // namespace records
