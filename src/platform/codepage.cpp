/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text, and turns key presses into the
 * one-byte codes the program reads. Bytes 0x80 to 0x9F go through the table, and every other byte
 * maps to the code point of the same value. The reverse map is built from all 256 bytes.
 */
#include "platform/codepage.h"

#include <QKeyEvent>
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

// Built on first use and kept. A character missing from it has no byte in the code page.
const std::unordered_map<char16_t, unsigned char>& unicodeToCp1252() {
    static const auto table = [] {
        std::unordered_map<char16_t, unsigned char> m;
        for (int b = 0; b < 256; ++b)
            m.emplace(cp1252ToUnicode(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return m;
    }();
    return table;
}

} // namespace

QString fromCp1252(const std::string& bytes) {
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (char c : bytes)
        out.append(QChar(cp1252ToUnicode(static_cast<unsigned char>(c))));
    return out;
}

// All or nothing: one character without a byte gives nullopt for the whole text.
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

// Each unknown character becomes '?'. A surrogate pair is consumed as one unit, so it yields a
// single '?', not two.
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

int16_t KeyAscii(const QKeyEvent& event) {
    // Escape, Enter, Backspace and Tab are fixed to their control codes before any text is read.
    // Any other key gives the first byte of its text, read unsigned so bytes above 0x7F come out
    // as 128 to 255, or 0 when the key has no text.
    switch (event.key()) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    const std::string bytes = toCp1252Lossy(event.text());
    return bytes.empty() ? 0 : int16_t(static_cast<unsigned char>(bytes[0]));
}

} // namespace platform
