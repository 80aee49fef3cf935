/*
 * Tokenizes lesson markup and word-wraps it onto any WrapTarget, with the lesson panel as the
 * built-in target. WordWrap expands symbol codes, chooses the right limit and builds a panel
 * target. When no outer wrap is running, WrapParagraph cuts the text into colour segments and
 * hands each one to WrapSegment, with the text of the later segments as look-ahead. WrapSegment
 * keeps asking FindWordBreak how much fits at the cursor and prints pieces through the target's
 * callbacks. The Indent and Narrow wrappers set the shared indent and narrow flags around a single
 * call.
 */
#include "engine/text/wrap.h"

#include "engine/surfaces.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gWrapSegmentLevel = 0;
    std::string gWrapLookAhead{};
    int16_t gNarrowOn = 0;
    float gNarrowCol = 0;
    int16_t gIndentOn = 0;
    float gIndentCol = 1;
};
// The exported references below are bound to members of this one object, and the reset assigns a
// fresh State into it, so those references stay valid across resets.
State state;

} // namespace

int16_t& gWrapSegmentLevel = state.gWrapSegmentLevel;
std::string& gWrapLookAhead = state.gWrapLookAhead;
int16_t& gNarrowOn = state.gNarrowOn;
float& gNarrowCol = state.gNarrowCol;
int16_t& gIndentOn = state.gIndentOn;
float& gIndentCol = state.gIndentCol;

void ResetWrapState() {
    state = State();
}

namespace {

constexpr char kRaiseMark = '^';
constexpr char kLowerMark = char(glyph::LoweredMark);
constexpr int16_t kWrapExponentSize = 14;
// WordWrap stops with a message when its right limit is below this column.
constexpr int16_t kNarrowestLimit = 10;
const std::string kCrLf = "\r\n";

struct ColorLetter {
    char letter;
    platform::Color color;
};
// Letters are lowercased before lookup, so "\R" and "\r" give the same colour.
constexpr std::array<ColorLetter, 8> kColorLetters = {{{'b', platform::vbBlue},
                                                       {'c', platform::vbCyan},
                                                       {'g', platform::vbGreen},
                                                       {'k', platform::vbBlack},
                                                       {'m', platform::vbMagenta},
                                                       {'r', platform::vbRed},
                                                       {'w', platform::vbWhite},
                                                       {'y', platform::vbYellow}}};

// Trigonometric tokens; a quoted token (T after the first backslash) gives the same text
// between double quotes. Rows without a plain token have an empty one.
struct SymbolToken {
    const char* plain;
    const char* quoted;
    const char* text;
};
constexpr std::array<SymbolToken, 23> kTrigTokens = {{
    {"\\ST\\", "\\TST\\", "sin \\129\\"},
    {"\\CT\\", "\\TCT\\", "cos \\129\\"},
    {"\\TT\\", "\\TTT\\", "tan \\129\\"},
    {"\\COTT\\", "\\TCOTT\\", "cot \\129\\"},
    {"\\SECT\\", "\\TSECT\\", "sec \\129\\"},
    {"\\CSCT\\", "\\TCSCT\\", "csc \\129\\"},
    {"\\S2T\\", "\\TS2T\\", "sin^2^\\129\\"},
    {"\\C2T\\", "\\TC2T\\", "cos^2^\\129\\"},
    {"\\T2T\\", "\\TT2T\\", "tan^2^\\129\\"},
    {"\\COT2T\\", "\\TCOT2T\\", "cot^2^\\129\\"},
    {"\\SEC2T\\", "\\TSEC2T\\", "sec^2^\\129\\"},
    {"\\CSC2T\\", "\\TCSC2T\\", "csc^2^\\129\\"},
    {"\\1ST\\", "\\T1ST\\", "1/sin \\129\\"},
    {"\\1CT\\", "\\T1CT\\", "1/cos \\129\\"},
    {"\\1S2T\\", "\\T1S2T\\", "1/sin^2^\\129\\"},
    {"\\1C2T\\", "\\T1C2T\\", "1/cos^2^\\129\\"},
    {"", "\\TSTOCT\\", "sin \\129\\/cos \\129\\"},
    {"", "\\TS2TOC2T\\", "sin^2^\\129\\/cos^2^\\129\\"},
    {"", "\\TCTOST\\", "cos \\129\\/sin \\129\\"},
    {"", "\\TC2TOS2T\\", "cos^2^\\129\\/sin^2^\\129\\"},
    {"", "\\TS2TPC2T\\", "sin^2^\\129\\ + cos^2^\\129\\"},
    {"", "\\T1MS2T\\", "1-sin^2^\\129\\"},
    {"", "\\T1MC2T\\", "1-cos^2^\\129\\"},
}};

struct CharToken {
    const char* token;
    unsigned char code;
};
constexpr std::array<CharToken, 8> kCharTokens = {{{"~", '"'},
                                                   {"`", glyph::LoweredMark},
                                                   {"\\248\\", glyph::Dot},
                                                   {"\\250\\", glyph::LoweredMark},
                                                   {"\\129\\", glyph::Theta},
                                                   {"\\216\\", glyph::Degree},
                                                   {"\\249\\", glyph::Pi},
                                                   {"\\141\\", glyph::Times}}};

// Raised characters of answer texts and the exponent text each stands for.
struct RaisedChar {
    unsigned char code;
    const char* exponent;
};
constexpr std::array<RaisedChar, 9> kRaisedChars = {{{glyph::RaisedM, "m"},
                                                     {glyph::RaisedN, "n"},
                                                     {glyph::RaisedP, "p"},
                                                     {glyph::RaisedDot, "."},
                                                     {glyph::RaisedPlus, "+"},
                                                     {glyph::RaisedMinus, "-"},
                                                     {glyph::RaisedOpenParen, "("},
                                                     {glyph::RaisedCloseParen, ")"},
                                                     {glyph::RaisedX, "x"}}};

std::string exponentMessage(const std::string& what) {
    return what + "in the string " + kCrLf + "supplied to SUB isPrintExponentExpression";
}

// Drops the spaces at the start of t.
void trimLeadingSpaces(std::string& t) {
    // npos means t holds only spaces, so the whole string is erased.
    const size_t first = t.find_first_not_of(' ');
    t.erase(0, first == std::string::npos ? t.size() : first);
}

// A word wider than the whole line can never be placed at a word break: print as much of it as
// the line holds (at least one cell, so the wrap always moves on), closing an open span at the
// cut and reopening it on the next line.
std::string cutOverlongWord(std::string& t, int16_t C, int16_t R, bool loweredSpans) {
    // The cells from column C through R inclusive; for example, C 5 and R 40 give 36. The floor of
    // 1 makes every cut consume at least one character.
    const int room = std::max(1, R - C + 1);
    int width = 0;
    bool raised = false, lowered = false;
    size_t k = 0;
    // Span marks take no cell, so they never count toward the room.
    for (; k < t.size() && width < room; ++k) {
        if (t[k] == kRaiseMark)
            raised = !raised;
        else if (loweredSpans && t[k] == kLowerMark)
            lowered = !lowered;
        else
            ++width;
    }
    std::string piece = t.substr(0, k);
    t.erase(0, k);
    // A span still open at the cut is closed on this piece and reopened on the rest, so each
    // printed piece has balanced marks.
    const std::string reopen = raised    ? std::string(1, kRaiseMark)
                               : lowered ? std::string(1, kLowerMark)
                                         : "";
    piece += reopen;
    if (!t.empty()) t = reopen + t;
    return piece;
}

platform::PictureBox& panel() {
    return surfaces().pnlLesson;
}

WrapTarget panelTarget(double rightLimit) {
    WrapTarget t;
    t.column = [] { return double(GetCol()); };
    t.newLine = [] {
        // With an indent, for example gIndentCol 3, continuation lines start two cell widths right
        // of the left margin.
        gCurX = gIndentOn == 1 ? PixelRound(gLeftMargin + (gIndentCol - 1.0) * gCellWidth) : gLeftMargin;
        gCurY = int16_t(gCurY + gCellHeight);
    };
    t.printPiece = [](const std::string& piece) { isPrintExponentExpression(piece, kWrapExponentSize); };
    t.setColor = [](platform::Color c) { panel().setForeColor(c); };
    // Captured when the target is built: this is the colour "\z" returns to and the one restored
    // after the paragraph.
    t.remembered = gForeColor;
    t.rightLimit = rightLimit;
    t.lineStartColumn = gIndentOn == 1 ? gIndentCol : 1;
    return t;
}

// The outer level of a wrap is active for its lifetime, even when the program ends inside it.
class SegmentLevelScope {
  public:
    SegmentLevelScope() { gWrapSegmentLevel = 1; }
    // This sets 0 rather than a saved value; WordWrap opens a scope only when the level is not
    // already 1.
    ~SegmentLevelScope() { gWrapSegmentLevel = 0; }
    SegmentLevelScope(const SegmentLevelScope&) = delete;
    SegmentLevelScope& operator=(const SegmentLevelScope&) = delete;
};

} // namespace

platform::Color MarkupColor(char letter, platform::Color remembered) {
    const char lower = char(std::tolower(static_cast<unsigned char>(letter)));
    if (lower == 'z') return remembered;
    for (const ColorLetter& c : kColorLetters)
        if (c.letter == lower) return c.color;
    platform::stopProgram();
}

std::vector<ColorSegment> CutColorSegments(const std::string& s, platform::Color remembered) {
    // Starts with one empty segment in the remembered colour, so text before the first code has a
    // segment.
    std::vector<ColorSegment> segments{{"", remembered}};
    size_t i = 0;
    // A code at the very start recolours the first segment instead of leaving an empty one in
    // front.
    if (s.size() >= 2 && s[0] == '\\') {
        segments[0].color = MarkupColor(s[1], remembered);
        segments[0].returnsToCurrent = std::tolower(static_cast<unsigned char>(s[1])) == 'z';
        i = 2;
    }
    for (; i < s.size(); ++i) {
        if (s[i] != '\\') {
            segments.back().text += s[i];
            continue;
        }
        // A backslash needs at least one character after its letter. For "ab\rc", the code at
        // index 2 opens a segment "c". For "ab\r", the backslash at index 2 is one of the last two
        // characters, so the cut stops and the code is dropped.
        if (i + 1 >= s.size() - 1) break; // a code at the very end colours nothing
        ++i;
        segments.push_back(
            {"", MarkupColor(s[i], remembered), std::tolower(static_cast<unsigned char>(s[i])) == 'z'});
    }
    return segments;
}

std::string ProtectExponentSpaces(const std::string& s) {
    std::string out = s;
    bool raised = false, lowered = false;
    // Only look-ahead text is changed this way, so a span's first word counts as a whole; "X" is a
    // placeholder and is never printed.
    for (char& ch : out) {
        if (ch == kRaiseMark)
            raised = !raised;
        else if (ch == kLowerMark)
            lowered = !lowered;
        else if (ch == ' ' && (raised || lowered))
            ch = 'X';
    }
    return out;
}

int16_t MarkedWidth(const std::string& t, bool loweredSpans) {
    return int16_t(std::count_if(t.begin(), t.end(), [loweredSpans](char ch) {
        return ch != kRaiseMark && !(loweredSpans && ch == kLowerMark);
    }));
}

// For example, "a^2^`b`" is accepted, while "^a`b`^" is refused because a lowered mark appears
// inside a raised span.
bool ExponentMarksValid(const std::string& s) {
    bool raised = false, lowered = false;
    for (char ch : s) {
        if (ch == kRaiseMark) {
            if (lowered) return false;
            raised = !raised;
        } else if (ch == kLowerMark) {
            if (raised) return false;
            lowered = !lowered;
        }
    }
    return !raised && !lowered;
}

// For example, "x^2^+1" gives Plain "x", Raised "2", Plain "+1". For "^2^", the first mark sets
// the first run to Raised, and the empty trailing Plain run is dropped. "a^^b" keeps an empty
// Raised run.
std::vector<MarkedRun> SplitMarkedRuns(const std::string& s) {
    std::vector<MarkedRun> runs{{SpanKind::Plain, ""}};
    SpanKind open = SpanKind::Plain;
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch != kRaiseMark && ch != kLowerMark) {
            runs.back().text += ch;
            continue;
        }
        const SpanKind mark = ch == kRaiseMark ? SpanKind::Raised : SpanKind::Lowered;
        open = open == mark ? SpanKind::Plain : mark;
        // A mark at the very start opens the first run rather than ending an empty one.
        if (i == 0)
            runs.back().kind = open;
        else
            runs.push_back({open, ""});
    }
    if (runs.size() > 1 && runs.back().text.empty()) runs.pop_back();
    return runs;
}

std::string ExpandSymbolCodes(const std::string& s) {
    std::string out = s;
    // Symbol tokens are expanded first because their texts contain "\129\" and the quoted form's
    // "~" marks. The character pass below turns these into the theta glyph and double quotes.
    for (const SymbolToken& t : kTrigTokens) {
        // Rows with an empty plain token are expanded only from their quoted form.
        if (*t.plain) out = platform::Replace(out, t.plain, t.text);
        out = platform::Replace(out, t.quoted, std::string("~") + t.text + "~");
    }
    for (const CharToken& t : kCharTokens)
        out = platform::Replace(out, t.token, std::string(1, char(t.code)));
    return out;
}

// A raised sign before an ordinary character is the sign of a signed number (a raised minus and
// "11"), not part of an exponent: it stays a special character, which the glyph writers draw as
// on the lesson panel, the minus as the plus's bar. Printed as exponent text it would be the
// smaller font's hyphen, a short dash a blank cell away from the digits.
std::string ExponentCharsToCarets(const std::string& s) {
    const auto raisedText = [](unsigned char code) -> std::string {
        // Raised digits are taken as a run of codes from RaisedZero, so RaisedZero+3 gives "3".
        if (code >= glyph::RaisedZero && code <= glyph::RaisedNine)
            return std::string(1, char('0' + (code - glyph::RaisedZero)));
        for (const RaisedChar& r : kRaisedChars)
            if (r.code == code) return r.exponent;
        return {};
    };
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto code = static_cast<unsigned char>(s[i]);
        const std::string exponent = raisedText(code);
        const bool sign = code == glyph::RaisedPlus || code == glyph::RaisedMinus;
        // A raised sign at the end of the string has no next character, so it is treated as
        // exponent text.
        const bool signsANumber =
            sign && i + 1 < s.size() && raisedText(static_cast<unsigned char>(s[i + 1])).empty();
        if (exponent.empty() || signsANumber)
            out += s[i];
        else
            out += kRaiseMark + exponent + kRaiseMark;
    }
    // Neighbouring raised characters join into one span: two raised digits give "^2^^3^", which
    // becomes "^23^".
    return platform::Replace(out, "^^", "");
}

int16_t FindWordBreak(int16_t C, int16_t R, const std::string& t, bool loweredSpans) {
    // The cursor is already past the right limit, so nothing fits.
    if (R < C) return -2;
    int d = 0;
    // d is the width of the look-ahead's first word: text glued to this segment with no space
    // between, which must stay on the same line.
    if (!gWrapLookAhead.empty()) {
        const size_t space = gWrapLookAhead.find(' ');
        d = int(space == std::string::npos ? gWrapLookAhead.size() : space);
    }
    const int n = MarkedWidth(t, loweredSpans);
    const bool endsWithSpace = !t.empty() && t.back() == ' ';
    // For example, C 10, n 20, d 5 and R 40 give 9+20+5 = 34, which is at most 40, so the whole
    // piece is printed.
    if (!endsWithSpace && (C - 1) + n + d <= R) return -1;
    if (endsWithSpace) {
        if ((C - 1) + n <= R) return -1;
        // Only the trailing space would pass the limit; for example, C 21 with 21 cells and R 40
        // gives 41. The piece is printed without that space.
        if ((C - 1) + n == R + 1) return -3;
    }
    int16_t result = -2;
    bool raised = false, lowered = false;
    int width = 0; // of the characters before position i
    for (size_t i = 0; i < t.size(); ++i) {
        const char ch = t[i];
        if (ch == kRaiseMark) {
            raised = !raised;
            continue;
        }
        if (loweredSpans && ch == kLowerMark) {
            lowered = !lowered;
            continue;
        }
        // A space counts as a break only outside spans. The last break whose text before it fits
        // wins, and the scan stops at the first one that does not fit.
        if (ch == ' ' && !raised && !lowered) {
            if ((C - 1) + width > R) break;
            // For C 1, R 10 and "abc defgh ijk", the spaces at indexes 3 and 9 both fit, so 9 is
            // returned and "abc defgh" is printed.
            result = int16_t(i);
        }
        ++width;
    }
    return result;
}

void WrapParagraph(const WrapTarget& target, const std::string& s) {
    const std::vector<ColorSegment> segments = CutColorSegments(s, target.remembered);
    // The caller's gNoNewLine, read before the scope below opens, decides the final new line.
    const int16_t endsLine = gNoNewLine == 0;
    {
        SegmentLevelScope level;
        NoNewLineScope noNewLine;
        for (size_t i = 0; i < segments.size(); ++i) {
            // A "\z" segment on a target that reports its current colour takes that colour when
            // the segment starts, rather than the colour captured at the cut.
            const bool live = segments[i].returnsToCurrent && target.currentColor;
            target.setColor(live ? target.currentColor() : segments[i].color);
            std::string rest;
            for (size_t j = i + 1; j < segments.size(); ++j)
                rest += segments[j].text;
            // For a target that uses joinFlagsOnly, one character of look-ahead tells whether the
            // next segment opens with a space.
            gWrapLookAhead = target.joinFlagsOnly ? rest.substr(0, 1) : ProtectExponentSpaces(rest);
            WrapSegment(target, segments[i].text);
        }
        // Cleared while the level is still 1, so no stale look-ahead reaches a later wrap.
        gWrapLookAhead.clear();
    }
    if (endsLine) target.newLine();
    target.setColor(target.remembered);
}

void WrapSegment(const WrapTarget& target, const std::string& segment) {
    std::string t = segment;
    // Each Chr(13) ends a line: the text before it is wrapped on its own, then the cursor moves to
    // a new line. A final Chr(13) leaves nothing and returns without a second new line.
    for (size_t cr = t.find('\r'); cr != std::string::npos; cr = t.find('\r')) {
        if (cr > 0) WrapSegment(target, t.substr(0, cr));
        target.newLine();
        t.erase(0, cr + 1);
        if (t.empty()) return;
    }
    // Columns are rounded half to even, so 2.5 gives column 2 and 3.5 gives column 4.
    const auto lineStart = int16_t(platform::roundHalfEven(target.lineStartColumn));
    while (true) {
        const auto C = int16_t(platform::roundHalfEven(target.column()));
        const auto R = int16_t(platform::roundHalfEven(target.rightLimit));
        const int16_t r = FindWordBreak(C, R, t, target.loweredSpans);
        if (r == -1) {
            target.printPiece(t);
            return;
        }
        if (r == -3) {
            target.printPiece(t.substr(0, t.size() - 1));
            return;
        }
        // A new line would give no more room than this one: the word is wider than the line.
        if (r == -2 && C <= lineStart) {
            // A new line would give no more room: the word is wider than the line.
            target.printPiece(cutOverlongWord(t, C, R, target.loweredSpans));
            trimLeadingSpaces(t);
            if (t.empty()) return;
            target.newLine();
            continue;
        }
        // Moves to a new line and drops one leading space; the same text is tried again from the
        // line start.
        if (r == -2) {
            target.newLine();
            if (t[0] == ' ') t.erase(0, 1);
            continue;
        }
        // A break at index 0 is a leading space; nothing is printed for it.
        if (r > 0) target.printPiece(t.substr(0, size_t(r)));
        t.erase(0, size_t(r) + 1);
        trimLeadingSpaces(t);
        target.newLine();
        // Text that ends at a break still ends the line, because the new line above comes first.
        if (t.empty()) return;
    }
}

void WordWrap(const std::string& s) {
    // Expanded before cutting, so the backslashes of symbol tokens are not read as colour codes.
    const std::string text = ExpandSymbolCodes(s);
    const double rightLimit = gNarrowOn == 1 ? gNarrowCol : gMaxCol;
    if (rightLimit < kNarrowestLimit) platform::failWithMessage("The value of wid is too small");
    const WrapTarget target = panelTarget(rightLimit);
    // Inside an outer wrap the text continues at the cursor as one segment, without its own colour
    // cutting or final new line.
    if (gWrapSegmentLevel == 1)
        WrapSegment(target, text);
    else
        WrapParagraph(target, text);
}

void WordWraps(const std::string& s) {
    NoNewLineScope scope;
    WordWrap(s);
}

void WordWrapIndent(const std::string& s, float indentCol) {
    gIndentOn = 1;
    gIndentCol = indentCol;
    WordWrap(s);
    gIndentOn = 0;
    // The next output starts at the left margin, not at the indent column.
    gCurX = gLeftMargin;
}

void WordWrapNarrow(const std::string& s, int16_t rightCol) {
    gNarrowOn = 1;
    gNarrowCol = rightCol;
    WordWrap(s);
    gNarrowOn = 0;
}

void WordWrapIndentNarrow(const std::string& s, float indentCol, int16_t rightCol) {
    gNarrowOn = 1;
    gNarrowCol = rightCol;
    // WordWrapIndent clears the indent flag itself; only the narrow flag is cleared here.
    WordWrapIndent(s, indentCol);
    gNarrowOn = 0;
}

void WordWrapNarrow38(const std::string& s) {
    WordWrapNarrow(s, 38);
}

void isPrintExponentExpression(const std::string& s, int16_t size, double rowOffset) {
    if (!ExponentMarksValid(s))
        platform::failWithMessage(
            exponentMessage("An incorrect number of ^ or Chr$(250) characters appears "));
    for (const MarkedRun& run : SplitMarkedRuns(s)) {
        // The only empty run in a non-empty string lies between two marks, as in "a^^b". An empty
        // string yields one empty Plain run, which is allowed.
        if (run.text.empty() && s.size() > 0)
            platform::failWithMessage(exponentMessage("An empty pair of ^ or Chr$(250) characters appears "));
        switch (run.kind) {
        case SpanKind::Plain:
            isPrints(run.text);
            break;
        case SpanKind::Raised:
            isPrintExponent1(run.text, size, rowOffset);
            break;
        case SpanKind::Lowered:
            isPrintExponent1b(run.text, size, rowOffset);
            break;
        }
    }
}
