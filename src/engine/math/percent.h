#pragma once
// Number texts of the percent lessons.
#include <array>
#include <cstdint>
#include <string>

namespace percent {

// A number as a choice or an answer writes it: a blank, then the number without a zero
// before the point of a value below 1 and without trailing zeros (" .25", " 12.5", " 37").
std::string BlankLed(double x);

// A digit string of 2 to 4 digits shown with its decimal point: the digits padded on the left
// to four, each after a blank and the whole ending in a blank (9 characters); with places 1
// to 4 the blank that many digits from the right becomes the point (1234 and 2 give
// " 1 2.3 4 ").
std::string SpacedDigits(int32_t n, int places);

// About one problem in five hides its right answer (entry 1 of choices 1 to 4) behind "None of
// the above": a draw r at most 0.2 gives a whole number n from 1 up (from r itself, or from a
// second draw when secondDraw is set); when n differs from entry 1's value, entry 1 becomes n's
// text and correct becomes 5, otherwise correct stays 1. A number whose text equals another
// entry is drawn again, so no two boxes show the same text and exactly one box is right.
void HideRightAnswer(std::array<std::string, 6>& choices, int16_t& correct, bool secondDraw);

} // namespace percent
