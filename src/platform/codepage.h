#pragma once
// The program's strings are Windows-1252 bytes; Qt speaks Unicode. These convert at the
// platform boundary. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control characters of the same number, as Windows does, so
// every byte survives a round trip.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

class QKeyEvent;

namespace platform {

QString fromCp1252(const std::string& bytes);

// The bytes of the text, or nothing when a character has no Windows-1252 byte.
std::optional<std::string> toCp1252(const QString& text);

// The bytes of the text, with '?' for every character that has no Windows-1252 byte.
std::string toCp1252Lossy(const QString& text);

// The character code a key press types, as windows and controls hand it to their key handlers:
// Esc 27, Enter 13, Backspace 8, Tab 9 (also from an event that carries no text), otherwise the
// byte of the typed character, or 0 for a key that types none.
int16_t KeyAscii(const QKeyEvent& event);

} // namespace platform
