/*
 * Writes numbers with platform::Str and drops one leading blank, for doubles and floats alike.
 */
#include "engine/math/numtext.h"

#include "platform/runtime.h"

namespace {
std::string dropLeadingBlank(const std::string& s) {
    return (!s.empty() && s[0] == ' ') ? s.substr(1) : s;
}
} // namespace

std::string StrNoBlank(double x) {
    return dropLeadingBlank(platform::Str(x));
}
std::string StrNoBlank(float x) {
    return dropLeadingBlank(platform::Str(x));
}
