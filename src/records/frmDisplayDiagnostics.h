#pragma once
// The window that shows diagnostic reports in a scrolling list, in a fixed-pitch font so that
// the report's columns line up.
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>

class FrmDisplayDiagnostics : public platform::Form {
  public:
    FrmDisplayDiagnostics();
    void Form_Load() override;

    platform::Label lblHeading{*this};
    platform::ListBox lstRecords{*this};
    platform::CommandButton cmdOK{*this};

  private:
    void cmdOK_Click();
};

extern platform::FormRef<FrmDisplayDiagnostics> frmDisplayDiagnostics;
