#include "support/seams.h"

#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/screen.h"

#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

namespace {

// The program's folder during tests: "program" inside a temporary folder of this test run, so
// that network mode's data folder (the program folder's parent) is temporary too.
QString testProgramFolder() {
    static QTemporaryDir root;
    return root.path() + "/program/";
}

} // namespace

void resetSeams() {
    const QString program = testProgramFolder();
    QDir(program).removeRecursively();
    QDir(program + "..").removeRecursively();
    QDir().mkpath(program);
    platform::setAppPath(program.toStdString());
    platform::useVirtualClock({2009, 10, 14, 9, 0, 0});
    platform::screen() = platform::ScreenInfo{};
    platform::setPumpHook({});
}

namespace {
void (*gProgramReset)() = nullptr;
} // namespace

void setProgramReset(void (*reset)()) {
    gProgramReset = reset;
}

void resetForTest() {
    resetSeams();
    if (gProgramReset)
        gProgramReset();
    else
        platform::resetPlatformState();
}

void SeamsEnvironment::SetUp() {
    platform::registerTahomaFaces();
    platform::setEndProgramHandler([](int code) { throw platform::ProgramEnded{code}; });
    resetSeams();
}

ScriptedStudent::ScriptedStudent() {
    previous_ = platform::setPumpHook([this] { act(); });
}

ScriptedStudent::~ScriptedStudent() {
    platform::setPumpHook(previous_);
}

ScriptedStudent& ScriptedStudent::then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedStudent& ScriptedStudent::answer(int button) {
    return then([this, button] {
        auto box = platform::openBox();
        if (!box || box->isInput) return false;
        boxes_.push_back(box->prompt);
        platform::answerBox(button);
        return true;
    });
}

void ScriptedStudent::act() {
    if (done()) return;
    // Advance first so a step that waits again (and so re-enters the hook) runs the next one.
    const size_t index = next_;
    Step step = steps_[index];
    ++next_;
    if (!step() && next_ == index + 1) next_ = index;
}

} // namespace testsupport
