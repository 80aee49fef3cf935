#include "docs/MovingControlsAndSpecials.h"

void DocsMovingControls() {}
void DocsSpecialCharacters() {}
void DocsExponents() {}
