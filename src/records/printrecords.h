#pragma once
// Printed reports: the page set-up shared by the reports, a print job that survives printer
// trouble, and the printed student records.
//
// A report goes to the system printer when there is one and the student wants it there;
// otherwise it is saved as a PDF file, and the program says where. A printer failure never ends
// the program: the student may fix the printer and go on, or the job is abandoned and the
// printer left in portrait.
#include "records/recordslist.h"

#include <cstdint>
#include <functional>
#include <string>

// Page geometry in the printer's user units (inches), set by PrinterSetup.
extern double& gPrintTopMargin;
extern double& gPrintLeftMargin;
extern double& gPrintBottom;
extern int16_t& gPrintRightCol;
extern int16_t& gPrintPageCount;

// Courier New in that size over the printable area, in the orientation the printer has.
void PrinterSetup(float size = 12);
// Lowers the font size, half a point at a time, until the text (a report's widest line) fits
// between the left margin and the half-inch border on the right.
void FitPrinterFont(const std::string& widest);

// ---- Print jobs -------------------------------------------------------------------------------

// Before a report: with a printer, asks the student to turn it on (the title heads the
// message); without one, the report becomes a PDF file in the documents folder named by
// pdfName and the date and time.
void ChooseReportOutput(const std::string& title, const std::string& pdfName);
// Runs a printer operation. While it fails because the printer is off or out of paper, the
// student is asked to fix it: OK repeats the operation, Cancel gives the job up. Any other
// failure is reported with its number and gives the job up. False when the job was given up
// (it is then abandoned and the printer back in portrait).
bool PrinterStep(const std::function<bool()>& operation);
// Prints the text at (x, y) in user units and ends the line; false when the job was given up.
bool PrintAt(double x, double y, const std::string& text, bool newline = true);
// Ends the document, puts the printer back in portrait and, for a PDF, says where it was
// saved. False when the job was given up.
bool FinishReport(const std::string& title);

// ---- Student records report -------------------------------------------------------------------

// Begins a page: the product title and the page number. False when the job was given up.
bool PrintPageHeader();
// Prints the records of one student, or of all students for -1. For the student of a row the
// teacher chose, nothing is printed when `stillChosen`, asked under the same hold of the lock as the
// reading of the records, says that the row no longer holds them.
RecordsRead PrintStudentRecords(int16_t student, const RowCheck& stillChosen = {});
