// The diagnostic report: its lines for a record, and the two printed pages.
#include "records_fixture.h"

#include "platform/msgbox.h"
#include "platform/printer.h"
#include "printed_margins.h"
#include "records/diagfile.h"
#include "records/diagreport.h"
#include "records/frmDiagnostics.h"
#include "records/frmDisplayDiagnostics.h"
#include "records/printrecords.h"
#include "support/screens.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

namespace {

using testsupport::ScriptedStudent;

// A record of student 4 tested on 3 May 2010: "A" correct everywhere, the student's letter "B"
// on the problems listed as wrong.
std::string diagRecord(const std::set<int>& wrong, int student = 4) {
    // Builds the 72-byte result these tests use: "C199", the student number in two digits, the
    // date "050310", then the student's 30 answers from offset 12 and the 30 correct letters from
    // offset 42. With wrong = {1, 30}, the answers read "B", then 28 "A", then "B".
    std::string given;
    for (int k = 1; k <= 30; ++k)
        given += wrong.count(k) ? 'B' : 'A';
    return "C199" + ZeroPadded(student, 2) + "050310" + given + std::string(30, 'A');
}

// Both ends are included: range(1, 9) holds nine problems, and a first past the last gives an
// empty set.
std::set<int> range(int first, int last) {
    std::set<int> s;
    for (int k = first; k <= last; ++k)
        s.insert(k);
    return s;
}

// Gives the problems from 1 to 30 that are not in `right`, so a case can name its right answers:
// allBut({1, 2, 3}) marks 4 to 30 wrong.
std::set<int> allBut(const std::set<int>& right) {
    std::set<int> wrong;
    for (int k = 1; k <= 30; ++k)
        if (!right.count(k)) wrong.insert(k);
    return wrong;
}

// Runs pdftotext in layout mode with its text sent to standard output, and waits up to 30 seconds.
// If the tool cannot run, the text is empty and no pages are found.
QString pdfText(const QString& file) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printed pages with every run of blanks as one space (the text extraction widens the gaps
// between words of a fixed-pitch line), and the lines joined by "|".
QStringList printedPages(const QString& file) {
    QStringList pages;
    // pdftotext ends each page with a form feed, so splitting on it gives one piece per page.
    // Skipping empty parts drops the empty piece after the last form feed.
    for (const QString& page : pdfText(file).split('\f', Qt::SkipEmptyParts)) {
        QStringList lines;
        for (const QString& line : page.split('\n'))
            lines << line.simplified();
        // Joining with "|" keeps the line breaks visible, so a pattern framed by "|", such as "|1
        // B A No ...|", matches only a whole line.
        pages << lines.join('|');
    }
    return pages;
}

// Both sides are simplified, so the spacing written in `line` need not match the collapsed page
// text.
bool printed(const QString& page, const char* line) {
    return page.contains(QString(line).simplified());
}

class DiagReport : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        writeFile(kStudentsFile, studentRecord("Zoe Park", 4));
    }
    // The report of a record of Zoe Park's.
    static std::vector<std::string> reportLines(const std::string& record) {
        // The name is padded to its 21-character field, which is why the Student line ends in 13
        // blanks after "Zoe Park".
        return DiagnosticReportLines({record, PadField("Zoe Park", 21)});
    }
};

TEST_F(DiagReport, TheHeaderAndTheAnswerTable) {
    std::string record = diagRecord({});
    // Offset 12 is problem 1's answer and offset 42 its correct letter. Adding 15 reaches problem
    // 16, which the table prints on the same row as problem 1.
    record[12] = 'A'; // problem 1 answered A ...
    record[42] = 'B'; // ... with B correct
    record[12 + 15] = 'C';
    record[42 + 15] = 'C'; // problem 16 answered C correctly
    const auto lines = reportLines(record);
    EXPECT_EQ(lines[0], "Zod-Uvizede Diagnostic Test Results");
    EXPECT_EQ(lines[2], "Student: Zoe Park             ");
    EXPECT_EQ(lines[3], "Date:    05/03/10");
    EXPECT_EQ(lines[5], "Prob  Student Correct            Prob  Student Correct");
    EXPECT_EQ(lines[9], "  1       A       B       No      16       C       C      Yes  ");
    EXPECT_EQ(lines[23], " 15       A       A      Yes      30       A       A      Yes  ");
    EXPECT_EQ(lines[28], "                        SKILL AREA ANALYSIS");
}

TEST_F(DiagReport, AStudentMissingFromTheStudentFileHasNoName) {
    writeFile(kDiagFile, diagRecord({}, 9));
    frmDiagnostics->lstStudents.setListIndex(0);
    ScriptedStudent s;
    std::string student;
    // The callback returns false until the display window is visible. It then takes the window's
    // third row, the student line, and clicks OK so the window closes.
    s.then([&] {
        if (!frmDisplayDiagnostics.isLoaded() || !frmDisplayDiagnostics->Visible()) return false;
        student = frmDisplayDiagnostics->lstRecords.List(2);
        frmDisplayDiagnostics->cmdOK.click();
        return true;
    });
    // Student 9 is not in the student file, which holds only Zoe Park as student 4, so no name can
    // be found for the line.
    frmDiagnostics->cmdSelected[0].click();
    EXPECT_EQ(student, "Student: ");
    frmDiagnostics.Unload();
}

TEST_F(DiagReport, TheScoreLine) {
    struct Case {
        std::set<int> wrong;
        const char* line;
    };
    // With 30 problems, 21 right is exactly 70%, and 1 right (3.3%) prints as 3%. Counts are
    // right-aligned in two places and the percent in three.
    for (const Case& c : {Case{range(1, 9), "# OF PROBLEMS: 30   # CORRECT: 21   PERCENT CORRECT:  70%"},
                          Case{range(2, 30), "# OF PROBLEMS: 30   # CORRECT:  1   PERCENT CORRECT:   3%"},
                          Case{{}, "# OF PROBLEMS: 30   # CORRECT: 30   PERCENT CORRECT: 100%"},
                          Case{range(1, 30), "# OF PROBLEMS: 30   # CORRECT:  0   PERCENT CORRECT:   0%"}})
        EXPECT_EQ(reportLines(diagRecord(c.wrong))[25], c.line);
}

TEST_F(DiagReport, EachSkillAreaIsRatedByItsRightAnswers) {
    struct Case {
        std::set<int> right;
        size_t line;
        const char* text;
    };
    for (const Case& c : {
             // Each case names the right answers. For an area of 7 problems, 3 right is Poor, 4
             // Fair and 6 Good; for one of 9, 7 is Fair and 8 Good.
             Case{{1, 2, 3}, 32, "Basic Operations with Integers         7         3         Poor"},
             Case{{1, 2, 3, 4}, 32, "Basic Operations with Integers         7         4         Fair"},
             Case{range(1, 6), 32, "Basic Operations with Integers         7         6         Good"},
             Case{range(8, 14), 33, "Basic Operations with Fractions        9         7         Fair"},
             Case{range(8, 15), 33, "Basic Operations with Fractions        9         8         Good"},
             Case{{}, 35, "Other Operations with Integers         7         0         Poor"},
         })
        EXPECT_EQ(reportLines(diagRecord(allBut(c.right)))[c.line], c.text);
}

TEST_F(DiagReport, AllRightEndsWithThePlanHeading) {
    const auto lines = reportLines(diagRecord({}));
    // With nothing wrong, the report stops at the plan heading and its underline of 25 "=", the
    // heading's own length; no lesson lines follow.
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines[36], " ");
    EXPECT_EQ(lines[37], std::string(69, '='));
    EXPECT_EQ(lines[39], std::string(24, ' ') + "RECOMMENDED PLAN OF STUDY");
    EXPECT_EQ(lines[40], std::string(24, ' ') + std::string(25, '='));
}

TEST_F(DiagReport, AllWrongListsEveryLessonUnitByUnit) {
    const auto lines = reportLines(diagRecord(range(1, 30)));
    // The 81 lines are 43 before the lessons, then for each of the 8 units a blank line and its
    // lessons, 30 in all: 43 + 8 + 30 = 81.
    ASSERT_EQ(lines.size(), 81u);
    EXPECT_EQ(lines[41], " ");
    EXPECT_EQ(lines[42], "LESSONS TO STUDY IN ZOD-UVIZEDE, PELDORA SERIES:");
    std::vector<std::string> units;
    std::vector<int> lessonsPerUnit;
    for (size_t i = 43; i < lines.size(); ++i) {
        if (lines[i] == " ") {
            lessonsPerUnit.push_back(0);
            continue;
        }
        ++lessonsPerUnit.back();
        units.push_back(lines[i].substr(0, lines[i].find(':')));
    }
    EXPECT_EQ(lessonsPerUnit, (std::vector<int>{4, 3, 5, 6, 3, 7, 1, 1}));
    // The series heading appears once, not again for each unit.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "LESSONS TO STUDY IN ZOD-UVIZEDE, PELDORA SERIES:"), 1);
    const std::vector<std::string> unit3(lines.begin() + 53, lines.begin() + 58);
    const std::vector<std::string> expected = {
        "UNIT 3: Whole Numbers: Other Operations    LESSON - Divisibility Rules",
        "UNIT 3: Whole Numbers: Other Operations    LESSON - Factoring Whole Numbers",
        "UNIT 3: Whole Numbers: Other Operations    LESSON - Finding the GCF and LCM",
        "UNIT 3: Whole Numbers: Other Operations    LESSON - Using Exponents",
        "UNIT 3: Whole Numbers: Other Operations    LESSON - Order of Operations",
    };
    EXPECT_EQ(unit3, expected);
    EXPECT_EQ(lines.back(),
              "UNIT 10: Percent                            LESSON - Percents and Decimal Numbers");
}

TEST_F(DiagReport, ThePlanOrdersUnitsNotProblems) {
    // Problems 1 and 30 wrong give one lesson each. Unit 1 must come before unit 10, although as
    // text "UNIT 10" sorts before "UNIT 1:" because "0" precedes ":".
    const auto lines = reportLines(diagRecord({30, 1}));
    const std::vector<std::string> plan(lines.begin() + 41, lines.end());
    const std::vector<std::string> expected = {
        " ", "LESSONS TO STUDY IN ZOD-UVIZEDE, PELDORA SERIES:",
        " ", "UNIT 1: Whole Numbers: Adding & Subtr.     LESSON - Place Value",
        " ", "UNIT 10: Percent                            LESSON - Percents and Decimal Numbers",
    };
    EXPECT_EQ(plan, expected);
}

// ---- On paper --------------------------------------------------------------------------------------

class PrintedDiagReport : public DiagReport {
  protected:
    // Printer output goes to a PDF in a temporary folder, and Diag.dat holds one result with
    // problems 1 and 30 wrong.
    void SetUp() override {
        DiagReport::SetUp();
        ASSERT_TRUE(pdfDir_.isValid());
        pdf_ = pdfDir_.filePath("diag.pdf");
        platform::Printer().setOutputToPdf(pdf_);
        writeFile(kDiagFile, diagRecord({1, 30}));
        frmDiagnostics->lstStudents.setListIndex(0);
    }
    void TearDown() override {
        platform::Printer().setOutputToPdf(QString());
        frmDiagnostics.Unload();
        DiagReport::TearDown();
    }
    QTemporaryDir pdfDir_;
    QString pdf_;
};

TEST_F(PrintedDiagReport, TwoPagesWithoutTheRuleBetweenAreasAndPlan) {
    ScriptedStudent s;
    s.answer(platform::vbOK);
    // Button 1 prints the report, and its one message box names the PDF path that was written.
    frmDiagnostics->cmdSelected[1].click();
    ASSERT_EQ(s.boxesSeen().size(), 1u);
    EXPECT_NE(s.boxesSeen()[0].find(pdf_.toStdString()), std::string::npos) << s.boxesSeen()[0];
    ASSERT_TRUE(QFile::exists(pdf_));
    const QStringList pages = printedPages(pdf_);
    ASSERT_EQ(pages.size(), 2);
    // The 69-"=" rule that separates the skill areas from the plan in the report lines is not
    // printed. The one printed rule stands above the skill areas on page 1.
    const QString rule(69, '=');
    EXPECT_TRUE(pages[0].startsWith("Zod-Uvizede Diagnostic Test Results Page 1 of 2|"))
        << pages[0].toStdString();
    EXPECT_TRUE(printed(pages[0], "Student: Zoe Park"));
    EXPECT_TRUE(printed(pages[0], "|1       B       A       No      16       A       A      Yes|"));
    EXPECT_TRUE(pages[0].endsWith("Other Operations with Integers 7 6 Good|")) << pages[0].toStdString();
    EXPECT_EQ(pages[0].count(rule), 1); // the rule above the skill areas only
    // Page 2 repeats the title with its page number, the student and the date, and then begins
    // with the plan heading.
    EXPECT_TRUE(pages[1].startsWith("Zod-Uvizede Diagnostic Test Results Page 2 of 2||Student: Zoe Park|"
                                    "Date: 05/03/10|||RECOMMENDED PLAN OF STUDY|"))
        << pages[1].toStdString();
    EXPECT_TRUE(printed(pages[1],
                        "UNIT 10: Percent                            LESSON - Percents and Decimal Numbers"));
    EXPECT_FALSE(pages[1].contains(rule));
    EXPECT_EQ(platform::Printer().Orientation(), platform::PrinterDevice::vbPRORPortrait);
}

// With every answer wrong the plan lists every lesson, the longest titles among them, and each
// line still ends inside the half-inch border, whole.
TEST_F(PrintedDiagReport, EveryLineStaysInsideThePrintableArea) {
    // The form is unloaded after the new file is written, so its next use lists the all-wrong
    // result rather than the one SetUp wrote.
    writeFile(kDiagFile, diagRecord(range(1, 30)));
    frmDiagnostics.Unload();
    frmDiagnostics->lstStudents.setListIndex(0);
    ScriptedStudent s;
    s.answer(platform::vbOK);
    frmDiagnostics->cmdSelected[1].click();
    ASSERT_TRUE(QFile::exists(pdf_));
    // When a screen-file path is given, the PDF is copied there so it can be looked at.
    if (const auto file = testsupport::screenFile("diag_report.pdf")) QFile::copy(pdf_, *file);
    // Each word found in the half-inch border is reported as its own failure.
    for (const std::string& word : printedtest::wordsInTheBorder(pdf_))
        ADD_FAILURE() << word;
    const QStringList pages = printedPages(pdf_);
    ASSERT_EQ(pages.size(), 2);
    // These two plan lines carry among the longest lesson titles, so they come closest to the
    // right edge.
    EXPECT_TRUE(printed(pages[1], "UNIT 4: Fractions & Mixed Nos: Add/Subtr   LESSON - Reducing Fractions to "
                                  "Lowest Terms"));
    EXPECT_TRUE(printed(pages[1], "UNIT 6: Operations With Decimals           LESSON - Comparing/Rounding "
                                  "Decimal Numbers"));
}

TEST_F(PrintedDiagReport, APrinterFailureGivesTheJobUpAndTheProgramGoesOn) {
    // Landscape is set before the failing job, so the check below shows that portrait is restored
    // even when printing fails.
    platform::Printer().setOrientation(platform::PrinterDevice::vbPRORLandscape);
    platform::Printer().failNextOperation(platform::PrinterError::Other);
    ScriptedStudent s;
    s.answer(platform::vbOK);
    // The failure reaches the student as one box beginning "Error =", not as an exception. No PDF
    // is left behind and no document stays open.
    EXPECT_NO_THROW(frmDiagnostics->cmdSelected[1].click());
    ASSERT_EQ(s.boxesSeen().size(), 1u);
    EXPECT_EQ(s.boxesSeen()[0].rfind("Error =", 0), 0u) << s.boxesSeen()[0];
    EXPECT_FALSE(QFile::exists(pdf_));
    EXPECT_FALSE(platform::Printer().documentOpen());
    EXPECT_EQ(platform::Printer().Orientation(), platform::PrinterDevice::vbPRORPortrait);
    EXPECT_TRUE(frmDiagnostics.isLoaded());
}

TEST_F(PrintedDiagReport, APrinterThatWasOffPrintsOnceTurnedOn) {
    // The first OK answers the request to turn the printer on, after which both pages print. The
    // second OK answers the one other box.
    platform::Printer().failNextOperation(platform::PrinterError::NoResponse);
    ScriptedStudent s;
    s.answer(platform::vbOK).answer(platform::vbOK);
    frmDiagnostics->cmdSelected[1].click();
    ASSERT_EQ(s.boxesSeen().size(), 2u);
    EXPECT_EQ(s.boxesSeen()[0], "Turn printer on, then click OK to continue.");
    ASSERT_TRUE(QFile::exists(pdf_));
    EXPECT_EQ(printedPages(pdf_).size(), 2);
}

} // namespace
