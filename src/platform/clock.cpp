/*
 * Serves the date, seconds since midnight and a 100-nanosecond tick counter from either the system
 * clock or a virtual clock. The virtual clock is a start moment plus the seconds advanced since.
 * Now, Timer and QueryPerformanceCounter all read whichever clock is in force.
 */
#include "platform/clock.h"

#include <QDateTime>
#include <chrono>
#include <cmath>

namespace platform {

namespace {

bool gVirtual = false;
DateTime gVirtualStart;
double gVirtualElapsed = 0; // seconds since gVirtualStart

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The start is cut to the minute, and its seconds plus elapsed time are added as whole seconds, so
// carries cross minutes, hours and days: 23:59:58.5 plus 2 s gives 60.5, adds 60 s to 23:59:00 and
// returns 00:00 of the next day with 0.5 seconds.
DateTime virtualNow() {
    const QDateTime start(QDate(gVirtualStart.year, gVirtualStart.month, gVirtualStart.day),
                          QTime(gVirtualStart.hour, gVirtualStart.minute, 0));
    const double startSecond = gVirtualStart.second + gVirtualElapsed;
    const double whole = std::floor(startSecond);
    const QDateTime t = start.addSecs(qint64(whole));
    return {t.date().year(), t.date().month(),  t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second() + (startSecond - whole)};
}

} // namespace

DateTime Now() {
    if (gVirtual) return virtualNow();
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(),  t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second() + t.time().msec() / 1000.0};
}

float Timer() {
    const DateTime t = Now();
    // Drops the date, so the value falls back to 0 at midnight.
    return float(t.hour * 3600 + t.minute * 60 + t.second);
}

double clockSeconds() {
    // The virtual count starts at 0 at useVirtualClock, not at the start time.
    return gVirtual ? gVirtualElapsed : steadySeconds();
}

int64_t QueryPerformanceFrequency() {
    return 10'000'000;
}

int64_t QueryPerformanceCounter() {
    return int64_t(std::llround(clockSeconds() * 1e7));
}

void useVirtualClock(const DateTime& start) {
    gVirtual = true;
    gVirtualStart = start;
    gVirtualElapsed = 0;
}

void useRealClock() {
    gVirtual = false;
}

bool clockIsVirtual() {
    return gVirtual;
}

void advanceClock(double seconds) {
    // Advances only the virtual clock, and only by a positive amount.
    if (gVirtual && seconds > 0) gVirtualElapsed += seconds;
}

} // namespace platform
