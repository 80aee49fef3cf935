#include "docs/docs_steps.h"

#include "engine/draw/cells.h"
#include "engine/draw/header.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/color.h"

namespace {
constexpr double kTitleBandRise = 4.0 / 25;
constexpr double kTitleBandDrop = 6.0 / 25;
constexpr double kTitleBandWiden = 2.0 / 16;
} // namespace

void DocsPause() {
    DisplayScreenNumbers();
    WaitContinue();
}

void DocsScreenHead(const std::string& title, bool blankLine) {
    NewScreen();
    Locate(3, 1);
    isPrint(title);
    // The inverted band reaches a few pixels above, below and left of its usual edges, into the
    // empty cells round the title, so that the dots of the i's, the tails of the p's and the
    // first letter stand clear of its edges (a letter's cell leaves room after it already).
    isDrawBoxInverse(3 - kTitleBandRise, 1 - kTitleBandWiden, 3 + kTitleBandDrop, double(title.size()));
    if (blankLine) isPrint("");
}

void DocsListing(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines)
        WordWrap(line);
}

void DocsListingComments(double col, std::initializer_list<DocsComment> comments) {
    for (const DocsComment& c : comments) {
        Locate(c.row, col);
        isColorPrint(c.text, platform::vbYellow);
    }
}

void DocsParagraph(std::initializer_list<std::string> pieces) {
    size_t k = 0;
    for (const std::string& piece : pieces) {
        if (++k < pieces.size())
            WordWraps(piece);
        else
            WordWrap(piece);
    }
}

void DocsBlankLine() {
    isPrint("");
}
