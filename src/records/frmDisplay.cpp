#include "records/frmDisplay.h"

#include "engine/globals.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "records/recordfiles.h"
#include "records/recordslist.h"
#include "records/reset.h"
#include "records/testwindows.h"

using namespace platform;
using testwindows::DesignLabel;
using testwindows::LabelLook;

platform::FormRef<FrmDisplay> frmDisplay;

namespace {
using namespace platform::colors;
const char* const kSortCaptions[] = {"", "Name", "Percent", "Date", "Lesson"};
const char* const kSortDirCaptions[] = {"", "Increasing", "Decreasing"};

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // The student whose records were listed last (-1 for all), for a change of sort to repeat,
    // and the check of the row they were chosen in, which the repeat makes again.
    int16_t gLastListedStudent = -1;
    RowCheck gLastRowCheck{};
    // The records window was closed because the row its student was chosen in no longer holds them.
    bool gListedStudentGone = false;
};
State state;

auto& gLastListedStudent = state.gLastListedStudent;
auto& gLastRowCheck = state.gLastRowCheck;

// Fills the working lists with the records of that student, sorted, and sets gRecordListCount.
// One student's records all carry the same name: a Name sort becomes the Date sort, before the
// keys are made, so the records are read once.
RecordsRead buildSortedList(int16_t student, const RowCheck& stillChosen) {
    std::string failure;
    const auto read = ReadRecordItems(student, failure, stillChosen);
    if (!read || read->studentGone) {
        gRecordListCount = 0;
        if (!read) MsgBox(failure, vbOKOnly | vbExclamation);
        return read ? RecordsRead::StudentGone : RecordsRead::Failed;
    }
    ReportReadProblems(*read);
    const int16_t n = int16_t(read->items.size());
    if (n > 0 && student != -1 && gSortField == 1) gSortField = 3;
    for (int16_t i = 1; i <= n; ++i) {
        gRecordListItems[i] = read->items[size_t(i - 1)];
        gRecordListKeys[i] = RecordSortKey(gRecordListItems[i], gSortField, i);
    }
    gRecordListCount = n;
    if (read->more)
        MsgBox("Only the newest " + std::to_string(kMaxRecordListItems) + " records are listed.",
               vbInformation);
    SortRecordList(gRecordListKeys, gRecordListItems, gSortDir, n);
    return RecordsRead::Done;
}

} // namespace

RecordsRead LoadStudentRecords(int16_t student, const RowCheck& stillChosen) {
    if (student == -99) {
        student = gLastListedStudent;
    } else {
        gLastListedStudent = student;
        gLastRowCheck = stillChosen;
        state.gListedStudentGone = false;
    }
    const RecordsRead read = buildSortedList(student, gLastRowCheck);
    if (read != RecordsRead::Done) return read;
    if (gRecordListCount == 0) {
        MsgBox("No records found.");
        return read;
    }
    if (student != -1) {
        // The Date sort is in force already: selecting its option lists nothing again.
        if (frmDisplay->optSort(1).Value()) frmDisplay->optSort(3).setValue(true);
        frmDisplay->optSort(1).setEnabled(false);
    }
    frmDisplay->showPassingPercent();
    ListBox& list = frmDisplay->lstRecords;
    list.Clear();
    for (int i = 1; i <= gRecordListCount; ++i)
        list.AddItem(FormatRecordLine(gRecordListItems[i]));
    return read;
}

bool ListedStudentGone() {
    return state.gListedStudentGone;
}

FrmDisplay::FrmDisplay()
    : lblName(*this), lblDate(*this), lblTopic(*this), lblActivity(*this), lblAttempted(*this),
      lblCorrect(*this), lblPercent(*this), lblGrade(*this), lblPassTest(*this), lblMinutes(*this),
      lstRecords(*this), Frame2(*this), optSort(Frame2, 1, 4), Frame3(*this), optSortDir(Frame3, 1, 2),
      lblPracticeGradeComment(*this), lblTestPassingGradeComment(*this), cmdOK(*this) {
    setClientSize(12615, 8160);
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    setBackColor(kGrey192);
    const LabelLook heading{{"MS Sans Serif", 8.25, true}, vbBlack, kGrey192, vbLeftJustify, true};
    // The two-line headings are as tall as two caption lines.
    DesignLabel(lblName, heading, 240, 300, 1935, 255, "Name");
    DesignLabel(lblDate, heading, 2280, 300, 855, 255, "Date");
    DesignLabel(lblTopic, heading, 3960, 300, 1455, 255, "Lesson");
    DesignLabel(lblActivity, heading, 6720, 300, 855, 255, "Activity");
    DesignLabel(lblAttempted, heading, 7800, 120, 645, 390, "Probs Att.");
    DesignLabel(lblCorrect, heading, 8520, 120, 645, 390, "Probs Corr.");
    DesignLabel(lblPercent, heading, 9240, 120, 525, 390, "Pct. Corr.");
    DesignLabel(lblGrade, heading, 9840, 120, 735, 390, "Practice Grade*");
    DesignLabel(lblPassTest, heading, 10800, 120, 735, 390, "Pass Test?**");
    DesignLabel(lblMinutes, heading, 11640, 315, 450, 255, "Mins.");
    lstRecords.Move(120, 600, 12375, 5820);
    lstRecords.setFont({"Courier New", 9.75, true});

    Frame2.Move(600, 6600, 4935, 735);
    Frame2.setCaption("Sort By:");
    for (int i = 1; i <= 4; ++i) {
        optSort(i).Move(240 + (i - 1) * 1140, 360, 1095, 255);
        optSort(i).setCaption(kSortCaptions[i]);
    }
    Frame3.Move(6360, 6600, 3855, 735);
    Frame3.setCaption("Sort Direction:");
    for (int i = 1; i <= 2; ++i) {
        optSortDir(i).Move(360 + (i - 1) * 1800, 360, 1455, 255);
        optSortDir(i).setCaption(kSortDirCaptions[i]);
    }
    // Selected before the handlers are wired: the design state lists nothing by itself.
    optSort(1).setValue(true);
    optSortDir(1).setValue(true);
    for (Frame* f : {&Frame2, &Frame3})
        f->setBackColor(kGrey192);
    optSort.forEach([](int, OptionButton& o) { o.setBackColor(kGrey192); });
    optSortDir.forEach([](int, OptionButton& o) { o.setBackColor(kGrey192); });

    lblPracticeGradeComment.Move(120, 7680, 6135, 255);
    lblTestPassingGradeComment.Move(6360, 7680, 4695, 255);
    for (Label* l : {&lblPracticeGradeComment, &lblTestPassingGradeComment})
        l->setBackColor(kGrey192);
    cmdOK.Move(11160, 7440, 1215, 495);
    cmdOK.setCaption("Close");

    optSort.onClick = [this](int i) { optSort_Click(int16_t(i)); };
    optSortDir.onClick = [this](int i) { optSortDir_Click(int16_t(i)); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmDisplay::Form_Load() {
    showPassingPercent();
    lblPracticeGradeComment.setCaption(
        " * - Practice grades are given when 5 or more problems are attempted ");
    // The options show the sort that the listing uses, also when a single student's listing
    // left the Date sort in force. Selecting the option in force lists nothing again.
    if (gSortField >= 1 && gSortField <= 4) optSort(gSortField).setValue(true);
    if (gSortDir >= 1 && gSortDir <= 2) optSortDir(gSortDir).setValue(true);
    platform::CenterForm(*this);
}

void FrmDisplay::showPassingPercent() {
    lblTestPassingGradeComment.setCaption(" ** - The passing grade for a test is " +
                                          std::to_string(gTestPassingPercent) + " percent ");
}

void FrmDisplay::optSort_Click(int16_t Index) {
    if (Index == gSortField) return;
    const int16_t before = gSortField;
    gSortField = Index;
    if (listAgain()) return;
    gSortField = before;
    optSort(before).setValue(true);
}

void FrmDisplay::optSortDir_Click(int16_t Index) {
    if (Index == gSortDir) return;
    const int16_t before = gSortDir;
    gSortDir = Index;
    if (listAgain()) return;
    gSortDir = before;
    optSortDir(before).setValue(true);
}

// A sort that could not read the records leaves the list as it was, and the options with it (false).
// A student whose row no longer holds them (another program deleted them and may have given the
// number to someone new) has nothing more shown: the window closes, and the window it was opened
// from tells the teacher.
bool FrmDisplay::listAgain() {
    const RecordsRead read = LoadStudentRecords(-99);
    if (read != RecordsRead::StudentGone) return read == RecordsRead::Done;
    state.gListedStudentGone = true;
    frmDisplay.Unload();
    return true;
}

void FrmDisplay::cmdOK_Click() {
    frmDisplay.Unload();
}

// Puts this module's globals back to their values at start-up.
void ResetDisplayWindowState() {
    state = State();
}
