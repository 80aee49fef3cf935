#include "shell/info_texts.h"

#include "platform/clock.h"
#include "platform/screen.h"

namespace info {

std::string NoticeLine() {
    return "Copyright " + std::string(1, kCopyrightSign) + " Calvexa Software " +
           std::to_string(platform::Now().year);
}

void SetClientSize(platform::Form& form, double widthTwips, double heightTwips) {
    const platform::ScreenInfo& s = platform::screen();
    form.setWidth(widthTwips + platform::kFrameWidthPx * s.twipsPerPixelX);
    form.setHeight(heightTwips + platform::kFrameHeightPx * s.twipsPerPixelY);
}

} // namespace info
