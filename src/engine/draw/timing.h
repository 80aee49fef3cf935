#pragma once
// The one timed wait of the program, and the animation speed. Delay waits on the
// high-resolution counter while window events run, so the lesson window stays painted;
// gDelayBusy and gAnimBusy (engine/globals.h) tell its handlers to ignore input meanwhile.

// Waits at least seconds (never less than 0.002, also for zero, negative or NaN values),
// running window events throughout. gDelayBusy is 1 while it waits.
void Delay(double seconds);

// Grey out and restore the lesson window's "Animation" frame while an animation runs.
void DisableAnimSpeed();
void EnableAnimSpeed();

// The wait after each one-pixel step of an animation with speed number sp (larger is
// slower): gAnimStepDelay x (Int(sp / 50) + 1).
double AnimStepWait(double sp);

// The seconds of a Delay call once raised to the minimum.
double DelaySeconds(double seconds);
