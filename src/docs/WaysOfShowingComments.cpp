#include "docs/WaysOfShowingComments.h"

void DocsWaysOfShowingComments() {}
