#pragma once
// One reset of the whole program's state: every window unloaded and every module-level variable
// of every layer back to its value at start-up, as if the program had just started. Tests call
// it before each test so that each runs alone and in any order.
void ResetProgramState();

// The lessons' own variables, reset by ResetProgramState: the frame's, then each lesson's
// through its row in the registry.
void ResetLessonsState();
