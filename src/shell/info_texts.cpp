#include "shell/info_texts.h"

#include "platform/clock.h"

namespace info {

std::string NoticeLine() {
    return "Copyright " + std::string(1, kCopyrightSign) + " Calvexa Software " +
           std::to_string(platform::Now().year);
}

} // namespace info
