#pragma once
// Puts every module-level variable of the records back to its value at start-up. Each module
// resets its own variables; ResetRecordsState calls them all.
void ResetRecordsState();

void ResetAddStudentState();
void ResetDiagFileState();
void ResetDiagnosticsWindowState();
void ResetDisplayWindowState();
void ResetPrintRecordsState();
void ResetProgressMarksState();
void ResetRecordFilesState();
void ResetRecordsListState();
void ResetSharedFolderState();
void ResetStatusState();
void ResetStudentsState();
