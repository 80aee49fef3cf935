#pragma once
// The rows of the lesson registry as the tests find and name them.
#include "lessons/registry.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lessontest {

// The module's name in camel case ("Word_Problems_1" is "WordProblems1"), as tests and saved
// screens are named.
inline std::string ModuleName(std::string_view module) {
    std::string name;
    bool wordStart = true;
    for (const char c : module) {
        if (c != '_') name += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = c == '_';
    }
    return name;
}

// The registry's row of the lesson module.
inline const LessonEntry& RowOf(std::string_view module) {
    for (const LessonEntry& entry : LessonRegistry())
        if (entry.module == module) return entry;
    throw std::invalid_argument(std::string(module));
}

} // namespace lessontest
