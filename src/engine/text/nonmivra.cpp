/*
 * Wraps text at word boundaries, measuring in pixels. A top-level NonMivraWordWrap cuts the text
 * into colour segments and sends each one back through NonMivraWordWraps. That nested call sees
 * gWrapSegmentLevel set and goes to wrapPiece, which breaks at carriage returns, splits '^'-marked
 * raised runs and passes plain text to wrapPlain, which prints through printLine at the pen
 * gNonMivraX/gNonMivraY. NonMivraWordWrapSetup must run first to fix the font, margins, line
 * height and sizes. ctrlWordWrap wraps into any box on its own BoxWords pen, and for the lesson
 * panel and wiper box it reads and writes their cursors.
 */
#include "engine/text/nonmivra.h"

#include "engine/surfaces.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <cmath>
#include <vector>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gNonMivraWordWrapSet = 0;
    int16_t gNonMivraLeftX = 16;
    int16_t gNonMivraRightX = 656;
    int16_t gNonMivraLineHeight = 25;
    // 13 and 16 are what the set-up derives from a text size of 20: 0.66 and 0.8 of it, rounded.
    int16_t gNonMivraFontSizes[3] = {20, 13, 16};
    int16_t gWrapExponentRun = 0;
    std::string gWrapRunText{};
};
State state;

} // namespace

// References into state, so assigning a fresh State in ResetNonMivraState resets every one of
// these globals.
int16_t& gNonMivraWordWrapSet = state.gNonMivraWordWrapSet;
int16_t& gNonMivraLeftX = state.gNonMivraLeftX;
int16_t& gNonMivraRightX = state.gNonMivraRightX;
int16_t& gNonMivraLineHeight = state.gNonMivraLineHeight;
int16_t (&gNonMivraFontSizes)[3] = state.gNonMivraFontSizes;
int16_t& gWrapExponentRun = state.gWrapExponentRun;
std::string& gWrapRunText = state.gWrapRunText;

void ResetNonMivraState() {
    state = State();
}

namespace {

constexpr double kExponentScale = 0.66;
constexpr double kFullStopScale = 0.8;
// ctrlWordWrap prints this code as a space, but splitWords never splits at it, so it holds words
// together.
constexpr char kBlankCell = char(255);

platform::PictureBox& panel() {
    return surfaces().pnlLesson;
}

float widthOf(const std::string& t) {
    return float(panel().TextWidth(t));
}

void newLine() {
    gNonMivraX = gNonMivraLeftX;
    gNonMivraY = int16_t(gNonMivraY + gNonMivraLineHeight);
}

// Chooses the size by the run: text size outside raised runs, the full-stop size for a lone raised
// '.', and otherwise the exponent size. The size goes back at once, so widthOf always measures at
// the text size. A piece cut at a space is measured with that space, so the next piece starts one
// space later.
void printLine(const std::string& line, bool broken) {
    auto& p = panel();
    p.setCurrentX(gNonMivraX);
    p.setCurrentY(gNonMivraY);
    const int16_t size = gWrapExponentRun == 0 ? gNonMivraFontSizes[0]
                         : line == "."         ? gNonMivraFontSizes[2]
                                               : gNonMivraFontSizes[1];
    p.setFontSize(size);
    p.Print(line, false);
    gNonMivraX = int16_t(gNonMivraX + platform::roundHalfEven(p.TextWidth(broken ? line + " " : line)));
    p.setFontSize(gNonMivraFontSizes[0]);
}

// The last space of t before which the text fits at the pen; npos when none does.
size_t breakSpace(const std::string& t) {
    for (size_t i = t.size(); i-- > 0;)
        if (t[i] == ' ' && gNonMivraX + widthOf(t.substr(0, i)) <= gNonMivraRightX) return i;
    return std::string::npos;
}

// When not even the first word fits after a pen that is already past the left edge, a new line is
// started and the text is tried again. At the left edge, a word wider than the line is printed
// whole. The spaces after each cut are dropped.
void wrapPlain(std::string t) {
    while (!t.empty()) {
        if (gNonMivraX + widthOf(t) <= gNonMivraRightX) {
            printLine(t, false);
            return;
        }
        size_t space = breakSpace(t);
        if (space == std::string::npos && gNonMivraX > gNonMivraLeftX) {
            newLine();
            continue;
        }
        if (space == std::string::npos) {
            // A word wider than the whole line: it goes on a line of its own rather than wait
            // for a line that never comes.
            space = t.find(' ');
            if (space == std::string::npos) {
                printLine(t, false);
                return;
            }
        }
        printLine(t.substr(0, space), true);
        t = platform::LTrim(t.substr(space + 1));
    }
}

// Each '^' toggles raised text. Ordinary characters gather into one run, and each raised character
// becomes a run of its own. For example, "x^2.^ + 1" gives x, raised 2, raised '.', and " + 1".
void wrapRuns(const std::string& t) {
    bool raised = false;
    std::vector<std::pair<bool, std::string>> runs;
    for (char ch : t) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        if (raised || runs.empty() || runs.back().first)
            runs.push_back({raised, std::string(1, ch)});
        else
            runs.back().second += ch;
    }
    // Runs hold no '^', so each nested call reaches wrapPlain, and printLine reads
    // gWrapExponentRun to choose the size.
    for (const auto& [exponent, text] : runs) {
        gWrapExponentRun = exponent ? 1 : 0;
        gWrapRunText = text;
        NonMivraWordWraps(gWrapRunText);
    }
    gWrapExponentRun = 0;
}

// A trailing '\r' stops the work after one new line, so "ab\r" prints ab and moves down once.
void wrapPiece(std::string t) {
    for (size_t cr = t.find('\r'); cr != std::string::npos; cr = t.find('\r')) {
        if (cr > 0) NonMivraWordWraps(t.substr(0, cr));
        newLine();
        t.erase(0, cr + 1);
        if (t.empty()) return;
    }
    if (t.find('^') != std::string::npos)
        wrapRuns(t);
    else
        wrapPlain(t);
}

} // namespace

void NonMivraWordWrapSetup(const std::string& fontName, int16_t bold, int16_t fontSize, int16_t leftX,
                           int16_t rightX, int16_t lineGap) {
    SetLessonFont(fontName.empty() ? "Times New Roman" : fontName, bold, fontSize);
    gNonMivraLeftX = leftX;
    gNonMivraRightX = rightX;
    gNonMivraLineHeight = int16_t(platform::roundHalfEven(panel().TextHeight("A") + lineGap));
    gNonMivraFontSizes[0] = fontSize;
    gNonMivraFontSizes[1] = int16_t(platform::roundHalfEven(fontSize * kExponentScale));
    gNonMivraFontSizes[2] = int16_t(platform::roundHalfEven(fontSize * kFullStopScale));
    gNonMivraWordWrapSet = -1;
}

// Only a call at level 0 cuts colours; raising the level makes its own nested calls go straight to
// wrapPiece.
void NonMivraWordWrap(const std::string& s) {
    if (gNonMivraWordWrapSet == 0)
        platform::failWithMessage(
            "You are calling NonMivraWordWrap\rbut haven't called NonMivraWordWrapSetup");
    if (gWrapSegmentLevel != 0) {
        wrapPiece(s);
        return;
    }
    const auto segments = CutColorSegments(s, gForeColor);
    // The line end follows the caller's gNoNewLine. NonMivraWordWraps sets it to 1, which leaves
    // the pen at the end of the text.
    const int16_t endsLine = gNoNewLine == 0;
    gWrapSegmentLevel = 1;
    for (const ColorSegment& seg : segments) {
        panel().setForeColor(seg.color);
        NonMivraWordWraps(seg.text);
    }
    if (endsLine) newLine();
    gWrapSegmentLevel = 0;
    panel().setForeColor(gForeColor);
}

void NonMivraWordWraps(const std::string& s) {
    NoNewLineScope scope;
    NonMivraWordWrap(s);
}

namespace {

// The pen of ctrlWordWrap, in unrounded pixels. Each word is printed with one trailing space and
// the pen moves past both. A line breaks before any word whose own width, without the space, would
// pass rightLimit.
struct BoxWords {
    platform::PictureBox& ctl;
    double rightLimit, leftX, lineHeight;
    double x, y;

    void print(const std::string& word) {
        ctl.setCurrentX(x);
        ctl.setCurrentY(y);
        const std::string shown = platform::Replace(word, std::string(1, kBlankCell), " ") + " ";
        ctl.Print(shown, false);
        x += ctl.TextWidth(shown);
    }
    void newLine() {
        x = leftX;
        y += lineHeight;
    }
    void centred(const std::vector<std::string>& words) {
        for (const std::string& w : words) {
            if (x + ctl.TextWidth(w) > rightLimit) newLine();
            print(w);
        }
    }
    void flowing(const std::vector<std::string>& words) {
        for (const std::string& w : words) {
            if (w == "\r") {
                newLine();
                continue;
            }
            if (x + ctl.TextWidth(w) > rightLimit) newLine();
            if (!w.empty()) print(w);
        }
    }
};

// Puts spaces around each '\r' so that it becomes a word of its own: "a\rb" gives a, "\r", b.
std::vector<std::string> splitWords(const std::string& s) {
    const std::string spaced = RemoveDoubleSpaces(platform::Replace(s, "\r", " \r "));
    std::vector<std::string> words{""};
    for (char ch : spaced) {
        if (ch == ' ')
            words.emplace_back();
        else
            words.back() += ch;
    }
    return words;
}

} // namespace

void ctrlWordWrap(platform::PictureBox& ctl, const std::string& s, double x, double y, double rightMargin,
                  double leftX, double lineHeight, int16_t centreVert, double yOffset, platform::Color colour,
                  const std::string& fontName, int16_t bold, int16_t fontSize) {
    const platform::Color savedColour = ctl.ForeColor();
    const platform::FontSpec savedFont = ctl.Font();
    ctl.setForeColor(colour);
    ctl.setFontName(fontName);
    ctl.setFontSize(fontSize);
    ctl.setFontBold(bold != 0);
    const std::vector<std::string> words = splitWords(s);
    const bool isPanel = &ctl == &surfaces().pnlLesson, isWiper = &ctl == &surfaces().picWiperBox;
    // On these two boxes a negative margin counts cells: -2 with 16-pixel cells leaves 32 pixels.
    if (rightMargin < 0 && (isPanel || isWiper)) rightMargin = std::fabs(rightMargin) * gCellWidth;
    BoxWords box{ctl, ctl.innerWidthPx() - rightMargin, leftX, lineHeight, x, y};
    // The first pass prints in the back colour only to learn how far the lines run. The second
    // pass starts at the centred y. For example, three 25-pixel lines move y by 50, giving a
    // 75-pixel block, which in a 200-pixel box starts at yOffset + 62.5.
    if (centreVert == -1) {
        ctl.setForeColor(ctl.BackColor());
        box.centred(words);
        const double height = lineHeight + (box.y - y);
        box.x = x;
        box.y = yOffset + (ctl.innerHeightPx() - height) / 2;
        ctl.setForeColor(colour);
        box.centred(words);
    } else {
        // Here y = -2 with 25-pixel lines starts 50 pixels below the box's current y, at leftX.
        if (x == -1 && y == -1) {
            if (!isPanel && !isWiper) platform::stopProgram();
            box.x = isPanel ? gCurX : gwbCurX;
            box.y = isPanel ? gCurY : gwbCurY;
        } else if (x < 0 && y < 0) {
            box.x = leftX;
            box.y = std::trunc(lineHeight * std::fabs(y)) + ctl.CurrentY();
        }
        box.flowing(words);
        // The end of the pen goes back into the matching cursor, so the next print continues after
        // the wrapped text.
        if (isPanel) {
            gCurX = PixelRound(box.x);
            gCurY = PixelRound(box.y);
        } else if (isWiper) {
            gwbCurX = PixelRound(box.x);
            gwbCurY = PixelRound(box.y);
        }
    }
    ctl.setForeColor(savedColour);
    ctl.setFont({savedFont.name, std::round(savedFont.size), savedFont.bold, savedFont.italic,
                 savedFont.underline, savedFont.strikethrough});
}
