#include "records/diagfile.h"

#include "engine/globals.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/stop.h"
#include "records/recordfiles.h"
#include "records/reset.h"
#include "records/sharedfolder.h"
#include "records/students.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gDiagRecord = std::string(size_t(kDiagRecordLength), ' ');
    // The last finished test's result was written or kept in Diag.PND.
    bool gDiagResultKept = false;
};
State state;

} // namespace

std::string& gDiagRecord = state.gDiagRecord;

namespace {

constexpr const char* kCrLf = "\r\n";
// Whose result a record is: its product code, class number and student number, the numbers read as
// numbers ("07", " 7" and "7 " alike).
std::string ownerOf(const std::string& record) {
    return record.substr(0, 2) + ZeroPadded(FieldNumber(record.substr(2, 2)), 2) +
           ZeroPadded(FieldNumber(record.substr(4, 2)), 2);
}

bool isAnswerLetters(std::string_view letters) {
    return std::all_of(letters.begin(), letters.end(), [](char ch) { return ch >= 'A' && ch <= 'E'; });
}

int16_t studentOf(const std::string& record) {
    return FieldNumber(record.substr(4, 2));
}

// With the folder's lock held: Diag.dat and Diag.TMP without that student's results (-1: without
// anything); `unreadable` is set when Diag.dat itself could not be read.
bool rewriteDiagnosticsWithout(int16_t student, std::string& failedFile, std::string& error,
                               bool& unreadable) {
    return records::RewriteWithout(
        DiagnosticLayout(), kDiagWorkFile,
        [student](const std::string& bytes, records::PieceKind kind) {
            return student == -1 || (kind == records::PieceKind::Record && studentOf(bytes) == student);
        },
        failedFile, error, nullptr, &unreadable);
}

// The name field listed under each student number, the first record of a number giving it;
// nothing, with the message in `problem`, when the student list cannot be read.
std::optional<std::map<int16_t, std::string>> listedNames(std::string& problem) {
    const auto rows = ReadStudentRows(problem);
    if (!rows) return std::nullopt;
    std::map<int16_t, std::string> names;
    for (const std::string& row : *rows)
        names.emplace(FieldNumber(row.substr(row.size() - 2)), NameField(row));
    return names;
}

} // namespace

std::string MakeDiagnosticRecord(const std::string& studentAnswers, const std::string& correctAnswers) {
    std::string record = "C1";
    for (const std::string& field :
         {ZeroPadded(gClassNum, 2), ZeroPadded(gStudentNum, 2), RecordDate(), studentAnswers, correctAnswers})
        record += field;
    return record;
}

void SaveDiagnosticRecord(int16_t, const std::string& studentAnswers, const std::string& correctAnswers) {
    const std::string record = MakeDiagnosticRecord(studentAnswers, correctAnswers);
    if (int(record.size()) != kDiagRecordLength) platform::failWithMessage("Incorrect Record Length.");
    state.gDiagResultKept = StudentRecordsKept() && WriteDiagnosticRecord(record);
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

bool DiagnosticResultKept() {
    return state.gDiagResultKept;
}

bool WriteDiagnosticRecord(const std::string& record) {
    return records::SaveStudentRecord(records::kDiagPendingFile, record, "this result cannot be saved",
                                      [](const std::string& buffer, std::string& error) {
                                          return PlaceDiagnosticRecords({buffer}, error);
                                      }) != records::SaveOutcome::NotSaved;
}

namespace {

// Where the first result of each owner starts, and whether it shares bytes with a reading that gave way.
struct Located {
    int64_t at;
    bool shared;
};

// With the folder's lock held: the results of Diag.dat located, the file held for this program alone
// meanwhile.
bool locateResults(std::map<std::string, Located>& resultAt, int64_t& appendAt, std::string& error) {
    records::RecordFile held;
    if (!held.open(DataFile(kDiagFile), kDiagRecordLength, records::Access::Exclusive)) {
        error = held.error();
        return false;
    }
    resultAt.clear();
    return records::LocateRecords(
        DiagnosticLayout(),
        [&](int64_t at, const std::string& r, bool shared) {
            resultAt.emplace(ownerOf(r), Located{at, shared});
        },
        appendAt, error);
}

// The owners of these records whose earlier result shares bytes with a reading that gave way to it: a
// retake written over it would take bytes that may be another result's, written whole.
std::set<std::string> resultsNotToWriteOver(const std::vector<std::string>& list,
                                            const std::map<std::string, Located>& resultAt) {
    std::set<std::string> owners;
    for (const std::string& record : list) {
        const auto earlier = resultAt.find(ownerOf(record));
        if (earlier != resultAt.end() && earlier->second.shared) owners.insert(earlier->first);
    }
    return owners;
}

} // namespace

bool PlaceDiagnosticRecords(const std::vector<std::string>& list, std::string& error) {
    std::map<std::string, Located> resultAt;
    int64_t appendAt = 0;
    if (!locateResults(resultAt, appendAt, error)) return false;
    // Such an earlier result goes on its own, leaving the bytes it shares, and the retake goes after the
    // last result, as a first result does. Each rewrite takes one result away, so this ends.
    for (std::set<std::string> owners = resultsNotToWriteOver(list, resultAt); !owners.empty();
         owners = resultsNotToWriteOver(list, resultAt)) {
        std::string failedFile;
        std::set<std::string> dropped;
        if (!records::RewriteWithout(
                DiagnosticLayout(), kDiagWorkFile,
                [&](const std::string& bytes, records::PieceKind kind) {
                    return kind == records::PieceKind::Record && owners.contains(ownerOf(bytes)) &&
                           dropped.insert(ownerOf(bytes)).second;
                },
                failedFile, error) ||
            !locateResults(resultAt, appendAt, error))
            return false;
    }
    records::RecordFile file;
    if (!file.open(DataFile(kDiagFile), kDiagRecordLength, records::Access::Exclusive)) {
        error = file.error();
        return false;
    }
    for (const std::string& record : list) {
        const auto [earlier, added] = resultAt.emplace(ownerOf(record), Located{appendAt, false});
        if (added) appendAt += kDiagRecordLength;
        if (!file.writeAt(earlier->second.at, PadField(record, kDiagRecordLength))) {
            error = file.error();
            return false;
        }
    }
    if (!file.flush()) {
        error = file.error();
        return false;
    }
    return true;
}

bool FitsDiagRecord(size_t position, char byte) {
    return position < 12 ? FitsRecordHead(position, byte) : byte >= 'A' && byte <= 'E';
}

bool IsDiagRecord(std::string_view bytes) {
    return bytes.size() == size_t(kDiagRecordLength) && IsRecordHead(bytes) &&
           isAnswerLetters(bytes.substr(12));
}

records::RecordLayout DiagnosticLayout() {
    return {kDiagFile,          kDiagRecordLength, IsDiagRecord,
            RecordHeadLikeness, FitsDiagRecord,    records::OwnCodeFields()};
}

bool ReadDiagnosticRecords(const std::function<void(const std::string& record)>& visit, RecordsDamage& damage,
                           std::string& error) {
    return records::ReadRecords(DiagnosticLayout(), visit, damage, error);
}

void ReportDiagnosticRecordsDamage(const RecordsDamage& damage) {
    ReportRecordsDamage(kDiagFile, damage,
                        "The results that could be read are listed as usual, and new results are still saved "
                        "after them; a retake replaces the student's earlier result.");
}

bool DiagResultsNow::read(std::string& error) {
    *this = DiagResultsNow();
    return ReadDiagnosticRecords(
        [&](const std::string& r) {
            held_.insert(r);
            ofOwner_.emplace(ownerOf(r), r);
        },
        damage_, error);
}

std::optional<std::string> DiagResultsNow::standingFor(const std::string& shown) const {
    if (held_.contains(shown)) return shown;
    const auto retaken = ofOwner_.find(ownerOf(shown));
    if (retaken == ofOwner_.end()) return std::nullopt;
    return retaken->second;
}

bool DiagResultsNow::holdsUnlistedOf(int16_t student, const std::vector<std::string>& listed) const {
    return std::any_of(held_.begin(), held_.end(), [&](const std::string& r) {
        return studentOf(r) == student && std::find(listed.begin(), listed.end(), r) == listed.end();
    });
}

EraseResult EraseChosenDiagnosticData(const std::string& record, const std::vector<std::string>& shown,
                                      const RowCheck& stillChosen, ChosenResultNow* found) {
    const int16_t student = studentOf(record);
    if (student < 1) platform::failWithMessage("Student number not correct");
    std::string failedFile = kDiagFile;
    bool unreadable = false;
    bool changed = false;
    const RowWorkOutcome result = RunLockedForRow(stillChosen, [&](std::string& error) {
        DiagResultsNow now;
        unreadable = !now.read(error);
        if (unreadable) return false;
        // The one rule finds the chosen result; the erase reaches every result of its student number,
        // whatever the class or code, so it also looks for one of that number that the list did not show.
        const std::optional<std::string> standing = now.standingFor(record);
        changed = standing != record || now.holdsUnlistedOf(student, shown);
        if (found) *found = {!standing && !now.holdsUnlistedOf(student, {}), now.damaged()};
        return changed || rewriteDiagnosticsWithout(student, failedFile, error, unreadable);
    });
    if (result.studentGone) return EraseResult::NotMeant;
    if (result.outcome.done) return changed ? EraseResult::Changed : EraseResult::Erased;
    if (result.checkFailed)
        records::SayWhenFolderFree(result.outcome.error, platform::vbOKOnly | platform::vbExclamation);
    else
        records::ShowRewriteFailure(failedFile, result.outcome, unreadable);
    return EraseResult::Failed;
}

std::optional<KeptResults> EraseShownDiagnosticData(const std::vector<ShownResult>& shown) {
    std::map<std::string, std::string> shownName;
    for (const ShownResult& result : shown)
        shownName.emplace(result.record, result.name);
    KeptResults kept;
    bool namesFailed = false;
    std::string failedFile = kDiagFile;
    bool unreadable = false;
    const records::LockedOutcome outcome = records::RunLocked([&](std::string& error) {
        // Each try says what stopped it: a file held at one try may read at the next and fail to write.
        kept = KeptResults();
        failedFile = kDiagFile;
        unreadable = false;
        const auto names = listedNames(error);
        namesFailed = !names;
        if (!names) return false;
        // A record goes while it stands as shown and its number still lists the name shown with it.
        const auto sameName = [&](const std::string& record, const std::string& shownAs) {
            const auto listed = names->find(studentOf(record));
            return SameStudentName(listed == names->end() ? std::string() : listed->second, shownAs);
        };
        return records::RewriteWithout(
            DiagnosticLayout(), kDiagWorkFile,
            [&](const std::string& bytes, records::PieceKind kind) {
                // Bytes of a reading that gave way may be a result written whole, which no list showed.
                if (kind != records::PieceKind::Record) return kind == records::PieceKind::Damage;
                const auto row = shownName.find(bytes);
                if (row == shownName.end())
                    ++kept.saved;
                else if (!sameName(bytes, row->second))
                    ++kept.renamed;
                else
                    return true;
                return false;
            },
            failedFile, error, nullptr, &unreadable);
    });
    if (outcome.done) return kept;
    if (namesFailed)
        records::SayWhenFolderFree(outcome.error, platform::vbOKOnly | platform::vbExclamation);
    else
        records::ShowRewriteFailure(failedFile, outcome, unreadable);
    return std::nullopt;
}

bool EraseStudentData(int16_t student, int16_t mode) {
    const int16_t diagStudent = mode == 2 ? int16_t(-1) : student;
    // What of theirs still waits to be written goes too: it must never reach whoever is given the number
    // next.
    return EraseStudentRecords(
        student, mode, [diagStudent](std::string& failedFile, std::string& error, bool& unreadable) {
            return rewriteDiagnosticsWithout(diagStudent, failedFile, error, unreadable) &&
                   records::RemovePendingOf(diagStudent, failedFile, error);
        });
}

std::optional<int16_t> FindDiagnosticRecord(int16_t classNum, int16_t studentNum) {
    const std::string owner = "C1" + ZeroPadded(classNum, 2) + ZeroPadded(studentNum, 2);
    for (;;) {
        int16_t found = -1;
        std::string error;
        const bool read = records::RetryLocked(
            [&](std::string& failure) {
                int16_t n = 0;
                found = -1;
                RecordsDamage damage;
                return ReadDiagnosticRecords(
                    [&](const std::string& r) {
                        ++n;
                        if (found != -1) return;
                        gDiagRecord = r;
                        if (ownerOf(r) == owner) found = n;
                    },
                    damage, failure);
            },
            &error);
        if (read) return found;
        const std::string prompt = ReadFailureText(kDiagFile, error) + kCrLf + kCrLf +
                                   "Click Retry to try again, or Cancel to return to the menu.";
        if (platform::MsgBox(prompt, platform::vbRetryCancel | platform::vbExclamation) != platform::vbRetry)
            return std::nullopt;
    }
}

// Puts this module's globals back to their values at start-up.
void ResetDiagFileState() {
    state = State();
}
