/*
 * String helpers that work byte by byte on std::string and report list checks as -1 or 0.
 */
#include "engine/text/strings.h"

#include "platform/runtime.h"

#include <cmath>

std::string QuoteText(const std::string& s) {
    return "\"" + s + "\"";
}

int16_t CountChar(const std::string& s, const std::string& c) {
    if (c.size() != 1) return 0;
    int16_t count = 0;
    for (char ch : s)
        if (ch == c[0]) ++count;
    return count;
}

// Compares every pair j < i over indices 1..n; n below 2 returns 0, and items needs at least n + 1
// entries, because at() throws past the end.
int16_t AnyStringsEqual(int16_t n, const std::vector<std::string>& items) {
    for (int i = 2; i <= n; ++i)
        for (int j = 1; j < i; ++j)
            if (items.at(size_t(j)) == items.at(size_t(i))) return -1;
    return 0;
}

int16_t AllStringsDifferent(int16_t n, const std::vector<std::string>& items) {
    return AnyStringsEqual(n, items) == -1 ? 0 : -1;
}

std::string TranslateChars(const std::string& s, const std::string& fromChars, const std::string& toChars) {
    if (s.empty() || fromChars.empty() || fromChars.size() != toChars.size()) return s;
    std::string out = s;
    for (char& ch : out) {
        const size_t k = fromChars.find(ch);
        if (k != std::string::npos) ch = toChars[k];
    }
    return out;
}

// Example: "1234567" becomes "1" + "," + "234" + "," + "567" = "1,234,567", and width 11 adds two
// leading spaces. Ten digits keep a four-digit leading group.
std::string FormatWithCommas(const std::string& digits, double width) {
    const size_t len = digits.size();
    std::string grouped = digits;
    if (len > 6)
        grouped = digits.substr(0, len - 6) + "," + digits.substr(len - 6, 3) + "," + digits.substr(len - 3);
    else if (len > 3)
        grouped = digits.substr(0, len - 3) + "," + digits.substr(len - 3);
    const double pad = width - double(grouped.size());
    return pad > 0 ? std::string(size_t(pad), ' ') + grouped : grouped;
}

std::string PluralS(double n) {
    return n == 1 ? "" : "s";
}

std::string DropLastChars(const std::string& s, double n) {
    // n is clamped at 0 and truncated to a whole count, so 2.7 drops two characters.
    return platform::Left(s, platform::Len(s) - int(std::max(0.0, n)));
}

std::string RemoveDoubleSpaces(const std::string& s) {
    std::string out;
    for (char ch : s)
        if (ch != ' ' || out.empty() || out.back() != ' ') out += ch;
    return out;
}

std::string UnscramblePassword(const std::string& field) {
    std::string out = platform::Trim(field);
    for (char& ch : out)
        ch = char((unsigned char)ch - 10);
    return out;
}
