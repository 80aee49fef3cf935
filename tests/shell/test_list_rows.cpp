// Every list box of the menu and the lesson window shows whole rows only: on opening, after each
// turn of the wheel and after each key that goes down it; its last row is reached by the wheel and,
// where the list takes the keyboard, by End, PageDown and Down.
#include "engine/draw/rules.h"
#include "platform/form.h"
#include "program_support/skip_login.h"
#include "records/list_on_screen.h"
#include "shell/curriculum.h"
#include "shell/frmMenu.h"
#include "shell/frmPR.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QListWidget>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

platform::ListBox& fill(platform::ListBox& list, const std::string& row, int count) {
    list.Clear();
    for (int i = 1; i <= count; ++i)
        list.AddItem(row + " " + std::to_string(i));
    return list;
}

// The menu as after start-up with the log-in skipped.
FrmMenu& showMenu() {
    testsupport::ScriptedStudent student;
    student.then(testsupport::SkipLogin());
    frmMenu->Show();
    return *frmMenu;
}

struct ListCase {
    const char* name;
    // Shows the list in its window, with its rows in it.
    std::function<platform::ListBox&()> open;
    // The list holds more rows than it shows.
    bool scrolls;
    // The keys move in the list; a list that gives the focus away is scrolled by the wheel alone.
    bool byKeys;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class ListRows : public testing::TestWithParam<ListCase> {
  protected:
    void TearDown() override {
        // Closing the menu ends the program; the next test's reset unloads it.
        frmPR.Unload();
        platform::collectUnloadedForms();
    }
};

// The menu's lists hold every unit and the lessons of the unit with the most lessons: they never
// scroll.
const ListCase kCases[] = {
    {"RulesAndReminders",
     []() -> platform::ListBox& {
         frmPR->Show();
         DisplayRulesAndReminders(10, 21, 17.5, 11);
         frmPR->picRules1.setVisible(true);
         return fill(frmPR->lstRules1, "A number is divisible by", 39);
     },
     true, false},
    {"DrawingRoutines",
     []() -> platform::ListBox& {
         frmPR->Show();
         lstDrawingSubsPrepare(5, 0.5, 19.5, 9);
         lstDrawingSubsShow();
         return fill(frmPR->lstDrawingSubs, "Routine", 30);
     },
     true, true},
    {"MenuUnits", []() -> platform::ListBox& { return showMenu().lstChapter; }, false, true},
    {"MenuLessons",
     []() -> platform::ListBox& {
         FrmMenu& menu = showMenu();
         int most = 1;
         for (int unit = 2; unit <= gNumUnits; ++unit)
             if (gNumLessons[unit] > gNumLessons[most]) most = unit;
         menu.lstChapter.setListIndex(most - 1);
         return menu.lstLesson;
     },
     false, true},
};

TEST_P(ListRows, ShowWholeRowsDownToTheLast) {
    const ListCase& c = GetParam();
    auto* rows = qobject_cast<QListWidget*>(c.open().widget());
    ASSERT_NE(rows, nullptr);
    testsupport::saveScreen(rows->window()->grab().toImage(), QString("list_rows_%1.png").arg(c.name));
    recordstest::ExpectWholeRowsDownToTheLast(rows, c.byKeys);
    EXPECT_EQ(rows->verticalScrollBar()->maximum() > 0, c.scrolls);
}

INSTANTIATE_TEST_SUITE_P(EveryList, ListRows, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

} // namespace
