#pragma once
// The record files of the data folder and the activity-record writers. Every file is a plain
// run of fixed-length records, one byte per character, no header and no line ends; other
// programs read and write the same files, so the layouts here are byte-exact contracts.
// No widget code: the windows of the records module sit on top of this.
#include "records/chosenrow.h"
#include "records/sharedfolder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- State owned by the records module ----------------------------------------------------

// Folder of every data file, ending in a separator.
extern std::string& gDataPath;
// The records made during this run: activity record, kind letter, five-digit clock stamp.
extern std::string (&gSessionRecords)[101];
extern int16_t& gSessionRecordCount;
// Items of the current record listing and their number (also filled by the session listing).
extern std::string (&gRecordListItems)[1001];
extern int16_t& gRecordListCount;

// ---- File names and layouts -----------------------------------------------------------------

inline constexpr int kActivityRecordLength = 25;
inline constexpr int kStudentRecordLength = 25;
inline constexpr int kNetworkStudentRecordLength = 31;
inline constexpr int kClassRecordLength = 32;
inline constexpr int kSessionLineLength = 31;
inline constexpr int kMaxSessionRecords = 100;

inline const std::string kRecordsFile = "RECORDS.DAT";
inline const std::string kRecordsWorkFile = "RECORDS.TMP";
inline const std::string kStudentsFile = "STUDENTS.DAT";
inline const std::string kStudentsWorkFile = "STUDENTS.TMP";
inline const std::string kClassesFile = "CLASSES.DAT";

// The path of a data file: gDataPath (the program folder in single-user mode, its parent in
// network mode; the menu sets it, tests point it at a temporary folder) and the name.
std::string DataFile(const std::string& name);

// The text followed by spaces and cut to exactly width characters.
std::string PadField(const std::string& text, int width);
// The first 21 characters of the text: the name field of a student record.
std::string NameField(const std::string& text);
// Digits of a whole number with at least `digits` places ("07", "012"); a minus sign for a
// negative number, so that such a record fails its length check instead of being stored.
std::string ZeroPadded(int32_t value, int digits);
// The day as "mmddyy".
std::string RecordDate();
// "Failed in attempt to read file X (cause).": the words every reader of a data file says a file it
// could not read in.
std::string ReadFailureText(const std::string& fileName, const std::string& cause);
// The number followed by the word for one or for many of it ("1 byte", "3 bytes"), for messages.
std::string Counted(int64_t n, std::string_view one, std::string_view many);
// The word for one or for many, chosen by the count as Counted chooses it: the verb that agrees
// with a counted subject ("was", "were"; "its student is", "their students are").
std::string OneOrMany(int64_t n, std::string_view one, std::string_view many);
// Numeric value of a fixed field: blanks anywhere are ignored ("07", " 7", "7 " are all 7).
int16_t FieldNumber(const std::string& field);
// Whether a fixed field holds a number: digits, blanks around or between them allowed.
bool IsNumberField(std::string_view field);

// ---- Activity records -----------------------------------------------------------------------

// Whether the records of the logged-in student are kept: record keeping on and a student logged in
// (in network mode, of a class). A mode other than single user or network cannot be right and ends
// the program.
bool StudentRecordsKept();

// Minutes from gStartTime to clock reading `now` (seconds since midnight), 1 to 999.
int32_t ElapsedMinutes(double now);
// The 25-character activity record of the current log-in for these numbers.
std::string BuildActivityRecord(int32_t unitField, int32_t lessonField, int32_t attempted, int32_t correct,
                                int32_t minutes);

// A session line whose record did not reach RECORDS.DAT carries one more character after its 31:
// the record waits in RECORDS.PND, or it was not saved at all.
inline constexpr char kSessionRecordKept = 'K';
inline constexpr char kSessionRecordNotSaved = 'N';

// Counts wider than their three-digit fields are stored as 999, so the record keeps its length.
void SavePracticeRecord();
void SaveTestRecord();
// Appends the record of the logged-in student to RECORDS.DAT through records::SaveStudentRecord:
// after the waiting records, or into RECORDS.PND when the person gives up on the folder; never
// under a number the student list now gives to someone else.
records::SaveOutcome AppendRecord(const std::string& record);
// The session lines of these records, kept earlier in RECORDS.PND and now written, no longer say
// that they wait.
void NoteSessionRecordsWritten(const std::vector<std::string>& records);
// With the folder's lock held: the records added to RECORDS.DAT, on disk, after the last record
// that can be read. Part of a record at the very end (an append cut short) is written over;
// anything longer that cannot be read is kept, and the records go after it, where the reader
// finds them. A file that ends in a whole record is not read through: the cost of a save does
// not grow with the file. A failure leaves no part of them behind.
bool AppendActivityRecords(const std::vector<std::string>& list, std::string& error);

// ---- Reading the activity records ---------------------------------------------------------------

// Whether the first 12 bytes read as the start of an activity or a diagnostic record, which both
// begin alike: a product code of a capital letter and a capital letter or digit, class and student
// numbers (blanks around the digits allowed) and a date "mmddyy" of six digits with a month 01-12
// and a day 01-31.
bool IsRecordHead(std::string_view bytes);
// Whether bytes too few for a record begin as a record begins: at least its product code, and as far
// as they go (up to the date's end) what a record's first bytes could be. What is left of a record
// cut short reads so.
bool BeginsAsRecord(std::string_view bytes);
// Whether 25 bytes read as an activity record: the head, then numbers in every field. Bytes
// shifted out of place fail.
bool IsActivityRecord(std::string_view bytes);
// Whether the byte could stand at that place (from 0) of a record's head, of an activity record: what
// is left of a record that lost bytes fits the places of its first bytes, or of its last ones.
bool FitsRecordHead(size_t position, char byte);
bool FitsActivityRecord(size_t position, char byte);
// How much bytes that read as a record look like one this course writes, as a number of marks:
// class and student numbers from 1, and this course's product code "C1", which outweighs all the
// other marks together. Of readings of the same bytes that leave damage as likely, the reader keeps
// those that weigh most by it.
int RecordHeadLikeness(std::string_view bytes);
// The same for an activity record, with the marks of its counts: no more problems right than
// tried, a minute or more, and unit and lesson fields such as the records of a course hold; this
// course's code is no mark on a record with a unit or lesson this course never writes.
int ActivityRecordLikeness(std::string_view bytes);

// What a reading of a record file found that does not read as records.
struct RecordsDamage {
    // Records that could not be read: in the runs of bytes that do not read as records, each
    // record's length of them that holds any text (a record zeroed in part included), and text too
    // short for a record that begins as a record begins (a record cut short), wherever it lies.
    int32_t records = 0;
    // Zeros too few to have held a record, in a run that held no record's length of zeros before
    // them: they belong to no record.
    int64_t strayBytes = 0;
    // Bytes of zeros alone, a record's length or more of them, which no record holds: a crash may
    // have zeroed records there, or a file's end that never held any.
    int64_t zeroedBytes = 0;
    // Other text too short for a record, and the number of places it lies in: it may be what is left
    // of a record that lost its first bytes, or stray bytes.
    int64_t remnantBytes = 0;
    int32_t remnants = 0;
    bool any() const { return records > 0 || strayBytes > 0 || zeroedBytes > 0 || remnantBytes > 0; }
    bool operator==(const RecordsDamage&) const = default;
};
// What a reading of RECORDS.DAT found that does not read as records.
using ActivityRecordsDamage = RecordsDamage;
// The damage in words that agree with its counts: "1 record in it could not be read, and 3 bytes
// in it belong to no record". `alsoFound`, when given, is told as one more part of the same account.
std::string RecordsDamageText(const RecordsDamage& damage, const std::string& alsoFound = {});

// With the folder's lock held: hands each record of RECORDS.DAT to `visit` in file order. Where
// the bytes do not read as a record, the reading moves on a byte at a time until a record can
// be recognised again, so that a whole record is found after a run of stray bytes of any length.
// Readings of bytes that overlap cannot all be records: those kept leave the likeliest damage, by the
// one measure of weighing.h. So a whole record gives way only where a history of writes and damage at
// least as likely leaves the same bytes.
// What the reading passed over is counted in `damage`, and never handed on. False, with the cause in
// `error`, when the file could not be opened or read.
bool ReadActivityRecords(const std::function<void(const std::string& record)>& visit,
                         ActivityRecordsDamage& damage, std::string& error);
// Tells the teacher that the data file is damaged, in words that agree with the counts, and then
// `stillWorks`, what goes on as usual: once per run for the same damage of a file, again when it
// changes. Said once the folder's lock is let go. `alsoFound`, when given, is damage found among
// the records that could be read ("it holds 2 damaged records of this student ..."), told in the
// same message as one account. True when the message was given.
bool ReportRecordsDamage(const std::string& fileName, const RecordsDamage& damage,
                         const std::string& stillWorks, const std::string& alsoFound = {});
// The same for RECORDS.DAT.
bool ReportActivityRecordsDamage(const ActivityRecordsDamage& damage, const std::string& alsoFound = {});

// A rewrite made while the caller holds the data folder's lock; it names the file that it could
// not rewrite and why, and says (`unreadable`) when it was reading the file that failed.
using LockedRewrite = std::function<bool(std::string& failedFile, std::string& error, bool& unreadable)>;
// Removes the records of one student number (mode 1) or all records (mode 2) from RECORDS.DAT
// with the data folder's lock held, for a delete of students: every reading of that number, those that
// gave way to a record too, but for the bytes it shares with another reading kept; then rebuilds the lesson
// status and has the menu redraw its lesson side at once (RecordsLinks::refreshLessonDisplay). `alongside`,
// when given, is made under the same hold of the lock, so that the records and what goes with them are erased
// together. Returns false when a file could not be rewritten (a message with the cause has been shown;
// RECORDS.DAT is then as it was, unless `alongside` failed after it was rewritten).
bool EraseStudentRecords(int16_t student, int16_t mode, const LockedRewrite& alongside = {});
// Changed: the file no longer holds the results as the list showed them; nothing was changed.
enum class EraseResult { Erased, NotMeant, Changed, Failed };
// Removes the records of one student read, as a list of them shows them (readings that gave way are
// kept), under the same hold of the lock
// as `stillMeant` (the check of the row the teacher chose, chosenrow.h) and only when it says the
// row still holds its student; NotMeant changes nothing and says nothing. A check that cannot be
// made is said once the folder's lock is let go, and nothing is changed.
EraseResult EraseCheckedStudentRecords(int16_t student, const RowCheck& stillMeant);

// ---- Fixed-record files -----------------------------------------------------------------------

namespace records {

enum class Access { Shared, Exclusive };

// What a piece of a record file is, as the reading of it finds it: a record (a reading read as one);
// bytes that no reading holds; or a reading that gave way to a record it overlaps, which may have been
// written whole.
enum class PieceKind { Record, Damage, GaveWay };

// A file of fixed-length records: a missing file is created empty, record n (from 1) lies at
// byte (n - 1) * length, and an exclusive open fails while another program holds the file.
class RecordFile {
  public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool open(const std::string& path, int recordLength, Access access);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // Whole records in the file; a partial last record does not count.
    int32_t count() const;
    // Record n, or nothing when it lies beyond the end of the file.
    std::optional<std::string> read(int32_t n) const;
    // Hands every whole record to `visit` in file order, reading a block at a time, until
    // `visit` returns false. False when a read failed.
    bool forEach(const std::function<bool(const std::string& record)>& visit) const;
    // Writes record n (padded or cut to the record length). A write that fails leaves no part
    // of the record beyond the old end of the file (a disk that filled up part-way).
    bool write(int32_t n, const std::string& record);
    // Writes the bytes from byte `at` on, as write does a record.
    bool writeAt(int64_t at, const std::string& bytes);
    // Writes the bytes from byte `at` on, where nothing that reads as a record lies, and puts them
    // on the disk; a failure cuts the file back to `at`, so that no part of them stays behind.
    bool appendAt(int64_t at, const std::string& bytes);
    // Puts what was written on the disk. When that fails, whatever was added beyond the end
    // the file had when it was opened is cut off again.
    bool flush();
    // Cuts off whatever was added beyond the end the file had when it was opened.
    void dropAdded() { cutTo(sizeAtOpen_); }
    // The text of the last failure, for messages.
    const std::string& error() const { return error_; }

  private:
    // Writes the bytes at that offset, or makes a write fault of the test seam come about there.
    bool writeBytes(int64_t at, const std::string& bytes);
    int64_t size() const;
    void cutTo(int64_t size);
    int fd_ = -1;
    int length_ = 0;
    int64_t sizeAtOpen_ = 0;
    // Why the file could not be opened for writing, when it was opened for reading only.
    std::string writeError_;
    std::string path_;
    mutable std::string error_;
};

// Every whole record of the file in order; nothing (and the cause in `error`) when it cannot be
// opened or read. A missing file is created empty.
std::optional<std::vector<std::string>> ReadAllRecords(const std::string& path, int recordLength,
                                                       Access access = Access::Shared,
                                                       std::string* error = nullptr);

// With the data folder's lock held (sharedfolder.h): replaces the whole file with these records
// through a new file renamed over it, so a crash leaves either the old file or the new one.
// False (the old file untouched, the cause in `error`) on failure.
bool ReplaceFile(const std::string& path, const std::vector<std::string>& records, int recordLength,
                 std::string* error = nullptr);

// With the data folder's lock held: writes records 1 to k of the file in place, keeping whatever
// lies beyond them.
bool WriteRecordsInPlace(const std::string& path, const std::vector<std::string>& records, int recordLength,
                         std::string* error = nullptr);

// Writes all the bytes at that offset of an open file.
bool WriteAllAt(int fd, const std::string& bytes, int64_t offset);

// Test seam: a check run before each write; a number other than 0 makes that write fail with
// that error number (true: EPERM), as a full disk (ENOSPC) or a read-only folder (EROFS) would.
// A record written beyond the end of its file is then written in part, as on a disk that fills
// up part-way through it.
using WriteFault = std::function<int(const std::string& path)>;
void setWriteFault(WriteFault fault);
int WriteFaultFor(const std::string& path);

// A field by which a record of this course is told from other programs' and courses': where it lies
// in the record, its width, and whether the bytes there are what this course writes.
struct OwnField {
    size_t at;
    size_t width;
    bool (*written)(std::string_view value);
};

// A data file whose records are told by their layout, so that a reading finds them again after
// damage as it does in RECORDS.DAT.
struct RecordLayout {
    std::string name;
    int length;
    bool (*isRecord)(std::string_view bytes);
    // How much bytes that read as a record look like one this course writes (RecordHeadLikeness).
    int (*likeness)(std::string_view bytes);
    // Whether a byte could stand at that place of a record (FitsActivityRecord).
    bool (*fits)(size_t position, char byte);
    // The fields that tell a record of this course: its product code, and what else it writes.
    std::vector<OwnField> ownFields;
};
// The fields of its product code, which both layouts share.
std::vector<OwnField> OwnCodeFields();
// RECORDS.DAT as every reader and writer of it reads it.
RecordLayout ActivityLayout();
// With the data folder's lock held: the file held for this program alone and each of its records
// handed to `visit` in file order, as ReadActivityRecords reads RECORDS.DAT.
bool ReadRecords(const RecordLayout& layout, const std::function<void(const std::string& record)>& visit,
                 RecordsDamage& damage, std::string& error);
// A reading of bytes of a file as a record: where it starts, its bytes, whether it was read as a record
// (or gave way to one it overlaps), and whether it shares bytes with another reading (a record, with a
// reading that gave way to it: it cannot be written over without them).
struct FoundReading {
    int64_t at;
    std::string bytes;
    bool read;
    bool shared;
};
// With the data folder's lock held, and the file held for this program alone by the caller: each
// reading of the file handed to `visit` in the order of where it starts, found as ReadRecords finds
// the records, and in `appendAt` where the next record goes when nothing is written but it: after the
// last record that can be read, over part of a record at the very end, never over bytes that could be
// read or that belong to a reading that gave way.
bool LocateReadings(const RecordLayout& layout, const std::function<void(const FoundReading& reading)>& visit,
                    int64_t& appendAt, std::string& error);
// The same for the records read alone.
bool LocateRecords(const RecordLayout& layout,
                   const std::function<void(int64_t at, const std::string& record, bool shared)>& visit,
                   int64_t& appendAt, std::string& error);
// With the data folder's lock held, the file held for this program alone by the caller: where the
// records `added` go at the end of the file. Where LocateReadings puts the next record, when the file
// with them written there reads every record it reads now where it stands and each of them where it is
// written: bytes written over what is left at the very end can change how the bytes before them weigh.
// Otherwise after the end of the file, where no byte is changed.
bool AppendPosition(const RecordLayout& layout, const std::string& added, int64_t& at, std::string& error);
// With the data folder's lock held: the data file and its work copy both rewritten without what
// `drop` names, asked once for each in file order: a record, a run of bytes that no reading holds, or a
// reading that gave way (whole). A byte that readings hold goes only when `drop` names every reading
// that holds it: a record dropped leaves the bytes it shares with a reading kept, which may be a record
// written whole that is read once the reading that hid it is gone. `failedFile` names the file that could
// not be rewritten, and `unreadable`, when given, is set when the data file itself could not be
// opened or read; `damage`, when given, receives what the sweep found that does not read as records,
// once the whole file was swept.
bool RewriteWithout(const RecordLayout& layout, const std::string& workName,
                    const std::function<bool(const std::string& bytes, PieceKind kind)>& drop,
                    std::string& failedFile, std::string& error,
                    std::optional<RecordsDamage>* damage = nullptr, bool* unreadable = nullptr);
// Which readings of a student a rewrite takes: the records read (what a list of them shows), or every
// reading of the student, those that gave way too (a delete, so that nothing of the student is left
// for whoever is given the number next).
enum class Readings { Read, All };
// The `drop` of RewriteWithout that takes those readings of the student number (bytes 5-6, read as a
// number), and nothing else: bytes that do not read as records are kept, whose they were cannot be told.
std::function<bool(const std::string& bytes, PieceKind kind)> ReadingsOfStudent(int16_t student,
                                                                                Readings which);

// The first line of the message after a save of a record in `dataName` failed: a folder held
// through the whole wait, or the cause that waiting could not cure, in words.
std::string SaveFailure(const LockedOutcome& outcome, const std::string& dataName);
// Message of a failed rewrite of a data file, with the cause when known, shown before the caller
// gives up.
void ShowRewriteFailure(const std::string& fileName, const std::string& cause = {});
// The same for a change that waited in vain for the folder, or failed for another cause; one that could
// not read the file (`unreadable`) says so, as the readers of the file do.
void ShowRewriteFailure(const std::string& fileName, const LockedOutcome& outcome, bool unreadable = false);

} // namespace records
