#pragma once
// Finds captions that a window cuts off: label texts taller or wider than their label once
// wrapped, button captions wider or taller than the button's face, option and check captions
// that run past their control; label texts too near an edge of a box that the student sees (a
// frame, or a colour other than around the label): fewer than three clear pixels between the ink
// and the edge, or a centred text further from one side than from the other; button captions
// fewer than three clear pixels inside the button's face; and rows of a list whose text stands
// fewer than three clear pixels inside the list's inner edge, where its focus mark runs.
#include <QWidget>
#include <string>
#include <vector>

namespace testsupport {

// One line per clipped caption: the control's kind, its text and the room it lacks or the
// edges it touches.
std::vector<std::string> clippedCaptions(const QWidget* window);

} // namespace testsupport
