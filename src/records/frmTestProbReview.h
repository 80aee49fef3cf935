#pragma once
// The review window of one lesson-test or unit-test problem, shown over the problem as it was
// posed: the correct and the given letter, and the way to the worked explanation.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmTestProbReview : public platform::Form {
  public:
    FrmTestProbReview();
    void Form_Load() override;

    platform::PictureBox picHeading{*this};
    platform::Label lblHeading{picHeading};
    platform::Label lblTestProbNo1{*this};
    platform::Label lblTestProbNo2{*this};
    platform::Label lblCorrectAns1{*this};
    platform::Label lblCorrectAns2{*this};
    platform::Label lblYourAns1{*this};
    platform::Label lblYourAns2{*this};
    platform::CommandButton cmdExplanation{*this};
    platform::CommandButton cmdContinue{*this};

  private:
    void showAnswers(const char* heading, int16_t problem, const std::string& correct,
                     const std::string& given);
    void cmdExplanation_Click();
    void cmdContinue_Click();
};

extern platform::FormRef<FrmTestProbReview> frmTestProbReview;
