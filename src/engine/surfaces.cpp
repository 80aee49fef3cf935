/*
 * Keeps the engine's single EngineLinks table and reaches the lesson window only through its
 * surfaces link.
 */
#include "engine/surfaces.h"

#include "platform/stop.h"

EngineLinks& engineLinks() {
    static constinit EngineLinks links;
    return links;
}

LessonSurfaces& surfaces() {
    if (!engineLinks().surfaces) platform::failWithMessage("No lesson window is linked into the program");
    return engineLinks().surfaces();
}
