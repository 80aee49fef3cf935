#pragma once
// An evaluator of expression texts by recursive descent that shares nothing with the lesson, to
// check the lesson's arithmetic against.
#include "lessons/unit03/Order_of_Operations.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ooeval {

namespace oo = order_of_operations;

constexpr unsigned char kRaisedZero = 143;

// The text with readable operators: x for the cross, / for the division sign, ^n for a raised n.
inline std::string Readable(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (std::string(1, ch) == oo::kTimesOp)
            out += 'x';
        else if (std::string(1, ch) == oo::kDivideOp)
            out += '/';
        else if (code >= kRaisedZero && code <= kRaisedZero + 9)
            out.append(1, '^').append(1, char('0' + code - kRaisedZero));
        else
            out += ch;
    }
    return out;
}

// An evaluator of the readable text by recursive descent, sharing nothing with the lesson.
struct Parser {
    std::string s;
    size_t pos = 0;
    long Primary() {
        long v = 0;
        if (s[pos] == '(') {
            ++pos;
            v = Sum();
            ++pos; // ')'
        } else {
            while (pos < s.size() && isdigit(static_cast<unsigned char>(s[pos])))
                v = v * 10 + (s[pos++] - '0');
        }
        if (pos < s.size() && s[pos] == '^') {
            const int e = s[pos + 1] - '0';
            pos += 2;
            long p = 1;
            for (int k = 0; k < e; ++k)
                p *= v;
            v = p;
        }
        return v;
    }
    long Product() {
        long v = Primary();
        while (pos < s.size() && (s[pos] == 'x' || s[pos] == '/')) {
            const char op = s[pos++];
            const long r = Primary();
            EXPECT_TRUE(op == 'x' || v % r == 0) << s;
            v = op == 'x' ? v * r : v / r;
        }
        return v;
    }
    long Sum() {
        long v = Product();
        while (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
            const char op = s[pos++];
            const long r = Product();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }
};

inline long Independent(const std::string& readable) {
    Parser p{readable.substr(0, readable.size() - 4)};
    return p.Sum();
}

// The sums and differences of the expression with every other operation done: the line that
// the walk-through shows before its last stage, such as "4+49" for 8/2+(3+4)^2.
inline std::string AfterProducts(const std::string& readable) {
    Parser p{readable.substr(0, readable.size() - 4)};
    std::string line = std::to_string(p.Product());
    while (p.pos < p.s.size()) {
        line += p.s[p.pos++];
        line += std::to_string(p.Product());
    }
    return line;
}

} // namespace ooeval
