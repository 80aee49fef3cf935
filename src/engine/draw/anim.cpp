#include "engine/draw/anim.h"

#include "engine/draw/cellgrid.h"
#include "engine/globals.h"
#include "engine/surfaces.h"
#include "engine/text/glyphs.h"
#include "engine/timing.h"
#include "platform/gdi.h"
#include "platform/raster.h"
#include "platform/stop.h"

#include <QGuiApplication>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using platform::Color;
using platform::Int;

namespace {

enum class Mode { None, Erase, Copy };

Mode modeOf(MoveErase er, MoveDirection dr) {
    if (dr < kUp || dr > kRight) return Mode::None;
    return er == kErase ? Mode::Erase : er == kCopy ? Mode::Copy : Mode::None;
}

struct Block {
    platform::PictureBox* surface;
    int x, y, w, h;
    MoveDirection dr;
    Mode mode;
    int bandOrigin = -1; // where the first band of text cells starts on the surface; -1: no text
};

// True when a row of pixels is where a band of text cells starts.
bool startsBand(const Block& b, int y) {
    return b.bandOrigin >= 0 && (y - b.bandOrigin) % gCellHeight == 0;
}

// The lesson font's tall letters ink the row above their band (TallTopsAbove). A block of text
// lines takes the tops of its first line along, and those of the lines it comes to cover go; the
// tops of the line under it, which stand in its last row, stay where they are unless the block
// goes down over their line, and so do those of the line under its way sideways and under the
// place it goes down to.
class TallTopsOfBlock {
  public:
    // The block as it starts, the way it goes and how many steps it makes.
    TallTopsOfBlock(const Block& b, Color ground, int steps) : from_(b), own_(tops(b, 0, ground)) {
        const int dx = b.dr == kLeft ? -steps : b.dr == kRight ? steps : 0;
        const int dy = b.dr == kUp ? -steps : b.dr == kDown ? steps : 0;
        // A block that goes sideways passes over every cell between its start and its end.
        Block swept = b;
        swept.x = std::min(b.x, b.x + dx);
        swept.w = b.w + std::abs(dx);
        below_ = tops(swept, b.h, ground);
        if (dy > 0) under_ = tops(b, b.h + dy, ground);
        if (b.mode != Mode::Copy) LiftTallTops(*b.surface, own_);
        LiftTallTops(*b.surface, below_);
        covered_ = tops(swept, dy, ground);
    }
    void settle(const Block& moved) const {
        if (from_.bandOrigin < 0) return;
        LiftTallTops(*moved.surface, covered_);
        PutTallTops(*moved.surface, own_, moved.x - from_.x, moved.y - from_.y);
        // A block that went down passed over the line under it, tops and all; otherwise those
        // tops stay.
        if (moved.y <= from_.y) PutTallTops(*moved.surface, below_, 0, 0);
        PutTallTops(*moved.surface, under_, 0, 0);
        moved.surface->Refresh(QRect(std::min(from_.x, moved.x), std::min(from_.y, moved.y) - 1,
                                     from_.w + std::abs(moved.x - from_.x),
                                     from_.h + std::abs(moved.y - from_.y) + 2));
    }

  private:
    // The tops above the band that starts dy below the block's top edge; none where no band starts
    // (a block cut through the middle of a line).
    static std::vector<TallTop> tops(const Block& b, int dy, Color ground) {
        if (b.mode == Mode::None || !startsBand(b, b.y + dy)) return {};
        return TallTopsAbove(*b.surface, b.y + dy, b.x, b.x + b.w, ground);
    }
    Block from_;
    std::vector<TallTop> own_, below_, under_, covered_;
};

class HourglassPointer {
  public:
    HourglassPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassPointer() { QGuiApplication::restoreOverrideCursor(); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;
};

// One pixel step number i (from 1) of the block, then the step wait. A block whose mode moves
// nothing only waits.
void step(Block& b, int i, Color erase, double wait) {
    if (b.mode == Mode::None) {
        Delay(wait);
        return;
    }
    const bool vertical = b.dr <= kDown;
    const int dx = b.dr == kLeft ? -1 : b.dr == kRight ? 1 : 0;
    const int dy = b.dr == kUp ? -1 : b.dr == kDown ? 1 : 0;
    {
        platform::gdi::DC dc = b.surface->hDC();
        platform::gdi::BitBlt(dc, b.x + dx, b.y + dy, b.w, b.h, dc, b.x, b.y, platform::gdi::SRCCOPY);
        // The one-pixel strip at the trailing edge of the old place, and where the starting
        // block's own pixels for it now lie in the moving copy.
        int sx = b.x, sy = b.y, fromX = b.x, fromY = b.y;
        switch (b.dr) {
        case kUp:
            sy = b.y + b.h - 1, fromY = b.y + b.h - i - 1;
            break;
        case kDown:
            sy = b.y, fromY = b.y + i;
            break;
        case kLeft:
            sx = b.x + b.w - 1, fromX = b.x + b.w - i - 1;
            break;
        default:
            sx = b.x, fromX = b.x + i;
            break;
        }
        const int sw = vertical ? b.w : 1, sh = vertical ? 1 : b.h;
        if (b.mode == Mode::Copy && i <= (vertical ? b.h : b.w))
            platform::gdi::BitBlt(dc, sx, sy, sw, sh, dc, fromX, fromY, platform::gdi::SRCCOPY);
        else
            platform::raster::boxFill(b.surface->image(), sx, sy, sx + sw - 1, sy + sh - 1, erase);
    }
    // The old and the new place of the block: all the step changed.
    b.surface->Refresh(QRect(std::min(b.x, b.x + dx), std::min(b.y, b.y + dy), b.w + 1, b.h + 1));
    b.x += dx;
    b.y += dy;
    Delay(wait);
}

void moveBlock(Block b, int steps, Color erase, double sp) {
    HourglassPointer hourglass;
    if (b.mode == Mode::None) return;
    const double wait = AnimStepWait(sp);
    const TallTopsOfBlock tops(b, erase, steps);
    for (int i = 1; i <= steps; ++i)
        step(b, i, erase, wait);
    tops.settle(b);
}

// Busy flag and greyed speed options around the move of an entry routine.
void asAnimation(const std::function<void()>& move) {
    gAnimBusy = 1;
    DisableAnimSpeed();
    move();
    gAnimBusy = 0;
    EnableAnimSpeed();
}

bool whole(double v) {
    return Int(v) == v;
}

int cellSteps(MoveDirection dr, double ds) {
    return int(Int(ds * (dr <= kDown ? gCellHeight : gCellWidth)));
}

// A block of whole or partial cells, starting where the lesson font's ink begins (4 pixels below
// the row), so that a moved glyph takes all its ink along.
Block panelBlock(double rp, double cp, double wd, double ht, MoveDirection dr, MoveErase er) {
    return {&draw::panel(),
            draw::rnd(draw::X(cp)),
            draw::rnd(draw::Y(rp) + 4),
            draw::rnd(wd * gCellWidth),
            draw::rnd(ht * gCellHeight),
            dr,
            modeOf(er, dr),
            gTopMargin + 4};
}

} // namespace

void Anim(double rp, double cp, double wd, double ht, MoveDirection dr, double ds, double sp, MoveErase er) {
    if (!whole(rp) || !whole(cp) || !whole(wd) || !whole(ht) || !whole(ds))
        platform::failWithMessage("A Call to SUB Anim used non-integer values");
    asAnimation([&] { moveBlock(panelBlock(rp, cp, wd, ht, dr, er), cellSteps(dr, ds), gEraseColor, sp); });
}

void Anim2(double rp, double cp, double wd, double ht, MoveDirection dr, double ds, double sp, MoveErase er) {
    asAnimation([&] { moveBlock(panelBlock(rp, cp, wd, ht, dr, er), cellSteps(dr, ds), gEraseColor, sp); });
}

void Anim3(double rp1, double cp1, double wd1, double ht1, MoveDirection dr1, double rp2, double cp2,
           double wd2, double ht2, MoveDirection dr2, double ds, double sp, MoveErase er,
           std::optional<double> dsMult) {
    asAnimation([&] {
        const bool vertical = dr1 <= kDown;
        if (vertical != (dr2 <= kDown) || dr1 < kUp || dr1 > kRight || dr2 < kUp || dr2 > kRight)
            platform::stopProgram();
        Block first = panelBlock(rp1, cp1, wd1, ht1, dr1, er);
        Block second = panelBlock(rp2, cp2, wd2, ht2, dr2, er);
        const int n = draw::rnd(ds * (vertical ? gCellHeight : gCellWidth));
        if (dsMult && !whole(*dsMult)) platform::failWithMessage("Invalid parameter: dsMult");
        const int perRound = dsMult ? int(*dsMult) : 1;
        HourglassPointer hourglass;
        const double wait = AnimStepWait(sp);
        const TallTopsOfBlock firstTops(first, gEraseColor, n), secondTops(second, gEraseColor, n * perRound);
        int k = 0;
        for (int i = 1; i <= n; ++i) {
            step(first, i, gEraseColor, wait);
            for (int m = 0; m < perRound; ++m)
                step(second, ++k, gEraseColor, wait);
        }
        firstTops.settle(first);
        secondTops.settle(second);
    });
}

void AnimInTarget(double rp, double cp, double wd, double ht, MoveDirection dr, double ds, double sp,
                  MoveErase er, Color colr, AnimTarget target, int16_t indx) {
    asAnimation([&] {
        Block b{nullptr, 0, 0, 0, 0, dr, modeOf(er, dr)};
        double x = 0, y = 0;
        switch (target) {
        case kLessonPanel:
            b.surface = &surfaces().pnlLesson;
            x = draw::X(cp);
            y = draw::Y(rp) + 4;
            b.bandOrigin = gTopMargin + 4;
            break;
        case kWiperBox:
            b.surface = &surfaces().picWiperBox;
            x = draw::Xw(cp);
            y = draw::Yw(rp) + 4;
            b.bandOrigin = gwbTopMargin + 4;
            break;
        case kCommentBox:
            b.surface = &surfaces().picCommentBox(indx);
            x = draw::Xc(cp) + 4;
            y = draw::Yc(rp) + 7;
            break;
        case kGallerySlot:
            b.surface = &surfaces().picGalleryImage(indx);
            break;
        default:
            platform::stopProgram();
        }
        int steps;
        if (target == kGallerySlot) {
            b.x = draw::rnd(cp);
            b.y = draw::rnd(rp);
            b.w = draw::rnd(wd);
            b.h = draw::rnd(ht);
            steps = int(Int(ds));
        } else {
            b.x = draw::rnd(x);
            b.y = draw::rnd(y);
            b.w = draw::rnd(wd * gCellWidth);
            b.h = draw::rnd(ht * gCellHeight);
            steps = cellSteps(dr, ds);
        }
        moveBlock(b, steps, colr, sp);
    });
}

namespace {

void pathAnimation(double rp, double cp, double wd, double ht, const std::string& moves, int stepLength,
                   double sp, MoveErase er, double pause) {
    if (moves.size() % size_t(stepLength) != 0) platform::stopProgram();
    double row = rp, col = cp;
    MoveErase eraseFlag = er;
    for (size_t k = 0; k < moves.size(); k += size_t(stepLength)) {
        const std::string move = platform::UCase(moves.substr(k, size_t(stepLength)));
        // The letters in the order of the directions' numbers.
        const size_t letter = std::string("UDLR").find(move[0]);
        if (letter == std::string::npos) platform::stopProgram();
        const auto dir = MoveDirection(int(kUp) + int(letter));
        const double distance = platform::Val(move.substr(1));
        Anim2(row, col, wd, ht, dir, distance, sp, eraseFlag);
        eraseFlag = kErase;
        switch (dir) {
        case kUp:
            row -= distance;
            break;
        case kDown:
            row += distance;
            break;
        case kLeft:
            col -= distance;
            break;
        default:
            col += distance;
            break;
        }
        if (pause != 0) Delay(pause);
    }
}

} // namespace

void MultiAnim(double rp, double cp, double wd, double ht, const std::string& moves, double sp, MoveErase er,
               double pause) {
    pathAnimation(rp, cp, wd, ht, moves, 3, sp, er, pause);
}

void MultiAnim2(double rp, double cp, double wd, double ht, const std::string& moves, double sp, MoveErase er,
                double pause) {
    pathAnimation(rp, cp, wd, ht, moves, 5, sp, er, pause);
}

void WipeAndErase(const std::string& dir, double rp, double ds, double sp) {
    const std::string d = platform::UCase(dir);
    if (d != "U" && d != "D") platform::stopProgram();
    Anim2(rp, 0.5, 41, 1, d == "U" ? kUp : kDown, ds, sp, kErase);
}
