#include "records/frmDiagnostics.h"

#include "platform/codepage.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/stop.h"
#include "records/diagfile.h"
#include "records/diagreport.h"
#include "records/frmDisplayDiagnostics.h"
#include "records/keyedlist.h"
#include "records/printrecords.h"
#include "records/recordfiles.h"
#include "records/recordslist.h"
#include "records/reset.h"
#include "records/sharedfolder.h"
#include "records/students.h"
#include "records/testwindows.h"

#include <algorithm>
#include <string_view>

using namespace platform;
using namespace testwindows;

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gSelectedDiagRecord{};
};
State state;

} // namespace

std::string& gSelectedDiagRecord = state.gSelectedDiagRecord;
platform::FormRef<FrmDiagnostics> frmDiagnostics;

namespace {
using namespace platform::colors;
constexpr size_t kRecordStart = 50;  // the name field is padded to 50 characters
constexpr size_t kStudentField = 54; // record positions 5-6
const std::string kCrLf = "\r\n";
const std::string kPrintTitle = "Printing Diagnostic Test Results";

struct ResultButton {
    double left, top;
    const char* caption;
};
constexpr double kButtonWidth = 3135, kButtonHeight = 855;
constexpr ResultButton kSelectedButtons[] = {
    {4920, 3240, "Display Diagnostic Test Results for Selected Student"},
    {4920, 4560, "Print Diagnostic Test Results for Selected Student"},
    {4920, 5880, "Erase Diagnostic Test Results for Selected Student"},
};
constexpr ResultButton kAllButtons[] = {
    {600, 3240, "Display Diagnostic Test Results for All Students Shown In List"},
    {600, 4560, "Print Diagnostic Test Results for All Students Shown In List"},
    {600, 5880, "Erase Diagnostic Test Results for All Students Shown In List"},
};

void DesignResultButtons(ControlArray<CommandButton>& buttons, const ResultButton (&designs)[3]) {
    for (int i = 0; i <= 2; ++i)
        DesignButton(buttons[i], {"MS Sans Serif", 9.75, true}, kPaleYellow, designs[i].left, designs[i].top,
                     kButtonWidth, kButtonHeight, designs[i].caption);
}

void SetButtonState(CommandButton& button, int16_t state) {
    if (state == 0 || state == 1) button.setEnabled(state == 1);
}

// The rows a command covers: the chosen one, or every row of the list (kAllDiagRecords).
std::vector<std::string> ReportedRows(const std::string& record) {
    const ListBox& list = frmDiagnostics->lstStudents;
    if (record != kAllDiagRecords) return {list.List(list.ListIndex())};
    std::vector<std::string> rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows.push_back(list.List(i));
    return rows;
}

// The results the rows showed, in their order.
std::vector<std::string> RowRecords(const std::vector<std::string>& rows) {
    std::vector<std::string> records;
    for (const std::string& row : rows)
        records.push_back(DiagRowRecord(row));
    return records;
}

// Whose results a message names: the student of a row, by the name it showed.
std::string ResultsOf(const std::string& seenName) {
    const std::string name = Trim(seenName);
    return name.empty() ? "the Diagnostic Test results of a row shown without a name"
                        : name + "'s Diagnostic Test results";
}

// The result of a row, by the name it showed, as a sentence begins with it.
std::string ResultOf(const std::string& seenName) {
    const std::string name = Trim(seenName);
    return name.empty() ? "The Diagnostic Test result of the row shown without a name"
                        : name + "'s Diagnostic Test result";
}

// Listed results that a command left alone for one cause: how many, what is said of them when that
// is the only cause ("it was", "they were") and when counted beside another ("1 was", "2 were"), and
// why.
struct Cause {
    int count;
    std::string_view itIs, theyAre, is, are;
    std::string why;
};

const std::string kSinceShown = " after the list was shown here";

// "2 results were not erased: 1 was saved after the list was shown here, and 1 is of a student no
// longer listed under the name shown here.": what the command did not do (`done`, "erased") to how
// many results and why, in words that agree with the counts. At least one cause counts a result.
// `which` names the one result instead of its count ("Zoe's Diagnostic Test result was not shown").
std::string NotDoneText(const std::string& done, const std::vector<Cause>& causes,
                        const std::string& which = {}) {
    std::vector<Cause> given;
    int total = 0;
    for (const Cause& cause : causes)
        if (cause.count > 0) {
            given.push_back(cause);
            total += cause.count;
        }
    std::string why;
    if (given.size() == 1)
        why = OneOrMany(total, given[0].itIs, given[0].theyAre) + given[0].why;
    else
        for (size_t i = 0; i < given.size(); ++i) {
            const char* before = i == 0 ? "" : i + 1 < given.size() ? ", " : ", and ";
            why += before + std::to_string(given[i].count) + " " +
                   OneOrMany(given[i].count, given[i].is, given[i].are) + given[i].why;
        }
    return (which.empty() ? Counted(total, "result", "results") : which) + " " +
           OneOrMany(total, "was", "were") + " not " + done + ": " + why + ".";
}

// Why an erase of every listed result kept some.
std::string KeptResultsText(const KeptResults& kept) {
    return NotDoneText(
        "erased",
        {{kept.saved, "it was", "they were", "was", "were", " saved" + kSinceShown},
         {kept.renamed, "its student is", "their students are", "is of a student", "are of students",
          " no longer listed under " + OneOrMany(kept.renamed, "the name", "the names") + " shown here"}});
}

// What became of listed results that Diag.dat no longer holds. When bytes in it do not read as
// results, a result damaged in place may be among them, whose cannot be told, and the cause names both.
std::string GoneSinceShown(bool damaged) {
    return (damaged ? " erased or damaged" : " erased") + kSinceShown;
}

// Why a report left listed results out (`done`: "shown", "printed"; `which` naming the chosen row's
// result, or empty to count them): Diag.dat no longer holds them.
std::string LeftOutText(int leftOut, bool damaged, const std::string& done, const std::string& which) {
    return NotDoneText(done, {{leftOut, "it was", "they were", "was", "were", GoneSinceShown(damaged)}},
                       which);
}

// A row a command covers, the result it showed, and the result Diag.dat holds for it now.
struct RowNow {
    std::string row, shown;
    std::optional<std::string> now;
};

// With the folder's lock held: the results there are now for the rows, each with the name its
// student has in the student list now.
std::vector<NamedResult> WithNames(const std::vector<RowNow>& rows) {
    const StudentNames names;
    std::vector<NamedResult> named;
    for (const RowNow& row : rows)
        if (row.now) named.push_back({*row.now, names.name(FieldNumber(row.now->substr(4, 2)))});
    return named;
}

int16_t RowStudentNumber(const std::string& row) {
    return row.size() < kStudentField + 2 ? 0 : FieldNumber(row.substr(kStudentField, 2));
}

// The check that each of the rows still holds the student it showed; `gone` receives the name the
// first that does not showed.
RowCheck RowsStillHold(const std::vector<std::string>& rows, std::string& gone) {
    return [rows, &gone](std::string& problem) -> std::optional<bool> {
        for (const std::string& row : rows) {
            const std::optional<bool> holds = RowStillHolds(RowStudentNumber(row), NameField(row))(problem);
            if (holds && !*holds) gone = NameField(row);
            if (!holds || !*holds) return holds;
        }
        return true;
    };
}

void ShowReportLines(const std::string& caption, const std::vector<std::string>& lines) {
    FrmDisplayDiagnostics& display = *frmDisplayDiagnostics;
    display.setCaption(caption);
    display.lblHeading.setCaption("Diagnostic Test Results");
    display.lstRecords.Clear();
    for (const std::string& line : lines)
        display.lstRecords.AddItem(line);
    display.Show(vbModal);
}

// No question comes first: the report goes to the printer (or, without one, to a PDF file
// named after whose results it holds, whose place the student is told). A printer failure gives the job up
// without ending the program.
void PrintReport(const std::vector<NamedResult>& results, const std::string& whose) {
    PrinterDevice& printer = Printer();
    printer.clearError();
    printer.setPdfName(fromCp1252("Diagnostic Test Results - " + whose));
    printer.setOrientation(PrinterDevice::vbPRORPortrait);
    PrinterSetup(11);
    if (PrintDiagnosticResults(results)) FinishReport(kPrintTitle);
}

bool ConfirmErase(const std::string& question) {
    return MsgBox(question, vbYesNo | vbExclamation, "") == vbYes;
}

} // namespace

std::string DiagRowRecord(const std::string& row) {
    if (row.size() != kRecordStart + size_t(kDiagRecordLength)) platform::stopProgram();
    return row.substr(kRecordStart);
}

FrmDiagnostics::FrmDiagnostics() {
    setClientSize(8835, 8370);
    setCaption("Managing Diagnostic Test Results");
    cmdMenu.setCancel(true);
    setBackColor(kCerulean);
    DesignLabel(Label1, {{"MS Sans Serif", 12, true}, vbWhite, kCerulean}, 2520, 120, 2880, 300,
                "Diagnostic Test Results");
    lstStudents.Move(2520, 480, 3615, 2220);
    lstStudents.setFont({"Courier New", 12, true});
    lstStudents.setSorted(true);
    PrepareKeyedList(lstStudents);
    DesignResultButtons(cmdSelected, kSelectedButtons);
    DesignResultButtons(cmdAll, kAllButtons);
    DesignButton(cmdMenu, {"MS Sans Serif", 8.25, true}, kGrey224, 3360, 7320, 1935, 615, "Return to Menu");
    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdSelected.onClick = [this](int i) { cmdSelected_Click(int16_t(i)); };
    cmdAll.onClick = [this](int i) { cmdAll_Click(int16_t(i)); };
    cmdMenu.onClick = [this] { cmdMenu_Click(); };
}

void FrmDiagnostics::Form_Load() {
    platform::CenterForm(*this);
    // Told once the window shows (Form_Activate), over it.
    const records::DeferFolderNews later;
    UpdateStudentList();
}

// Reading the results took the folder's lock, which writes the records kept in the pending files:
// the teacher hears of them here, in this window, not after some later change.
void FrmDiagnostics::Form_Activate() {
    records::ReportPendingWritten();
}

// A file that cannot be read leaves the list empty: the teacher is told and can still leave. Bytes
// that do not read as results are left out of the list, and the teacher is told of them once.
void FrmDiagnostics::UpdateStudentList() {
    lstStudents.Clear();
    // Read while no other computer changes the file; a busy folder is waited for.
    std::vector<std::string> results;
    std::string error;
    const bool read = records::RetryLocked(
        [&](std::string& failure) {
            results.clear();
            RecordsDamage damage;
            if (!ReadDiagnosticRecords([&](const std::string& r) { results.push_back(r); }, damage, failure))
                return false;
            // Said once the folder is free again, over this window when it is opening.
            ReportDiagnosticRecordsDamage(damage);
            return true;
        },
        &error);
    if (!read) {
        results.clear();
        MsgBox(ReadFailureText(kDiagFile, error), vbOKOnly | vbExclamation);
    }
    // The student file is read once for the whole list, not once per record.
    const StudentNames names;
    for (const std::string& record : results) {
        gDiagRecord = record;
        lstStudents.AddItem(PadField(names.name(FieldNumber(record.substr(4, 2))), kRecordStart) + record);
    }
    lstStudents.setListIndex(-1);
    const int16_t any = lstStudents.ListCount() > 0 ? 1 : 0;
    SetButtonStates(any, any, any, 0, 0, 0);
}

void FrmDiagnostics::SetButtonStates(int16_t all0, int16_t all1, int16_t all2, int16_t sel0, int16_t sel1,
                                     int16_t sel2) {
    SetButtonState(cmdAll[0], all0);
    SetButtonState(cmdAll[1], all1);
    SetButtonState(cmdAll[2], all2);
    SetButtonState(cmdSelected[0], sel0);
    SetButtonState(cmdSelected[1], sel1);
    SetButtonState(cmdSelected[2], sel2);
}

std::string FrmDiagnostics::selectedRow() {
    const int i = lstStudents.ListIndex();
    return i < 0 ? std::string() : lstStudents.List(i);
}

int16_t FrmDiagnostics::SelectedStudentNumber() {
    return RowStudentNumber(selectedRow());
}

std::string FrmDiagnostics::SelectedStudentName() {
    return Trim(NameField(selectedRow()));
}

void FrmDiagnostics::lstStudents_Click() {
    if (lstStudents.ListIndex() < 0) return;
    gSelectedDiagRecord = DiagRowRecord(selectedRow());
    SetButtonStates(1, 1, 1, 1, 1, 1);
}

void FrmDiagnostics::cmdAll_Click(int16_t Index) {
    switch (Index) {
    case 0:
        DisplayDiagnosticDataAll();
        break;
    case 1:
        PrintDiagnosticDataAll();
        break;
    default:
        EraseDiagnosticDataAll();
    }
}

void FrmDiagnostics::cmdSelected_Click(int16_t Index) {
    switch (Index) {
    case 0:
        DisplayDiagnosticData();
        break;
    case 1:
        PrintDiagnosticData();
        break;
    default:
        EraseDiagnosticData();
    }
}

void FrmDiagnostics::cmdMenu_Click() {
    frmDiagnostics.Unload();
}

// Another program may have deleted the student and given the number to someone new since the list
// was read: the row's result is erased only while the row is still that student's.
RowCheck FrmDiagnostics::chosenRowCheck() {
    return RowStillHolds(SelectedStudentNumber(), NameField(selectedRow()));
}

void FrmDiagnostics::ReadListAgainAndSayStudentGone(const std::string& seenName,
                                                    const std::string& nothingDone) {
    UpdateStudentList();
    ShowStudentListChanged(seenName, nothingDone);
}

void FrmDiagnostics::ReadListAgainAndSayResultsChanged(const std::string& whose,
                                                       const std::string& nothingDone) {
    UpdateStudentList();
    MsgBox("Another program has changed " + whose + " since the list was shown here." + kCrLf + kCrLf +
               nothingDone + " The list has been read again.",
           vbOKOnly | vbExclamation);
}

// Results are shown or printed only while every row they are in still holds the student it showed
// (another program may have deleted a student and given the number to someone new since the list was
// read). Under the same hold of the folder's lock, each row's result is read again as Diag.dat holds it
// now (a retake by another program replaces it), with its student's name: the report is of what the
// file holds, and a result erased or damaged since is left out, which the teacher is told; with none
// left, nothing is reported. When the file had changed, the list is read again after the report, so
// that it agrees with what was reported, the chosen row staying chosen.
void FrmDiagnostics::reportWhileRowsHold(const std::string& record,
                                         const std::function<void(const std::vector<NamedResult>&)>& report,
                                         const std::string& which, const std::string& done) {
    const std::string nothingDone = "Nothing was " + done + ".";
    const std::string chosen = selectedRow();
    const std::vector<std::string> rows = ReportedRows(record);
    std::vector<RowNow> rowsNow;
    for (const std::string& row : rows)
        rowsNow.push_back({row, DiagRowRecord(row), std::nullopt});
    bool damaged = false;
    std::vector<NamedResult> results;
    std::string gone;
    const std::optional<bool> hold = CheckRowNow(
        RowsStillHold(rows, gone),
        [&](std::string& error) {
            DiagResultsNow file;
            if (!file.read(error)) return false;
            for (RowNow& row : rowsNow)
                row.now = file.standingFor(row.shown);
            damaged = file.damaged();
            results = WithNames(rowsNow);
            return true;
        },
        kDiagFile);
    if (!hold) return;
    if (!*hold) return ReadListAgainAndSayStudentGone(gone, nothingDone);
    if (!results.empty()) report(results);
    if (std::all_of(rowsNow.begin(), rowsNow.end(), [](const RowNow& r) { return r.now == r.shown; })) return;
    // The chosen row, known by what it showed: the one reported, or one of all the rows.
    const auto was =
        std::find_if(rowsNow.begin(), rowsNow.end(), [&](const RowNow& r) { return r.row == chosen; });
    readListAgainChoosing(was == rowsNow.end() || !was->now ? std::string()
                                                            : was->row.substr(0, kRecordStart) + *was->now);
    const int leftOut =
        int(std::count_if(rowsNow.begin(), rowsNow.end(), [](const RowNow& r) { return !r.now; }));
    if (leftOut > 0)
        MsgBox(LeftOutText(leftOut, damaged, done, which) + kCrLf + kCrLf + "The list has been read again.",
               vbOKOnly | vbExclamation);
}

void FrmDiagnostics::readListAgainChoosing(const std::string& row) {
    UpdateStudentList();
    for (int i = 0; i < lstStudents.ListCount(); ++i)
        if (lstStudents.List(i) == row) return lstStudents.setListIndex(i);
}

void FrmDiagnostics::displayResults(const std::string& caption, const std::string& record,
                                    const std::string& which) {
    reportWhileRowsHold(
        record,
        [&](const std::vector<NamedResult>& results) {
            ShowReportLines(caption, DiagnosticResultsLines(results));
        },
        which, "shown");
}

void FrmDiagnostics::printResults(const std::string& record, const std::string& pdfWhose,
                                  const std::string& which) {
    reportWhileRowsHold(
        record, [&](const std::vector<NamedResult>& results) { PrintReport(results, pdfWhose); }, which,
        "printed");
}

void FrmDiagnostics::DisplayDiagnosticDataAll() {
    displayResults("STUDENT DIAGNOSTICS: All Students", kAllDiagRecords, {});
}

void FrmDiagnostics::DisplayDiagnosticData() {
    displayResults("STUDENT DIAGNOSTICS: " + SelectedStudentName(), gSelectedDiagRecord,
                   ResultOf(SelectedStudentName()));
}

void FrmDiagnostics::PrintDiagnosticDataAll() {
    printResults(kAllDiagRecords, "All Students", {});
}

void FrmDiagnostics::PrintDiagnosticData() {
    printResults(gSelectedDiagRecord, SelectedStudentName(), ResultOf(SelectedStudentName()));
}

// Only the results the list shows go: one saved since it was read, or one whose student the list no
// longer gives the name shown, stays, and the teacher is told which and why.
void FrmDiagnostics::EraseDiagnosticDataAll() {
    if (!ConfirmErase("Are you sure you want to erase the Diagnostic Test results for ALL students?"))
        return UpdateStudentList();
    std::vector<ShownResult> shown;
    for (const std::string& row : ReportedRows(kAllDiagRecords))
        shown.push_back({DiagRowRecord(row), NameField(row)});
    const std::optional<KeptResults> kept = EraseShownDiagnosticData(shown);
    // Nothing was changed, and the teacher has been told why: the list stays as it was (read again, a
    // file that cannot be read would be said twice).
    if (!kept) return;
    UpdateStudentList();
    if (*kept != KeptResults())
        MsgBox(KeptResultsText(*kept) + kCrLf + kCrLf + "The list has been read again.",
               vbOKOnly | vbExclamation);
}

// Only the results the row showed go: when another program has changed them since (a retake), the
// file is left as it is.
void FrmDiagnostics::EraseDiagnosticData() {
    const std::string name = SelectedStudentName();
    if (!ConfirmErase("Are you sure you want to erase this student's Diagnostic Test results?" + kCrLf +
                      kCrLf + name))
        return UpdateStudentList();
    const std::vector<std::string> shown = RowRecords(ReportedRows(kAllDiagRecords));
    ChosenResultNow now;
    switch (EraseChosenDiagnosticData(DiagRowRecord(selectedRow()), shown, chosenRowCheck(), &now)) {
    case EraseResult::NotMeant:
        return ReadListAgainAndSayStudentGone(name, "Nothing was changed.");
    case EraseResult::Changed:
        if (!now.gone) return ReadListAgainAndSayResultsChanged(ResultsOf(name), "Nothing was changed.");
        // Nothing of the student's is left to erase.
        UpdateStudentList();
        MsgBox(ResultOf(name) + " was" + GoneSinceShown(now.damaged) + "." + kCrLf + kCrLf +
                   "Nothing was changed. The list has been read again.",
               vbOKOnly | vbExclamation);
        return;
    case EraseResult::Failed:
        // Nothing was changed, and the teacher has been told why: the list stays as it was, the row
        // chosen for another try (read again, a file that cannot be read would be said twice).
        return;
    default:
        UpdateStudentList();
    }
}

// Puts this module's globals back to their values at start-up.
void ResetDiagnosticsWindowState() {
    state = State();
}
