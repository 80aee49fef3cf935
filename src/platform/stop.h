#pragma once
// Ways the program stops on a fault. A call that only a faulty caller can make stops at once; a
// checked argument shows its message first.
#include <string>

namespace platform {

// An impossible state: a direction, target or code outside its fixed set.
[[noreturn]] void stopProgram();

// A wrong argument that a routine checks: the message with an OK button, then the end.
[[noreturn]] void failWithMessage(const std::string& message);

// A fault of the program's own making that it found while running (a generator that cannot
// finish): the message on the error output, where a log keeps it, and in a message box, then the
// end with code 1.
[[noreturn]] void stopOnFault(const std::string& message);

} // namespace platform
