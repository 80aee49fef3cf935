#include "records/frmStudents.h"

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
    const auto rows = ReadStudentRows();
    if (!rows) MsgBox("Failed in attempt to read file STUDENTS.DAT", vbExclamation);
    if (rows)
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
    records::ReportPendingWritten();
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
    if (!FileEditStudent(number, name, &outcome)) records::ShowRewriteFailure(kStudentsFile, outcome);
    records::ReportPendingWritten();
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
    const std::string question = std::string("Are you sure you want to delete this student?") + kCrLf +
                                 kCrLf + platform::Left(row, kNameWidth);
    if (MsgBox(question, vbYesNo | vbExclamation, "") != vbYes) {
        lstStudents.setListIndex(-1);
        SetButtonStates(1, 0, 0, 1);
        return;
    }
    // The records and the diagnostic result go first: a student whose records could not be erased
    // stays in the list, and a number is never given out again while results of its last owner
    // remain.
    records::LockedOutcome outcome;
    if (EraseStudentData(number, 1) && !FileDeleteStudent(number, 1, &outcome))
        MsgBox("The student's records and diagnostic test results were erased, but the file " +
                   kStudentsFile + " could not be written (" + outcome.error +
                   "), so the name stays in the list." + kCrLf + kCrLf + "Check that the " +
                   records::FolderWord() + " can be written to, then delete the student again.",
               vbOKOnly | vbExclamation);
    records::ReportPendingWritten();
    UpdateStudentList();
}

void FrmStudents::EraseAllStudents() {
    const std::string question = std::string("Are you sure you want to clear ALL student names?") + kCrLf +
                                 kCrLf +
                                 "The records and diagnostic test results of every student are erased too.";
    if (MsgBox(question, vbYesNo | vbExclamation, "") != vbYes) return;
    if (!EraseStudentData(0, 2)) return;
    records::LockedOutcome outcome;
    const bool cleared = FileDeleteStudent(0, 2, &outcome);
    records::ReportPendingWritten();
    if (!cleared) {
        records::ShowRewriteFailure(kStudentsFile, outcome);
        return;
    }
    lstStudents.Clear();
    SetButtonStates(1, 0, 0, 0);
}
