/*
 * Manages the student names. The list shows the student file, and Add, Edit, Delete and Clear each
 * change the file through the file functions, which report how the change went. After each change
 * the list is read from the file again, so it shows the file as it now is. Add and Edit get the
 * name from the modal add-student window through the globals gAddStudentRenaming, gAddStudentOK
 * and gAddStudentName. Delete and Clear ask first and name any pending items that will go too.
 * When the logged-in student is removed, EndLogIn ends that log-in.
 */
#include "records/frmStudents.h"

#include "engine/globals.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/frmAddStudent.h"
#include "records/keyedlist.h"
#include "records/recordfiles.h"
#include "records/sharedfolder.h"
#include "records/students.h"

#include <optional>

using namespace platform;

platform::FormRef<FrmStudents> frmStudents;

namespace {

constexpr const char* kCrLf = "\r\n";
const char* const kButtonCaptions[] = {"", "&Add a Student", "&Edit Selected Student's Name",
                                       "&Delete Selected Student", "&Clear List of Student Names"};

// Values other than 0 and 1 leave the button unchanged; here only the enabled state is set, not
// the text colour.
void applyState(CommandButton& button, int16_t state) {
    if (state == 0 || state == 1) button.setEnabled(state == 1);
}

// Whether the student of that row is the one logged in on this computer.
bool loggedInAs(int16_t number, const std::string& name) {
    // The number alone is not enough, because a number can be given to a new student. The name
    // must also match before the row counts as the logged-in student.
    return ListedStudentLoggedIn() && gStudentNum == number && SameStudentName(gStudentName, name);
}

// The list could not be read before a change: the folder stayed busy, or the file has a fault.
void showUnreadable(const records::LockedOutcome& outcome) {
    // A busy folder gets the rewrite-failure message; any other fault shows the reader's own error
    // text.
    if (outcome.busy)
        records::ShowRewriteFailure(kStudentsFile, outcome);
    else
        MsgBox(outcome.error, vbOKOnly | vbExclamation);
}

// The student of the row the teacher chose: the number the row carries and its name field as shown.
struct ChosenStudent {
    int16_t number = 0;
    std::string seenName;
};

// The chosen row's student; nothing, once `noneChosen` has been said, when no row is chosen.
std::optional<ChosenStudent> chosenStudent(const ListBox& list, const char* noneChosen) {
    const int i = list.ListIndex();
    if (i < 0) {
        MsgBox(noneChosen);
        return std::nullopt;
    }
    const std::string row = list.List(i);
    // The number is the last two characters of the row. The name keeps its padding, so callers
    // Trim it before showing it but can still compare it with the file exactly.
    return ChosenStudent{FieldNumber(Right(row, 2)), platform::Left(row, kNameWidth)};
}

// Whether the teacher answers Yes to a question before students go.
bool confirmed(const std::string& question) {
    return MsgBox(question, vbYesNo | vbExclamation, "") == vbYes;
}

std::string deleteQuestion(const ChosenStudent& chosen) {
    // The count of pending items for this student's number decides the extra text about pending
    // items that go too.
    return std::string("Are you sure you want to delete this student?") + kCrLf + kCrLf + chosen.seenName +
           kCrLf + kCrLf + "The student's records and diagnostic test results are erased too" +
           records::PendingGoesTooText(records::CountPendingOf(chosen.number)) + ".";
}

std::string clearQuestion() {
    return std::string("Are you sure you want to clear ALL student names?") + kCrLf + kCrLf +
           "The records and diagnostic test results of every student are erased too" +
           records::PendingGoesTooText(records::CountPendingOf(-1)) + ".";
}

// Tells the teacher why students were not taken off the list (`all`: the whole list); nothing when
// they were, or when the erase has said why already.
void tellRemovalFailure(const StudentRemoval& removal, bool all, const std::string& seenName) {
    switch (removal.result) {
    case Removal::NotStarted:
        // The list could not be read, so nothing was removed; the message says why.
        showUnreadable(removal.outcome);
        break;
    case Removal::ListChanged:
        ShowStudentListChanged(Trim(seenName));
        break;
    case Removal::NamesKept:
        // The records were already erased but the names file was not written, so the message names
        // the file, its error and what to retry.
        MsgBox(std::string(all ? "The records and diagnostic test results of every student were erased"
                               : "The student's records and diagnostic test results were erased") +
                   ", but the file " + kStudentsFile + " could not be written (" + removal.outcome.error +
                   "), so the " + (all ? "names stay" : "name stays") + " in the list." + kCrLf + kCrLf +
                   "Check that the " + records::FolderWord() + " can be written to, then " +
                   (all ? "clear the list" : "delete the student") + " again.",
               vbOKOnly | vbExclamation);
        break;
    case Removal::Done:
    case Removal::DataKept:
        break;
    }
}

} // namespace

FrmStudents::FrmStudents() : Label1(*this), lstStudents(*this), cmdStudent(*this, 1, 4), cmdMenu(*this) {
    setClientSize(7800, 5415);
    setCaption("Managing Student Names");
    setControlBox(false);
    // Element 1 of Label1 is loaded before it is placed and captioned.
    Label1.Load(1);
    Label1(1).Move(240, 120, 3615, 300);
    Label1(1).setFont({"MS Sans Serif", 9.75, true});
    Label1(1).setCaption("Student List");
    lstStudents.Move(240, 480, 3855, 4695);
    lstStudents.setFont({"Courier New", 9.75, false});
    for (int i = 1; i <= 4; ++i) {
        cmdStudent(i).Move(4440, 480 + (i - 1) * 720, 3135, 495);
        cmdStudent(i).setCaption(kButtonCaptions[i]);
    }
    cmdMenu.Move(4440, 4680, 3135, 495);
    cmdMenu.setCaption("&Return to Menu");
    cmdMenu.setCancel(true);
    PrepareKeyedList(lstStudents);
    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdStudent.onClick = [this](int i) { cmdStudent_Click(int16_t(i)); };
    cmdMenu.onClick = [] { frmStudents.Unload(); };
}

void FrmStudents::Form_Load() {
    platform::CenterForm(*this);
    UpdateStudentList();
}

void FrmStudents::UpdateStudentList() {
    lstStudents.Clear();
    std::string problem;
    const auto rows = ReadStudentRows(problem);
    // A list that cannot be read is said to be so, never shown as an empty list, and nothing can
    // be changed in it.
    Label1(1).setCaption(rows ? "Student List" : "Student List: could not be read");
    // All four buttons are disabled, so nothing can be changed in a list that could not be read.
    if (!rows) {
        SetButtonStates(0, 0, 0, 0);
        MsgBox(problem, vbExclamation);
        return;
    }
    for (const std::string& row : *rows)
        lstStudents.AddItem(row);
    lstStudents.setListIndex(-1);
    // Add is always on, Edit and Delete wait for a row, and Clear needs at least one row: an empty
    // file leaves only Add enabled.
    SetButtonStates(1, 0, 0, lstStudents.ListCount() > 0 ? 1 : 0);
}

void FrmStudents::SetButtonStates(int16_t add, int16_t edit, int16_t del, int16_t clear) {
    applyState(cmdStudent(1), add);
    applyState(cmdStudent(2), edit);
    applyState(cmdStudent(3), del);
    applyState(cmdStudent(4), clear);
}

void FrmStudents::lstStudents_Click() {
    if (lstStudents.ListIndex() >= 0) SetButtonStates(1, 1, 1, 1);
}

void FrmStudents::cmdStudent_Click(int16_t Index) {
    switch (Index) {
    case 1:
        AddStudent();
        break;
    case 2:
        EditStudent();
        break;
    case 3:
        DeleteStudent();
        break;
    case 4:
        EraseAllStudents();
        break;
    default:
        break;
    }
}

bool FrmStudents::askName(const std::string& caption, const std::string& prompt, int16_t renaming) {
    // gAddStudentOK is reset before showing the window, so a window closed without OK reads as a
    // cancel. The method returns true only for OK with a non-empty name.
    gAddStudentRenaming = renaming;
    frmAddStudent->setCaption(caption);
    frmAddStudent->Label2.setCaption(prompt);
    frmAddStudent->txtName.setText("");
    gAddStudentOK = 0;
    frmAddStudent->Show(vbModal);
    return gAddStudentOK != 0 && !gAddStudentName.empty();
}

void FrmStudents::AddStudent() {
    if (!askName("Add Student", "In the box below, enter name of student to add")) return;
    // The name is copied out of the global before the file call.
    const std::string name = gAddStudentName;
    records::LockedOutcome outcome;
    std::string nameNow;
    switch (FileAddStudent(name, &outcome, &nameNow)) {
    case AddResult::NameTaken:
        // Returns at once, because readListAgainAndSayNameTaken has already read the list again.
        readListAgainAndSayNameTaken(nameNow);
        return;
    case AddResult::ListFull:
        // The message gives 99 as the most students the list can hold.
        MsgBox(std::string("The student list is full.") + kCrLf + kCrLf +
                   "It can hold 99 students; delete a student before adding another.",
               vbExclamation);
        break;
    case AddResult::WriteFailed:
        records::ShowRewriteFailure(kStudentsFile, outcome);
        break;
    case AddResult::Added:
        break;
    }
    // Every other outcome reads the list again. No row is selected afterwards, so Edit and Delete
    // wait for a new choice.
    UpdateStudentList();
    SetButtonStates(1, 0, 0, 1);
}

void FrmStudents::EditStudent() {
    const auto chosen = chosenStudent(lstStudents, "You must select a student from the class roster.");
    if (!chosen) return;
    // The trimmed name goes into the prompt and messages. The padded seenName goes to
    // FileEditStudent so it can check that the row still holds this student.
    const std::string oldName = Trim(chosen->seenName);
    if (!askName("Edit Student Name", "In the box below, enter new name of student: " + oldName,
                 chosen->number))
        return;
    const std::string name = gAddStudentName;
    records::LockedOutcome outcome;
    std::string nameNow;
    switch (FileEditStudent(chosen->number, name, chosen->seenName, &outcome, &nameNow)) {
    case StudentFileChange::NameTaken:
        readListAgainAndSayNameTaken(nameNow);
        return;
    case StudentFileChange::Failed:
        records::ShowRewriteFailure(kStudentsFile, outcome);
        break;
    case StudentFileChange::ListChanged:
        ShowStudentListChanged(oldName);
        break;
    case StudentFileChange::Done:
        // A logged-in student renamed here keeps the new name for the rest of the session, in
        // NameField's form.
        if (loggedInAs(chosen->number, oldName)) gStudentName = NameField(name);
        break;
    }
    UpdateStudentList();
}

void FrmStudents::readListAgainAndSayNameTaken(const std::string& nameNow) {
    UpdateStudentList();
    ShowStudentNameTakenElsewhere(nameNow);
}

void FrmStudents::DeleteStudent() {
    const auto chosen =
        chosenStudent(lstStudents, "You must select a student to delete from the class roster.");
    if (!chosen) return;
    if (!confirmed(deleteQuestion(*chosen))) {
        // Answering No clears the selection, so Edit and Delete are disabled until a row is
        // clicked again.
        lstStudents.setListIndex(-1);
        SetButtonStates(1, 0, 0, 1);
        return;
    }
    // Taken before the removal changes the file, while the chosen row still names the student.
    const bool wasLoggedIn = loggedInAs(chosen->number, chosen->seenName);
    const StudentRemoval removal = RemoveStudentAndData(chosen->number, chosen->seenName);
    tellRemovalFailure(removal, false, chosen->seenName);
    UpdateStudentList();
    // The log-in ends only after a full removal; a partial result keeps the student logged in.
    if (removal.result == Removal::Done && wasLoggedIn)
        EndLogIn(Trim(chosen->seenName) + " was logged in and has been deleted from the student list.");
}

void FrmStudents::EraseAllStudents() {
    if (!confirmed(clearQuestion())) return;
    const StudentRemoval removal = RemoveAllStudentsAndData();
    tellRemovalFailure(removal, true, {});
    // Any result other than Done leaves the list as shown; after Done the list is emptied without
    // reading the file again, and only Add stays enabled.
    if (removal.result != Removal::Done) return;
    lstStudents.Clear();
    SetButtonStates(1, 0, 0, 0);
    if (ListedStudentLoggedIn())
        EndLogIn(Trim(gStudentName) + " was logged in, and the student list has been cleared.");
}
