#pragma once
// The unit test's start window: the student chooses how many problems to take from each
// lesson of the unit, then begins the test or goes back to the menu.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmChapterTestStart : public platform::Form {
  public:
    FrmChapterTestStart();
    void Form_Load() override;

    platform::Label lblTitle{*this};
    platform::Label lblChapterName{*this};
    platform::Label lblNumberofProbsPerLesson{*this};
    platform::Frame fraNumberOfProbs{*this};
    platform::ControlArray<platform::OptionButton> optNumProbs{fraNumberOfProbs, 1, 3};
    platform::Label lblNumberOfLessons{*this};
    platform::Label lblNum1{*this};
    platform::Label lblNumberOfProbsOnTest{*this};
    platform::Label lblNum2{*this};
    platform::CommandButton cmdCancel{*this};
    platform::CommandButton cmdStart{*this};

  private:
    void optNumProbs_Click(int16_t Index);
    void cmdStart_Click();
    void cmdCancel_Click();
};

extern platform::FormRef<FrmChapterTestStart> frmChapterTestStart;
