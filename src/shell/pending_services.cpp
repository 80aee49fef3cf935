// TEMPORARY stand-ins; see pending_services.h. Each does the least that lets the shell run.
#include "shell/pending_services.h"

#include "engine/globals.h"

namespace pending {

int16_t gExampleRepeat = 0;
int16_t gExampleRepeatCount = 0;

void ChapterTestLesson() {
    gChapterTest = 0;
    gReturnToMenu = 1;
    gNavRequest = 0;
}

WindowStandIn::WindowStandIn(const std::string& caption) {
    setCaption(caption);
    Move(0, 0, 6000, 4000);
}

#if !__has_include("records/frmRecords.h")
platform::FormRef<FrmRecords> frmRecords;
#endif
#if !__has_include("records/frmDiagnostics.h")
platform::FormRef<FrmDiagnostics> frmDiagnostics;
#endif

} // namespace pending
