// Makes the reset before each test reset the whole program, in every test program that links it.
#include "lessons/reset.h"
#include "support/seams.h"

namespace {

const bool kInstalled = (testsupport::setProgramReset(ResetProgramState), true);

} // namespace
