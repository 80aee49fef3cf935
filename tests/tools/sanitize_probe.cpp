// Does one thing the sanitizer build must report, chosen on the command line, so the build can be
// shown to catch it and to name the file and line where it happened:
//   sanitize_probe convert 1e10   turns a double too large for an int into one
//   sanitize_probe overrun 3      reads one element past the end of a vector of 3
// The values come from the command line so that the compiler cannot see the fault coming.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int convert(const char* text) {
    const double value = std::strtod(text, nullptr);
    return static_cast<int>(value);
}

int overrun(const char* text) {
    const auto size = static_cast<size_t>(std::strtoul(text, nullptr, 10));
    const std::vector<int> values(size, 1);
    return values.data()[size];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sanitize_probe convert|overrun VALUE\n");
        return 2;
    }
    const int result = std::strcmp(argv[1], "convert") == 0 ? convert(argv[2]) : overrun(argv[2]);
    std::printf("%d\n", result);
    return 0;
}
