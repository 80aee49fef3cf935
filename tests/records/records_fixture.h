#pragma once
// A temporary data folder and a clean log-in identity for each records test.
#include "engine/globals.h"
#include "platform/form.h"
#include "records/diagfile.h"
#include "records/recordfiles.h"
#include "records/sharedfolder.h"
#include "records/status.h"
#include "shell/RunLesson.h"
#include "support/seams.h"

#include <QDir>
#include <QTemporaryDir>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>

class RecordsTest : public testing::Test {
  protected:
    // Also run between the cases of one test, so it starts from the program's start state.
    void SetUp() override {
        testsupport::resetForTest();
        ASSERT_TRUE(dir_.isValid());
        gDataPath = dir_.path().toStdString() + "/";
        for (const QString& f : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
            QDir(dir_.path()).remove(f);
        gRecordKeepingEnabled = 1;
        gClassNum = 99;
        gStudentNum = 7;
        gClassName = "Non-Network";
        gStudentName = "Ann                  ";
        gTestPassingPercent = 60;
        gUnit = 3;
        gLesson = 4;
        gStartTime = 32400 - 250; // the virtual clock starts at 9:00
    }
    void TearDown() override {
        records::setWriteFault({});
        platform::collectUnloadedForms();
    }

    std::string path(const std::string& name) const { return gDataPath + name; }
    std::string readFile(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    bool exists(const std::string& name) const { return std::ifstream(path(name)).good(); }
    // Whether another program could take the folder's lock right now.
    bool folderLockFree() const {
        const int fd = ::open(path(records::kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        return free;
    }

    QTemporaryDir dir_;
};

// A single-user student record.
inline std::string studentRecord(const std::string& name, int number) {
    return PadField(name, 21) + PadField(std::to_string(number), 2) + "99";
}

// A class of the network class list.
inline std::string classRecord(const std::string& name, const char* percent, int number) {
    return PadField(name, 25) + "xx" + percent + ZeroPadded(number, 2);
}

// The password field as the administration program stores it: each code raised by 10.
inline std::string scrambled(const std::string& password) {
    std::string field;
    for (char ch : password)
        field += char(ch + 10);
    return PadField(field, 6);
}

// A student of a network class.
inline std::string networkStudent(const std::string& name, int number, int klass,
                                  const std::string& password) {
    return PadField(name, 21) + PadField(std::to_string(number), 2) + ZeroPadded(klass, 2) +
           scrambled(password);
}

// A diagnostic result of class 99 for that student number.
inline std::string diagResult(int student) {
    return "C199" + ZeroPadded(student, 2) + "121126" + std::string(60, 'B');
}
// The diagnostic results of students 1 to `count`, in that order.
inline std::string diagResults(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i)
        rows += diagResult(i);
    return rows;
}

// Saves work of the logged-in student: a practice record of one problem answered correctly, or a
// diagnostic result.
inline void saveWork(bool diagnostic) {
    if (diagnostic) {
        SaveDiagnosticRecord(-1, std::string(30, 'A'), std::string(30, 'B'));
    } else {
        gPracticeAttempted = 1;
        gPracticeCorrect = 1;
        SavePracticeRecord();
    }
}
