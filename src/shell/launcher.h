#pragma once
// File > Exit of both main windows: start the series launcher when it is installed one folder
// above the program, then end the program at once.

void ExitToSeriesLauncher();
