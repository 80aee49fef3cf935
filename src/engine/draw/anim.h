#pragma once
// Block animations: a rectangle of a drawing surface moves up, down, left or right one pixel
// per step, each step waiting the step wait of its speed number (timing.h). The strip it leaves
// behind is painted in the erase colour, or in copy mode restored from the moving copy so that
// the block stays and a copy of it slides away. Directions and erase flags are named in
// engine/moves.h.
#include "engine/moves.h"
#include "platform/color.h"

#include <cstdint>
#include <optional>
#include <string>

// Whole cells of the lesson panel, moved ds whole rows or columns; fractions in rp, cp, wd, ht
// or ds show "A Call to SUB Anim used non-integer values" and end the program.
void Anim(double rp, double cp, double wd, double ht, int16_t dr, double ds, double sp, int16_t er);
// The same with fractional rows, columns, sizes and distances.
void Anim2(double rp, double cp, double wd, double ht, int16_t dr, double ds, double sp, int16_t er);
// Two rectangles moved in turns; with dsMult the second makes dsMult steps per step of the first.
void Anim3(double rp1, double cp1, double wd1, double ht1, int16_t dr1, double rp2, double cp2, double wd2,
           double ht2, int16_t dr2, double ds, double sp, int16_t er,
           std::optional<double> dsMult = std::nullopt);
// One rectangle on target 1 the lesson panel, 2 the wiper box, 3 comment box indx or 4 gallery
// slot indx (in pixels there), with the given erase colour.
void AnimInTarget(double rp, double cp, double wd, double ht, int16_t dr, double ds, double sp, int16_t er,
                  platform::Color colr, int16_t target, int16_t indx);

// A path of moves such as "U02R05D02" (3 characters a move; MultiAnim2: 5, as "U01.0"), each an
// Anim2; the first move takes er, the later ones erase. pause seconds follow each move.
void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp, int16_t er,
               double pause);
void MultiAnim2(double rp, double cp, double wd, double ht, const std::string& moves, double sp, int16_t er,
                double pause);
// Slides row rp (all 40 columns and half a column each side) ds rows up ("U") or down ("D"),
// erasing behind it.
void WipeAndErase(const std::string& dir, double rp, double ds, double sp);
