/*
 * Counts draws and stops the program with a fault on the first draw past kMaxDraws.
 */
#include "engine/math/drawlimit.h"

#include "platform/stop.h"

namespace numbers {

void DrawLimit::count() {
    if (++draws_ <= kMaxDraws) return;
    platform::stopOnFault("Program fault: no " + what_ + " found in " + std::to_string(kMaxDraws) +
                          " random draws.");
}

} // namespace numbers
