#pragma once
// The diagnostic report of one Diag.dat record: who and when, the 30 answers with their
// verdicts and the score, the rating in each skill area, and the plan of study (the lessons of
// the wrong answers, unit by unit). On screen in the display window, or on two printed pages.
#include <string>
#include <vector>

// The argument that reports every record listed in the diagnostic results window.
inline const std::string kAllDiagRecords = "ALL";

// The report lines of one record, line 1 first.
std::vector<std::string> DiagnosticReportLines(const std::string& record);

// "Poor", "Fair" or "Good" for that many right answers in an area of n problems (3 to 10).
std::string AreaPerformance(int n, int correct);

// Appends the report of the record (or of every listed record, for "ALL") to the display
// window's list.
void DisplayDiagnosticResults(const std::string& record);
// Prints the report, two pages per record, on the printer that the caller has set up. False
// when the print job was given up after a printer failure.
bool PrintDiagnosticResults(const std::string& record);
