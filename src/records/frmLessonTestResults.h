#pragma once
// The lesson-test results window: the five problems with the correct and the given letter,
// the score, and a way into the review of each problem.
#include "engine/dispatch.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

// "Percent Correct: 60% (3 out of 5)" for three right answers.
std::string LessonTestScoreLine(int16_t correct);

class FrmLessonTestResults : public platform::Form {
  public:
    FrmLessonTestResults();
    void Form_Load() override;

    platform::Label lblTitle{*this};
    platform::Label lblLessonName{*this};
    platform::ControlArray<platform::Label> Label1{*this, 1, 4};
    platform::PictureBox Picture1{*this};
    platform::ControlArray<platform::Label> lblTestProbNo{Picture1, 1, 5};
    platform::ControlArray<platform::Label> lblCorrectAns{Picture1, 1, 5};
    platform::ControlArray<platform::Label> lblYourAns{Picture1, 1, 5};
    platform::ControlArray<platform::Label> lblIsCorrect{Picture1, 1, 5};
    platform::ControlArray<platform::CommandButton> cmdReview{Picture1, 1, 5};
    platform::Label lblPercent{*this};
    platform::CommandButton cmdContinue{*this};

  private:
    void designRows();
    void cmdReview_Click(int16_t Index);
    void cmdContinue_Click();
};

extern platform::FormRef<FrmLessonTestResults> frmLessonTestResults;
