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
    EXPECT_EQ(toCp1252Lossy(QString::fromUtf8("x\U0001F600y")), "x?y");
    EXPECT_EQ(toCp1252Lossy(QString::fromUtf8("\u2019")), "\x92");
}

TEST(Codepage, SymbolFontEncoding) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    const Case cases[] = {
        {'a', 0x03B1},  {'p', 0x03C0},  {'b', 0x03B2},  {'D', 0x0394},  {'S', 0x03A3},  {'W', 0x03A9},
        {0xB4, 0x00D7}, {0xD6, 0x221A}, {0xB3, 0x2265}, {0xA3, 0x2264}, {0xB0, 0x00B0}, {0xB9, 0x2260},
        {0xB1, 0x00B1}, {0xB8, 0x00F7}, {0xD0, 0x2220}, {0x5E, 0x22A5}, {0xA5, 0x221E}, {0xBB, 0x2248},
        {0xAE, 0x2192}, {0xF2, 0x222B}, {0x2D, 0x2212}, {'1', '1'},     {'+', '+'},     {' ', ' '},
        {0xFE, 0x23AD}, {0xF0, 0xFFFD}, {0x80, 0xFFFD}, {'\r', '\r'},
    };
    for (const Case& c : cases) {
        QString s = fromSymbolEncoding(std::string(1, char(c.byte)));
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0].unicode(), c.unicode) << int(c.byte);
    }
    EXPECT_EQ(fromSymbolEncoding("a+b"), QString::fromUtf8("\u03B1+\u03B2"));
}
