#include "support/whole_glyphs.h"

#include "platform/color.h"
#include "platform/fonts.h"

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

namespace testsupport {

namespace {

using FontKey = std::tuple<std::string, double, bool, bool, bool, bool, char>;

// The ink of one character drawn alone with the top of its line at (0, 0), drawn once per font.
const std::vector<QPoint>& InkAlone(const platform::FontSpec& font, char ch) {
    static std::map<FontKey, std::vector<QPoint>> drawn;
    const FontKey key{font.name, font.size, font.bold, font.italic, font.underline, font.strikethrough, ch};
    if (const auto it = drawn.find(key); it != drawn.end()) return it->second;
    const std::string text(1, ch);
    // A line's height of room on every side: a glyph may reach beyond its advance and its line.
    const int h = platform::textHeightPx(font), w = platform::textWidthPx(text, font);
    QImage scratch(w + 2 * h, 3 * h, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    platform::drawText(scratch, h, h, text, font, platform::vbWhite);
    std::vector<QPoint> ink;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if ((scratch.pixel(x, y) & 0xFFFFFF) != 0) ink.push_back({x - h, y - h});
    return drawn.emplace(key, std::move(ink)).first->second;
}

QRgb Rgb(platform::Color c) {
    return platform::toQRgb(c) & 0xFFFFFF;
}

QRgb At(const QImage& image, QPoint p) {
    return image.pixel(p) & 0xFFFFFF;
}

// Which pixels of an area are marked.
class Mask {
  public:
    explicit Mask(const QRect& area) : area_(area), marked_(size_t(area.width() * area.height()), false) {}
    void mark(QPoint p) {
        if (area_.contains(p)) marked_[index(p)] = true;
    }
    bool operator[](QPoint p) const { return area_.contains(p) && marked_[index(p)]; }

  private:
    size_t index(QPoint p) const {
        return size_t((p.y() - area_.top()) * area_.width() + p.x() - area_.left());
    }
    QRect area_;
    std::vector<bool> marked_;
};

// The run's characters stand one advance after another.
int CharLeft(const platform::TextRun& run, size_t index) {
    return run.x + platform::textWidthPx(run.text.substr(0, index), run.font);
}

// One character of a run where it was printed, with its ink drawn alone moved there.
struct Glyph {
    const platform::TextRun* run;
    size_t index;
    QPoint at;
    QRgb colour;
    std::vector<QPoint> ink;
    QRect reach; // the bounds of the ink
};

// Whether a run printed later on the same line covers the character's whole cell: it was printed
// over, blanks included.
bool CoveredLater(const std::vector<platform::TextRun>& runs, size_t which, size_t index) {
    const platform::TextRun& run = runs[which];
    const int left = CharLeft(run, index);
    const int right = left + platform::textWidthPx(std::string(1, run.text[index]), run.font);
    for (size_t later = which + 1; later < runs.size(); ++later) {
        const platform::TextRun& over = runs[later];
        if (over.y == run.y && over.x <= left &&
            over.x + platform::textWidthPx(over.text, over.font) >= right)
            return true;
    }
    return false;
}

// Every character of the transcript in the order printed, but for text in the back colour (which
// erases and shows nothing of its own), blanks and characters printed over.
std::vector<Glyph> GlyphsOf(const platform::Surface& surface) {
    std::vector<Glyph> glyphs;
    const auto& runs = surface.transcript();
    const QRect inside = surface.image().rect();
    for (size_t r = 0; r < runs.size(); ++r) {
        const platform::TextRun& run = runs[r];
        if (Rgb(run.color) == Rgb(surface.BackColor())) continue;
        for (size_t i = 0; i < run.text.size(); ++i) {
            if (CoveredLater(runs, r, i)) continue;
            Glyph g{&run, i, {CharLeft(run, i), run.y}, Rgb(run.color), {}, {}};
            for (const QPoint& p : InkAlone(run.font, run.text[i]))
                if (inside.contains(g.at + p)) {
                    g.ink.push_back(g.at + p);
                    g.reach |= QRect(g.at + p, QSize(1, 1));
                }
            if (!g.ink.empty()) glyphs.push_back(std::move(g));
        }
    }
    return glyphs;
}

// Per pixel that a glyph inks: the last glyph that inks it, how many glyphs ink it, and how many of
// them in the colour it shows.
class InkMap {
  public:
    InkMap(const QImage& shown, const std::vector<Glyph>& glyphs) {
        for (const Glyph& g : glyphs)
            area_ |= g.reach;
        const size_t n = size_t(area_.width() * area_.height());
        last_.assign(n, -1);
        inking_.assign(n, 0);
        showing_.assign(n, 0);
        for (size_t k = 0; k < glyphs.size(); ++k)
            for (const QPoint& p : glyphs[k].ink) {
                last_[at(p)] = int(k);
                ++inking_[at(p)];
                showing_[at(p)] += At(shown, p) == glyphs[k].colour;
            }
    }
    int last(QPoint p) const { return area_.contains(p) ? last_[at(p)] : -1; }
    int inking(QPoint p) const { return area_.contains(p) ? inking_[at(p)] : 0; }
    int showing(QPoint p) const { return area_.contains(p) ? showing_[at(p)] : 0; }

  private:
    size_t at(QPoint p) const { return size_t((p.y() - area_.top()) * area_.width() + p.x() - area_.left()); }
    QRect area_;
    std::vector<int> last_, inking_, showing_;
};

// The colour most of the pixels around the glyph's ink show, within its bounds.
QRgb GroundOf(const QImage& shown, const Glyph& g) {
    Mask inked(g.reach);
    for (const QPoint& p : g.ink)
        inked.mark(p);
    std::map<QRgb, int> count;
    for (int y = g.reach.top(); y <= g.reach.bottom(); ++y)
        for (int x = g.reach.left(); x <= g.reach.right(); ++x)
            if (!inked[{x, y}]) ++count[At(shown, {x, y})];
    QRgb ground = 0;
    int most = -1;
    for (const auto& [colour, n] : count)
        if (n > most) std::tie(ground, most) = std::tie(colour, n);
    return ground;
}

// The fonts' printable characters; the codes above them are the glyph writers' own drawings.
constexpr int kFirstPrintable = 33, kLastPrintable = 126;

// Whether the area around a character's ink drawn at a place shows the colour there and nowhere
// else, within the surface.
bool ShowsAlone(const QImage& shown, const std::vector<QPoint>& ink, QPoint at, QRgb colour,
                QRect area = {}) {
    for (const QPoint& p : ink)
        area |= QRect(at + p, QSize(1, 1));
    area &= shown.rect();
    Mask inked(area);
    for (const QPoint& p : ink)
        inked.mark(at + p);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((At(shown, {x, y}) == colour) != inked[{x, y}]) return false;
    return true;
}

// Whether the glyph's place shows another character of its font and colour alone, as a slide of
// cells leaves one where another was printed.
bool ShowsAnotherCharacter(const QImage& shown, const Glyph& g) {
    for (int c = kFirstPrintable; c <= kLastPrintable; ++c)
        if (char(c) != g.run->text[g.index] &&
            ShowsAlone(shown, InkAlone(g.run->font, char(c)), g.at, g.colour, g.reach))
            return true;
    return false;
}

// The fonts of the transcript's text.
std::vector<platform::FontSpec> FontsOf(const platform::Surface& surface) {
    std::vector<platform::FontSpec> fonts;
    for (const platform::TextRun& run : surface.transcript())
        if (std::find(fonts.begin(), fonts.end(), run.font) == fonts.end()) fonts.push_back(run.font);
    return fonts;
}

// A character in a font the surface prints in, shown whole and alone in the colour, whose ink holds
// the pixel and reaches beyond the glyph's ink: text slid over the glyph's place. Its ink there,
// or nothing.
std::vector<QPoint> SlidTextAt(const QImage& shown, const std::vector<platform::FontSpec>& fonts, QRgb colour,
                               const Mask& glyphInk, QPoint pixel) {
    for (const platform::FontSpec& font : fonts)
        for (int c = kFirstPrintable; c <= kLastPrintable; ++c) {
            const std::vector<QPoint>& ink = InkAlone(font, char(c));
            for (const QPoint& through : ink) {
                const QPoint at = pixel - through;
                const auto beyond = [&](QPoint p) { return !glyphInk[at + p]; };
                // Its ink all showing is the quick test that rules out nearly every place.
                const auto shows = [&](QPoint p) {
                    return shown.rect().contains(at + p) && At(shown, at + p) == colour;
                };
                if (std::all_of(ink.begin(), ink.end(), shows) &&
                    std::any_of(ink.begin(), ink.end(), beyond) && ShowsAlone(shown, ink, at, colour)) {
                    std::vector<QPoint> there;
                    for (const QPoint& p : ink)
                        there.push_back(at + p);
                    return there;
                }
            }
        }
    return {};
}

// Whether every pixel left of the glyph is ink of text slid over its place after a slide or an erase
// took the glyph whole: the transcript keeps text where it was printed, not where a slide took it,
// so text slid there is not known to stand there.
bool KeptInkIsSlidText(const QImage& shown, const std::vector<platform::FontSpec>& fonts, const Glyph& g,
                       const std::vector<QPoint>& kept) {
    Mask glyphInk(g.reach), explained(g.reach);
    for (const QPoint& p : g.ink)
        glyphInk.mark(p);
    for (const QPoint& p : kept) {
        if (explained[p]) continue;
        const std::vector<QPoint> slid = SlidTextAt(shown, fonts, g.colour, glyphInk, p);
        if (slid.empty()) return false;
        for (const QPoint& q : slid)
            explained.mark(q);
    }
    return true;
}

// Whether a pixel of the glyph's colour lies on a stroke that runs across the glyph's whole reach,
// across or down: a bar drawn over a dash, or the stem of a letter slid over a point.
bool OnAStrokeAcross(const QImage& shown, const Glyph& g, QPoint p) {
    const auto reachesBeyond = [&](QPoint step, int from, int to) {
        QPoint a = p, b = p;
        while (shown.rect().contains(a - step) && At(shown, a - step) == g.colour)
            a -= step;
        while (shown.rect().contains(b + step) && At(shown, b + step) == g.colour)
            b += step;
        return (step.x() ? a.x() : a.y()) < from && (step.x() ? b.x() : b.y()) > to;
    };
    return reachesBeyond({1, 0}, g.reach.left(), g.reach.right()) ||
           reachesBeyond({0, 1}, g.reach.top(), g.reach.bottom());
}

// Whether what is left of the glyph is no longer the glyph itself: only its top row, which stands
// in the last row of the line above's band (an erase or a slide of its own line took the rest);
// ink of other characters; a stroke across it; or the inside of a box of its own colour.
bool NoLongerShowing(const QImage& shown, const InkMap& map, const Glyph& g,
                     const std::vector<QPoint>& kept) {
    const auto all = [&](auto holds) { return std::all_of(kept.begin(), kept.end(), holds); };
    const int bandTop = g.run->y + 4;
    return all([&](QPoint p) { return p.y() < bandTop; }) ||
           all([&](QPoint p) { return map.showing(p) > 1; }) ||
           all([&](QPoint p) { return OnAStrokeAcross(shown, g, p); }) || GroundOf(shown, g) == g.colour;
}

// The glyph's ink that an erase took: pixels that no longer hold its colour, that no other
// character inks (the lowest row of a bracket and the top row of the bracket under it share one
// row of pixels, which a highlight of either line colours for its own), filling a box that shows
// nothing but the ground around the glyph (a figure drawn across a character leaves its own
// colour, or the character's ink, inside that box). Empty when the glyph is whole, drawn over, or
// no longer showing.
std::vector<QPoint> ErasedInk(const QImage& shown, const InkMap& map, const std::vector<Glyph>& glyphs,
                              const std::vector<platform::FontSpec>& fonts, size_t k) {
    const Glyph& g = glyphs[k];
    std::vector<QPoint> kept, erased;
    for (const QPoint& p : g.ink) {
        if (At(shown, p) == g.colour)
            kept.push_back(p);
        else if (map.inking(p) == 1)
            erased.push_back(p);
    }
    if (kept.empty() || erased.empty() || NoLongerShowing(shown, map, g, kept)) return {};
    QRect box;
    for (const QPoint& p : erased)
        box |= QRect(p, QSize(1, 1));
    const QRgb ground = GroundOf(shown, g);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (map.last({x, y}) <= int(k) && At(shown, {x, y}) != ground) return {};
    if (ShowsAnotherCharacter(shown, g) || KeptInkIsSlidText(shown, fonts, g, kept)) return {};
    return erased;
}

} // namespace

std::string CutGlyph::describe() const {
    std::ostringstream out;
    out << "'" << run.text[index] << "' (character " << index + 1 << " of \"" << run.text << "\", "
        << run.font.name << " " << run.font.size << (run.font.bold ? " bold" : "") << ") at ("
        << CharLeft(run, index) << ", " << run.y << "): " << lost << " of its " << inked
        << " ink pixels erased, in x " << lostArea.left() << "-" << lostArea.right() << ", y "
        << lostArea.top() << "-" << lostArea.bottom();
    return out.str();
}

std::vector<CutGlyph> CutGlyphs(const platform::Surface& surface) {
    const QImage& shown = surface.image();
    const std::vector<Glyph> glyphs = GlyphsOf(surface);
    const InkMap map(shown, glyphs);
    const std::vector<platform::FontSpec> fonts = FontsOf(surface);
    std::vector<CutGlyph> cuts;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        const std::vector<QPoint> erased = ErasedInk(shown, map, glyphs, fonts, k);
        if (erased.empty()) continue;
        CutGlyph cut{*glyphs[k].run, glyphs[k].index, int(glyphs[k].ink.size()), int(erased.size()), {}};
        for (const QPoint& p : erased)
            cut.lostArea |= QRect(p, QSize(1, 1));
        cuts.push_back(cut);
    }
    return cuts;
}

std::string CutGlyphListing(const std::vector<CutGlyph>& cuts) {
    std::string all;
    for (const CutGlyph& c : cuts)
        all += c.describe() + "\n";
    return all;
}

} // namespace testsupport
