#include "docs/PrintCells.h"

void DocsPrintCells() {}
