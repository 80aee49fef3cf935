// Every test program that links the whole program: the links between the layers installed as
// the start-up installs them, and the reset before each test resetting the whole program.
#include "lessons/reset.h"
#include "links.h"
#include "support/seams.h"

int main(int argc, char** argv) {
    InstallLayerLinks();
    testsupport::setProgramReset(ResetProgramState);
    return testsupport::runTests(argc, argv);
}
