#pragma once
// The student-name manager of single-user mode: adds, renames and deletes students, or clears
// the whole list. Each command writes the student file at once and reloads the list.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

class FrmStudents : public platform::Form {
  public:
    FrmStudents();
    void Form_Load() override;

    void UpdateStudentList();
    void AddStudent();
    void EditStudent();
    void DeleteStudent();
    void EraseAllStudents();
    // 1 enables, 0 disables, any other value leaves the button as it is.
    void SetButtonStates(int16_t add, int16_t edit, int16_t del, int16_t clear);

    platform::ControlArray<platform::Label> Label1;
    platform::ListBox lstStudents;
    platform::ControlArray<platform::CommandButton> cmdStudent;
    platform::CommandButton cmdMenu;

  private:
    void lstStudents_Click();
    void cmdStudent_Click(int16_t Index);
    // Opens the name dialog for a new student, or to rename the student of that number; true when it
    // returned a name that was not refused.
    bool askName(const std::string& caption, const std::string& prompt, int16_t renaming = -1);
    // Another program gave the name to a student since the list was shown (`nameNow`, as the list
    // holds it): nothing was written; the list is read again, then the teacher is told.
    void readListAgainAndSayNameTaken(const std::string& nameNow);
};

extern platform::FormRef<FrmStudents> frmStudents;
