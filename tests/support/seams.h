#pragma once
// Test seams shared by every test program.
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/program.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// Installs the seams once for the whole test program.
class SeamsEnvironment : public testing::Environment {
  public:
    void SetUp() override;
};

// Puts the seams back to their start: virtual clock at 9:00 on 14 October 2009, default
// screen, no pump hook, the real program folder.
void resetSeams();

// The one reset that every test starts from (runTests runs it before each test): the seams,
// then the program's whole state as at start-up. A test program that links the program installs
// its reset with setProgramReset; without one, only the platform's own state is reset.
void resetForTest();
void setProgramReset(void (*reset)());

// Runs the program's tests on Qt's offscreen platform with the seams in place, each from the
// reset above; the result is main's.
int runTests(int argc, char** argv);

// A scripted student: a list of steps, each run by the pump hook when the program waits.
// A step returns true when it has acted (it is then dropped) or false to wait for a later
// round (for example until a message box is open). When the script is used up, the student
// stops acting, and a wait that never ends makes the virtual clock run out, which ends the
// program (observable as platform::ProgramEnded).
class ScriptedStudent {
  public:
    using Step = std::function<bool()>;
    ScriptedStudent();
    ~ScriptedStudent();
    ScriptedStudent& then(Step step);
    // Answers the next message box with this button.
    ScriptedStudent& answer(int button);
    bool done() const { return next_ >= steps_.size(); }
    // Texts of every message box seen, in order.
    const std::vector<std::string>& boxesSeen() const { return boxes_; }

  private:
    void act();
    std::vector<Step> steps_;
    size_t next_ = 0;
    std::vector<std::string> boxes_;
    platform::PumpHook previous_;
};

} // namespace testsupport
