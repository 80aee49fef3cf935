#pragma once
// The teacher's window of stored diagnostic results: one row per Diag.dat record, by student
// name, and the buttons that display, print or erase the results of the selected student or
// of every listed student.
#include "platform/controls.h"
#include "platform/form.h"
#include "records/chosenrow.h"
#include "records/diagreport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The record of the row last chosen in the list.
extern std::string& gSelectedDiagRecord;

// The record part of a list row (from character 51 on); the program stops when it is not a
// whole record.
std::string DiagRowRecord(const std::string& row);

class FrmDiagnostics : public platform::Form {
  public:
    FrmDiagnostics();
    void Form_Load() override;
    void Form_Activate() override;

    void UpdateStudentList();
    void DisplayDiagnosticDataAll();
    void DisplayDiagnosticData();
    void PrintDiagnosticDataAll();
    void PrintDiagnosticData();
    void EraseDiagnosticDataAll();
    void EraseDiagnosticData();
    // For cmdAll(0..2) and cmdSelected(0..2): 0 disables, 1 enables, other values leave as is.
    void SetButtonStates(int16_t all0, int16_t all1, int16_t all2, int16_t sel0, int16_t sel1, int16_t sel2);
    int16_t SelectedStudentNumber();
    std::string SelectedStudentName();
    // After a command found that the chosen row no longer holds the student it showed (another
    // program deleted the student and gave the number to someone new): the list is read again and
    // the teacher is told, `nothingDone` saying what did not happen.
    void ReadListAgainAndSayStudentGone(const std::string& seenName, const std::string& nothingDone);
    // After a command found that Diag.dat no longer holds the results as the list showed them
    // (another program saved or erased one since): the list is read again and the teacher is told,
    // `whose` naming the results, `nothingDone` saying what did not happen.
    void ReadListAgainAndSayResultsChanged(const std::string& whose, const std::string& nothingDone);

    platform::Label Label1{*this};
    platform::ListBox lstStudents{*this};
    platform::ControlArray<platform::CommandButton> cmdSelected{*this, 0, 2};
    platform::ControlArray<platform::CommandButton> cmdAll{*this, 0, 2};
    platform::CommandButton cmdMenu{*this};

  private:
    void lstStudents_Click();
    void cmdAll_Click(int16_t Index);
    void cmdSelected_Click(int16_t Index);
    void cmdMenu_Click();
    std::string selectedRow();
    // The check that the chosen row still holds the student it showed.
    RowCheck chosenRowCheck();
    // The report of the chosen row's result, or of every row's (kAllDiagRecords), made by `report`
    // of the results Diag.dat holds for them now, read with their names under the same hold of the
    // folder's lock as the check that each of those rows still holds its student. When a row no
    // longer holds its student, or none of the results is left, nothing is reported; when some are
    // left out, the rest are. Either way the list is read again and the teacher told, `which` naming
    // the chosen row's result (empty for every row: the results left out are counted) and `done`
    // ("shown", "printed") what did not happen to them.
    void reportWhileRowsHold(const std::string& record,
                             const std::function<void(const std::vector<NamedResult>&)>& report,
                             const std::string& which, const std::string& done);
    // Reads the list again and chooses the row of that text, when the list has it.
    void readListAgainChoosing(const std::string& row);
    void displayResults(const std::string& caption, const std::string& record, const std::string& which);
    // `pdfWhose` names the PDF file made without a printer.
    void printResults(const std::string& record, const std::string& pdfWhose, const std::string& which);
};

extern platform::FormRef<FrmDiagnostics> frmDiagnostics;
