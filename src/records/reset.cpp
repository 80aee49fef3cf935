#include "records/reset.h"

void ResetRecordsState() {
    ResetAddStudentState();
    ResetDiagFileState();
    ResetDiagnosticsWindowState();
    ResetDisplayWindowState();
    ResetLessonTestResultsState();
    ResetPrintRecordsState();
    ResetProgressMarksState();
    ResetRecordFilesState();
    ResetRecordsListState();
    ResetStatusState();
    ResetStudentsState();
    ResetUnitTestState();
}
