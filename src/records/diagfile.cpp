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
// anything), but for the bytes they share with a reading kept; `unreadable` is set when Diag.dat itself
// could not be read.
bool rewriteDiagnosticsWithout(int16_t student, records::Readings which, std::string& failedFile,
                               std::string& error, bool& unreadable) {
    const auto ofStudent = records::ReadingsOfStudent(student, which);
    return records::RewriteWithout(
        DiagnosticLayout(), kDiagWorkFile,
        [&](const std::string& bytes, records::PieceKind kind) {
            return student == -1 || ofStudent(bytes, kind);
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

// What Diag.dat holds of one owner: where each of its results read starts, and whether one shares bytes
// with a reading that gave way to it, or a reading of it gave way.
struct OwnReadings {
    std::vector<int64_t> read;
    bool shared = false;
    bool hidden = false;
    // A retake goes in place of the owner's result when that is its one reading and no byte of it is
    // another reading's.
    bool inPlace() const { return read.size() == 1 && !shared && !hidden; }
};

// With the folder's lock held: the readings of Diag.dat by owner, the file held for this program alone
// meanwhile.
bool locateResults(std::map<std::string, OwnReadings>& of, std::string& error) {
    records::RecordFile held;
    if (!held.open(DataFile(kDiagFile), kDiagRecordLength, records::Access::Exclusive)) {
        error = held.error();
        return false;
    }
    of.clear();
    int64_t appendAt = 0;
    return records::LocateReadings(
        DiagnosticLayout(),
        [&](const records::FoundReading& r) {
            OwnReadings& own = of[ownerOf(r.bytes)];
            own.hidden = own.hidden || !r.read;
            if (r.read) own.read.push_back(r.at);
            own.shared = own.shared || (r.read && r.shared);
        },
        appendAt, error);
}

} // namespace

bool PlaceDiagnosticRecords(const std::vector<std::string>& list, std::string& error) {
    // The last record of each owner in the list, the owners in the order they first come.
    std::vector<std::string> owners;
    std::map<std::string, std::string> recordOf;
    for (const std::string& record : list) {
        const std::string owner = ownerOf(record);
        if (!recordOf.contains(owner)) owners.push_back(owner);
        recordOf[owner] = PadField(record, kDiagRecordLength);
    }
    std::map<std::string, OwnReadings> of;
    if (!locateResults(of, error)) return false;
    // Every earlier reading of an owner whose result cannot be written over goes, read or hidden, but for
    // the bytes it shares with another's reading, which may be a result written whole; the record then
    // goes after the last result, as a first result does.
    std::set<std::string> replaced;
    for (const std::string& owner : owners)
        if (const auto own = of.find(owner); own != of.end() && !own->second.inPlace())
            replaced.insert(owner);
    if (!replaced.empty()) {
        std::string failedFile;
        if (!records::RewriteWithout(
                DiagnosticLayout(), kDiagWorkFile,
                [&](const std::string& bytes, records::PieceKind kind) {
                    return kind != records::PieceKind::Damage && replaced.contains(ownerOf(bytes));
                },
                failedFile, error) ||
            !locateResults(of, error))
            return false;
    }
    records::RecordFile file;
    if (!file.open(DataFile(kDiagFile), kDiagRecordLength, records::Access::Exclusive)) {
        error = file.error();
        return false;
    }
    std::string added;
    for (const std::string& owner : owners) {
        const auto own = of.find(owner);
        if (own == of.end() || !own->second.inPlace()) {
            added += recordOf[owner];
        } else if (!file.writeAt(own->second.read.front(), recordOf[owner])) {
            error = file.error();
            return false;
        }
    }
    int64_t at = 0;
    if (!added.empty() && !records::AppendPosition(DiagnosticLayout(), added, at, error)) return false;
    if ((!added.empty() && !file.writeAt(at, added)) || !file.flush()) {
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
        return changed ||
               rewriteDiagnosticsWithout(student, records::Readings::Read, failedFile, error, unreadable);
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
    return EraseStudentRecords(student, mode,
                               [diagStudent](std::string& failedFile, std::string& error, bool& unreadable) {
                                   return rewriteDiagnosticsWithout(diagStudent, records::Readings::All,
                                                                    failedFile, error, unreadable) &&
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
