#pragma once
// The arguments that say how a block animation moves (Anim, Anim2, Anim3, AnimInTarget,
// wbAnimCore): its direction, and what becomes of the strip it leaves behind.
#include <cstdint>

// Directions of a move (dr).
enum MoveDirection : int16_t { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };

// Erase flags of a move (er). Only 1 means the same in every direction; 0 and -1 mean one thing
// up and down and another left and right, so each is named for the directions it is used with.
enum MoveErase : int16_t {
    kErase = 1,         // the block moves; the strip behind it takes the erase colour
    kCopyUpDown = 0,    // up or down: the block stays and a copy of it moves
    kEraseSideways = 0, // left or right: as kErase
    kCopySideways = -1, // left or right: the block stays and a copy of it moves
    kStillUpDown = -1,  // up or down: nothing moves
};
