#include "platform/fonts.h"

#include "platform/codepage.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <map>

namespace platform {

namespace {

// Metric stand-ins shipped in a font folder that fontconfig does not scan.
const char* const kExtraFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The family that stands for each font name the program uses.
QString familyFor(const std::string& name) {
    static const std::map<std::string, QString> families = {
        {"courier new", "Liberation Mono"},    {"courier", "Liberation Mono"},
        {"times new roman", "Liberation Serif"}, {"arial", "Liberation Sans"},
        {"tahoma", "Tahoma"},
        // The packaged MS Sans Serif has one bitmap size and no bold; the scalable sans
        // serif with the same narrow widths stands in for it at every size.
        {"ms sans serif", "Liberation Sans"},
        {"verdana", "DejaVu Sans"},             {"symbol", "Standard Symbols PS"},
    };
    auto it = families.find(lower(name));
    return it != families.end() ? it->second : QString::fromLatin1(name.c_str());
}

} // namespace

void registerFonts() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* file : kExtraFontFiles) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

int pointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

bool isSymbolFont(const std::string& name) { return lower(name) == "symbol"; }

QFont mapFont(const std::string& name, double points, bool bold) {
    QFont f(familyFor(name));
    f.setPixelSize(std::max(1, pointsToPixels(points)));
    f.setBold(bold);
    // Without antialiasing the Tahoma stand-in switches to its embedded regular bitmaps, which
    // lose the bold face and the size; it alone is drawn smoothed.
    if (f.family() != "Tahoma")
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

QFont toQFont(const FontSpec& font) {
    QFont f = mapFont(font.name, font.size, font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    return f;
}

QFont toControlFont(const FontSpec& font) {
    QFont f = toQFont(font);
    // Hinted to whole pixels without smoothing, a bold face of 12 pixels or less draws the same
    // one-pixel stems as the regular face; smoothed and hinted only vertically it reads as bold.
    if (font.bold && f.pixelSize() <= 12) {
        f.setStyleStrategy(QFont::PreferAntialias);
        f.setHintingPreference(QFont::PreferVerticalHinting);
    }
    return f;
}

QString displayText(const std::string& bytes, const FontSpec& font) {
    // The symbol font's own encoding draws byte 'a' as alpha, so its bytes pass unchanged.
    return isSymbolFont(font.name) ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size())) : fromCp1252(bytes);
}

int textWidthPx(const std::string& bytes, const FontSpec& font) {
    return QFontMetrics(toQFont(font)).horizontalAdvance(displayText(bytes, font));
}

int textHeightPx(const FontSpec& font) { return QFontMetrics(toQFont(font)).height(); }

// Text metrics round the ascent up, so the baseline sits on the pixel row below the one Qt's
// rounding gives for most sizes; text drawn from the top of its line lands there.
int textAscentPx(const FontSpec& font) { return int(std::ceil(QFontMetricsF(toQFont(font)).ascent())); }

void drawText(QImage& img, int x, int y, const std::string& bytes, const FontSpec& font, Color color) {
    if (bytes.empty()) return;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont f = toQFont(font);
    p.setFont(f);
    p.setPen(toQColor(color));
    p.drawText(QPoint(x, y + textAscentPx(font)), displayText(bytes, font));
}

} // namespace platform
