#include "links.h"

#include "docs/DocsLesson.h"
#include "engine/surfaces.h"
#include "lessons/registry.h"
#include "records/diagfile.h"
#include "records/recordfiles.h"
#include "records/shelllinks.h"
#include "shell/RunLesson.h"
#include "shell/frmCorrect.h"
#include "shell/frmLogo.h"
#include "shell/frmMenu.h"
#include "shell/frmPR.h"

namespace {

// The engine reaches the lesson window, the feedback dialog and the record files.
void linkEngine() {
    EngineLinks& links = engineLinks();
    links.surfaces = []() -> LessonSurfaces& { return frmPR->surfaces; };
    links.savePracticeRecord = SavePracticeRecord;
    links.saveTestRecord = SaveTestRecord;
    links.saveDiagnosticRecord = SaveDiagnosticRecord;
    links.showVerdict = ShowVerdict;
    links.showLessonOptions = ShowLessonOptionsDialog;
}

// The log-in windows show the title window first; the manage-records window changes the
// passing percent that the menu shows, and erasing records redraws the menu's marks.
void linkRecords() {
    RecordsLinks& links = recordsLinks();
    // Only before the menu shows: a log-in asked again from the menu opens without it.
    links.showTitleWindow = [] {
        if (!frmMenu.isLoaded() || !frmMenu->Visible()) frmLogo->Show(platform::vbModal);
    };
    links.showPassingPercent = [] {
        if (frmMenu.isLoaded()) frmMenu->ShowTestPassingPercent();
    };
    links.refreshLessonDisplay = [] {
        if (frmMenu.isLoaded()) frmMenu->DisplayLessonData();
    };
}

// The dispatcher finds each lesson, the documentation lesson included, in the lessons' registry.
void linkLessons() {
    SetDocumentationLesson(DocsLesson);
    SetLessonFinder(FindLessonProcedure);
}

} // namespace

void InstallLayerLinks() {
    linkEngine();
    linkRecords();
    linkLessons();
}
