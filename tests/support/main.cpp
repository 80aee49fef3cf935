// The test programs of the platform and the number helpers, which link no more of the program:
// the reset before each test resets the platform alone.
#include "support/seams.h"

int main(int argc, char** argv) {
    return testsupport::runTests(argc, argv);
}
