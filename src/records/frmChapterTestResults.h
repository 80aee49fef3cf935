#pragma once
// The unit-test results window: every problem with its lesson, the correct and the given
// letter, in two panels of ten rows, the score, and a way into the review of each problem.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmChapterTestResults : public platform::Form {
  public:
    FrmChapterTestResults();
    void Form_Load() override;

    platform::Label lblTitle{*this};
    platform::Label lblChapterName{*this};
    platform::ControlArray<platform::Label> lblHdgLeft{*this, 1, 5};
    platform::ControlArray<platform::Label> lblHdgRight{*this, 1, 5};
    platform::PictureBox picLeft{*this};
    platform::PictureBox picRight{*this};
    // Rows 1 to 10 live in picLeft, 11 to 20 in picRight.
    platform::ControlArray<platform::Label> lblTestProbNo{*this};
    platform::ControlArray<platform::Label> lblLessonDesc{*this};
    platform::ControlArray<platform::Label> lblCorrectAns{*this};
    platform::ControlArray<platform::Label> lblYourAns{*this};
    platform::ControlArray<platform::Label> lblIsCorrect{*this};
    platform::ControlArray<platform::CommandButton> cmdReview{*this};
    platform::Label lblPercent{*this};
    platform::CommandButton cmdContinue{*this};

  private:
    void designPanel(platform::PictureBox& panel, platform::ControlArray<platform::Label>& headings,
                     double left);
    void designRow(int i);
    void showRow(int i, bool visible);
    void fillRow(int i);
    void cmdReview_Click(int16_t Index);
    void cmdContinue_Click();
};

extern platform::FormRef<FrmChapterTestResults> frmChapterTestResults;
