// The screen as the program reads it from a real X display.
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Runs the screen probe on a fresh virtual X display started at the given DPI.
std::string probeOnDisplay(int dpi) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    p.setProcessEnvironment(env);
    p.start("xvfb-run", {"-a", "-s", QString("-dpi %1 -screen 0 1280x1024x24").arg(dpi), SCREEN_PROBE});
    p.waitForFinished(60000);
    return p.readAllStandardOutput().trimmed().toStdString();
}

} // namespace

TEST(ScreenOnX, DpiIsTheOneTheDisplayReports) {
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    // The DPI follows the display; twips per pixel keep following the layout Qt draws at.
    EXPECT_EQ(probeOnDisplay(96), "96 15");
    EXPECT_EQ(probeOnDisplay(120), "120 15");
}
