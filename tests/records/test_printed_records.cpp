/*
 * Prints student records to a PDF and reads the result back as text, to check the report's layout,
 * paging, limits and handling of failures. The fixture points the printer at a PDF in the test
 * folder before each test, and closes any open document after it. pages() runs pdftotext to split
 * the file into pages, and lines() turns each page into lines with single spaces. Tests write the
 * student and records files, queue answers for the message boxes, call PrintStudentRecords with a
 * student number or -1 for all students, and compare the boxes seen with the printed lines.
 * Printer failures are injected with failNextOperation.
 */
#include "test_records_list_fixture.h"

#include "platform/printer.h"
#include "printed_margins.h"
#include "records/printrecords.h"
#include "support/screens.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <sstream>

namespace {

using platform::PrinterDevice;
using platform::PrinterError;
using testsupport::ScriptedStudent;

class PrintedRecords : public RecordsListTest {
  protected:
    void SetUp() override {
        RecordsListTest::SetUp();
        pdf_ = QString::fromStdString(path("records.pdf"));
        platform::Printer().setOutputToPdf(pdf_);
    }
    // Kills any document still open, so a test that fails partway does not leave one for the next
    // test, then drops the PDF redirect.
    void TearDown() override {
        platform::Printer().KillDoc();
        platform::Printer().setOutputToPdf(QString());
        RecordsListTest::TearDown();
    }

    // The report's pages as text, with the layout kept.
    std::vector<std::string> pages() const {
        QProcess p;
        // Needs pdftotext on the PATH; if it cannot start, the output is empty, pages() returns
        // nothing and the page-count assertions fail.
        p.start("pdftotext", {"-layout", pdf_, "-"});
        p.waitForFinished();
        std::vector<std::string> result;
        std::stringstream all(p.readAllStandardOutput().toStdString());
        std::string page;
        // pdftotext ends each page with a form feed, so splitting on '\f' gives one piece per page
        // plus an empty tail, which is skipped.
        while (std::getline(all, page, '\f'))
            if (!page.empty()) result.push_back(page);
        return result;
    }
    static std::vector<std::string> lines(const std::string& page) {
        std::vector<std::string> result;
        std::stringstream s(page);
        // The text tool spaces columns by eye, so runs of spaces count as one.
        for (std::string line; std::getline(s, line);) {
            std::string words;
            std::stringstream split(line);
            for (std::string word; split >> word;)
                words += (words.empty() ? "" : " ") + word;
            // Blank lines stay as empty strings, so the blank lines between groups can be
            // compared.
            result.push_back(words);
        }
        return result;
    }
    // Keeps a copy of the report with the saved screens, to look at it.
    void keepForLooking(const char* name) const {
        // Copies only when screenFile gives a path; otherwise it does nothing.
        if (const auto file = testsupport::screenFile(name)) QFile::copy(pdf_, *file);
    }
    std::string savedMessage() const {
        return "The report was saved as a PDF file:\r\n" + pdf_.toStdString();
    }

    QString pdf_;
};

TEST_F(PrintedRecords, TheReportOfAllStudentsGroupsTheirRecords) {
    writeSmallFolder();
    ScriptedStudent s;
    s.answer(platform::vbOK);
    PrintStudentRecords(-1);
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{savedMessage()});
    keepForLooking("records_report.pdf");
    const std::vector<std::string> p = pages();
    ASSERT_EQ(p.size(), 1u);
    // The first record prints with an empty name column; it is the X9 record with 3 tries, 0
    // correct and 0 percent. A blank line separates each student's group.
    const std::vector<std::string> expected = {
        "Zod-Uvizede - Peldora Series Page 1",
        "STUDENT RECORDS: All Students Test Passing Grade: 60%",
        "",
        "# # % Practice Pass #",
        "Name Date Lesson Activity Att Cor Cor Grade Test? Mins",
        "---------------- ------ ------------------------------------ ----------- --- ---- ---- -------- "
        "----- ----",
        "101409 Test...various prob types Practice 3 0 0 2",
        "",
        "Ann 101509 Lesson 3.4 Lesson Test 5 3 60 Yes 7",
        "Ann 093099 Unit 2: Whole Numbers: Multiplying a Unit Test 10 7 70 Yes 20",
        "",
        "Bob 101409 Lesson 3.4 Practice 5 4 80 B 12",
        "Bob 101409 Lesson 1.2 Practice 4 4 100 3",
    };
    EXPECT_EQ(lines(p[0]), expected);
    // Checked after printing, to show that the report leaves the printer in portrait.
    EXPECT_EQ(platform::Printer().Orientation(), PrinterDevice::vbPRORPortrait);
}

// Without a printer the report is a PDF whose name says whose records it holds and when.
TEST_F(PrintedRecords, WithoutAPrinterThePdfIsNamedAfterWhatItHolds) {
    if (platform::Printer().printsToSystemPrinter()) GTEST_SKIP() << "a system printer is installed";
    // Test mode makes QStandardPaths return test locations, so these PDFs land outside the user's
    // own folders.
    QStandardPaths::setTestModeEnabled(true);
    // An empty path drops the fixture's redirect, so the printer chooses the file name itself.
    platform::Printer().setOutputToPdf(QString());
    writeSmallFolder();
    for (const auto& [student, name] : {std::pair{1, QString("Student Records - Ann ")},
                                        std::pair{-1, QString("Student Records - All Students ")}}) {
        ScriptedStudent s;
        s.answer(platform::vbOK);
        PrintStudentRecords(int16_t(student));
        const QString file = platform::Printer().lastOutputFile();
        const QString base = QFileInfo(file).fileName();
        // The expected name is the prefix, then the date and time written as yyyy-MM-dd HH-mm-ss,
        // then an optional number in brackets.
        EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(name) +
                                       "\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d( \\(\\d+\\))?\\.pdf$")
                        .match(base)
                        .hasMatch())
            << base.toStdString();
        EXPECT_EQ(s.boxesSeen(),
                  std::vector<std::string>{"The report was saved as a PDF file:\r\n" + file.toStdString()});
        QFile::remove(file);
    }
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(PrintedRecords, TheLineOfAReportKeepsItsColumns) {
    // A unit test record: the lesson column is 36 characters wide and "Unit 2: Whole Numbers:
    // Multiplying a" is exactly 36, so the title is cut there; 9 of 10 gives 90 and "Yes" under
    // Pass Test.
    const std::string practice =
        FormatPrintLine(RecordListItem(activityRecord("C1", 1, "101409", 52, 7, 10, 9, 5), "Ann"));
    EXPECT_EQ(practice,
              "Ann               101409  Unit 2: Whole Numbers: Multiplying a  Unit Test    10     9    90"
              "             Yes     5");
    // A practice record with 4 of 5 correct: 80 percent gives letter B at index 97 of the
    // 113-character line, and the 12 minutes are right-aligned in the last four characters.
    const std::string test =
        FormatPrintLine(RecordListItem(activityRecord("C1", 1, "101409", 3, 4, 5, 4, 12), "Ann"));
    ASSERT_EQ(test.size(), 113u);
    EXPECT_EQ(test[97], 'B');
    EXPECT_EQ(test.substr(109), "  12");
}

// The stored year leads the date: decreasing puts "99" (1999) before "09" (2009).
TEST_F(PrintedRecords, OneStudentDecreasingGoesByTheStoredYearFirst) {
    writeSmallFolder();
    // Direction 2 is decreasing; as text "99" is above "09", so 093099 prints before 101509.
    gSortDir = 2;
    ScriptedStudent s;
    s.answer(platform::vbOK);
    PrintStudentRecords(1);
    // Index 6 is the first record, after the page header, the title, a blank line, two
    // column-header lines and the dashes.
    const std::vector<std::string> shown = lines(pages().at(0));
    ASSERT_GE(shown.size(), 8u);
    EXPECT_EQ(shown[1], "STUDENT RECORDS: Ann Test Passing Grade: 60%");
    EXPECT_EQ(shown[6].substr(0, 10), "Ann 093099");
    EXPECT_EQ(shown[7].substr(0, 10), "Ann 101509");
}

TEST_F(PrintedRecords, EveryPageBeginsWithBothHeaders) {
    // One student with 100 records pushes the report over three pages.
    writeFile(kStudentsFile, studentRecord("Ann", 1));
    std::string records;
    for (int i = 1; i <= 100; ++i)
        records += activityRecord("C1", 1, "101409", 3, 4, 5, 4, i);
    writeFile(kRecordsFile, records);
    ScriptedStudent s;
    s.answer(platform::vbOK);
    PrintStudentRecords(-1);
    const std::vector<std::string> p = pages();
    ASSERT_EQ(p.size(), 3u);
    int printed = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const std::vector<std::string> shown = lines(p[i]);
        EXPECT_EQ(shown.at(0), "Zod-Uvizede - Peldora Series Page " + std::to_string(i + 1));
        EXPECT_EQ(shown.at(1), "STUDENT RECORDS: All Students Test Passing Grade: 60%");
        for (const std::string& l : shown)
            printed += l.rfind("Ann ", 0) == 0;
    }
    EXPECT_EQ(printed, 100);
}

// The widest fields at their longest (a full name, a lesson title longer than its column, a
// passing grade of 100% and three-digit counts) keep every line inside the half-inch border.
TEST_F(PrintedRecords, EveryLineStaysInsideThePrintableArea) {
    RecordsCurriculum c;
    // Long titles overflow their columns, 100 percent and the 999 counts give the widest numbers,
    // and the 21-character name fills its column.
    c.lessonShortTitle = [](int16_t, int16_t) {
        return std::string("Word Problems Involving Ratio and Proportion");
    };
    c.unitTitle = [](int16_t) { return std::string("Fractions and Mixed Numbers: Mult/Div"); };
    SetRecordsCurriculum(c);
    gTestPassingPercent = 100;
    writeFile(kStudentsFile, studentRecord("Maximiliana Oberholze", 1));
    std::string records;
    for (int i = 1; i <= 60; ++i)
        records += activityRecord("C1", 1, "123199", 12, i % 2 ? 5 : 54, 999, 999, 999);
    writeFile(kRecordsFile, records);
    ScriptedStudent s;
    s.answer(platform::vbOK);
    PrintStudentRecords(-1);
    keepForLooking("records_report_widest.pdf");
    ASSERT_EQ(pages().size(), 2u);
    // Each word found in the border is reported as a separate failure.
    for (const std::string& word : printedtest::wordsInTheBorder(pdf_))
        ADD_FAILURE() << word;
}

// Five old records of Bob, then a thousand of Ann: the report holds the newest thousand and says
// so on the screen and on its first page.
TEST_F(PrintedRecords, ALongReportPrintsTheNewestThousandAndSaysSoOnPaper) {
    writeFolderPastTheListLimit();
    ScriptedStudent s;
    // One OK closes the note about the limit and one closes the saved message.
    s.answer(platform::vbOK).answer(platform::vbOK);
    PrintStudentRecords(-1);
    const std::string note = "Only the newest 1000 records are printed.";
    EXPECT_EQ(s.boxesSeen(), (std::vector<std::string>{note, savedMessage()}));
    const std::vector<std::string> p = pages();
    ASSERT_GT(p.size(), 1u);
    int ann = 0, bob = 0, notes = 0;
    for (const std::string& page : p)
        for (const std::string& l : lines(page)) {
            ann += l.starts_with("Ann ");
            bob += l.starts_with("Bob ");
            notes += l == note;
        }
    // The count equals kMaxRecordListItems, the 1000 named in the note, and finding no Bob line
    // shows that the oldest records were the ones dropped.
    EXPECT_EQ(ann, kMaxRecordListItems);
    EXPECT_EQ(bob, 0);
    EXPECT_EQ(notes, 1);
    // The note sits right under the two page headers on the first page.
    EXPECT_EQ(lines(p[0]).at(2), note);
}

// Three stray bytes after Ann's second record shift the two after them: the report still prints
// the four records, each under its own name and date, and no line of garbage.
TEST_F(PrintedRecords, AShiftedRecordsFilePrintsEveryRecordAndNoGarbage) {
    writeFile(kStudentsFile, studentRecord("Ann", 1) + studentRecord("Bob", 2));
    writeFile(kRecordsFile, activityRecord("C1", 1, "101409", 3, 4, 5, 4, 12) +
                                activityRecord("C1", 1, "101509", 3, 5, 5, 5, 7) + "#%&" +
                                activityRecord("C1", 2, "101609", 3, 6, 10, 7, 20) +
                                activityRecord("C1", 1, "101709", 3, 54, 5, 3, 9));
    ScriptedStudent s;
    // The first answer closes the warning about damage, the second the saved message.
    s.answer(platform::vbOK).answer(platform::vbOK);
    PrintStudentRecords(-1);
    ASSERT_EQ(s.boxesSeen().size(), 2u);
    EXPECT_EQ(s.boxesSeen()[0].rfind(
                  "The file RECORDS.DAT is damaged: 3 bytes in it may be what is left of a record", 0),
              0u);
    EXPECT_EQ(s.boxesSeen()[1], savedMessage());
    const std::vector<std::string> p = pages();
    ASSERT_EQ(p.size(), 1u);
    const std::vector<std::string> all = lines(p[0]);
    // Skips the six header lines. What remains is the four records grouped by student, with a
    // blank line between groups, and Ann's 101709 record among hers even though it follows Bob's
    // in the file.
    const std::vector<std::string> records(all.begin() + 6, all.end());
    const std::vector<std::string> expected = {
        "Ann 101409 Lesson 3.4 Practice 5 4 80 B 12",     "Ann 101509 Lesson 3.5 Practice 5 5 100 A 7",
        "Ann 101709 Lesson 3.4 Lesson Test 5 3 60 Yes 9", "",
        "Bob 101609 Lesson 3.6 Practice 10 7 70 C 20",
    };
    EXPECT_EQ(records, expected);
}

TEST_F(PrintedRecords, NothingToPrintSaysSo) {
    writeSmallFolder();
    ScriptedStudent s;
    s.answer(platform::vbOK);
    // Student 3 has no records here, so only the message shows and no PDF file is made.
    PrintStudentRecords(3);
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{"No records found."});
    EXPECT_FALSE(QFile::exists(pdf_));
}

// One injected failure: the error, the answer given to the first box, the first message expected,
// and whether the report should still be made.
struct PrinterTrouble {
    PrinterError error;
    int answer;
    std::string message;
    bool printed;
};

TEST_F(PrintedRecords, PrinterTroubleIsReportedAndNeverEndsTheProgram) {
    // After NoResponse or PaperOut, OK tries again and prints, while Cancel stops; Other prints
    // nothing even after OK.
    const PrinterTrouble cases[] = {
        {PrinterError::NoResponse, platform::vbOK, "Turn printer on, then click OK to continue.", true},
        {PrinterError::NoResponse, platform::vbCancel, "Turn printer on, then click OK to continue.", false},
        {PrinterError::PaperOut, platform::vbOK,
         "Printer is out of paper.\rInsert paper, then click OK to continue", true},
        {PrinterError::PaperOut, platform::vbCancel,
         "Printer is out of paper.\rInsert paper, then click OK to continue", false},
        {PrinterError::Other, platform::vbOK, "Error =482", false},
    };
    writeSmallFolder();
    for (const PrinterTrouble& c : cases) {
        SCOPED_TRACE(c.message);
        // Removing the PDF first makes the check for its existence reflect only this pass.
        QFile::remove(pdf_);
        platform::Printer().failNextOperation(c.error);
        ScriptedStudent s;
        // The second OK is for the saved message, and done() is true only if that box came, so it
        // must match printed.
        s.answer(c.answer).answer(platform::vbOK);
        PrintStudentRecords(-1);
        EXPECT_EQ(s.boxesSeen().at(0), c.message);
        EXPECT_EQ(s.done(), c.printed);
        EXPECT_EQ(QFile::exists(pdf_), c.printed);
        if (c.printed) {
            // 13 lines is the full report of the small folder, the same as in the first test.
            EXPECT_EQ(lines(pages().at(0)).size(), 13u);
        }
        // Whatever the outcome, no document is left open and the orientation is back to portrait.
        EXPECT_FALSE(platform::Printer().documentOpen());
        EXPECT_EQ(platform::Printer().Orientation(), PrinterDevice::vbPRORPortrait);
    }
}

} // namespace
