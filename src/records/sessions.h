#pragma once
// The session listing: the records made during this run, as record-list items and as the
// display lines of the session-records window.
#include <string>
#include <vector>

// The record-list item of one session line: name and date blank, product code, unit, lesson
// (test marks removed), attempted, correct, minutes and kind (" ", "T" or "U").
std::string SessionItem(const std::string& sessionLine);
// Reads from the files what became of each record of this run that was kept in RECORDS.PND: it
// still waits there, it has been written to RECORDS.DAT since (by this program or another), or it is
// in neither (dropped because its student left the list, or removed with a deleted student). The
// session list says so from then on. False, leaving it as it was, when the files cannot be read.
bool SettleKeptSessionRecords();
// How many records of this run are known not to have been saved (refused, given up, or found
// dropped or removed since).
int SessionRecordsNotSaved();
// Fills gRecordListItems from the session list and returns the session-records window's lines
// ("No records found" when there are none). Under the line of a record that was not written to the
// records file stands a row that says so: it waits in RECORDS.PND, or it was not saved; without
// `keptKnown` (the files could not be read), only that it was kept in RECORDS.PND.
std::vector<std::string> SessionRecordLines(bool keptKnown = true);
// The 63-character line of a session item: title, activity, attempted, correct, percent.
std::string FormatSessionLine(const std::string& item);
