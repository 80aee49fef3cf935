#pragma once
// The arguments that say how a block animation moves (Anim, Anim2, Anim3, AnimInTarget,
// MultiAnim, wbAnimCore): its direction, and what becomes of the strip it leaves behind. Both are
// scoped types, so that a bare number, or a direction where an erase flag belongs, does not
// compile; their names are brought into the enclosing scope, as kUp or kErase.
#include <cstdint>

// Directions of a move (dr).
enum class MoveDirection : int16_t { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };
using enum MoveDirection;

// What becomes of the strip a move leaves behind (er), the same in every direction.
enum class MoveErase : int16_t {
    kErase, // the block moves; the strip behind it takes the erase colour
    kCopy,  // the block stays and a copy of it moves
    kStill, // nothing moves
};
using enum MoveErase;
