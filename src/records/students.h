#pragma once
// Student and class files: the single-user student list kept by this program, and the
// network class and student lists written by the school's administration program, which this
// program only reads. List rows carry their key fields out of sight behind 100 spaces.
#include "platform/fonts.h"
#include "records/sharedfolder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kMaxStudents = 99;
inline constexpr int kMaxClasses = 99;
inline constexpr int kNameWidth = 21;
inline constexpr int kClassNameWidth = 25;
inline const std::string kRowGap(100, ' ');

// Rows of the log-in lists (1 to 99) and the plain password of the student logging in.
extern std::string (&gStudentList)[100];
extern std::string (&gClassList)[100];
extern std::string& gStudentPassword;

// The 25-character single-user record: name (21), number left-justified (2), class "99".
std::string MakeStudentRecord(const std::string& name, int16_t number);
bool StudentNumberExists(int16_t number);

// Whether two texts name the same student: their name fields agree byte for byte (a list row, a record
// and a typed name all compare, blanks at the end or not). Capitals and inner blanks count here, unlike
// in NamesClash: a stored name is one student's exactly as written.
bool SameStudentName(const std::string& a, const std::string& b);
// Whether two texts give one name, which two students may not bear: their first 21 characters agree
// read as the log-in list draws them (every byte it draws as a blank, such as the no-break space, as
// a blank; every byte it draws as nothing, such as the soft hyphen, left out; found by drawing each
// byte in the list's font), once blanks at both ends are trimmed, each run of blanks between words
// counts as one blank and letters are put in capitals ("  ann  LEE" and a row of "Ann Lee"): the
// list shows such names alike, or a run of blanks as no more than a wider gap, so a student could
// take such a name for her own. The name dialog refuses a name its list shows by this rule while the
// student file still gives it (NameInStudentFile), and every add and rename checks the whole student
// list by it again while it holds the folder's lock to write the name. Names are stored as typed; only
// the comparison reads them so.
bool NamesClash(const std::string& a, const std::string& b);
// The font of the log-in window's list of names, by whose drawing names are told apart.
inline const platform::FontSpec kLogInListFont{"MS Sans Serif", 9.75, true};
// Whether a student of the student file gives that name now (NamesClash), the student of the number
// `own` left out (-1: nobody), read under the folder's lock as the add or rename that writes a name
// reads it; nothing, with the message that says why in `problem`, when the file cannot be read.
std::optional<bool> NameInStudentFile(const std::string& name, int16_t own, std::string& problem);
// A list row of a single-user student record: name field, 100 spaces, number field.
std::string StudentRow(const std::string& record);
// Rows of the single-user student file in file order; nothing when the file cannot be read or is
// not in the single-user layout (its length not a whole number of 25-byte records, rows that do
// not read as rows of the list, longer than a full list), with `problem` the message that names
// the file, where it is and what is wrong. Such a file is never written either.
std::optional<std::vector<std::string>> ReadStudentRows(std::string& problem);

// NameTaken: another student has the name now (NamesClash), so nothing was written.
enum class AddResult { Added, ListFull, NameTaken, WriteFailed };
// Adds the student at the end of the file with the lowest number not in use, while no student has
// the name yet. Each change of the file waits while another program holds the folder; `outcome`
// receives how a failure came about, `nameNow` the name as the list holds it when it is taken.
AddResult FileAddStudent(const std::string& studentnam, records::LockedOutcome* outcome = nullptr,
                         std::string* nameNow = nullptr);

// A change of the student file for a row the teacher chose acts only while the file's record of
// that number still holds the name the row showed: another program may have deleted that student
// and given the number to someone new. `seenName` empty changes the record of that number whatever
// its name. What became of the change: made; not made because the row no longer holds that student
// (ListChanged); not made because another student has the new name now (NameTaken); or not made
// because the file could not be rewritten (Failed; it is then unchanged).
enum class StudentFileChange { Done, ListChanged, NameTaken, Failed };
// deletecase 1 removes every record with that number, 2 empties the file, any other value does
// nothing.
StudentFileChange FileDeleteStudent(int16_t studentnum, int16_t deletecase, const std::string& seenName = {},
                                    records::LockedOutcome* outcome = nullptr);
// Gives every record with that number the new name, while no student of another number has it
// (NamesClash); `nameNow` receives the name as the list holds it when it is taken.
StudentFileChange FileEditStudent(int16_t studentnum, const std::string& Newstudentnam,
                                  const std::string& seenName = {}, records::LockedOutcome* outcome = nullptr,
                                  std::string* nameNow = nullptr);

// What became of taking students off the list together with everything of theirs.
enum class Removal {
    // Gone, with their records, diagnostic results and what of theirs waited to be written.
    Done,
    // The row no longer holds the student the teacher chose: nothing was changed.
    ListChanged,
    // The folder stayed busy, or the list could not be read: nothing was changed.
    NotStarted,
    // Their records or results could not be erased, which has been said; the names stay.
    DataKept,
    // Everything of theirs was erased, but the student file could not be written; the names stay.
    NamesKept,
};
struct StudentRemoval {
    Removal result = Removal::NotStarted;
    // Why nothing was started, or why the student file could not be written.
    records::LockedOutcome outcome;
};
// Deletes the student of that number while the list still holds the name the teacher saw, or
// clears the whole list, with every record, diagnostic result and waiting record of theirs. All of
// it is one change under one hold of the folder's lock, the names going last: a number is never
// free while anything of its last owner remains, and a save by another program on the same folder
// waits until the names are gone, so it never files a record under a number that is being freed.
// The pending files are not written first: what of theirs waits there is removed unwritten. What
// the erase has to say is said once the lock is let go.
StudentRemoval RemoveStudentAndData(int16_t number, const std::string& seenName);
StudentRemoval RemoveAllStudentsAndData();
// Whether the record of that number still holds that name; nothing, with the message that says
// why in `problem`, when the list cannot be read.
std::optional<bool> StudentStillListed(int16_t number, const std::string& seenName, std::string& problem);
// Tells the teacher that a row chosen by the name `seenName` (blank: a row without a name, whose
// number has since been given to a student) no longer holds that student, so
// that the command was not carried out (`nothingDone` says so as a sentence) and the list shown
// has been read again.
void ShowStudentListChanged(const std::string& seenName,
                            const std::string& nothingDone = "Nothing was changed.");
// Tells the teacher that another program has given the name `nameNow` (as the list holds it now) to
// a student since the list was shown here, so that no student was added or renamed, and that the
// list shown has been read again.
void ShowStudentNameTakenElsewhere(const std::string& nameNow);

// ---- The student logged in from a student list ---------------------------------------------
// Notes that the student now logged in (gClassNum, gStudentNum, gStudentName) was chosen from the
// student list of the mode: the single-user list, or the class's list of network mode.
void NoteListedLogIn();
// Whether a student chosen from a student list is logged in and recorded now.
bool ListedStudentLoggedIn();
// The name field the student list of the mode holds now under that number (in network mode, of that
// class), empty when the number is not on it; nothing, with the message in `problem`, when the list
// cannot be read. The network list is read as the administrator left it, never written.
std::optional<std::string> ListedNameOf(int16_t classNum, int16_t number, std::string& problem);

// What the student list says now of the student logged in from it: still there, there under
// that number with another name (corrected by another program, or a newcomer given the number of
// someone deleted: only the person at the computer can tell), or gone.
enum class LogInStill { Listed, Renamed, Removed };
struct LogInCheck {
    LogInStill is = LogInStill::Listed;
    // The name field now listed under the number, when renamed.
    std::string nameNow;
};
// Before a record of the logged-in student is written or kept: what the list says of that student
// (deleted, the list cleared, or renamed, by this program or another), so that nothing is filed
// under a number that may be someone else's now. Listed for any log-in not made from a student
// list; nothing, with the message in `problem`, when the list cannot be read. Read without the
// folder's lock too, when a save has given up on the folder: a change replaces the list whole or
// adds a row at its end, so such a read sees the list before or after it, or one that cannot be read.
std::optional<LogInCheck> CheckLoggedInStudent(std::string& problem);
// After the check, with the folder's lock let go: true when recording goes on (the student is
// listed, or the person says the name now listed under the number is theirs, and the session takes
// it). Otherwise the log-in ends: the person is told that `lost` (such as "this work cannot be
// recorded"; empty when nothing is lost), and why.
bool TakeNewNameOrEndLogIn(const LogInCheck& check, const std::string& lost);
// Stops recording for the logged-in student: nobody is logged in any more, the person is told `why`
// and that the log-in window opens when the menu shows again.
void EndLogIn(const std::string& why);
// Whether the log-in window is to open again; asking clears it.
bool TakeLogInAgain();

// Network lists. A class row: class name (25), 100 spaces, passing percent (3), class number
// (2). A student row: name (21), 100 spaces, number (2), stored password field (6). The files are
// read as the administrator left them, never created: nothing, with `problem` the message that
// says which file is wrong, where it was looked for and what is wrong (missing, unreadable,
// holding line ends, not a whole number of records, too many rows).
std::optional<std::vector<std::string>> ReadClassRows(std::string& problem);
std::optional<std::vector<std::string>> ReadNetworkStudentRows(int16_t classNum, std::string& problem);
// Whether a student-number field can key a student's records: a number from 1 to 99.
bool StudentNumberUsable(const std::string& field);
// Tells the student that the chosen record's number cannot be read, so nobody is logged in.
void ReportDamagedStudent();
// Whether a password can be typed into the password box: capitals and digits only.
bool PasswordTypeable(const std::string& password);

// The passing percent of a class row: its three percent characters when they are a number,
// else 60.
int16_t ClassRowPassingPercent(const std::string& row);
