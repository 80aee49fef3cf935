/*
 * Runs the single-user log-in window. Form_Load reads the student rows. When the file holds none,
 * it first shows the welcome window and then the student-name manager, both modally. It then reads
 * the file again with ReadStudents, so any names just added are listed. ReadStudents copies the
 * rows into the 1-based gStudentList, and FillStudentList shows them in the same order. A list row
 * at index i therefore matches gStudentList[i + 1]. Login checks the chosen row, sets the class
 * and student globals and loads the progress marks; Skip turns record keeping off.
 */
#include "records/frmLogin.h"

#include "engine/globals.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "records/frmStudents.h"
#include "records/frmWelcome.h"
#include "records/keyedlist.h"
#include "records/recordfiles.h"
#include "records/shelllinks.h"
#include "records/status.h"
#include "records/students.h"

using namespace platform;

platform::FormRef<FrmLogin> frmLogin;

namespace {

// Wraps the word Login in double quotes inside the instruction caption.
constexpr char kQuote = '"';

// The student list cannot be used: what is wrong with it, then the end of the program, since
// nobody can log in or be listed.
[[noreturn]] void failStudentsRead(const std::string& problem) {
    MsgBox(problem, vbOKOnly | vbCritical);
    platform::EndProgram(0);
}

} // namespace

FrmLogin::FrmLogin()
    : picInstructions(*this), lblInstructions(picInstructions), lstStudents(*this), cmdLogin(*this),
      cmdSkip(*this) {
    setClientSize(5415, 5655);
    setCaption("Student Login");
    setControlBox(false);
    picInstructions.Move(240, 240, 4935, 855);
    picInstructions.setBackColor(vbWhite);
    lblInstructions.Move(120, 90, 4635, 615);
    lblInstructions.setBackColor(vbWhite);
    lblInstructions.setFont({"MS Sans Serif", 9.75, true});
    lblInstructions.setWordWrap(true);
    lblInstructions.setCaption(
        std::string("In order to keep records for a student, select the student's name and click ") + kQuote +
        "Login" + kQuote + ".");
    lstStudents.Move(240, 1320, 4935, 3210);
    lstStudents.setFont(kLogInListFont);
    cmdLogin.Move(600, 4800, 1815, 495);
    cmdLogin.setCaption("&Login");
    cmdLogin.setEnabled(false);
    cmdLogin.setDefault(true);
    cmdSkip.Move(3000, 4800, 1815, 495);
    cmdSkip.setCaption("&Skip Login");
    PrepareKeyedList(lstStudents);
    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdLogin.onClick = [this] { cmdLogin_Click(); };
    cmdSkip.onClick = [this] { cmdSkip_Click(); };
}

void FrmLogin::Form_Load() {
    platform::CenterForm(*this);
    // The title window is shown only when a show hook has been set in recordsLinks.
    if (auto show = recordsLinks().showTitleWindow) show();
    std::string problem;
    // This first read only decides whether the file is empty; a file that cannot be read ends the
    // program before any window is shown.
    const auto rows = ReadStudentRows(problem);
    if (!rows) failStudentsRead(problem);
    if (rows->empty()) {
        frmWelcome->Show(vbModal);
        frmStudents->Show(vbModal);
    }
    ReadStudents();
    FillStudentList();
}

void FrmLogin::ReadStudents() {
    for (int i = 1; i <= kMaxStudents; ++i)
        gStudentList[i].clear();
    std::string problem;
    const auto rows = ReadStudentRows(problem);
    if (!rows) failStudentsRead(problem);
    // rowCount_ bounds FillStudentList; file row 0 lands in slot 1, so three rows fill slots 1 to
    // 3.
    rowCount_ = int16_t(rows->size());
    for (int i = 1; i <= rowCount_; ++i)
        gStudentList[i] = (*rows)[size_t(i - 1)];
}

void FrmLogin::FillStudentList() {
    lstStudents.Clear();
    for (int i = 1; i <= rowCount_; ++i)
        lstStudents.AddItem(gStudentList[i]);
    // No row is selected after filling, so the student must click a name before Login does
    // anything.
    lstStudents.setListIndex(-1);
}

void FrmLogin::lstStudents_Click() {
    const int i = lstStudents.ListIndex();
    // A blank row never enables Login; once enabled, the button stays enabled for the rest of the
    // window's life.
    if (i >= 0 && !Trim(lstStudents.List(i)).empty()) cmdLogin.setEnabled(true);
}

void FrmLogin::cmdLogin_Click() {
    const int i = lstStudents.ListIndex();
    if (i < 0) {
        MsgBox("Be sure to select a student before clicking the LOGIN button", vbExclamation,
               "Login Warning");
        return;
    }
    // The list is not sorted, so list index i is file row i: the third name, i = 2, reads slot 3.
    const std::string row = gStudentList[i + 1];
    // The student number is the last two characters of the row; a row whose number is not usable
    // is reported and nobody is logged in.
    if (!StudentNumberUsable(Right(row, 2))) {
        ReportDamagedStudent();
        return;
    }
    // A single-user log-in always uses the fixed class "Non-Network" with number 99.
    gClassName = "Non-Network";
    gClassNum = 99;
    gStudentName = NameField(row);
    gStudentNum = FieldNumber(Right(row, 2));
    // The progress marks are read while the log-in is still on screen, so a wait shows there and
    // Cancel leaves the student at the log-in.
    if (!LoadLessonStatusAtLogIn()) {
        // Cancel puts every log-in global back to its logged-out value, so no half-finished log-in
        // is left.
        gClassName.clear();
        gClassNum = 0;
        gStudentName.clear();
        gStudentNum = 0;
        return;
    }
    NoteListedLogIn();
    frmLogin.Unload();
}

void FrmLogin::cmdSkip_Click() {
    // Skipping leaves the student globals as they were and only turns record keeping off.
    gRecordKeepingEnabled = 0;
    frmLogin.Unload();
}
