// The print-cell table of pictures.h.
#include "engine/draw/pictures.h"
#include "engine/surfaces.h"
#include "engine/text/panel.h"
#include "engine/timing.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/stop.h"

#include <cmath>

namespace {

// A rectangle given in the table box's 0..100 scale units, which Prepare1 sets before placing
// anything.
struct Place {
    double left, top, width, height;
};

// Cells 1..9 in rows "Original", "Additive", "Final", in the box's 0..100 units.
constexpr double kCellLefts[3] = {16, 44, 72};
// Cell n sits at column (n - 1) % 3 and row (n - 1) / 3. For example, cell 5 has left 44 and top
// 50: the Quantity column of the Additive row.
constexpr double kCellTops[3] = {25, 50, 75};

struct Heading {
    Place place;
    const char* caption;
    platform::Color color;
};

// Entry k goes to lblPrintCell(k + 1). Three red column headings sit above the cells, and three
// black row names sit left of them, each 4 units below its row's cell top.
const Heading kHeadings[6] = {
    {{16, 2, 23, 25}, "Percent\rof acid", platform::vbRed}, {{44, 1, 23, 25}, "\rQuantity", platform::vbRed},
    {{72, 2, 23, 25}, "Amount\rof acid", platform::vbRed},  {{1, 29, 14, 22}, "Original", platform::vbBlack},
    {{1, 54, 14, 22}, "Additive", platform::vbBlack},       {{1, 79, 14, 22}, "Final", platform::vbBlack}};

// Steps the table by (dx, dy) twips, steps times. The panel is refreshed and AnimStepWait(speed)
// is waited after every step, so the move is seen; zero steps leaves the table in place.
void moveBy(int steps, double dx, double dy, double speed) {
    platform::PictureBox& box = surfaces().picPrintCellBox;
    for (int i = 0; i < steps; ++i) {
        box.Move(box.Left() + dx, box.Top() + dy);
        surfaces().pnlLesson.Refresh();
        Delay(AnimStepWait(speed));
    }
}

} // namespace

void picPrintCellBoxPrepare1(float r) {
    LessonSurfaces& w = surfaces();
    platform::PictureBox& box = w.picPrintCellBox;
    const double tx = platform::screen().twipsPerPixelX, ty = platform::screen().twipsPerPixelY;
    const double panelW = w.pnlLesson.Width();
    // The left works out to the panel's left plus two cell widths in twips. The box is 38 columns
    // wide and 7 rows high, with row r's top taken like a text row's.
    box.Move(w.pnlLesson.Left() + panelW * 2 / (panelW / (gCellWidth * tx)),
             w.pnlLesson.Top() + ((r - 2) * gCellHeight + gTopMargin) * ty, 38 * gCellWidth * tx,
             7 * gCellHeight * ty);
    // Every cell and label is cleared and hidden first, so nothing of an earlier problem stays in
    // view.
    box.Cls();
    w.picPrintCell.forEach([](int, platform::PictureBox& cell) {
        cell.setVisible(false);
        cell.Cls();
        cell.Refresh();
    });
    w.lblPrintCell.forEach([](int, platform::Label& label) { label.setVisible(false); });
    // The cell and label positions below are in these 0..100 units, so the scale must be set
    // before the Moves.
    box.Scale(0, 0, 100, 100);
    for (int n = 1; n <= 9; ++n) {
        platform::PictureBox& cell = w.picPrintCell(n);
        cell.Move(kCellLefts[(n - 1) % 3], kCellTops[(n - 1) / 3], 23, 20);
        cell.setVisible(true);
    }
    for (int i = 1; i <= 6; ++i) {
        const Heading& h = kHeadings[i - 1];
        platform::Label& label = w.lblPrintCell(i);
        label.Move(h.place.left, h.place.top, h.place.width, h.place.height);
        label.setForeColor(h.color);
        label.setCaption(h.caption);
        label.setFontSize(10);
        label.setVisible(true);
    }
}

void picPrintCellBoxShow() {
    surfaces().picPrintCellBox.setVisible(true);
    surfaces().picPrintCellBox.Refresh();
}

void picPrintCellBoxHide() {
    surfaces().picPrintCellBox.setVisible(false);
}

void picPrintCellPrint(int16_t n, const std::string& s, platform::Color colr) {
    platform::PictureBox& cell = surfaces().picPrintCell(n);
    cell.setForeColor(colr);
    cell.setScaleMode(platform::vbPixels);
    // Centres the text in pixels. For example, a cell 100 px wide with text 40 px wide gives
    // CurrentX 30. Earlier text in the cell is not cleared here.
    cell.setCurrentX((cell.ScaleWidth() - cell.TextWidth(s)) / 2);
    cell.setCurrentY((cell.ScaleHeight() - cell.TextHeight(s)) / 2);
    cell.Print(s);
    surfaces().picPrintCellBox.Refresh();
}

void picPrintCellBoxMove(float rows, float cols, std::string& direction, double speed) {
    direction = platform::UCase(direction);
    if (rows == 0 && cols == 0) platform::stopProgram();
    const double tx = platform::screen().twipsPerPixelX, ty = platform::screen().twipsPerPixelY;
    auto vertical = [&] {
        // Each step is one pixel. The step count is the distance in pixels rounded half to even:
        // rows = -1.5 with 16-pixel rows gives 24 steps up.
        moveBy(int(platform::roundHalfEven(std::abs(rows) * gCellHeight)), 0, rows < 0 ? -ty : ty, speed);
    };
    auto horizontal = [&] {
        moveBy(int(platform::roundHalfEven(std::abs(cols) * gCellWidth)), cols < 0 ? -tx : tx, 0, speed);
    };
    // Both distances zero stops the program. When both are set, any direction other than "H" or
    // "V" also stops it.
    if (cols == 0) {
        vertical();
    } else if (rows == 0) {
        horizontal();
    } else if (direction == "H") {
        horizontal();
        vertical();
    } else if (direction == "V") {
        vertical();
        horizontal();
    } else {
        platform::stopProgram();
    }
}

// Copies the direction so the caller's text is not upper-cased.
void picPrintCellBoxMove(float rows, float cols, const std::string& direction, double speed) {
    std::string d = direction;
    picPrintCellBoxMove(rows, cols, d, speed);
}
