// Renders the two main windows as a student sees them (written to the test's working folder
// when CALVEXA_SAVE_SCREENS is set), and checks a few pixels of what shows.
#include "shell/frmPR.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(LessonWindowPicture, PanelIsBlueOverTheBandedBackground) {
    frmPR->Show();
    const QImage shot = frmPR->window()->grab().toImage();
    testsupport::saveScreen(shot, "frmPR.png");
    const QRect panel = frmPR->pnlLesson.pixelRect();
    const QPoint inPanel = frmPR->pnlLesson.widget()->mapTo(frmPR->window(), QPoint(300, 300));
    EXPECT_EQ(QColor(shot.pixel(inPanel)), QColor(0, 0, 255));
    EXPECT_EQ(panel.size(), QSize(672, 589));
    frmPR.Unload();
    platform::collectUnloadedForms();
}

} // namespace
