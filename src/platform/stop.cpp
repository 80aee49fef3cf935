/*
 * Ends the program in one of three ways: at once with code 1, after an OK message with code 0, or
 * after logging and showing a critical message with code 1.
 */
#include "platform/stop.h"

#include "platform/msgbox.h"
#include "platform/program.h"

#include <cstdio>

namespace platform {

void stopProgram() {
    EndProgram(1);
}

void failWithMessage(const std::string& message) {
    MsgBox(message, vbOKOnly);
    EndProgram(0);
}

void stopOnFault(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    MsgBox(message, vbOKOnly | vbCritical);
    EndProgram(1);
}

} // namespace platform
