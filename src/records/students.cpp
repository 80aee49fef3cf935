#include "records/students.h"

#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/recordfiles.h"
#include "records/reset.h"
#include "records/sharedfolder.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

std::string gStudentList[100];
std::string gClassList[100];
std::string gStudentPassword;

namespace {

constexpr const char* kCrLf = "\r\n";

std::string studentsPath() {
    return DataFile(kStudentsFile);
}

int16_t recordNumber(const std::string& record) {
    return FieldNumber(record.substr(21, 2));
}

// The file's bytes into `bytes`; 0, or the errno of the failure.
int readWholeFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char block[65536];
    int failure = 0;
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failure = errno;
        if (got <= 0) break;
        bytes.append(block, size_t(got));
    }
    ::close(fd);
    return failure;
}

// Where the file is, as the person who puts it there would write it ("/srv/room12/CLASSES.DAT",
// not ".../room12/calvexa/../CLASSES.DAT").
std::string fullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
    return error ? std::filesystem::path(path).lexically_normal().string() : full.string();
}

// A list file that the school's administrator prepares, read as it stands: its records, or nothing
// with `problem` naming the file, where it was looked for and what is wrong. The program never
// creates it, and a file typed with line ends or cut short is reported rather than misread.
std::optional<std::vector<std::string>> readPreparedFile(const std::string& name, int length,
                                                         std::string& problem) {
    const std::string path = DataFile(name);
    const std::string full = fullPath(path);
    const std::string where = std::string(kCrLf) + kCrLf + "File: " + full;
    std::string bytes;
    const int failure = readWholeFile(path, bytes);
    if (failure == ENOENT) {
        problem = "The file " + name + " was not found." + kCrLf + kCrLf + "It was looked for at:" + kCrLf +
                  full + kCrLf + kCrLf +
                  "The school's administrator prepares this file; the program does not create it.";
    } else if (failure != 0) {
        problem = "Failed in attempt to read file " + name + " (" + std::strerror(failure) + ")." + where;
    } else if (bytes.find_first_of("\r\n") != std::string::npos) {
        problem = "The file " + name + " cannot be read: it holds line ends (CR or LF characters). " +
                  "Its records must follow one another with no line ends." + where;
    } else if (bytes.size() % size_t(length) != 0) {
        problem = "The file " + name + " cannot be read: its length, " + std::to_string(bytes.size()) +
                  " bytes, is not a whole number of " + std::to_string(length) + "-byte records." + where;
    }
    if (!problem.empty()) return std::nullopt;
    std::vector<std::string> records;
    for (size_t at = 0; at < bytes.size(); at += size_t(length))
        records.push_back(bytes.substr(at, size_t(length)));
    return records;
}

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

// Runs the change with the folder's lock held and hands its outcome to a caller that asks for it.
bool changeLocked(const std::function<bool(std::string& error)>& work, records::LockedOutcome* outcome) {
    const records::LockedOutcome result = records::RunLocked(work);
    if (outcome) *outcome = result;
    return result.done;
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

AddResult FileAddStudent(const std::string& studentnam, records::LockedOutcome* outcome) {
    AddResult result = AddResult::WriteFailed;
    // The number is chosen and written under the folder's lock, so two programs adding at once
    // never give out the same number.
    changeLocked(
        [&](std::string& failure) {
            records::RecordFile file;
            if (!file.open(studentsPath(), kStudentRecordLength, records::Access::Shared)) {
                failure = file.error();
                return false;
            }
            bool used[kMaxStudents + 2] = {};
            const bool read = file.forEach([&](const std::string& r) {
                const int16_t number = recordNumber(r);
                if (number >= 1 && number <= kMaxStudents) used[number] = true;
                return true;
            });
            if (!read) {
                failure = file.error();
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
                failure = file.error();
                return false;
            }
            result = AddResult::Added;
            return true;
        },
        outcome);
    return result;
}

bool FileDeleteStudent(int16_t studentnum, int16_t deletecase, records::LockedOutcome* outcome) {
    if (deletecase != 1 && deletecase != 2) return true;
    return changeLocked(
        [&](std::string& failure) {
            if (deletecase == 2)
                return records::ReplaceFile(studentsPath(), {}, kStudentRecordLength, &failure);
            const auto all = records::ReadAllRecords(studentsPath(), kStudentRecordLength,
                                                     records::Access::Shared, &failure);
            if (!all) return false;
            std::vector<std::string> kept;
            for (const std::string& r : *all)
                if (recordNumber(r) != studentnum) kept.push_back(r);
            // STUDENTS.TMP keeps its old tail, as other tools reading it expect.
            return records::WriteRecordsInPlace(DataFile(kStudentsWorkFile), kept, kStudentRecordLength,
                                                &failure) &&
                   records::ReplaceFile(studentsPath(), kept, kStudentRecordLength, &failure);
        },
        outcome);
}

bool FileEditStudent(int16_t studentnum, const std::string& Newstudentnam, records::LockedOutcome* outcome) {
    return changeLocked(
        [&](std::string& failure) {
            auto all = records::ReadAllRecords(studentsPath(), kStudentRecordLength, records::Access::Shared,
                                               &failure);
            if (!all) return false;
            for (std::string& r : *all)
                if (recordNumber(r) == studentnum)
                    r = PadField(Newstudentnam, kNameWidth) + r.substr(kNameWidth);
            return records::ReplaceFile(studentsPath(), *all, kStudentRecordLength, &failure);
        },
        outcome);
}

std::optional<std::vector<std::string>> ReadClassRows(std::string& problem) {
    const auto all = readPreparedFile(kClassesFile, kClassRecordLength, problem);
    if (!all) return std::nullopt;
    if (all->size() > size_t(kMaxClasses)) {
        problem = "Failed in attempt to read file " + kClassesFile;
        return std::nullopt;
    }
    std::vector<std::string> rows;
    for (const std::string& r : *all)
        rows.push_back(r.substr(0, kClassNameWidth) + kRowGap + r.substr(27, 5));
    return rows;
}

std::optional<std::vector<std::string>> ReadNetworkStudentRows(int16_t classNum, std::string& problem) {
    const auto all = readPreparedFile(kStudentsFile, kNetworkStudentRecordLength, problem);
    if (!all) return std::nullopt;
    std::vector<std::string> rows;
    for (const std::string& r : *all) {
        if (FieldNumber(r.substr(23, 2)) != classNum) continue;
        if (rows.size() == size_t(kMaxStudents)) {
            problem = "Failed in attempt to read file " + kStudentsFile;
            return std::nullopt;
        }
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
    for (auto& s : gStudentList)
        s.clear();
    for (auto& c : gClassList)
        c.clear();
    gStudentPassword.clear();
}
