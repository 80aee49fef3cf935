/*
 * Paints the shell's pictures with QPainter onto opaque RGB32 images, using the platform's named
 * colours and its font mapping. Helpers in the anonymous namespaces make the blank canvas, fonts,
 * colour blends, centred text and the section icons. Each public function composes one picture
 * from them at fixed pixel coordinates. Only navButton keeps state: a cache of faces keyed by
 * caption that lasts for the whole process.
 */
#include "shell/pictures.h"

#include "platform/color.h"
#include "platform/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <map>

namespace pictures {

namespace {

using platform::toQColor;
using namespace platform::colors;

QImage blank(int w, int h, const QColor& fill) {
    // RGB32 has no alpha, so every picture is opaque and the fill covers every pixel.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QFont font(const char* name, double points, bool bold, bool italic = false) {
    QFont f = platform::mapFont(name, points, bold);
    f.setItalic(italic);
    return f;
}

// Blends two colours; t runs from 0 (a) to 1 (b).
QColor mix(const QColor& a, const QColor& b, double t) {
    // Each channel is blended on its own in a straight line: with t at 0.25, a red of 0 and a red
    // of 1 give 0.25.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void drawCentred(QPainter& p, const QRect& r, const QString& text, const QFont& f, const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The icons of the four sections, drawn in white inside the black disc.
void drawSectionIcon(QPainter& p, int section, const QRect& disc) {
    p.setPen(QPen(toQColor(vbWhite), 2));
    p.setBrush(Qt::NoBrush);
    const QPoint c = disc.center();
    switch (section) {
    case 1: // a screen
        p.drawRect(c.x() - 12, c.y() - 10, 24, 16);
        p.drawLine(c.x() - 6, c.y() + 11, c.x() + 6, c.y() + 11);
        break;
    case 2: { // an arrow
        p.drawLine(c.x() - 12, c.y(), c.x() + 10, c.y());
        p.drawLine(c.x() + 10, c.y(), c.x() + 3, c.y() - 7);
        p.drawLine(c.x() + 10, c.y(), c.x() + 3, c.y() + 7);
        break;
    }
    case 3: // a pencil
        p.drawLine(c.x() - 10, c.y() + 10, c.x() + 8, c.y() - 8);
        p.drawLine(c.x() - 6, c.y() + 12, c.x() + 11, c.y() - 5);
        p.drawLine(c.x() - 10, c.y() + 10, c.x() - 12, c.y() + 13);
        break;
    // Section 4, and any number outside 1 to 3, draws the page; its three rules fall at -6, 0 and
    // 6 from the disc's centre.
    default: // a page
        p.drawRect(c.x() - 9, c.y() - 12, 18, 24);
        for (int y = -6; y <= 6; y += 6)
            p.drawLine(c.x() - 5, c.y() + y, c.x() + 5, c.y() + y);
        break;
    }
}

void drawCircledLetter(QPainter& p, const QRect& r, char letter, const QColor& ink) {
    p.setPen(QPen(ink, 1));
    p.setBrush(toQColor(vbWhite));
    p.drawEllipse(r);
    drawCentred(p, r, QString(QChar(letter)), font("Arial", 10, true), ink);
}

} // namespace

QImage lessonBackground() {
    QImage img = blank(892, 663, toQColor(vbWhite));
    const QColor top = toQColor(kLavenderBlue), middle = toQColor(vbWhite),
                 bottom = toQColor(kLightSteelBlue);
    // The band height is 663 / 34 rounded up, which is 20, so the 34 bands cover 680 rows and the
    // last one is cut off by the image's bottom edge.
    const int bands = 34, bandHeight = (663 + bands - 1) / bands;
    QPainter p(&img);
    for (int b = 0; b < bands; ++b) {
        const double t = double(b) / (bands - 1);
        // The first half of the bands blends top into white and the second half white into bottom.
        // t runs from 0 to 1 over bands 0 to 33, so band 16 (t about 0.48) is nearly white and
        // band 33 is pure bottom.
        const QColor c = t < 0.5 ? mix(top, middle, t * 2) : mix(middle, bottom, (t - 0.5) * 2);
        p.fillRect(0, b * bandHeight, 892, bandHeight, c);
    }
    return img;
}

namespace {

QImage drawNavButton(const std::string& caption) {
    QImage img = blank(95, 40, toQColor(kNavy));
    QPainter p(&img);
    p.setPen(toQColor(kSlateBlue));
    // An outline of 94 x 39 covers pixels 0 to 94 and 0 to 39, which is the whole 95 x 40 face.
    p.drawRect(0, 0, 94, 39);
    drawCentred(p, QRect(2, 2, 91, 36), QString::fromStdString(caption), font("Arial", 8.25, true),
                toQColor(vbWhite));
    return img;
}

} // namespace

QImage navButton(const std::string& caption) {
    // Every lesson window shows the same faces: each is drawn once, and every window shares it.
    static std::map<std::string, QImage> drawn;
    // try_emplace adds an empty image only for a new caption, and added says whether to draw it,
    // so each caption is drawn once per process.
    auto [face, added] = drawn.try_emplace(caption);
    if (added) face->second = drawNavButton(caption);
    return face->second;
}

QImage sectionPicture(int section, bool selected) {
    static const std::array<const char*, 5> captions = {"", "LESSON\nCONCEPT", "SEE\nEXAMPLES",
                                                        "PRACTICE\nPROBLEMS", "LESSON\nTEST"};
    QImage img = blank(100, 100, selected ? toQColor(kBrightGreen) : toQColor(kLeafGreen));
    QPainter p(&img);
    p.setPen(QPen(selected ? toQColor(vbYellow) : toQColor(kPineGreen), 3));
    p.drawRect(1, 1, 97, 97);
    // The 40-pixel disc at x 30 is centred across the 100-pixel square, and the caption box sits
    // below it from y 52.
    const QRect disc(30, 8, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(vbBlack));
    p.drawEllipse(disc);
    drawSectionIcon(p, section, disc);
    // section indexes captions directly, so it must be 0 to 4; section 0 gives no caption over a
    // page icon.
    drawCentred(p, QRect(2, 52, 96, 44), captions[size_t(section)], font("Arial", 9, true),
                selected ? toQColor(vbBlack) : toQColor(vbWhite));
    return img;
}

QImage answerStrip(int box) {
    QImage img = blank(133, 33, toQColor(kLightCyan));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Box 1 gives 'A' and box 5 gives 'E'; the circle spans x 107 to 129 of the 133-pixel strip,
    // with antialiasing off so its edge is hard pixels.
    drawCircledLetter(p, QRect(107, 5, 22, 22), char('A' + box - 1), toQColor(vbBlack));
    return img;
}

QImage screenStrip() {
    QImage img = blank(296, 58, toQColor(kFaintLavender));
    QPainter p(&img);
    p.setPen(toQColor(kGreyBlue));
    p.drawRect(0, 0, 295, 57);
    drawCentred(p, QRect(0, 44, 296, 14), "SCREEN", font("Arial", 7, true), toQColor(kDuskBlue));
    return img;
}

QImage menuLegend() {
    QImage img = blank(kMenuLegendSize.width(), kMenuLegendSize.height(), toQColor(kFaintCyan));
    QPainter p(&img);
    p.setPen(toQColor(vbBlack));
    p.drawRect(0, 0, 205, 91);
    p.setFont(font("Arial", 9, true, true));
    p.drawText(QRect(0, 4, 206, 18), Qt::AlignCenter, "Progress Code Legend");
    p.setPen(QPen(toQColor(vbBlue), 2));
    p.drawLine(10, 38, 14, 43);
    p.drawLine(14, 43, 22, 30);
    p.setFont(font("Arial", 10, true));
    p.setPen(toQColor(vbRed));
    // drawText at a point puts the text's baseline at that y, so W and T sit about level with the
    // labels drawn beside them.
    p.drawText(10, 64, "W");
    p.drawText(12, 84, "T");
    p.setFont(font("Arial", 8, false));
    p.setPen(toQColor(vbBlack));
    p.drawText(32, 42, "Test passed");
    p.drawText(32, 63, "Work in progress");
    p.drawText(32, 83, "Test attempted, not passed");
    return img;
}

// The verdict pictures are 50 pixels square, but the dialog shows only their left 44 columns:
// each sign is drawn whole inside them, with a clear pixel or more around it.
QImage correctBubble() {
    QImage img = blank(50, 50, toQColor(kGrey231));
    QPainter p(&img);
    p.setPen(QPen(toQColor(kDarkBlue), 1));
    p.setBrush(toQColor(kBrightBlue));
    // The body spans x 3 to 41, inside the 44 columns that are shown, and the tail reaches down to
    // y 46.
    const QRect body(3, 3, 38, 35);
    QPainterPath round;
    round.addEllipse(body);
    // One outline round the body and its tail, so no line crosses where they join.
    const QPolygonF tail({QPointF(11, 30), QPointF(6, 46), QPointF(23, 35)});
    // The ellipse is turned into a polygon and merged with the tail before drawing, so a single
    // outline is stroked.
    p.drawPolygon(round.toFillPolygon().united(tail));
    drawCentred(p, body, "i", font("Times New Roman", 20, true), toQColor(vbWhite));
    return img;
}

QImage incorrectTriangle() {
    QImage img = blank(50, 50, toQColor(kGrey231));
    QPainter p(&img);
    p.setPen(QPen(toQColor(vbBlack), 1));
    p.setBrush(toQColor(kGoldenYellow));
    // The corners span x 3 to 41, inside the 44 columns that are shown.
    const std::array<QPoint, 3> tri = {QPoint(22, 4), QPoint(41, 44), QPoint(3, 44)};
    p.drawPolygon(tri.data(), int(tri.size()));
    drawCentred(p, QRect(3, 15, 38, 30), "!", font("Arial", 18, true), toQColor(vbBlack));
    return img;
}

} // namespace pictures
