#pragma once
// Ending the program. Deep inside nested waits the only clean way out is one function that
// closes what is open and leaves; tests replace the leaving so an end is an outcome they
// can observe.
#include <functional>
#include <string>

namespace platform {

// Thrown by the test handler of EndProgram; never thrown in the real program.
struct ProgramEnded {
    int code = 0;
};

// Runs the registered closers (newest first), then leaves with the code.
[[noreturn]] void EndProgram(int code = 0);

// Something to close when the program ends (an open record file, a print job).
// Returns an id for removeEndProgramCloser.
int addEndProgramCloser(std::function<void()> closer);
void removeEndProgramCloser(int id);

// Replaces the leaving; the handler must not return (it throws ProgramEnded in tests).
void setEndProgramHandler(std::function<void(int)> handler);

// Puts the platform's own state back to its start: no windows loaded, the random generator,
// the program's title, the mouse pointer and what the menu read of the screen as at start-up.
// The seams (clock, screen, pump hook, end handler) are left to whoever installed them.
void resetPlatformState();

// Folder of the program file, with a trailing separator.
std::string AppPath();
// Test seam: AppPath answers this folder instead (with a separator added when missing);
// an empty folder restores the real one.
void setAppPath(const std::string& folder);

// Starts another program without waiting for it; false when it could not be started.
bool StartProgram(const std::string& path);
bool FileExists(const std::string& path);

} // namespace platform
