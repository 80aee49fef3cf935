#include "lessons/reset.h"

#include "engine/reset.h"
#include "lessons/frame/frame.h"
#include "lessons/registry.h"
#include "platform/program.h"
#include "records/reset.h"
#include "shell/reset.h"

void ResetLessonsState() {
    ResetFrameState();
    for (const LessonEntry& lesson : LessonRegistry())
        if (lesson.reset) lesson.reset();
}

void ResetProgramState() {
    // The windows go first, without their unload handlers, so none of them acts on the
    // variables being reset.
    platform::resetPlatformState();
    ResetLessonsState();
    ResetShellState();
    ResetRecordsState();
    ResetEngineState();
}
