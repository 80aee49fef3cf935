/*
 * Wraps the platform wait with a busy flag, switches the animation-speed frame on and off, and
 * times animation steps.
 */
#include "engine/timing.h"

#include "engine/globals.h"
#include "engine/surfaces.h"
#include "platform/events.h"
#include "platform/runtime.h"

void Delay(double seconds) {
    gDelayBusy = 1;
    platform::Wait(seconds);
    gDelayBusy = 0;
}

void DisableAnimSpeed() {
    surfaces().fraAnimSpeed.setEnabled(false);
}

void EnableAnimSpeed() {
    surfaces().fraAnimSpeed.setEnabled(true);
}

double AnimStepWait(double sp) {
    // For example, sp 120 gives Int(2.4)+1, which is 3 step delays.
    return gAnimStepDelay * (platform::Int(sp / 50) + 1);
}
