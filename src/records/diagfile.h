#pragma once
// The diagnostic results file Diag.dat: one 72-character record per student (who, when, the
// 30 letters chosen and the 30 correct letters). A retake replaces the student's record in
// place; erasing rewrites the file through Diag.TMP. Every reader and writer finds the results by
// one sweep (records::ReadRecords, records::LocateRecords), also after bytes that do not read as
// results.
#include "engine/dispatch.h"
#include "records/chosenrow.h"
#include "records/recordfiles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kDiagRecordLength = 72;
inline const std::string kDiagFile = "Diag.dat";
inline const std::string kDiagWorkFile = "Diag.TMP";

// Buffer of one record read from Diag.dat (the record number of the logged-in student's
// earlier result, gDiagRecordNum, is run state).
extern std::string& gDiagRecord;

// The record of the logged-in student: "C1", class, student, date, the student's letters and
// the correct letters (problem 1 first).
std::string MakeDiagnosticRecord(const std::string& studentAnswers, const std::string& correctAnswers);

// Makes the record from the letters of the finished test (columns 3 and 4 of the diagnostic
// plan, joined in problem order) and writes it, when the student's records are kept. The place of
// the earlier result that the test began with (gDiagRecordNum) is not relied on: the file may have
// changed since, so the writer finds the student's result again.
void SaveDiagnosticRecord(int16_t earlierResult, const std::string& studentAnswers,
                          const std::string& correctAnswers);
// Writes the record of the logged-in student through records::SaveStudentRecord, as
// PlaceDiagnosticRecords places it; it waits in Diag.PND when the person gives up on the folder,
// and goes under no number the student list now gives to someone else. True when the record was
// written or kept in Diag.PND.
bool WriteDiagnosticRecord(const std::string& record);
// Whether the result of the last finished test was written or kept in Diag.PND.
bool DiagnosticResultKept();
// With the folder's lock held: each record in place of its owner's earlier result (same code, class
// and student), wherever that lies among bytes that do not read as results, when that is the owner's
// one reading and shares no byte with another; or else after the last result that can be read, where
// records::AppendPosition puts it; never over bytes that read as another result, or that could be one.
// Otherwise every earlier reading of the owner, read or given way, is taken out but for the bytes it
// shares with another reading (another result, maybe written whole), and the record goes after the
// last result.
bool PlaceDiagnosticRecords(const std::vector<std::string>& list, std::string& error);
// Whether 72 bytes read as a diagnostic record: the head every record begins with (code, class,
// student, date), then the student's 30 letters and the 30 correct letters, each "A" to "E".
bool IsDiagRecord(std::string_view bytes);
// Whether the byte could stand at that place (from 0) of a diagnostic record.
bool FitsDiagRecord(size_t position, char byte);
// Diag.dat as every reader and writer of it reads it.
records::RecordLayout DiagnosticLayout();
// With the folder's lock held: hands each record of Diag.dat to `visit` in file order, finding
// the records again after bytes that do not read as records, which are counted in `damage` and
// never handed on, as RECORDS.DAT is read. False, with the cause in `error`, when the file could
// not be opened or read.
bool ReadDiagnosticRecords(const std::function<void(const std::string& record)>& visit, RecordsDamage& damage,
                           std::string& error);
// Tells the teacher that Diag.dat is damaged, in words that agree with the counts: once per run for
// the same damage, again when it changes.
void ReportDiagnosticRecordsDamage(const RecordsDamage& damage);

// With the folder's lock held: what Diag.dat holds now of the results a list showed, read once for a
// command on them under the same hold as its check or change. The one rule of what stands for a
// result shown: the same record while the file holds it, else the result of the same owner (code,
// class and student) that a retake put in its place.
class DiagResultsNow {
  public:
    // False, with the cause in `error`, when the file could not be read.
    bool read(std::string& error);
    // The result that stands now for `shown`; nothing when its owner has none left.
    std::optional<std::string> standingFor(const std::string& shown) const;
    // Whether the file holds a result of that student number that is none of `listed`.
    bool holdsUnlistedOf(int16_t student, const std::vector<std::string>& listed) const;
    // Whether bytes in the file do not read as results: a result damaged in place may be among them.
    bool damaged() const { return damage_.any(); }

  private:
    std::set<std::string> held_;
    std::map<std::string, std::string> ofOwner_;
    RecordsDamage damage_;
};
// The erase of the results of the student in the row the teacher chose, which showed `record`, the
// list showing `shown`: every result of that student number goes (whatever its class or code), and
// what does not read as results stays as it was, whose it was cannot be told. `stillChosen` is asked
// first, under the same hold of the folder's lock: NotMeant changes nothing and says nothing. The
// erase goes only while `record` stands as shown and the file holds no result of that number that the
// list did not show (a retake replaces the record in place); otherwise Changed, with nothing changed
// and nothing said. Failed when the file could not be read or rewritten, or the check could not be
// made (it is then unchanged and a message has been shown, a file that could not be read in the words
// of its readers).
// What Changed found, when the file no longer holds a result of the chosen row's student (`gone`): it
// was erased, or damaged in place when bytes there do not read as results (`damaged`), which cannot be
// told apart. Otherwise a result was saved since (a retake, or one of the number the list did not show).
struct ChosenResultNow {
    bool gone = false;
    bool damaged = false;
};
EraseResult EraseChosenDiagnosticData(const std::string& record, const std::vector<std::string>& shown,
                                      const RowCheck& stillChosen, ChosenResultNow* found = nullptr);
// A result as a row of the results window showed it: the record, and the name field listed with it.
struct ShownResult {
    std::string record;
    std::string name;
};
// Why results that the rows did not show as they stand were kept by an erase of what they showed.
struct KeptResults {
    // Saved since the rows were read: a record that no row showed.
    int saved = 0;
    // Shown, but the student list no longer gives the student number the name shown with it.
    int renamed = 0;
    bool operator==(const KeptResults&) const = default;
};
// Empties Diag.dat of the results the rows showed, each while the file still holds its record as
// shown and the student list the same name under its number, and of what does not read as
// records; the other results are kept, and counted by cause. Nothing when the file could not be
// rewritten or the student list not read (Diag.dat is then unchanged and a message has been shown).
std::optional<KeptResults> EraseShownDiagnosticData(const std::vector<ShownResult>& shown);
// Erases the activity records and the diagnostic result of one student (mode 1) or of every
// student (mode 2), with what of theirs waits in RECORDS.PND and Diag.PND, under one hold of the
// folder's lock, for deleting students: every reading of the student number, those that gave way to
// another too, but for the bytes it shares with another student's reading, so that the next student
// given a freed number starts with none. False when a
// file could not be rewritten (a message has been shown).
bool EraseStudentData(int16_t student, int16_t mode);
// The place of the student's earlier result (code "C1", that class and student) among the results
// that can be read, from 1; -1 when there is none. Read with the folder's lock held and tried again
// while it is held elsewhere. Nothing when the file could not be read and the student gave up.
std::optional<int16_t> FindDiagnosticRecord(int16_t classNum, int16_t studentNum);
