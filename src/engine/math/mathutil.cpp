/*
 * Draws random whole numbers from platform::Rnd and builds a few digit texts. Rand maps one draw
 * onto a closed range. RandDistinct and RandomPermutation take values out of a 1-based pool so
 * none repeats. RandDistinct leaves its results in gDistinctRand, which ResetMathUtilState clears
 * with the rest of State.
 */
#include "engine/math/mathutil.h"

#include "engine/math/drawlimit.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/stop.h"

using platform::CLng;
using platform::Int;

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gDistinctRand[51] = {};
};
State state;

} // namespace

int16_t (&gDistinctRand)[51] = state.gDistinctRand;

void ResetMathUtilState() {
    state = State();
}

double Rand(double lo, double hi) {
    if (Int(lo) != lo || Int(hi) != hi) platform::failWithMessage("Parameters for Rand() are not integers");
    int32_t a = CLng(lo), b = CLng(hi);
    if (b < a) Swap(a, b);
    const double r = platform::Rnd();
    // For lo 3 and hi 5, Int(r * 3) is 0, 1 or 2 for any draw r below 1, so the result is 3, 4 or
    // 5.
    return Int(r * (double(b) - a + 1)) + a;
}

double IntRnd(double n) {
    return Int(double(platform::Rnd()) * n);
}

float IntRndSingle(float n) {
    return Int(platform::Rnd() * n);
}

void RandDistinct(double n, double lo, double hi, int16_t excluded) {
    const int count = int(n), low = int(lo), high = int(hi);
    // The excluded value is drawn again until another comes up, so a range holding too few
    // other values would never finish.
    const int available = high - low + 1 - ((excluded >= low && excluded <= high) ? 1 : 0);
    // Asking for more values than the range holds, or more than remain once excluded is left out,
    // shows a message and stops.
    if (n > hi - lo + 1 || count > available) {
        platform::MsgBox("Invalid parms", platform::vbOKOnly);
        platform::stopProgram();
    }
    int16_t pool[10001];
    int m = 0;
    for (int v = low; v <= high && m < 10000; ++v)
        pool[++m] = int16_t(v);
    for (int k = 1; k <= count; ++k) {
        int l = int(Rand(1, m));
        int16_t c = pool[l];
        numbers::DrawLimit limit("distinct random values apart from the excluded one");
        while (c == excluded) {
            limit.count();
            l = int(Rand(1, m));
            c = pool[l];
        }
        gDistinctRand[k] = c;
        // Shifting the tail down over the taken value keeps pool[1..m-1] exactly the values not
        // yet drawn, so no later draw repeats it.
        for (int i = l; i < m; ++i)
            pool[i] = pool[i + 1];
        --m;
    }
}

namespace mathutil {

void RandomPermutationCheck(double n, double k) {
    if (k > n) platform::stopProgram();
}

int RandomPermutationValue(int n, int b, int* pool) {
    // Before draw b, m = n - b + 1 values are left; j runs 1 to m. For n 5 and b 2, m is 4 and
    // pool[1..4] is searched.
    const int m = n - b + 1;
    const float r = platform::Rnd();
    const int j = int(Int(r * float(m))) + 1;
    const int value = pool[j];
    for (int i = j; i < m; ++i)
        pool[i] = pool[i + 1];
    return value;
}

} // namespace mathutil

void SwapStr(std::string& a, std::string& b) {
    Swap(a, b);
}

std::string AddCommas(const std::string& s) {
    const size_t L = s.size();
    if (L > 9) platform::stopProgram();
    // Six digits are peeled off per call: "1234567" becomes "1" + "," + AddCommas("234567"), which
    // is "234,567".
    if (L >= 7) return s.substr(0, L - 6) + "," + AddCommas(s.substr(L - 6));
    if (L >= 4) return s.substr(0, L - 3) + "," + s.substr(L - 3);
    return s;
}

std::string RemoveChars(const std::string& s, const std::string& chars) {
    std::string kept;
    for (char ch : s)
        if (chars.find(ch) == std::string::npos) kept += ch;
    return kept;
}
