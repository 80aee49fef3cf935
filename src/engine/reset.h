#pragma once
// Puts every module-level variable of the engine back to its value at start-up.
void ResetEngineState();
