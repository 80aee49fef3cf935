#include "records/status.h"

#include "engine/draw/stop.h"
#include "engine/globals.h"
#include "records/curriculumview.h"
#include "records/recordfiles.h"

std::string gLessonStatus[21][21];

namespace {

RecordsCurriculum gCurriculum;

[[noreturn]] void failRead() {
    draw::failWithMessage("Failed in attempt to read file RECORDS.DAT");
}

bool belongsToStudent(const std::string& record, int16_t classNum, int16_t studentNum) {
    if (FieldNumber(record.substr(4, 2)) != studentNum) return false;
    if (classNum == 99) return true;
    return record.substr(0, 2) == "C1" && classNum < 99 && FieldNumber(record.substr(2, 2)) == classNum;
}

// Puts one record of the student into the grid: a test decides the mark, practice only fills an
// empty cell.
void applyRecord(const std::string& record) {
    int16_t unit = FieldNumber(record.substr(12, 2));
    int16_t lesson = FieldNumber(record.substr(14, 2));
    const bool test = unit > 50 || lesson > 50;
    if (lesson > 50) lesson -= 50;
    if (unit > 50) unit -= 50;
    if (unit < 1 || unit > 20 || lesson < 0 || lesson > 20) failRead();
    std::string& cell = gLessonStatus[unit][lesson];
    if (!test) {
        if (cell.empty()) cell.assign(1, 'W');
        return;
    }
    const int16_t attempted = FieldNumber(record.substr(16, 3));
    if (attempted == 0) failRead();
    cell.assign(1, TestPassed(attempted, FieldNumber(record.substr(19, 3))) ? 'C' : 'T');
}

} // namespace

void SetRecordsCurriculum(const RecordsCurriculum& curriculum) {
    gCurriculum = curriculum;
}
const RecordsCurriculum& recordsCurriculum() {
    return gCurriculum;
}

bool TestPassed(int32_t attempted, int32_t correct) {
    return int64_t(correct) * 100 >= int64_t(attempted) * gTestPassingPercent;
}

void LoadLessonStatus(int16_t& classNum, int16_t& studentNum) {
    for (int u = 1; u <= 20; ++u)
        for (int l = 1; l <= 20; ++l)
            gLessonStatus[u][l].clear();
    // In network mode other computers must not append while the grid is read.
    const auto access = classNum == 99 ? records::Access::Shared : records::Access::Exclusive;
    const auto all = records::ReadAllRecords(DataFile(kRecordsFile), kActivityRecordLength, access);
    if (!all) failRead();
    for (const std::string& record : *all)
        if (belongsToStudent(record, classNum, studentNum)) applyRecord(record);
    SummarizeUnitStatus();
}

void SummarizeUnitStatus() {
    const RecordsCurriculum& c = recordsCurriculum();
    for (int u = 1; u <= c.numUnits && u <= 20; ++u) {
        const int n = c.numLessons[u];
        std::string joined;
        for (int l = 1; l <= n && l <= 20; ++l)
            joined += gLessonStatus[u][l];
        if (joined.empty())
            gLessonStatus[u][0].clear();
        else
            gLessonStatus[u][0].assign(1, joined == std::string(size_t(n), 'C') ? 'C' : 'W');
    }
}
