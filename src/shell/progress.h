#pragma once
// The progress column of the menu window.

// Shows the lesson marks, legend, heading, rule and passing percent when record keeping is on
// and the progress codes are switched on; hides them otherwise. The unit column stays hidden.
void ShowProgressDisplay();
