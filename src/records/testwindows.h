#pragma once
// What the test and diagnostic windows share: their colours and the look of their many labels
// and buttons.
#include "platform/color.h"
#include "platform/controls.h"

#include <QLabel>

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

// Stands a label's lines in the middle of its height rather than at its top, so that the room
// above the text matches the room below it. Call it once the label's look is set: setting its
// colours or font again puts the lines back at the top.
inline void CentreLinesVertically(platform::Label& label) {
    auto* shown = static_cast<QLabel*>(label.widget());
    shown->setAlignment((shown->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter);
}

// Keeps a word-wrapped label's lines px pixels in from each side of its box, where the reader
// sees the box's edges.
inline void KeepLinesOffSides(platform::Label& label, int px) {
    label.widget()->setContentsMargins(px, 0, px, 0);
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
