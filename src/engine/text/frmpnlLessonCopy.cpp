/*
 * Creates the form with its picture box hidden and scaled in pixels.
 */
#include "engine/text/frmpnlLessonCopy.h"

platform::FormRef<FrmpnlLessonCopy> frmpnlLessonCopy;

FrmpnlLessonCopy::FrmpnlLessonCopy() {
    setCaption("Form1");
    pnlLessonCopy.setVisible(false);
    pnlLessonCopy.setScaleMode(platform::vbPixels);
}
