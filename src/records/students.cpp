#include "records/students.h"

#include "engine/globals.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/chosenrow.h"
#include "records/diagfile.h"
#include "records/recordfiles.h"
#include "records/reset.h"
#include "records/sharedfolder.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gStudentList[100]{};
    std::string gClassList[100]{};
    std::string gStudentPassword{};
    // The logged-in student was chosen from a student list.
    bool gListedLogIn = false;
    // The name field the student logged in with; gStudentName may since have taken another.
    std::string gLogInName{};
    // The log-in window is to open again: the log-in ended.
    bool gLogInAgain = false;
};
State state;

} // namespace

std::string (&gStudentList)[100] = state.gStudentList;
std::string (&gClassList)[100] = state.gClassList;
std::string& gStudentPassword = state.gStudentPassword;

namespace {

constexpr const char* kCrLf = "\r\n";

std::string studentsPath() {
    return DataFile(kStudentsFile);
}

int16_t recordNumber(const std::string& record) {
    return FieldNumber(record.substr(21, 2));
}

// The file's bytes into `bytes`; 0, or the errno of the failure. A file longer than `longest`
// bytes is not read: `bytes` then holds nothing and `tooLong` its length, so a huge file is named
// without being read whole.
int readWholeFile(const std::string& path, std::string& bytes, int64_t longest, int64_t& tooLong) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {};
    int failure = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (failure == 0 && st.st_size > longest) {
        tooLong = st.st_size;
        ::close(fd);
        return 0;
    }
    char block[65536];
    while (failure == 0) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failure = errno;
        if (got <= 0) break;
        bytes.append(block, size_t(got));
        if (int64_t(bytes.size()) > longest) {
            tooLong = int64_t(bytes.size());
            bytes.clear();
            break;
        }
    }
    ::close(fd);
    return failure;
}

// Where the file is, as the person who puts it there would write it ("/srv/room12/CLASSES.DAT",
// not ".../room12/calvexa/../CLASSES.DAT").
std::string fullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    return error ? std::filesystem::path(path).lexically_normal().string() : full.string();
}

// What is wrong with the bytes of a file of `length`-byte records, or nothing.
std::string layoutFault(const std::string& bytes, int length, int64_t tooLong, int64_t longest) {
    if (tooLong > 0)
        return "it is " + std::to_string(tooLong) + " bytes long, more than its longest list (" +
               std::to_string(longest) + " bytes)";
    if (bytes.find_first_of("\r\n") != std::string::npos)
        return "it holds line ends (CR or LF characters). Its records must follow one another with no line "
               "ends";
    if (bytes.size() % size_t(length) != 0)
        return "its length, " + Counted(int64_t(bytes.size()), "byte", "bytes") +
               ", is not a whole number of " + std::to_string(length) + "-byte records";
    return {};
}

std::vector<std::string> splitRecords(const std::string& bytes, int length) {
    std::vector<std::string> records;
    for (size_t at = 0; at + size_t(length) <= bytes.size(); at += size_t(length))
        records.push_back(bytes.substr(at, size_t(length)));
    return records;
}

// A list file that the school's administrator prepares, read as it stands: its records, or nothing
// with `problem` naming the file, where it was looked for and what is wrong. The program never
// creates it, and a file typed with line ends, cut short or longer than its longest list is
// reported rather than misread.
std::optional<std::vector<std::string>> readPreparedFile(const std::string& name, int length, int maxRecords,
                                                         std::string& problem) {
    const std::string path = DataFile(name);
    const std::string full = fullPath(path);
    const std::string where = std::string(kCrLf) + kCrLf + "File: " + full;
    const int64_t longest = int64_t(maxRecords) * length;
    std::string bytes;
    int64_t tooLong = 0;
    const int failure = readWholeFile(path, bytes, longest, tooLong);
    if (failure == ENOENT) {
        problem = "The file " + name + " was not found." + kCrLf + kCrLf + "It was looked for at:" + kCrLf +
                  full + kCrLf + kCrLf +
                  "The school's administrator prepares this file; the program does not create it.";
    } else if (failure != 0) {
        problem = ReadFailureText(name, std::strerror(failure)) + where;
    } else if (const std::string fault = layoutFault(bytes, length, tooLong, longest); !fault.empty()) {
        problem = "The file " + name + " cannot be read: " + fault + "." + where;
    }
    if (!problem.empty()) return std::nullopt;
    return splitRecords(bytes, length);
}

// Whether a record reads as a row of the single-user list: a name without control characters, any
// number field (a damaged number is reported when that student logs in), and the class 99 that
// every row of the list carries.
bool singleUserRecord(const std::string& record) {
    for (size_t i = 0; i < size_t(kNameWidth); ++i)
        if (static_cast<unsigned char>(record[i]) < 32) return false;
    return record.compare(23, 2, "99") == 0;
}

// The single-user list file, read and checked: its records, or nothing with `problem` the message
// that names the file, where it is and what is wrong (with the cause of a failed read). A missing
// list is an empty one, and an empty file is made in its place. A file that is not in this list's
// layout (a class's student list of network mode, a damaged file) is never changed.
std::optional<std::vector<std::string>> readStudentFile(std::string& problem) {
    const std::string path = studentsPath();
    const std::string where = std::string(kCrLf) + kCrLf + "File: " + fullPath(path);
    const int64_t longest = int64_t(kMaxStudents) * kStudentRecordLength;
    std::string bytes;
    int64_t tooLong = 0;
    int failure = readWholeFile(path, bytes, longest, tooLong);
    if (failure == ENOENT) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        failure = fd < 0 ? errno : 0;
        if (fd >= 0) ::close(fd);
        if (failure != 0) {
            problem = "Failed in attempt to read file " + kStudentsFile +
                      ": it is missing and cannot be made (" + std::strerror(failure) + ")." + where;
            return std::nullopt;
        }
    }
    if (failure != 0) {
        problem = ReadFailureText(kStudentsFile, std::strerror(failure)) + where;
        return std::nullopt;
    }
    std::string fault = layoutFault(bytes, kStudentRecordLength, tooLong, longest);
    std::vector<std::string> records = splitRecords(bytes, kStudentRecordLength);
    for (size_t i = 0; fault.empty() && i < records.size(); ++i)
        if (!singleUserRecord(records[i]))
            fault = "record " + std::to_string(i + 1) +
                    " does not read as a row of the student list (a name of 21 characters, a number and "
                    "the class 99)";
    if (fault.empty()) return records;
    problem = "The file " + kStudentsFile + " cannot be used: " + fault + "." + kCrLf + kCrLf +
              "It is not a student list of single-user mode (a class's student list of network mode, for "
              "one, has 31-byte records), so the program neither lists nor changes it." +
              where;
    return std::nullopt;
}

// The class lists of network mode as the administrator left them.
std::optional<std::vector<std::string>> readNetworkStudentFile(std::string& problem) {
    return readPreparedFile(kStudentsFile, kNetworkStudentRecordLength, kMaxClasses * kMaxStudents, problem);
}

int16_t networkClassNumber(const std::string& record) {
    return FieldNumber(record.substr(23, 2));
}

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

// Runs the change with the folder's lock held and hands its outcome to a caller that asks for it.
bool changeLocked(const std::function<bool(std::string& error)>& work, records::LockedOutcome* outcome) {
    const records::LockedOutcome result = records::RunLocked(work);
    if (outcome) *outcome = result;
    return result.done;
}

// The name field of a record that gives the same name as `name` (NamesClash), the records of the
// number `own` left out; nothing when no other student has it.
std::optional<std::string> nameHolder(const std::vector<std::string>& records, const std::string& name,
                                      int16_t own = -1) {
    for (const std::string& r : records)
        if (recordNumber(r) != own && NamesClash(r, name)) return NameField(r);
    return std::nullopt;
}

// Whether the record of that number still holds the student the teacher chose by that name.
bool stillListed(const std::vector<std::string>& records, int16_t number, const std::string& seenName) {
    for (const std::string& r : records)
        if (recordNumber(r) == number) return SameStudentName(r, seenName);
    return false;
}

} // namespace

std::string MakeStudentRecord(const std::string& name, int16_t number) {
    return PadField(name, kNameWidth) + PadField(std::to_string(number), 2) + PadField("99", 2);
}

bool StudentNumberExists(int16_t number) {
    std::string problem;
    const auto all = readStudentFile(problem);
    if (!all) return false;
    for (const std::string& r : *all)
        if (recordNumber(r) == number) return true;
    return false;
}

bool SameStudentName(const std::string& a, const std::string& b) {
    return PadField(a, kNameWidth) == PadField(b, kNameWidth);
}

namespace {

// How the log-in list (the log-in window's, in its font) draws each byte, drawn once a run: which
// bytes show blank or not at all is its font's own.
const std::array<platform::RowByteLook, 256>& logInListLooks() {
    static const auto looks = platform::ListRowByteLooks(kLogInListFont);
    return looks;
}

} // namespace

bool NamesClash(const std::string& a, const std::string& b) {
    // On the log-in list a run of blanks between words shows as no more than a slightly wider gap,
    // and a byte the list draws as a blank or as nothing shows as a space or not at all, so a student
    // could pick a name that differs from hers only there: the key reads each such byte as the list
    // shows it and keeps one blank of each run. It is taken of the 21 characters the name field
    // stores, as the list shows them.
    const auto key = [](const std::string& name) {
        std::string shown;
        for (char ch : platform::Left(name, kNameWidth))
            switch (logInListLooks()[static_cast<unsigned char>(ch)]) {
            case platform::RowByteLook::Ink:
                shown += ch;
                break;
            case platform::RowByteLook::Blank:
                shown += ' ';
                break;
            case platform::RowByteLook::Nothing:
                break;
            }
        std::string words;
        for (char ch : platform::Trim(shown))
            if (ch != ' ' || !words.ends_with(' ')) words += ch;
        return platform::UCase(words);
    };
    return key(a) == key(b);
}

std::optional<bool> NameInStudentFile(const std::string& name, int16_t own, std::string& problem) {
    bool given = false;
    bool unreadable = false;
    const records::LockedOutcome outcome = records::RunLocked([&](std::string& error) {
        const auto all = readStudentFile(error);
        unreadable = !all;
        if (!all) return false;
        given = nameHolder(*all, name, own).has_value();
        return true;
    });
    if (outcome.done) return given;
    // The list's own message says what is wrong with the file; a folder that could not be taken is
    // named with its cause.
    problem = unreadable ? outcome.error : ReadFailureText(kStudentsFile, outcome.error);
    return std::nullopt;
}

std::string StudentRow(const std::string& record) {
    return NameField(record) + kRowGap + record.substr(21, 2);
}

std::optional<std::vector<std::string>> ReadStudentRows(std::string& problem) {
    const auto all = readStudentFile(problem);
    if (!all) return std::nullopt;
    std::vector<std::string> rows;
    for (const std::string& r : *all)
        rows.push_back(StudentRow(r));
    return rows;
}

AddResult FileAddStudent(const std::string& studentnam, records::LockedOutcome* outcome,
                         std::string* nameNow) {
    AddResult result = AddResult::WriteFailed;
    // The name is checked, and the number chosen, under the hold of the folder's lock that writes
    // them, so two programs adding at once never give out the same name or the same number.
    changeLocked(
        [&](std::string& failure) {
            const auto all = readStudentFile(failure);
            if (!all) return false;
            if (const auto holder = nameHolder(*all, studentnam)) {
                if (nameNow) *nameNow = *holder;
                result = AddResult::NameTaken;
                return true;
            }
            bool used[kMaxStudents + 2] = {};
            for (const std::string& r : *all) {
                const int16_t number = recordNumber(r);
                if (number >= 1 && number <= kMaxStudents) used[number] = true;
            }
            int16_t n = 1;
            while (n <= kMaxStudents && used[n])
                ++n;
            if (n > kMaxStudents || all->size() >= size_t(kMaxStudents)) {
                result = AddResult::ListFull;
                return true;
            }
            records::RecordFile file;
            if (!file.open(studentsPath(), kStudentRecordLength, records::Access::Shared) ||
                !file.write(int32_t(all->size()) + 1, MakeStudentRecord(studentnam, n)) || !file.flush()) {
                failure = file.error();
                return false;
            }
            result = AddResult::Added;
            return true;
        },
        outcome);
    return result;
}

StudentFileChange FileDeleteStudent(int16_t studentnum, int16_t deletecase, const std::string& seenName,
                                    records::LockedOutcome* outcome) {
    if (deletecase != 1 && deletecase != 2) return StudentFileChange::Done;
    bool changed = false;
    const bool done = changeLocked(
        [&](std::string& failure) {
            const auto all = readStudentFile(failure);
            if (!all) return false;
            if (deletecase == 2)
                return records::ReplaceFile(studentsPath(), {}, kStudentRecordLength, &failure);
            changed = !seenName.empty() && !stillListed(*all, studentnum, seenName);
            if (changed) return true;
            std::vector<std::string> kept;
            for (const std::string& r : *all)
                if (recordNumber(r) != studentnum) kept.push_back(r);
            // STUDENTS.TMP keeps its old tail, as other tools reading it expect.
            return records::WriteRecordsInPlace(DataFile(kStudentsWorkFile), kept, kStudentRecordLength,
                                                &failure) &&
                   records::ReplaceFile(studentsPath(), kept, kStudentRecordLength, &failure);
        },
        outcome);
    return !done     ? StudentFileChange::Failed
           : changed ? StudentFileChange::ListChanged
                     : StudentFileChange::Done;
}

StudentFileChange FileEditStudent(int16_t studentnum, const std::string& Newstudentnam,
                                  const std::string& seenName, records::LockedOutcome* outcome,
                                  std::string* nameNow) {
    bool changed = false;
    bool taken = false;
    const bool done = changeLocked(
        [&](std::string& failure) {
            auto all = readStudentFile(failure);
            if (!all) return false;
            changed = !seenName.empty() && !stillListed(*all, studentnum, seenName);
            if (changed) return true;
            // The student's own name, in any letter case, is not another student's.
            const auto holder = nameHolder(*all, Newstudentnam, studentnum);
            taken = holder.has_value();
            if (taken && nameNow) *nameNow = *holder;
            if (taken) return true;
            std::string oldName;
            for (std::string& r : *all)
                if (recordNumber(r) == studentnum) {
                    oldName = NameField(r);
                    r = PadField(Newstudentnam, kNameWidth) + r.substr(kNameWidth);
                }
            // The student's records waiting to be written follow the name, so they are still
            // written under it; they go back to the old name when the list cannot be changed.
            if (!records::RenamePendingOwner(studentnum, Newstudentnam, failure)) return false;
            if (records::ReplaceFile(studentsPath(), *all, kStudentRecordLength, &failure)) return true;
            std::string ignored;
            records::RenamePendingOwner(studentnum, oldName, ignored);
            return false;
        },
        outcome);
    return !done     ? StudentFileChange::Failed
           : changed ? StudentFileChange::ListChanged
           : taken   ? StudentFileChange::NameTaken
                     : StudentFileChange::Done;
}

namespace {

// Whether a removal is still meant: the row still holds the student the teacher chose (mode 1), or
// the list can be read (mode 2: a file in another layout is never cleared, nor its records erased).
// Nothing, with the message in `problem`, when the list cannot be read.
std::optional<bool> removalMeant(int16_t number, int16_t mode, const std::string& seenName,
                                 std::string& problem) {
    if (mode == 1) return StudentStillListed(number, seenName, problem);
    if (!readStudentFile(problem)) return std::nullopt;
    return true;
}

// Under one hold of the folder's lock: the check, then the records, diagnostic results and waiting
// records of one student (mode 1) or of every student (mode 2), then the names.
StudentRemoval removeWithData(int16_t number, int16_t mode, const std::string& seenName) {
    StudentRemoval removal;
    const records::PendingWritesHeld held;
    const RowWorkOutcome row = RunLockedForRow(
        [&](std::string& problem) { return removalMeant(number, mode, seenName, problem); },
        [&](std::string&) {
            if (!EraseStudentData(number, mode))
                removal.result = Removal::DataKept;
            else
                removal.result =
                    FileDeleteStudent(number, mode, seenName, &removal.outcome) == StudentFileChange::Done
                        ? Removal::Done
                        : Removal::NamesKept;
            return true;
        });
    if (row.studentGone)
        removal.result = Removal::ListChanged;
    else if (!row.outcome.done)
        removal = {Removal::NotStarted, row.outcome};
    return removal;
}

} // namespace

StudentRemoval RemoveStudentAndData(int16_t number, const std::string& seenName) {
    return removeWithData(number, 1, seenName);
}

StudentRemoval RemoveAllStudentsAndData() {
    return removeWithData(0, 2, {});
}

std::optional<bool> StudentStillListed(int16_t number, const std::string& seenName, std::string& error) {
    const auto all = readStudentFile(error);
    if (!all) return std::nullopt;
    return stillListed(*all, number, seenName);
}

namespace {

// Tells the teacher what `change` another program has made to the student list since it was shown
// here, that `nothingDone`, and that the list shown has been read again.
void sayStudentListChanged(const std::string& change, const std::string& nothingDone) {
    platform::MsgBox("Another program has changed the student list since it was shown here: " + change + "." +
                         kCrLf + kCrLf + nothingDone + " The list has been read again.",
                     platform::vbOKOnly | platform::vbExclamation);
}

} // namespace

void ShowStudentListChanged(const std::string& seenName, const std::string& nothingDone) {
    const std::string name = platform::Trim(seenName);
    sayStudentListChanged(name.empty() ? "a row shown without a name is now a student's"
                                       : name + " is no longer in that row",
                          nothingDone);
}

void ShowStudentNameTakenElsewhere(const std::string& nameNow) {
    sayStudentListChanged("it has given the name \"" + platform::Trim(nameNow) + "\" to a student",
                          "Nothing was changed.");
}

void NoteListedLogIn() {
    state.gListedLogIn = true;
    state.gLogInName = gStudentName;
}

bool ListedStudentLoggedIn() {
    return state.gListedLogIn && (gversion == 2 || gversion == 3) && gRecordKeepingEnabled == 1;
}

std::optional<std::string> ListedNameOf(int16_t classNum, int16_t number, std::string& problem) {
    const bool network = gversion == 3;
    const auto all = network ? readNetworkStudentFile(problem) : readStudentFile(problem);
    if (!all) return std::nullopt;
    for (const std::string& r : *all)
        if (recordNumber(r) == number && (!network || networkClassNumber(r) == classNum)) return NameField(r);
    return std::string();
}

std::optional<LogInCheck> CheckLoggedInStudent(std::string& problem) {
    if (!ListedStudentLoggedIn()) return LogInCheck{};
    const auto now = ListedNameOf(gClassNum, gStudentNum, problem);
    if (!now) return std::nullopt;
    if (now->empty()) return LogInCheck{LogInStill::Removed, {}};
    if (SameStudentName(*now, gStudentName)) return LogInCheck{};
    return LogInCheck{LogInStill::Renamed, *now};
}

namespace {

// Where the list last showed the name the session goes on under: at the log-in, or when the name
// was changed since (the student took a corrected name, or the teacher renamed her here).
std::string whenListedSo() {
    if (SameStudentName(gStudentName, state.gLogInName)) return " when you logged in";
    return ", your name since it was changed after you logged in as " + platform::Trim(state.gLogInName);
}

// Asks the person at the computer whether the name now listed under their number is theirs.
bool nameNowTheirs(const std::string& nameNow) {
    const std::string was = platform::Trim(gStudentName);
    const std::string now = platform::Trim(nameNow);
    const std::string question = "The student list now shows the name " + now + " for student number " +
                                 std::to_string(gStudentNum) + ", where it showed " + was + whenListedSo() +
                                 "." + kCrLf + kCrLf + "Are you " + now + "?";
    return platform::MsgBox(question, platform::vbYesNo | platform::vbQuestion) == platform::vbYes;
}

// The session goes on under the name now listed. What of hers still waits under the name she
// logged in with is hers too: it is written under the name she took, not dropped as another's.
void takeListedName(const std::string& nameNow) {
    const std::string was = gStudentName;
    gStudentName = NameField(nameNow);
    const records::PendingWritesHeld held;
    records::RunLocked([&was](std::string& error) {
        return records::RenamePendingOwner(gStudentNum, gStudentName, error, was);
    });
}

std::string soLost(const std::string& lost) {
    return lost.empty() ? "." : ", so " + lost + ".";
}

} // namespace

bool TakeNewNameOrEndLogIn(const LogInCheck& check, const std::string& lost) {
    const std::string name = platform::Trim(gStudentName);
    switch (check.is) {
    case LogInStill::Listed:
        return true;
    case LogInStill::Removed:
        EndLogIn(name + " is no longer on the student list" + soLost(lost));
        return false;
    case LogInStill::Renamed:
        if (nameNowTheirs(check.nameNow)) {
            takeListedName(check.nameNow);
            return true;
        }
        EndLogIn("Student number " + std::to_string(gStudentNum) + " is now " +
                 platform::Trim(check.nameNow) + " on the student list, not " + name + soLost(lost));
        return false;
    }
    return false;
}

void EndLogIn(const std::string& why) {
    const std::string name = platform::Trim(gStudentName);
    gRecordKeepingEnabled = 0;
    gClassNum = 0;
    gStudentNum = 0;
    gClassName.clear();
    gStudentName.clear();
    state.gListedLogIn = false;
    state.gLogInAgain = true;
    platform::MsgBox(why + kCrLf + kCrLf + "Nothing more is recorded for " + name +
                         ". The log-in window opens when the menu shows again.",
                     platform::vbOKOnly | platform::vbExclamation);
}

bool TakeLogInAgain() {
    return std::exchange(state.gLogInAgain, false);
}

std::optional<std::vector<std::string>> ReadClassRows(std::string& problem) {
    const auto all = readPreparedFile(kClassesFile, kClassRecordLength, kMaxClasses, problem);
    if (!all) return std::nullopt;
    std::vector<std::string> rows;
    for (const std::string& r : *all)
        rows.push_back(r.substr(0, kClassNameWidth) + kRowGap + r.substr(27, 5));
    return rows;
}

std::optional<std::vector<std::string>> ReadNetworkStudentRows(int16_t classNum, std::string& problem) {
    const auto all = readNetworkStudentFile(problem);
    if (!all) return std::nullopt;
    std::vector<std::string> rows;
    for (const std::string& r : *all) {
        if (networkClassNumber(r) != classNum) continue;
        if (rows.size() == size_t(kMaxStudents)) {
            problem = "The file " + kStudentsFile + " cannot be read: class " + std::to_string(classNum) +
                      " has more than " + std::to_string(kMaxStudents) + " students." + kCrLf + kCrLf +
                      "File: " + fullPath(DataFile(kStudentsFile));
            return std::nullopt;
        }
        rows.push_back(r.substr(0, kNameWidth) + kRowGap + r.substr(21, 2) + r.substr(25, 6));
    }
    return rows;
}

bool StudentNumberUsable(const std::string& field) {
    if (!IsNumberField(field)) return false;
    const int16_t number = FieldNumber(field);
    return number >= 1 && number <= kMaxStudents;
}

void ReportDamagedStudent() {
    platform::MsgBox(std::string("The record of this student in ") + kStudentsFile +
                         " is damaged: its student number cannot be read.\r\n\r\n"
                         "Please ask your teacher to check the student list.",
                     platform::vbExclamation, "Login Warning");
}

bool PasswordTypeable(const std::string& password) {
    for (char ch : password)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) return false;
    return true;
}

int16_t ClassRowPassingPercent(const std::string& row) {
    const std::string percent = platform::Mid(row, 126, 3);
    // "Forms a number": blanks around the digits are allowed, as the numeric test allows them.
    const std::string digits = platform::Trim(percent);
    return allDigits(digits) ? FieldNumber(digits) : int16_t(60);
}

// Puts this module's globals back to their values at start-up.
void ResetStudentsState() {
    state = State();
}
