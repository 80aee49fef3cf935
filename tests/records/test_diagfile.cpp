#include "records_fixture.h"

#include "platform/msgbox.h"
#include "platform/program.h"
#include "records/diagfile.h"
#include "records/sharedfolder.h"

#include <QDir>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

namespace {

class DiagFile : public RecordsTest {
  protected:
    static std::string diag(int student, char letter = 'A') {
        return "C199" + ZeroPadded(student, 2) + "030510" + std::string(60, letter);
    }
    // Results as rows without a name show them: of students the student list does not hold.
    static std::vector<ShownResult> shownWithoutNames(const std::vector<std::string>& records) {
        std::vector<ShownResult> shown;
        for (const std::string& record : records)
            shown.push_back({record, std::string(21, ' ')});
        return shown;
    }
    // The results a reader of Diag.dat finds, in file order.
    static std::vector<std::string> resultsRead() {
        std::vector<std::string> results;
        RecordsDamage damage;
        std::string error;
        EXPECT_TRUE(
            ReadDiagnosticRecords([&](const std::string& r) { results.push_back(r); }, damage, error));
        return results;
    }
};

TEST_F(DiagFile, TheRecordHoldsWhoWhenAndBothLetterRows) {
    platform::useVirtualClock({2010, 3, 5, 10, 0, 0});
    const std::string correct = "B" + std::string(29, 'A');
    SaveDiagnosticRecord(-1, std::string(30, 'A'), correct);
    EXPECT_EQ(readFile(kDiagFile), "C19907030510" + std::string(30, 'A') + correct);
}

TEST_F(DiagFile, ARetakeReplacesTheRecordInPlace) {
    writeFile(kDiagFile, diag(2) + diag(3) + diag(7) + diag(8) + diag(9));
    WriteDiagnosticRecord(diag(7, 'E'));
    const std::string bytes = readFile(kDiagFile);
    EXPECT_EQ(bytes.size(), 360u);
    EXPECT_EQ(bytes, diag(2) + diag(3) + diag(7, 'E') + diag(8) + diag(9));
}

TEST_F(DiagFile, AFirstTestIsAppendedAfterTheLastWholeRecord) {
    WriteDiagnosticRecord(diag(7));
    EXPECT_EQ(readFile(kDiagFile), diag(7));
    writeFile(kDiagFile, diag(2) + diag(3) + "stray!");
    WriteDiagnosticRecord(diag(7));
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(3) + diag(7));
}

// Stray bytes shift the results after them: a retake still finds the student's one result, and a
// new student's result goes after the last result that can be read, never over part of one.
TEST_F(DiagFile, TheWriterFindsTheResultsAfterStrayBytesAndWritesOverNone) {
    writeFile(kDiagFile, "##" + diag(2) + "Lost" + diag(7) + diag(9));
    EXPECT_EQ(FindDiagnosticRecord(99, 7), std::optional<int16_t>(2));
    WriteDiagnosticRecord(diag(7, 'E'));
    EXPECT_EQ(readFile(kDiagFile), "##" + diag(2) + "Lost" + diag(7, 'E') + diag(9));
    EXPECT_EQ(resultsRead(), (std::vector<std::string>{diag(2), diag(7, 'E'), diag(9)}));

    const std::string zeros(100, '\0');
    const struct {
        const char* name;
        std::string before, after;
    } cases[] = {
        {"a shifted last result", "##" + diag(2) + "Lost" + diag(9),
         "##" + diag(2) + "Lost" + diag(9) + diag(4)},
        {"a result cut short at the end", diag(2) + diag(9).substr(0, 40), diag(2) + diag(4)},
        {"zero bytes at the end", diag(2) + zeros, diag(2) + zeros + diag(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kDiagFile, c.before);
        WriteDiagnosticRecord(diag(4));
        EXPECT_EQ(readFile(kDiagFile), c.after);
        EXPECT_EQ(resultsRead().back(), diag(4));
    }
}

TEST_F(DiagFile, NothingIsWrittenWithoutALoggedInStudent) {
    gStudentName.clear();
    gPracticeAttempted = 3;
    SaveDiagnosticRecord(-1, std::string(30, 'A'), std::string(30, 'A'));
    EXPECT_FALSE(exists(kDiagFile));
    EXPECT_EQ(gPracticeAttempted, 0);
}

TEST_F(DiagFile, AShortPlanEndsTheProgram) {
    testsupport::ScriptedStudent s;
    s.answer(platform::vbOK);
    EXPECT_THROW(SaveDiagnosticRecord(-1, std::string(29, 'A'), std::string(29, 'A')),
                 platform::ProgramEnded);
    EXPECT_EQ(s.boxesSeen().at(0), "Incorrect Record Length.");
}

TEST_F(DiagFile, ErasingOneStudentKeepsTheOthersInOrder) {
    writeFile(kDiagFile, diag(2) + diag(4) + diag(7));
    EXPECT_EQ(EraseChosenDiagnosticData(diag(4), {diag(2), diag(4), diag(7)}, {}), EraseResult::Erased);
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(7));
    EXPECT_EQ(readFile(kDiagWorkFile), diag(2) + diag(7));
    EXPECT_EQ(EraseShownDiagnosticData(shownWithoutNames({diag(2), diag(7)})), KeptResults());
    EXPECT_EQ(readFile(kDiagFile), "");
}

// What stands now for a result a list showed: the same record while the file holds it, else its
// owner's retake; nothing once its owner has none. A result of the same student number under another
// class is another owner's, though an erase of that number reaches it.
TEST_F(DiagFile, WhatStandsForAShownResultIsTheSameRecordOrItsOwnersRetake) {
    const std::string otherClass = "C112" + diag(4).substr(4);
    writeFile(kDiagFile, diag(2, 'B') + diag(4) + otherClass);
    DiagResultsNow now;
    std::string error;
    ASSERT_TRUE(now.read(error));
    EXPECT_EQ(now.standingFor(diag(4)), diag(4));
    EXPECT_EQ(now.standingFor(diag(2)), diag(2, 'B'));
    EXPECT_EQ(now.standingFor(diag(7)), std::nullopt);
    EXPECT_EQ(now.standingFor("C112" + diag(4, 'C').substr(4)), otherClass);
    EXPECT_FALSE(now.holdsUnlistedOf(4, {diag(4), otherClass}));
    EXPECT_TRUE(now.holdsUnlistedOf(4, {diag(4)}));
    EXPECT_TRUE(now.holdsUnlistedOf(2, {diag(2)}));
    EXPECT_FALSE(now.holdsUnlistedOf(7, {}));
    EXPECT_FALSE(now.damaged());
    writeFile(kDiagFile, diag(2) + std::string(72, '\0'));
    ASSERT_TRUE(now.read(error));
    EXPECT_TRUE(now.damaged());
    EXPECT_EQ(now.standingFor(diag(4)), std::nullopt);
}

TEST_F(DiagFile, AResultIsKnownByItsLayoutAndNoWindowAcrossTwoResultsPassesForOne) {
    const struct {
        const char* name;
        std::string bytes;
        bool reads;
    } cases[] = {
        {"this course's result", diag(7), true},
        {"every letter A to E",
         "C19907030510" + std::string(12, 'A') + "BCDEBCDEBCDEBCDEBCDEBCDEBCDEBCDEBCDEBCDEBCDEBCDE", true},
        {"a letter past E", diag(7).substr(0, 40) + "F" + diag(7).substr(41), false},
        {"a lower-case letter", diag(7).substr(0, 71) + "a", false},
        {"a blank letter", diag(7).substr(0, 12) + " " + diag(7).substr(13), false},
        {"month 13", "C19907130510" + std::string(60, 'A'), false},
        {"zero bytes", std::string(72, '\0'), false},
        {"one byte short", diag(7).substr(1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDiagRecord(c.bytes), c.reads) << c.name;
    const std::string two = diag(7, 'E') + "C11210123109" + std::string(60, 'B');
    ASSERT_TRUE(IsDiagRecord(two.substr(72)));
    for (size_t shift = 1; shift < 72; ++shift)
        EXPECT_FALSE(IsDiagRecord(std::string_view(two).substr(shift, 72))) << shift;
}

// Whose the damaged bytes were cannot be told: they stay, and only the student's result goes.
TEST_F(DiagFile, ErasingAStudentFindsTheirResultAfterDamageAndKeepsTheDamage) {
    const std::string zeros(72, '\0');
    writeFile(kDiagFile, diag(2) + "###" + diag(4) + zeros + diag(7));
    EXPECT_EQ(EraseChosenDiagnosticData(diag(4), {diag(2), diag(4), diag(7)}, {}), EraseResult::Erased);
    EXPECT_EQ(readFile(kDiagFile), diag(2) + "###" + zeros + diag(7));
    EXPECT_EQ(readFile(kDiagWorkFile), diag(2) + "###" + zeros + diag(7));
    // An erase of every result shown takes what does not read as results with them.
    EXPECT_EQ(EraseShownDiagnosticData(shownWithoutNames({diag(2), diag(7)})), KeptResults());
    EXPECT_EQ(readFile(kDiagFile), "");
}

TEST_F(DiagFile, AFailedEraseLeavesDiagDatWhole) {
    writeFile(kDiagFile, diag(2) + diag(4));
    records::setWriteFault([](const std::string& p) { return p.ends_with(kDiagFile); });
    testsupport::ScriptedStudent s;
    s.answer(platform::vbOK);
    EXPECT_EQ(EraseChosenDiagnosticData(diag(4), {diag(2), diag(4)}, {}), EraseResult::Failed);
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(4));
    EXPECT_NE(s.boxesSeen().at(0).find("Diag.dat could not be written"), std::string::npos);
}

TEST_F(DiagFile, AWriteThatKeepsFailingNamesTheLastFailureAndKeepsTheRecordForLater) {
    writeFile(kDiagFile, diag(2) + diag(7));
    records::setWriteFault([](const std::string& p) { return p.ends_with(kDiagFile); });
    {
        testsupport::ScriptedStudent s;
        s.answer(platform::vbCancel).answer(platform::vbOK);
        WriteDiagnosticRecord(diag(7, 'E'));
        ASSERT_EQ(s.boxesSeen().size(), 2u);
        EXPECT_EQ(
            s.boxesSeen()[0].rfind("Your data could not be saved in Diag.dat (Operation not permitted).", 0),
            0u);
        EXPECT_EQ(s.boxesSeen()[1].rfind("The record has been kept in Diag.PND", 0), 0u);
    }
    // One line: the record and the name field of its student (none here: nobody logged in from the list).
    EXPECT_EQ(readFile(records::kDiagPendingFile), diag(7, 'E') + std::string(21, ' ') + "\r\n");
    records::setWriteFault({});
    // The next result saved puts the kept one over student 7's earlier record first, and says so.
    testsupport::ScriptedStudent s;
    s.answer(platform::vbOK);
    WriteDiagnosticRecord(diag(4));
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(7, 'E') + diag(4));
    EXPECT_EQ(readFile(records::kDiagPendingFile), "");
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>(
                                 {"1 record kept earlier in Diag.PND has now been written to Diag.dat."}));
}

// Results kept while the folder could not be written are written together with the next save: a
// retake over the student's earlier result, each first result after the one before it.
TEST_F(DiagFile, ResultsWaitingTogetherAreEachWrittenInTheirOwnPlace) {
    writeFile(kDiagFile, diag(2) + diag(7));
    std::string error;
    for (const std::string& waiting : {diag(8), diag(7, 'E'), diag(9)})
        ASSERT_TRUE(records::KeepPending(records::kDiagPendingFile, waiting, kDiagRecordLength, "", error));
    testsupport::ScriptedStudent s;
    s.answer(platform::vbOK);
    WriteDiagnosticRecord(diag(4));
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(7, 'E') + diag(8) + diag(9) + diag(4));
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>(
                                 {"3 records kept earlier in Diag.PND have now been written to Diag.dat."}));
}

TEST_F(DiagFile, ARetakeFindsTheStudentsRecordWhenTheFileChangedMeanwhile) {
    // The earlier record was number 3 when the test began; an erase has since moved it to 2.
    writeFile(kDiagFile, diag(2) + diag(7) + diag(9));
    WriteDiagnosticRecord(diag(7, 'E'));
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(7, 'E') + diag(9));
    // Erased meanwhile: the result is added, not written over another student's.
    writeFile(kDiagFile, diag(2) + diag(9));
    WriteDiagnosticRecord(diag(7, 'D'));
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(9) + diag(7, 'D'));
}

TEST_F(DiagFile, TheEarlierResultSearchWaitsForTheFolderAndNeverReadsAHeldFileAsEmpty) {
    writeFile(kDiagFile, diag(2) + "C19807030510" + std::string(60, 'A') + diag(7));
    EXPECT_EQ(FindDiagnosticRecord(99, 7), std::optional<int16_t>(3));
    EXPECT_EQ(FindDiagnosticRecord(99, 5), std::optional<int16_t>(-1));

    const int held = ::open(path(records::kLockFile).c_str(), O_RDWR | O_CREAT, 0644);
    ::flock(held, LOCK_EX);
    {
        testsupport::ScriptedStudent s;
        s.answer(platform::vbCancel);
        EXPECT_EQ(FindDiagnosticRecord(99, 7), std::nullopt);
        EXPECT_EQ(s.boxesSeen().at(0).rfind("Failed in attempt to read file Diag.dat", 0), 0u);
    }
    testsupport::ScriptedStudent s;
    s.then([&] {
        if (!platform::openBox()) return false;
        ::close(held);
        platform::answerBox(platform::vbRetry);
        return true;
    });
    EXPECT_EQ(FindDiagnosticRecord(99, 7), std::optional<int16_t>(3));
}

// An erase that cannot tell whose results are whose (the student list cannot be read) changes
// nothing and says why; inside a larger change that holds the folder's lock, once it is let go.
TEST_F(DiagFile, AnEraseWhoseCheckCannotBeMadeSaysWhyOnceTheFolderIsFree) {
    const RowCheck unreadableList = [](std::string& problem) -> std::optional<bool> {
        problem = "The student list cannot be read.";
        return std::nullopt;
    };
    const struct {
        const char* name;
        std::function<void()> erase;
    } erases[] = {
        {"the chosen student's",
         [&] {
             EXPECT_EQ(EraseChosenDiagnosticData(diag(4), {diag(2), diag(4)}, unreadableList),
                       EraseResult::Failed);
         }},
        {"only a check", [&] { EXPECT_EQ(CheckRowNow(unreadableList, {}, kDiagFile), std::nullopt); }},
        // Last: the folder named like the student list stays.
        {"the results shown",
         [&] {
             QDir().mkdir(QString::fromStdString(path(kStudentsFile)));
             EXPECT_EQ(EraseShownDiagnosticData({{diag(4), PadField("Al", 21)}}), std::nullopt);
         }},
    };
    for (const auto& c : erases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kDiagFile, diag(2) + diag(4));
        std::vector<bool> folderFree;
        testsupport::ScriptedStudent s;
        s.then([&] {
            if (!platform::openBox()) return false;
            folderFree.push_back(folderLockFree());
            platform::answerBox(platform::vbOK);
            return true;
        });
        records::RunLocked([&](std::string&) {
            c.erase();
            return true;
        });
        // One message, shown once another program could take the folder.
        EXPECT_EQ(folderFree, std::vector<bool>{true});
        EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(4));
    }
}

TEST_F(DiagFile, AnEraseWithABadStudentNumberEndsTheProgram) {
    testsupport::ScriptedStudent s;
    s.answer(platform::vbOK);
    EXPECT_THROW(EraseChosenDiagnosticData(diag(0), {diag(0)}, {}), platform::ProgramEnded);
    EXPECT_EQ(s.boxesSeen().at(0), "Student number not correct");
}

} // namespace
