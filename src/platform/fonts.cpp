#include "platform/fonts.h"

#include "platform/codepage.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace platform {

namespace {

// The Tahoma stand-in's faces, regular and bold, shipped in a font folder that fontconfig does
// not scan.
const char* const kTahomaFaceFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Liberation Mono's zero carries an inner dot that, drawn without smoothing at small sizes, fills
// the zero like the waist of an 8 ("1,000" reads "1,888"). Up to this size Courier New is drawn
// with a copy of Liberation Mono whose zero is a ring without the dot, registered under a family of
// its own; every other glyph, metric and hint is Liberation Mono's, so no layout moves and small
// bold text keeps its open counters (e, s, a, m and 4 stay open, and E never reads as B). Larger,
// Courier New is Liberation Mono itself, whose dot then stands clear of the ring.
constexpr int kHollowZeroMaxPixels = 16;
const QString kHollowZeroFamily = QStringLiteral("Calvexa Mono");
struct FaceFile {
    const char* path;
    const char* style;
};
// In the order regular, bold, italic, bold italic: a style's place is bold + 2 * italic.
const FaceFile kHollowZeroFiles[] = {
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", "Regular"},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf", "Bold"},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Italic.ttf", "Italic"},
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-BoldItalic.ttf", "Bold Italic"},
};

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The family that stands for each font name the program uses, at a size in pixels.
QString familyFor(const std::string& name, int pixels) {
    static const std::map<std::string, QString> families = {
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"times new roman", "Liberation Serif"},
        {"arial", "Liberation Sans"},
        {"tahoma", "Tahoma"},
        // The packaged MS Sans Serif has one bitmap size and no bold; the scalable sans
        // serif with the same narrow widths stands in for it at every size.
        {"ms sans serif", "Liberation Sans"},
        {"verdana", "DejaVu Sans"},
        {"symbol", "Standard Symbols PS"},
    };
    auto it = families.find(lower(name));
    if (it == families.end()) return QString::fromLatin1(name.c_str());
    if (it->second == "Liberation Mono" && pixels <= kHollowZeroMaxPixels) return kHollowZeroFamily;
    return it->second;
}

// ---- Font tables: the few fields the hollow-zero face changes ----

quint32 read32(const QByteArray& d, qsizetype at) {
    return qFromBigEndian<quint32>(d.constData() + at);
}
void put16(QByteArray& d, qsizetype at, quint16 v) {
    qToBigEndian<quint16>(v, d.data() + at);
}
void put32(QByteArray& d, qsizetype at, quint32 v) {
    qToBigEndian<quint32>(v, d.data() + at);
}

// Where the table directory entry of a tag lies in the font file, or -1.
qsizetype directoryEntry(const QByteArray& d, const char* tag) {
    if (d.size() < 12) return -1;
    const int tables = qFromBigEndian<quint16>(d.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > d.size()) return -1;
        if (std::memcmp(d.constData() + entry, tag, 4) == 0) return entry;
    }
    return -1;
}

qsizetype tableStart(const QByteArray& d, const char* tag, qsizetype minLength) {
    const qsizetype entry = directoryEntry(d, tag);
    if (entry < 0) return -1;
    const qsizetype start = read32(d, entry + 8);
    return start + minLength <= d.size() && read32(d, entry + 12) >= quint32(minLength) ? start : -1;
}

// A name table of format 0 with the family, style, full and PostScript names, in the Windows
// platform's Unicode encoding, US English.
QByteArray nameTable(const QString& style) {
    const QString family = kHollowZeroFamily;
    const QString full = style == "Regular" ? family : family + ' ' + style;
    const QString postscript = QString(full).remove(' ');
    const std::pair<quint16, QString> names[] = {{1, family}, {2, style}, {4, full}, {6, postscript}};
    const int count = int(std::size(names));
    QByteArray table(6 + 12 * count, '\0');
    put16(table, 0, 0);
    put16(table, 2, quint16(count));
    put16(table, 4, quint16(table.size()));
    QByteArray strings;
    for (int i = 0; i < count; ++i) {
        QByteArray utf16(names[i].second.size() * 2, '\0');
        for (qsizetype k = 0; k < names[i].second.size(); ++k)
            put16(utf16, 2 * k, names[i].second.at(k).unicode());
        const qsizetype record = 6 + 12 * i;
        const quint16 fields[] = {
            3, 1, 0x409, names[i].first, quint16(utf16.size()), quint16(strings.size())};
        for (int f = 0; f < 6; ++f)
            put16(table, record + 2 * f, fields[f]);
        strings += utf16;
    }
    return table + strings;
}

quint16 read16(const QByteArray& d, qsizetype at) {
    return qFromBigEndian<quint16>(d.constData() + at);
}

// Where the outline of a glyph lies in the glyph table, and how many bytes its slot holds.
struct GlyphSlot {
    qsizetype start = -1, length = 0;
};
GlyphSlot glyphSlot(const QByteArray& d, int glyph) {
    const qsizetype head = tableStart(d, "head", 54), loca = tableStart(d, "loca", 0),
                    glyf = tableStart(d, "glyf", 0);
    if (head < 0 || loca < 0 || glyf < 0 || glyph < 0) return {};
    const bool longOffsets = read16(d, head + 50) != 0;
    const qsizetype entry = loca + qsizetype(glyph) * (longOffsets ? 4 : 2);
    if (entry + (longOffsets ? 8 : 4) > d.size()) return {};
    const auto offset = [&](qsizetype at) {
        return longOffsets ? qsizetype(read32(d, at)) : 2 * qsizetype(read16(d, at));
    };
    const qsizetype from = glyf + offset(entry), to = glyf + offset(entry + (longOffsets ? 4 : 2));
    if (from > to || to > d.size()) return {};
    return {from, to - from};
}

// The zero of these faces is three contours: the outer ring, the inner ring and the dot. It is
// rewritten in its own slot without the dot: the points of the two rings with their flags and
// coordinates, and no instructions (they place the dot). False, with nothing changed, when the
// glyph is not of that form.
bool dropZeroDot(QByteArray& d, const GlyphSlot& slot) {
    constexpr quint8 kRepeat = 8, kXShort = 2, kYShort = 4, kXSame = 16, kYSame = 32;
    if (slot.start < 0 || slot.length < 18) return false;
    const QByteArray g = d.mid(slot.start, slot.length);
    if (qint16(read16(g, 0)) != 3) return false;
    const int kept = read16(g, 12) + 1, points = read16(g, 14) + 1;
    if (kept > points) return false;
    qsizetype at = 18 + read16(g, 16);
    std::vector<quint8> flags;
    while (int(flags.size()) < points) {
        if (at >= g.size()) return false;
        const quint8 flag = quint8(g[at++]);
        int times = 1;
        if (flag & kRepeat) {
            if (at >= g.size()) return false;
            times += quint8(g[at++]);
        }
        flags.insert(flags.end(), size_t(times), quint8(flag & ~kRepeat));
    }
    const auto bytes = [&](int count, quint8 isShort, quint8 same) {
        qsizetype n = 0;
        for (int i = 0; i < count; ++i)
            n += (flags[size_t(i)] & isShort) ? 1 : (flags[size_t(i)] & same) ? 0 : 2;
        return n;
    };
    const qsizetype xAt = at, yAt = xAt + bytes(points, kXShort, kXSame);
    if (yAt + bytes(points, kYShort, kYSame) > g.size()) return false;
    QByteArray ring = g.left(14);
    put16(ring, 0, 2);
    ring += QByteArray(2, '\0'); // no instructions
    for (int i = 0; i < kept; ++i)
        ring += char(flags[size_t(i)]);
    ring += g.mid(xAt, bytes(kept, kXShort, kXSame));
    ring += g.mid(yAt, bytes(kept, kYShort, kYSame));
    if (ring.size() > slot.length) return false;
    ring += QByteArray(slot.length - ring.size(), '\0');
    d.replace(slot.start, slot.length, ring);
    return true;
}

// The face file with a ring for a zero and the family name of its own, the name table replaced
// by one appended at the end. Empty when the file is missing or not a font this can change.
QByteArray hollowZeroFace(const FaceFile& file) {
    QFile f(QString::fromLatin1(file.path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray d = f.readAll();
    const QList<quint32> zero = QRawFont(d, 16).glyphIndexesForString(QStringLiteral("0"));
    const qsizetype name = directoryEntry(d, "name");
    if (zero.size() != 1 || name < 0 || !dropZeroDot(d, glyphSlot(d, int(zero[0])))) return {};
    d.append(QByteArray((4 - d.size() % 4) % 4, '\0'));
    const QByteArray names = nameTable(QString::fromLatin1(file.style));
    put32(d, name + 8, quint32(d.size()));
    put32(d, name + 12, quint32(names.size()));
    d += names;
    return d;
}

// Registers the face of one style the first time a font of that style asks for it; false when it
// could not be made, and Liberation Mono's own face of that style stands in. Each face costs a
// font file read and rewritten, so a style nothing draws costs nothing.
bool registerHollowZeroFace(bool bold, bool italic) {
    static std::array<std::optional<bool>, std::size(kHollowZeroFiles)> registered;
    const size_t style = size_t(bold) + 2 * size_t(italic);
    std::optional<bool>& done = registered[style];
    if (!done) {
        const QByteArray face = hollowZeroFace(kHollowZeroFiles[style]);
        done = !face.isEmpty() && QFontDatabase::addApplicationFontFromData(face) >= 0;
    }
    return *done;
}

} // namespace

void registerTahomaFaces() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* file : kTahomaFaceFiles)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

int pointsToPixels(double points) {
    return int(std::lround(points * 96.0 / 72.0));
}

bool isSymbolFont(const std::string& name) {
    return lower(name) == "symbol";
}

namespace {

// The stand-in of a font the program names, in one style: the face of that style is registered
// before the font is made, so the font never draws a style the toolkit slants or thickens itself.
QFont standIn(const std::string& name, double points, bool bold, bool italic) {
    const int pixels = std::max(1, pointsToPixels(points));
    QString family = familyFor(name, pixels);
    if (family == kHollowZeroFamily && !registerHollowZeroFace(bold, italic)) family = "Liberation Mono";
    // Only the lesson window uses Tahoma; registering its faces waits for it, so that start-up
    // does not read font files the first windows never draw with.
    if (family == "Tahoma") registerTahomaFaces();
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    // Without antialiasing the Tahoma stand-in switches to its embedded regular bitmaps, which
    // lose the bold face and the size; it alone is drawn smoothed.
    if (f.family() != "Tahoma")
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

} // namespace

QFont mapFont(const std::string& name, double points, bool bold) {
    return standIn(name, points, bold, false);
}

QFont toQFont(const FontSpec& font) {
    QFont f = standIn(font.name, font.size, font.bold, font.italic);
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
    return isSymbolFont(font.name) ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))
                                   : fromCp1252(bytes);
}

namespace {

// One glyph of a cached font: its ink as runs of pixels, relative to the top-left corner of the
// text line at the pen position.
struct InkRun {
    int16_t dy, x0, x1; // row, first and one-past-last column
};
struct CachedGlyph {
    bool ready = false;
    bool uniform = false; // advances by the font's one advance (a soft hyphen or DEL does not)
    std::vector<InkRun> ink;
};

// Everything a font costs to look up once: the Qt font, its metrics and, for fixed-pitch
// fonts drawn without smoothing, the ink of each byte drawn so far.
struct FontEntry {
    QFont font;
    int ascent = 0;
    int height = 0;
    int advance = 0;
    bool cachesGlyphs = false;
    std::array<CachedGlyph, 256> glyphs;
};

using FontKey = std::tuple<std::string, double, bool, bool, bool, bool>;

FontEntry& entryFor(const FontSpec& font) {
    // Text comes in long stretches of one font: the last one is answered without a search.
    static FontSpec lastFont;
    static FontEntry* last = nullptr;
    if (last && font == lastFont) return *last;
    static std::map<FontKey, std::unique_ptr<FontEntry>> entries;
    auto& slot =
        entries[{lower(font.name), font.size, font.bold, font.italic, font.underline, font.strikethrough}];
    if (!slot) {
        slot = std::make_unique<FontEntry>();
        FontEntry& e = *slot;
        e.font = toQFont(font);
        const QFontMetrics m(e.font);
        e.ascent = int(std::ceil(QFontMetricsF(e.font).ascent()));
        e.height = m.height();
        e.advance = m.horizontalAdvance(QLatin1Char('M'));
        // Glyphs of a fixed-pitch, unsmoothed font land on whole pixels one advance apart, so a
        // string draws as the same pixels as its glyphs drawn one by one.
        e.cachesGlyphs = QFontInfo(e.font).fixedPitch() && !font.underline && !font.strikethrough &&
                         (e.font.styleStrategy() & QFont::NoAntialias) && e.advance > 0 &&
                         m.horizontalAdvance(QLatin1Char('i')) == e.advance;
    }
    lastFont = font;
    last = slot.get();
    return *slot;
}

void paintText(QImage& img, int x, int y, const QString& text, const FontEntry& e, Color color) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(e.font);
    p.setPen(toQColor(color));
    p.drawText(QPoint(x, y + e.ascent), text);
}

const CachedGlyph& glyphOf(FontEntry& e, unsigned char byte, const FontSpec& font) {
    CachedGlyph& g = e.glyphs[byte];
    if (g.ready) return g;
    g.ready = true;
    const QString text = displayText(std::string(1, char(byte)), font);
    g.uniform = QFontMetrics(e.font).horizontalAdvance(text) == e.advance;
    if (!g.uniform) return g;
    // Drawn once in white on black, with room on every side for ink beyond the cell.
    const int pad = e.height + e.advance;
    QImage probe(e.advance + 2 * pad, e.height + 2 * pad, QImage::Format_RGB32);
    probe.fill(toQColor(vbBlack));
    paintText(probe, pad, pad, text, e, vbWhite);
    for (int row = 0; row < probe.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(row));
        for (int col = 0; col < probe.width();) {
            if ((line[col] & 0xFFFFFF) == 0) {
                ++col;
                continue;
            }
            const int from = col;
            while (col < probe.width() && (line[col] & 0xFFFFFF) != 0)
                ++col;
            g.ink.push_back({int16_t(row - pad), int16_t(from - pad), int16_t(col - pad)});
        }
    }
    return g;
}

bool allUniform(const std::string& bytes, FontEntry& e, const FontSpec& font) {
    for (unsigned char byte : bytes)
        if (!glyphOf(e, byte, font).uniform) return false;
    return true;
}

void copyGlyphs(QImage& img, int x, int y, const std::string& bytes, FontEntry& e, const FontSpec& font,
                Color color, const QRect& clip) {
    const QRect area = clip.isNull() ? img.rect() : clip.intersected(img.rect());
    const QRgb rgb = toQRgb(color);
    for (unsigned char byte : bytes) {
        for (const InkRun& r : glyphOf(e, byte, font).ink) {
            const int row = y + r.dy;
            if (row < area.top() || row > area.bottom()) continue;
            const int from = std::max(x + r.x0, area.left()), to = std::min(x + r.x1, area.right() + 1);
            if (from >= to) continue;
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(row));
            std::fill(line + from, line + to, rgb);
        }
        x += e.advance;
    }
}

} // namespace

int textWidthPx(const std::string& bytes, const FontSpec& font) {
    FontEntry& e = entryFor(font);
    if (e.cachesGlyphs && allUniform(bytes, e, font)) return e.advance * int(bytes.size());
    return QFontMetrics(e.font).horizontalAdvance(displayText(bytes, font));
}

int textHeightPx(const FontSpec& font) {
    return entryFor(font).height;
}

// Text metrics round the ascent up, so the baseline sits on the pixel row below the one Qt's
// rounding gives for most sizes; text drawn from the top of its line lands there.
int textAscentPx(const FontSpec& font) {
    return entryFor(font).ascent;
}

void drawText(QImage& img, int x, int y, const std::string& bytes, const FontSpec& font, Color color,
              const QRect& clip) {
    if (bytes.empty()) return;
    FontEntry& e = entryFor(font);
    if (e.cachesGlyphs && img.format() == QImage::Format_RGB32 && allUniform(bytes, e, font)) {
        copyGlyphs(img, x, y, bytes, e, font, color, clip);
        return;
    }
    if (clip.isNull()) {
        paintText(img, x, y, displayText(bytes, font), e, color);
        return;
    }
    // A clipped run goes through a scratch copy of the clip area, so nothing outside it changes.
    const QRect area = clip.intersected(img.rect());
    if (area.isEmpty()) return;
    QImage scratch = img.copy(area);
    paintText(scratch, x - area.left(), y - area.top(), displayText(bytes, font), e, color);
    QPainter(&img).drawImage(area.topLeft(), scratch);
}

} // namespace platform
