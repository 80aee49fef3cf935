#pragma once
// The diagnostic results file Diag.dat: one 72-character record per student (who, when, the
// 30 letters chosen and the 30 correct letters). A retake replaces the student's record in
// place; erasing rewrites the file through Diag.TMP.
#include <cstdint>
#include <string>

inline constexpr int kDiagRecordLength = 72;
inline const std::string kDiagFile = "Diag.dat";
inline const std::string kDiagWorkFile = "Diag.TMP";

// Buffer of one record read from Diag.dat, and the record number of the logged-in student's
// earlier result (-1 when none).
extern std::string gDiagRecord;
extern int16_t gDiagRecordNum;

// The record of the logged-in student: "C1", class, student, date, the student's letters and
// the correct letters (problem 1 first).
std::string MakeDiagnosticRecord(const std::string& studentAnswers, const std::string& correctAnswers);

// Makes the record from the letters of the finished test (columns 3 and 4 of the diagnostic
// plan, joined in problem order) and writes it as record `number`, or after the last record
// when number is -1, when the student's records are kept.
void SaveDiagnosticRecord(int16_t number, const std::string& studentAnswers,
                          const std::string& correctAnswers);
// Writes the record, retrying for 45 seconds; after that the program says so and ends.
void WriteDiagnosticRecord(const std::string& record, int16_t number);
// -1 removes every record; 1 or more removes every record with that student number. False when
// the file could not be rewritten (it is then unchanged and a message has been shown).
bool EraseDiagnosticData(int16_t student);
