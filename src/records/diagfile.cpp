#include "records/diagfile.h"

#include "engine/draw/stop.h"
#include "engine/draw/timing.h"
#include "engine/globals.h"
#include "platform/clock.h"
#include "records/recordfiles.h"

#include <vector>

std::string gDiagRecord(size_t(kDiagRecordLength), ' ');
int16_t gDiagRecordNum = -1;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr double kWriteRetrySeconds = 45;
constexpr double kRetryPause = 0.001;
// Number shown with the description of the last failure of a write attempt.
constexpr int kOpenFailed = 70;
constexpr int kWriteFailed = 75;

bool diagRecordsKept() {
    if (gRecordKeepingEnabled != 1) return false;
    if (gversion == 2) return !gStudentName.empty();
    if (gversion == 3) return !gClassName.empty() && !gStudentName.empty();
    draw::failWithMessage("Incorrect version number detected!");
}

} // namespace

std::string MakeDiagnosticRecord(const std::string& studentAnswers, const std::string& correctAnswers) {
    std::string record = "C1";
    for (const std::string& field :
         {ZeroPadded(gClassNum, 2), ZeroPadded(gStudentNum, 2), RecordDate(), studentAnswers, correctAnswers})
        record += field;
    return record;
}

void SaveDiagnosticRecord(int16_t number, const std::string& studentAnswers,
                          const std::string& correctAnswers) {
    const std::string record = MakeDiagnosticRecord(studentAnswers, correctAnswers);
    if (int(record.size()) != kDiagRecordLength) draw::failWithMessage("Incorrect Record Length.");
    if (diagRecordsKept()) WriteDiagnosticRecord(record, number);
    gPracticeAttempted = 0;
    gPracticeCorrect = 0;
}

void WriteDiagnosticRecord(const std::string& record, int16_t number) {
    const std::string buffer = PadField(record, kDiagRecordLength);
    const double start = platform::clockSeconds();
    int lastNumber = 0;
    std::string lastText;
    for (;;) {
        records::RecordFile file;
        if (!file.open(DataFile(kDiagFile), kDiagRecordLength, records::Access::Exclusive)) {
            lastNumber = kOpenFailed;
            lastText = file.error();
        } else if (!file.write(number == -1 ? file.count() + 1 : number, buffer)) {
            lastNumber = kWriteFailed;
            lastText = file.error();
        } else {
            return;
        }
        file.close();
        Delay(kRetryPause);
        if (platform::clockSeconds() - start >= kWriteRetrySeconds) break;
    }
    draw::failWithMessage(std::string("We have tried to save your data, ") + kCrLf +
                          "but after 45 seconds it is still not possible." + kCrLf + kCrLf +
                          "Error message: " + std::to_string(lastNumber) + " - " + lastText);
}

bool EraseDiagnosticData(int16_t student) {
    if (student != -1 && student < 1) draw::failWithMessage("Student number not correct");
    std::vector<std::string> kept;
    if (student != -1) {
        const auto all = records::ReadAllRecords(DataFile(kDiagFile), kDiagRecordLength);
        if (!all) {
            records::ShowRewriteFailure(kDiagFile);
            return false;
        }
        for (const std::string& r : *all)
            if (FieldNumber(r.substr(4, 2)) != student) kept.push_back(r);
    }
    if (!records::ReplaceFile(DataFile(kDiagWorkFile), kept, kDiagRecordLength)) {
        records::ShowRewriteFailure(kDiagWorkFile);
        return false;
    }
    if (!records::ReplaceFile(DataFile(kDiagFile), kept, kDiagRecordLength)) {
        records::ShowRewriteFailure(kDiagFile);
        return false;
    }
    return true;
}
