// The shell is not checked: its loops wait for the student, not for a draw.
#include "platform/random.h"

int Unchecked() {
    int v = 0;
    do
        v = IntRnd(6);
    while (v == 0);
    return v;
}
