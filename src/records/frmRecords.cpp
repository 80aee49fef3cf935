/*
 * Drives the teacher's records window. Form_Load fills the sorted student list from the student
 * rows and enables only the all-students buttons. It resets the sort globals and takes the test
 * passing percent from the selected option, which is 60 % unless another option was chosen.
 * Clicking a student enables the selected-student buttons. Each selected-student command reads the
 * number and name from the chosen row's text. It passes a RowCheck so the records layer can report
 * that the row no longer holds that student; the list is then read again and the teacher is told.
 */
#include "records/frmRecords.h"

#include "engine/globals.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/frmDisplay.h"
#include "records/keyedlist.h"
#include "records/printrecords.h"
#include "records/recordfiles.h"
#include "records/recordslist.h"
#include "records/shelllinks.h"
#include "records/students.h"

using namespace platform;

platform::FormRef<FrmRecords> frmRecords;

namespace {

constexpr const char* kCrLf = "\r\n";
// Index 0 is never used, so option i maps to kPassingPercents[i]; option 1 gives 60 and option 5
// gives 100.
constexpr int16_t kPassingPercents[] = {0, 60, 70, 80, 90, 100};
// An empty entry at index 0 lines the captions up with the 1-based button arrays.
const char* const kAllCaptions[] = {"", "&Display Records for All Students",
                                    "&Print Records for All Students", "&Erase Records for All Students"};
const char* const kSelectedCaptions[] = {"", "D&isplay Records for Selected Student",
                                         "Pri&nt Records for Selected Student",
                                         "Er&ase Records for Selected Student"};

constexpr Color kDisabledText = kGrey128;

// Only 0 and 1 change a button; for example, SetButtonStates can pass any other value to leave
// that button as it is.
void applyState(CommandButton& button, int16_t state) {
    if (state != 0 && state != 1) return;
    button.setEnabled(state == 1);
    // The button's style fixes its text colour, so a disabled caption is greyed here.
    button.setForeColor(state == 1 ? vbBlack : kDisabledText);
}

// The menu shows the passing percent that test records are judged by.
void showPassingPercentOnMenu() {
    if (auto show = recordsLinks().showPassingPercent) show();
}

} // namespace

FrmRecords::FrmRecords()
    : Label1(*this), lstStudents(*this), Frame1(*this), optTestPassingPercent(Frame1, 1, 5),
      cmdAll(*this, 1, 3), cmdSelected(*this, 1, 3), cmdMenu(*this) {
    setClientSize(8805, 8340);
    setCaption("Managing Student Records");
    Label1.Move(2760, 120, 1215, 240);
    Label1.setFont({"MS Sans Serif", 9.75, true});
    Label1.setCaption("Student List");
    lstStudents.Move(2640, 480, 3255, 2760);
    lstStudents.setFont({"Courier New", 12, true});
    // Because the list is sorted, rows do not follow file order; the number and name are therefore
    // always read from the row's text, never from its index.
    lstStudents.setSorted(true);
    PrepareKeyedList(lstStudents);

    Frame1.Move(6480, 480, 2115, 2160);
    Frame1.setCaption("Test Passing Percent");
    for (int i = 1; i <= 5; ++i) {
        optTestPassingPercent(i).Move(480, 360 + (i - 1) * 360, 1215, 255);
        optTestPassingPercent(i).setCaption(std::to_string(kPassingPercents[i]) + " %");
    }
    // Selected before the handler is wired; Form_Load takes the percent from it.
    optTestPassingPercent(1).setValue(true);

    for (int i = 1; i <= 3; ++i) {
        cmdAll(i).Move(720, 3840 + (i - 1) * 1080, 3135, 630);
        cmdAll(i).setCaption(kAllCaptions[i]);
        cmdSelected(i).Move(4680, 3840 + (i - 1) * 1080, 3135, 630);
        cmdSelected(i).setCaption(kSelectedCaptions[i]);
    }
    cmdMenu.Move(3240, 7200, 1815, 630);
    cmdMenu.setCaption("&Return to Menu");
    cmdMenu.setCancel(true);

    lstStudents.onClick = [this] { lstStudents_Click(); };
    optTestPassingPercent.onClick = [this](int i) { optTestPassingPercent_Click(int16_t(i)); };
    cmdAll.onClick = [this](int i) { cmdAll_Click(int16_t(i)); };
    cmdSelected.onClick = [this](int i) { cmdSelected_Click(int16_t(i)); };
    cmdMenu.onClick = [this] { cmdMenu_Click(); };
}

void FrmRecords::Form_Load() {
    platform::CenterForm(*this);
    UpdateStudentList();
    // Only the all-students buttons start enabled, because no student is chosen yet.
    SetButtonStates(1, 1, 1, 0, 0, 0);
    // The sort field and sort direction go back to their first values each time the window loads.
    gSortField = 1;
    gSortDir = 1;
    for (int i = 1; i <= 5; ++i)
        if (optTestPassingPercent(i).Value()) gTestPassingPercent = kPassingPercents[i];
    showPassingPercentOnMenu();
}

void FrmRecords::UpdateStudentList() {
    lstStudents.Clear();
    std::string problem;
    const auto rows = ReadStudentRows(problem);
    if (!rows) {
        // The records can still be listed for all students; the names cannot be offered.
        lstStudents.AddItem("(The student list could not be read.)");
        MsgBox(problem, vbExclamation);
    }
    // The list is disabled when unreadable, so the error line can never be chosen as a student.
    lstStudents.setEnabled(rows.has_value());
    if (rows)
        for (const std::string& row : *rows)
            lstStudents.AddItem(row);
    lstStudents.setListIndex(-1);
}

void FrmRecords::SetButtonStates(int16_t all1, int16_t all2, int16_t all3, int16_t sel1, int16_t sel2,
                                 int16_t sel3) {
    applyState(cmdAll(1), all1);
    applyState(cmdAll(2), all2);
    applyState(cmdAll(3), all3);
    applyState(cmdSelected(1), sel1);
    applyState(cmdSelected(2), sel2);
    applyState(cmdSelected(3), sel3);
}

int16_t FrmRecords::selectedNumber() const {
    // The student number is the last two characters of the selected row; callers first make sure a
    // row is selected.
    return FieldNumber(platform::Right(lstStudents.List(lstStudents.ListIndex()), 2));
}

std::string FrmRecords::selectedName() const {
    // The name is the fixed-width field at the row's start with its padding trimmed off the right.
    return RTrim(platform::Left(lstStudents.List(lstStudents.ListIndex()), kNameWidth));
}

void FrmRecords::lstStudents_Click() {
    // Once any row is clicked, all six buttons are enabled, and they stay enabled until
    // SetButtonStates disables them again.
    if (lstStudents.ListIndex() >= 0) SetButtonStates(1, 1, 1, 1, 1, 1);
}

void FrmRecords::cmdAll_Click(int16_t Index) {
    switch (Index) {
    case 1:
        DisplayAll();
        break;
    case 2:
        PrintAll();
        break;
    case 3:
        EraseAll();
        break;
    }
}

void FrmRecords::cmdSelected_Click(int16_t Index) {
    // The buttons stay enabled once a student was chosen; without a row there is nobody to act on.
    if (lstStudents.ListIndex() < 0) return;
    switch (Index) {
    case 1:
        DisplayRecords();
        break;
    case 2:
        PrintRecords();
        break;
    case 3:
        EraseRecords();
        break;
    }
}

void FrmRecords::cmdMenu_Click() {
    frmRecords.Unload();
}

void FrmRecords::optTestPassingPercent_Click(int16_t Index) {
    // An index outside 1 to 5 leaves the percent unchanged, but the menu display is still
    // refreshed.
    if (Index >= 1 && Index <= 5) gTestPassingPercent = kPassingPercents[Index];
    showPassingPercentOnMenu();
}

void FrmRecords::DisplayAll() {
    // Student number −1 asks for the records of all students; if the read fails, no window is
    // shown.
    if (LoadStudentRecords(-1) == RecordsRead::Failed) return;
    frmDisplay->setCaption("STUDENT RECORDS: All Students");
    frmDisplay->Show(vbModal);
}

// Another program may have deleted the student and given the number to someone new since the list
// was read: the newcomer's records are never shown, printed or erased under the name in the row.
RowCheck FrmRecords::chosenRowCheck() const {
    return RowStillHolds(selectedNumber(), selectedName());
}

void FrmRecords::ReadListAgainAndSayStudentGone(const std::string& seenName, const std::string& nothingDone) {
    UpdateStudentList();
    SetButtonStates(1, 1, 1, 0, 0, 0);
    ShowStudentListChanged(seenName, nothingDone);
}

void FrmRecords::DisplayRecords() {
    // The name is taken before loading, so the messages and caption use the name the teacher saw.
    const std::string seenName = selectedName();
    gSortField = 1;
    const RecordsRead read = LoadStudentRecords(selectedNumber(), chosenRowCheck());
    if (read == RecordsRead::StudentGone)
        return ReadListAgainAndSayStudentGone(seenName, "Nothing was shown.");
    // A failed read, or a student with no records, opens no window.
    if (read == RecordsRead::Failed || gRecordListCount == 0) return;
    frmDisplay->setCaption("STUDENT RECORDS: " + seenName);
    frmDisplay->Show(vbModal);
    // The check runs again after the modal window closes, because the student may have been
    // removed while the window was open.
    if (ListedStudentGone()) ReadListAgainAndSayStudentGone(seenName, "The records window has been closed.");
}

void FrmRecords::PrintAll() {
    // −1 asks to print the records of all students, as in DisplayAll.
    PrintStudentRecords(-1);
}

void FrmRecords::PrintRecords() {
    const std::string seenName = selectedName();
    if (PrintStudentRecords(selectedNumber(), chosenRowCheck()) == RecordsRead::StudentGone)
        ReadListAgainAndSayStudentGone(seenName, "Nothing was printed.");
}

void FrmRecords::EraseAll() {
    if (MsgBox("Are you sure you want to erase the records for ALL students?", vbYesNo | vbExclamation, "") !=
        vbYes)
        return;
    EraseStudentRecords(0, 2);
}

void FrmRecords::EraseRecords() {
    const std::string seenName = selectedName();
    const std::string prompt =
        std::string("Are you sure you want to erase this student's records?") + kCrLf + kCrLf + seenName;
    if (MsgBox(prompt, vbYesNo | vbExclamation, "") != vbYes) return;
    // Only when the row no longer holds the chosen student is the list read again; other outcomes
    // leave the list as it is.
    if (EraseCheckedStudentRecords(selectedNumber(), chosenRowCheck()) == EraseResult::NotMeant)
        ReadListAgainAndSayStudentGone(seenName, "Nothing was changed.");
}
