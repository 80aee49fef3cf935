#include "records/students.h"

#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/recordfiles.h"
#include "records/reset.h"
#include "records/sharedfolder.h"

#include <cctype>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    std::string gStudentList[100]{};
    std::string gClassList[100]{};
    std::string gStudentPassword{};
};
State state;

} // namespace

std::string (&gStudentList)[100] = state.gStudentList;
std::string (&gClassList)[100] = state.gClassList;
std::string& gStudentPassword = state.gStudentPassword;

namespace {

std::string studentsPath() {
    return DataFile(kStudentsFile);
}

int16_t recordNumber(const std::string& record) {
    return FieldNumber(record.substr(21, 2));
}

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

} // namespace

std::string MakeStudentRecord(const std::string& name, int16_t number) {
    return PadField(name, kNameWidth) + PadField(std::to_string(number), 2) + PadField("99", 2);
}

bool StudentNumberExists(int16_t number) {
    bool found = false;
    records::RecordFile file;
    if (file.open(studentsPath(), kStudentRecordLength, records::Access::Shared))
        file.forEach([&](const std::string& r) {
            found = recordNumber(r) == number;
            return !found;
        });
    return found;
}

std::string StudentRow(const std::string& record) {
    return NameField(record) + kRowGap + record.substr(21, 2);
}

std::optional<std::vector<std::string>> ReadStudentRows() {
    const auto all = records::ReadAllRecords(studentsPath(), kStudentRecordLength);
    if (!all) return std::nullopt;
    std::vector<std::string> rows;
    for (const std::string& r : *all)
        rows.push_back(StudentRow(r));
    return rows;
}

AddResult FileAddStudent(const std::string& studentnam) {
    AddResult result = AddResult::WriteFailed;
    // The number is chosen and written under the folder's lock, so two programs adding at once
    // never give out the same number.
    records::RetryLocked([&](std::string& error) {
        records::RecordFile file;
        if (!file.open(studentsPath(), kStudentRecordLength, records::Access::Shared)) {
            error = file.error();
            return false;
        }
        bool used[kMaxStudents + 2] = {};
        const bool read = file.forEach([&](const std::string& r) {
            const int16_t number = recordNumber(r);
            if (number >= 1 && number <= kMaxStudents) used[number] = true;
            return true;
        });
        if (!read) {
            error = file.error();
            return false;
        }
        int16_t n = 1;
        while (n <= kMaxStudents && used[n])
            ++n;
        if (n > kMaxStudents) {
            result = AddResult::ListFull;
            return true;
        }
        if (!file.write(file.count() + 1, MakeStudentRecord(studentnam, n)) || !file.flush()) {
            error = file.error();
            return false;
        }
        result = AddResult::Added;
        return true;
    });
    return result;
}

bool FileDeleteStudent(int16_t studentnum, int16_t deletecase) {
    if (deletecase != 1 && deletecase != 2) return true;
    return records::RetryLocked([&](std::string&) {
        if (deletecase == 2) return records::ReplaceFile(studentsPath(), {}, kStudentRecordLength);
        const auto all = records::ReadAllRecords(studentsPath(), kStudentRecordLength);
        if (!all) return false;
        std::vector<std::string> kept;
        for (const std::string& r : *all)
            if (recordNumber(r) != studentnum) kept.push_back(r);
        // STUDENTS.TMP keeps its old tail, as other tools reading it expect.
        return records::WriteRecordsInPlace(DataFile(kStudentsWorkFile), kept, kStudentRecordLength) &&
               records::ReplaceFile(studentsPath(), kept, kStudentRecordLength);
    });
}

bool FileEditStudent(int16_t studentnum, const std::string& Newstudentnam) {
    return records::RetryLocked([&](std::string&) {
        auto all = records::ReadAllRecords(studentsPath(), kStudentRecordLength);
        if (!all) return false;
        for (std::string& r : *all)
            if (recordNumber(r) == studentnum) r = PadField(Newstudentnam, kNameWidth) + r.substr(kNameWidth);
        return records::ReplaceFile(studentsPath(), *all, kStudentRecordLength);
    });
}

std::optional<std::vector<std::string>> ReadClassRows() {
    const auto all = records::ReadAllRecords(DataFile(kClassesFile), kClassRecordLength);
    if (!all || all->size() > size_t(kMaxClasses)) return std::nullopt;
    std::vector<std::string> rows;
    for (const std::string& r : *all)
        rows.push_back(r.substr(0, kClassNameWidth) + kRowGap + r.substr(27, 5));
    return rows;
}

std::optional<std::vector<std::string>> ReadNetworkStudentRows(int16_t classNum) {
    const auto all = records::ReadAllRecords(DataFile(kStudentsFile), kNetworkStudentRecordLength);
    if (!all) return std::nullopt;
    std::vector<std::string> rows;
    for (const std::string& r : *all) {
        if (FieldNumber(r.substr(23, 2)) != classNum) continue;
        if (rows.size() == size_t(kMaxStudents)) return std::nullopt;
        rows.push_back(r.substr(0, kNameWidth) + kRowGap + r.substr(21, 2) + r.substr(25, 6));
    }
    return rows;
}

bool StudentNumberUsable(const std::string& field) {
    if (!IsNumberField(field)) return false;
    const int16_t number = FieldNumber(field);
    return number >= 1 && number <= kMaxStudents;
}

void ReportDamagedStudent() {
    platform::MsgBox(std::string("The record of this student in ") + kStudentsFile +
                         " is damaged: its student number cannot be read.\r\n\r\n"
                         "Please ask your teacher to check the student list.",
                     platform::vbExclamation, "Login Warning");
}

bool PasswordTypeable(const std::string& password) {
    for (char ch : password)
        if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) return false;
    return true;
}

int16_t ClassRowPassingPercent(const std::string& row) {
    const std::string percent = platform::Mid(row, 126, 3);
    // "Forms a number": blanks around the digits are allowed, as the numeric test allows them.
    const std::string digits = platform::Trim(percent);
    return allDigits(digits) ? FieldNumber(digits) : int16_t(60);
}

// Puts this module's globals back to their values at start-up.
void ResetStudentsState() {
    state = State();
}
