#include "records/status.h"

#include "engine/globals.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/curriculumview.h"
#include "records/recordfiles.h"
#include "records/reset.h"
#include "records/sharedfolder.h"
#include "records/students.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Without a brace initializer (the strings start empty all the same): Clang 14 crashes on
    // one here.
    std::string gLessonStatus[21][21];
    RecordsCurriculum gCurriculum{};
    // The student and the damaged records of theirs the person was told of last.
    std::string gDamagedSaid;
};
State state;

} // namespace

std::string (&gLessonStatus)[21][21] = state.gLessonStatus;

namespace {

auto& gCurriculum = state.gCurriculum;
auto& gDamagedSaid = state.gDamagedSaid;

constexpr const char* kCrLf = "\r\n";

std::string logInReadFailure(const records::LockedOutcome& outcome) {
    const std::string then =
        std::string(kCrLf) + kCrLf + "Click Retry to try again, or Cancel to return to the log-in.";
    if (outcome.busy)
        return "The " + records::FolderWord() +
               " is busy: another program or computer is using it, and it has not become free in 45 "
               "seconds." +
               then;
    return ReadFailureText(kRecordsFile, outcome.error) + then;
}

constexpr size_t kMaxListedDamaged = 10;

bool belongsToStudent(const std::string& record, int16_t classNum, int16_t studentNum) {
    if (FieldNumber(record.substr(4, 2)) != studentNum) return false;
    if (classNum == 99) return true;
    return record.substr(0, 2) == "C1" && classNum < 99 && FieldNumber(record.substr(2, 2)) == classNum;
}

// Puts one record of the student into the grid: a test decides the mark, practice only fills an
// empty cell. False, leaving the grid alone, for a record whose numbers cannot be used.
bool applyRecord(const std::string& record) {
    int16_t unit = FieldNumber(record.substr(12, 2));
    int16_t lesson = FieldNumber(record.substr(14, 2));
    const bool test = unit > 50 || lesson > 50;
    if (lesson > 50) lesson -= 50;
    if (unit > 50) unit -= 50;
    if (unit < 1 || unit > 20 || lesson < 0 || lesson > 20) return false;
    const int16_t attempted = FieldNumber(record.substr(16, 3));
    if (test && attempted == 0) return false;
    std::string& cell = gLessonStatus[unit][lesson];
    if (!test) {
        if (cell.empty()) cell.assign(1, 'W');
        return true;
    }
    cell.assign(1, TestPassed(attempted, FieldNumber(record.substr(19, 3))) ? 'C' : 'T');
    return true;
}

// With the folder's lock held, after the records file: the student's records still waiting in
// RECORDS.PND, which are written after those. A record kept under another name than the list now
// holds for its number is not this student's: it is dropped, not written.
void applyWaitingRecords(int16_t classNum, int16_t studentNum) {
    std::string ignored;
    const auto waiting = records::ReadPending(records::kRecordsPendingFile, kActivityRecordLength, ignored);
    if (!waiting) return;
    for (const records::PendingEntry& entry : *waiting)
        if (belongsToStudent(entry.record, classNum, studentNum) &&
            records::PendingOwnerStillListed(entry).value_or(false))
            applyRecord(entry.record);
}

void clearGrid() {
    for (int u = 1; u <= 20; ++u)
        for (int l = 1; l <= 20; ++l)
            gLessonStatus[u][l].clear();
}

// "record 2", "records 2 and 4", "records 2, 4 and 7"; past ten, the first ten and how many more.
std::string recordPlaces(const std::vector<int32_t>& places) {
    const size_t listed = std::min(places.size(), kMaxListedDamaged);
    std::string list = places.size() == 1 ? "record " : "records ";
    for (size_t i = 0; i < listed; ++i) {
        const bool last = i + 1 == places.size();
        list += (i == 0 ? "" : last ? " and " : ", ") + std::to_string(places[i]);
    }
    if (places.size() > listed) list += " and " + std::to_string(places.size() - listed) + " more";
    return list;
}

// The student's damaged records were left out; the marks of the others stand. Told with the damage
// of the file when that is news, as one account of both; otherwise once a run for the same records.
void reportDamaged(const std::vector<int32_t>& places, const ActivityRecordsDamage& fileDamage,
                   const std::string& student) {
    const std::string what = Counted(int64_t(places.size()), "damaged record", "damaged records");
    const std::string holds =
        "holds " + what + " of this student (" + recordPlaces(places) + "), which could not be read and " +
        OneOrMany(int64_t(places.size()), "was", "were") + " left out of the progress marks";
    const bool toldWithTheFile = ReportActivityRecordsDamage(fileDamage, "it " + holds);
    const std::string said = student + ": " + holds;
    if (std::exchange(gDamagedSaid, said) == said || toldWithTheFile) return;
    records::SayWhenFolderFree(kRecordsFile + " " + holds + ".\r\n\r\nThe other records are shown as usual.",
                               platform::vbExclamation);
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

records::LockedOutcome LoadLessonStatus(int16_t& classNum, int16_t& studentNum) {
    std::vector<int32_t> damaged;
    ActivityRecordsDamage fileDamage;
    // Other computers do not append while the grid is read; while one holds the folder, the
    // load waits as long as an append would.
    const records::LockedOutcome outcome = records::RunLocked([&](std::string& error) {
        clearGrid();
        damaged.clear();
        int32_t n = 0;
        const bool read = ReadActivityRecords(
            [&](const std::string& record) {
                ++n;
                if (belongsToStudent(record, classNum, studentNum) && !applyRecord(record))
                    damaged.push_back(n);
            },
            fileDamage, error);
        if (read) applyWaitingRecords(classNum, studentNum);
        return read;
    });
    if (!outcome.done) {
        clearGrid();
        return outcome;
    }
    if (damaged.empty())
        ReportActivityRecordsDamage(fileDamage);
    else
        reportDamaged(damaged, fileDamage, std::to_string(classNum) + "/" + std::to_string(studentNum));
    SummarizeUnitStatus();
    return outcome;
}

bool LoadLessonStatusAtLogIn() {
    for (;;) {
        const records::LockedOutcome outcome = LoadLessonStatus(gClassNum, gStudentNum);
        if (outcome.done) return true;
        if (platform::MsgBox(logInReadFailure(outcome), platform::vbRetryCancel | platform::vbExclamation) !=
            platform::vbRetry)
            return false;
    }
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

// Puts this module's globals back to their values at start-up.
void ResetStatusState() {
    state = State();
}
