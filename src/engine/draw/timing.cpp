#include "engine/draw/timing.h"

#include "engine/globals.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/runtime.h"
#include "engine/surfaces.h"

#include <cmath>

namespace {
constexpr double kShortestDelay = 0.002;
}

double DelaySeconds(double seconds) {
    return (std::isnan(seconds) || seconds < kShortestDelay) ? kShortestDelay : seconds;
}

void Delay(double seconds) {
    const double wait = DelaySeconds(seconds);
    gDelayBusy = 1;
    const int64_t start = platform::QueryPerformanceCounter();
    int64_t now = platform::QueryPerformanceCounter();
    const double frequency = double(platform::QueryPerformanceFrequency());
    // Time spent in handlers counts towards the wait; between events the pump blocks until
    // the remaining time is up instead of reading the counter in a tight loop.
    for (double elapsed = double(now - start) / frequency; elapsed < wait;
         elapsed = double(now - start) / frequency) {
        platform::pumpFor(wait - elapsed);
        now = platform::QueryPerformanceCounter();
    }
    gDelayBusy = 0;
}

void DisableAnimSpeed() {
    surfaces().fraAnimSpeed.setEnabled(false);
}

void EnableAnimSpeed() {
    surfaces().fraAnimSpeed.setEnabled(true);
}

double AnimStepWait(double sp) {
    return gAnimStepDelay * (platform::Int(sp / 50) + 1);
}
