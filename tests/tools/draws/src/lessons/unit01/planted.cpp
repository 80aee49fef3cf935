// Loops planted for the check of the draw limits: the unbounded ones say so at their line.
#include "engine/math/drawlimit.h"
#include "platform/random.h"

int RedrawWithoutCount() {
    int v = 0;
    do { // unbounded
        v = Rand(-3, 3);
    } while (v == 0);
    return v;
}

int WhileWithoutCount(int avoided) {
    int v = IntRnd(6);
    while (v == avoided) // unbounded
        v = IntRnd(6);
    return v;
}

int EndlessForWithoutCount() {
    for (;;) { // unbounded
        const int v = int(platform::Rnd() * 10);
        if (v % 2 == 1) return v;
    }
}

int OuterCountsInnerDoesNot() {
    numbers::DrawLimit limit("planted");
    int a = 0, b = 0;
    do {
        limit.count();
        do { // unbounded
            b = Rand(1, 9);
        } while (b == 5);
        a = Rand(1, 9);
    } while (a == b);
    return a;
}

int InnerCountsOuterDoesNot() {
    numbers::DrawLimit limit("planted");
    int a = 0, b = 0;
    do { // unbounded
        a = Rand(1, 9);
        do {
            limit.count();
            b = Rand(1, 9);
        } while (b == 5);
    } while (a == b);
    return a;
}

// Bounded, or no draw at all: none of these is reported.
int Bounded() {
    numbers::DrawLimit limit("planted");
    int v = 0;
    do {
        limit.count();
        v = Rand(-3, 3);
    } while (v == 0);
    for (int i = 0; i < 3; ++i)
        v += IntRnd(2);
    int n = 10;
    while (n > 1) // halves until one; Rnd() is only named here
        n /= 2;
    const char* text = "do { Rnd(); } while (true);";
    while (v > 100) {
        limit.count();
        v -= IntRnd(10);
    }
    return v + n + text[0];
}
