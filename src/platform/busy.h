#pragma once
// A wait that the person cannot cut short (a data folder held by another program). While it
// runs, the program shows that it waits and takes no input, so nothing clicked or typed starts a
// second piece of work on top of the waiting one: the hourglass pointer, a line of text at the
// foot of the active window, and every click, key and window close refused until it ends.
#include <string>

namespace platform {

// Object name of the line shown at the foot of the active window.
inline constexpr const char* kBusyLineName = "calvexaBusyLine";

class BusyNotice {
  public:
    explicit BusyNotice(const std::string& line);
    ~BusyNotice();
    BusyNotice(const BusyNotice&) = delete;
    BusyNotice& operator=(const BusyNotice&) = delete;
};

// Whether input is refused now: a BusyNotice is up.
bool InputRefused();

} // namespace platform
