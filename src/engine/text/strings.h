#pragma once
// Small text helpers that lessons and the text engine use while building what they print.
// All are stateless: bytes in, bytes out. Flags are -1 for true and 0 for false.
#include <cstdint>
#include <string>
#include <vector>

// s between two double quotes.
std::string QuoteText(const std::string& s);

// How many single characters of s equal c; 0 when c is not exactly one character.
int16_t CountChar(const std::string& s, const std::string& c);

// -1 when two of items(1) .. items(n) are equal (exact, case-sensitive), else 0. Item 0 of the
// list is unused, as lessons fill their lists from 1.
int16_t AnyStringsEqual(int16_t n, const std::vector<std::string>& items);
int16_t AllStringsDifferent(int16_t n, const std::vector<std::string>& items);

// Every character of s found in fromChars becomes the character at the same place in toChars;
// s is returned unchanged when the two lists are empty or of different lengths.
std::string TranslateChars(const std::string& s, const std::string& fromChars, const std::string& toChars);

// Digits grouped by commas (at most two), padded on the left with spaces to width; never cut.
std::string FormatWithCommas(const std::string& digits, double width);

// "" for exactly 1, otherwise "s".
std::string PluralS(double n);

// s without its last n characters; n beyond the length gives "", a negative n gives s.
std::string DropLastChars(const std::string& s, double n);

// Every run of spaces reduced to one.
std::string RemoveDoubleSpaces(const std::string& s);

// The plain password of a stored field of the network student file: trimmed, each code
// lowered by 10. Codes below 10 cannot come from the administration program; they wrap within
// the byte rather than produce a negative code.
std::string UnscramblePassword(const std::string& field);
