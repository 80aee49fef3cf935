#pragma once
// Ways the program stops on a fault. A call that only a faulty caller can make stops at once; a
// checked argument shows its message first.
#include <string>

namespace platform {

// An impossible state: a direction, target or code outside its fixed set.
[[noreturn]] void stopProgram();

// A wrong argument that a routine checks: the message with an OK button, then the end.
[[noreturn]] void failWithMessage(const std::string& message);

} // namespace platform
