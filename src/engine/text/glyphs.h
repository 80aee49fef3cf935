#pragma once
// The glyph writer of the lesson panel: draws one line of text at the cursor, painting the
// special characters (codes 127 to 255 that the lesson font lacks) with lines, points, filled
// boxes, the lesson font in a smaller size, the Symbol font or cells of the glyph sheet. It never
// moves the cursor.
#include "platform/color.h"

#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Named codes of the special characters that lesson text embeds.
namespace glyph {
constexpr unsigned char Delta = 127;
constexpr unsigned char Theta = 129;
constexpr unsigned char RaisedMinus = 130;
constexpr unsigned char GreaterOrEqual = 131;
constexpr unsigned char LessOrEqual = 132;
constexpr unsigned char SquareRoot = 133;
constexpr unsigned char Division = 134;
constexpr unsigned char LeftArrow = 135;
constexpr unsigned char RightArrow = 136;
constexpr unsigned char DownArrow = 137;
constexpr unsigned char UpArrow = 138;
constexpr unsigned char Times = 141;
constexpr unsigned char RaisedZero = 143; // the raised digits 0 to 9 follow in order
constexpr unsigned char RaisedTwo = 145;
constexpr unsigned char RaisedNine = 152;
constexpr unsigned char RaisedM = 153;
constexpr unsigned char RaisedN = 154;
constexpr unsigned char RaisedP = 155;
constexpr unsigned char RaisedDot = 156;
constexpr unsigned char RaisedPlus = 157;
constexpr unsigned char CircleDot = 161;
constexpr unsigned char ABar = 162;
constexpr unsigned char BBar = 163;
constexpr unsigned char CBar = 164;
constexpr unsigned char DBar = 165;
constexpr unsigned char EBar = 166;
constexpr unsigned char OBar = 167;
constexpr unsigned char Congruent = 168;
constexpr unsigned char Parallel = 169;
constexpr unsigned char Perpendicular = 170;
constexpr unsigned char Parallelogram = 171;
constexpr unsigned char Circle = 172;
constexpr unsigned char Square = 173;
constexpr unsigned char Trapezoid = 174;
constexpr unsigned char PBar = 176;
constexpr unsigned char Similar = 177;
constexpr unsigned char RaisedOpenParen = 179;
constexpr unsigned char RaisedCloseParen = 180;
constexpr unsigned char PlusMinus = 191;
constexpr unsigned char OneHalf = 192;
// Diagonal arrows, named by the way they point.
constexpr unsigned char UpRightArrow = 212;
constexpr unsigned char UpLeftArrow = 213;
constexpr unsigned char DownLeftArrow = 214;
constexpr unsigned char DownRightArrow = 215;
constexpr unsigned char Degree = 216;
constexpr unsigned char Angle = 217;
constexpr unsigned char Infinity = 218;
constexpr unsigned char VerticalBar = 219;
constexpr unsigned char RaisedX = 220;
constexpr unsigned char NotEqual = 221;
constexpr unsigned char Apostrophe = 223;
constexpr unsigned char TopLoop = 224;    // an arch, the upper half of a loop
constexpr unsigned char BottomLoop = 225; // a cup, the lower half of a loop
constexpr unsigned char Approximately = 226;
constexpr unsigned char Alpha = 230;
constexpr unsigned char Beta = 231;
constexpr unsigned char RaisedMinus2 = 247; // a second code of the raised minus
constexpr unsigned char Dot = 248;
constexpr unsigned char LoweredMark = 250; // marks a subscript span in wrapped text
constexpr unsigned char Pi = 249;
constexpr unsigned char Underline = 251;
constexpr unsigned char FractionBar = 252;
constexpr unsigned char FilledBox = 253;
constexpr unsigned char BlankCell = 255;
} // namespace glyph

// The bullet that starts each point of a list in lesson text.
inline const std::string kBullet(1, char(glyph::FilledBox));

// True for the 70 codes the glyph writers draw themselves.
bool isSpecialChar(unsigned char code);

// One stretch of a line drawn in one step: ordinary characters together, each special code
// alone (code 0 for an ordinary run). Shared by the writers of every print target.
struct GlyphRun {
    size_t first = 0; // 0-based position in the text
    size_t length = 0;
    unsigned char code = 0;
};
std::vector<GlyphRun> SplitGlyphRuns(const std::string& text);

void isTextOut(const std::string& text);

namespace platform {
class PictureBox;
}

// A surface the special characters are drawn on, with the services whose work depends on the
// surface: the glyph-sheet copy, the font reset after a Symbol-font glyph and the temporary font
// size of the degree sign. drawOwn, when given, draws the codes the surface shows its own way and
// answers true for them.
struct GlyphTarget {
    platform::PictureBox* box;
    std::function<void(unsigned char code, int x, int y)> sheet;
    std::function<void()> afterSymbol;
    std::function<void(int16_t size)> setSize;
    std::function<void()> restoreSize;
    std::function<bool(unsigned char code, int x, int y)> drawOwn;
};
// Ordinary text at (x, y) on a box whose text line starts at lineY: the ink stays inside the
// line's band of cells (from lineY + 4, one cell high) and, for the lesson font, whose tallest
// letters ink one row more than a cell, the row above the band: every glyph is drawn whole.
void CellTextOut(platform::PictureBox& box, int lineY, int x, int y, const std::string& text);

// The row above a band is the last row of the band above it; there the tops of the tall letters
// of the line below stand beside the lowest ink of the line above. A top is told apart by its
// shape: ink that runs on down into its band, not down from the row above it.
struct TallTop {
    int x, y;
    unsigned int rgb;
};
// The tops standing in the row above the band that starts at bandTop, in columns [x0, x1), on
// the ground colour.
std::vector<TallTop> TallTopsAbove(const platform::PictureBox& box, int bandTop, int x0, int x1,
                                   platform::Color ground);
// Takes tops away, giving each pixel the colour of the row above it, as if never inked.
void LiftTallTops(platform::PictureBox& box, const std::vector<TallTop>& tops);
// Puts tops back, moved by (dx, dy), but for those the keep-out rectangle now covers.
void PutTallTops(platform::PictureBox& box, const std::vector<TallTop>& tops, int dx, int dy,
                 const QRect& keepOut = QRect());

// Fills bands of cells [left, right) x [top, top + rows cell heights) as the text writers erase
// before printing: the tops of the first line's tall letters above it go too, and those of the
// line below, which stand in the last band's last row, stay.
void EraseCellBand(platform::PictureBox& box, int left, int top, int right, platform::Color colour,
                   int rows = 1);

// One special character with its cell's top-left corner at (x, y), in the box's fore colour.
void DrawSpecialGlyph(const GlyphTarget& target, unsigned char code, int x, int y);
