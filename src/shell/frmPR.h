#pragma once
// The lesson window. Every lesson, test and the documentation lesson runs in it: lessons print
// and draw on its panels and boxes, and its handlers only set the shared pause-protocol flags
// that the running lesson reads after each pause.
#include "engine/surfaces.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmPR : public platform::Form {
  public:
    FrmPR();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancel) override;
    void Form_Paint() override;
    void Form_KeyPress(int16_t& keyAscii) override;
    void Form_QueryUnload(int16_t& cancel) override;

    // The two procedures lessons call, with the same guards as a click.
    void picNav_Click(int16_t Index);
    void cmdNavigate_Click(int16_t Index);

    // Menu bar.
    platform::MenuItem& mnuFile;
    platform::MenuItem& mnuFileRestart;
    platform::MenuItem& mnuFileReturn;
    platform::MenuItem& mnuFileSeparator1;
    platform::MenuItem& mnuFileExit;
    platform::MenuItem& mnuHelp;
    platform::MenuItem& mnuHelpProgramOverview;
    platform::MenuItem& mnuHelpSeparator1;
    platform::MenuItem& mnuHelpTechSupport;
    platform::MenuItem& mnuHelpSeparator2;
    platform::MenuItem& mnuHelpAbout;

    // The lesson panel and what it holds.
    platform::PictureBox pnlLesson{*this};
    platform::ControlArray<platform::Label> lblProblemOptions{pnlLesson, 0, 6};

    // Navigation, sections and screen numbers.
    platform::ControlArray<platform::CommandButton> cmdNavigate{*this, 0, 10};
    platform::Frame fraNav{*this};
    platform::ControlArray<platform::PictureBox> picNav{fraNav, 1, 4};
    platform::ControlArray<platform::PictureBox> picHoldImage{*this, 1, 12};
    platform::PictureBox picScreenBox{*this};
    platform::ControlArray<platform::PictureBox> picScreenNum{picScreenBox, 1, 9};
    platform::Label lblScreenNumber{*this};

    // Animation speed.
    platform::Frame fraAnimSpeed{*this};
    platform::ControlArray<platform::OptionButton> optAnimSpeed{fraAnimSpeed, 1, 3};

    // Answers and scores.
    platform::ControlArray<platform::CommandButton> cmdAnswer{*this, 0, 4};
    platform::ControlArray<platform::PictureBox> picAnswer{*this, 1, 5};
    platform::Label lblSelect{*this};
    platform::Label lblPracticeResults{*this};
    platform::Label lblTestProbNo1{*this};
    platform::Label lblTestProbNo2{*this};

    // Overlays of the text engine and the drawing routines.
    platform::PictureBox picWiperBox{*this};
    platform::PictureBox picWiperBox2{*this};
    platform::ControlArray<platform::PictureBox> picCommentBox{*this, 1, 5};
    platform::ControlArray<platform::PictureBox> picGraph2D{*this, 1, 5};
    platform::ControlArray<platform::PictureBox> picNotes{*this, 1, 5};
    // Each label lives in the notes frame of the same index.
    platform::ControlArray<platform::Label> lblNotes{*this};
    platform::PictureBox picPrintCellBox{*this};
    platform::ControlArray<platform::PictureBox> picPrintCell{picPrintCellBox, 1, 12};
    platform::ControlArray<platform::Label> lblPrintCell{picPrintCellBox, 1, 6};
    platform::ControlArray<platform::PictureBox> picGalleryImage{*this, 0, 5};

    // Rules and hints.
    platform::PictureBox picRules1{*this};
    platform::Label lblRules1{picRules1};
    platform::ListBox lstRules1{picRules1};
    platform::CommandButton cmdShowRulesandReminders{*this};
    platform::CommandButton cmdShowRulesAndHints{*this};
    platform::CommandButton cmdHidden{*this};

    // Documentation lesson and measuring.
    platform::ListBox lstDrawingSubs{*this};
    platform::PictureBox picTextWidth{*this};
    platform::Label lblStudent{*this};

    // Kept from the design; never shown.
    platform::ControlArray<platform::PictureBox> picTrigFunctions{*this, 1, 8};
    platform::PictureBox picGeoProof1{*this};
    platform::PictureBox picGeoProofOptions{*this};
    platform::ControlArray<platform::Label> lblGeoProofChoices{*this, 1, 2};
    platform::PictureBox picPreviousScreenImage1{*this};
    platform::PictureBox picPreviousScreenImage2{*this};
    platform::PictureBox picRestartScreenImage1{*this};
    platform::PictureBox picRestartScreenImage2{*this};

    // The controls above as the engine draws on them.
    LessonSurfaces surfaces;

  private:
    LessonSurfaces designSurfaces();
    void designNavigation();
    void designAnswers();
    void designOverlays();
    void designSidePanels();
    void designHiddenExtras();
    void wireHandlers();
    void applyLayout();

    void picScreenNum_Click(int16_t Index);
    void pnlLesson_Click();
    void cmdAnswer_Click(int16_t Index);
    void picAnswer_Click(int16_t Index);
    void optAnimSpeed_Click(int16_t Index);
    void cmdShowRulesandReminders_Click();
    void cmdShowRulesAndHints_Click();
    void lstRules1_Click();
    void lstRules1_GotFocus();
    void lstDrawingSubs_Click();
    void mnuFileRestart_Click();
    void mnuFileReturn_Click();
    void mnuFileExit_Click();
    void mnuHelpProgramOverview_Click();
    void mnuHelpTechSupport_Click();
    void mnuHelpAbout_Click();

    // The leave sequence of Return to Menu and Esc; false when the student kept a test.
    bool leaveLesson();
};

extern platform::FormRef<FrmPR> frmPR;
