#pragma once
// An evaluator of the expressions the Unit 8 lessons print, written apart from the lessons:
// terms joined by " + " or " - ", each an optional minus, optional digits and letters that are
// multiplied ("-x", "4bx", "12", "9x + 4"). Letters take the values given.
#include <cctype>
#include <map>
#include <sstream>
#include <string>

namespace exprtest {

using Values = std::map<char, long>;

// The value of one term such as "-4bx", "x" or "12"; *ok is cleared on anything else.
inline long TermValue(const std::string& term, const Values& values, bool* ok) {
    size_t i = 0;
    long sign = 1;
    if (i < term.size() && term[i] == '-') {
        sign = -1;
        ++i;
    }
    long coef = 0;
    bool digits = false;
    while (i < term.size() && std::isdigit(static_cast<unsigned char>(term[i]))) {
        coef = coef * 10 + (term[i++] - '0');
        digits = true;
    }
    if (!digits) coef = 1;
    bool letters = false;
    for (; i < term.size(); ++i) {
        const auto found = values.find(term[i]);
        if (found == values.end()) {
            *ok = false;
            return 0;
        }
        coef *= found->second;
        letters = true;
    }
    if (!digits && !letters) *ok = false;
    return sign * coef;
}

// The value of a printed expression; *ok (when given) tells whether it read as one.
inline long Evaluate(const std::string& text, const Values& values, bool* ok = nullptr) {
    bool good = true;
    std::istringstream in(text);
    std::string word;
    long sum = 0;
    long sign = 1;
    bool wantTerm = true, started = false;
    while (in >> word) {
        if (!wantTerm && (word == "+" || word == "-")) {
            sign = word == "-" ? -1 : 1;
            wantTerm = true;
            continue;
        }
        if (!started && word == "-") { // "- " before the first term
            sign = -1;
            started = true;
            continue;
        }
        started = true;
        if (!wantTerm) good = false;
        sum += sign * TermValue(word, values, &good);
        wantTerm = false;
    }
    if (wantTerm) good = false;
    if (ok) *ok = good;
    return sum;
}

} // namespace exprtest
