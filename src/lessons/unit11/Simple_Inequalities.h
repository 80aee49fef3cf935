#pragma once
// The symbols of equality and inequality, and reading an inequality off a number-line graph: a
// boundary number with a filled or a hollow circle and a ray to the left or the right.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void SimpleInequalitiesLesson();

namespace simple_inequalities {

struct InequalityGraph {
    int32_t boundary = 0;   // the number shown, -6 to 6
    bool filled = true;     // a filled circle: the boundary belongs to the set
    int16_t direction = -8; // -8 a ray to the left, +8 to the right
};

// The graph of the current pass.
extern InequalityGraph& gGraph;

// Three draws: the boundary, the side of the ray, filled or hollow.
InequalityGraph GenerateGraph();
// "x <= n", "x >= n", "x < n", "x > n" in this order (the first two with their one-character
// signs), and the index of the one the graph shows.
ChoiceTexts InequalityChoices(const InequalityGraph& g);
int16_t CorrectInequality(const InequalityGraph& g);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace simple_inequalities
