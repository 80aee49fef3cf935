#include "platform/stop.h"

#include "platform/msgbox.h"
#include "platform/program.h"

namespace platform {

void stopProgram() {
    EndProgram(1);
}

void failWithMessage(const std::string& message) {
    MsgBox(message, vbOKOnly);
    EndProgram(0);
}

} // namespace platform
