#pragma once
// A bound on a loop that draws random values until they fit, such as distinct wrong answer
// choices. A sound generator finds them within a few dozen draws; one that never can (after a
// wrong edit, or for a problem its author did not foresee) would otherwise spin for ever behind a
// frozen window. Counting draws, not time, keeps the bound the same on every machine, and it never
// changes which values a generator draws.
#include <string>
#include <utility>

namespace numbers {

class DrawLimit {
  public:
    // Far above what any generator needs, and still a fraction of a second of drawing.
    static constexpr int kMaxDraws = 100000;

    // `what` names the values drawn, for the fault message.
    explicit DrawLimit(std::string what) : what_(std::move(what)) {}

    // Counts one draw. The draw past kMaxDraws stops the program with a fault that names the
    // values it could not find.
    void count();

  private:
    std::string what_;
    int draws_ = 0;
};

} // namespace numbers
