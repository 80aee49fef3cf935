/*
 * Draws the program's built-in pictures with QPainter onto RGB32 images: the title logo, a warning
 * triangle, the DPI instruction pictures and the tour's screenshots, welcome text and arrows. The
 * screenshots are mock-ups built at fixed pixel positions from small helpers. These paint a window
 * frame, list boxes, raised buttons and progress marks. Each public function returns a new image.
 * The tour functions return a null QImage for any index they have no drawing for. Text is
 * converted from the program's code-page strings and drawn in fonts mapped by the platform layer.
 */
#include "shell/info_pictures.h"

#include "platform/codepage.h"
#include "platform/color.h"
#include "platform/fonts.h"
#include "shell/info_dpisteps.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <string>
#include <vector>

namespace info {

namespace {

using platform::RGB;
using platform::toQColor;
using namespace platform::colors;

// The image is filled first, so any area left unpainted shows this colour.
QImage blank(int w, int h, int32_t colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQColor(colour));
    return img;
}

// Italic is set after mapping, because mapFont takes only the name, size and bold.
QFont font(const std::string& name, double points, bool bold, bool italic = false) {
    QFont f = platform::mapFont(name, points, bold);
    f.setItalic(italic);
    return f;
}

// By default the text wraps from the top left of r. Callers pass other flags for centred or
// single-line text.
void text(QPainter& p, const QRect& r, const std::string& s, const QFont& f, int32_t colour,
          int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) {
    p.setFont(f);
    p.setPen(toQColor(colour));
    p.drawText(r, flags, platform::fromCp1252(s));
}

// A raised button face with its caption centred.
void button(QPainter& p, const QRect& r, const std::string& caption, int32_t face) {
    // White top and left edges with dark bottom and right edges give the face its raised look.
    p.fillRect(r, toQColor(face));
    p.setPen(toQColor(vbWhite));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(toQColor(kGrey96));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    text(p, r, caption, font("MS Sans Serif", 9.75, true), platform::vbBlack,
         Qt::AlignCenter | Qt::TextWordWrap);
}

// A list box: white, framed, one row per item, the selected row highlighted.
void listBox(QPainter& p, const QRect& r, const std::vector<std::string>& items, int selected,
             int rowHeight) {
    p.fillRect(r, toQColor(vbWhite));
    p.setPen(toQColor(vbBlack));
    // Shrinks the rectangle by one pixel so the frame's right and bottom lines fall inside r
    // rather than one pixel past it.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QFont f = font("MS Sans Serif", 12, true);
    for (int i = 0; i < int(items.size()); ++i) {
        // Rows start 2 pixels inside the frame, so with a row height of 23 row i begins at top + 2
        // + 23·i.
        const QRect row(r.left() + 2, r.top() + 2 + i * rowHeight, r.width() - 4, rowHeight);
        // A row that would pass the list's bottom edge ends the loop, so a long list is cut off
        // rather than scrolled.
        if (row.bottom() > r.bottom()) break;
        if (i == selected) p.fillRect(row, toQColor(kNavy));
        text(p, row.adjusted(4, 0, 0, 0), items[size_t(i)], f,
             i == selected ? platform::vbWhite : platform::vbBlack, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The frame of a window in a screenshot: border, caption bar and menu bar; returns the client area.
QRect windowChrome(QPainter& p, const QSize& size, const std::string& caption, const std::string& menus,
                   int32_t clientColour) {
    // The whole image is grey first. This leaves a 3-pixel border around the navy caption bar (y
    // 3..24), the menu text row (y 26..45) and the client area from y 47. The client area stops 3
    // pixels short of the right and bottom edges.
    p.fillRect(QRect(QPoint(0, 0), size), toQColor(kGrey192));
    p.fillRect(QRect(3, 3, size.width() - 6, 22), toQColor(kNavy));
    text(p, QRect(10, 3, size.width() - 20, 22), caption, font("MS Sans Serif", 8.25, true),
         platform::vbWhite, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRect(10, 26, size.width() - 20, 20), menus, font("MS Sans Serif", 8.25, false),
         platform::vbBlack, Qt::AlignLeft | Qt::AlignVCenter);
    const QRect client(3, 47, size.width() - 6, size.height() - 50);
    p.fillRect(client, toQColor(clientColour));
    return client;
}

const std::vector<std::string> kUnitRows = {" 1 - Whole Numbers: Adding and Subtracting",
                                            " 2 - Whole Numbers: Multiplying and Dividing",
                                            " 3 - Whole Numbers: Other Operations",
                                            " 4 - Fractions and Mixed Numbers: Add/Subtr",
                                            " 5 - Fractions and Mixed Numbers: Mult/Div",
                                            " 6 - Operations With Decimals",
                                            " 7 - Positive and Negative Numbers",
                                            " 8 - Expressions and Formulas",
                                            " 9 - Equations",
                                            "10 - Percent",
                                            "11 - Inequalities",
                                            "12 - Ratio and Proportion"};
const std::vector<std::string> kUnitOneLessons = {"Place Value",
                                                  "Ordering Numbers",
                                                  "Rounding Numbers",
                                                  "Adding Whole Numbers",
                                                  "Subtracting Whole Numbers",
                                                  "Word Problems",
                                                  "Unit Test"};

// Progress marks of the menu: 0 a blue check mark (test passed), 1 a red W, 2 a red T.
void progressMark(QPainter& p, const QRect& cell, int kind) {
    // Any kind above 0 draws a letter: W for 1, T for anything higher. Kind 0 or below draws the
    // check mark.
    if (kind > 0) {
        text(p, cell, kind == 1 ? "W" : "T", font("Arial", 12, true), platform::vbRed, Qt::AlignCenter);
        return;
    }
    p.setPen(QPen(toQColor(vbBlue), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = QRectF(cell).center();
    // Three points around the cell's centre: a short stroke down to the right, then a long stroke
    // up to the right.
    p.drawPolyline(QPolygonF({c + QPointF(-6, 0), c + QPointF(-2, 5), c + QPointF(7, -6)}));
}

constexpr platform::Color kMenuColour = kPaleYellow;
constexpr platform::Color kLegendColour = kPaleCyan;

// The menu window before log-in; with a student, the progress column is ringed and the legend shown.
QImage menuScreen(QSize size, bool withStudent) {
    // The image is not filled here, because windowChrome paints every pixel first.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect c =
        windowChrome(p, size, "Calvexa Software Series", "File   Records   Diagnostics   Help", kMenuColour);
    // Everything below is placed relative to the client area's top-left corner.
    const int x0 = c.left(), y0 = c.top();
    text(p, QRect(x0, y0 + 18, c.width(), 40), "Zod-Uvizede", font("Arial", 24, true, true), platform::vbRed,
         Qt::AlignHCenter | Qt::AlignTop);
    text(p, QRect(x0, y0 + 60, c.width(), 20), "Peldora Series", font("MS Sans Serif", 9.75, true),
         platform::vbBlue, Qt::AlignHCenter | Qt::AlignTop);
    text(p, QRect(x0, y0 + 88, c.width(), 40), "Program Menu", font("Arial", 24, true, true),
         platform::vbBlack, Qt::AlignHCenter | Qt::AlignTop);
    if (withStudent)
        text(p, QRect(x0 + 10, y0 + 16, 130, 52), "Student:\nSample Student", font("MS Sans Serif", 12, true),
             platform::vbBlue);
    text(p, QRect(x0 + 16, y0 + 134, 200, 30), "Units", font("Arial", 18, true, true), platform::vbBlack);
    // The first unit row is drawn as selected, with 23-pixel rows, so all 12 units fit in the
    // 333-pixel list.
    listBox(p, QRect(x0 + 20, y0 + 168, 369, 333), kUnitRows, 0, 23);

    const QRect side(x0 + 418, y0 + 168, 435, 333);
    p.fillRect(side, toQColor(vbWhite));
    p.setPen(toQColor(vbBlack));
    p.drawRect(side.adjusted(0, 0, -1, -1));
    text(p, QRect(side.left() + 10, side.top() + 6, 60, 16), "Unit", font("Arial", 9.75, true, true),
         platform::vbBlack);
    text(p, QRect(side.left() + 10, side.top() + 18, 60, 50), "1", font("Arial", 36, true, true),
         platform::vbBlack);
    text(p, QRect(side.left() + 70, side.top() + 28, 360, 30), "Whole Numbers: Adding and Subtracting",
         font("Arial", 12, true, true), platform::vbBlack, Qt::AlignLeft | Qt::AlignTop);
    text(p, QRect(side.left() + 22, side.top() + 104, 64, 20), "Progress", font("MS Sans Serif", 8.25, true),
         platform::vbBlack);
    text(p, QRect(side.left() + 90, side.top() + 104, 80, 20), "Lesson", font("MS Sans Serif", 8.25, true),
         platform::vbBlack);
    listBox(p, QRect(side.left() + 85, side.top() + 126, 340, 200), kUnitOneLessons, 0, 23);
    if (withStudent) {
        for (int i = 0; i < 3; ++i)
            progressMark(p, QRect(side.left() + 40, side.top() + 128 + i * 23, 27, 23), i);
        p.setPen(QPen(toQColor(vbRed), 3));
        // With no brush, the ellipse is drawn as a red ring around the Progress heading and marks,
        // without covering them.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(side.left() + 18, side.top() + 92, 70, 170));
        const QRect legend(x0 + 640, y0 + 520, 206, 92);
        p.fillRect(legend, toQColor(kLegendColour));
        text(p, legend.adjusted(6, 4, 0, 0), "Progress Code Legend", font("Times New Roman", 10, true, true),
             platform::vbBlack);
        const std::array<std::string, 3> meanings = {"Test passed", "Work in progress",
                                                     "Test attempted, not passed"};
        for (int i = 0; i < 3; ++i) {
            // The legend rows are 21 pixels high and start 24 pixels down, below the legend's
            // title. Each row pairs a mark of kind i with its meaning.
            const QRect row(legend.left() + 4, legend.top() + 24 + i * 21, 200, 21);
            progressMark(p, QRect(row.topLeft(), QSize(20, 21)), i);
            text(p, row.adjusted(24, 0, 0, 0), meanings[size_t(i)], font("MS Sans Serif", 8.25, true),
                 platform::vbBlack, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    const QRect box(x0 + 20, y0 + 528, 300, 58);
    p.fillRect(box, toQColor(kPaleGreen));
    text(p, box.adjusted(8, 6, -8, 0), "Select a unit and a lesson.  Then click Start Lesson.",
         font("MS Sans Serif", 9.75, true), platform::vbBlack);
    button(p, QRect(x0 + 336, y0 + 552, 129, 41), "Start Lesson", kGrey192);
    return img;
}

// The lesson window on the first concept screen of a decimal-number lesson.
QImage lessonScreen(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    // The caption and menus copy the lesson window, and the client area stays grey around the blue
    // lesson panel.
    const QRect c = windowChrome(p, size, "Place Value and Decimal Numbers", "File   Help", kGrey192);
    const QRect panel(c.left() + 8, c.top() + 8, 672, 460);
    p.fillRect(panel, toQColor(platform::vbBlue));
    const QFont lesson = font("Courier New", 20, true);
    const std::array<std::string, 4> lines = {"A decimal number has a", "whole part and a decimal",
                                              "part.  The decimal point", "separates them:   34.125"};
    for (int i = 0; i < 4; ++i)
        text(p, QRect(panel.left() + 16, panel.top() + 5 + i * 25, 640, 25), lines[size_t(i)], lesson,
             i == 3 ? platform::vbYellow : platform::vbWhite, Qt::AlignLeft | Qt::AlignTop);
    const std::array<std::string, 4> sections = {"CONCEPT", "EXAMPLES", "PRACTICE", "TEST"};
    for (int i = 0; i < 4; ++i)
        button(p, QRect(panel.right() + 20, panel.top() + i * 70, 150, 60), sections[size_t(i)],
               i == 0 ? kLightYellow : kGrey224);
    const QRect speed(panel.right() + 20, panel.top() + 300, 150, 110);
    p.setPen(toQColor(vbBlack));
    p.drawRect(speed);
    text(p, speed.adjusted(8, 4, 0, 0), "Animation Speed\n\n( ) Slower\n( ) Faster\n( ) Turbo",
         font("MS Sans Serif", 8.25, true), platform::vbBlack);
    button(p, QRect(panel.left() + 420, panel.bottom() + 14, 120, 40), "CONTINUE", kPaleGreen);
    button(p, QRect(panel.right() + 20, panel.bottom() + 14, 150, 40), "Return to Menu", kGrey224);
    return img;
}

// A red arrow on white from the tail to the head.
QImage arrow(QSize size, QPointF tail, QPointF head) {
    // The arrow sits on white, and DrawTourArrow leaves that white background out when it copies
    // the arrow onto a screenshot.
    QImage img = blank(size.width(), size.height(), platform::vbWhite);
    QPainter p(&img);
    const QColor red(255, 0, 0);
    p.setPen(QPen(red, 9, Qt::SolidLine, Qt::FlatCap));
    const QLineF shaft(tail, head);
    QLineF back = QLineF(head, tail);
    // back runs from the head toward the tail and is cut to 22 pixels. Its far end is where the
    // shaft stops and where the head's two sides meet the shaft.
    back.setLength(22);
    p.drawLine(QLineF(tail, back.p2()));
    QLineF side1 = back, side2 = back;
    // The two sides are back turned 35 degrees each way. For arrow 1 (tail (4,19), head (112,19)),
    // back ends at (90,19) and the side ends fall near (94, 6.4) and (94, 31.6). This gives a
    // filled triangle whose tip is at the head.
    side1.setAngle(back.angle() + 35);
    side2.setAngle(back.angle() - 35);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPolygon(QPolygonF({head, side1.p2(), side2.p2()}));
    return img;
}

} // namespace

QImage LogoPicture() {
    // On the title window's own colour, so the logo shows no square around its tile.
    QImage img = blank(133, 128, kPeriwinkle);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    // A rounded tile, inset a few pixels from the image edges, on which the four white signs are
    // drawn.
    tile.addRoundedRect(QRectF(6, 4, 121, 120), 18, 18);
    p.fillPath(tile, toQColor(kRoyalBlue));
    p.setPen(QPen(toQColor(vbWhite), 8, Qt::SolidLine, Qt::RoundCap));
    // Plus, minus, times and divided-by signs, one in each quarter.
    p.drawLine(QPointF(26, 39), QPointF(56, 39));
    p.drawLine(QPointF(41, 24), QPointF(41, 54));
    p.drawLine(QPointF(77, 39), QPointF(107, 39));
    p.drawLine(QPointF(29, 77), QPointF(53, 101));
    p.drawLine(QPointF(53, 77), QPointF(29, 101));
    p.drawLine(QPointF(77, 89), QPointF(107, 89));
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(vbWhite));
    // The dots of the divided-by sign sit 13 pixels above and below its bar at y 89.
    p.drawEllipse(QPointF(92, 76), 5, 5);
    p.drawEllipse(QPointF(92, 102), 5, 5);
    return img;
}

QImage WarningTrianglePicture(int32_t background) {
    // The background colour is chosen by the caller, so the square around the triangle matches the
    // window it is shown on.
    QImage img = blank(60, 63, background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(toQColor(vbBlack), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(toQColor(kGold));
    // A gold triangle with a black outline. The tapering black bar and the dot drawn below it form
    // the exclamation mark.
    p.drawPolygon(QPolygonF({QPointF(30, 3), QPointF(57, 58), QPointF(3, 58)}));
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(vbBlack));
    p.drawPolygon(QPolygonF({QPointF(26.5, 20), QPointF(33.5, 20), QPointF(31.5, 42), QPointF(28.5, 42)}));
    p.drawEllipse(QPointF(30, 49), 3.5, 3.5);
    return img;
}

QImage DPIInstructionPicture(int16_t version) {
    QImage img = blank(616, version == kVersionVista ? 249 : 250, platform::vbWhite);
    QPainter p(&img);
    p.setPen(toQColor(vbBlack));
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    // The heading is the version name, which is why DPISheetParagraphs leaves out the sheet's own
    // heading line.
    text(p, QRect(12, 8, 590, 24), WindowsVersionName(version), font("Arial", 12, true), platform::vbBlack);
    const QFont body = font("Times New Roman", 11, false);
    const QFontMetrics metrics(body);
    int y = 38;
    for (const std::string& paragraph : DPISheetParagraphs(version)) {
        const QRect room(12, y, 592, img.height() - y);
        // Measures each paragraph wrapped to the same width it is drawn in, then moves y down by
        // that height plus 6 pixels. The next paragraph therefore starts just below the wrapped
        // text.
        const QRect used = metrics.boundingRect(room, Qt::TextWordWrap, platform::fromCp1252(paragraph));
        text(p, room, paragraph, body, platform::vbBlack);
        y += used.height() + 6;
    }
    return img;
}

QImage TourScreenPicture(int16_t n) {
    // Only screens 1, 2 and 5 have drawings, and these are the screens FrmTour shows. Every other
    // index returns a null image.
    switch (n) {
    case 1:
        return menuScreen({863, 669}, false);
    case 2:
        return menuScreen({865, 671}, true);
    case 5:
        return lessonScreen({867, 672});
    default:
        return {};
    }
}

QImage TourTextPicture(int16_t n) {
    // Only text 1, the welcome box shown at tour step 1, has a drawing; every other index returns
    // a null image.
    if (n != 1) return {};
    QImage img = blank(300, 200, kPaleCyan);
    QPainter p(&img);
    text(p, QRect(0, 14, 300, 40), "Welcome", font("Times New Roman", 24, true, true), platform::vbBlack,
         Qt::AlignHCenter | Qt::AlignTop);
    text(p, QRect(20, 70, 260, 120),
         "This brief tour explains some of the features of the menu screen and the lesson screens.",
         font("Arial", 12, true), platform::vbBlue, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
    return img;
}

QImage TourArrowPicture(int16_t n) {
    // Arrow 1 points right, arrow 2 up and to the right, and arrow 3 down and to the right. Any
    // other index returns a null image.
    switch (n) {
    case 1:
        return arrow({116, 38}, {4, 19}, {112, 19});
    case 2:
        return arrow({106, 38}, {4, 34}, {102, 4});
    case 3:
        return arrow({94, 59}, {4, 4}, {90, 55});
    default:
        return {};
    }
}

} // namespace info
