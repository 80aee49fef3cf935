#pragma once
// Text into a print target (1..5 a comment box, 0 the lesson panel, -1 the wiper box) in the
// target's own font size, on its own character grid and at its own cursor, all read from the
// target's row of gpicCommentBoxPrintInfo. The writers follow the wiper box's, except that only
// four special characters are drawn (by the target's size), nothing is painted behind the text,
// and every line drawn widens the row's record of the text's extent.
#include "platform/color.h"

#include <cstdint>
#include <string>

void picCommentBoxisTextOut(int16_t index, const std::string& s);
void picCommentBoxisPrint(int16_t index);
void picCommentBoxisPrint(int16_t index, const std::string& s);
void picCommentBoxisPrints(int16_t index, const std::string& s);
// Sizes 8, 10, 12 and 14 only.
void picCommentBoxisPrintExponent1(int16_t index, const std::string& s, int16_t size);
void picCommentBoxisPrintExponentExpression(int16_t index, const std::string& s, int16_t size);

void picCommentBoxWordWrap(int16_t index, const std::string& s);
void picCommentBoxWordWraps(int16_t index, const std::string& s);
// Leaves the cursor at the indent column of the line below the text.
void picCommentBoxWordWrapIndent(int16_t index, const std::string& s, float indentCol);
// Wraps s into box 1..5 and then fits the box to what this call printed.
void picCommentBoxWordWrap0(int16_t box, const std::string& s);

// A fraction bar among text on the target's own grid: across its cells col1 to col2 of the line
// at row, on the pixel rows that a minus sign of the target's font takes on that line, so that
// it stands level with the bars the same line writes as "-".
void picCommentBoxDrawFractionBar(int16_t index, double row, double col1, double col2, platform::Color colr);
