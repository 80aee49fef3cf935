// Every test program runs on Qt's offscreen platform with the test seams in place: the
// virtual clock, a 1280 x 1024 screen at 96 DPI and an observable program end.
#include "support/seams.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Every test starts from the program's start state, whatever ran before it.
class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { testsupport::resetForTest(); }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new testsupport::SeamsEnvironment);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
