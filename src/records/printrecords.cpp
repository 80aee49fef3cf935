#include "records/printrecords.h"

#include "engine/globals.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/stop.h"
#include "records/recordfiles.h"
#include "records/recordslist.h"
#include "records/reset.h"

#include <QApplication>

using namespace platform;

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    double gPrintTopMargin = 0.5;
    double gPrintLeftMargin = 0.5;
    double gPrintBottom = 10.5;
    int16_t gPrintRightCol = 6;
    int16_t gPrintPageCount = 0;
};
State state;

} // namespace

double& gPrintTopMargin = state.gPrintTopMargin;
double& gPrintLeftMargin = state.gPrintLeftMargin;
double& gPrintBottom = state.gPrintBottom;
int16_t& gPrintRightCol = state.gPrintRightCol;
int16_t& gPrintPageCount = state.gPrintPageCount;

namespace {

constexpr const char* kCr = "\r";
// The border that printers cannot print on, on every side of the page, in inches.
constexpr double kPrintBorder = 0.5;
constexpr double kSmallestPrintSize = 6;
const std::string kRecordsReportTitle = "Printing Student Records";

// Column headings of the report, 114 characters each.
const std::string kReportHeadings[] = {
    std::string(77, ' ') + "#     #     %   Practice  Pass     # ",
    std::string("       Name        Date                Lesson            ") +
        "        Activity   Att   Cor   Cor    Grade   Test?  Mins",
    std::string("----------------  ------  -------------------------------") +
        "-----  ----------- ---  ----  ----  --------  -----  ----",
};

// The next report names its PDF afresh.
void endJob() {
    Printer().setPdfName(QString());
}

void abandonJob() {
    Printer().KillDoc();
    endJob();
}

// Asks the student to fix a printer problem; true when they want the operation repeated.
bool askToFixPrinter(PrinterError error) {
    QApplication::beep();
    if (error == PrinterError::NoResponse)
        return MsgBox("Turn printer on, then click OK to continue.", vbOKCancel) == vbOK;
    return MsgBox(std::string("Printer is out of paper.") + kCr + "Insert paper, then click OK to continue",
                  vbOKCancel) == vbOK;
}

bool printLine(const std::string& text) {
    return PrintAt(gPrintLeftMargin, Printer().CurrentY(), text);
}

// The header of a page; `note`, when not empty, is printed under its first line.
bool printReportHeader(const std::string& reportName, const std::string& note = "") {
    const std::string first = "STUDENT RECORDS: " + Trim(reportName) + std::string(10, ' ') +
                              "Test Passing Grade: " + std::to_string(gTestPassingPercent) + "%";
    if (!printLine(first) || (!note.empty() && !printLine(note)) || !printLine("")) return false;
    for (const std::string& heading : kReportHeadings)
        if (!printLine(heading)) return false;
    return true;
}

// Whether that many more lines end above the bottom margin.
bool linesFit(int lines) {
    return Printer().CurrentY() + lines * Printer().TextHeight() <= gPrintBottom;
}

// The lines of the sorted items, a blank line between students. A record line that would reach
// past the bottom margin begins a new page, with its blank line.
bool printRecordLines(const std::string& reportName, int16_t n) {
    std::string previousName;
    for (int i = 1; i <= n; ++i) {
        const std::string line = FormatPrintLine(gRecordListItems[i]);
        const std::string name = line.substr(0, 16);
        const bool blankBefore = i > 1 && name != previousName;
        previousName = name;
        if (!linesFit(blankBefore ? 2 : 1) && !(PrintPageHeader() && printReportHeader(reportName)))
            return false;
        if (blankBefore && !printLine(" ")) return false;
        if (!printLine(line)) return false;
    }
    return true;
}

} // namespace

void PrinterSetup(float size) {
    PrinterDevice& printer = Printer();
    printer.setFontName("Courier New");
    printer.setFontSize(size);
    printer.setFontBold(false);
    double height = 0;
    switch (printer.Orientation()) {
    case PrinterDevice::vbPRORPortrait:
        gPrintRightCol = 6;
        height = 11;
        printer.Scale(0, 0, 8.5, 11);
        break;
    case PrinterDevice::vbPRORLandscape:
        gPrintRightCol = 9;
        height = 8.5;
        printer.Scale(0, 0, 11, 8.5);
        break;
    default:
        platform::failWithMessage("Stop Point 022");
    }
    gPrintBottom = height - 0.5;
    gPrintTopMargin = 0.5;
    gPrintLeftMargin = 0.5;
    gPrintPageCount = 0;
}

void FitPrinterFont(const std::string& widest) {
    PrinterDevice& printer = Printer();
    const double right = printer.ScaleLeft() + printer.ScaleWidth() - kPrintBorder;
    while (printer.FontSize() > kSmallestPrintSize && gPrintLeftMargin + printer.TextWidth(widest) > right)
        printer.setFontSize(printer.FontSize() - 0.5);
}

// ---- Print jobs -------------------------------------------------------------------------------

void ChooseReportOutput(const std::string& title, const std::string& pdfName) {
    PrinterDevice& printer = Printer();
    printer.clearError();
    if (printer.printsToSystemPrinter())
        MsgBox("Turn printer on, then click OK", vbOKOnly, title);
    else
        printer.setPdfName(fromCp1252(pdfName));
}

bool PrinterStep(const std::function<bool()>& operation) {
    PrinterDevice& printer = Printer();
    while (!operation()) {
        const PrinterError error = printer.error();
        printer.clearError();
        const bool fixable = error == PrinterError::NoResponse || error == PrinterError::PaperOut;
        if (fixable && askToFixPrinter(error)) continue;
        if (!fixable) MsgBox("Error =" + std::to_string(printerErrorNumber(error)));
        abandonJob();
        return false;
    }
    return true;
}

bool PrintAt(double x, double y, const std::string& text, bool newline) {
    return PrinterStep([&] {
        PrinterDevice& printer = Printer();
        printer.setCurrentX(x);
        printer.setCurrentY(y);
        return printer.Print(text, newline);
    });
}

bool FinishReport(const std::string& title) {
    PrinterDevice& printer = Printer();
    if (!PrinterStep([&] { return printer.EndDoc(); })) return false;
    printer.setOrientation(PrinterDevice::vbPRORPortrait);
    endJob();
    const QString pdf = printer.lastOutputFile();
    if (!pdf.isEmpty())
        MsgBoxNamingFile("The report was saved as a PDF file:", toCp1252Lossy(pdf), vbOKOnly | vbInformation,
                         title);
    return true;
}

// ---- Student records report -------------------------------------------------------------------

bool PrintPageHeader() {
    PrinterDevice& printer = Printer();
    ++gPrintPageCount;
    if (gPrintPageCount > 1) printer.NewPage();
    if (!PrintAt(gPrintLeftMargin, gPrintTopMargin, ProductTitle("C1"), false)) return false;
    return PrintAt(gPrintRightCol, gPrintTopMargin, "          Page " + std::to_string(printer.Page()));
}

RecordsRead PrintStudentRecords(int16_t student, const RowCheck& stillChosen) {
    std::string failure;
    const auto read = ReadRecordItems(student, failure, stillChosen);
    if (!read) {
        MsgBox(failure, vbOKOnly | vbExclamation);
        return RecordsRead::Failed;
    }
    if (read->studentGone) return RecordsRead::StudentGone;
    ReportReadProblems(*read);
    const int16_t n = int16_t(read->items.size());
    if (n == 0) {
        MsgBox("No records found.");
        return RecordsRead::Done;
    }
    // The name the student list gave the records, under the same hold as the check and the reading.
    const std::string reportName = student == -1 ? "All Students" : NameField(read->items.front());
    // The paper says it as well as the screen: whoever reads the report later sees no message.
    const std::string note =
        read->more ? "Only the newest " + std::to_string(kMaxRecordListItems) + " records are printed." : "";
    if (!note.empty()) MsgBox(note, vbInformation);
    for (int16_t i = 1; i <= n; ++i) {
        gRecordListItems[i] = read->items[size_t(i - 1)];
        gRecordListKeys[i] = gRecordListItems[i];
    }
    SortRecordList(gRecordListKeys, gRecordListItems, gSortDir, n);

    ChooseReportOutput(kRecordsReportTitle, "Student Records - " + Trim(reportName));
    Printer().setOrientation(PrinterDevice::vbPRORLandscape);
    PrinterSetup(10);
    FitPrinterFont(kReportHeadings[1]);
    if (PrintPageHeader() && printReportHeader(reportName, note) && printRecordLines(reportName, n))
        FinishReport(kRecordsReportTitle);
    return RecordsRead::Done;
}

// Puts this module's globals back to their values at start-up.
void ResetPrintRecordsState() {
    state = State();
}
