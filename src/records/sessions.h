#pragma once
// The session listing: the records made during this run, as record-list items and as the
// display lines of the session-records window.
#include <string>
#include <vector>

// The record-list item of one session line: name and date blank, product code, unit, lesson
// (test marks removed), attempted, correct, minutes and kind (" ", "T" or "U").
std::string SessionItem(const std::string& sessionLine);
// Fills gRecordListItems from the session list and returns the session-records window's lines
// ("No records found" when there are none). Under the line of a record that was not written to the
// records file stands a row that says so: it waits in RECORDS.PND, or it was not saved.
std::vector<std::string> SessionRecordLines();
// The 63-character line of a session item: title, activity, attempted, correct, percent.
std::string FormatSessionLine(const std::string& item);
