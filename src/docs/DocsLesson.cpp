#include "docs/DocsLesson.h"

void DocsLesson() {}
