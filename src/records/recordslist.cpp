/*
 * Turns activity records into fixed-width list items, reads the newest matching items under the
 * data folder's lock, builds sort keys, sorts, and formats items into window or report lines. The
 * items' fields are read by fixed offsets, so every step after RecordListItem relies on that
 * layout. The sort state lives in one State object reached through reference globals, so a reset
 * can replace all of it at once. formatLine builds both kinds of line, and a LineLayout picks the
 * column widths. StudentNames reads the students file once into a table indexed by student number.
 */
#include "records/recordslist.h"

#include "engine/course.h"
#include "engine/globals.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/curriculumview.h"
#include "records/recordfiles.h"
#include "records/reset.h"
#include "records/sessions.h"
#include "records/sharedfolder.h"

#include <deque>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Index 0 is left unused, because SortRecordList works on places 1..n.
    std::string gRecordListKeys[kMaxRecordListItems + 1]{};
    int16_t gSortField = 1;
    int16_t gSortDir = 1;
};
State state;

} // namespace

// These references stay bound to the one `state` object, and ResetRecordsListState assigns into
// that object, so the references never go stale.
std::string (&gRecordListKeys)[kMaxRecordListItems + 1] = state.gRecordListKeys;
int16_t& gSortField = state.gSortField;
int16_t& gSortDir = state.gSortDir;

namespace {

// A two-character number field reads as at most 99.
constexpr int16_t kLargestStudentNumber = 99;

// Fields of an item (0-based offsets).
constexpr size_t kName = 0, kYear = 21, kMonthDay = 23, kCode = 27, kUnit = 29, kLesson = 31, kAttempted = 33,
                 kCorrect = 36, kMinutes = 39, kKind = 42;

int32_t attemptedOf(const std::string& item) {
    return FieldNumber(item.substr(kAttempted, 3));
}
int32_t correctOf(const std::string& item) {
    return FieldNumber(item.substr(kCorrect, 3));
}

std::string rightAligned(int32_t value, int width) {
    std::string s = std::to_string(value);
    // Longer values are not cut: 7 at width 3 gives "  7", but 1234 gives "1234".
    return s.size() >= size_t(width) ? s : std::string(size_t(width) - s.size(), ' ') + s;
}

bool inTitleTables(int16_t unit, int16_t lesson) {
    // Only units and lessons 1..20 have titles; any other number gets "".
    return unit >= 1 && unit <= 20 && lesson >= 1 && lesson <= 20;
}

std::string unitShortTitle(int16_t unit) {
    const RecordsCurriculum& c = recordsCurriculum();
    return unit >= 1 && unit <= 20 && c.unitTitle ? c.unitTitle(unit) : "";
}

std::string lessonShortTitle(int16_t unit, int16_t lesson) {
    const RecordsCurriculum& c = recordsCurriculum();
    return inTitleTables(unit, lesson) && c.lessonShortTitle ? c.lessonShortTitle(unit, lesson) : "";
}

// The title column of the lines.
std::string lineTitle(const std::string& item) {
    const int16_t unit = FieldNumber(item.substr(kUnit, 2));
    const int16_t lesson = FieldNumber(item.substr(kLesson, 2));
    // A non-'C' code gets a title only when its unit field is 99.
    if (item[kCode] != 'C') return unit == 99 ? "Test...various prob types" : "";
    if (item[kKind] == 'U') return "Unit " + std::to_string(unit) + ": " + unitShortTitle(unit);
    return lessonShortTitle(unit, lesson);
}

std::string activityName(char kind) {
    if (kind == 'T') return "Lesson Test";
    if (kind == 'U') return "Unit Test";
    return "Practice";
}

// The two kinds of line differ only in the widths of some columns.
struct LineLayout {
    int titleWidth;
    int gradeIndent; // spaces before a practice grade
    int passIndent;  // spaces before a test's Yes or No
    int markWidth;   // the whole grade or pass column
    int minutesWidth;
};
constexpr LineLayout kDisplayLayout{24, 3, 9, 14, 3};
constexpr LineLayout kPrintLayout{36, 4, 11, 16, 4};

std::string markColumn(const std::string& item, const LineLayout& layout) {
    const int32_t percent = ItemPercent(item);
    const char kind = item[kKind];
    std::string mark;
    // A test prints Yes or No against gTestPassingPercent, and practice prints a grade letter. For
    // example, in the display layout 9 spaces plus "Yes" is padded to 14.
    if (kind == 'T' || kind == 'U')
        mark = std::string(size_t(layout.passIndent), ' ') + (percent >= gTestPassingPercent ? "Yes" : "No");
    else
        mark = std::string(size_t(layout.gradeIndent), ' ') + PracticeGrade(attemptedOf(item), percent);
    return PadField(mark, layout.markWidth);
}

std::string formatLine(const std::string& item, const LineLayout& layout) {
    // The item stores the year first so it sorts by date; the line shows month and day, then year,
    // e.g. year "24" and "0315" give "031524".
    const std::string date = item.substr(kMonthDay, 4) + item.substr(kYear, 2);
    // Only the first 16 of the 21 name characters are shown. When every number fits its width the
    // widths add to 98 for the display layout; the print layout adds 12 + 2 + 1 for 113.
    return item.substr(kName, 16) + "  " + date + "  " + PadField(lineTitle(item), layout.titleWidth) + "  " +
           PadField(activityName(item[kKind]), 11) + " " + rightAligned(attemptedOf(item), 3) + "  " +
           rightAligned(correctOf(item), 4) + "  " + rightAligned(ItemPercent(item), 4) + "  " +
           markColumn(item, layout) +
           rightAligned(FieldNumber(item.substr(kMinutes, 3)), layout.minutesWidth);
}

// The name field of the first student record with that number.
std::string nameIn(const std::vector<std::string>& students, int16_t number) {
    for (const std::string& s : students)
        if (FieldNumber(s.substr(21, 2)) == number) return NameField(s);
    return "";
}

} // namespace

// ---- Items ------------------------------------------------------------------------------------

std::string RecordListItem(const std::string& record, const std::string& name) {
    // Padding to the full record length keeps the fixed-offset substr calls below in range for
    // short records.
    const std::string r = PadField(record, kActivityRecordLength);
    // The session item holds code, unit, lesson, counts and kind already read the listing way.
    return PadField(name, 21) + r.substr(10, 2) + r.substr(6, 4) + SessionItem(r).substr(kCode);
}

int16_t RecordStudentNumber(const std::string& record) {
    return FieldNumber(record.substr(4, 2));
}

std::optional<RecordItems> ReadRecordItems(int16_t student, std::string& failure,
                                           const RowCheck& stillChosen) {
    RecordItems read;
    const RowWorkOutcome result = RunLockedForRow(stillChosen, [&](std::string& error) {
        // Each run of the lambda starts from an empty result.
        read = RecordItems();
        std::string namesError;
        const auto students = records::ReadAllRecords(DataFile(kStudentsFile), kStudentRecordLength,
                                                      records::Access::Shared, &namesError);
        // The records are worth seeing without their names.
        if (!students)
            read.namesFailure = "Failed in attempt to read file " + kStudentsFile + " (" + namesError +
                                "): the records are shown without names.";
        // This is used when the students file failed, so every name comes out "".
        const std::vector<std::string> noNames;
        // Records are appended as they are made, so the last ones in the file are the newest: the
        // listing keeps the last kMaxRecordListItems that match, the oldest dropping out first.
        std::deque<std::string> newest;
        const bool whole = ReadActivityRecords(
            [&](const std::string& record) {
                const int16_t number = RecordStudentNumber(record);
                if (student != -1 && number != student) return;
                // At the cap, each further match drops the oldest kept item: the 1001st match
                // evicts the first and marks `more`.
                if (newest.size() == size_t(kMaxRecordListItems)) {
                    newest.pop_front();
                    read.more = true;
                }
                // nameIn scans the whole student list once for each matching record.
                newest.push_back(RecordListItem(record, nameIn(students ? *students : noNames, number)));
            },
            read.damage, error);
        read.items.assign(newest.begin(), newest.end());
        return whole;
    });
    // The items are dropped, so the caller sees only studentGone.
    if (result.studentGone) {
        read = RecordItems();
        read.studentGone = true;
    }
    if (result.outcome.done) return read;
    // A failed row check passes its own message through unchanged; a read failure is worded with
    // the records file name.
    failure = result.checkFailed ? result.outcome.error : ReadFailureText(kRecordsFile, result.outcome.error);
    return std::nullopt;
}

void ReportReadProblems(const RecordItems& read) {
    ReportActivityRecordsDamage(read.damage);
    if (!read.namesFailure.empty())
        platform::MsgBox(read.namesFailure, platform::vbOKOnly | platform::vbExclamation);
}

std::string RecordSortKey(const std::string& item, int16_t sortField, int32_t n) {
    // Name (21) plus date (6) makes 27 characters. The 4-digit place makes every key unique, so
    // equal fields keep file order whatever the direction.
    const std::string nameAndDate = item.substr(kName, 27);
    const std::string place = ZeroPadded(n, 4);
    switch (sortField) {
    case 1:
        return nameAndDate + place;
    case 2: {
        // When nothing is correct the percent is blank, and blank sorts before any digits. This
        // applies even to 0 of 0 attempted, which ItemPercent reads as 100.
        const std::string percent = correctOf(item) == 0 ? "   " : ZeroPadded(ItemPercent(item), 3);
        return percent + nameAndDate + place;
    }
    case 3:
        // Year, month and day come first, then the name.
        return item.substr(kYear, 6) + item.substr(kName, 21) + place;
    default:
        return ActivityTitle(item.substr(kCode, 2), item.substr(kUnit, 2), item.substr(kLesson, 2),
                             item[kKind]) +
               nameAndDate + place;
    }
}

void SortRecordList(std::string keys[], std::string items[], int16_t direction, int16_t n) {
    // Any other direction leaves both arrays untouched.
    if (direction != 1 && direction != 2) return;
    // Each place i is compared with every later place, O(n²) over at most 1000 items. The unique
    // keys give a fixed order even though exchanges are not stable.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const bool exchange = direction == 1 ? keys[i] > keys[j] : keys[i] < keys[j];
            if (!exchange) continue;
            std::swap(keys[i], keys[j]);
            std::swap(items[i], items[j]);
        }
}

// ---- Lines ------------------------------------------------------------------------------------

int32_t ItemPercent(const std::string& item) {
    const int32_t attempted = attemptedOf(item);
    // Nothing attempted counts as full marks.
    if (attempted == 0) return 100;
    // Rounds half up: 2 of 3 gives 66.67 + 0.5, which is 67; 1 of 8 gives 12.5 + 0.5, which is 13.
    return int32_t(platform::Int(100.0 * correctOf(item) / attempted + 0.5));
}

char PracticeGrade(int32_t attempted, int32_t percent) {
    // Fewer than 5 attempts gets no grade, whatever the percent: 4 of 4 gives ' '.
    if (attempted < 5) return ' ';
    if (percent >= 90) return 'A';
    if (percent >= 80) return 'B';
    if (percent >= 70) return 'C';
    return 'D';
}

std::string FormatRecordLine(const std::string& item) {
    return formatLine(item, kDisplayLayout);
}

std::string FormatPrintLine(const std::string& item) {
    return formatLine(item, kPrintLayout);
}

std::string ActivityTitle(const std::string& code, const std::string& unitField,
                          const std::string& lessonField, char kind) {
    const int16_t unit = FieldNumber(unitField);
    const int16_t lesson = FieldNumber(lessonField);
    // A unit test's kind is checked before the code, so it gets this title under any code.
    if (kind == 'U') return "Unit Test: " + unitShortTitle(unit);
    if (!code.empty() && code[0] == 'C') return lessonShortTitle(unit, lesson);
    // Here a non-'C' code is tested on the lesson field being 99, not the unit field.
    return lesson == 99 ? "Test...various prob types" : "";
}

// Slots 0..99, one for each two-digit student number.
StudentNames::StudentNames() : names_(size_t(kLargestStudentNumber) + 1) {
    std::vector<bool> named(names_.size(), false);
    records::RecordFile file;
    // If the file cannot be opened, every name stays "".
    if (!file.open(DataFile(kStudentsFile), kStudentRecordLength, records::Access::Shared)) return;
    file.forEach([&](const std::string& r) {
        const int16_t number = FieldNumber(r.substr(21, 2));
        // Out-of-range numbers are skipped, and for a repeated number only the first record is
        // kept.
        if (number >= 0 && number <= kLargestStudentNumber && !named[size_t(number)]) {
            names_[size_t(number)] = NameField(r);
            named[size_t(number)] = true;
        }
        return true;
    });
}

std::string StudentNames::name(int16_t student) const {
    return student >= 0 && student <= kLargestStudentNumber ? names_[size_t(student)] : "";
}

std::string ProductTitle(const std::string& code) {
    // The compare ignores case, so "c1" also has the title.
    return platform::UCase(code) == "C1" ? info::kCourseTitle + " - " + info::kSeriesName : "";
}

// Puts this module's globals back to their values at start-up.
void ResetRecordsListState() {
    state = State();
}
