#include "records_fixture.h"

#include "platform/msgbox.h"
#include "platform/program.h"
#include "records/diagfile.h"

namespace {

class DiagFile : public RecordsTest {
  protected:
    static std::string diag(int student, char letter = 'A') {
        return "C199" + ZeroPadded(student, 2) + "030510" + std::string(60, letter);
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
    WriteDiagnosticRecord(diag(7, 'E'), 3);
    const std::string bytes = readFile(kDiagFile);
    EXPECT_EQ(bytes.size(), 360u);
    EXPECT_EQ(bytes, diag(2) + diag(3) + diag(7, 'E') + diag(8) + diag(9));
}

TEST_F(DiagFile, AFirstTestIsAppendedAfterTheLastWholeRecord) {
    WriteDiagnosticRecord(diag(7), -1);
    EXPECT_EQ(readFile(kDiagFile), diag(7));
    writeFile(kDiagFile, diag(2) + diag(3) + "stray!");
    WriteDiagnosticRecord(diag(7), -1);
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(3) + diag(7));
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
    EXPECT_TRUE(EraseDiagnosticData(4));
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(7));
    EXPECT_EQ(readFile(kDiagWorkFile), diag(2) + diag(7));
    EXPECT_TRUE(EraseDiagnosticData(-1));
    EXPECT_EQ(readFile(kDiagFile), "");
}

TEST_F(DiagFile, AFailedEraseLeavesDiagDatWhole) {
    writeFile(kDiagFile, diag(2) + diag(4));
    records::setWriteFault([](const std::string& p) { return p.ends_with(kDiagFile); });
    testsupport::ScriptedStudent s;
    s.answer(platform::vbOK);
    EXPECT_FALSE(EraseDiagnosticData(4));
    EXPECT_EQ(readFile(kDiagFile), diag(2) + diag(4));
    EXPECT_NE(s.boxesSeen().at(0).find("Diag.dat could not be written"), std::string::npos);
}

TEST_F(DiagFile, AWriteThatKeepsFailingNamesTheLastFailure) {
    records::setWriteFault([](const std::string& p) { return p.ends_with(kDiagFile); });
    testsupport::ScriptedStudent s;
    s.answer(platform::vbOK);
    EXPECT_THROW(WriteDiagnosticRecord(diag(7), -1), platform::ProgramEnded);
    EXPECT_EQ(
        s.boxesSeen().at(0).rfind("We have tried to save your data, \r\nbut after 45 seconds it is still "
                                  "not possible.\r\n\r\nError message: 75 - ",
                                  0),
        0u);
}

TEST_F(DiagFile, AnEraseWithABadStudentNumberEndsTheProgram) {
    testsupport::ScriptedStudent s;
    s.answer(platform::vbOK);
    EXPECT_THROW(EraseDiagnosticData(0), platform::ProgramEnded);
    EXPECT_EQ(s.boxesSeen().at(0), "Student number not correct");
}

} // namespace
