#include "records/sessions.h"

#include "platform/runtime.h"
#include "records/curriculumview.h"
#include "records/recordfiles.h"

namespace {

std::string rightAligned(int32_t value, int width) {
    std::string s = std::to_string(value);
    return s.size() >= size_t(width) ? s : std::string(size_t(width) - s.size(), ' ') + s;
}

bool inTitleTables(int16_t unit, int16_t lesson) {
    return unit >= 1 && unit <= 20 && lesson >= 1 && lesson <= 20;
}

std::string sessionTitle(const std::string& code, int16_t unit, int16_t lesson, char kind) {
    const RecordsCurriculum& c = recordsCurriculum();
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

// The row under a session line whose record did not reach the records file; empty for one that did.
std::string unsavedNote(const std::string& sessionLine) {
    if (sessionLine.size() <= size_t(kSessionLineLength)) return {};
    if (sessionLine[size_t(kSessionLineLength)] == kSessionRecordKept)
        return "   (not saved yet: waiting in RECORDS.PND to be written)";
    return "   (not saved in the student's records)";
}

} // namespace

std::string SessionItem(const std::string& sessionLine) {
    std::string record = PadField(sessionLine, kActivityRecordLength);
    if (record.compare(0, 2, "S1") == 0) record.replace(0, 2, "C7");
    std::string unit = record.substr(12, 2);
    std::string lesson = record.substr(14, 2);
    char kind = ' ';
    if (record[0] == 'C') {
        if (FieldNumber(lesson) > 50) {
            kind = 'T';
            lesson = ZeroPadded(FieldNumber(lesson) - 50, 2);
        } else if (FieldNumber(unit) > 50) {
            kind = 'U';
            unit = ZeroPadded(FieldNumber(unit) - 50, 2);
        }
    }
    return std::string(27, ' ') + record.substr(0, 2) + unit + lesson + record.substr(16, 9) + kind;
}

std::vector<std::string> SessionRecordLines() {
    int16_t n = 0;
    for (int i = 1; i <= gSessionRecordCount && i <= kMaxSessionRecords; ++i)
        gRecordListItems[++n] = SessionItem(gSessionRecords[i].substr(0, kActivityRecordLength));
    gRecordListCount = n;
    std::vector<std::string> lines;
    if (n == 0) lines.push_back("No records found");
    for (int i = 1; i <= n; ++i) {
        lines.push_back(FormatSessionLine(gRecordListItems[i]));
        if (const std::string note = unsavedNote(gSessionRecords[i]); !note.empty()) lines.push_back(note);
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
    const int32_t percent = attempted == 0 ? 100 : int32_t(platform::Int(100.0 * correct / attempted + 0.5));
    return PadField(sessionTitle(code, unit, lesson, kind), 27) + "  " + PadField(activityName(kind), 11) +
           "  " + rightAligned(attempted, 3) + "     " + rightAligned(correct, 4) + "     " +
           rightAligned(percent, 4);
}
