#pragma once
// Steps shared by the items of the documentation lesson. An item is a script of screens; each
// step ends in DocsPause, which throws PassEnd when the user leaves or asks for a restart, so
// an item run on its own ends early the same way.
#include <initializer_list>
#include <string>

// The pause after each step of an item: the screen strip and CONTINUE button, then the wait.
void DocsPause();
// A screen head: a fresh screen, the item title at row 3, column 1 with exactly its cells
// inverted, then a blank line unless blankLine is false.
void DocsScreenHead(const std::string& title, bool blankLine = true);
// Each line of a listing on a row of its own, in the panel's current colour.
void DocsListing(std::initializer_list<std::string> lines);
// Comments of a listing in yellow: one per row given, all at column col.
struct DocsComment {
    double row;
    std::string text;
};
void DocsListingComments(double col, std::initializer_list<DocsComment> comments);
// A paragraph given in pieces: every piece but the last with WordWraps, the last with WordWrap.
void DocsParagraph(std::initializer_list<std::string> pieces);
// A blank line of the lesson panel.
void DocsBlankLine();
