#pragma once
// The records window: the activity records of one student or of all students, one line per
// record, sorted as the teacher chooses. Each change of sort reads the records file again.
#include "platform/controls.h"
#include "platform/form.h"
#include "records/recordslist.h"

#include <cstdint>

class FrmDisplay : public platform::Form {
  public:
    FrmDisplay();
    void Form_Load() override;
    // The note under the list names the passing percent in force.
    void showPassingPercent();

    platform::Label lblName;
    platform::Label lblDate;
    platform::Label lblTopic;
    platform::Label lblActivity;
    platform::Label lblAttempted;
    platform::Label lblCorrect;
    platform::Label lblPercent;
    platform::Label lblGrade;
    platform::Label lblPassTest;
    platform::Label lblMinutes;
    platform::ListBox lstRecords;
    platform::Frame Frame2;
    platform::ControlArray<platform::OptionButton> optSort;
    platform::Frame Frame3;
    platform::ControlArray<platform::OptionButton> optSortDir;
    platform::Label lblPracticeGradeComment;
    platform::Label lblTestPassingGradeComment;
    platform::CommandButton cmdOK;

  private:
    void optSort_Click(int16_t Index);
    void optSortDir_Click(int16_t Index);
    void cmdOK_Click();
    // The records listed again in the sort now chosen; false when they could not be read.
    bool listAgain();
};

extern platform::FormRef<FrmDisplay> frmDisplay;

// Lists the records of one student, of all students (-1), or as last time (-99) in the records
// window, sorted by gSortField and gSortDir; "No records found." when none match. A single
// student's list is never sorted by name: it switches to the Date sort. The window is left as it
// was when the records could not be read (the message says why), and when `stillChosen`, asked
// under the same hold of the lock as the reading, says that the row the student was chosen in no
// longer holds them. A listing as last time asks the last listing's check again.
RecordsRead LoadStudentRecords(int16_t student, const RowCheck& stillChosen = {});
// Whether the records window of the last listing was closed on a change of sort because the row
// its student was chosen in no longer holds them (nothing has been said: the opener tells).
bool ListedStudentGone();
