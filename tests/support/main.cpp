// Every test program runs on Qt's offscreen platform with the test seams in place: the
// virtual clock, a 1280 x 1024 screen at 96 DPI and an observable program end.
#include "support/seams.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new testsupport::SeamsEnvironment);
    return RUN_ALL_TESTS();
}
