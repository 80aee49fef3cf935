#pragma once
// Ordering two whole numbers with > and <: two concept screens, problems that ask which of two
// statements "a > b" is true, and a worked comparison by length and digit by digit.
#include <array>
#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void OrderingNumbersLesson();

namespace ordering_numbers {

// The two numbers of the current problem as digit strings.
extern std::string& gFirstNumber;
extern std::string& gSecondNumber;

// A random rearrangement of the characters of s, which holds no "0".
std::string ShuffleDigits(const std::string& s);
// Draws the pair into gFirstNumber and gSecondNumber from the seeded generator.
void GenerateNumbers();
// Statements 1 and 2 (1 is the true one) as shown in the boxes, and the order table: box b
// shows statement order[b]. Draws after the pair.
void BuildStatements(std::array<std::string, 6>& boxText, std::array<int16_t, 6>& order);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace ordering_numbers
