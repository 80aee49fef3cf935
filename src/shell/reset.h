#pragma once
// Puts every module-level variable of the shell back to its value at start-up. Each module
// resets its own variables; ResetShellState calls them all.
void ResetShellState();

void ResetCurriculumState();
void ResetMenuState();
void ResetRunLessonState();
