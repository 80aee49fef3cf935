// Fails, naming each, when a loop of the lessons or the number helpers that draws random values
// until they fit counts no draw on a numbers::DrawLimit: such a loop spins for ever behind a
// frozen window once a slip makes the values impossible.
//
//   check_draw_limits <repository>
//
// A loop that must count is every do ... while loop (the lessons' way of drawing again) and every
// while loop that calls a random helper (Rnd, IntRnd, Rand, RandomInteger, RandomPermutation, ...)
// itself. The loop's own statements must call .count(); a count inside a loop nested in it bounds
// that loop only. Comments and the texts of literals are left out before the loops are read.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders below the repository whose sources are checked.
const char* const kCheckedFolders[] = {"src/lessons", "src/engine/math"};

// The source with comments and the contents of string and character literals blanked out; line
// breaks stay, so positions keep their line numbers.
std::string codeOnly(const std::string& text) {
    std::string code = text;
    size_t i = 0;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < code.size(); ++k)
            if (code[k] != '\n') code[k] = ' ';
    };
    while (i < code.size()) {
        if (code.compare(i, 2, "//") == 0) {
            const size_t end = std::min(code.find('\n', i), code.size());
            blank(i, end);
            i = end;
        } else if (code.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(code.find("*/", i + 2), code.size() - 2) + 2;
            blank(i, end);
            i = end;
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            size_t end = i + 1;
            while (end < code.size() && code[end] != quote && code[end] != '\n')
                end += code[end] == '\\' ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return code;
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

size_t skipBlanks(const std::string& code, size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])))
        ++at;
    return at;
}

// Just past the bracket that closes the one at `open`, or the end of the code.
size_t pastClosing(const std::string& code, size_t open) {
    const char opening = code[open], closing = opening == '(' ? ')' : '}';
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == opening) ++depth;
        if (code[i] == closing && --depth == 0) return i + 1;
    }
    return code.size();
}

// Just past the statement that starts at `at`: a block, or everything up to its semicolon outside
// brackets (a statement that is itself a loop or an if ends with its own body).
size_t pastStatement(const std::string& code, size_t at) {
    at = skipBlanks(code, at);
    if (at < code.size() && code[at] == '{') return pastClosing(code, at);
    int depth = 0;
    for (size_t i = at; i < code.size(); ++i) {
        if (code[i] == '(' || code[i] == '{' || code[i] == '[') ++depth;
        if (code[i] == ')' || code[i] == '}' || code[i] == ']') --depth;
        if (depth == 0 && (code[i] == ';' || code[i] == '}')) return i + 1;
    }
    return code.size();
}

struct Loop {
    size_t begin, end;
    bool isDo;
};

// Whether the keyword stands at `at` as a word of its own.
bool keywordAt(const std::string& code, size_t at, const std::string& keyword) {
    return code.compare(at, keyword.size(), keyword) == 0 && (at == 0 || !isWordChar(code[at - 1])) &&
           (at + keyword.size() >= code.size() || !isWordChar(code[at + keyword.size()]));
}

// Whether the header of a for loop, brackets included, has neither a condition nor a step.
bool isEndless(std::string header) {
    std::erase_if(header, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return header == "(;;)";
}

// Every do ... while, while and endless for loop of the code, in the order they begin.
std::vector<Loop> loopsOf(const std::string& code) {
    std::vector<Loop> loops;
    std::vector<size_t> doTails; // where the while of each do ... while stands
    for (size_t i = 0; i < code.size(); ++i) {
        if (keywordAt(code, i, "do")) {
            const size_t tail = skipBlanks(code, pastStatement(code, i + 2));
            if (!keywordAt(code, tail, "while")) continue;
            const size_t open = code.find('(', tail);
            if (open == std::string::npos) continue;
            doTails.push_back(tail);
            loops.push_back({i, pastClosing(code, open), true});
        } else if ((keywordAt(code, i, "while") &&
                    std::find(doTails.begin(), doTails.end(), i) == doTails.end()) ||
                   keywordAt(code, i, "for")) {
            const size_t open = skipBlanks(code, i + (code[i] == 'w' ? 5 : 3));
            if (open >= code.size() || code[open] != '(') continue;
            const size_t close = pastClosing(code, open);
            // A for loop that counts its way through is bounded by its own header.
            if (code[i] == 'f' && !isEndless(code.substr(open, close - open))) continue;
            loops.push_back({i, pastStatement(code, close), false});
        }
    }
    return loops;
}

// The loop's text without the loops nested in it.
std::string ownText(const std::string& code, const Loop& loop, const std::vector<Loop>& loops) {
    std::string own;
    size_t at = loop.begin;
    for (const Loop& inner : loops) {
        if (inner.begin <= loop.begin || inner.begin < at || inner.end > loop.end) continue;
        own += code.substr(at, inner.begin - at);
        at = inner.end;
    }
    return own + code.substr(at, loop.end - at);
}

const std::regex kRandomCall("(^|[^A-Za-z0-9_])[A-Za-z0-9_]*(Rnd|Rand)[A-Za-z0-9_]*\\s*\\(");
const std::regex kCount("\\.\\s*count\\s*\\(\\s*\\)");

// Reports each unbounded loop of the file; how many there are.
int checkFile(const fs::path& file, const std::string& shownName) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string code = codeOnly(text.str());
    const std::vector<Loop> loops = loopsOf(code);
    int unbounded = 0;
    for (const Loop& loop : loops) {
        const std::string whole = code.substr(loop.begin, loop.end - loop.begin);
        if (!loop.isDo && !std::regex_search(whole, kRandomCall)) continue;
        if (std::regex_search(ownText(code, loop, loops), kCount)) continue;
        const auto line = std::count(code.begin(), code.begin() + long(loop.begin), '\n') + 1;
        std::cout << shownName << ":" << line << ": a loop that draws again until its values fit counts no "
                  << "draw on a numbers::DrawLimit\n";
        ++unbounded;
    }
    return unbounded;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_draw_limits <repository>\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<fs::path> files;
    for (const char* folder : kCheckedFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    int unbounded = 0;
    for (const fs::path& file : files)
        unbounded += checkFile(file, fs::relative(file, root).generic_string());
    if (unbounded > 0) {
        std::cout << unbounded << (unbounded == 1 ? " loop draws" : " loops draw") << " without a bound\n";
        return 1;
    }
    std::cout << files.size() << " files: every loop that draws again until its values fit is bounded\n";
    return 0;
}
