// The number helpers that the planted loops draw through: each draws because it calls the random
// source, or a helper that does.
#include "platform/random.h"

#include <cmath>

double Rand(double lo, double hi) {
    return std::floor(platform::Rnd() * (hi - lo + 1)) + lo;
}

double IntRnd(double n) {
    return std::floor(platform::Rnd() * n);
}

int RandomInteger(int n) {
    return int(IntRnd(n)) + 1;
}
