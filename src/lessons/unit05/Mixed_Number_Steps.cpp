/*
 * Draws the rules screen and the improper-numerator working that the two Unit 5 mixed-number
 * lessons share, printing in yellow and pausing between steps.
 */
#include "lessons/unit05/Mixed_Number_Steps.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "lessons/frame/frame.h"

namespace mixed_number_steps {

namespace {
using namespace platform::colors;

void yellowAt(double row, const std::string& text) {
    LocateRC(row, 2);
    isColorPrint(text, vbYellow);
}

// Prints text on row from column 1, pauses, then slides its last number v to column 2.
void printAndSlide(double row, const std::string& text, int32_t v) {
    PrintAt(row, 1, text);
    StepPause();
    // The number ends the text at column t, so it starts at t - len + 1, and moving it t - len - 1
    // to the left lands it at column 2. For " 4 . 2 = 8", t is 10 and len is 1, so it slides 8.
    const double t = double(text.size()), len = double(std::to_string(v).size());
    Anim(row, t - len + 1, len, 1, kLeft, t - len - 1, 100, kErase);
}

} // namespace

void ShowRules(const RulesScreen& screen) {
    WrapAt(3, 1, screen.intro);
    StepPause();
    PrintAt(7, 1, "Here are the rules:");
    StepPause();
    isDrawBox(9, 1, float(screen.boxBottom), 39, vbYellow, 2);
    yellowAt(10, screen.heading);
    yellowAt(12, "1. Change the mixed numbers to");
    yellowAt(13, "   improper fractions.");
    StepPause();
    for (const Rule& rule : screen.after) {
        double row = rule.row;
        // Each later rule carries its own start row, so the gaps between rules come from the
        // RulesScreen data.
        for (const std::string& line : rule.lines)
            yellowAt(row++, line);
        StepPause();
    }
    PrintAt(screen.examplesRow, 1, "Now let's look at some examples.");
    StepPause();
}

int32_t WorkImproperNumerator(double row, int32_t whole, int32_t n, int32_t d) {
    const std::string dot(1, char(glyph::Dot));
    // Example for 2 3/4: product 4 * 2 = 8, then improper 8 + 3 = 11.
    const int32_t product = d * whole, improper = product + n;
    printAndSlide(row,
                  " " + std::to_string(d) + " " + dot + " " + std::to_string(whole) + " = " +
                      std::to_string(product),
                  product);
    StepPause();
    printAndSlide(
        row, " " + std::to_string(product) + " + " + std::to_string(n) + " = " + std::to_string(improper),
        improper);
    return improper;
}

} // namespace mixed_number_steps
