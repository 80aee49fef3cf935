#pragma once
// The lesson's timed wait, and the animation speed. Delay waits on the platform's timed wait, so
// the lesson window stays painted; gDelayBusy and gAnimBusy (engine/globals.h) tell its handlers
// to ignore input meanwhile.

// Waits at least seconds (never less than platform::kShortestWait, also for zero, negative or
// NaN values), running window events throughout. gDelayBusy is 1 while it waits.
void Delay(double seconds);

// Grey out and restore the lesson window's "Animation" frame while an animation runs.
void DisableAnimSpeed();
void EnableAnimSpeed();

// The wait after each one-pixel step of an animation with speed number sp (larger is
// slower): gAnimStepDelay x (Int(sp / 50) + 1).
double AnimStepWait(double sp);
