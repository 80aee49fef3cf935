// Every list box of the records windows, filled with more rows than it shows, shows whole rows
// only: on opening, after each turn of the wheel and after each key that goes down it; its last
// row is reached by the wheel and by End, PageDown and Down.
#include "test_records_list_fixture.h"

#include "list_on_screen.h"
#include "records/frmDiagnostics.h"
#include "records/frmDisplayDiagnostics.h"
#include "records/frmDisplaySession.h"
#include "records/frmLogin.h"
#include "records/frmNetworkLogin.h"
#include "records/frmStudents.h"
#include "records/sessions.h"
#include "records/students.h"
#include "shell/frmLogo.h"
#include "support/screens.h"

#include <QListWidget>
#include <QScrollBar>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::ScriptedStudent;

// Returns the form's list only while the form is loaded, visible and not covered by a message box;
// otherwise it returns null, so the step keeps waiting. The pointer to member lets one helper
// serve every window's list.
template <class T> platform::ListBox* whenShowing(platform::FormRef<T>& form, platform::ListBox T::*list) {
    if (!form.isLoaded() || !form->Visible() || platform::openBox()) return nullptr;
    return &((*form).*list);
}

// Numbered names, so that every row differs.
std::string numberedName(int i) {
    // Two digits, so that names 01 to 30 all differ; for example, 7 gives "Student 07".
    return "Student " + ZeroPadded(i, 2);
}

std::string singleUserStudents(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i)
        rows += studentRecord(numberedName(i), i);
    return rows;
}

std::string classes(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i)
        rows += classRecord("Room " + ZeroPadded(i, 2), "075", i);
    return rows;
}

std::string studentsOfClassOne(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i)
        rows += networkStudent(numberedName(i), i, 1, "");
    return rows;
}

std::string activityRecords(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i)
        rows += activityRecord("C1", 1 + i % 12, "101409", 3, 4, 5, 4, i);
    return rows;
}

// Session rows come from globals rather than from a file, so the count and rows 1 to count are set
// directly; entry 0 is not touched.
void fillSession(int count) {
    gSessionRecordCount = int16_t(count);
    for (int i = 1; i <= count; ++i)
        gSessionRecords[i] = "C199071014090304012009005P32460";
}

// One window to check: the files it reads, how it opens, how its list is found, and how it is
// closed.
struct ListCase {
    const char* name;
    // The files the window lists, by name.
    std::vector<std::pair<std::string, std::string>> files;
    // Opens the window as the program does, after setting what else the window needs; it returns
    // once the window is closed.
    std::function<void()> open;
    // The list, once its window shows with its rows in it; null until then.
    std::function<platform::ListBox*()> shown;
    // Closes the window from inside the script, so that open() returns and the check can end.
    std::function<void()> close;
};

// Lets googletest print a case by its name.
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class ListRows : public RecordsListTest, public testing::WithParamInterface<ListCase> {
  protected:
    // Unloads every window any case may leave loaded. The unary + turns each captureless lambda
    // into a plain function pointer, so the braced list has one element type.
    void TearDown() override {
        for (auto* unload :
             {+[] { frmDisplayDiagnostics.Unload(); }, +[] { frmDiagnostics.Unload(); },
              +[] { frmDisplaySession.Unload(); }, +[] { frmStudents.Unload(); },
              +[] { frmNetworkLogin.Unload(); }, +[] { frmLogin.Unload(); }, +[] { frmLogo.Unload(); }})
            unload();
        RecordsListTest::TearDown();
    }
};

// The managing windows hold the counts that first showed a cut row: 12 students, 8 results.
const ListCase kCases[] = {
    {"Login",
     {{kStudentsFile, singleUserStudents(30)}},
     [] { frmLogin->Show(platform::vbModal); },
     [] { return whenShowing(frmLogin, &FrmLogin::lstStudents); },
     [] { frmLogin.Unload(); }},
    {"NetworkLoginClasses",
     {{kClassesFile, classes(30)}, {kStudentsFile, studentsOfClassOne(2)}},
     [] {
         // Set before Show, so the network log-in window opens in the mode that lists classes; the
         // next case does the same.
         gversion = 3;
         frmNetworkLogin->Show(platform::vbModal);
     },
     [] { return whenShowing(frmNetworkLogin, &FrmNetworkLogin::lstClasses); },
     [] { frmNetworkLogin.Unload(); }},
    {"NetworkLoginStudents",
     {{kClassesFile, classes(2)}, {kStudentsFile, studentsOfClassOne(30)}},
     [] {
         gversion = 3;
         frmNetworkLogin->Show(platform::vbModal);
     },
     [] {
         platform::ListBox* list = whenShowing(frmNetworkLogin, &FrmNetworkLogin::lstStudents);
         // The list is found first, and then class 0 is chosen, which fills it with the 30
         // students of class 1 before the list is checked.
         if (list) frmNetworkLogin->lstClasses.setListIndex(0);
         return list;
     },
     [] { frmNetworkLogin.Unload(); }},
    {"StudentNames",
     {{kStudentsFile, singleUserStudents(30)}},
     [] { frmStudents->Show(platform::vbModal); },
     [] { return whenShowing(frmStudents, &FrmStudents::lstStudents); },
     [] { frmStudents.Unload(); }},
    {"StudentRecords",
     {{kStudentsFile, singleUserStudents(12)}},
     [] { frmRecords->Show(platform::vbModal); },
     [] { return whenShowing(frmRecords, &FrmRecords::lstStudents); },
     [] { frmRecords.Unload(); }},
    {"RecordsListed",
     {{kStudentsFile, singleUserStudents(12)}, {kRecordsFile, activityRecords(40)}},
     [] { frmRecords->cmdAll(1).click(); },
     [] { return whenShowing(frmDisplay, &FrmDisplay::lstRecords); },
     [] { frmDisplay->cmdOK.click(); }},
    {"SessionRecords",
     {},
     [] {
         // The session rows are filled before Show, since this window reads no file.
         fillSession(30);
         frmDisplaySession->Show(platform::vbModal);
     },
     [] { return whenShowing(frmDisplaySession, &FrmDisplaySession::lstRecords); },
     [] { frmDisplaySession.Unload(); }},
    {"DiagnosticResults",
     {{kStudentsFile, singleUserStudents(8)}, {kDiagFile, diagResults(8)}},
     [] { frmDiagnostics->Show(platform::vbModal); },
     [] { return whenShowing(frmDiagnostics, &FrmDiagnostics::lstStudents); },
     [] { frmDiagnostics.Unload(); }},
    {"DiagnosticReport",
     {{kStudentsFile, singleUserStudents(3)}, {kDiagFile, diagResults(3)}},
     [] { frmDiagnostics->cmdAll[0].click(); },
     [] { return whenShowing(frmDisplayDiagnostics, &FrmDisplayDiagnostics::lstRecords); },
     [] { frmDisplayDiagnostics->cmdOK.click(); }},
};

// Writes the case's files, then opens its window; open() blocks in the modal window while the
// script's single step runs. That step clicks past the logo, waits for the list, checks it, then
// closes the window so open() returns. s.done() shows the step really ran.
TEST_P(ListRows, ShowWholeRowsDownToTheLast) {
    const ListCase& c = GetParam();
    for (const auto& [file, bytes] : c.files)
        writeFile(file, bytes);
    ScriptedStudent s;
    s.then([&c] {
        if (frmLogo.isLoaded() && frmLogo->Visible()) {
            frmLogo->Command1.click();
            return false;
        }
        platform::ListBox* list = c.shown();
        if (!list) return false;
        auto* rows = qobject_cast<QListWidget*>(list->widget());
        testsupport::saveScreen(rows->window()->grab().toImage(), QString("list_rows_%1.png").arg(c.name));
        recordstest::ExpectWholeRowsDownToTheLast(rows, true);
        // A positive scroll maximum shows that the list holds more rows than it shows; otherwise
        // the whole-row check would prove nothing.
        EXPECT_GT(rows->verticalScrollBar()->maximum(), 0) << "the list scrolls";
        c.close();
        return true;
    });
    c.open();
    EXPECT_TRUE(s.done());
}

// The third argument names each instance after its case, for example
// EveryList/ListRows.ShowWholeRowsDownToTheLast/Login.
INSTANTIATE_TEST_SUITE_P(EveryList, ListRows, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

} // namespace
