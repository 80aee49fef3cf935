/*
 * Prints a string character by character into a picture box, drawing some byte codes as line
 * figures and others as shrunk digits, and moving x past each one. Writer holds the box, the
 * baseline y, and the width and height of "A" measured after any size override, and it scales each
 * stroke point by them. The caller's x is updated in place, so a following call continues where
 * this one stopped. Colour, size, draw width and fill style are put back before returning.
 */
#include "engine/draw/ctrltext.h"

#include "platform/runtime.h"

#include <cmath>
#include <vector>

namespace {

struct Pt {
    double a, b; // x + a * w across, y - b * h down
};

// The strokes of a drawn character, each a polyline of its points.
using Strokes = std::vector<std::vector<Pt>>;

class Writer {
  public:
    Writer(platform::PictureBox& box, double y) : box_(box), y_(y) {
        w_ = box.TextWidth("A");
        // The absolute value keeps h_ positive whatever the sign of the box's vertical scale.
        h_ = std::abs(box.TextHeight("A"));
    }

    // Draws a character's strokes with the given pen width; returns its advance in widths.
    void strokes(double x, const Strokes& lines, int width) {
        box_.setDrawWidth(width);
        for (const auto& line : lines) {
            // Each polyline needs at least two points: the first two make a Line and the rest
            // continue from the pen with LineTo.
            box_.Line(X(x, line[0]), Y(line[0]), X(x, line[1]), Y(line[1]));
            for (size_t i = 2; i < line.size(); ++i)
                box_.LineTo(X(x, line[i]), Y(line[i]));
        }
        // The pen goes back to width 1 for the next stroke or printed character.
        box_.setDrawWidth(1);
    }

    void print(double x, double y, const std::string& s) {
        box_.setCurrentX(x);
        box_.setCurrentY(y);
        box_.Print(s, false);
    }

    double w() const { return w_; }
    double h() const { return h_; }
    double X(double x, Pt p) const { return x + p.a * w_; }
    double Y(Pt p) const { return y_ - p.b * h_; }

  private:
    platform::PictureBox& box_;
    double y_, w_ = 0, h_ = 0;
};

} // namespace

void ctrlisTextOut(platform::PictureBox& box, const std::string& text, double& x, double y,
                   std::optional<platform::Color> colr, std::optional<double> size) {
    const platform::Color savedColor = box.ForeColor();
    // The size is saved rounded to a whole number, and that rounded size is what gets restored.
    const int16_t savedSize = platform::CInt(box.FontSize());
    if (colr) box.setForeColor(*colr);
    if (size) box.setFontSize(*size);
    const int savedWidth = box.DrawWidth();
    // Built after the size override so that the measured width and height match the font being
    // printed.
    Writer out(box, y);
    const int savedFill = box.FillStyle();
    // Iterating as unsigned char lets the codes above 127 match the cases.
    for (unsigned char ch : text) {
        switch (ch) {
        case 127:
            out.strokes(x, {{{0.55, 0.2}, {0.05, 0.75}, {0.95, 0.75}, {0.55, 0.2}}}, 2);
            x += 1.1 * out.w();
            break;
        case 129:
            out.print(x, y, "O");
            out.strokes(x, {{{0.15, 0.5}, {0.8, 0.5}}}, 2);
            x += out.w();
            break;
        case 133:
            out.strokes(x, {{{0.1, 0.4}, {0.3, 0.3}, {0.5, 0.8}, {0.95, 0.1}}}, 2);
            x += out.w();
            break;
        case 216:
            box.setDrawWidth(1);
            box.setFillStyle(platform::vbFSTransparent);
            // Transparent fill leaves only the outline. The radius is 0.2 width, centred 0.4 width
            // across and 0.3 height up from the baseline.
            box.Circle(out.X(x, {0.4, 0}), out.Y({0, 0.3}), 0.2 * out.w(), box.ForeColor());
            box.setFillStyle(savedFill);
            x += out.w();
            break;
        case 217:
            out.strokes(x, {{{0.75, 0.2}, {0, 0.75}, {0.75, 0.75}}}, 2);
            x += out.w();
            break;
        case 249:
            out.strokes(
                x, {{{0.35, 0.3}, {0.35, 0.75}}, {{0.7, 0.3}, {0.7, 0.75}}, {{0.1, 0.3}, {0.95, 0.3}}}, 2);
            x += 1.1 * out.w();
            break;
        default:
            if (ch >= 143 && ch <= 152) {
                const int16_t n = platform::CInt(box.FontSize());
                // Digits print three points smaller and advance 0.9 width; code 145, for example,
                // prints '2'.
                box.setFontSize(n - 3);
                out.print(x + 0.05 * out.w(), y, std::string(1, char('0' + ch - 143)));
                box.setFontSize(n);
                x += 0.9 * out.w();
            } else {
                const std::string s(1, char(ch));
                out.print(x, y, s);
                // Ordinary characters advance by their own measured width, not by the width of A.
                x += box.TextWidth(s);
            }
        }
    }
    box.setDrawWidth(savedWidth);
    // Colour and size are restored only when this call overrode them.
    if (colr) box.setForeColor(savedColor);
    if (size) box.setFontSize(savedSize);
}
