// Several copies of the program on one class folder: real processes (this test program started
// again in a helper mode) append, rewrite, add and rename students and write diagnostic results
// at the same time; afterwards every file is counted.
#include "records_fixture.h"

#include "platform/busy.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "records/diagfile.h"
#include "records/frmDiagnostics.h"
#include "records/frmDisplay.h"
#include "records/frmRecords.h"
#include "records/frmStudents.h"
#include "records/sharedfolder.h"
#include "records/shelllinks.h"
#include "records/status.h"
#include "records/students.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kRoleVariable = "CALVEXA_SHARED_ROLE";
const char* const kIdVariable = "CALVEXA_SHARED_ID";
const char* const kCountVariable = "CALVEXA_SHARED_COUNT";
const char* const kFolderVariable = "CALVEXA_SHARED_FOLDER";
const char* const kRoundsVariable = "CALVEXA_SHARED_ROUNDS";
const char* const kHelperFilter = "--gtest_filter=SharedFolderHelper.DISABLED_Work";

int envNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// Appenders write student 50's records: class = appender id, attempted = the record's number.
constexpr int kAppendedStudent = 50;
// Erasers append records of student 60 and erase them again.
constexpr int kErasedStudent = 60;
// Diagnostic erasers use a student number no diagnostic writer uses.
constexpr int kDiagErasedStudent = 98;
// A saver is logged in from the single-user list as this student, under its id as number.
const char* const kSavingName = "Ben Baker";
// The name that helpers adding and renaming students all try to give.
const char* const kSharedName = "Zed Moss";
// Made beside the data when the saver first waits for the folder.
const char* const kSaverWaitingMark = "saver-waiting.mark";

std::string appendedRecord(int id, int n, int student = kAppendedStudent) {
    return "C1" + ZeroPadded(id, 2) + ZeroPadded(student, 2) + "101409" + "0101" + ZeroPadded(n, 3) + "000" +
           "001";
}

std::string diagRecord(int klass, int student, char letter) {
    return "C1" + ZeroPadded(klass, 2) + ZeroPadded(student, 2) + "101409" + std::string(60, letter);
}

// The letter of the last result a diagnostic writer saves for its student.
char lastDiagLetter(int student) {
    return student % 2 ? 'B' : 'A';
}

std::string addedName(int id, int n) {
    return "S" + std::to_string(id) + "-" + std::to_string(n);
}
std::string renamedName(int id, int n) {
    return "R" + std::to_string(id) + "-" + std::to_string(n);
}

int16_t numberOfName(const std::string& name) {
    const auto all = records::ReadAllRecords(DataFile(kStudentsFile), kStudentRecordLength);
    for (const std::string& r : all.value_or(std::vector<std::string>{}))
        if (platform::Trim(r.substr(0, 21)) == name) return FieldNumber(r.substr(21, 2));
    return 0;
}

// One helper process's work.
void work(const std::string& role, int id, int count) {
    if (role == "append") {
        for (int n = 1; n <= count; ++n)
            AppendRecord(appendedRecord(id, n));
    } else if (role == "erase") {
        for (int n = 1; n <= count; ++n) {
            AppendRecord(appendedRecord(id, n, kErasedStudent));
            if (n % 3 == 0 || n == count) EraseStudentRecords(kErasedStudent, 1);
        }
    } else if (role == "students") {
        for (int n = 1; n <= count; ++n) {
            ASSERT_EQ(FileAddStudent(addedName(id, n)), AddResult::Added);
            const int16_t number = numberOfName(addedName(id, n));
            ASSERT_GT(number, 0);
            if (n % 3 == 0) {
                ASSERT_EQ(FileEditStudent(number, renamedName(id, n), addedName(id, n)),
                          StudentFileChange::Done);
            }
            if (n % 4 == 0) {
                ASSERT_EQ(FileDeleteStudent(number, 1), StudentFileChange::Done);
            }
        }
    } else if (role == "samename") {
        // Each try may be refused: another helper may have given the name first.
        for (int n = 1; n <= count; ++n) {
            FileAddStudent(kSharedName);
            ASSERT_EQ(FileAddStudent(addedName(id, n)), AddResult::Added);
            FileEditStudent(numberOfName(addedName(id, n)), "  zed MOSS", addedName(id, n));
        }
    } else if (role == "diag") {
        // A first result, then a retake, for each student of the class.
        for (int n = 1; n <= count; ++n) {
            WriteDiagnosticRecord(diagRecord(id, n, 'E'));
            WriteDiagnosticRecord(diagRecord(id, n, lastDiagLetter(n)));
        }
    } else if (role == "save") {
        gversion = 2;
        gRecordKeepingEnabled = 1;
        gClassNum = 99;
        gStudentNum = int16_t(id);
        gStudentName = PadField(kSavingName, 21);
        NoteListedLogIn();
        testsupport::ScriptedStudent saver;
        saver
            .then([] {
                if (!platform::InputRefused()) return false;
                std::ofstream(DataFile(kSaverWaitingMark)) << "waiting";
                return true;
            })
            .answer(platform::vbOK);
        gPracticeAttempted = 1;
        gPracticeCorrect = 1;
        SavePracticeRecord();
        EXPECT_TRUE(saver.done());
        ASSERT_FALSE(saver.boxesSeen().empty());
        EXPECT_EQ(saver.boxesSeen().back().rfind(std::string(kSavingName) +
                                                     " is no longer on the student list, "
                                                     "so this work cannot be recorded.",
                                                 0),
                  0u);
    } else if (role == "diagerase") {
        for (int n = 1; n <= count; ++n) {
            const std::string result = diagRecord(id, kDiagErasedStudent, 'C');
            WriteDiagnosticRecord(result);
            EraseChosenDiagnosticData(result, {result}, {});
        }
    }
}

// Started by the test below in a process of its own; does nothing when run directly.
TEST(SharedFolderHelper, DISABLED_Work) {
    const char* role = std::getenv(kRoleVariable);
    if (!role) return;
    platform::useRealClock();
    gDataPath = std::getenv(kFolderVariable);
    gversion = 3;
    gRecordKeepingEnabled = 0;
    work(role, envNumber(kIdVariable, 1), envNumber(kCountVariable, 10));
}

struct Helper {
    const char* role;
    int id;
    int count;
};

class SharedFolder : public RecordsTest {
  protected:
    std::unique_ptr<QProcess> start(const Helper& h) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRoleVariable, h.role);
        env.insert(kIdVariable, QString::number(h.id));
        env.insert(kCountVariable, QString::number(h.count));
        env.insert(kFolderVariable, QString::fromStdString(gDataPath));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(),
                       {kHelperFilter, "--gtest_also_run_disabled_tests"});
        return process;
    }

    // Runs the helpers at once and waits for them all.
    void runAll(const std::vector<Helper>& helpers) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (const Helper& h : helpers)
            running.push_back(start(h));
        for (size_t i = 0; i < running.size(); ++i) {
            ASSERT_TRUE(running[i]->waitForFinished(120000)) << helpers[i].role;
            EXPECT_EQ(running[i]->exitCode(), 0) << helpers[i].role << " " << helpers[i].id;
        }
    }

    static std::vector<std::string> split(const std::string& bytes, size_t length) {
        EXPECT_EQ(bytes.size() % length, 0u) << "a torn record";
        std::vector<std::string> out;
        for (size_t at = 0; at + length <= bytes.size(); at += length)
            out.push_back(bytes.substr(at, length));
        return out;
    }
};

// Another copy of the program holding the folder's lock until released.
class HeldLock {
  public:
    explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT, 0644)) {
        ::flock(fd_, LOCK_EX);
    }
    ~HeldLock() { release(); }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

TEST_F(SharedFolder, EveryRewriteWaitsForAHeldFolderAndThenWrites) {
    struct {
        const char* name;
        std::function<bool()> change;
        const char* file;
        std::string after;
    } const cases[] = {
        {"erase a student's records", [] { return EraseStudentRecords(7, 1); }, "RECORDS.DAT",
         appendedRecord(1, 1)},
        {"add a student", [] { return FileAddStudent("Cy") == AddResult::Added; }, "STUDENTS.DAT",
         studentRecord("Ann", 1) + studentRecord("Bob", 3) + studentRecord("Cy", 2)},
        {"rename a student", [] { return FileEditStudent(3, "Bo") == StudentFileChange::Done; },
         "STUDENTS.DAT", studentRecord("Ann", 1) + studentRecord("Bo", 3)},
        {"delete a student", [] { return FileDeleteStudent(1, 1) == StudentFileChange::Done; },
         "STUDENTS.DAT", studentRecord("Bob", 3)},
        {"erase a diagnostic result",
         [] {
             return EraseChosenDiagnosticData(diagRecord(99, 7, 'A'),
                                              {diagRecord(99, 7, 'A'), diagRecord(99, 2, 'A')},
                                              {}) == EraseResult::Erased;
         },
         "Diag.dat", diagRecord(99, 2, 'A')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        gRecordKeepingEnabled = 0;
        writeFile(kRecordsFile, appendedRecord(1, 1) + appendedRecord(1, 2, 7));
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bob", 3));
        writeFile(kDiagFile, diagRecord(99, 7, 'A') + diagRecord(99, 2, 'A'));
        HeldLock held(path(records::kLockFile));
        const double start = platform::clockSeconds();
        testsupport::ScriptedStudent student;
        student.then([&] {
            if (platform::clockSeconds() - start < 5) return false;
            held.release();
            return true;
        });
        EXPECT_TRUE(c.change());
        EXPECT_GE(platform::clockSeconds() - start, 5);
        EXPECT_EQ(readFile(c.file), c.after);
    }
}

TEST_F(SharedFolder, ARewriteOfAFolderHeldPastTheWaitChangesNothingAndSaysSo) {
    writeFile(kRecordsFile, appendedRecord(1, 1) + appendedRecord(1, 2, 7));
    HeldLock held(path(records::kLockFile));
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK);
    EXPECT_FALSE(EraseStudentRecords(7, 1));
    EXPECT_EQ(readFile(kRecordsFile), appendedRecord(1, 1) + appendedRecord(1, 2, 7));
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0],
              "The file RECORDS.DAT could not be written (the data folder is in use by another program or "
              "computer).\r\n\r\nNothing was changed. Try again when the other program has finished with the "
              "data folder.");
}

TEST_F(SharedFolder, ARewrittenFileKeepsItsModeAndNoWorkFileStays) {
    writeFile(kRecordsFile, appendedRecord(1, 1) + appendedRecord(1, 2, 7));
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    ::chmod(path(kRecordsFile).c_str(), 0664);
    ::chmod(path(kStudentsFile).c_str(), 0640);
    gRecordKeepingEnabled = 0;
    ASSERT_TRUE(EraseStudentRecords(7, 1));
    ASSERT_EQ(FileEditStudent(1, "Anna"), StudentFileChange::Done);
    struct stat st {};
    ASSERT_EQ(::stat(path(kRecordsFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    ASSERT_EQ(::stat(path(kStudentsFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    const QStringList files = QDir(QString::fromStdString(gDataPath)).entryList(QDir::Files);
    EXPECT_EQ(files, (QStringList{"DATA.LCK", "RECORDS.DAT", "RECORDS.TMP", "STUDENTS.DAT"}));
}

TEST_F(SharedFolder, AppendersAndRewritersOfEveryKindAtOnceLoseNothing) {
    const int rounds = std::max(1, envNumber(kRoundsVariable, 1));
    const int appends = envNumber(kCountVariable, 40);
    const int students = 16, diagStudents = 12;
    const std::vector<Helper> helpers = {
        {"append", 1, appends},         {"append", 2, appends},    {"erase", 3, appends / 2},
        {"students", 4, students},      {"students", 5, students}, {"diag", 6, diagStudents},
        {"diagerase", 7, diagStudents},
    };
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SetUp();
        writeFile(kStudentsFile, studentRecord("Teacher's pet", 1));
        runAll(helpers);

        // Records: every appended record exactly once, none torn, the erased student's all gone.
        std::map<std::string, int> seen;
        for (const std::string& r : split(readFile(kRecordsFile), kActivityRecordLength)) {
            EXPECT_TRUE(r.starts_with("C1") && IsNumberField(r.substr(2))) << r;
            ++seen[r];
        }
        for (int id : {1, 2})
            for (int n = 1; n <= appends; ++n)
                EXPECT_EQ(seen[appendedRecord(id, n)], 1) << id << " " << n;
        EXPECT_EQ(seen.size(), size_t(2 * appends));

        // Students: numbers never given twice, every name where its changes left it.
        std::set<int> numbers;
        std::multiset<std::string> names;
        for (const std::string& r : split(readFile(kStudentsFile), kStudentRecordLength)) {
            EXPECT_TRUE(numbers.insert(FieldNumber(r.substr(21, 2))).second) << "number given twice: " << r;
            names.insert(platform::Trim(r.substr(0, 21)));
        }
        std::multiset<std::string> expected = {"Teacher's pet"};
        for (int id : {4, 5})
            for (int n = 1; n <= students; ++n)
                if (n % 4 != 0) expected.insert(n % 3 == 0 ? renamedName(id, n) : addedName(id, n));
        EXPECT_EQ(names, expected);

        // Diagnostic results: one per student, the retake's letters, the erased student gone.
        std::map<std::string, std::string> results;
        for (const std::string& r : split(readFile(kDiagFile), kDiagRecordLength))
            EXPECT_TRUE(results.emplace(r.substr(0, 6), r).second) << "two results for " << r.substr(0, 6);
        for (int n = 1; n <= diagStudents; ++n)
            EXPECT_EQ(results["C106" + ZeroPadded(n, 2)], diagRecord(6, n, lastDiagLetter(n)));
        EXPECT_EQ(results.size(), size_t(diagStudents));

        // No work file of a rewrite is left behind.
        for (const QString& f : QDir(QString::fromStdString(gDataPath)).entryList(QDir::Files))
            EXPECT_FALSE(f.contains(".DAT.") || f.contains(".dat.") || f.contains(".TMP."))
                << f.toStdString();
        if (HasFailure()) break;
    }
}

// ---- Failures that waiting cannot cure ------------------------------------------------------------

const std::string kRecord = "C199071014090304012009005";

// One change of the folder, run as the program runs it, and the file it writes.
struct Change {
    const char* name;
    std::function<void()> run;
    const char* file;
};

const Change kChanges[] = {
    {"save a practice record", [] { AppendRecord(kRecord); }, "RECORDS.DAT"},
    {"save a diagnostic result", [] { WriteDiagnosticRecord(diagRecord(99, 7, 'A')); }, "Diag.dat"},
    {"erase a student's records", [] { EraseStudentRecords(7, 1); }, "RECORDS.DAT"},
    {"add a student",
     [] {
         // As the student-name window does.
         records::LockedOutcome outcome;
         if (FileAddStudent("Cy", &outcome) == AddResult::WriteFailed)
             records::ShowRewriteFailure(kStudentsFile, outcome);
     },
     "STUDENTS.DAT"},
    {"erase diagnostic results",
     [] {
         EraseShownDiagnosticData({{diagRecord(99, 2, 'B'), std::string(21, ' ')}});
     },
     "Diag.dat"},
};

// Four programs on one folder each add Zed Moss, add a student of their own and rename that student
// Zed Moss, over and over at once: one student bears the name, and every other keeps his own.
TEST_F(SharedFolder, ProgramsGivingOneNameAtOnceGiveItToOneStudent) {
    const int tries = 5;
    const std::vector<Helper> helpers = {
        {"samename", 1, tries}, {"samename", 2, tries}, {"samename", 3, tries}, {"samename", 4, tries}};
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    runAll(helpers);
    std::set<int> numbers;
    std::multiset<std::string> names;
    for (const std::string& r : split(readFile(kStudentsFile), kStudentRecordLength)) {
        EXPECT_TRUE(numbers.insert(FieldNumber(r.substr(21, 2))).second) << "number given twice: " << r;
        names.insert(platform::Trim(r.substr(0, 21)));
    }
    std::multiset<std::string> expected = {"Ann", kSharedName};
    for (const Helper& h : helpers)
        for (int n = 1; n <= tries; ++n)
            expected.insert(addedName(h.id, n));
    EXPECT_EQ(names, expected);
}

TEST_F(SharedFolder, AFailureThatWaitingCannotCureIsSaidAtOnceWithItsCause) {
    struct {
        const char* name;
        int error;
    } const faults[] = {{"read-only folder", EROFS}, {"full disk", ENOSPC}, {"no permission", EACCES}};
    for (const auto& fault : faults)
        for (const Change& change : kChanges) {
            SCOPED_TRACE(std::string(fault.name) + ": " + change.name);
            SetUp();
            const std::string before = appendedRecord(1, 1) + appendedRecord(1, 2, 7);
            writeFile(kRecordsFile, before);
            writeFile(kStudentsFile, studentRecord("Ann", 1));
            writeFile(kDiagFile, diagRecord(99, 2, 'B'));
            const std::string file = change.file;
            const std::string old = readFile(file);
            const int error = fault.error;
            records::setWriteFault([error](const std::string&) { return error; });
            const double start = platform::clockSeconds();
            testsupport::ScriptedStudent student;
            student.answer(platform::vbCancel).answer(platform::vbCancel).answer(platform::vbOK);
            change.run();
            EXPECT_LT(platform::clockSeconds() - start, 1);
            ASSERT_FALSE(student.boxesSeen().empty());
            EXPECT_NE(student.boxesSeen()[0].find(std::strerror(error)), std::string::npos)
                << student.boxesSeen()[0];
            EXPECT_EQ(student.boxesSeen()[0].find("45 seconds"), std::string::npos);
            // A record half written to a disk that filled up is cut off again.
            EXPECT_EQ(readFile(file), old);
            EXPECT_FALSE(exists(records::kRecordsPendingFile));
        }
}

TEST_F(SharedFolder, AMissingFolderOrAFolderInPlaceOfADataFileIsSaidAtOnce) {
    struct {
        const char* name;
        std::function<void()> arrange;
        const char* cause;
    } const cases[] = {
        {"missing folder", [] { gDataPath += "gone/"; }, "cannot be found"},
        {"a folder named RECORDS.DAT", [] { ::mkdir(DataFile(kRecordsFile).c_str(), 0755); },
         std::strerror(EISDIR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange();
        const double start = platform::clockSeconds();
        testsupport::ScriptedStudent student;
        student.answer(platform::vbCancel).answer(platform::vbCancel);
        AppendRecord(kRecord);
        const records::LockedOutcome load = LoadLessonStatus(gClassNum, gStudentNum);
        EXPECT_LT(platform::clockSeconds() - start, 1);
        ASSERT_FALSE(student.boxesSeen().empty());
        EXPECT_NE(student.boxesSeen()[0].find(c.cause), std::string::npos) << student.boxesSeen()[0];
        EXPECT_FALSE(load.done);
        EXPECT_FALSE(load.busy);
        EXPECT_NE(load.error.find(c.cause), std::string::npos) << load.error;
    }
}

TEST_F(SharedFolder, ARecordThatCannotBeKeptInAReadOnlyFolderNamesTheTrueCause) {
    records::setWriteFault([](const std::string&) { return EROFS; });
    testsupport::ScriptedStudent student;
    student.answer(platform::vbCancel).answer(platform::vbCancel);
    AppendRecord(kRecord);
    ASSERT_EQ(student.boxesSeen().size(), 2u);
    EXPECT_EQ(student.boxesSeen()[1].rfind("The record could not be kept in RECORDS.PND either (" +
                                               std::string(std::strerror(EROFS)) + ")",
                                           0),
              0u);
}

TEST_F(SharedFolder, EachFailureOfASaveIsSaidWithItsTrueCauseInWords) {
    struct {
        const char* name;
        std::string dataFile;
        std::string pendingFile;
        std::function<void()> save;
    } const cases[] = {
        {"a practice record", kRecordsFile, records::kRecordsPendingFile, [] { AppendRecord(kRecord); }},
        {"a diagnostic result", kDiagFile, records::kDiagPendingFile,
         [] { WriteDiagnosticRecord(diagRecord(99, 7, 'C')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The data file refuses every write, as a read-only file does; a folder has the pending
        // file's name.
        records::setWriteFault([&](const std::string& p) { return p.ends_with(c.dataFile) ? EACCES : 0; });
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(DataFile(c.pendingFile))));
        testsupport::ScriptedStudent student;
        student.answer(platform::vbCancel).answer(platform::vbCancel);
        c.save();
        ASSERT_EQ(student.boxesSeen().size(), 2u);
        EXPECT_EQ(student.boxesSeen()[0].rfind("Your data could not be saved in " + c.dataFile +
                                                   " (Permission denied).\r\n\r\nClick Retry",
                                               0),
                  0u)
            << student.boxesSeen()[0];
        EXPECT_EQ(student.boxesSeen()[1].rfind(
                      "The record could not be kept in " + c.pendingFile + " either (Is a directory).", 0),
                  0u)
            << student.boxesSeen()[1];
        records::setWriteFault({});
    }
}

// ---- Pending records ------------------------------------------------------------------------------

TEST_F(SharedFolder, PendingRecordsAreWrittenWithTheNextChangeOfAnyKindAndAtStartUp) {
    const std::string pendingDiag = diagRecord(99, 3, 'C');
    const std::string pendingRecord = appendedRecord(2, 9, 3);
    struct {
        const char* name;
        std::function<void()> run;
    } const cases[] = {
        {"start-up", [] { records::PrepareDataFolder(); }},
        {"a practice record", [] { AppendRecord(kRecord); }},
        {"a new student", [] { FileAddStudent("Cy"); }},
        {"a renamed student", [] { FileEditStudent(1, "Anna"); }},
        {"erased diagnostic results of another student",
         [] {
             EraseShownDiagnosticData({{diagRecord(99, 9, 'B'), std::string(21, ' ')}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 1));
        writeFile(kDiagFile, diagRecord(99, 2, 'B'));
        writeFile(records::kDiagPendingFile, pendingDiag);
        writeFile(records::kRecordsPendingFile, pendingRecord);
        // Said as they are written, in the window that made the change, start-up included.
        testsupport::ScriptedStudent student;
        student.answer(platform::vbOK).answer(platform::vbOK);
        c.run();
        EXPECT_EQ(student.boxesSeen(),
                  std::vector<std::string>(
                      {"1 record kept earlier in RECORDS.PND has now been written to RECORDS.DAT.",
                       "1 record kept earlier in Diag.PND has now been written to Diag.dat."}));
        EXPECT_EQ(readFile(kDiagFile), diagRecord(99, 2, 'B') + pendingDiag);
        EXPECT_EQ(readFile(kRecordsFile).substr(0, 25), pendingRecord);
        EXPECT_EQ(readFile(records::kDiagPendingFile), "");
        EXPECT_EQ(readFile(records::kRecordsPendingFile), "");
    }
}

// The records waiting in RECORDS.PND and Diag.PND go into their data files as the folder's lock is
// taken, once, ahead of the next save. The disk is full for a moment as the waiting record is written:
// the new one does not go in ahead of it, and the student's Retry writes both, in the order they
// were made.
TEST_F(SharedFolder, AWaitingRecordGoesInOnceAndAheadOfTheNextSaveInEitherMode) {
    struct {
        const char* name;
        const std::string& dataFile;
        const std::string& pendingFile;
        int length;
        std::string waiting;
        std::string saved;
        void (*save)(const std::string& record);
    } const writers[] = {
        {"practice", kRecordsFile, records::kRecordsPendingFile, 25, appendedRecord(1, 1, 3), kRecord,
         [](const std::string& record) { AppendRecord(record); }},
        {"diagnostic", kDiagFile, records::kDiagPendingFile, 72, diagRecord(99, 3, 'C'),
         diagRecord(99, 7, 'B'), [](const std::string& record) { WriteDiagnosticRecord(record); }},
    };
    for (int16_t version : {2, 3})
        for (const auto& w : writers) {
            SCOPED_TRACE(std::string(w.name) + (version == 3 ? ", network" : ", single-user"));
            SetUp();
            gversion = version;
            std::string error;
            ASSERT_TRUE(records::KeepPending(w.pendingFile, w.waiting, w.length, "", error));
            int writes = 0;
            records::setWriteFault(
                [&](const std::string& p) { return p.ends_with(w.dataFile) && writes++ == 0 ? ENOSPC : 0; });
            testsupport::ScriptedStudent student;
            student.answer(platform::vbRetry).answer(platform::vbOK);
            w.save(w.saved);
            EXPECT_TRUE(student.done());
            EXPECT_EQ(student.boxesSeen(),
                      (std::vector<std::string>{
                          "Your data could not be saved in " + w.dataFile + " (the records waiting in " +
                              w.pendingFile + " could not be written to it first: No space left on device)." +
                              "\r\n\r\nClick Retry to try again, or Cancel to keep the record in " +
                              w.pendingFile + " next to " + w.dataFile + " until it can be written.",
                          "1 record kept earlier in " + w.pendingFile + " has now been written to " +
                              w.dataFile + "."}));
            EXPECT_EQ(readFile(w.dataFile), w.waiting + w.saved);
            EXPECT_EQ(readFile(w.pendingFile), "");
        }
}

// A save names the pending file its record would wait in. A name that is none of the program's own is
// a fault in the program: it ends, saying so, and nothing is written or kept in any file.
TEST_F(SharedFolder, ASaveThroughAPendingFileOfAnotherNameEndsTheProgramAndKeepsNothing) {
    records::setWriteFault([](const std::string& p) { return p.ends_with(kDiagFile) ? EACCES : 0; });
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK).answer(platform::vbCancel).answer(platform::vbOK);
    EXPECT_THROW(records::SaveStudentRecord("DIAG.PND", diagRecord(99, 7, 'B'), "this result cannot be saved",
                                            [](const std::string& record, std::string& error) {
                                                return PlaceDiagnosticRecords({record}, error);
                                            }),
                 platform::ProgramEnded);
    EXPECT_EQ(student.boxesSeen().at(0), "No pending file is named DIAG.PND.");
    EXPECT_FALSE(exists(records::kRecordsPendingFile));
    EXPECT_FALSE(exists(records::kDiagPendingFile));
    EXPECT_FALSE(exists(kDiagFile));
}

// A waiting record names its student. Another program (an earlier version, or the school's
// administration program) deleted Ben and gave his number to Zed: Ben's waiting work is not filed
// under Zed, and the teacher is told. A renamed student's work is still written under the new
// name; records an earlier version kept, naming nobody, are written as it would have written them.
TEST_F(SharedFolder, AWaitingRecordIsWrittenOnlyWhileItsStudentIsListedUnderItsNumber) {
    const std::string bens = appendedRecord(1, 1, 2);
    const std::string bensResult = diagRecord(99, 2, 'C');
    std::string error;
    ASSERT_TRUE(records::KeepPending(records::kRecordsPendingFile, bens, 25, "Ben Baker", error));
    ASSERT_TRUE(records::KeepPending(records::kDiagPendingFile, bensResult, 72, "Ben Baker", error));
    EXPECT_EQ(readFile(records::kRecordsPendingFile), bens + PadField("Ben Baker", 21) + "\r\n");
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Zed New", 2));
    testsupport::ScriptedStudent teacher;
    teacher.answer(platform::vbOK).answer(platform::vbOK);
    records::PrepareDataFolder();
    EXPECT_EQ(
        teacher.boxesSeen(),
        std::vector<std::string>({"1 record kept earlier in RECORDS.PND was not written to RECORDS.DAT: its "
                                  "student is no longer on the student list under the same number.",
                                  "1 record kept earlier in Diag.PND was not written to Diag.dat: its "
                                  "student is no longer on the student list under the same number."}));
    EXPECT_EQ(readFile(kRecordsFile), "");
    EXPECT_EQ(readFile(kDiagFile), "");
    EXPECT_EQ(readFile(records::kRecordsPendingFile), "");
    EXPECT_EQ(readFile(records::kDiagPendingFile), "");

    // Renamed here while a record waits: the record follows the name.
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Ben Baker", 2));
    ASSERT_TRUE(records::KeepPending(records::kRecordsPendingFile, bens, 25, "Ben Baker", error));
    records::setWriteFault([](const std::string& p) { return p.ends_with(kRecordsFile) ? EACCES : 0; });
    EXPECT_EQ(FileEditStudent(2, "Ben Barker", NameField("Ben Baker")), StudentFileChange::Done);
    records::setWriteFault({});
    EXPECT_EQ(readFile(records::kRecordsPendingFile), bens + PadField("Ben Barker", 21) + "\r\n");
    // An earlier version's file: bare records, no names, no line ends.
    writeFile(records::kDiagPendingFile, bensResult);
    testsupport::ScriptedStudent later;
    later.answer(platform::vbOK).answer(platform::vbOK);
    records::PrepareDataFolder();
    EXPECT_TRUE(later.done());
    EXPECT_EQ(readFile(kRecordsFile), bens);
    EXPECT_EQ(readFile(kDiagFile), bensResult);
}

// Display and Print read RECORDS.DAT under the folder's lock, which writes the waiting records:
// the teacher is told at once, in the records window, and the listing shows them.
TEST_F(SharedFolder, PendingRecordsWrittenWhenRecordsAreDisplayedOrPrintedAreReportedThen) {
    for (int command : {1, 2}) {
        SCOPED_TRACE(command == 1 ? "display" : "print");
        SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 7));
        writeFile(records::kRecordsPendingFile, appendedRecord(1, 3, 7));
        gRecordKeepingEnabled = 0;
        frmRecords->Show();
        testsupport::ScriptedStudent teacher;
        std::string shownOver;
        teacher.then([&] {
            const auto box = platform::openBox();
            if (!box) return false;
            shownOver = frmRecords->Visible() && !(frmDisplay.isLoaded() && frmDisplay->Visible())
                            ? "frmRecords"
                            : "elsewhere";
            platform::answerBox(platform::vbOK);
            return true;
        });
        // Then the listing, or the message that the report was saved.
        teacher.then([&] {
            if (command == 2) {
                if (!platform::openBox()) return false;
                platform::answerBox(platform::vbOK);
                return true;
            }
            if (!frmDisplay.isLoaded() || !frmDisplay->Visible()) return false;
            EXPECT_EQ(frmDisplay->lstRecords.ListCount(), 1);
            frmDisplay->cmdOK.click();
            return true;
        });
        platform::Printer().setOutputToPdf(QString::fromStdString(path("report.pdf")));
        frmRecords->cmdAll(int16_t(command)).click();
        platform::Printer().setOutputToPdf(QString());
        EXPECT_TRUE(teacher.done());
        EXPECT_EQ(shownOver, "frmRecords");
        EXPECT_EQ(readFile(kRecordsFile), appendedRecord(1, 3, 7));
        frmRecords.Unload();
    }
}

TEST_F(SharedFolder, APendingFileThatCannotBeWrittenYetKeepsNobodyFromLoggingInOrChangingAnotherFile) {
    const std::string pendingRecord = appendedRecord(2, 9, 3);
    writeFile(kRecordsFile, appendedRecord(1, 1, 7));
    writeFile(kStudentsFile, studentRecord("Ann", 7));
    writeFile(records::kRecordsPendingFile, pendingRecord);
    records::setWriteFault([](const std::string& p) { return p.ends_with(kRecordsFile) ? ENOSPC : 0; });
    testsupport::ScriptedStudent student;
    EXPECT_TRUE(LoadLessonStatus(gClassNum, gStudentNum).done);
    EXPECT_EQ(FileAddStudent("Cy"), AddResult::Added);
    EXPECT_TRUE(student.boxesSeen().empty());
    EXPECT_EQ(readFile(kRecordsFile), appendedRecord(1, 1, 7));
    EXPECT_EQ(readFile(records::kRecordsPendingFile), pendingRecord);
    // Once the file can be written, the waiting record goes first, and the student is told.
    records::setWriteFault({});
    student.answer(platform::vbOK);
    AppendRecord(kRecord);
    EXPECT_EQ(readFile(kRecordsFile), appendedRecord(1, 1, 7) + pendingRecord + kRecord);
    EXPECT_EQ(student.boxesSeen(),
              std::vector<std::string>(
                  {"1 record kept earlier in RECORDS.PND has now been written to RECORDS.DAT."}));
}

TEST_F(SharedFolder, TheTeachersWindowIsToldOfPendingRecordsWrittenAndErasesThemWithTheRest) {
    writeFile(kStudentsFile, studentRecord("Ann", 7));
    writeFile(kRecordsFile, appendedRecord(1, 1, 7) + appendedRecord(1, 2, 3));
    writeFile(records::kRecordsPendingFile, appendedRecord(1, 3, 7));
    gRecordKeepingEnabled = 0;
    frmRecords->lstStudents.setListIndex(0);
    testsupport::ScriptedStudent teacher;
    teacher.answer(platform::vbYes).answer(platform::vbOK);
    frmRecords->cmdSelected(3).click();
    EXPECT_EQ(teacher.boxesSeen().at(1),
              "1 record kept earlier in RECORDS.PND has now been written to RECORDS.DAT.");
    // The erase reaches the student's record that waited: none of theirs is left anywhere.
    EXPECT_EQ(readFile(kRecordsFile), appendedRecord(1, 2, 3));
    EXPECT_EQ(readFile(records::kRecordsPendingFile), "");
    frmRecords.Unload();
}

// Opening the diagnostic results reads Diag.dat under the folder's lock, which writes the pending
// files: the teacher hears of it then, in that window, not after some later change.
TEST_F(SharedFolder, PendingRecordsWrittenWhenATeachersWindowOpensAreReportedThere) {
    writeFile(kStudentsFile, studentRecord("Ann", 7));
    writeFile(records::kRecordsPendingFile, appendedRecord(1, 3, 7));
    gRecordKeepingEnabled = 0;
    testsupport::ScriptedStudent teacher;
    std::string shownOver;
    teacher.then([&] {
        if (!platform::openBox()) return false;
        shownOver = frmDiagnostics.isLoaded() && frmDiagnostics->Visible() ? "frmDiagnostics" : "elsewhere";
        return true;
    });
    teacher.answer(platform::vbOK);
    frmDiagnostics->Show();
    platform::DoEvents();
    EXPECT_TRUE(teacher.done());
    ASSERT_EQ(teacher.boxesSeen().size(), 1u);
    EXPECT_EQ(teacher.boxesSeen()[0],
              "1 record kept earlier in RECORDS.PND has now been written to RECORDS.DAT.");
    EXPECT_EQ(shownOver, "frmDiagnostics");
    EXPECT_EQ(readFile(kRecordsFile), appendedRecord(1, 3, 7));
    frmDiagnostics.Unload();
}

TEST_F(SharedFolder, WhileARecordWaitsForTheFolderAnEraseIsRefusedAndTheRecordWrittenOnce) {
    writeFile(kStudentsFile, studentRecord("Ann", 7));
    writeFile(kRecordsFile, appendedRecord(1, 1, 7));
    gRecordKeepingEnabled = 0;
    frmRecords->Show();
    HeldLock held(path(records::kLockFile));
    const double start = platform::clockSeconds();
    testsupport::ScriptedStudent student;
    student
        .then([&] {
            if (platform::clockSeconds() - start < 5) return false;
            frmRecords->cmdAll(3).click();
            EXPECT_FALSE(platform::openBox());
            return true;
        })
        .then([&] {
            if (platform::clockSeconds() - start < 10) return false;
            held.release();
            return true;
        });
    AppendRecord(kRecord);
    EXPECT_TRUE(student.done());
    EXPECT_TRUE(student.boxesSeen().empty());
    EXPECT_EQ(readFile(kRecordsFile), appendedRecord(1, 1, 7) + kRecord);
    frmRecords.Unload();
}

// While a command for Ann's row waits for the folder, the program that holds it deletes Ann with her
// records and result, gives her number to Dee, and Dee works and takes the test. The row is checked
// once the folder is free, under the same hold as the command's reading or erase: nothing of Dee's
// is shown, printed or erased under Ann's name.
TEST_F(SharedFolder, AChosenRowIsCheckedUnderTheSameHoldOfTheFolderAsItsCommand) {
    const std::string annsRecord = appendedRecord(1, 1, 1);
    const std::string deesRecord = appendedRecord(1, 2, 1);
    const std::string deesResult = diagRecord(99, 1, 'C');
    const auto chooseAnn = [](platform::ListBox& list) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i).rfind("Ann ", 0) == 0) list.setListIndex(i);
    };
    const struct {
        const char* name;
        std::function<void()> command;
        bool asked;
        const char* nothingDone;
    } cases[] = {
        {"display records", [&] { chooseAnn(frmRecords->lstStudents), frmRecords->cmdSelected(1).click(); },
         false, "Nothing was shown."},
        {"print records", [&] { chooseAnn(frmRecords->lstStudents), frmRecords->cmdSelected(2).click(); },
         false, "Nothing was printed."},
        {"display the result",
         [&] { chooseAnn(frmDiagnostics->lstStudents), frmDiagnostics->cmdSelected[0].click(); }, false,
         "Nothing was shown."},
        {"print the result",
         [&] { chooseAnn(frmDiagnostics->lstStudents), frmDiagnostics->cmdSelected[1].click(); }, false,
         "Nothing was printed."},
        {"erase the result",
         [&] { chooseAnn(frmDiagnostics->lstStudents), frmDiagnostics->cmdSelected[2].click(); }, true,
         "Nothing was changed."},
    };
    const QString pdf = QString::fromStdString(path("ann.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        gRecordKeepingEnabled = 0;
        platform::Printer().setOutputToPdf(pdf);
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bob", 3));
        writeFile(kRecordsFile, annsRecord);
        writeFile(kDiagFile, diagRecord(99, 1, 'A'));
        frmRecords.get();
        frmDiagnostics.get();
        HeldLock held(path(records::kLockFile));
        const double start = platform::clockSeconds();
        testsupport::ScriptedStudent teacher;
        if (c.asked) teacher.answer(platform::vbYes);
        teacher
            .then([&] {
                if (platform::clockSeconds() - start < 2) return false;
                writeFile(kStudentsFile, studentRecord("Dee", 1) + studentRecord("Bob", 3));
                writeFile(kRecordsFile, deesRecord);
                writeFile(kDiagFile, deesResult);
                held.release();
                return true;
            })
            .answer(platform::vbOK);
        c.command();
        EXPECT_TRUE(teacher.done());
        EXPECT_EQ(teacher.boxesSeen().back(),
                  "Another program has changed the student list since it was shown here: Ann is no longer in "
                  "that row.\r\n\r\n" +
                      std::string(c.nothingDone) + " The list has been read again.");
        EXPECT_FALSE(frmDisplay.isLoaded() && frmDisplay->Visible());
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(readFile(kRecordsFile), deesRecord);
        EXPECT_EQ(readFile(kDiagFile), deesResult);
        platform::Printer().setOutputToPdf(QString());
        frmRecords.Unload();
        frmDiagnostics.Unload();
    }
}

// ---- Work files of killed rewrites -------------------------------------------------------------------

// Runs `act` each time the menu is asked to redraw its progress marks, until it goes out of scope.
class DuringMarksRedraw {
  public:
    explicit DuringMarksRedraw(std::function<void()> act) : installed_(recordsLinks().refreshLessonDisplay) {
        action() = std::move(act);
        recordsLinks().refreshLessonDisplay = [] { action()(); };
    }
    ~DuringMarksRedraw() {
        recordsLinks().refreshLessonDisplay = installed_;
        action() = {};
    }
    DuringMarksRedraw(const DuringMarksRedraw&) = delete;
    DuringMarksRedraw& operator=(const DuringMarksRedraw&) = delete;

  private:
    static std::function<void()>& action() {
        static std::function<void()> act;
        return act;
    }
    void (*installed_)();
};

// Ben, logged in on another computer, saves his practice just as the teacher here deletes him or
// clears the list: at the moment his records are gone and the menu redraws its marks. His program
// waits for the folder until his name is gone too, then files nothing under the number being freed.
TEST_F(SharedFolder, ASaveByAnotherProgramNeverLandsUnderANumberBeingFreed) {
    const std::string annsRecord = appendedRecord(99, 1, 1);
    for (int command : {3, 4}) {
        SCOPED_TRACE(command == 3 ? "delete" : "clear");
        SetUp();
        writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord(kSavingName, 2));
        writeFile(kRecordsFile, annsRecord + appendedRecord(99, 1, 2));
        std::unique_ptr<QProcess> ben;
        {
            const DuringMarksRedraw redraw([&] {
                if (ben) return;
                ben = start({"save", 2, 1});
                // Until his program has saved, or waits for the folder.
                while (!exists(kSaverWaitingMark) && ben->state() != QProcess::NotRunning)
                    ben->waitForFinished(10);
            });
            frmStudents->lstStudents.setListIndex(1);
            testsupport::ScriptedStudent teacher;
            teacher.answer(platform::vbYes);
            frmStudents->cmdStudent(int16_t(command)).click();
            EXPECT_TRUE(teacher.done());
        }
        ASSERT_TRUE(ben);
        ASSERT_TRUE(ben->state() == QProcess::NotRunning || ben->waitForFinished(120000));
        EXPECT_EQ(ben->exitCode(), 0);
        EXPECT_TRUE(exists(kSaverWaitingMark));
        EXPECT_EQ(readFile(kStudentsFile), command == 3 ? studentRecord("Ann", 1) : "");
        EXPECT_EQ(readFile(kRecordsFile), command == 3 ? annsRecord : "");
        frmStudents.Unload();
    }
}

// The name a rewrite of that data file gives its work file, read off the folder while it runs.
QString workFileNameOf(const std::string& dataName) {
    records::FileRewrite rewrite(DataFile(dataName));
    const QStringList names = QDir(QString::fromStdString(gDataPath))
                                  .entryList({QString::fromStdString(dataName) + ".*"}, QDir::Files);
    return names.size() == 1 ? names.front() : QString();
}

TEST_F(SharedFolder, AtStartUpOnlyTheProgramsOwnWorkFilesOfKilledRewritesAreRemovedUnderTheLock) {
    QStringList left;
    for (const std::string* data :
         {&kRecordsFile, &kRecordsWorkFile, &kStudentsFile, &kStudentsWorkFile, &kDiagFile, &kDiagWorkFile}) {
        const QString name = workFileNameOf(*data);
        EXPECT_TRUE(name.startsWith(QString::fromStdString(*data + records::kWorkFileMark)))
            << name.toStdString();
        left += name;
    }
    // A teacher's own copies, whatever their names, and work files of other programs stay.
    const QStringList kept = {"RECORDS.DAT",
                              "STUDENTS.DAT",
                              "Diag.dat",
                              "RECORDS.DAT.backup",
                              "STUDENTS.DAT.backup",
                              "Diag.dat.backup",
                              "RECORDS.DAT.old",
                              "RECORDS.DAT.jan2024",
                              "RECORDS.DAT.aWkgjI",
                              "Diag.TMP.k3LmN0",
                              "RECORDS.TMP",
                              "notes.txt",
                              "RECORDS.DAT.~calvexa-work-abc",
                              "STUDENTS.DAT.~calvexa-work-abcdefg"};
    for (bool heldElsewhere : {true, false}) {
        SCOPED_TRACE(heldElsewhere ? "folder held by another program" : "folder free");
        SetUp();
        for (const QStringList* names : {static_cast<const QStringList*>(&left), &kept})
            for (const QString& name : *names)
                writeFile(name.toStdString(), std::string(50, 'x'));
        std::optional<HeldLock> held;
        if (heldElsewhere) held.emplace(path(records::kLockFile));
        const double start = platform::clockSeconds();
        records::PrepareDataFolder();
        EXPECT_LT(platform::clockSeconds() - start, 1);
        QStringList expected = kept;
        if (heldElsewhere) expected += left;
        expected += "DATA.LCK";
        expected.sort();
        QStringList files = QDir(QString::fromStdString(gDataPath)).entryList(QDir::Files);
        files.sort();
        EXPECT_EQ(files, expected);
    }
}

} // namespace
