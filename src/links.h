#pragma once
// The links between the layers: what a lower layer asks of the ones above it (the lesson window's
// surfaces and the recording of results for the engine, the title window and the menu's passing
// percent for the records, the lessons for the dispatcher). Installed once by the start-up and by
// every test and benchmark program that runs the program, before anything else runs.
void InstallLayerLinks();
