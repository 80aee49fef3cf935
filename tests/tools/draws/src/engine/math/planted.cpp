// A number helper's loop planted for the check of the draw limits.
#include "platform/random.h"

int DistinctFrom(int avoided) {
    int v = 0;
    while ((v = RandomInteger(9)) == avoided) { // unbounded
    }
    return v;
}
