#pragma once
// The program's stored pictures, painted from their descriptions so that every machine shows
// the same pixels. Each function returns a fresh image of the picture's designed size.
#include <QImage>
#include <string>

namespace pictures {

// Background of the lesson window: 892 x 663, bands from lavender blue through white to light
// steel blue.
QImage lessonBackground();
// A navigation button face: 95 x 40, white capitals on dark blue (one or two lines).
QImage navButton(const std::string& caption);
// Section picture 1-4 (LESSON CONCEPT, SEE EXAMPLES, PRACTICE PROBLEMS, LESSON TEST): 100 x 100,
// green square with a black disc holding the section's icon over its caption; the selected
// look is lit.
QImage sectionPicture(int section, bool selected);
// Answer strip 1-5: 133 x 33, light cyan with the circled letter A-E at its right end.
QImage answerStrip(int box);
// Background of the screen-number strip: 296 x 58.
QImage screenStrip();
// Progress-code legend of the menu: 206 x 92.
constexpr QSize kMenuLegendSize{206, 92};
QImage menuLegend();
// Verdict pictures of the feedback dialog: 50 x 50.
QImage correctBubble();
QImage incorrectTriangle();

} // namespace pictures
