#pragma once
// Numbers as the lessons write them.
#include <concepts>
#include <string>

// A number as text without the blank a non-negative number gets in front.
std::string StrNoBlank(double x);
std::string StrNoBlank(float x);
template <std::integral T> std::string StrNoBlank(T x) {
    return StrNoBlank(static_cast<double>(x));
}
