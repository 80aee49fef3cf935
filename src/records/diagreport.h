#pragma once
// The diagnostic report of one Diag.dat record: who and when, the 30 answers with their
// verdicts and the score, the rating in each skill area, and the plan of study (the lessons of
// the wrong answers, unit by unit). On screen in the display window, or on two printed pages.
#include <string>
#include <vector>

// The argument of the results window's reports that covers every record it lists.
inline const std::string kAllDiagRecords = "ALL";

// A record with the name field its student has in the student list, read when the report was asked
// for, under the same hold of the folder's lock as the record.
struct NamedResult {
    std::string record;
    std::string name;
};

// The report lines of one record, line 1 first.
std::vector<std::string> DiagnosticReportLines(const NamedResult& result);

// "Poor", "Fair" or "Good" for that many right answers in an area of n problems (3 to 10).
std::string AreaPerformance(int n, int correct);

// The display window's lines for the records' reports, a separator between two reports.
std::vector<std::string> DiagnosticResultsLines(const std::vector<NamedResult>& results);
// Prints the reports, two pages per record, on the printer that the caller has set up. False
// when the print job was given up after a printer failure.
bool PrintDiagnosticResults(const std::vector<NamedResult>& results);
