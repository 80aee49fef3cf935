#pragma once
// Ways the drawing engine ends the program. A call that only a faulty lesson can make stops at
// once; a checked argument shows its message first.
#include <string>

namespace draw {

// An impossible state: a direction, target or code outside its fixed set.
[[noreturn]] void stopProgram();

// A wrong argument that a routine checks: the message with an OK button, then the end.
[[noreturn]] void failWithMessage(const std::string& message);

} // namespace draw
