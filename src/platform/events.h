#pragma once
// The event pump. The program is single-threaded: every wait (a pause, a delay, an animation
// step, the answer wait, a modal window, a message box) runs window events nested on the
// waiting code's stack. Waits block on events instead of spinning, and wake on a timer when
// they wait for time.
//
// The pump has one hook, for tests: a scripted student installed with setPumpHook is called
// each time the program waits and acts through the real controls.
#include <functional>

namespace platform {

// Runs every pending window event, then returns.
void DoEvents();

// Runs window events until done() holds. done() is checked first, so a condition that
// already holds returns without waiting.
void pumpUntil(const std::function<bool()>& done);

// Runs window events for this many seconds of clock time (at least once).
void pumpFor(double seconds);

// The shortest timed wait: shorter, zero, negative or NaN waits last this long.
constexpr double kShortestWait = 0.002;

// The seconds a Wait lasts: the seconds asked for, raised to kShortestWait.
double WaitSeconds(double seconds);

// Waits WaitSeconds(seconds) on the high-resolution counter, running window events throughout;
// time spent in handlers counts towards the wait.
void Wait(double seconds);

using PumpHook = std::function<void()>;
// Installs (or, with an empty function, removes) the hook; returns the previous one.
PumpHook setPumpHook(PumpHook hook);
bool hasPumpHook();

// How far the virtual clock moves each time a hooked wait goes round without its
// condition holding; the time guards of the lesson window see this pace.
constexpr double kVirtualWaitStep = 0.01;

} // namespace platform
