#pragma once
// Colour markup and word wrap. Lesson text carries a small markup: "\r" and the other colour
// codes, "^...^" exponent spans, Chr(250) (typed "`") lowered spans, "~" for a double quote,
// Chr(13) line breaks and backslash-delimited symbol tokens. The tokenizer and the wrap core
// below know nothing of the lesson panel: every print target hands the core a WrapTarget,
// and all of them share one wrap state, since only one wrap ever runs at a time.
#include "platform/color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Shared wrap state. gWrapSegmentLevel is 1 while an outer call prints its colour segments;
// gWrapLookAhead holds the segments after the one being printed, spaces inside spans protected.
extern int16_t& gWrapSegmentLevel;
extern std::string& gWrapLookAhead;
// A narrower right limit, and the column where continuation lines start, for one call.
extern int16_t& gNarrowOn;
extern float& gNarrowCol;
extern int16_t& gIndentOn;
extern float& gIndentCol;

// Puts this module's globals back to their values at start-up.
void ResetWrapState();

// ---- Tokenizer ----

// Colour of a markup letter (either case); z gives the remembered colour. Any other letter is a
// fault of the lesson text and ends the program.
platform::Color MarkupColor(char letter, platform::Color remembered);

struct ColorSegment {
    std::string text;
    platform::Color color;
    bool returnsToCurrent = false; // opened by the code z
};
// The text cut at its colour codes; the first segment has the remembered colour unless the
// text opens with a code. A code in the last two characters is dropped.
std::vector<ColorSegment> CutColorSegments(const std::string& s, platform::Color remembered);

// Spaces inside exponent and lowered spans turned into "X", so that no break is found there.
std::string ProtectExponentSpaces(const std::string& s);
// Cells a piece takes: its characters without the span marks. Without lowered spans Chr(250)
// is an ordinary character of one cell.
int16_t MarkedWidth(const std::string& t, bool loweredSpans = true);

enum class SpanKind { Plain, Raised, Lowered };
struct MarkedRun {
    SpanKind kind;
    std::string text;
};
// Even counts of both marks and neither kind inside the other.
bool ExponentMarksValid(const std::string& s);
// The piece cut at its marks; a trailing empty run is dropped. An empty run between two marks
// is kept, for the printer to refuse.
std::vector<MarkedRun> SplitMarkedRuns(const std::string& s);

std::string ExpandSymbolCodes(const std::string& s);
std::string ExponentCharsToCarets(const std::string& s);

// How much of t goes on the current line at column C with right limit R: a count of
// characters, -1 all of it, -3 all but its final space, -2 nothing (start a new line).
int16_t FindWordBreak(int16_t C, int16_t R, const std::string& t, bool loweredSpans = true);

// ---- Wrap core ----

struct WrapTarget {
    std::function<double()> column;                     // cursor column, fractional
    std::function<void()> newLine;                      // start of the next line
    std::function<void(const std::string&)> printPiece; // one piece with marks; cursor after it
    std::function<void(platform::Color)> setColor;
    platform::Color remembered; // colour before the first code and for z
    double rightLimit;
    double lineStartColumn; // where newLine puts the cursor
    // Targets that only know whether the next colour segment is glued to this one (it does not
    // open with a space) rather than how wide its first word is.
    bool joinFlagsOnly = false;
    // Whether Chr(250) marks a lowered span of no width (the lesson panel); on targets without
    // lowered spans it is an ordinary character of one cell.
    bool loweredSpans = true;
    // Targets whose remembered colour can change during the wrap (a Symbol glyph resets it)
    // give it here, and a segment opened by z takes it when the segment starts.
    std::function<platform::Color()> currentColor;
};
// A paragraph cut into colour segments and printed; a new line at the end unless gNoNewLine.
void WrapParagraph(const WrapTarget& target, const std::string& s);
// One segment, broken at its Chr(13) and at spaces, without a final new line.
void WrapSegment(const WrapTarget& target, const std::string& t);

// ---- The lesson panel ----

void WordWrap(const std::string& s);
void WordWraps(const std::string& s);
void WordWrapIndent(const std::string& s, float indentCol);
void WordWrapNarrow(const std::string& s, int16_t rightCol);
void WordWrapIndentNarrow(const std::string& s, float indentCol, int16_t rightCol);
void WordWrapNarrow38(const std::string& s);
// One run of text with exponent and lowered spans at the cursor, no wrap, no new line.
void isPrintExponentExpression(const std::string& s, int16_t size, double rowOffset = 0);
