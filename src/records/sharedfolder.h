#pragma once
// The data folder that several copies of the program share (network mode puts every computer's
// records into one class folder). Every change of a shared file (an append, a record written in
// place, a rewrite through a new file) happens while the folder's lock is held: an flock on a
// lock file beside the data that is never replaced, so the lock keeps protecting everyone after
// a rewrite has renamed a new data file into place. flock reaches NFS and SMB servers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace records {

inline const std::string kLockFile = "DATA.LCK";
// How long a change waits for the folder held by another program or computer before it asks.
inline constexpr double kDataWaitSeconds = 45;

// The lock of the data folder gDataPath, taken in one attempt that does not wait. Holders
// nested inside one program share the one lock, which is released with the outermost.
class FolderLock {
  public:
    FolderLock();
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }
    const std::string& error() const { return error_; }

  private:
    bool held_ = false;
    std::string folder_;
    std::string error_;
};

// What a piece of work run with the folder's lock came to.
struct LockedOutcome {
    bool done = false;
    // The folder, or a file the work opens for itself alone, stayed held by another program or
    // computer through the whole wait.
    bool busy = false;
    // The last failure, for messages: its true cause.
    std::string error;
};

// Runs `work` with the folder's lock held. First the records kept in the pending files are
// written (RECORDS.PND, Diag.PND) where they can be, so they reach the folder with its next change:
// this is the one place that writes them.
// Waiting is for a held lock only: while another program holds the folder (or a file the work
// opens for itself alone), the work is tried again with a short wait between attempts until it
// succeeds or `seconds` have passed; meanwhile the active window says that it waits, the pointer
// is the hourglass and input is refused, so no second change starts on top of this one. Any
// other failure (permission, read-only folder, full disk, missing folder, unreadable file) ends
// the attempt at once. `work` writes the text of its failure into the string it is given.
LockedOutcome RunLocked(const std::function<bool(std::string& error)>& work,
                        double seconds = kDataWaitSeconds);
// RunLocked for callers that need only success; `error` receives the last failure.
bool RetryLocked(const std::function<bool(std::string& error)>& work, std::string* error = nullptr,
                 double seconds = kDataWaitSeconds);

// Called by the code that takes a lock when another program or computer holds it: the running
// attempt failed for a reason that waiting can cure.
void NoteHeldLock();
// The cause of a failure because a file is held: "the file is in use by ..." and the like.
std::string HeldText(const std::string& what);
// "class folder" in network mode, "data folder" in single-user mode, where there is no class.
std::string FolderWord();

// At start-up: with the folder's lock (taken without waiting), writes the pending files and
// removes the work files of rewrites that were cut short (a killed program). Rewrites happen only
// under the lock, so while this program holds it no running program owns such a file.
void PrepareDataFolder();

// What the name of a rewrite's work file carries after the data file's name, before six letters
// or digits: "RECORDS.DAT.~calvexa-work-aWkgjI". Start-up removes only files named so.
inline const std::string kWorkFileMark = ".~calvexa-work-";

// A new version of a data file, written beside it under a name of its own and renamed over it
// on commit, so a crash leaves the old file or the new one whole, and two rewriters never share
// a work file. The new file keeps the mode of the one it replaces (and its owner where the
// process may give it). Dropped unless committed.
class FileRewrite {
  public:
    explicit FileRewrite(const std::string& path);
    ~FileRewrite();
    FileRewrite(const FileRewrite&) = delete;
    FileRewrite& operator=(const FileRewrite&) = delete;
    bool ok() const { return fd_ >= 0 && error_.empty(); }
    void append(const std::string& bytes);
    // Where the new file is written until it is committed, so that it can be read first.
    const std::string& newPath() const { return temp_; }
    // Flushes the new file to disk and renames it over the old one.
    bool commit();
    const std::string& error() const { return error_; }

  private:
    std::string path_;
    std::string temp_;
    int fd_ = -1;
    int64_t size_ = 0;
    std::string error_;
};

// Commits a rewritten work copy, then the data file's new version, as erasing a student does:
// the data file is replaced only once its copy is whole. False with `failedFile` the file that
// could not be written (left as it was) and `error` why.
bool CommitWithWorkCopy(FileRewrite& data, FileRewrite& work, const std::string& workName,
                        std::string& failedFile, std::string& error);

// ---- Records kept while the folder could not be written ---------------------------------------

inline const std::string kRecordsPendingFile = "RECORDS.PND";
inline const std::string kDiagPendingFile = "Diag.PND";

// A pending file holds one line per record: the record, the name field (21 characters) of the
// student it was made for when that student logged in from a student list (the single-user list,
// or the class's list of network mode; blank otherwise), CR LF. At its next writing a named record
// goes into its data file only while the student list of the mode still holds that name under the
// record's number (in network mode, in the record's class); otherwise the student was deleted (or
// the number given to someone new) since, and the record is dropped unwritten. A file kept by an
// earlier version holds bare records with no line ends and no names: those are written as that
// version would have written them, and deleting or clearing students removes them too.

// Adds the record, made for `owner`, to the pending file beside the data (its own lock guards it,
// so it can be written while the folder's lock is held elsewhere). False with `error` set when that
// fails too.
bool KeepPending(const std::string& pendingName, const std::string& record, int length,
                 const std::string& owner, std::string& error);

// With the folder's lock held: hands the records waiting in the pending file whose students are
// still listed to `write`, and empties the file once they are written. The number written (0 when
// none wait, or when another program is adding one right now); nothing when `write` failed.
// `dropped` counts the records whose students have left the list. When the student list cannot be
// read, every record stays waiting.
using PendingWriter = std::function<bool(const std::vector<std::string>& records, std::string& error)>;
std::optional<int> FlushPending(const std::string& pendingName, int length, const PendingWriter& write,
                                int& dropped, std::string& error);

// Records waiting in RECORDS.PND and results waiting in Diag.PND for that student number (-1: for
// every student).
struct PendingCount {
    int records = 0;
    int results = 0;
    bool any() const { return records > 0 || results > 0; }
};
PendingCount CountPendingOf(int16_t student);
// A record waiting in a pending file and the name field of the student it was made for (blank when
// it names nobody).
struct PendingEntry {
    std::string record;
    std::string owner;
    bool operator==(const PendingEntry&) const = default;
};
// What waits in the pending file now (nothing in a missing file); nothing, with the cause in
// `error`, when it cannot be read.
std::optional<std::vector<PendingEntry>> ReadPending(const std::string& pendingName, int length,
                                                     std::string& error);
// Whether the student list still holds the waiting record's student under its number (in network
// mode, in its class); nothing when the list cannot be read. A record kept by an earlier version
// names nobody and is taken as it stands.
std::optional<bool> PendingOwnerStillListed(const PendingEntry& entry);
// The end of the sentence that tells a teacher about to delete students what goes with them: what
// of theirs still waits to be written (", and so is 1 record still waiting in RECORDS.PND to be
// written"); empty when nothing waits.
std::string PendingGoesTooText(const PendingCount& count);
// With the folder's lock held: removes from both pending files what waits for that student number
// (-1: everything). False with the file that could not be rewritten in `failedFile` and why.
bool RemovePendingOf(int16_t student, std::string& failedFile, std::string& error);
// With the folder's lock held: the records waiting for that student number (when `onlyOwner` is
// given, those kept under that name alone) are now the new name's, so a renamed student's work is
// still written.
bool RenamePendingOwner(int16_t student, const std::string& newName, std::string& error,
                        const std::string& onlyOwner = {});

// While one lives, the pending files are not written when the folder's lock is taken: deleting
// students removes what of theirs waits there, rather than writing it first and erasing it after.
class PendingWritesHeld {
  public:
    PendingWritesHeld();
    ~PendingWritesHeld();
    PendingWritesHeld(const PendingWritesHeld&) = delete;
    PendingWritesHeld& operator=(const PendingWritesHeld&) = delete;
};

// ---- Saving a record of the logged-in student ---------------------------------------------------

// What became of a record handed to SaveStudentRecord: written, waiting in the pending file, or not
// saved at all.
enum class SaveOutcome { Written, Kept, NotSaved };
// Writes one record of the logged-in student into its data file with the folder's lock held, as
// both writers do (RECORDS.DAT through RECORDS.PND, Diag.dat through Diag.PND): under the lock the
// student list is checked first, and `write` writes this one only once the records waiting in the
// pending file have gone in ahead of it as the lock was taken (a pending file named otherwise is a
// fault that ends the program). While another program holds the folder it waits up to 45 seconds; a
// failure that waiting cannot cure is said at once, with its cause; either way the person may try
// again, or give up, and the record then waits in the pending file, named for its student.
// Nothing is written or kept under a number the list now gives to someone else, or to nobody: a
// renamed student is asked whether the new name is theirs, and otherwise the log-in ends and the
// person is told that `lost` ("this work cannot be recorded") and why.
using RecordWrite = std::function<bool(const std::string& record, std::string& error)>;
SaveOutcome SaveStudentRecord(const std::string& pendingName, const std::string& record,
                              const std::string& lost, const RecordWrite& write);

// ---- What the person is told about changes made under the folder's lock -------------------------

// Shows the message (an OK button alone) now, or, while this program holds the folder's lock, as
// soon as it lets go of it: another program waiting for the folder never waits on a person.
void SayWhenFolderFree(const std::string& prompt, int style);
// Says the messages held back while the lock was held, then how many records kept earlier in the
// pending files have been written since the last time, and how many were dropped because their
// students left the list. Every change made under the folder's lock does so as it ends, in the
// window that made it, unless a DeferFolderNews is alive.
void ReportPendingWritten();
// While one lives (a window reading the folder as it loads, before it shows), what changes tell is
// kept for a later ReportPendingWritten, made once the window shows.
class DeferFolderNews {
  public:
    DeferFolderNews();
    ~DeferFolderNews();
    DeferFolderNews(const DeferFolderNews&) = delete;
    DeferFolderNews& operator=(const DeferFolderNews&) = delete;
};

} // namespace records
