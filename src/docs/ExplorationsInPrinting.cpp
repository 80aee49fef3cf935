#include "docs/ExplorationsInPrinting.h"

void DocsExplorationsInPrinting() {}
