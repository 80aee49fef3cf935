/*
 * Runs the network log-in. Form_Load fills the class list from the class rows. Clicking a class
 * takes its number and test passing percent from its row, then reads that class's students into
 * gStudentList and lists them. Login needs both a class and a student chosen. It checks the
 * student number held inside the row and unscrambles the six-character password at the row's end,
 * refusing any password that cannot be typed. It then sets the class and student globals, asks for
 * the password when there is one, and loads the progress marks before the window closes. Read
 * failures go to failWithMessage with the problem text.
 */
#include "records/frmNetworkLogin.h"

#include "engine/globals.h"
#include "engine/text/strings.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "platform/stop.h"
#include "records/frmPassword.h"
#include "records/keyedlist.h"
#include "records/recordfiles.h"
#include "records/shelllinks.h"
#include "records/status.h"
#include "records/students.h"

using namespace platform;

platform::FormRef<FrmNetworkLogin> frmNetworkLogin;

namespace {

// A student row holds its two-character student number starting at this position, counted as Mid
// counts.
constexpr int kStudentNumberPos = 122;
// The stored password is the last six characters of a student row, kept in scrambled form.
constexpr int kPasswordWidth = 6;

// Every heading shares the same height of 255, a bold 8.25 font and centred text; only the
// position, width and caption differ.
void placeLabel(Label& label, double left, double top, double width, const char* caption) {
    label.Move(left, top, width, 255);
    label.setFont({"MS Sans Serif", 8.25, true});
    label.setAlignment(vbCenter);
    label.setCaption(caption);
}

} // namespace

FrmNetworkLogin::FrmNetworkLogin()
    : Label3(*this), lstClasses(*this), Label1(*this), Label4(*this), lstStudents(*this), Label2(*this),
      cmdLogin(*this), cmdSkip(*this) {
    setClientSize(8160, 5415);
    setCaption("Student Login");
    setControlBox(false);
    placeLabel(Label3, 240, 120, 3735, "CLASSES");
    lstClasses.Move(240, 420, 3735, 3600);
    placeLabel(Label1, 240, 4080, 3735, "First Select Your Class From The List Above");
    placeLabel(Label4, 4185, 120, 3735, "STUDENTS");
    lstStudents.Move(4185, 420, 3735, 3600);
    // One line is wider than the list: the label reaches a little past it on both sides.
    placeLabel(Label2, 4035, 4080, 4035, "Then Select Your Name in the Student List Above");
    for (ListBox* list : {&lstClasses, &lstStudents})
        list->setFont({"MS Sans Serif", 9.75, true});
    cmdLogin.Move(1800, 4680, 1815, 495);
    cmdLogin.setCaption("&Login");
    cmdLogin.setEnabled(false);
    cmdLogin.setDefault(true);
    cmdSkip.Move(4560, 4680, 1815, 495);
    cmdSkip.setCaption("&Skip Login");
    PrepareKeyedList(lstClasses);
    PrepareKeyedList(lstStudents);
    lstClasses.onClick = [this] { lstClasses_Click(); };
    lstStudents.onClick = [this] { lstStudents_Click(); };
    cmdLogin.onClick = [this] { cmdLogin_Click(); };
    cmdSkip.onClick = [this] { cmdSkip_Click(); };
}

void FrmNetworkLogin::Form_Load() {
    platform::CenterForm(*this);
    if (auto show = recordsLinks().showTitleWindow) show();
    ReadClasses();
    FillClassList();
}

void FrmNetworkLogin::ReadClasses() {
    // Reading the classes also forgets any chosen class, so a reload never keeps a class number
    // from before.
    gClassName.clear();
    gClassNum = 0;
    for (int i = 1; i <= kMaxClasses; ++i)
        gClassList[i].clear();
    std::string problem;
    const auto rows = ReadClassRows(problem);
    if (!rows) platform::failWithMessage(problem);
    classCount_ = int16_t(rows->size());
    // File row 0 lands in slot 1, which matches list index 0 plus one in lstClasses_Click and
    // cmdLogin_Click.
    for (int i = 1; i <= classCount_; ++i)
        gClassList[i] = (*rows)[size_t(i - 1)];
}

void FrmNetworkLogin::ReadStudents(int16_t classNum) {
    // Reading a class's students forgets any chosen student, because a new class replaces the
    // whole student list.
    gStudentName.clear();
    gStudentNum = 0;
    for (int i = 1; i <= kMaxStudents; ++i)
        gStudentList[i].clear();
    std::string problem;
    const auto rows = ReadNetworkStudentRows(classNum, problem);
    if (!rows) platform::failWithMessage(problem);
    studentCount_ = int16_t(rows->size());
    for (int i = 1; i <= studentCount_; ++i)
        gStudentList[i] = (*rows)[size_t(i - 1)];
}

void FrmNetworkLogin::FillClassList() {
    lstClasses.Clear();
    for (int i = 1; i <= classCount_; ++i)
        lstClasses.AddItem(gClassList[i]);
}

void FrmNetworkLogin::FillStudentList() {
    lstStudents.Clear();
    for (int i = 1; i <= studentCount_; ++i)
        lstStudents.AddItem(gStudentList[i]);
}

void FrmNetworkLogin::lstClasses_Click() {
    const int i = lstClasses.ListIndex();
    // A click that leaves no class selected changes nothing.
    if (i < 0) return;
    const std::string& row = gClassList[i + 1];
    // The class number is the last two characters of the class row. The test passing percent is
    // set as soon as a class is clicked, before any log-in.
    gClassNum = FieldNumber(Right(row, 2));
    gTestPassingPercent = ClassRowPassingPercent(row);
    // Switching class clears the student list, so no student is selected until the student clicks
    // a name again.
    ReadStudents(gClassNum);
    FillStudentList();
}

void FrmNetworkLogin::lstStudents_Click() {
    const int i = lstStudents.ListIndex();
    if (i >= 0 && !Trim(lstStudents.List(i)).empty()) cmdLogin.setEnabled(true);
}

void FrmNetworkLogin::cmdLogin_Click() {
    const int student = lstStudents.ListIndex();
    // Both indexes are checked together, because a student index alone could belong to a class
    // that is no longer chosen.
    const int klass = lstClasses.ListIndex();
    if (student < 0 || klass < 0) {
        MsgBox("You must first select a class and then\rselect your name");
        return;
    }
    const std::string& classRow = gClassList[klass + 1];
    const std::string& studentRow = gStudentList[student + 1];
    if (!StudentNumberUsable(Mid(studentRow, kStudentNumberPos, 2))) {
        ReportDamagedStudent();
        return;
    }
    // Right takes the six scrambled characters at the end of the row, and UnscramblePassword turns
    // them back into the password.
    const std::string password = UnscramblePassword(Right(studentRow, kPasswordWidth));
    // The password window accepts only A to Z and 0 to 9, and it raises lowercase letters to
    // capitals. A stored password holding any other character could never be entered, so the
    // log-in stops here.
    if (!PasswordTypeable(password)) {
        MsgBox(std::string("The password stored for this student cannot be typed: it holds characters ") +
                   "other than A - Z and 0 - 9.\r\n\r\nPlease ask your teacher to set the password again.",
               vbExclamation, "Password");
        return;
    }
    // Names are fixed-width fields at the start of each row; Left takes them with their padding.
    gClassName = platform::Left(classRow, kClassNameWidth);
    gClassNum = FieldNumber(Right(classRow, 2));
    gStudentName = platform::Left(studentRow, kNameWidth);
    gStudentNum = FieldNumber(Mid(studentRow, kStudentNumberPos, 2));
    gStudentPassword = password;
    // An empty password skips the prompt. The modal password window returns only after a correct
    // entry, because three failures end the program.
    if (!gStudentPassword.empty()) frmPassword->Show(vbModal);
    // The progress marks are read while the log-in is still on screen, so a wait shows there and
    // Cancel leaves the student at the log-in; a busy class folder never ends the program.
    if (!LoadLessonStatusAtLogIn()) {
        // The class number is kept because the class stays chosen in the list; the other log-in
        // globals go back to empty.
        gClassName.clear();
        gStudentName.clear();
        gStudentNum = 0;
        gClassNum = FieldNumber(Right(classRow, 2));
        return;
    }
    NoteListedLogIn();
    frmNetworkLogin.Unload();
}

void FrmNetworkLogin::cmdSkip_Click() {
    // Skipping clears every log-in global as well as turning record keeping off; the class passing
    // percent set by a click stays.
    gClassName.clear();
    gStudentName.clear();
    gClassNum = 0;
    gStudentNum = 0;
    gRecordKeepingEnabled = 0;
    frmNetworkLogin.Unload();
}
