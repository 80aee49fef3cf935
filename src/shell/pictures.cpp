#include "shell/pictures.h"

#include "platform/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <map>

namespace pictures {

namespace {

const QColor kDarkBlue(0x00, 0x00, 0x80);
const QColor kLightCyan(0x80, 0xFF, 0xFF);
const QColor kSectionGreen(0x00, 0xA0, 0x40);
const QColor kSectionLit(0x40, 0xE0, 0x60);

QImage blank(int w, int h, const QColor& fill) {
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
    p.setPen(QPen(Qt::white, 2));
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
    default: // a page
        p.drawRect(c.x() - 9, c.y() - 12, 18, 24);
        for (int y = -6; y <= 6; y += 6)
            p.drawLine(c.x() - 5, c.y() + y, c.x() + 5, c.y() + y);
        break;
    }
}

void drawCircledLetter(QPainter& p, const QRect& r, char letter, const QColor& ink) {
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    drawCentred(p, r, QString(QChar(letter)), font("Arial", 10, true), ink);
}

} // namespace

QImage lessonBackground() {
    QImage img = blank(892, 663, Qt::white);
    const QColor top(0x99, 0x99, 0xEE), middle(Qt::white), bottom(0xB0, 0xC4, 0xDE);
    const int bands = 34, bandHeight = (663 + bands - 1) / bands;
    QPainter p(&img);
    for (int b = 0; b < bands; ++b) {
        const double t = double(b) / (bands - 1);
        const QColor c = t < 0.5 ? mix(top, middle, t * 2) : mix(middle, bottom, (t - 0.5) * 2);
        p.fillRect(0, b * bandHeight, 892, bandHeight, c);
    }
    return img;
}

namespace {

QImage drawNavButton(const std::string& caption) {
    QImage img = blank(95, 40, kDarkBlue);
    QPainter p(&img);
    p.setPen(QColor(0x60, 0x60, 0xC0));
    p.drawRect(0, 0, 94, 39);
    drawCentred(p, QRect(2, 2, 91, 36), QString::fromStdString(caption), font("Arial", 8.25, true),
                Qt::white);
    return img;
}

} // namespace

QImage navButton(const std::string& caption) {
    // Every lesson window shows the same faces: each is drawn once, and every window shares it.
    static std::map<std::string, QImage> drawn;
    auto [face, added] = drawn.try_emplace(caption);
    if (added) face->second = drawNavButton(caption);
    return face->second;
}

QImage sectionPicture(int section, bool selected) {
    static const std::array<const char*, 5> captions = {"", "LESSON\nCONCEPT", "SEE\nEXAMPLES",
                                                        "PRACTICE\nPROBLEMS", "LESSON\nTEST"};
    QImage img = blank(100, 100, selected ? kSectionLit : kSectionGreen);
    QPainter p(&img);
    p.setPen(QPen(selected ? QColor(Qt::yellow) : QColor(0x00, 0x60, 0x20), 3));
    p.drawRect(1, 1, 97, 97);
    const QRect disc(30, 8, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(disc);
    drawSectionIcon(p, section, disc);
    drawCentred(p, QRect(2, 52, 96, 44), captions[size_t(section)], font("Arial", 9, true),
                selected ? QColor(Qt::black) : QColor(Qt::white));
    return img;
}

QImage answerStrip(int box) {
    QImage img = blank(133, 33, kLightCyan);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawCircledLetter(p, QRect(107, 5, 22, 22), char('A' + box - 1), Qt::black);
    return img;
}

QImage screenStrip() {
    QImage img = blank(296, 58, QColor(0xE0, 0xE0, 0xF0));
    QPainter p(&img);
    p.setPen(QColor(0x80, 0x80, 0xA0));
    p.drawRect(0, 0, 295, 57);
    drawCentred(p, QRect(0, 44, 296, 14), "SCREEN", font("Arial", 7, true), QColor(0x40, 0x40, 0x80));
    return img;
}

QImage menuLegend() {
    QImage img = blank(kMenuLegendSize.width(), kMenuLegendSize.height(), QColor(0xE0, 0xFF, 0xFF));
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 205, 91);
    p.setFont(font("Arial", 9, true, true));
    p.drawText(QRect(0, 4, 206, 18), Qt::AlignCenter, "Progress Code Legend");
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(10, 38, 14, 43);
    p.drawLine(14, 43, 22, 30);
    p.setFont(font("Arial", 10, true));
    p.setPen(Qt::red);
    p.drawText(10, 64, "W");
    p.drawText(12, 84, "T");
    p.setFont(font("Arial", 8, false));
    p.setPen(Qt::black);
    p.drawText(32, 42, "Test passed");
    p.drawText(32, 63, "Work in progress");
    p.drawText(32, 83, "Test attempted, not passed");
    return img;
}

QImage correctBubble() {
    QImage img = blank(50, 50, QColor(0xE7, 0xE7, 0xE7));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x00, 0x00, 0xA0), 1));
    p.setBrush(QColor(0x30, 0x60, 0xFF));
    QPainterPath bubble;
    bubble.addEllipse(5, 3, 40, 36);
    bubble.moveTo(14, 33);
    bubble.lineTo(8, 47);
    bubble.lineTo(24, 37);
    p.drawPath(bubble.simplified());
    drawCentred(p, QRect(5, 3, 40, 36), "i", font("Times New Roman", 20, true), Qt::white);
    return img;
}

QImage incorrectTriangle() {
    QImage img = blank(50, 50, QColor(0xE7, 0xE7, 0xE7));
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xFF, 0xE0, 0x00));
    const std::array<QPoint, 3> tri = {QPoint(25, 3), QPoint(47, 45), QPoint(3, 45)};
    p.drawPolygon(tri.data(), int(tri.size()));
    drawCentred(p, QRect(3, 14, 44, 32), "!", font("Arial", 18, true), Qt::black);
    return img;
}

} // namespace pictures
