#include "docs/PrintingExperiments.h"

void DocsPrintingExperiments() {}
