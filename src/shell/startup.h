#pragma once
// The program's start once the application and its screen are there, as the start-up runs it
// and as the tests run it.
#include "shell/startoptions.h"

namespace shell {

// Takes the record-keeping mode chosen on the command line and the program's title for its
// message boxes, then shows the menu window, whose load prepares the data folder, shows the
// title window and logs the student in.
void StartProgram(const StartOptions& options);

} // namespace shell
