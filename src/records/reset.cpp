/*
 * Puts every records module back to its start-up values by calling each module's own reset in
 * turn.
 */
#include "records/reset.h"

void ResetRecordsState() {
    ResetAddStudentState();
    ResetDiagFileState();
    ResetDiagnosticsWindowState();
    ResetDisplayWindowState();
    ResetPrintRecordsState();
    ResetProgressMarksState();
    ResetRecordFilesState();
    ResetRecordsListState();
    ResetSharedFolderState();
    ResetStatusState();
    ResetStudentsState();
}
