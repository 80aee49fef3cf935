#include "docs/docs_steps.h"

#include "engine/draw/cells.h"
#include "engine/draw/header.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/color.h"

void DocsPause() {
    DisplayScreenNumbers();
    WaitContinue();
}

void DocsScreenHead(const std::string& title, bool blankLine) {
    NewScreen();
    Locate(3, 1);
    isPrint(title);
    isDrawBoxInverse(3, 1, 3, double(title.size()));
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
