#include "records/frmStudents.h"

#include "engine/globals.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/diagfile.h"
#include "records/frmAddStudent.h"
#include "records/keyedlist.h"
#include "records/recordfiles.h"
#include "records/sharedfolder.h"
#include "records/students.h"

using namespace platform;

platform::FormRef<FrmStudents> frmStudents;

namespace {

constexpr const char* kCrLf = "\r\n";
const char* const kButtonCaptions[] = {"", "&Add a Student", "&Edit Selected Student's Name",
                                       "&Delete Selected Student", "&Clear List of Student Names"};

void applyState(CommandButton& button, int16_t state) {
    if (state == 0 || state == 1) button.setEnabled(state == 1);
}

// Whether the student of that row is the one logged in on this computer.
bool loggedInAs(int16_t number, const std::string& name) {
    return ListedStudentLoggedIn() && gStudentNum == number && SameStudentName(gStudentName, name);
}

// The list could not be read before a change: the folder stayed busy, or the file has a fault.
void showUnreadable(const records::LockedOutcome& outcome) {
    if (outcome.busy)
        records::ShowRewriteFailure(kStudentsFile, outcome);
    else
        MsgBox(outcome.error, vbOKOnly | vbExclamation);
}

} // namespace

FrmStudents::FrmStudents() : Label1(*this), lstStudents(*this), cmdStudent(*this, 1, 4), cmdMenu(*this) {
    setClientSize(7800, 5415);
    setCaption("Managing Student Names");
    setControlBox(false);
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
    if (!rows) {
        SetButtonStates(0, 0, 0, 0);
        MsgBox(problem, vbExclamation);
        return;
    }
    for (const std::string& row : *rows)
        lstStudents.AddItem(row);
    lstStudents.setListIndex(-1);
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

bool FrmStudents::askName(const std::string& caption, const std::string& prompt) {
    frmAddStudent->setCaption(caption);
    frmAddStudent->Label2.setCaption(prompt);
    frmAddStudent->txtName.setText("");
    gAddStudentOK = 0;
    frmAddStudent->Show(vbModal);
    return gAddStudentOK != 0 && !gAddStudentName.empty();
}

void FrmStudents::AddStudent() {
    if (!askName("Add Student", "In the box below, enter name of student to add")) return;
    const std::string name = gAddStudentName;
    records::LockedOutcome outcome;
    switch (FileAddStudent(name, &outcome)) {
    case AddResult::ListFull:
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
    UpdateStudentList();
    SetButtonStates(1, 0, 0, 1);
}

void FrmStudents::EditStudent() {
    const int i = lstStudents.ListIndex();
    if (i < 0) {
        MsgBox("You must select a student from the class roster.");
        return;
    }
    const std::string row = lstStudents.List(i);
    const std::string oldName = Trim(platform::Left(row, kNameWidth));
    const int16_t number = FieldNumber(Right(row, 2));
    if (!askName("Edit Student Name", "In the box below, enter new name of student: " + oldName)) return;
    const std::string name = gAddStudentName;
    records::LockedOutcome outcome;
    switch (FileEditStudent(number, name, platform::Left(row, kNameWidth), &outcome)) {
    case NameChange::Failed:
        records::ShowRewriteFailure(kStudentsFile, outcome);
        break;
    case NameChange::ListChanged:
        ShowStudentListChanged(oldName);
        break;
    case NameChange::Done:
        if (loggedInAs(number, oldName)) gStudentName = NameField(name);
        break;
    }
    UpdateStudentList();
}

void FrmStudents::DeleteStudent() {
    const int i = lstStudents.ListIndex();
    if (i < 0) {
        MsgBox("You must select a student to delete from the class roster.");
        return;
    }
    const std::string row = lstStudents.List(i);
    const int16_t number = FieldNumber(Right(row, 2));
    const std::string seenName = platform::Left(row, kNameWidth);
    const std::string question = std::string("Are you sure you want to delete this student?") + kCrLf +
                                 kCrLf + seenName + kCrLf + kCrLf +
                                 "The student's records and diagnostic test results are erased too" +
                                 records::PendingGoesTooText(records::CountPendingOf(number)) + ".";
    if (MsgBox(question, vbYesNo | vbExclamation, "") != vbYes) {
        lstStudents.setListIndex(-1);
        SetButtonStates(1, 0, 0, 1);
        return;
    }
    const bool wasLoggedIn = loggedInAs(number, seenName);
    // One hold of the folder's lock from the check to the end: the row must still hold the student
    // the teacher chose, or the records of whoever holds the number now would go. The records, the
    // diagnostic result and what of theirs waits in the pending files (removed there, never written
    // first) go first: a student whose records could not be erased stays in the list,
    // and a number is never given out again while results of its last owner remain. What the erase
    // has to say waits until the lock is let go, and everything below is said after it.
    NameChange result = NameChange::Failed;
    records::LockedOutcome outcome;
    const records::LockedOutcome checked = [&] {
        const records::PendingWritesHeld held;
        return records::RunLocked([&](std::string& error) {
            const auto listed = StudentStillListed(number, seenName, error);
            if (!listed) return false;
            if (!*listed)
                result = NameChange::ListChanged;
            else if (EraseStudentData(number, 1))
                result = FileDeleteStudent(number, 1, seenName, &outcome);
            return true;
        });
    }();
    if (!checked.done)
        showUnreadable(checked);
    else if (result == NameChange::ListChanged)
        ShowStudentListChanged(Trim(seenName));
    else if (result == NameChange::Failed && !outcome.error.empty())
        MsgBox("The student's records and diagnostic test results were erased, but the file " +
                   kStudentsFile + " could not be written (" + outcome.error +
                   "), so the name stays in the list." + kCrLf + kCrLf + "Check that the " +
                   records::FolderWord() + " can be written to, then delete the student again.",
               vbOKOnly | vbExclamation);
    UpdateStudentList();
    if (result == NameChange::Done && wasLoggedIn)
        EndLogIn(Trim(seenName) + " was logged in and has been deleted from the student list.");
}

void FrmStudents::EraseAllStudents() {
    const std::string question = std::string("Are you sure you want to clear ALL student names?") + kCrLf +
                                 kCrLf +
                                 "The records and diagnostic test results of every student are erased too" +
                                 records::PendingGoesTooText(records::CountPendingOf(-1)) + ".";
    if (MsgBox(question, vbYesNo | vbExclamation, "") != vbYes) return;
    const bool erased = [] {
        const records::PendingWritesHeld held;
        return EraseStudentData(0, 2);
    }();
    if (!erased) return;
    records::LockedOutcome outcome;
    const bool cleared = FileDeleteStudent(0, 2, {}, &outcome) == NameChange::Done;
    if (!cleared) {
        records::ShowRewriteFailure(kStudentsFile, outcome);
        return;
    }
    lstStudents.Clear();
    SetButtonStates(1, 0, 0, 0);
    if (ListedStudentLoggedIn())
        EndLogIn(Trim(gStudentName) + " was logged in, and the student list has been cleared.");
}
