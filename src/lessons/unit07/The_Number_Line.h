#pragma once
// The number line: opposites and absolute value, then reading lettered points off a line whose
// labelled marks are 2, 4, 6 or 8 apart.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void TheNumberLineLesson();

namespace the_number_line {

// The problem: 1 asks which letter stands for a number, 2 which number a letter stands for.
struct Problem {
    double scale = 2;                   // distance between two labelled marks
    int16_t type = 1;                   // 1 or 2
    std::array<std::string, 6> letters; // entries 1 to 5
    std::array<double, 6> values{};     // entries 1 to 5: the numbers of the points
    int16_t asked = 1;                  // the point whose number the question names (type 1)
};
extern Problem& gProblem;

// Draws the problem: two pairs of opposites and one more number, shuffled over the letters,
// redrawn until no two letters would be printed on top of each other.
void GenerateProblem();
// Widest letter on the line and the least distance between two letters' places, a cell's
// width, so that letters neither overlap nor touch; the width of the line's box; all in pixels.
constexpr double kLetterWidthPx = 12;
constexpr double kLetterSpacingPx = 16;
constexpr double kLineBoxWidthPx = 38.5 * 16;
// Whether the letters of two numbers would crowd each other on a line of that scale: their
// places are less than the letter spacing apart.
bool LettersOverlap(double v1, double v2, double scale);
// Choices, CorrectChoice and choiceMode of the problem.
void BuildChoices();

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace the_number_line
