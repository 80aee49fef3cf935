/*
 * Builds the listing of this run's records from gSessionRecords, whose 1-based lines may carry one
 * mark character just past kSessionLineLength. SettleKeptSessionRecords reads the pending file and
 * the records file under the folder's lock and rewrites the marks of kept lines to match what it
 * finds there. SessionRecordLines then makes each line a record-list item with SessionItem, stores
 * it in gRecordListItems, and formats it with FormatSessionLine. Under a marked line it adds a
 * note row chosen by that mark.
 */
#include "records/sessions.h"

#include "platform/runtime.h"
#include "records/curriculumview.h"
#include "records/recordfiles.h"
#include "records/sharedfolder.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Longer numbers are never cut; for example, 7 at width 4 gives "   7".
std::string rightAligned(int32_t value, int width) {
    std::string s = std::to_string(value);
    return s.size() >= size_t(width) ? s : std::string(size_t(width) - s.size(), ' ') + s;
}

bool inTitleTables(int16_t unit, int16_t lesson) {
    return unit >= 1 && unit <= 20 && lesson >= 1 && lesson <= 20;
}

std::string sessionTitle(const std::string& code, int16_t unit, int16_t lesson, char kind) {
    const RecordsCurriculum& c = recordsCurriculum();
    // A non-C product has only one title: the unit 99 test. Anything else gets an empty title.
    if (code[0] != 'C') return unit == 99 ? "Test...various prob types" : "";
    if (!inTitleTables(unit, lesson)) return "";
    // A unit test is named by the unit's full title, cut to the column like any title.
    if (kind == 'U')
        return "Unit " + std::to_string(unit) + ": " + (c.unitMenuTitle ? c.unitMenuTitle(unit) : "");
    return c.lessonShortTitle ? c.lessonShortTitle(unit, lesson) : "";
}

std::string activityName(char kind) {
    if (kind == 'T') return "Lesson Test";
    if (kind == 'U') return "Unit Test";
    return "Practice";
}

bool marked(const std::string& sessionLine, char mark) {
    // A line exactly kSessionLineLength long carries no mark.
    return sessionLine.size() > size_t(kSessionLineLength) && sessionLine[size_t(kSessionLineLength)] == mark;
}

// The row under a session line whose record did not reach the records file; empty for one that did.
std::string unsavedNote(const std::string& sessionLine, bool keptKnown) {
    // After settling, a kept mark means the record still waits in the pending file, and any other
    // mark means it was not saved.
    if (sessionLine.size() <= size_t(kSessionLineLength)) return {};
    if (!marked(sessionLine, kSessionRecordKept)) return "   (not saved in the student's records)";
    if (!keptKnown) return "   (kept in RECORDS.PND; not known whether written since)";
    return "   (not saved yet: waiting in RECORDS.PND to be written)";
}

// Takes one of the record's copies counted in `copies`; false when none is left.
bool takeCopy(std::map<std::string, int>& copies, const std::string& record) {
    const auto it = copies.find(record);
    // A missing record and a used-up count both fail alike.
    if (it == copies.end() || it->second == 0) return false;
    --it->second;
    return true;
}

int sessionLineCount() {
    // The count can pass the table's size, so only the first kMaxSessionRecords lines are read.
    return std::min<int>(gSessionRecordCount, kMaxSessionRecords);
}

std::string recordOf(const std::string& sessionLine) {
    // Lines and file entries are compared by this padded record part alone, without the mark.
    return PadField(sessionLine, kActivityRecordLength);
}

} // namespace

bool SettleKeptSessionRecords() {
    std::set<std::string> ofThisRun;
    bool anyKept = false;
    for (int i = 1; i <= sessionLineCount(); ++i) {
        ofThisRun.insert(recordOf(gSessionRecords[i]));
        anyKept = anyKept || marked(gSessionRecords[i], kSessionRecordKept);
    }
    // With no kept line, there is nothing to settle, and that counts as success.
    if (!anyKept) return true;
    // Copies of this run's records in each file: the same record can be made twice.
    std::map<std::string, int> waiting, written;
    ActivityRecordsDamage damage;
    const records::LockedOutcome outcome = records::RunLocked([&](std::string& error) {
        // RunLocked may run the work again, so the counts start over on each attempt.
        waiting.clear();
        written.clear();
        const auto pending = records::ReadPending(records::kRecordsPendingFile, kActivityRecordLength, error);
        if (!pending) return false;
        for (const records::PendingEntry& entry : *pending)
            ++waiting[recordOf(entry.record)];
        return ReadActivityRecords(
            [&](const std::string& record) {
                // Records of other runs are not counted, which keeps the map small.
                if (ofThisRun.count(record)) ++written[record];
            },
            damage, error);
    });
    // When the files cannot be read, every line keeps the mark it had.
    if (!outcome.done) return false;
    ReportActivityRecordsDamage(damage);
    for (int i = 1; i <= sessionLineCount(); ++i) {
        std::string& line = gSessionRecords[i];
        const std::string record = recordOf(line);
        // A record written when it was made holds its own copy in the file.
        if (line.size() == size_t(kSessionLineLength)) takeCopy(written, record);
        if (!marked(line, kSessionRecordKept) || takeCopy(waiting, record)) continue;
        // A line whose copy no longer waits loses its mark. It stays unmarked only if a written
        // copy is left for it.
        line.resize(size_t(kSessionLineLength));
        if (!takeCopy(written, record)) line += kSessionRecordNotSaved;
    }
    return true;
}

int SessionRecordsNotSaved() {
    int n = 0;
    for (int i = 1; i <= sessionLineCount(); ++i)
        n += marked(gSessionRecords[i], kSessionRecordNotSaved) ? 1 : 0;
    return n;
}

std::string SessionItem(const std::string& sessionLine) {
    std::string record = PadField(sessionLine, kActivityRecordLength);
    // S1 records are listed as C7, so they get C titles.
    if (record.compare(0, 2, "S1") == 0) record.replace(0, 2, "C7");
    std::string unit = record.substr(12, 2);
    std::string lesson = record.substr(14, 2);
    char kind = ' ';
    if (record[0] == 'C') {
        // A lesson or unit above 50 marks a test. For example, lesson "53" becomes kind T with
        // lesson "03".
        if (FieldNumber(lesson) > 50) {
            kind = 'T';
            lesson = ZeroPadded(FieldNumber(lesson) - 50, 2);
        } else if (FieldNumber(unit) > 50) {
            kind = 'U';
            unit = ZeroPadded(FieldNumber(unit) - 50, 2);
        }
    }
    // Layout: 27 blanks, code at 27, unit at 29, lesson at 31, record bytes 16–24 at 33, kind at
    // 42.
    return std::string(27, ' ') + record.substr(0, 2) + unit + lesson + record.substr(16, 9) + kind;
}

std::vector<std::string> SessionRecordLines(bool keptKnown) {
    int16_t n = 0;
    for (int i = 1; i <= sessionLineCount(); ++i)
        gRecordListItems[++n] = SessionItem(gSessionRecords[i].substr(0, kActivityRecordLength));
    gRecordListCount = n;
    std::vector<std::string> lines;
    if (n == 0) lines.push_back("No records found");
    for (int i = 1; i <= n; ++i) {
        lines.push_back(FormatSessionLine(gRecordListItems[i]));
        if (const std::string note = unsavedNote(gSessionRecords[i], keptKnown); !note.empty())
            lines.push_back(note);
    }
    return lines;
}

std::string FormatSessionLine(const std::string& item) {
    const std::string code = item.substr(27, 2);
    const int16_t unit = FieldNumber(item.substr(29, 2));
    const int16_t lesson = FieldNumber(item.substr(31, 2));
    const int32_t attempted = FieldNumber(item.substr(33, 3));
    const int32_t correct = FieldNumber(item.substr(36, 3));
    const char kind = item[42];
    // Half a percent rounds up: 2 of 3 gives 66.67 + 0.5, which becomes 67. Nothing attempted
    // shows as 100.
    const int32_t percent = attempted == 0 ? 100 : int32_t(platform::Int(100.0 * correct / attempted + 0.5));
    // The widths are 27+2+11+2+3+5+4+5+4, which makes 63 characters.
    return PadField(sessionTitle(code, unit, lesson, kind), 27) + "  " + PadField(activityName(kind), 11) +
           "  " + rightAligned(attempted, 3) + "     " + rightAligned(correct, 4) + "     " +
           rightAligned(percent, 4);
}
