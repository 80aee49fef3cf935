/*
 * Implements the runtime helpers declared in the header: numbers to text and back, rounding and
 * conversion, 1-based string functions, and Format for numbers and dates. A numeric Format call
 * runs formatNumber, then splitSections and parseSection, then formatSection. formatSection turns
 * the magnitude into a Decimal digit string with toDecimal, rounds it with roundDigits and walks
 * the parsed elements to emit digits and literals. Date Format scans its format in runs of equal
 * letters and uses weekday, dayOfYear and the month and day name tables. No mutable state is
 * shared; the tables are constant.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace platform {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// The shortest form with at most `digits` significant digits, the exponent form written
// "1E+16", "1.5E-07": the rules of printf's %G.
std::string generalForm(double x, int digits) {
    // Zero and NaN both print as "0", and infinities get the fixed "1.#INF" spelling rather than
    // whatever snprintf would write.
    if (x == 0 || std::isnan(x)) return "0";
    if (std::isinf(x)) return x > 0 ? "1.#INF" : "-1.#INF";
    char buf[64];
    // %G uses exponent form when the decimal exponent is below -4 or at least `digits`, and drops
    // trailing zeros: 1e16 at 15 digits gives "1E+16", while 1981.204 gives "1981.204".
    std::snprintf(buf, sizeof buf, "%.*G", digits, x);
    return buf;
}

// Str's layout: generalForm output with a fraction's leading zero removed, and a blank prefixed
// when not negative. For example 0.5 becomes "0.5", then ".5", then " .5", and -0.5 becomes "-.5".
std::string strForm(double x, int digits) {
    std::string s = generalForm(x, digits);
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    // s is never empty here, since every generalForm result has at least one character.
    if (s[0] != '-') s.insert(s.begin(), ' ');
    return s;
}

// ---- Decimal digits for Format ----

// |x| as 0.D x 10^exp with D holding up to `sig` significant digits, trailing zeros removed.
// D is empty for zero.
struct Decimal {
    std::string digits;
    // For example 1234.5 is held as digits "12345" with exp 4, and 0.05 as "5" with exp -1.
    int exp = 0;
};

// Rounding to `sig` significant digits is left to snprintf's %e; the mantissa digits and the
// exponent are then read back from the text.
Decimal toDecimal(double x, int sig) {
    Decimal d;
    x = std::fabs(x);
    if (x == 0 || !std::isfinite(x)) return d;
    char buf[64];
    // With sig 15, 1234.5 prints "1.23450000000000e+03". The characters before 'e', minus the
    // point, are the digits, and exponent plus one turns d.ddd x 10^e into 0.dddd x 10^(e+1).
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, x);
    std::string s = buf;
    size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    d.exp = std::atoi(s.c_str() + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the next digit.
void roundDigits(Decimal& d, int keep) {
    // keep counts significant digits from the first one, so keep = d.exp + n keeps n places after
    // the decimal point. Digit strings already that short need no rounding.
    if (keep >= int(d.digits.size())) return;
    // A negative keep means the first digit lies at least two places below the last kept place, so
    // the value rounds to zero: 0.0006 to two decimals has exp -3, giving keep -1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // keep 0 still rounds on the first digit: 0.6 to no decimals is "6" with exp 0, and it becomes
    // "1" with exp 1.
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // The carry moves left through 9s. If it runs off the front, every kept digit was 9, so a
        // leading 1 is added and the exponent grows: "995" kept to 2 becomes "100" with exp+1,
        // then "1" after stripping.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0)
            ++d.digits[i];
        else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        }
    }
    // Stripping again keeps the no-trailing-zero form of toDecimal after a carry has produced
    // zeros.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

char digitAt(const Decimal& d, int pos) { // pos 0 is the first digit of 0.D
    // Positions outside the stored digits read as '0'. This supplies the trailing zeros of large
    // integers and the leading zeros of small fractions.
    return pos >= 0 && pos < int(d.digits.size()) ? d.digits[pos] : '0';
}

// ---- Numeric format sections ----

enum class Kind { Literal, Zero, Hash, Point, Comma, Exponent };

// One parsed piece of a format section; placeholders, the point and commas carry no text.
struct Element {
    Kind kind;
    std::string text;  // Literal: its text; Exponent: "+" or "-"
    int expDigits = 0; // Exponent: the number of 0 placeholders after the sign
};

struct Section {
    std::vector<Element> elements;
    // The count of % characters; each multiplies the value by 100 before formatting, while the %
    // itself stays a literal.
    int percents = 0;
};

// Splits at ';' into positive;negative;zero sections. Quoted runs and backslash pairs are copied
// whole, so a ';' inside them does not split. The result always has at least one, possibly empty,
// section.
std::vector<std::string> splitSections(const std::string& fmt) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c == '"') {
            size_t j = fmt.find('"', i + 1);
            // An unclosed quote takes the rest of the format.
            if (j == std::string::npos) j = fmt.size() - 1;
            out.back() += fmt.substr(i, j - i + 1);
            i = j;
        } else if (c == '\\' && i + 1 < fmt.size()) {
            out.back() += fmt.substr(i, 2);
            ++i;
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// Quoted text and escaped characters become literals, merged with an adjacent literal by the
// lambda. 0 and # become placeholders, the first '.' the point, ',' a comma, a signed E or e an
// exponent, and anything else a literal.
Section parseSection(const std::string& f) {
    Section sec;
    auto literal = [&](const std::string& t) {
        if (!sec.elements.empty() && sec.elements.back().kind == Kind::Literal)
            sec.elements.back().text += t;
        else
            sec.elements.push_back({Kind::Literal, t});
    };
    bool seenPoint = false;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '"') {
            size_t j = f.find('"', i + 1);
            if (j == std::string::npos) j = f.size();
            literal(f.substr(i + 1, j - i - 1));
            i = j;
        } else if (c == '\\') {
            if (i + 1 < f.size()) literal(std::string(1, f[++i]));
        } else if (c == '0') {
            sec.elements.push_back({Kind::Zero, ""});
        } else if (c == '#') {
            sec.elements.push_back({Kind::Hash, ""});
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            sec.elements.push_back({Kind::Point, ""});
        } else if (c == ',') {
            sec.elements.push_back({Kind::Comma, ""});
        } else if ((c == 'E' || c == 'e') && i + 1 < f.size() && (f[i + 1] == '+' || f[i + 1] == '-')) {
            Element e{Kind::Exponent, std::string(1, f[i + 1])};
            // text becomes letter then sign, e.g. "E+", which formatSection reads back as text[0]
            // and text[1].
            e.text.insert(e.text.begin(), c);
            i += 2;
            // Placeholders after the sign are consumed, but only 0s set the minimum exponent
            // width, so "E+0#" pads to one digit.
            while (i < f.size() && (f[i] == '0' || f[i] == '#')) {
                if (f[i] == '0') ++e.expDigits;
                ++i;
            }
            // Steps back because the for loop's ++i would otherwise skip the character after the
            // exponent.
            --i;
            sec.elements.push_back(e);
        } else {
            if (c == '%') ++sec.percents;
            literal(std::string(1, c));
        }
    }
    return sec;
}

bool isPlaceholder(Kind k) {
    return k == Kind::Zero || k == Kind::Hash;
}

// Works on a copy because commas that are not separators are rewritten as literals. The integer
// part ends at the point or the exponent, whichever comes first. The fraction part runs from there
// to the exponent or the end.
std::string formatSection(double x, int sig, const Section& sec, bool minus) {
    std::vector<Element> el = sec.elements;
    auto pointAt = std::find_if(el.begin(), el.end(), [](const Element& e) { return e.kind == Kind::Point; });
    auto expAt =
        std::find_if(el.begin(), el.end(), [](const Element& e) { return e.kind == Kind::Exponent; });
    size_t intEnd = size_t(std::min(pointAt, expAt) - el.begin());
    size_t fracEnd = size_t(expAt - el.begin());

    // Commas: grouping between integer placeholders, scaling by 1000 right before the point.
    bool grouping = false;
    int scaleThousands = 0;
    size_t lastIntPh = std::string::npos;
    for (size_t i = 0; i < intEnd; ++i)
        if (isPlaceholder(el[i].kind)) lastIntPh = i;
    // A comma before every placeholder is a literal, and one before the last integer placeholder
    // turns on grouping ("#,##0"). Each comma after it, just before the point, divides by 1000:
    // "0,," shows 1234567 as "1".
    for (size_t i = 0; i < intEnd; ++i) {
        if (el[i].kind != Kind::Comma) continue;
        bool before = false;
        for (size_t j = 0; j < i; ++j)
            before = before || isPlaceholder(el[j].kind);
        if (!before) {
            el[i] = {Kind::Literal, ","};
        } else if (lastIntPh != std::string::npos && i < lastIntPh) {
            grouping = true;
        } else {
            ++scaleThousands;
        }
    }
    // Commas in the fraction or exponent part are plain text.
    for (size_t i = intEnd; i < el.size(); ++i)
        if (el[i].kind == Kind::Comma) el[i] = {Kind::Literal, ","};

    int intZeros = 0, intCount = 0, fracCount = 0;
    std::string intKinds;
    for (size_t i = 0; i < intEnd; ++i)
        if (isPlaceholder(el[i].kind)) {
            ++intCount;
            intKinds += el[i].kind == Kind::Zero ? '0' : '#';
        }
    // intZeros is the minimum integer digit count, counted from the first 0 placeholder to the end
    // of the integer part. "#,##0" gives intKinds "###0" and intZeros 1, so values below 1 still
    // show "0".
    size_t firstZero = intKinds.find('0');
    if (firstZero != std::string::npos) intZeros = int(intKinds.size() - firstZero);
    std::string fracKinds;
    for (size_t i = intEnd; i < fracEnd; ++i)
        if (isPlaceholder(el[i].kind)) {
            ++fracCount;
            fracKinds += el[i].kind == Kind::Zero ? '0' : '#';
        }

    // Percent and thousands scaling happen before rounding, so 0.125 with "0%" rounds 12.5 to
    // "13".
    double v = std::fabs(x) * std::pow(100.0, sec.percents) / std::pow(1000.0, scaleThousands);
    Decimal d = toDecimal(v, sig);
    int exponent = 0;
    bool scientific = expAt != el.end();
    // Scientific form rounds to the integer placeholder count (at least one) plus the fraction
    // count. The rest of the magnitude moves into the exponent: 12345 with "0.00E+00" rounds to
    // "123" with exp 5, so exponent is 4 and d.exp 1, giving "1.23E+04". A zero value keeps
    // exponent 0.
    if (scientific && !d.digits.empty()) {
        int intDigits = std::max(intCount, 1);
        roundDigits(d, intDigits + fracCount);
        exponent = d.exp - intDigits;
        d.exp = intDigits;
    } else {
        // Fixed form keeps every integer digit plus fracCount decimals.
        roundDigits(d, d.exp + fracCount);
    }

    std::string intDigits;
    // For values below 1, d.exp is zero or less, so this stays empty and the padding below
    // supplies the 0 placeholders.
    for (int i = 0; i < d.exp; ++i)
        intDigits += digitAt(d, i);
    if (int(intDigits.size()) < intZeros) intDigits.insert(0, size_t(intZeros) - intDigits.size(), '0');
    std::string fracDigits;
    for (int i = 0; i < fracCount; ++i)
        fracDigits += digitAt(d, d.exp + i);
    // Trailing fraction digits under # placeholders are dropped while zero: 1.5 with "0.0#" gives
    // "50", then "5".
    size_t keepFrac = fracDigits.size();
    while (keepFrac > 0 && fracKinds[keepFrac - 1] == '#' && fracDigits[keepFrac - 1] == '0')
        --keepFrac;
    fracDigits.resize(keepFrac);

    std::string out;
    // Decided on the rounded digits, so -0.004 with "0.00" prints "0.00" with no minus.
    bool anyDigit = (intDigits + fracDigits).find_first_not_of('0') != std::string::npos;
    int n = int(intDigits.size());
    // Appends one integer digit, plus a group comma when a multiple of three digits follows it.
    // 1234567 gets commas after the 1 and the 4.
    auto emitInt = [&](int p) { // p: index into intDigits
        out += intDigits[p];
        int fromRight = n - 1 - p;
        if (grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
    };
    int intSeen = 0, fracSeen = 0;
    for (size_t i = 0; i < el.size(); ++i) {
        const Element& e = el[i];
        switch (e.kind) {
        case Kind::Literal:
            out += e.text;
            break;
        case Kind::Comma:
            break;
        case Kind::Zero:
        case Kind::Hash:
            if (i < intEnd) {
                // Integer placeholders take digits from the right. The first one also writes any
                // digits beyond the placeholder count: 12345 with "#0" writes "123" then "4", and
                // the second placeholder writes "5". A # with no digit left (p < 0) writes
                // nothing.
                int slotFromRight = intCount - 1 - intSeen; // this placeholder's digit, from the right
                if (intSeen == 0)
                    for (int p = 0; p < n - intCount; ++p)
                        emitInt(p);
                int p = n - 1 - slotFromRight;
                if (p >= 0) emitInt(p);
                ++intSeen;
            } else if (i < fracEnd) {
                // Fraction placeholders past the kept digits, the dropped # positions, write
                // nothing.
                if (fracSeen < int(fracDigits.size())) out += fracDigits[fracSeen];
                ++fracSeen;
            }
            break;
        case Kind::Point:
            // With no integer placeholders, the integer digits go just before the point: 12.5 with
            // ".0" gives "12.5", and 0.5 gives ".5".
            if (intCount == 0)
                for (int p = 0; p < n; ++p)
                    emitInt(p);
            out += '.';
            break;
        case Kind::Exponent: {
            std::string ed = std::to_string(std::abs(exponent));
            // Pads the exponent to the count of 0 placeholders. E- writes a sign only for negative
            // exponents, while E+ always writes one.
            if (int(ed.size()) < e.expDigits) ed.insert(0, size_t(e.expDigits) - ed.size(), '0');
            out += e.text[0];
            if (exponent < 0)
                out += '-';
            else if (e.text[1] == '+')
                out += '+';
            out += ed;
            break;
        }
        }
    }
    // minus is false when a negative section was chosen, since that section spells its own sign.
    if (minus && anyDigit) out.insert(out.begin(), '-');
    return out;
}

// Named formats match in any case; other strings pass through unchanged.
std::string namedFormat(const std::string& fmt) {
    std::string u = UCase(fmt);
    if (u == "FIXED") return "0.00";
    if (u == "STANDARD") return "#,##0.00";
    if (u == "PERCENT") return "0.00%";
    if (u == "SCIENTIFIC") return "0.00E+00";
    return fmt;
}

std::string formatNumber(double x, const std::string& fmtIn, int sig) {
    std::string fmt = namedFormat(fmtIn);
    // An empty format, "General Number", or a non-finite value uses the general form at the
    // caller's digit count.
    if (fmt.empty() || UCase(fmt) == "GENERAL NUMBER" || !std::isfinite(x)) return generalForm(x, sig);
    std::vector<std::string> parts = splitSections(fmt);
    const std::string* chosen = &parts[0];
    bool minus = x < 0;
    // A negative value uses a present, non-empty second section, leaving the sign to it; zero uses
    // a non-empty third. Anything else uses the first section, with a minus for negatives.
    if (x < 0 && parts.size() >= 2 && !parts[1].empty()) {
        chosen = &parts[1];
        minus = false;
    } else if (x == 0 && parts.size() >= 3 && !parts[2].empty()) {
        chosen = &parts[2];
    }
    // The chosen section can only be empty when the first one is, as with ";x" and a positive
    // value; that falls back to the general form.
    if (chosen->empty()) return generalForm(x, sig);
    return formatSection(x, sig, parseSection(*chosen), minus);
}

// ---- Dates ----

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// Uses a month offset table, with January and February counted in the previous year so that leap
// day ends the counted year. For 2000-01-01, y becomes 1999 and the sum 1999+499-19+4+0+1 = 2484
// leaves remainder 6, a Saturday.
int weekday(int y, int m, int d) { // 0 = Sunday
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    // (m + 11) % 12 is m - 1 for months 1 to 12.
    int w = (y + y / 4 - y / 100 + y / 400 + t[(m + 11) % 12] + d) % 7;
    // Brings a negative remainder back into 0..6.
    return w < 0 ? w + 7 : w;
}

int dayOfYear(int y, int m, int d) {
    // Days before each month in a common year; a Gregorian leap year adds one for months after
    // February.
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return before[std::clamp(m, 1, 12) - 1] + d + (leap && m > 2 ? 1 : 0);
}

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// ASCII-only lower case, used to match date format letters in any case.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return s;
}

} // namespace

// ---- Numbers to text and back ----

std::string Str(double x) {
    return strForm(x, kDoubleDigits);
}
std::string Str(float x) {
    return strForm(double(x), kSingleDigits);
}
std::string StrSingle(float x) {
    // Forwards to the float overload, so it writes 7 significant digits.
    return Str(x);
}

// Blanks, tabs and line feeds are removed first, wherever they are, so "1 2" reads as 12.
double Val(const std::string& in) {
    std::string s;
    for (char c : in)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    if (s.size() >= 2 && s[0] == '&') {
        // OR-ing 0x20 lower-cases the letter. Any other character after & (as in "&17") is read as
        // octal starting right after the &.
        char k = char(s[1] | 0x20);
        int base = k == 'h' ? 16 : 8;
        size_t i = (k == 'h' || k == 'o') ? 2 : 1;
        uint64_t v = 0;
        size_t count = 0;
        for (; i < s.size(); ++i) {
            char c = s[i];
            int dv = c >= '0' && c <= '9'                                   ? c - '0'
                     : base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                                            : 99;
            if (dv >= base) break;
            // The value wraps modulo 2^32, so digits beyond 32 bits keep only the low bits.
            v = (v * uint64_t(base) + uint64_t(dv)) & 0xFFFFFFFFull;
            ++count;
        }
        if (count == 0) return 0;
        // Short literals are 16-bit: &HFFFF gives -1 and &H8000 gives -32768. Longer ones are
        // signed 32-bit: &HFFFFFFFF gives -1 and &H10000 gives 65536.
        bool small = base == 16 ? count <= 4 : (count <= 6 && v <= 0xFFFF);
        if (small) return double(int16_t(uint16_t(v)));
        return double(int32_t(uint32_t(v)));
    }
    std::string num;
    size_t i = 0;
    // Reads a sign, then digits with at most one point, stopping at the first other character.
    // "12.5.3" reads as 12.5, and "-" or "." alone gives 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // D is taken like E, and the exponent is appended only when it has digits, so "1E" and "1E+"
    // read as 1.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string ex = "e";
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
        bool expDigits = false;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) {
            ex += s[j];
            expDigits = true;
        }
        if (expDigits) num += ex;
    }
    return std::strtod(num.c_str(), nullptr);
}

// ---- Rounding and conversion ----

double Int(double x) {
    return std::floor(x);
}
float Int(float x) {
    return std::floor(x);
}
double Fix(double x) {
    return std::trunc(x);
}
float Fix(float x) {
    return std::trunc(x);
}

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, floor is -3 with
// diff 0.5; -3 is odd, so the result is -2. Non-finite input returns unchanged.
double roundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

int16_t CInt(double x) {
    if (std::isnan(x)) return 0;
    double r = roundHalfEven(x);
    // Clamping before the cast keeps out-of-range values and infinities at the limits, so infinity
    // gives 32767.
    return int16_t(std::clamp(r, -32768.0, 32767.0));
}

int32_t CLng(double x) {
    if (std::isnan(x)) return 0;
    double r = roundHalfEven(x);
    return int32_t(std::clamp(r, -2147483648.0, 2147483647.0));
}

float CSng(double x) {
    return float(x);
}

int Sgn(double x) {
    // NaN fails both comparisons and gives 0.
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

// ---- Strings ----

int Len(const std::string& s) {
    return int(s.size());
}

std::string Mid(const std::string& s, int start) {
    return Mid(s, start, std::numeric_limits<int>::max());
}

std::string Mid(const std::string& s, int start, int len) {
    // Start 1 is index 0; substr cuts len off at the end of s.
    if (start < 1) start = 1;
    if (len <= 0 || size_t(start) > s.size()) return "";
    return s.substr(size_t(start - 1), size_t(len));
}

std::string Left(const std::string& s, int n) {
    // substr cuts an n past the end down to the whole string.
    return n <= 0 ? "" : s.substr(0, size_t(n));
}

std::string Right(const std::string& s, int n) {
    if (n <= 0) return "";
    return size_t(n) >= s.size() ? s : s.substr(s.size() - size_t(n));
}

int InStr(const std::string& s, const std::string& find) {
    return InStr(1, s, find);
}

int InStr(int start, const std::string& s, const std::string& find) {
    if (start < 1) start = 1;
    // start may be one past the last character, where only an empty find matches. An empty s gives
    // 0 even for an empty find.
    if (s.empty() || size_t(start) > s.size() + 1) return 0;
    if (find.empty()) return start;
    size_t p = s.find(find, size_t(start - 1));
    return p == std::string::npos ? 0 : int(p) + 1;
}

std::string Chr(int code) {
    return std::string(1, char(code & 0xFF));
}

int Asc(const std::string& s) {
    return s.empty() ? 0 : int(static_cast<unsigned char>(s[0]));
}

// ASCII letters and bytes 0xE0 to 0xFE except 0xF7 sit 32 above their capitals; 0x9A, 0x9C and
// 0x9E sit 16 above theirs; 0xFF maps to 0x9F. LCase applies the inverse.
std::string UCase(const std::string& s) {
    std::string r = s;
    for (char& ch : r) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            c -= 32;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            c -= 32;
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            c -= 16;
        else if (c == 0xFF)
            c = 0x9F;
        ch = char(c);
    }
    return r;
}

std::string LCase(const std::string& s) {
    std::string r = s;
    for (char& ch : r) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z')
            c += 32;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            c += 32;
        else if (c == 0x8A || c == 0x8C || c == 0x8E)
            c += 16;
        else if (c == 0x9F)
            c = 0xFF;
        ch = char(c);
    }
    return r;
}

std::string LTrim(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b);
}

std::string RTrim(const std::string& s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? "" : s.substr(0, e + 1);
}

std::string Trim(const std::string& s) {
    // Only code 32 is removed, so tabs stay.
    return LTrim(RTrim(s));
}

std::string Space(int n) {
    return n <= 0 ? "" : std::string(size_t(n), ' ');
}

std::string String(int n, char ch) {
    return n <= 0 ? "" : std::string(size_t(n), ch);
}

std::string String(int n, int code) {
    return String(n, char(code & 0xFF));
}

std::string String(int n, const std::string& s) {
    return s.empty() ? "" : String(n, s[0]);
}

// Replaces non-overlapping matches, resuming after each one in s so replacement text is never
// rescanned: Replace("aaa", "aa", "b") is "ba".
std::string Replace(const std::string& s, const std::string& find, const std::string& with) {
    if (find.empty()) return s;
    std::string out;
    size_t pos = 0;
    for (size_t p; (p = s.find(find, pos)) != std::string::npos; pos = p + find.size()) {
        out.append(s, pos, p - pos);
        out += with;
    }
    out.append(s, pos, std::string::npos);
    return out;
}

// ---- Format ----

std::string Format(double x) {
    // Unlike Str, there is no leading blank, and the zero before the point is kept.
    return generalForm(x, kDoubleDigits);
}
std::string Format(float x) {
    return generalForm(double(x), kSingleDigits);
}
std::string Format(double x, const std::string& fmt) {
    return formatNumber(x, fmt, kDoubleDigits);
}
std::string Format(float x, const std::string& fmt) {
    return formatNumber(double(x), fmt, kSingleDigits);
}

// Walks the format in runs of equal letters, ignoring case. Quoted text and escapes are copied,
// AM/PM markers are written, and each letter run becomes a field; other characters are copied as
// written.
std::string Format(const DateTime& t, const std::string& fmtIn) {
    std::string fmt = fmtIn;
    if (fmt.empty()) {
        // A date of 1899-12-30 counts as absent, so with a time only the time is written, and at
        // midnight only the date. 1899-12-30 at midnight therefore writes "12/30/1899".
        bool noDate = t.year == 1899 && t.month == 12 && t.day == 30;
        bool noTime = t.hour == 0 && t.minute == 0 && int(t.second) == 0;
        fmt = noDate && !noTime ? "h:nn:ss AM/PM" : noTime ? "m/d/yyyy" : "m/d/yyyy h:nn:ss AM/PM";
    }
    std::string lf = lower(fmt);
    // An AM/PM marker anywhere in the format switches every hour field to the 12-hour clock.
    bool twelveHour = lf.find("am/pm") != std::string::npos || lf.find("a/p") != std::string::npos ||
                      lf.find("ampm") != std::string::npos;
    std::string out;
    bool lastWasHour = false;
    // Finds the first of s, d, m, y, h, n, w or q after `from`; an s there makes the current m run
    // minutes.
    auto nextIsSeconds = [&](size_t from) {
        for (size_t j = from; j < lf.size(); ++j) {
            char c = lf[j];
            if (c == 's') return true;
            if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 'w' || c == 'q')
                return false;
        }
        return false;
    };
    const int second = int(t.second);
    for (size_t i = 0; i < fmt.size();) {
        char c = lf[i];
        // run counts equal lowered letters, so "MMM" and "mmm" are the same field.
        size_t run = 1;
        while (i + run < fmt.size() && lf[i + run] == c)
            ++run;
        if (fmt[i] == '"') {
            size_t j = fmt.find('"', i + 1);
            if (j == std::string::npos) j = fmt.size();
            out += fmt.substr(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (fmt[i] == '\\') {
            if (i + 1 < fmt.size()) out += fmt[i + 1];
            i += 2;
            continue;
        }
        if (lf.compare(i, 5, "am/pm") == 0) {
            std::string ap = t.hour < 12 ? "AM" : "PM";
            // Output case follows the format's first marker letter: "am/pm" writes "am" and
            // "AM/PM" writes "AM"; "ampm" below always writes upper case.
            out += fmt[i] == 'a' || fmt[i] == 'p' ? lower(ap) : ap;
            i += 5;
            continue;
        }
        if (lf.compare(i, 4, "ampm") == 0) {
            out += t.hour < 12 ? "AM" : "PM";
            i += 4;
            continue;
        }
        if (lf.compare(i, 3, "a/p") == 0) {
            char ap = t.hour < 12 ? 'A' : 'P';
            out += fmt[i] == 'a' || fmt[i] == 'p' ? char(ap + 32) : ap;
            i += 3;
            continue;
        }
        // The 12-hour clock turns 0 and 12 into 12 and 13 into 1.
        int hour = twelveHour ? (t.hour % 12 == 0 ? 12 : t.hour % 12) : t.hour;
        switch (c) {
        case 'd':
            if (run == 1)
                out += std::to_string(t.day);
            else if (run == 2)
                out += twoDigits(t.day);
            else if (run == 3)
                out += std::string(kDays[size_t(weekday(t.year, t.month, t.day))]).substr(0, 3);
            else
                out += kDays[size_t(weekday(t.year, t.month, t.day))];
            break;
        case 'm':
            // m or mm means minutes right after an hour field (the flag survives literals such as
            // ':') or before a seconds field. mmm and longer are always month names.
            if (run <= 2 && (lastWasHour || nextIsSeconds(i + run))) {
                out += run == 1 ? std::to_string(t.minute) : twoDigits(t.minute);
            } else {
                const char* name = kMonths[size_t(std::clamp(t.month, 1, 12) - 1)];
                if (run == 1)
                    out += std::to_string(t.month);
                else if (run == 2)
                    out += twoDigits(t.month);
                else if (run == 3)
                    out += std::string(name).substr(0, 3);
                else
                    out += name;
            }
            break;
        case 'y':
            // A single y is the day of the year, yy the year modulo 100 kept non-negative, and
            // three or more y the full year.
            if (run == 1)
                out += std::to_string(dayOfYear(t.year, t.month, t.day));
            else if (run == 2)
                out += twoDigits(((t.year % 100) + 100) % 100);
            else
                out += std::to_string(t.year);
            break;
        case 'h':
            out += run == 1 ? std::to_string(hour) : twoDigits(hour);
            break;
        case 'n':
            out += run == 1 ? std::to_string(t.minute) : twoDigits(t.minute);
            break;
        case 's':
            out += run == 1 ? std::to_string(second) : twoDigits(second);
            break;
        case 'w':
            // Writes 1 for Sunday through 7. Only one letter is consumed at a time, so "ww" writes
            // the weekday twice.
            out += std::to_string(weekday(t.year, t.month, t.day) + 1);
            run = 1;
            break;
        default:
            // Letters with no meaning and characters such as '/' and ':' are copied in their
            // original case.
            out += fmt.substr(i, run);
            break;
        }
        // Only date and time letters change lastWasHour; literals leave it as it was.
        if (c == 'h')
            lastWasHour = true;
        else if (c == 'd' || c == 'm' || c == 'y' || c == 'n' || c == 's' || c == 'w')
            lastWasHour = false;
        i += run;
    }
    return out;
}

} // namespace platform
