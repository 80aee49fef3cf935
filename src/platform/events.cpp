#include "platform/events.h"

#include "platform/clock.h"
#include "platform/program.h"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

PumpHook gHook;

// A wait that makes no progress for this long under the virtual clock has a script that
// forgot a step; it ends the program so the test reports it instead of hanging. After the
// first seconds, which the time guards need in fine steps, the clock moves a second a round.
constexpr double kStalledScriptSeconds = 3600;
constexpr int kFineRounds = 1000;
constexpr double kCoarseStep = 1.0;

void runHook() {
    if (gHook) {
        PumpHook hook = gHook; // the hook may replace itself
        hook();
    }
}

void processPending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Blocks until at least one event arrives (a click, a paint, the wake timer).
void waitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

PumpHook setPumpHook(PumpHook hook) {
    PumpHook old = std::move(gHook);
    gHook = std::move(hook);
    return old;
}

bool hasPumpHook() {
    return bool(gHook);
}

void DoEvents() {
    processPending();
}

void pumpUntil(const std::function<bool()>& done) {
    const double start = clockSeconds();
    int rounds = 0;
    while (!done()) {
        processPending();
        if (done()) return;
        if (gHook) {
            runHook();
            processPending();
            if (done()) return;
        }
        if (clockIsVirtual()) {
            advanceClock(++rounds < kFineRounds ? kVirtualWaitStep : kCoarseStep);
            if (clockSeconds() - start > kStalledScriptSeconds) EndProgram(1);
        } else if (!gHook) {
            waitForEvents();
        }
    }
}

void pumpFor(double seconds) {
    const double deadline = clockSeconds() + seconds;
    if (clockIsVirtual()) {
        processPending();
        runHook();
        processPending();
        if (clockSeconds() < deadline) advanceClock(deadline - clockSeconds());
        return;
    }
    // A single-shot timer wakes the blocking wait at the deadline; handlers that arrive
    // earlier run at once.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    do {
        processPending();
        runHook();
        const double left = deadline - clockSeconds();
        if (left <= 0) break;
        wake.start(std::max(1, int(left * 1000)));
        waitForEvents();
    } while (clockSeconds() < deadline);
}

double WaitSeconds(double seconds) {
    return (std::isnan(seconds) || seconds < kShortestWait) ? kShortestWait : seconds;
}

void Wait(double seconds) {
    const double wait = WaitSeconds(seconds);
    const int64_t start = QueryPerformanceCounter();
    int64_t now = QueryPerformanceCounter();
    const double frequency = double(QueryPerformanceFrequency());
    // Between events the pump blocks until the remaining time is up instead of reading the
    // counter in a tight loop.
    for (double elapsed = double(now - start) / frequency; elapsed < wait;
         elapsed = double(now - start) / frequency) {
        pumpFor(wait - elapsed);
        now = QueryPerformanceCounter();
    }
}

} // namespace platform
