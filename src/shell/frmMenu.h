#pragma once
// The main menu: the start-up window, which logs the student in, lists the units and their
// lessons, starts lessons and tests, and opens the records and information windows.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

// Program-wide settings set at start-up (the data folder gDataPath lives with the records).
extern int16_t& gShowProgressCodes;
extern int16_t& gMenuActivated;

class FrmMenu : public platform::Form {
  public:
    FrmMenu();

    void Form_Load() override;
    void Form_Activate() override;
    // Back from another program's window, or restored after it was minimised: the log-in is
    // checked as when the menu shows again, since another program may have changed the records
    // meanwhile.
    void Form_Reactivate() override;
    void Form_KeyPress(int16_t& keyAscii) override;
    void Form_Unload(int16_t& cancel) override;

    // Fills the lesson side for the unit selected in the unit list.
    void DisplayLessonData();
    // Shows the passing percent that test records are judged by.
    void ShowTestPassingPercent();
    // Opens the log-in window of the mode again when the log-in has ended (the student left the
    // student list, or said the name now under their number is not theirs), and shows the menu as
    // the new log-in leaves it.
    void LogInAgainIfAsked();
    // As the menu shows again: checks the student logged in from the list as the record writers
    // do before a save (a student deleted by any program ends the session here, with the same
    // message; a renamed one is asked whether the new name is theirs), then LogInAgainIfAsked.
    // The progress marks are read again from the records when the session went on under another
    // name, or a record of this session was not saved after all.
    void CheckLogIn();

    platform::MenuItem& mnuFile;
    platform::MenuItem& mnuFileExit;
    platform::MenuItem& mnuRecords;
    platform::MenuItem& mnuRecordsStudents;
    platform::MenuItem& mnuRecordsSeparator1;
    platform::MenuItem& mnuRecordsRecords;
    platform::MenuItem& mnuRecordsSeparator2;
    platform::MenuItem& mnuRecordsSessionSee;
    platform::MenuItem& mnuRecordsSessionClear;
    platform::MenuItem& mnuRecordsSeparator3;
    platform::MenuItem& mnuRecordsProgress;
    platform::MenuItem& mnuDiagnostics;
    platform::MenuItem& mnuDiagnosticsTest;
    platform::MenuItem& mnuDiagnosticsSeparator1;
    platform::MenuItem& mnuDiagnosticsResults;
    platform::MenuItem& mnuHelp;
    platform::MenuItem& mnuHelpProgramOverview;
    platform::MenuItem& mnuHelpSeparator1;
    platform::MenuItem& mnuHelpProgramTour;
    platform::MenuItem& mnuHelpSeparator2;
    platform::MenuItem& mnuHelpTechSupport;
    platform::MenuItem& mnuHelpSeparator3;
    platform::MenuItem& mnuHelpAbout;

    platform::ControlArray<platform::Label> Label1{*this, 1, 3};
    platform::Label lblProgramMenu{*this};
    platform::Label lblStudent{*this};
    platform::PictureBox picBackingLeft{*this};
    platform::PictureBox picUnits{*this};
    platform::ListBox lstChapter{picUnits};
    platform::PictureBox picBackingRight{*this};
    platform::PictureBox picLessons1{*this};
    platform::PictureBox picLessons12{static_cast<platform::Container&>(picLessons1)};
    platform::Label lblLessons1{picLessons12};
    platform::Label lblLessons2{picLessons12};
    platform::Label lblLessons3{picLessons12};
    platform::PictureBox picLessons11{static_cast<platform::Container&>(picLessons1)};
    platform::ListBox lstLesson{picLessons11};
    platform::PictureBox picProgress2{static_cast<platform::Container&>(picLessons1)};
    platform::Label lblLessons4{picLessons1};
    platform::Label lblLessons5{picLessons1};
    platform::LineControl linLessons1{picLessons1};
    platform::LineControl linLessons2{picLessons1};
    platform::PictureBox picProgress1{*this};
    platform::PictureBox picLegend{*this};
    platform::Label lblTestPassPercent{*this};
    platform::PictureBox picInstructions{*this};
    platform::Label lblInstructions{picInstructions};
    platform::CommandButton cmdStart{*this};

  private:
    void completeDesign();
    void designTitles();
    void designLists();
    void designProgressAndInstructions();
    void wireHandlers();
    void enableMenusForMode();
    void showLogIn();
    void noteMarksRead();
    void rereadMarksIfStale();
    void FillUnitList();

    void lstChapter_Click();
    void lstLesson_DblClick();
    void cmdStart_Click();
    void mnuFileExit_Click();
    void mnuRecordsStudents_Click();
    void mnuRecordsRecords_Click();
    void mnuRecordsSessionSee_Click();
    void mnuRecordsSessionClear_Click();
    void mnuRecordsProgress_Click();
    void mnuDiagnosticsTest_Click();
    void mnuDiagnosticsResults_Click();
    void mnuHelpProgramOverview_Click();
    void mnuHelpProgramTour_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpAbout_Click();

    bool designed_ = false;
};

extern platform::FormRef<FrmMenu> frmMenu;
