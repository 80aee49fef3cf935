/*
 * Ends the program through platform::EndProgram: stopProgram passes 1 at once, failWithMessage
 * passes 0 after an OK-only message box.
 */
#include "engine/draw/stop.h"

#include "platform/msgbox.h"
#include "platform/program.h"

namespace draw {

void stopProgram() {
    platform::EndProgram(1);
}

void failWithMessage(const std::string& message) {
    platform::MsgBox(message, platform::vbOKOnly);
    platform::EndProgram(0);
}

} // namespace draw
