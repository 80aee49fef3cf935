#include "platform/codepage.h"

#include <array>
#include <unordered_map>

namespace platform {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char16_t cp1252ToUnicode(unsigned char b) {
    return b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : b;
}

const std::unordered_map<char16_t, unsigned char>& unicodeToCp1252() {
    static const auto table = [] {
        std::unordered_map<char16_t, unsigned char> m;
        for (int b = 0; b < 256; ++b)
            m.emplace(cp1252ToUnicode(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return m;
    }();
    return table;
}

constexpr char16_t kNone = 0xFFFD;

// Symbol font bytes 0x20 to 0x7E.
constexpr std::array<char16_t, 95> kSymbolLow = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, // 20-27
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F, // 28-2F
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, // 30-37
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, // 38-3F
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, // 40-47
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, // 48-4F
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, // 50-57
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F, // 58-5F
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, // 60-67
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, // 68-6F
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, // 70-77
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C,         // 78-7E
};

// Symbol font bytes 0xA0 to 0xFE. 0x60 (radical extender), 0xBD and 0xBE (arrow extenders)
// and the bracket pieces have no exact Unicode twin; the nearest characters stand in.
constexpr std::array<char16_t, 95> kSymbolHigh = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, // A0-A7
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193, // A8-AF
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, // B0-B7
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, // B8-BF
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, // C0-C7
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, // C8-CF
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, // D0-D7
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, // D8-DF
    0x25CA, 0x27E8, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, // E0-E7
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, // E8-EF
    kNone,  0x27E9, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, // F0-F7
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD,         // F8-FE
};

char16_t symbolToUnicode(unsigned char b) {
    if (b < 0x20) return b;
    if (b <= 0x7E) return kSymbolLow[b - 0x20];
    if (b >= 0xA0 && b <= 0xFE) return kSymbolHigh[b - 0xA0];
    return kNone;
}

} // namespace

QString fromCp1252(const std::string& bytes) {
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (char c : bytes)
        out.append(QChar(cp1252ToUnicode(static_cast<unsigned char>(c))));
    return out;
}

std::optional<std::string> toCp1252(const QString& text) {
    const auto& table = unicodeToCp1252();
    std::string out;
    out.reserve(size_t(text.size()));
    for (QChar ch : text) {
        auto it = table.find(ch.unicode());
        if (it == table.end()) return std::nullopt;
        out += char(it->second);
    }
    return out;
}

std::string toCp1252Lossy(const QString& text) {
    const auto& table = unicodeToCp1252();
    std::string out;
    out.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar ch = text[i];
        // A character outside the basic plane is two UTF-16 units but one unknown character.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        auto it = table.find(ch.unicode());
        out += it == table.end() ? '?' : char(it->second);
    }
    return out;
}

QString fromSymbolEncoding(const std::string& bytes) {
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (char c : bytes)
        out.append(QChar(symbolToUnicode(static_cast<unsigned char>(c))));
    return out;
}

} // namespace platform
