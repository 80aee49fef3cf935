#include "records/frmAddStudent.h"

#include "platform/codepage.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/frmStudents.h"
#include "records/recordfiles.h"
#include "records/reset.h"
#include "records/sharedfolder.h"
#include "records/students.h"

#include <QLineEdit>

using namespace platform;

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gAddStudentOK = 0;
    std::string gAddStudentName{};
    int16_t gAddStudentRenaming = -1;
};
State state;

} // namespace

int16_t& gAddStudentOK = state.gAddStudentOK;
std::string& gAddStudentName = state.gAddStudentName;
int16_t& gAddStudentRenaming = state.gAddStudentRenaming;
platform::FormRef<FrmAddStudent> frmAddStudent;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr char kQuote = '"';

// The typed name as code-page bytes, or nothing when a character has no byte there (the student
// file holds one byte per character, and other programs read it that way).
std::optional<std::string> typedName(const TextBox& box) {
    const auto* edit = qobject_cast<const QLineEdit*>(box.widget());
    return edit ? toCp1252(edit->text()) : std::optional<std::string>(box.Text());
}

// Where the first character typed that the student file cannot hold stands, in words the message
// can carry (the message, like the file, cannot show that character itself).
std::string unstorablePlace(const TextBox& box) {
    const auto* edit = qobject_cast<const QLineEdit*>(box.widget());
    const QString text = edit ? edit->text() : QString();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!toCp1252(text.mid(i, text[i].isHighSurrogate() ? 2 : 1)))
            return i == 0 ? std::string("The first character of the name")
                          : "The character after " + (kQuote + toCp1252Lossy(text.left(i)) + kQuote);
    return "A character of the name";
}

bool hasControlCharacter(const std::string& name) {
    for (char ch : name)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) return true;
    return false;
}

// Whether a row of the list shown gives that name to another student (NamesClash).
bool listGivesName(const std::string& name) {
    const ListBox& list = frmStudents->lstStudents;
    for (int i = 0; i < list.ListCount(); ++i) {
        const std::string row = list.List(i);
        if (FieldNumber(Right(row, 2)) != gAddStudentRenaming && NamesClash(row, name)) return true;
    }
    return false;
}

// Whether the name is another student's: a row of the list shown gives it, and the student file
// still does, read under the folder's lock by the rule of the add or rename that writes the name (the
// list may be older than a rename or delete elsewhere; that write checks the name once more). A name
// the file has and the list lacks goes on to that write too, which refuses it once it has read the
// list again, so a refusal always names a name the list shows. Nothing, once the teacher has been
// told why, when the file cannot be read: neither a refusal nor a go-ahead would be true.
std::optional<bool> nameTaken(const std::string& name) {
    if (name.empty() || !listGivesName(name)) return false;
    std::string problem;
    const auto given = NameInStudentFile(name, gAddStudentRenaming, problem);
    if (!given) records::SayWhenFolderFree(problem, vbOKOnly | vbExclamation);
    return given;
}

} // namespace

FrmAddStudent::FrmAddStudent()
    : txtName(*this), Label1(*this), Label2(*this), cmdOK(*this), cmdCancel(*this) {
    setClientSize(5400, 2295);
    setControlBox(false);
    Label2.Move(240, 120, 4920, 495);
    Label2.setFont({"MS Sans Serif", 8.25, true});
    Label2.setWordWrap(true);
    txtName.Move(240, 720, 3615, 405);
    txtName.setFont({"Arial", 12, false});
    txtName.setMaxLength(kNameWidth);
    // Two lines: "(Max 21" over "characters)", level with the name box.
    Label1.Move(3960, 735, 1335, 405);
    Label1.setCaption("(Max 21 characters)");
    cmdOK.Move(1080, 1500, 1215, 435);
    cmdOK.setCaption("OK");
    cmdOK.setDefault(true);
    cmdCancel.Move(3000, 1500, 1215, 435);
    cmdCancel.setCaption("Cancel");
    cmdCancel.setCancel(true);
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void FrmAddStudent::Form_Load() {
    platform::CenterForm(*this);
}

void FrmAddStudent::cmdOK_Click() {
    const auto name = typedName(txtName);
    if (!name) {
        MsgBox(unstorablePlace(txtName) +
                   " cannot be stored in the student file, which holds the letters of Western European "
                   "languages only." +
                   kCrLf + kCrLf +
                   "Please type a letter that it can hold in its place (for example, L for a letter L with a "
                   "stroke).",
               vbExclamation, "");
        return;
    }
    if (hasControlCharacter(*name)) {
        MsgBox(std::string("A student name cannot hold tabs, line breaks or other control characters.") +
                   kCrLf + kCrLf + "Please type the name again.",
               vbExclamation, "");
        return;
    }
    gAddStudentName = Trim(*name);
    const auto taken = nameTaken(gAddStudentName);
    // A file that could not be read has been said with its cause; the dialog stays for another try.
    if (!taken) return;
    if (*taken) {
        MsgBox("Another student already has the name " + (kQuote + gAddStudentName + kQuote) + "." + kCrLf +
                   kCrLf + "Please try another name.",
               vbExclamation, "");
        return;
    }
    gAddStudentOK = -1;
    frmAddStudent.Unload();
}

void FrmAddStudent::cmdCancel_Click() {
    gAddStudentOK = 0;
    frmAddStudent.Unload();
}

// Puts this module's globals back to their values at start-up.
void ResetAddStudentState() {
    state = State();
}
