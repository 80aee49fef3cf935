#pragma once
// The diagnostic results file Diag.dat: one 72-character record per student (who, when, the
// 30 letters chosen and the 30 correct letters). A retake replaces the student's record in
// place; erasing rewrites the file through Diag.TMP.
#include "engine/dispatch.h"

#include <cstdint>
#include <optional>
#include <string>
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
// plan, joined in problem order) and writes it as record `number`, or after the last record
// when number is -1, when the student's records are kept.
void SaveDiagnosticRecord(int16_t number, const std::string& studentAnswers,
                          const std::string& correctAnswers);
// Writes the record of the logged-in student through records::SaveStudentRecord, in place of the
// student's earlier record (record `number` when it still holds that student's result, else the one
// found) or after the last record; it waits in Diag.PND when the person gives up on the folder, and
// goes under no number the student list now gives to someone else. True when the record was
// written or kept in Diag.PND.
bool WriteDiagnosticRecord(const std::string& record, int16_t number);
// Whether the result of the last finished test was written or kept in Diag.PND.
bool DiagnosticResultKept();
// With the folder's lock held: each record over its owner's earlier one, or after the last.
bool PlaceDiagnosticRecords(const std::vector<std::string>& list, std::string& error);
// -1 removes every record; 1 or more removes every record with that student number. False when
// the file could not be rewritten (it is then unchanged and a message has been shown).
bool EraseDiagnosticData(int16_t student);
// Erases the activity records and the diagnostic result of one student (mode 1) or of every
// student (mode 2), with what of theirs waits in RECORDS.PND and Diag.PND, under one hold of the
// folder's lock, for deleting students: the next student given a freed number starts with none. False when a
// file could not be rewritten (a message has been shown).
bool EraseStudentData(int16_t student, int16_t mode);
// The record number of the student's earlier result (code "C1", that class and student), -1
// when there is none, read with the folder's lock held and tried again while it is held
// elsewhere. Nothing when the file could not be read and the student gave up.
std::optional<int16_t> FindDiagnosticRecord(int16_t classNum, int16_t studentNum);
