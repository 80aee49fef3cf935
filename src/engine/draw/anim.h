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
void Anim(double rp, double cp, double wd, double ht, MoveDirection dr, double ds, double sp, MoveErase er);
// The same with fractional rows, columns, sizes and distances.
void Anim2(double rp, double cp, double wd, double ht, MoveDirection dr, double ds, double sp, MoveErase er);
// Two rectangles moved in turns; with dsMult the second makes dsMult steps per step of the first.
void Anim3(double rp1, double cp1, double wd1, double ht1, MoveDirection dr1, double rp2, double cp2,
           double wd2, double ht2, MoveDirection dr2, double ds, double sp, MoveErase er,
           std::optional<double> dsMult = std::nullopt);
// The surfaces AnimInTarget moves a block on; a gallery slot is measured in pixels.
enum class AnimTarget : int16_t { kLessonPanel = 1, kWiperBox = 2, kCommentBox = 3, kGallerySlot = 4 };
using enum AnimTarget;

// One rectangle on the lesson panel, the wiper box, comment box indx or gallery slot indx, with
// the given erase colour.
void AnimInTarget(double rp, double cp, double wd, double ht, MoveDirection dr, double ds, double sp,
                  MoveErase er, platform::Color colr, AnimTarget target, int16_t indx);

// A path of moves such as "U02R05D02" (3 characters a move; MultiAnim2: 5, as "U01.0"), each an
// Anim2; the first move takes er, the later ones erase. pause seconds follow each move.
void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp, MoveErase er,
               double pause);
void MultiAnim2(double rp, double cp, double wd, double ht, const std::string& moves, double sp, MoveErase er,
                double pause);
// Slides row rp (all 40 columns and half a column each side) ds rows up ("U") or down ("D"),
// erasing behind it.
void WipeAndErase(const std::string& dir, double rp, double ds, double sp);
