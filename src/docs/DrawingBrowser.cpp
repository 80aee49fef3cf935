#include "docs/DrawingBrowser.h"

void DocsDrawingBrowser() {}
