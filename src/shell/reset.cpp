/*
 * Chains the per-module resets of curriculum, menu and lesson-run state.
 */
#include "shell/reset.h"

void ResetShellState() {
    ResetCurriculumState();
    ResetMenuState();
    ResetRunLessonState();
}
