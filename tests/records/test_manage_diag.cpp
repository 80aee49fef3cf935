// The diagnostic results window: the list of stored results, their display and printing, and
// erasing them.
#include "records_fixture.h"

#include "list_on_screen.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "records/diagfile.h"
#include "records/frmDiagnostics.h"
#include "records/frmDisplayDiagnostics.h"
#include "support/keyboard.h"
#include "support/screens.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using testsupport::ScriptedStudent;

void snapshot(platform::Form& form, const char* name) {
    testsupport::saveScreen(form.window()->grab().toImage(), name);
}

// The printed text of a PDF, every run of blanks as one space (the text extraction widens the gaps
// between the words of a fixed-pitch line).
std::string printedText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified().toStdString();
}

std::string diag(int classNum, int student, char letter = 'A') {
    return "C1" + ZeroPadded(classNum, 2) + ZeroPadded(student, 2) + "050310" + std::string(30, letter) +
           std::string(30, 'A');
}

class ManageDiag : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        writeFile(kStudentsFile,
                  studentRecord("Zoe", 2) + studentRecord("Anna", 5) + studentRecord("Max", 8));
    }
    void TearDown() override {
        frmDisplayDiagnostics.Unload();
        frmDiagnostics.Unload();
        RecordsTest::TearDown();
    }
    // Enabled states of cmdAll(0..2) then cmdSelected(0..2).
    static std::vector<bool> buttons() {
        std::vector<bool> states;
        for (auto* array : {&frmDiagnostics->cmdAll, &frmDiagnostics->cmdSelected})
            for (int i = 0; i <= 2; ++i)
                states.push_back((*array)[i].Enabled());
        return states;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (int i = 0; i < frmDiagnostics->lstStudents.ListCount(); ++i)
            shown.push_back(platform::Trim(frmDiagnostics->lstStudents.List(i).substr(0, 21)));
        return shown;
    }
    // The lines of the display window that a click on the button opens, once it has closed again.
    static std::vector<std::string> displayedBy(platform::CommandButton& button) {
        ScriptedStudent s;
        std::vector<std::string> lines;
        s.then([&] {
            if (!frmDisplayDiagnostics.isLoaded() || !frmDisplayDiagnostics->Visible()) return false;
            for (int i = 0; i < frmDisplayDiagnostics->lstRecords.ListCount(); ++i)
                lines.push_back(frmDisplayDiagnostics->lstRecords.List(i));
            frmDisplayDiagnostics->cmdOK.click();
            return true;
        });
        button.click();
        return lines;
    }
    // What a click on the button came to: each message box, answered in turn with `answers` and with
    // OK once they run out, and the caption and lines of each display window, closed once it has opened.
    struct Clicked {
        std::vector<std::string> boxes, windows, lines;
    };
    static Clicked clickThrough(platform::CommandButton& button, const std::vector<int>& answers = {}) {
        Clicked seen;
        size_t answered = 0;
        ScriptedStudent s;
        for (int step = 0; step < 8; ++step)
            s.then([&] {
                if (frmDisplayDiagnostics.isLoaded() && frmDisplayDiagnostics->Visible()) {
                    seen.windows.push_back(frmDisplayDiagnostics->Caption());
                    for (int i = 0; i < frmDisplayDiagnostics->lstRecords.ListCount(); ++i)
                        seen.lines.push_back(frmDisplayDiagnostics->lstRecords.List(i));
                    frmDisplayDiagnostics->cmdOK.click();
                    return true;
                }
                const auto box = platform::openBox();
                if (!box) return false;
                seen.boxes.push_back(box->prompt);
                platform::answerBox(answered < answers.size() ? answers[answered++] : platform::vbOK);
                return true;
            });
        button.click();
        return seen;
    }
    static void choose(const std::string& name) {
        auto& list = frmDiagnostics->lstStudents;
        for (int i = 0; i < list.ListCount(); ++i)
            if (platform::Trim(list.List(i).substr(0, 21)) == name) list.setListIndex(i);
    }
};

TEST_F(ManageDiag, WithoutResultsOnlyReturnToMenuActs) {
    EXPECT_EQ(frmDiagnostics->Caption(), "Managing Diagnostic Test Results");
    EXPECT_EQ(frmDiagnostics->lstStudents.ListCount(), 0);
    EXPECT_EQ(buttons(), std::vector<bool>(6, false));
    EXPECT_TRUE(exists(kDiagFile)); // a missing file is created empty
    frmDiagnostics->cmdMenu.click();
    EXPECT_FALSE(frmDiagnostics.isLoaded());
}

TEST_F(ManageDiag, RowsAreSortedByNameAndCarryTheRecord) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 5) + diag(99, 30));
    EXPECT_EQ(names(), (std::vector<std::string>{"", "Anna", "Zoe"}));
    const std::string row = frmDiagnostics->lstStudents.List(1);
    EXPECT_EQ(row, PadField("Anna", 50) + diag(99, 5));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, false}));
    snapshot(*frmDiagnostics, "frmDiagnostics.png");

    choose("Anna");
    EXPECT_EQ(gSelectedDiagRecord, diag(99, 5));
    EXPECT_EQ(frmDiagnostics->SelectedStudentNumber(), 5);
    EXPECT_EQ(frmDiagnostics->SelectedStudentName(), "Anna");
    EXPECT_EQ(buttons(), std::vector<bool>(6, true));
}

TEST_F(ManageDiag, DisplayingAllSeparatesTheReports) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 5) + diag(99, 8));
    ScriptedStudent s;
    std::vector<std::string> items;
    std::string caption, heading;
    s.then([&] {
        if (!frmDisplayDiagnostics.isLoaded() || !frmDisplayDiagnostics->Visible()) return false;
        caption = frmDisplayDiagnostics->Caption();
        heading = frmDisplayDiagnostics->lblHeading.Caption();
        for (int i = 0; i < frmDisplayDiagnostics->lstRecords.ListCount(); ++i)
            items.push_back(frmDisplayDiagnostics->lstRecords.List(i));
        snapshot(*frmDisplayDiagnostics, "frmDisplayDiagnostics.png");
        // The separators are wider than the list, which then scrolls sideways too.
        recordstest::ExpectWholeRowsOnly(
            qobject_cast<QListWidget*>(frmDisplayDiagnostics->lstRecords.widget()),
            "beside the scroll bar below the rows");
        frmDisplayDiagnostics->cmdOK.click();
        return true;
    });
    frmDiagnostics->cmdAll[0].click();
    EXPECT_TRUE(s.done());
    EXPECT_EQ(caption, "STUDENT DIAGNOSTICS: All Students");
    EXPECT_EQ(heading, "Diagnostic Test Results");
    const std::string separator(94, '=');
    EXPECT_EQ(std::count(items.begin(), items.end(), separator), 4);
    EXPECT_EQ(std::count(items.begin(), items.end(), "Zod-Uvizede Diagnostic Test Results"), 3);
    std::vector<std::string> students;
    for (const std::string& item : items)
        if (item.rfind("Student: ", 0) == 0) students.push_back(platform::Trim(item.substr(9)));
    EXPECT_EQ(students, (std::vector<std::string>{"Anna", "Max", "Zoe"}));
    EXPECT_FALSE(frmDisplayDiagnostics.isLoaded());
    EXPECT_TRUE(frmDiagnostics.isLoaded());
}

TEST_F(ManageDiag, DisplayingOneStudentNamesThemInTheCaption) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
    choose("Zoe");
    ScriptedStudent s;
    std::string caption, student;
    s.then([&] {
        if (!frmDisplayDiagnostics.isLoaded() || !frmDisplayDiagnostics->Visible()) return false;
        caption = frmDisplayDiagnostics->Caption();
        student = frmDisplayDiagnostics->lstRecords.List(2);
        frmDisplayDiagnostics->lstRecords.SetFocus();
        testsupport::pressKey(Qt::Key_Escape);
        return true;
    });
    frmDiagnostics->cmdSelected[0].click();
    EXPECT_EQ(caption, "STUDENT DIAGNOSTICS: Zoe");
    EXPECT_EQ(student, "Student: Zoe                  ");
    EXPECT_FALSE(frmDisplayDiagnostics.isLoaded());
}

// The report opens with whole rows only, its last one too, and a turn of the wheel over the focused
// list leaves nothing behind on the screen: no dotted frame line across the rows.
TEST_F(ManageDiag, TheReportShowsWholeRowsAndScrollsCleanly) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 5, 'B'));
    choose("Zoe");
    ScriptedStudent s;
    s.then([&] {
        if (!frmDisplayDiagnostics.isLoaded() || !frmDisplayDiagnostics->Visible()) return false;
        auto* list = qobject_cast<QListWidget*>(frmDisplayDiagnostics->lstRecords.widget());
        recordstest::ExpectWholeRowsOnly(list, "on opening");
        // The score, the line that matters most, shows whole without a scroll.
        const QList<QListWidgetItem*> score = list->findItems("# OF PROBLEMS", Qt::MatchStartsWith);
        EXPECT_EQ(score.size(), 1);
        EXPECT_TRUE(!score.empty() && list->viewport()->rect().contains(list->visualItemRect(score.front())));
        snapshot(*frmDisplayDiagnostics, "frmDisplayDiagnostics_student.png");
        recordstest::ExpectWheelLeavesNothingBehind(list);
        testsupport::saveScreen(recordstest::OnScreen(frmDisplayDiagnostics->window()),
                                "frmDisplayDiagnostics_scrolled.png");
        frmDisplayDiagnostics->cmdOK.click();
        return true;
    });
    frmDiagnostics->cmdSelected[0].click();
    EXPECT_TRUE(s.done());
}

TEST_F(ManageDiag, ErasingTheSelectedStudentRemovesEveryRecordOfTheirNumber) {
    writeFile(kDiagFile, diag(99, 2) + diag(12, 5) + diag(99, 5) + diag(99, 8));
    choose("Anna");
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmDiagnostics->cmdSelected[2].click();
    EXPECT_EQ(s.boxesSeen().at(0),
              "Are you sure you want to erase this student's Diagnostic Test results?\r\n\r\nAnna");
    EXPECT_EQ(readFile(kDiagFile), diag(99, 2) + diag(99, 8));
    EXPECT_EQ(names(), (std::vector<std::string>{"Max", "Zoe"}));
    EXPECT_EQ(frmDiagnostics->lstStudents.ListIndex(), -1);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(ManageDiag, AnsweringNoKeepsTheFileButClearsTheSelection) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 30));
    choose("");
    ScriptedStudent s;
    s.answer(platform::vbNo).answer(platform::vbNo);
    frmDiagnostics->cmdSelected[2].click();
    EXPECT_EQ(s.boxesSeen().at(0),
              "Are you sure you want to erase this student's Diagnostic Test results?\r\n\r\n");
    EXPECT_EQ(frmDiagnostics->lstStudents.ListIndex(), -1);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, false}));
    frmDiagnostics->cmdAll[2].click();
    EXPECT_EQ(s.boxesSeen().at(1),
              "Are you sure you want to erase the Diagnostic Test results for ALL students?");
    EXPECT_EQ(readFile(kDiagFile), diag(99, 2) + diag(99, 30));
}

TEST_F(ManageDiag, ErasingAllEmptiesTheFile) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmDiagnostics->cmdAll[2].click();
    EXPECT_EQ(readFile(kDiagFile), "");
    EXPECT_EQ(frmDiagnostics->lstStudents.ListCount(), 0);
    EXPECT_EQ(buttons(), std::vector<bool>(6, false));
}

// Meanwhile another program deletes Anna (number 5) with her result and adds Dee, who is given
// number 5 and takes the test.
// A report of every row names each result's student as the list gives them now, so it too waits
// until each row still holds the student it showed.
TEST_F(ManageDiag, ARowWhoseStudentHasGoneNeitherShowsPrintsNorErasesTheNewcomersResult) {
    const QString pdf = QString::fromStdString(path("stale.pdf"));
    platform::Printer().setOutputToPdf(pdf);
    const struct {
        bool all;
        int button;
        bool asked;
        const char* nothingDone;
    } commands[] = {{false, 0, false, "Nothing was shown."},
                    {false, 1, false, "Nothing was printed."},
                    {false, 2, true, "Nothing was changed."},
                    {true, 0, false, "Nothing was shown."},
                    {true, 1, false, "Nothing was printed."}};
    for (const auto& c : commands) {
        SCOPED_TRACE(std::string(c.all ? "all: " : "selected: ") + c.nothingDone);
        SetUp();
        writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
        choose("Anna");
        writeFile(kStudentsFile, studentRecord("Zoe", 2) + studentRecord("Max", 8) + studentRecord("Dee", 5));
        const std::string deesResult = diag(99, 2) + diag(99, 5, 'C');
        writeFile(kDiagFile, deesResult);
        ScriptedStudent s;
        if (c.asked) s.answer(platform::vbYes);
        s.answer(platform::vbOK);
        (c.all ? frmDiagnostics->cmdAll : frmDiagnostics->cmdSelected)[c.button].click();
        EXPECT_EQ(s.boxesSeen().back(),
                  "Another program has changed the student list since it was shown here: "
                  "Anna is no longer in that row.\r\n\r\n" +
                      std::string(c.nothingDone) + " The list has been read again.");
        EXPECT_EQ(readFile(kDiagFile), deesResult);
        EXPECT_FALSE(frmDisplayDiagnostics.isLoaded());
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(names(), (std::vector<std::string>{"Dee", "Zoe"}));
        EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, false}));
        frmDiagnostics.Unload();
    }
    platform::Printer().setOutputToPdf(QString());
}

// A result listed without a name is not reported under the name of a student given its number since.
TEST_F(ManageDiag, AResultListedWithoutANameIsNotReportedAsANewcomers) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 30));
    ASSERT_EQ(names(), (std::vector<std::string>{"", "Zoe"}));
    writeFile(kStudentsFile, studentRecord("Zoe", 2) + studentRecord("Dee", 30));
    ScriptedStudent s;
    s.answer(platform::vbOK);
    frmDiagnostics->cmdAll[0].click();
    EXPECT_EQ(s.boxesSeen(), std::vector<std::string>{"Another program has changed the student list since it "
                                                      "was shown here: a row shown without a name is now a "
                                                      "student's.\r\n\r\nNothing was shown. The list has "
                                                      "been read again."});
    EXPECT_FALSE(frmDisplayDiagnostics.isLoaded());
    EXPECT_EQ(names(), (std::vector<std::string>{"Dee", "Zoe"}));
}

// A result whose student is on no list is erased while no student has been given its number.
TEST_F(ManageDiag, ARowWithoutANameErasesItsResult) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 30));
    choose("");
    ScriptedStudent s;
    s.answer(platform::vbYes);
    frmDiagnostics->cmdSelected[2].click();
    EXPECT_EQ(s.boxesSeen().size(), 1u);
    EXPECT_EQ(readFile(kDiagFile), diag(99, 2));
}

// Each result kept is told with its own cause: saved since the list was read, or of a student whom
// another program has renamed (or deleted) since.
TEST_F(ManageDiag, ErasingAllKeepsTheResultsTheListDidNotShowAsTheyStandAndSaysWhy) {
    const std::string renamed =
        studentRecord("Zoe", 2) + studentRecord("Anna Kaye", 5) + studentRecord("Max", 8);
    const struct {
        const char* name;
        std::string students, results, left;
        std::vector<std::string> listed;
        std::string says;
    } cases[] = {
        {"Anna takes the test again and Max takes it",
         "",
         diag(99, 2) + diag(99, 5, 'B') + diag(99, 8),
         diag(99, 5, 'B') + diag(99, 8),
         {"Anna", "Max"},
         "2 results were not erased: they were saved after the list was shown here."},
        {"Anna is renamed",
         renamed,
         diag(99, 2) + diag(99, 5),
         diag(99, 5),
         {"Anna Kaye"},
         "1 result was not erased: its student is no longer listed under the name shown here."},
        {"Anna and Zoe are renamed",
         studentRecord("Zoe Kay", 2) + studentRecord("Anna Kaye", 5),
         diag(99, 2) + diag(99, 5),
         diag(99, 2) + diag(99, 5),
         {"Anna Kaye", "Zoe Kay"},
         "2 results were not erased: their students are no longer listed under the names shown here."},
        {"Anna is renamed and Max takes the test",
         renamed,
         diag(99, 2) + diag(99, 5) + diag(99, 8),
         diag(99, 5) + diag(99, 8),
         {"Anna Kaye", "Max"},
         "2 results were not erased: 1 was saved after the list was shown here, and 1 is of a student no "
         "longer listed under the name shown here."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
        ASSERT_EQ(names(), (std::vector<std::string>{"Anna", "Zoe"}));
        if (!c.students.empty()) writeFile(kStudentsFile, c.students);
        writeFile(kDiagFile, c.results);
        ScriptedStudent s;
        s.answer(platform::vbYes).answer(platform::vbOK);
        frmDiagnostics->cmdAll[2].click();
        EXPECT_EQ(readFile(kDiagFile), c.left);
        ASSERT_EQ(s.boxesSeen().size(), 2u);
        EXPECT_EQ(s.boxesSeen()[1], c.says + "\r\n\r\nThe list has been read again.");
        EXPECT_EQ(names(), c.listed);
        frmDiagnostics.Unload();
    }
}

// Meanwhile Anna, whose result showed every answer right, takes the test again in another program,
// getting every answer wrong: her result is replaced in place, Diag.dat staying 72 bytes long.
TEST_F(ManageDiag, AResultRetakenElsewhereIsReportedAsTheFileHoldsItAndNeverErasedUnseen) {
    const std::string allRight = "# OF PROBLEMS: 30   # CORRECT: 30   PERCENT CORRECT: 100%";
    const std::string allWrong = "# OF PROBLEMS: 30   # CORRECT:  0   PERCENT CORRECT:   0%";
    const auto retakeWhileShown = [&] {
        SetUp();
        writeFile(kDiagFile, diag(99, 5));
        choose("Anna");
        writeFile(kDiagFile, diag(99, 5, 'B'));
    };
    // The list agrees with the file again afterwards, Anna's row still chosen.
    const auto listAgrees = [] {
        EXPECT_EQ(frmDiagnostics->lstStudents.List(0), PadField("Anna", 50) + diag(99, 5, 'B'));
        EXPECT_EQ(frmDiagnostics->lstStudents.ListIndex(), 0);
        EXPECT_EQ(gSelectedDiagRecord, diag(99, 5, 'B'));
    };
    {
        SCOPED_TRACE("display");
        retakeWhileShown();
        const std::vector<std::string> lines = displayedBy(frmDiagnostics->cmdSelected[0]);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), allWrong), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), allRight), 0);
        listAgrees();
        frmDiagnostics.Unload();
    }
    {
        SCOPED_TRACE("print");
        retakeWhileShown();
        const QString pdf = QString::fromStdString(path("retake.pdf"));
        platform::Printer().setOutputToPdf(pdf);
        ScriptedStudent s;
        s.answer(platform::vbOK);
        frmDiagnostics->cmdSelected[1].click();
        platform::Printer().setOutputToPdf(QString());
        const std::string printed = printedText(pdf);
        EXPECT_NE(printed.find(QString::fromStdString(allWrong).simplified().toStdString()),
                  std::string::npos);
        EXPECT_EQ(printed.find("PERCENT CORRECT: 100%"), std::string::npos);
        listAgrees();
        frmDiagnostics.Unload();
    }
    {
        SCOPED_TRACE("erase");
        retakeWhileShown();
        ScriptedStudent s;
        s.answer(platform::vbYes).answer(platform::vbOK);
        frmDiagnostics->cmdSelected[2].click();
        EXPECT_EQ(readFile(kDiagFile), diag(99, 5, 'B'));
        EXPECT_EQ(s.boxesSeen().back(),
                  "Another program has changed Anna's Diagnostic Test results since the list "
                  "was shown here.\r\n\r\nNothing was changed. The list has been read again.");
        EXPECT_EQ(frmDiagnostics->lstStudents.List(0), PadField("Anna", 50) + diag(99, 5, 'B'));
    }
}

// The reports of every listed result are of what Diag.dat holds now: a retake as it stands, a result
// erased since left out.
TEST_F(ManageDiag, ReportsOfAllListedResultsAreOfWhatTheFileHoldsNow) {
    const QString pdf = QString::fromStdString(path("all.pdf"));
    {
        SCOPED_TRACE("Anna retakes the test, Zoe's result is erased");
        writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
        ASSERT_EQ(names(), (std::vector<std::string>{"Anna", "Zoe"}));
        writeFile(kDiagFile, diag(99, 5, 'B'));
        const Clicked seen = clickThrough(frmDiagnostics->cmdAll[0]);
        std::vector<std::string> students;
        for (const std::string& line : seen.lines)
            if (line.rfind("Student: ", 0) == 0 || line.rfind("# OF PROBLEMS", 0) == 0)
                students.push_back(line);
        EXPECT_EQ(students,
                  (std::vector<std::string>{"Student: Anna                 ",
                                            "# OF PROBLEMS: 30   # CORRECT:  0   PERCENT CORRECT:   0%"}));
        EXPECT_EQ(seen.boxes,
                  std::vector<std::string>{"1 result was not shown: it was erased after the list was "
                                           "shown here.\r\n\r\nThe list has been read again."});
        EXPECT_EQ(names(), (std::vector<std::string>{"Anna"}));

        writeFile(kDiagFile, diag(99, 5, 'C'));
        platform::Printer().setOutputToPdf(pdf);
        ScriptedStudent s;
        s.answer(platform::vbOK);
        frmDiagnostics->cmdAll[1].click();
        platform::Printer().setOutputToPdf(QString());
        const std::string printed = printedText(pdf);
        EXPECT_NE(printed.find("1 C A No"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("1 B A No"), std::string::npos);
        frmDiagnostics.Unload();
    }
}

// Meanwhile every result a report covers goes: erased by another program, or damaged in place (its
// answers no longer read as letters A to E). Nothing is reported, and the teacher is told which
// result, or how many, and why, in words the bytes bear out: "erased or damaged" only while Diag.dat
// holds bytes that do not read as results.
TEST_F(ManageDiag, AReportWithNoListedResultLeftSaysWhichWereLeftOutAndWhy) {
    const QString pdf = QString::fromStdString(path("none left.pdf"));
    const std::string since = " after the list was shown here.\r\n\r\nThe list has been read again.";
    const struct {
        const char* name;
        // The chosen row's name; nullptr for the reports of every row.
        const char* chosen;
        std::string results;
        std::vector<std::string> listed;
        // What the teacher is told, % standing for "shown" or "printed".
        std::string says;
    } cases[] = {
        {"Anna's erased",
         "Anna",
         diag(99, 2) + diag(99, 30),
         {"", "Zoe"},
         "Anna's Diagnostic Test result was not %: it was erased" + since},
        {"Anna's damaged in place",
         "Anna",
         diag(99, 2) + diag(99, 5, 'a') + diag(99, 30),
         {"", "Zoe"},
         "Anna's Diagnostic Test result was not %: it was erased or damaged" + since},
        {"the nameless row's erased",
         "",
         diag(99, 2) + diag(99, 5),
         {"Anna", "Zoe"},
         "The Diagnostic Test result of the row shown without a name was not %: it was erased" + since},
        {"all erased, Max's saved",
         nullptr,
         diag(99, 8),
         {"Max"},
         "3 results were not %: they were erased" + since},
        {"all damaged in place",
         nullptr,
         diag(99, 2, 'a') + diag(99, 5, 'a') + diag(99, 30, 'a'),
         {},
         "3 results were not %: they were erased or damaged" + since},
    };
    for (const auto& c : cases)
        for (const std::string done : {"shown", "printed"}) {
            SCOPED_TRACE(c.name + (" (" + done + ")"));
            SetUp();
            QFile::remove(pdf);
            writeFile(kDiagFile, diag(99, 2) + diag(99, 5) + diag(99, 30));
            ASSERT_EQ(names(), (std::vector<std::string>{"", "Anna", "Zoe"}));
            if (c.chosen) choose(c.chosen);
            writeFile(kDiagFile, c.results);
            platform::Printer().setOutputToPdf(pdf);
            const Clicked seen = clickThrough(
                (c.chosen ? frmDiagnostics->cmdSelected : frmDiagnostics->cmdAll)[done == "shown" ? 0 : 1]);
            platform::Printer().setOutputToPdf(QString());
            std::string says = c.says;
            says.replace(says.find('%'), 1, done);
            ASSERT_FALSE(seen.boxes.empty());
            EXPECT_EQ(seen.boxes.back(), says);
            // The list read again tells of the damage it finds first, in its own words.
            const bool damaged = c.says.find("damaged") != std::string::npos;
            ASSERT_EQ(seen.boxes.size(), damaged ? 2u : 1u);
            if (damaged) {
                EXPECT_EQ(seen.boxes[0].rfind("The file Diag.dat is damaged: ", 0), 0u) << seen.boxes[0];
            }
            // No results window opens with nothing in it.
            EXPECT_EQ(seen.windows, std::vector<std::string>{});
            EXPECT_FALSE(QFile::exists(pdf));
            EXPECT_EQ(names(), c.listed);
            EXPECT_EQ(frmDiagnostics->lstStudents.ListIndex(), -1);
            frmDiagnostics.Unload();
        }
}

// Meanwhile another program erases listed results (or one is damaged in place, as a retake cut short
// leaves it): the report of every listed result shows or prints the others, as ever, and then says how
// many were left out and why.
TEST_F(ManageDiag, AReportOfAllListedResultsSaysHowManyWereLeftOutAndWhy) {
    const QString pdf = QString::fromStdString(path("left out.pdf"));
    const std::string damagedZoe = diag(99, 2).substr(0, 71) + "a";
    const std::string afterwards = "\r\n\r\nThe list has been read again.";
    const struct {
        const char* name;
        std::string since;
        std::vector<std::string> reported;
        std::vector<std::string> says;
    } cases[] = {
        {"Zoe's result erased",
         diag(99, 5) + diag(99, 8),
         {"Anna", "Max"},
         {"1 result was not %: it was erased after the list was shown here." + afterwards}},
        {"Max's and Zoe's results erased",
         diag(99, 5),
         {"Anna"},
         {"2 results were not %: they were erased after the list was shown here." + afterwards}},
        {"Zoe's result damaged",
         diag(99, 5) + diag(99, 8) + damagedZoe,
         {"Anna", "Max"},
         {"The file Diag.dat is damaged: 1 record in it could not be read.\r\n\r\nThe results that could be "
          "read are listed as usual, and new results are still saved after them; a retake replaces the "
          "student's earlier result.",
          "1 result was not %: it was erased or damaged after the list was shown here." + afterwards}},
    };
    for (const auto& c : cases)
        for (const std::string done : {"shown", "printed"}) {
            SCOPED_TRACE(c.name + (" (" + done + ")"));
            SetUp();
            QFile::remove(pdf);
            writeFile(kDiagFile, diag(99, 2) + diag(99, 5) + diag(99, 8));
            ASSERT_EQ(names(), (std::vector<std::string>{"Anna", "Max", "Zoe"}));
            writeFile(kDiagFile, c.since);
            platform::Printer().setOutputToPdf(pdf);
            const Clicked seen = clickThrough(frmDiagnostics->cmdAll[done == "shown" ? 0 : 1]);
            platform::Printer().setOutputToPdf(QString());
            std::vector<std::string> says = c.says;
            std::string& account = says.back();
            account.replace(account.find('%'), 1, done);
            std::vector<std::string> reported;
            if (done == "shown") {
                for (const std::string& line : seen.lines)
                    if (line.rfind("Student: ", 0) == 0) reported.push_back(platform::Trim(line.substr(9)));
                EXPECT_EQ(seen.boxes, says);
            } else {
                const std::string printed = printedText(pdf);
                for (const char* name : {"Anna", "Max", "Zoe"})
                    if (printed.find(std::string("Student: ") + name + " Date:") != std::string::npos)
                        reported.push_back(name);
                // First where the PDF went.
                ASSERT_FALSE(seen.boxes.empty());
                EXPECT_EQ(std::vector<std::string>(seen.boxes.begin() + 1, seen.boxes.end()), says);
            }
            EXPECT_EQ(reported, c.reported);
            EXPECT_EQ(names(), c.reported);
            frmDiagnostics.Unload();
        }
}

// The printed names are the ones checked with the rows: a rename by another program while the
// printer waits to be turned on does not reach the report under way.
TEST_F(ManageDiag, ThePrintedNamesAreReadWithTheCheckOfTheRows) {
    const QString pdf = QString::fromStdString(path("names.pdf"));
    platform::Printer().setOutputToPdf(pdf);
    writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
    platform::Printer().failNextOperation(platform::PrinterError::NoResponse);
    ScriptedStudent s;
    std::string asked;
    s.then([&] {
        if (!platform::openBox()) return false;
        asked = platform::openBox()->prompt;
        writeFile(kStudentsFile, studentRecord("Zoe Kay", 2) + studentRecord("Anna", 5));
        platform::answerBox(platform::vbOK);
        return true;
    });
    s.answer(platform::vbOK);
    frmDiagnostics->cmdAll[1].click();
    platform::Printer().setOutputToPdf(QString());
    EXPECT_EQ(asked, "Turn printer on, then click OK to continue.");
    const std::string printed = printedText(pdf);
    EXPECT_NE(printed.find("Student: Zoe Date:"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Zoe Kay"), std::string::npos);
}

TEST_F(ManageDiag, PrintingAllGivesTwoPagesPerRecordInOneJob) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("all.pdf");
    platform::Printer().setOutputToPdf(pdf);
    writeFile(kDiagFile, diag(99, 2) + diag(99, 5) + diag(99, 8));
    ScriptedStudent s;
    s.answer(platform::vbOK);
    frmDiagnostics->cmdAll[1].click();
    platform::Printer().setOutputToPdf(QString());
    EXPECT_EQ(s.boxesSeen().size(), 1u); // only where the PDF went: no question before printing
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+6\\b")));
}

// Without a printer the results become a PDF named after whose results it holds.
TEST_F(ManageDiag, WithoutAPrinterThePdfNamesWhoseResultsItHolds) {
    if (platform::Printer().printsToSystemPrinter()) GTEST_SKIP() << "a system printer is installed";
    QStandardPaths::setTestModeEnabled(true);
    writeFile(kDiagFile, diag(99, 2));
    ScriptedStudent s;
    s.answer(platform::vbOK);
    frmDiagnostics->cmdAll[1].click();
    const QString file = platform::Printer().lastOutputFile();
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("Diagnostic Test Results - All Students 20"))
        << file.toStdString();
    QFile::remove(file);
    QStandardPaths::setTestModeEnabled(false);
}

// Meanwhile Zoe, listed below Anna, takes the test again in another program. A report of her row
// alone, or of every row while hers is chosen, is of her retake, and her row stays chosen in the list
// read again.
TEST_F(ManageDiag, AReportWithARowBelowTheFirstChosenKeepsThatRowChosenAfterARetake) {
    const std::string allWrong = "# OF PROBLEMS: 30   # CORRECT:  0   PERCENT CORRECT:   0%";
    const QString pdf = QString::fromStdString(path("below.pdf"));
    const struct {
        const char* name;
        bool all;
        int button;
    } commands[] = {{"display Zoe's", false, 0},
                    {"print Zoe's", false, 1},
                    {"display all", true, 0},
                    {"print all", true, 1}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        SetUp();
        QFile::remove(pdf);
        writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
        choose("Zoe");
        ASSERT_EQ(frmDiagnostics->lstStudents.ListIndex(), 1);
        writeFile(kDiagFile, diag(99, 2, 'B') + diag(99, 5));
        platform::Printer().setOutputToPdf(pdf);
        const Clicked seen =
            clickThrough((c.all ? frmDiagnostics->cmdAll : frmDiagnostics->cmdSelected)[c.button]);
        platform::Printer().setOutputToPdf(QString());
        if (c.button == 0) {
            EXPECT_EQ(std::count(seen.lines.begin(), seen.lines.end(), allWrong), 1);
            EXPECT_TRUE(seen.boxes.empty());
        } else {
            EXPECT_NE(printedText(pdf).find(QString::fromStdString(allWrong).simplified().toStdString()),
                      std::string::npos);
            EXPECT_EQ(seen.boxes.size(), 1u); // where the PDF went
        }
        EXPECT_EQ(names(), (std::vector<std::string>{"Anna", "Zoe"}));
        EXPECT_EQ(frmDiagnostics->lstStudents.List(1), PadField("Zoe", 50) + diag(99, 2, 'B'));
        EXPECT_EQ(frmDiagnostics->lstStudents.ListIndex(), 1);
        EXPECT_EQ(gSelectedDiagRecord, diag(99, 2, 'B'));
        frmDiagnostics.Unload();
    }
}

// Diag.dat cannot be read (a folder has its name, which stops root too): every command names the
// file and the cause in the words of every reader of it, never "another program has changed" the
// results, nor that it could not be written; nothing is shown, printed or erased, and the list stays as
// it was, the row still chosen.
TEST_F(ManageDiag, AnUnreadableResultsFileIsNamedWithItsCause) {
    const std::string unreadable = "Failed in attempt to read file Diag.dat (Is a directory).";
    const QString pdf = QString::fromStdString(path("unreadable.pdf"));
    const struct {
        const char* name;
        bool all;
        int button;
    } commands[] = {{"display Anna's", false, 0}, {"print Anna's", false, 1}, {"erase Anna's", false, 2},
                    {"display all", true, 0},     {"print all", true, 1},     {"erase all", true, 2}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
        choose("Anna");
        QFile::remove(QString::fromStdString(path(kDiagFile)));
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path(kDiagFile))));
        platform::Printer().setOutputToPdf(pdf);
        const Clicked seen = clickThrough(
            (c.all ? frmDiagnostics->cmdAll : frmDiagnostics->cmdSelected)[c.button], {platform::vbYes});
        platform::Printer().setOutputToPdf(QString());
        // The erase asks first.
        EXPECT_EQ(std::vector<std::string>(seen.boxes.begin() + (c.button == 2 ? 1 : 0), seen.boxes.end()),
                  std::vector<std::string>{unreadable});
        EXPECT_EQ(names(), (std::vector<std::string>{"Anna", "Zoe"}));
        EXPECT_EQ(frmDiagnostics->SelectedStudentName(), "Anna");
        EXPECT_TRUE(seen.lines.empty());
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(QFileInfo(QString::fromStdString(path(kDiagFile))).isDir());
        frmDiagnostics.Unload();
        QDir().rmdir(QString::fromStdString(path(kDiagFile)));
    }
}

// Diag.dat reads, but no new version of it can be written: the erase of the chosen row says so, and
// not that the file could not be read. Nothing changes, and the row stays chosen to try again.
TEST_F(ManageDiag, AnEraseThatCannotRewriteTheResultsFileSaysItCouldNotBeWritten) {
    writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
    choose("Anna");
    records::setWriteFault([](const std::string& p) { return p.ends_with(kDiagFile) ? EACCES : 0; });
    const Clicked seen = clickThrough(frmDiagnostics->cmdSelected[2], {platform::vbYes});
    ASSERT_EQ(seen.boxes.size(), 2u);
    EXPECT_EQ(seen.boxes[1], "The file Diag.dat could not be written (Permission denied).\r\n\r\nNothing was "
                             "changed. Check that the data folder can be written to, then try again.");
    EXPECT_EQ(readFile(kDiagFile), diag(99, 2) + diag(99, 5));
    EXPECT_EQ(frmDiagnostics->SelectedStudentName(), "Anna");
}

// Another program holds Diag.dat while an erase tries it. Held through the whole wait, it is told as
// held, not as unreadable; let go, and the next try cannot write the file, it is told as not written:
// what a try found is never left over for the next one to say.
TEST_F(ManageDiag, AnEraseOfAResultsFileHeldElsewhereSaysWhatStoppedItsLastTry) {
    const std::string held =
        "The file Diag.dat could not be written (the file is in use by another program or "
        "computer).\r\n\r\nNothing was changed. Try again when the other program has "
        "finished with the data folder.";
    const std::string unwritable =
        "The file Diag.dat could not be written (Permission denied).\r\n\r\nNothing "
        "was changed. Check that the data folder can be written to, then try again.";
    const struct {
        const char* name;
        bool all;
        // Let go once a try has found it held (the clock runs on only while the erase waits), every
        // write of Diag.dat failing from then on.
        bool letGo;
    } cases[] = {{"erase Anna's, held through the wait", false, false},
                 {"erase all, held through the wait", true, false},
                 {"erase Anna's, let go and unwritable", false, true},
                 {"erase all, let go and unwritable", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string results = diag(99, 2) + diag(99, 5);
        writeFile(kDiagFile, results);
        choose("Anna");
        int holder = ::open(path(kDiagFile).c_str(), O_RDWR);
        ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        const double start = platform::clockSeconds();
        ScriptedStudent s;
        s.answer(platform::vbYes);
        if (c.letGo)
            s.then([&] {
                if (platform::openBox() || platform::clockSeconds() == start) return false;
                ::close(holder);
                holder = -1;
                records::setWriteFault(
                    [](const std::string& p) { return p.ends_with(kDiagFile) ? EACCES : 0; });
                return true;
            });
        s.answer(platform::vbOK);
        (c.all ? frmDiagnostics->cmdAll : frmDiagnostics->cmdSelected)[2].click();
        if (holder >= 0) ::close(holder);
        records::setWriteFault({});
        EXPECT_TRUE(s.done());
        ASSERT_EQ(s.boxesSeen().size(), 2u);
        EXPECT_EQ(s.boxesSeen()[1], c.letGo ? unwritable : held);
        EXPECT_EQ(readFile(kDiagFile), results);
        EXPECT_EQ(frmDiagnostics->SelectedStudentName(), "Anna");
        frmDiagnostics.Unload();
    }
}

// The erase of the chosen student's results, which reaches every result of their number, goes only
// while Diag.dat holds just what the list showed of that number: a result saved since under another
// class stays, and a result erased or damaged since leaves nothing to erase; either way the teacher is
// told what the file shows of it.
TEST_F(ManageDiag, TheChosenStudentsEraseGoesOnlyWhileTheFileHoldsWhatTheListShowedOfThem) {
    const std::string after =
        " after the list was shown here.\r\n\r\nNothing was changed. The list has been read again.";
    const struct {
        const char* name;
        std::string since;
        std::vector<std::string> listed;
        std::string says;
    } cases[] = {
        {"a result of Anna's number that the list never showed",
         diag(99, 2) + diag(99, 5) + diag(12, 5),
         {"Anna", "Anna", "Zoe"},
         "Another program has changed Anna's Diagnostic Test results since the list was shown here.\r\n\r\n"
         "Nothing was changed. The list has been read again."},
        {"Anna's result erased", diag(99, 2), {"Zoe"}, "Anna's Diagnostic Test result was erased" + after},
        // Her number still has a result, which the erase would take: hers is not gone.
        {"Anna's result erased, and one of her number that the list never showed saved",
         diag(99, 2) + diag(12, 5),
         {"Anna", "Zoe"},
         "Another program has changed Anna's Diagnostic Test results since the list was shown here.\r\n\r\n"
         "Nothing was changed. The list has been read again."},
        // A result damaged where it stands cannot be told from one erased.
        {"Anna's result damaged in place",
         diag(99, 2) + diag(99, 5, 'a'),
         {"Zoe"},
         "Anna's Diagnostic Test result was erased or damaged" + after},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        writeFile(kDiagFile, diag(99, 2) + diag(99, 5));
        choose("Anna");
        writeFile(kDiagFile, c.since);
        const Clicked seen = clickThrough(frmDiagnostics->cmdSelected[2], {platform::vbYes});
        EXPECT_EQ(readFile(kDiagFile), c.since);
        ASSERT_FALSE(seen.boxes.empty());
        EXPECT_EQ(seen.boxes.back(), c.says);
        // The confirmation, and the damage the list read again finds, in its own words.
        EXPECT_EQ(seen.boxes.size(), c.says.find("damaged") == std::string::npos ? 2u : 3u);
        EXPECT_EQ(names(), c.listed);
        frmDiagnostics.Unload();
    }
}

} // namespace
