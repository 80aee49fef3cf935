#pragma once
// What the test and diagnostic windows share: their colours and the look of their many labels
// and buttons.
#include "platform/color.h"
#include "platform/controls.h"

#include <cstdint>
#include <string>

namespace testwindows {

struct LabelLook {
    platform::FontSpec font;
    platform::Color fore = platform::vbBlack;
    platform::Color back = platform::vbWhite;
    int alignment = platform::vbLeftJustify;
    bool wordWrap = false;
};

inline void DesignLabel(platform::Label& label, const LabelLook& look, double left, double top, double width,
                        double height, const std::string& caption = "") {
    label.setFont(look.font);
    label.setForeColor(look.fore);
    label.setBackColor(look.back);
    label.setAlignment(look.alignment);
    label.setWordWrap(look.wordWrap);
    label.Move(left, top, width, height);
    label.setCaption(caption);
}

inline void DesignButton(platform::CommandButton& button, const platform::FontSpec& font,
                         platform::Color back, double left, double top, double width, double height,
                         const std::string& caption) {
    button.setFont(font);
    button.setBackColor(back);
    button.Move(left, top, width, height);
    button.setCaption(caption);
}

} // namespace testwindows
