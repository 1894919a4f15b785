/*
 * Checks the conversion between UTF-8 and the single-byte code page 1252 in both directions. Every
 * byte must survive a trip through UTF-8 and back, while text that the code page cannot hold, or
 * that is not valid UTF-8, turns into question marks without an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/cp1252.h"

namespace {

using namespace common;

TEST(Cp1252, SpecialBytes)
{
    // The bytes 0x80 to 0x9F are where the code page departs from Latin-1; from 0xA0 on, byte and
    // code point are equal.
    const struct {
        const char* utf8;
        unsigned char byte;
    } cases[] = {
        {"€", 0x80}, {"‚", 0x82}, {"ƒ", 0x83}, {"„", 0x84}, {"…", 0x85}, {"†", 0x86},
        {"‡", 0x87}, {"ˆ", 0x88}, {"‰", 0x89}, {"Š", 0x8A}, {"‹", 0x8B}, {"Œ", 0x8C},
        {"Ž", 0x8E}, {"‘", 0x91}, {"’", 0x92}, {"“", 0x93}, {"”", 0x94}, {"•", 0x95},
        {"–", 0x96}, {"—", 0x97}, {"˜", 0x98}, {"™", 0x99}, {"š", 0x9A}, {"›", 0x9B},
        {"œ", 0x9C}, {"ž", 0x9E}, {"Ÿ", 0x9F}, {"º", 186},  {"\xC2\xA0", 0xA0},
        {"é", 0xE9}, {"ÿ", 0xFF}, {"°", 0xB0}, {"½", 0xBD},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(ToCp1252(c.utf8), byte) << c.utf8;
        EXPECT_EQ(FromCp1252(byte), c.utf8) << static_cast<int>(c.byte);
    }
}

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
    // The undefined bytes become the control characters of the same number.
    EXPECT_EQ(FromCp1252("\x81"), "\xC2\x81");
    EXPECT_EQ(FromCp1252("\x9D"), "\xC2\x9D");
}

TEST(Cp1252, MissingCharactersBecomeQuestionMarks)
{
    // One question mark per character, not per byte: the middle one takes three bytes in UTF-8.
    EXPECT_EQ(ToCp1252("a中b"), "a?b");
    EXPECT_EQ(ToCp1252("😀"), "?");
    // U+0080 is a C1 control that the code page writes as the euro sign's byte's neighbour.
    EXPECT_EQ(ToCp1252("\xC2\x80"), "?");
    EXPECT_EQ(ToCp1252("5'-6 1/2\"\r\n"), "5'-6 1/2\"\r\n");
}

TEST(Cp1252, MalformedUtf8DoesNotFail)
{
    EXPECT_EQ(ToCp1252("\xFF"), "?");
    EXPECT_EQ(ToCp1252("a\xC3"), "a?");          // cut short
    EXPECT_EQ(ToCp1252("\xC0\xAF"), "??");       // overlong
    EXPECT_EQ(ToCp1252("\xED\xA0\x80"), "???");  // surrogate
    EXPECT_EQ(ToCp1252("\xF4\x90\x80\x80"), "????"); // beyond U+10FFFF
    // Malformed input gives one mark per bad byte, and the valid x after it is kept.
    EXPECT_EQ(ToCp1252("\xE2\x82x"), "??x");     // bad continuation
    // The explicit length carries the text past its zero byte.
    EXPECT_EQ(ToCp1252(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

} // namespace
