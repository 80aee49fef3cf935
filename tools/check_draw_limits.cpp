// Fails, naming each, when a loop of the lessons or the number helpers that draws random values
// until they fit counts no draw on a numbers::DrawLimit: such a loop spins for ever behind a
// frozen window once a slip makes the values impossible.
//
//   check_draw_limits <repository>
//
// What draws is learnt from the code, so a new helper needs no entry anywhere: the program's one
// random source, platform::Rnd, draws, and so does every function of the lessons and the engine
// (src/lessons, src/engine), or lambda bound to a name there (auto redraw = [&] { ... };, or the
// whole initializer in braces or brackets, auto redraw{[&] { ... }};), whose body calls one that
// draws, through any number of helpers: DrawSigned20 draws because it calls Rnd, a lesson's
// GenerateProblem because it calls Rand, which calls Rnd. A call is a name and an opening bracket,
// maybe with template arguments between (PickT<double>(20)); a name after ".", "->" or "std::" (a
// member, a hook, the standard library) is none of these functions, nor is a call of the
// function's own parameter, nor a call inside a lambda that the body hands on unnamed (a click
// handler runs later, if at all). Functions are known by their bare names: a call of any function
// so named draws. The windows of the shell and the records are not read: by bare names, their
// handlers would make nearly everything draw.
//
// A loop that must count is every do ... while loop (the lessons' way of drawing again, which may
// draw through a callback that no name reveals), and every while or for loop that draws, in its
// header, its body or a loop nested in it, unless its header bounds it: a for over a range, or a
// condition that cannot stay true while a counter runs on, where neither the condition nor the
// for's step draws. A counter is a variable that the condition or the step steps one way only:
// up with ++ or +=, down with -- or -=. It bounds when the condition is, or joins with && outside
// brackets, a comparison of the counter (alone, or with a term added or taken away: i + 1 < n)
// that its steps lead out of: up with <, <= or !=, down with >, >= or != (for (int i = 0; i < n
// && a == b; ++i), while (n-- > 0), for (size_t i = n; i-- > 0;); a bare n-- is n-- != 0). A
// counter joined by || (i < 10 || a == b) or stepped the way its comparison holds (tries++ >= 0)
// bounds nothing. That the counter reaches its end is taken on trust: += and -= step by a
// positive amount, the far side of the comparison stays put, and a != is met.
//
// A loop counts when its own statements call count() on a numbers::DrawLimit that the file
// declares (limit.count(), limit->count()), or call a function or named lambda of the file whose
// body counts on such a limit that it does not declare itself. A count inside a loop nested in it
// bounds that loop only, and a count() of anything else (a bitset, a container) bounds nothing.
// Whether a count is reached on every pass (not skipped by an if or a continue) is not followed.
// Comments and the texts of literals are left out before the code is read.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders below the repository whose loops are checked.
const char* const kCheckedFolders[] = {"src/lessons", "src/engine/math"};
// The folders whose functions are read to learn which of them draw.
const char* const kHelperFolders[] = {"src/lessons", "src/engine"};
// The program's one random source.
const char* const kRandomSource = "Rnd";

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

std::string codeOfFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return codeOnly(text.str());
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c));
}

size_t skipBlanks(const std::string& code, size_t at) {
    while (at < code.size() && isBlank(code[at]))
        ++at;
    return at;
}

// The last position before `at` that is not blank, or npos.
size_t lastNonBlankBefore(const std::string& code, size_t at) {
    while (at > 0 && isBlank(code[at - 1]))
        --at;
    return at == 0 ? std::string::npos : at - 1;
}

// The word that ends at `last` (inclusive), or an empty one.
std::string wordEndingAt(const std::string& code, size_t last) {
    if (last == std::string::npos || !isWordChar(code[last])) return {};
    size_t first = last;
    while (first > 0 && isWordChar(code[first - 1]))
        --first;
    return code.substr(first, last - first + 1);
}

// How a character changes the depth of brackets: an opening one deepens it, a closing one leaves.
int depthChange(char c) {
    if (c == '(' || c == '{' || c == '[') return 1;
    return c == ')' || c == '}' || c == ']' ? -1 : 0;
}

// Just past the bracket that closes the one at `open`, or the end of the code.
size_t pastClosing(const std::string& code, size_t open) {
    const char opening = code[open], closing = opening == '(' ? ')' : opening == '[' ? ']' : '}';
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == opening) ++depth;
        if (code[i] == closing && --depth == 0) return i + 1;
    }
    return code.size();
}

// The bracket that opens the one that closes at `close`, or npos.
size_t openingOf(const std::string& code, size_t close) {
    const char closing = code[close], opening = closing == ')' ? '(' : '[';
    int depth = 0;
    for (size_t i = close + 1; i-- > 0;) {
        if (code[i] == closing) ++depth;
        if (code[i] == opening && --depth == 0) return i;
    }
    return std::string::npos;
}

// Just past the statement that starts at `at`: a block, or everything up to its semicolon outside
// brackets (a statement that is itself a loop or an if ends with its own body).
size_t pastStatement(const std::string& code, size_t at) {
    at = skipBlanks(code, at);
    if (at < code.size() && code[at] == '{') return pastClosing(code, at);
    int depth = 0;
    for (size_t i = at; i < code.size(); ++i) {
        depth += depthChange(code[i]);
        if (depth == 0 && (code[i] == ';' || code[i] == '}')) return i + 1;
    }
    return code.size();
}

// Whether the keyword stands at `at` as a word of its own.
bool keywordAt(const std::string& code, size_t at, const std::string& keyword) {
    return code.compare(at, keyword.size(), keyword) == 0 && (at == 0 || !isWordChar(code[at - 1])) &&
           (at + keyword.size() >= code.size() || !isWordChar(code[at + keyword.size()]));
}

// Whether the word at `at` is reached through an object or the standard library (x.name,
// x->name, std::name): a member, a hook or a library function, none of the program's own free
// functions.
bool isMemberOrStandard(const std::string& code, size_t at) {
    const size_t before = lastNonBlankBefore(code, at);
    if (before == std::string::npos) return false;
    if (code[before] == '.' || (before > 0 && code.compare(before - 1, 2, "->") == 0)) return true;
    return before > 0 && code.compare(before - 1, 2, "::") == 0 &&
           wordEndingAt(code, lastNonBlankBefore(code, before - 1)) == "std";
}

// Just past the template arguments whose angle bracket opens at `open` (PickT<double>,
// Cast<std::vector<int>>), or npos when what follows is no list of types: one holds only names, blanks and
// :,*& (and no &&).
size_t pastTemplateArguments(const std::string& code, size_t open) {
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '<') ++depth;
        if (c == '>' && --depth == 0) return i + 1;
        const bool typeChar =
            isWordChar(c) || isBlank(c) || std::string("<>:,*&").find(c) != std::string::npos;
        if (!typeChar || code.compare(i, 2, "&&") == 0) return std::string::npos;
    }
    return std::string::npos;
}

// The bracket that opens a call of the word that ends just before `end`: the next one, or the one
// after its template arguments (PickT<double>(20)); npos when the word is called neither way.
size_t callBracket(const std::string& code, size_t end) {
    size_t next = skipBlanks(code, end);
    if (next < code.size() && code[next] == '<') next = skipBlanks(code, pastTemplateArguments(code, next));
    return next < code.size() && code[next] == '(' ? next : std::string::npos;
}

// The names of the free functions the code calls: each word followed by an opening bracket, or by
// template arguments and an opening bracket.
std::set<std::string> calledNames(const std::string& code) {
    std::set<std::string> names;
    for (size_t i = 0; i < code.size();) {
        if (!isWordChar(code[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < code.size() && isWordChar(code[end]))
            ++end;
        if (callBracket(code, end) != std::string::npos && !isMemberOrStandard(code, i))
            names.insert(code.substr(i, end - i));
        i = end;
    }
    return names;
}

bool callsAny(const std::set<std::string>& called, const std::set<std::string>& names) {
    return std::any_of(called.begin(), called.end(),
                       [&](const std::string& n) { return names.count(n) > 0; });
}

// Where the -> of a trailing return type that ends at `last` stands, or npos: the type is words,
// blanks and :<>*&, back to the arrow.
size_t trailingReturnArrow(const std::string& code, size_t last) {
    const std::string typeChars = ":<>*&,";
    for (size_t at = last; at != std::string::npos && at > 0; --at) {
        if (code.compare(at - 1, 2, "->") == 0) return at == last ? std::string::npos : at - 1;
        if (!isWordChar(code[at]) && !isBlank(code[at]) && typeChars.find(code[at]) == std::string::npos)
            break;
    }
    return std::string::npos;
}

// Skips back over what may stand between a function's parameters and its body: const,
// noexcept, override, final, mutable and a trailing return type (-> type). The position of the
// last character before them.
size_t pastQualifiersBack(const std::string& code, size_t last) {
    for (;;) {
        const std::string word = wordEndingAt(code, last);
        if (word == "const" || word == "noexcept" || word == "override" || word == "final" ||
            word == "mutable") {
            last = lastNonBlankBefore(code, last + 1 - word.size());
            continue;
        }
        const size_t arrow = trailingReturnArrow(code, last);
        if (arrow == std::string::npos) return last;
        last = lastNonBlankBefore(code, arrow);
    }
}

// Words that stand before brackets and a block without naming a function.
const std::set<std::string> kNotFunctions = {"if",     "for",       "while",         "switch",
                                             "catch",  "constexpr", "return",        "decltype",
                                             "sizeof", "alignof",   "static_assert", "requires"};

// Words that stand before a name without declaring it: return f([] { ... }) hands a lambda on.
const std::set<std::string> kExpressionWords = {"return", "throw",     "new",      "else",
                                                "case",   "co_return", "co_yield", "co_await"};

// The name that a declaration initializes with the bracket at `open` (auto name{...},
// std::function<int()> name(...)), when a type, ending in a word or >, stands before the name; or
// an empty one (a call, f(...), or a temporary, return Make{...}).
std::string declaredBefore(const std::string& code, size_t open) {
    const size_t nameEnd = lastNonBlankBefore(code, open);
    const std::string name = wordEndingAt(code, nameEnd);
    if (name.empty() || kNotFunctions.count(name) > 0) return {};
    const size_t typeEnd = lastNonBlankBefore(code, nameEnd + 1 - name.size());
    if (typeEnd == std::string::npos) return {};
    const bool type = code[typeEnd] == '>' ||
                      (isWordChar(code[typeEnd]) && kExpressionWords.count(wordEndingAt(code, typeEnd)) == 0);
    return type ? name : std::string();
}

// The name of the lambda whose capture list opens at `open` and whose body ends just before `end`,
// when it is bound to one: name = [...] ..., or a declaration whose whole initializer it is, in
// braces or brackets (auto name{[...] ...}, auto name([...] ...)). Otherwise an empty one.
std::string lambdaName(const std::string& code, size_t open, size_t end) {
    const size_t before = lastNonBlankBefore(code, open);
    if (before == std::string::npos || before == 0) return {};
    if (code[before] == '=')
        return std::string("=!<>+-*/%&|^").find(code[before - 1]) == std::string::npos
                   ? wordEndingAt(code, lastNonBlankBefore(code, before))
                   : std::string();
    const size_t after = skipBlanks(code, end);
    const bool whole = after < code.size() && ((code[before] == '{' && code[after] == '}') ||
                                               (code[before] == '(' && code[after] == ')'));
    return whole ? declaredBefore(code, before) : std::string();
}

struct Definition {
    std::string name;  // empty for a lambda bound to no name
    size_t params = 0; // its opening bracket, or npos for a lambda without one
    size_t body = 0;   // its opening brace
    size_t end = 0;    // just past its closing brace
};

// Every function and lambda that the code defines, in the order their bodies open.
std::vector<Definition> definitionsOf(const std::string& code) {
    std::vector<Definition> definitions;
    for (size_t body = 0; body < code.size(); ++body) {
        if (code[body] != '{') continue;
        const size_t last = pastQualifiersBack(code, lastNonBlankBefore(code, body));
        if (last == std::string::npos || (code[last] != ')' && code[last] != ']')) continue;
        const size_t open = openingOf(code, last);
        if (open == std::string::npos) continue;
        Definition d{{}, code[last] == ')' ? open : std::string::npos, body, pastClosing(code, body)};
        size_t capture = code[last] == ']' ? open : std::string::npos;
        if (code[last] == ')') {
            const size_t before = lastNonBlankBefore(code, open);
            if (before != std::string::npos && code[before] == ']')
                capture = openingOf(code, before);
            else
                d.name = wordEndingAt(code, before);
        }
        if (capture != std::string::npos) {
            // An array's subscript before a brace is no lambda: a capture list follows no word.
            const size_t before = lastNonBlankBefore(code, capture);
            if (before != std::string::npos && (isWordChar(code[before]) || code[before] == ']')) continue;
            d.name = lambdaName(code, capture, d.end);
        } else if (d.name.empty() || kNotFunctions.count(d.name) > 0) {
            continue;
        }
        definitions.push_back(d);
    }
    return definitions;
}

// The names of the parameters in the brackets that open at `open`: the last word of each, before
// its default value.
std::vector<std::string> parameterNames(const std::string& code, size_t open) {
    std::vector<std::string> names;
    const size_t close = pastClosing(code, open) - 1;
    int depth = 0;
    size_t nameEnd = std::string::npos; // the last character before a default value
    for (size_t i = open + 1; i <= close; ++i) {
        const char c = code[i];
        if (depth == 0 && (c == ',' || i == close)) {
            names.push_back(
                wordEndingAt(code, lastNonBlankBefore(code, nameEnd == std::string::npos ? i : nameEnd)));
            nameEnd = std::string::npos;
        } else if (depth == 0 && c == '=' && nameEnd == std::string::npos) {
            nameEnd = i;
        }
        if (c == '(' || c == '<' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == '>' || c == ']' || c == '}') --depth;
    }
    return names;
}

struct Function {
    std::string name;
    std::string body; // without the lambdas it hands on unnamed
    std::set<std::string> calls;
};

// Every named function and lambda of the code with its body and the names it calls. The body of a
// lambda bound to no name inside it (a click handler, a callback) is left out: it runs later if at
// all. A call of one of its own parameters calls whatever the caller hands in, no function of
// that name.
std::vector<Function> functionsOf(const std::string& code) {
    const std::vector<Definition> definitions = definitionsOf(code);
    std::vector<Function> functions;
    for (const Definition& d : definitions) {
        if (d.name.empty()) continue;
        std::string body = code.substr(d.body, d.end - d.body);
        for (const Definition& inner : definitions)
            if (inner.name.empty() && inner.body > d.body && inner.end <= d.end)
                std::fill(body.begin() + long(inner.body - d.body), body.begin() + long(inner.end - d.body),
                          ' ');
        std::set<std::string> calls = calledNames(body);
        if (d.params != std::string::npos)
            for (const std::string& param : parameterNames(code, d.params))
                calls.erase(param);
        functions.push_back({d.name, body, calls});
    }
    return functions;
}

// The names of every function of the sources that draws: the random source, and each function
// whose body calls one that draws, until no more are found.
std::set<std::string> drawingFunctions(const std::vector<fs::path>& sources) {
    std::vector<Function> functions;
    for (const fs::path& file : sources) {
        std::vector<Function> found = functionsOf(codeOfFile(file));
        functions.insert(functions.end(), found.begin(), found.end());
    }
    std::set<std::string> drawing = {kRandomSource};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Function& f : functions)
            if (drawing.count(f.name) == 0 && callsAny(f.calls, drawing)) {
                drawing.insert(f.name);
                grew = true;
            }
    }
    return drawing;
}

// The names the code declares as a numbers::DrawLimit: DrawLimit name, DrawLimit& name, ...
std::set<std::string> drawLimitNames(const std::string& code) {
    std::set<std::string> names;
    const std::string type = "DrawLimit";
    for (size_t at = code.find(type); at != std::string::npos; at = code.find(type, at + 1)) {
        if (!keywordAt(code, at, type)) continue;
        size_t i = skipBlanks(code, at + type.size());
        while (i < code.size() && (code[i] == '&' || code[i] == '*' || isBlank(code[i])))
            ++i;
        size_t end = i;
        while (end < code.size() && isWordChar(code[end]))
            ++end;
        if (end > i && code.compare(skipBlanks(code, end), 2, "::") != 0)
            names.insert(code.substr(i, end - i));
    }
    return names;
}

// Whether the code calls count() on one of the named limits: limit.count() or limit->count().
bool countsOn(const std::string& code, const std::set<std::string>& limits) {
    for (size_t at = code.find("count"); at != std::string::npos; at = code.find("count", at + 1)) {
        if (!keywordAt(code, at, "count")) continue;
        const size_t open = skipBlanks(code, at + 5);
        if (open >= code.size() || code[open] != '(' || code[skipBlanks(code, open + 1)] != ')') continue;
        const size_t access = lastNonBlankBefore(code, at);
        if (access == std::string::npos || access == 0) continue;
        const bool dot = code[access] == '.', arrow = code.compare(access - 1, 2, "->") == 0;
        if (!dot && !arrow) continue;
        if (limits.count(wordEndingAt(code, lastNonBlankBefore(code, dot ? access : access - 1))) > 0)
            return true;
    }
    return false;
}

// The three parts of a for loop's header (its text inside the brackets), split at the semicolons
// outside brackets; a range-for gives one part.
std::vector<std::string> headerParts(const std::string& inside) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char c : inside) {
        depth += depthChange(c);
        if (c == ';' && depth == 0)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The ways a counter is stepped: up (x++, ++x, x += n) or down (x--, --x, x -= n).
enum Steps { kUp = 1, kDown = 2 };

// The variables the code steps, each with the ways it steps them.
std::map<std::string, int> steppedNames(const std::string& code) {
    std::map<std::string, int> names;
    for (size_t i = 0; i + 1 < code.size(); ++i) {
        const bool incDec = code.compare(i, 2, "++") == 0 || code.compare(i, 2, "--") == 0;
        const bool addSub = code.compare(i, 2, "+=") == 0 || code.compare(i, 2, "-=") == 0;
        if (!incDec && !addSub) continue;
        const int way = code[i] == '+' ? kUp : kDown;
        names[wordEndingAt(code, lastNonBlankBefore(code, i))] |= way;
        if (incDec) {
            const size_t first = skipBlanks(code, i + 2);
            size_t end = first;
            while (end < code.size() && isWordChar(code[end]))
                ++end;
            names[code.substr(first, end - first)] |= way;
        }
        ++i;
    }
    names.erase("");
    return names;
}

// The code without its blanks at either end and the brackets that enclose it whole.
std::string unwrapped(std::string code) {
    for (;;) {
        const size_t first = skipBlanks(code, 0), last = lastNonBlankBefore(code, code.size());
        code = first > last || last == std::string::npos ? "" : code.substr(first, last - first + 1);
        if (code.empty() || code[0] != '(' || pastClosing(code, 0) != code.size()) return code;
        code = code.substr(1, code.size() - 2);
    }
}

// The parts of the code between the occurrences of `op` (&& or ||) outside brackets.
std::vector<std::string> splitOutsideBrackets(const std::string& code, const std::string& op) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        depth += depthChange(code[i]);
        if (depth == 0 && code.compare(i, op.size(), op) == 0) {
            parts.emplace_back();
            i += op.size() - 1;
        } else {
            parts.back() += code[i];
        }
    }
    return parts;
}

// What must each hold for the condition to hold: the parts it joins with && outside brackets, each
// split in turn. A condition that joins parts with || there has none: any part may hold alone.
std::vector<std::string> conjunctsOf(const std::string& condition) {
    const std::string whole = unwrapped(condition);
    if (splitOutsideBrackets(whole, "||").size() > 1) return {};
    const std::vector<std::string> parts = splitOutsideBrackets(whole, "&&");
    if (parts.size() == 1) return {whole};
    std::vector<std::string> conjuncts;
    for (const std::string& part : parts)
        for (const std::string& conjunct : conjunctsOf(part))
            conjuncts.push_back(conjunct);
    return conjuncts;
}

struct Comparison {
    std::string left, op, right;
};

// The conjunct read as one comparison outside brackets (a < b, a != b, ...; a bare n-- is
// n-- != 0), or none when it holds more than one or <=>. Shifts, steps, -> and the template
// arguments of a call (std::min<int>(a, b)) compare nothing.
std::optional<Comparison> comparisonOf(const std::string& conjunct) {
    size_t at = std::string::npos;
    std::string op;
    int depth = 0;
    for (size_t i = 0; i < conjunct.size(); ++i) {
        const char c = conjunct[i];
        depth += depthChange(c);
        if (depth > 0) continue;
        const std::string two = conjunct.substr(i, 2);
        if (conjunct.compare(i, 3, "<=>") == 0) return std::nullopt;
        const bool afterWord = !wordEndingAt(conjunct, lastNonBlankBefore(conjunct, i)).empty();
        const size_t call = c == '<' && afterWord ? callBracket(conjunct, i) : std::string::npos;
        if (call != std::string::npos) {
            i = call - 1;
        } else if (two == "->" || two == "<<" || two == ">>" || two == "++" || two == "--") {
            ++i;
        } else if (two == "<=" || two == ">=" || two == "!=" || two == "==" || c == '<' || c == '>') {
            if (at != std::string::npos) return std::nullopt;
            at = i;
            op = two[1] == '=' ? two : std::string(1, c);
            i += op.size() - 1;
        }
    }
    if (at == std::string::npos) return Comparison{conjunct, "!=", "0"};
    return Comparison{conjunct.substr(0, at), op, conjunct.substr(at + op.size())};
}

// Whether the + or - at `at` adds or takes away a term: no ++, --, +=, -= or ->, and not a sign at
// the start.
bool termSignAt(const std::string& code, size_t at) {
    const auto partOfOther = [&](size_t k) {
        return k < code.size() && std::string("+-=>").find(code[k]) != std::string::npos;
    };
    return at > 0 && (code[at] == '+' || code[at] == '-') && !partOfOther(at + 1) && code[at - 1] != '+' &&
           code[at - 1] != '-';
}

// The variable that a side of a comparison counts with: the side is the variable, stepped there or
// not (i, i++, --n, (i)), maybe with terms added or taken away after it (i + 1 < n); or an empty one.
std::string counterOf(const std::string& side) {
    std::string name = unwrapped(side);
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        depth += depthChange(name[i]);
        if (depth == 0 && termSignAt(name, i)) {
            name = unwrapped(name.substr(0, i));
            break;
        }
    }
    if (name.compare(0, 2, "++") == 0 || name.compare(0, 2, "--") == 0)
        name = unwrapped(name.substr(2));
    else if (name.size() > 2 &&
             (name.compare(name.size() - 2, 2, "++") == 0 || name.compare(name.size() - 2, 2, "--") == 0))
        name = unwrapped(name.substr(0, name.size() - 2));
    const bool word = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
                      std::all_of(name.begin(), name.end(), isWordChar);
    return word ? name : std::string();
}

// Whether the comparison stops holding as its counter runs on: a counter stepped up only bounds
// below something (i < n, i <= n, i != n), one stepped down only above something (n-- > 0, i >= 1,
// i != 0). With the counter on the right the comparison reads the other way (n > i is i < n).
bool comparisonBounds(const Comparison& c, const std::map<std::string, int>& stepped) {
    const auto bounds = [&](const std::string& side, const std::string& op) {
        const auto counter = stepped.find(counterOf(side));
        if (counter == stepped.end()) return false;
        if (counter->second == kUp) return op == "<" || op == "<=" || op == "!=";
        return counter->second == kDown && (op == ">" || op == ">=" || op == "!=");
    };
    std::string reversed = c.op;
    if (c.op[0] == '<' || c.op[0] == '>') reversed[0] = c.op[0] == '<' ? '>' : '<';
    return bounds(c.left, c.op) || bounds(c.right, reversed);
}

// Whether a loop's header, brackets excluded, bounds it: a range, or a condition that cannot stay
// true while a counter that the condition or the step steps runs on (a conjunct of it compares the
// counter the way its steps leave behind), where neither draws. A while loop's header is its
// condition alone.
bool headerBounds(const std::string& inside, bool isFor, const std::set<std::string>& drawing) {
    const std::vector<std::string> parts =
        isFor ? headerParts(inside) : std::vector<std::string>{"", inside, ""};
    if (parts.size() == 1) return true;
    if (parts.size() != 3) return false;
    const std::string& condition = parts[1];
    const std::string moves = condition + ";" + parts[2];
    if (callsAny(calledNames(moves), drawing)) return false;
    const std::map<std::string, int> stepped = steppedNames(moves);
    const std::vector<std::string> conjuncts = conjunctsOf(condition);
    return std::any_of(conjuncts.begin(), conjuncts.end(), [&](const std::string& conjunct) {
        const std::optional<Comparison> comparison = comparisonOf(conjunct);
        return comparison && comparisonBounds(*comparison, stepped);
    });
}

struct Loop {
    size_t begin, end;
    bool isDo;
};

// Every do ... while, while and for loop of the code that its header does not bound, in the
// order they begin.
std::vector<Loop> loopsOf(const std::string& code, const std::set<std::string>& drawing) {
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
            if (headerBounds(code.substr(open + 1, close - open - 2), code[i] == 'f', drawing)) continue;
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

// The functions and named lambdas of the file that count on one of its limits which they do not
// declare themselves (a captured one, a parameter, a member): a limit of their own bounds their
// own loops, not their caller's.
std::set<std::string> countingFunctions(const std::string& code, const std::set<std::string>& limits) {
    std::set<std::string> counting;
    for (const Function& f : functionsOf(code)) {
        std::set<std::string> outside = limits;
        for (const std::string& own : drawLimitNames(f.body))
            outside.erase(own);
        if (countsOn(f.body, outside)) counting.insert(f.name);
    }
    return counting;
}

// Reports each unbounded loop of the file; how many there are.
int checkFile(const fs::path& file, const std::string& shownName, const std::set<std::string>& drawing) {
    const std::string code = codeOfFile(file);
    const std::set<std::string> limits = drawLimitNames(code);
    const std::set<std::string> counting = countingFunctions(code, limits);
    const std::vector<Loop> loops = loopsOf(code, drawing);
    int unbounded = 0;
    for (const Loop& loop : loops) {
        const std::string whole = code.substr(loop.begin, loop.end - loop.begin);
        if (!loop.isDo && !callsAny(calledNames(whole), drawing)) continue;
        const std::string own = ownText(code, loop, loops);
        if (countsOn(own, limits) || callsAny(calledNames(own), counting)) continue;
        const auto line = std::count(code.begin(), code.begin() + long(loop.begin), '\n') + 1;
        std::cout << shownName << ":" << line << ": a loop that draws again until its values fit counts no "
                  << "draw on a numbers::DrawLimit\n";
        ++unbounded;
    }
    return unbounded;
}

// The C++ sources under the folders of the repository, sorted.
template <size_t N>
std::vector<fs::path> sourcesUnder(const fs::path& root, const char* const (&folders)[N]) {
    std::vector<fs::path> files;
    for (const char* folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_draw_limits <repository>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::set<std::string> drawing = drawingFunctions(sourcesUnder(root, kHelperFolders));
    const std::vector<fs::path> checked = sourcesUnder(root, kCheckedFolders);
    int unbounded = 0;
    for (const fs::path& file : checked)
        unbounded += checkFile(file, fs::relative(file, root).generic_string(), drawing);
    if (unbounded > 0) {
        std::cout << unbounded << (unbounded == 1 ? " loop draws" : " loops draw") << " without a bound\n";
        return 1;
    }
    std::cout << checked.size() << " files: every loop that draws again until its values fit is bounded\n";
    return 0;
}
