#pragma once
// Whether the characters a surface shows are drawn whole. Each character of the surface's text
// runs (its transcript since the last Cls) is drawn again alone, in its font and colour, at its
// place; a character that keeps part of that ink and lost the rest to an erase is cut.
//
// What is no longer showing is not judged: a character printed over by a later run on its line, or
// with none of its ink left (an erase or a slide took it all), or whose remaining ink is all that of
// other characters, or lies on a stroke across it (a bar drawn over a dash), or under a box of its
// own colour. The other characters are those of the transcript where they were printed, and text a
// slide brought after the character was erased or slid away whole: the transcript keeps text where
// it was printed, so a character of a font the surface prints in counts there when it shows whole
// and alone and reaches beyond the character's ink. Ink taken by text printed later, or by a stroke
// of another colour drawn across the character (a borrow mark, a line crossing out a unit), is
// drawn over, not erased: an erase leaves the ground around the character over a whole box of its
// ink.
#include "platform/surface.h"

#include <QRect>
#include <string>
#include <vector>

namespace testsupport {

// One character that shows only part of its ink.
struct CutGlyph {
    platform::TextRun run; // the run it was printed in
    size_t index = 0;      // its place in the run's text
    int inked = 0;         // the pixels it inks drawn alone
    int lost = 0;          // of those, the ones an erase took
    QRect lostArea;        // where they were
    std::string describe() const;
};

// The characters of the surface's text runs that are showing but cut, in the order printed.
std::vector<CutGlyph> CutGlyphs(const platform::Surface& surface);

// The cut glyphs, one description a line; empty when there are none.
std::string CutGlyphListing(const std::vector<CutGlyph>& cuts);

} // namespace testsupport
