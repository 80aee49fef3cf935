#include "engine/surfaces.h"

#include "engine/draw/stop.h"

EngineLinks& engineLinks() {
    static constinit EngineLinks links;
    return links;
}

LessonSurfaces& surfaces() {
    if (!engineLinks().surfaces) draw::failWithMessage("No lesson window is linked into the program");
    return engineLinks().surfaces();
}
