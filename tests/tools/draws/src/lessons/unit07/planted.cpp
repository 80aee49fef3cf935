// Loops that draw through the lessons' own helpers, planted for the check of the draw limits: the
// unbounded ones say so at their line.
#include "engine/math/drawlimit.h"
#include "platform/random.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace {

double A = 0, B = 0;

double DrawSigned20() {
    const double r = platform::Rnd();
    return (2 * std::floor(2 * r) - 1) * std::floor(platform::Rnd() * 20 + 1);
}

// Draws through DrawSigned20, which draws through the random source.
double DrawSignedSum() {
    return DrawSigned20() + DrawSigned20();
}

// Counts on a limit of its own, which bounds its own loop and not its caller's.
double DrawNonZero() {
    numbers::DrawLimit limit("planted");
    double v = 0;
    do {
        limit.count();
        v = DrawSigned20();
    } while (v == 0);
    return v;
}

double Half(double v) {
    return v / 2;
}

// A function template that draws, and one that does not.
template <typename T> T PickT(int n) {
    return T(IntRnd(n));
}

template <typename T> T HalfT(T v) {
    return v / 2;
}

// Runs its handler later, if at all: a lambda handed to it is named by nobody.
template <typename F> void Later(F) {}

void ScheduleRedraw() {
    Later([] { return DrawSigned20(); });
}

} // namespace

void DrawingThroughHelpers() {
    while (std::abs(A) == std::abs(B)) // unbounded
        B = DrawSigned20();
    for (int t = 0;; ++t) // unbounded
        if (DrawSignedSum() > t) break;
    for (; A == B;) // unbounded
        B = DrawSigned20();
    while (A == B) // unbounded
        B = DrawNonZero();
    auto redraw = [] { return IntRnd(6); };
    while (A == 3) // unbounded
        A = redraw();
    auto redrawBraced{[] { return DrawSigned20(); }};
    while (A == 4) // unbounded
        A = redrawBraced();
    auto redrawBracketed([] { return DrawSigned20(); });
    while (A == 5) // unbounded
        A = redrawBracketed();
    while (A == PickT<double>(20)) // unbounded
        B += 1;
    std::bitset<8> used;
    while (used.count() < 4) // unbounded
        used.set(size_t(IntRnd(8)));
}

// Bounded, or no draw at all: none of these is reported.
void BoundedThroughHelpers() {
    numbers::DrawLimit limit("planted");
    while (std::abs(A) == std::abs(B)) {
        limit.count();
        B = DrawSigned20();
    }
    auto countedRedraw = [&] {
        limit.count();
        return DrawSigned20();
    };
    while (A == B)
        B = countedRedraw();
    for (size_t i = 4; i-- > 0;)
        A += DrawSigned20();
    int n = 3;
    while (n-- > 0)
        A += DrawSignedSum();
    for (double d : {1.0, 2.0})
        A += d * DrawSigned20();
    while (B > 1)
        B = Half(B);
    while (B > 1)
        B = HalfT<double>(B);
    while (A == 6) {
        ScheduleRedraw();
        A = Half(A);
    }
}

// A counter that the condition does not need to hold, or that its step never brings past the
// comparison, bounds nothing.
void UnboundedDespiteCounters() {
    for (int i = 0; i < 10 || A == B; ++i) // unbounded
        B = DrawSigned20();
    bool found = false;
    for (int i = 0; i < 10 || !found; ++i) // unbounded
        found = DrawSigned20() > 0;
    int tries = 0;
    while (tries++ >= 0 && A == B) // unbounded
        B = DrawSigned20();
    for (int i = 10; i > 0 && A == B; ++i) // unbounded
        B = DrawSigned20();
}

// Bounded by a counter, or no draw at all: none of these is reported.
void BoundedByCounters(int n) {
    for (int i = 0; i < 10 && A == B; ++i)
        B = DrawSigned20();
    for (int i = 0; (A == B) && (10 > i); ++i)
        B = DrawSigned20();
    for (int i = 0; i + 1 < 10 && A == B; i += 2)
        B = DrawSigned20();
    for (int i = 1; i <= std::min<int>(n, 3); ++i)
        B += DrawSigned20();
    while (n--)
        B += DrawSigned20();
}
