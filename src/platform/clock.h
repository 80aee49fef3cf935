#pragma once
// The clocks the program reads: seconds since midnight in single precision (pauses, guards,
// records), a high-resolution counter (delays and animations) and the date. Tests switch to a
// virtual clock that only moves when the program waits, so delays finish at once and time
// guards are exact.
#include <cstdint>

namespace platform {

struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    double second = 0; // with its fraction
};

// Seconds since midnight, single precision.
float Timer();
DateTime Now();

int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();

// Monotonic seconds of whichever clock is in force; waits measure against it.
double clockSeconds();

// The virtual clock: starts at the given moment and moves only through advanceClock, which
// the waits call in place of sleeping.
void useVirtualClock(const DateTime& start);
void useRealClock();
bool clockIsVirtual();
void advanceClock(double seconds);

} // namespace platform
