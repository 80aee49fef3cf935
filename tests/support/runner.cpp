#include "support/seams.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Every test starts from the program's start state, whatever ran before it.
class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { resetForTest(); }
};

} // namespace

int runTests(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new SeamsEnvironment);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}

} // namespace testsupport
