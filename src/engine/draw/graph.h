#pragma once
// The white graph boxes laid over the lesson panel, in which lessons draw in value coordinates:
// a number line with ticks, labels and optional arrow ends.
#include <cstdint>
#include <string>

// Hides box indx (1..5), places it at text row rp and one cell right of column cp, wd columns
// by ht rows, and clears it to white.
void picGraph2DPrepare(int16_t indx, double rp, double cp, double wd, double ht);
// Shows the box with x from -4u to 4u and y from 3 down to -3 and draws the number line;
// arrowStyle is "arrows" or "noarrows". The font is 12 points afterwards.
void picGraph2DDrawAxes(int16_t indx, const std::string& arrowStyle, double labelStep);
void picGraph2DShow(int16_t indx);
