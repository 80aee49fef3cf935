/*
 * Checks conversion between single-byte Windows-1252 text and QString: all 256 bytes go to 256
 * characters and come back unchanged, the typographic bytes read as their Unicode punctuation, and
 * a character with no byte makes toCp1252 return nothing while toCp1252Lossy writes a question
 * mark in its place.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Codepage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QString text = fromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    std::optional<std::string> back = toCp1252(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Codepage, SpecialBytesAreTheirTypographicCharacters) {
    EXPECT_EQ(fromCp1252("\x92"), QString(QChar(0x2019)));
    EXPECT_EQ(fromCp1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(fromCp1252("\x93\x94"), QString::fromUtf8("\u201C\u201D"));
    EXPECT_EQ(fromCp1252("\x97"), QString(QChar(0x2014)));
    EXPECT_EQ(fromCp1252("caf\xE9"), QString::fromUtf8("caf\u00E9"));
    EXPECT_EQ(toCp1252(QString::fromUtf8("don\u2019t")), std::optional<std::string>("don\x92t"));
}

TEST(Codepage, RefusesCharactersWithoutAByte) {
    EXPECT_FALSE(toCp1252(QString::fromUtf8("\u03B1")).has_value());
    EXPECT_FALSE(toCp1252(QString::fromUtf8("a\u221Ab")).has_value());
    EXPECT_EQ(toCp1252Lossy(QString::fromUtf8("a\u221Ab")), "a?b");
    // The emoji is two UTF-16 units inside the QString, yet the lossy conversion gives a single
    // question mark for it, not two.
    EXPECT_EQ(toCp1252Lossy(QString::fromUtf8("x\U0001F600y")), "x?y");
    EXPECT_EQ(toCp1252Lossy(QString::fromUtf8("\u2019")), "\x92");
}
