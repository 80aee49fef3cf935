#pragma once
// The teacher's window for the activity records in single-user mode: displays, prints or
// erases the records of all students or of the student chosen in the list, and sets the test
// passing percent.
#include "platform/controls.h"
#include "platform/form.h"
#include "records/chosenrow.h"

#include <cstdint>
#include <string>

class FrmRecords : public platform::Form {
  public:
    FrmRecords();
    void Form_Load() override;

    void DisplayAll();
    void DisplayRecords();
    void PrintAll();
    void PrintRecords();
    void EraseAll();
    void EraseRecords();
    void UpdateStudentList();
    // After a command found that the chosen row no longer holds the student it showed (another
    // program deleted the student and gave the number to someone new): the list is read again, the
    // selected-student buttons wait for a new choice, and the teacher is told, `nothingDone` saying
    // what did not happen.
    void ReadListAgainAndSayStudentGone(const std::string& seenName, const std::string& nothingDone);
    // Enables (1) or disables (0) cmdAll(1..3) and cmdSelected(1..3) in that order; any other
    // value leaves its button as it is.
    void SetButtonStates(int16_t all1, int16_t all2, int16_t all3, int16_t sel1, int16_t sel2, int16_t sel3);

    platform::Label Label1;
    platform::ListBox lstStudents;
    platform::Frame Frame1;
    platform::ControlArray<platform::OptionButton> optTestPassingPercent;
    platform::ControlArray<platform::CommandButton> cmdAll;
    platform::ControlArray<platform::CommandButton> cmdSelected;
    platform::CommandButton cmdMenu;

  private:
    void cmdMenu_Click();
    void lstStudents_Click();
    void cmdAll_Click(int16_t Index);
    void cmdSelected_Click(int16_t Index);
    void optTestPassingPercent_Click(int16_t Index);
    int16_t selectedNumber() const;
    std::string selectedName() const;
    // The check that the chosen row still holds the student it showed.
    RowCheck chosenRowCheck() const;
};

extern platform::FormRef<FrmRecords> frmRecords;
