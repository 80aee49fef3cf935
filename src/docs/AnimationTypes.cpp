#include "docs/AnimationTypes.h"

void DocsAnimationTypes() {}
