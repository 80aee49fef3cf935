#pragma once
// Listings of the activity records: the 43-character record-list item made from one record,
// the sort keys and the exchange sort, the display line with its percent, grade and pass
// rules, and the title look-ups. The records window and the printed report share them.
//
// Item layout (1-based positions): name 1-21, year 22-23, month and day 24-27, product code
// 28-29 ("S1" read as "C7"), unit 30-31 and lesson 32-33 (test marks removed), attempted 34-36,
// correct 37-39, minutes 40-42, kind 43 (" " practice, "T" lesson test, "U" unit test). The
// year comes before month and day so that items sort by date.
#include "records/chosenrow.h"
#include "records/recordfiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kMaxRecordListItems = 1000;
inline constexpr int kRecordListItemLength = 43;

// Sort keys of gRecordListItems (same index), and the sort chosen in the records window:
// field 1 Name, 2 Percent, 3 Date, 4 Lesson; direction 1 increasing, 2 decreasing.
extern std::string (&gRecordListKeys)[kMaxRecordListItems + 1];
extern int16_t& gSortField;
extern int16_t& gSortDir;

// ---- Items ------------------------------------------------------------------------------------

// The item of one 25-character activity record, with the student's name field.
std::string RecordListItem(const std::string& record, const std::string& name);

// The student number of an activity record.
int16_t RecordStudentNumber(const std::string& record);

// Items of the records of one student (or of all for -1) in file order, with their names
// looked up in STUDENTS.DAT: the newest kMaxRecordListItems of them, the last in the file. `more`
// tells whether older records were left out for want of room, `damage` what of RECORDS.DAT could
// not be read as records, `namesFailure` why the items have no names (STUDENTS.DAT could not be
// read). Read with the data folder's lock held, waiting while another program holds it. Nothing
// when RECORDS.DAT cannot be read; `failure` then is the message that names the cause. For the
// student of a row the teacher chose, `stillChosen` is asked first, under the same hold of the
// lock: when the row no longer holds its student, nothing is read (`studentGone`); when that cannot
// be told, the reading fails with the check's message.
struct RecordItems {
    std::vector<std::string> items;
    bool more = false;
    ActivityRecordsDamage damage;
    std::string namesFailure;
    bool studentGone = false;
};
std::optional<RecordItems> ReadRecordItems(int16_t student, std::string& failure,
                                           const RowCheck& stillChosen = {});
// What came of a listing or a report of records: made (or "No records found." said), not made
// because the row it was asked for no longer holds its student (nothing has been said: the window
// that asked tells), or failed to read the records (the message has said why).
enum class RecordsRead { Done, StudentGone, Failed };
// Tells the teacher what the reading found amiss: damage of RECORDS.DAT (once a run), names that
// could not be read.
void ReportReadProblems(const RecordItems& read);

// The sort key of item n (1-based place among the matching records) for a sort field.
std::string RecordSortKey(const std::string& item, int16_t sortField, int32_t n);

// Exchange sort of keys[1..n], moving items[1..n] with them: direction 1 increasing, 2
// decreasing, any other leaves both as they are. Keys compare by character codes.
void SortRecordList(std::string keys[], std::string items[], int16_t direction, int16_t n);

// ---- Lines ------------------------------------------------------------------------------------

// Percent correct of an item: 100 when nothing was attempted, else rounded half up.
int32_t ItemPercent(const std::string& item);
// The practice grade: ' ' below 5 problems attempted, else A (90+), B (80+), C (70+) or D.
char PracticeGrade(int32_t attempted, int32_t percent);

// The 98-character line of the records window and the 113-character line of the printed report.
std::string FormatRecordLine(const std::string& item);
std::string FormatPrintLine(const std::string& item);

// The title ordered by in the Lesson sort.
std::string ActivityTitle(const std::string& code, const std::string& unitField,
                          const std::string& lessonField, char kind);
// The name fields of STUDENTS.DAT, read once, for listings that name many records' students.
class StudentNames {
  public:
    StudentNames();
    // The 21-character name field of that student: the first record with that number gives it, else
    // "" (also when STUDENTS.DAT cannot be read).
    std::string name(int16_t student) const;

  private:
    std::vector<std::string> names_; // by student number; "" where there is none
};

// The title of a product code: this course's code "C1" has one, every other code "".
std::string ProductTitle(const std::string& code);
