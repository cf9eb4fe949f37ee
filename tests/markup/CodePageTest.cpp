/*
 * Checks the table between single bytes and characters, and the conversions between UTF-8 and such
 * bytes built on it. Bytes to UTF-8 and back loses nothing; the other way, what has no byte
 * becomes '?'. IsUtf8 and FirstCharacterOutsideTable let a caller find out beforehand whether that
 * would happen.
 */
#include "markup/CodePage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velnor
{
namespace
{

// The round trip also proves that no two bytes share a character, since one of them would then
// come back as the other.
TEST(CodePage, EveryByteRoundTripsThroughItsCharacter)
{
  for (int byte = 0; byte < 256; ++byte)
  {
    const char16_t character = CharacterOfByte(static_cast<unsigned char>(byte));
    EXPECT_EQ(ByteOfCharacter(character), static_cast<char>(byte)) << byte;
  }
  EXPECT_EQ(CharacterOfByte(0x80), u'\u20AC');
  EXPECT_EQ(CharacterOfByte(0x81), u'\u0081');
  EXPECT_EQ(CharacterOfByte(0xF6), u'\u00F6');
  EXPECT_EQ(ByteOfCharacter(U'\u65E5'), '?');
  EXPECT_EQ(ByteOfCharacter(U'\U0001F600'), '?');
}

TEST(CodePage, Utf8BecomesTheBytesOfItsCharacters)
{
  const struct
  {
    const char* name;
    std::string utf8;
    std::string bytes;
  } cases[] = {
    {"ASCII as it is",          "^cff0000Sam",                 "^cff0000Sam"},
    {"two-byte letter",         "J\xC3\xB6rg",                 "J\xF6rg"},
    {"three-byte euro sign",    "\xE2\x82\xAC" "5",            "\x80" "5"},
    {"outside the table",       "\xE6\x97\xA5!",               "?!"},
    {"four bytes, one '?'",     "a\xF0\x9F\x98\x80" "b",       "a?b"},
    {"lone continuation byte",  "a\x80" "b",                   "a?b"},
    {"cut-off sequence",        "a\xE2\x82",                   "a??"},
    {"overlong form",           "\xC0\xAF\xE0\x80\xAF",        "?????"},
    {"surrogate",               "\xED\xA0\x80",                "???"},
    {"empty",                   "",                            ""},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(BytesOfUtf8(c.utf8), c.bytes) << c.name;
  }
}

// What the command line needs: whether an argument is UTF-8 at all, the first
// character the table cannot store, and the way back from bytes to UTF-8.
TEST(CodePage, TellsUtf8AndTheCharactersTheTableLacks)
{
  const struct
  {
    const char* name;
    std::string text;
    bool utf8;
    // Only the first such character is expected: the row "outside" also holds U+03A9 after U+65E5.
    // U+0080 is outside because byte 80 stands for the euro sign, while U+0081 has byte 81. A
    // typed '?' is in the table, so it is not mistaken for a replacement.
    std::optional<char32_t> outside;
  } cases[] = {
    {"ASCII",                "^1Sarge?",                      true,  std::nullopt},
    {"in the table",         "J\xC3\xB6rg \xE2\x82\xAC",       true,  std::nullopt},
    {"C1 control of the five", "\xC2\x81",                    true,  std::nullopt},
    {"C1 control taken",     "\xC2\x80",                      true,  U'\u0080'},
    {"outside",              "a\xE6\x97\xA5\xCE\xA9",          true,  U'\u65E5'},
    {"four bytes",           "\xF0\x9F\x98\x80",              true,  U'\U0001F600'},
    {"Latin-1 bytes",        "J\xF6rg",                       false, std::nullopt},
    {"overlong",             "\xC0\xAF",                      false, std::nullopt},
    {"surrogate",            "\xED\xA0\x80",                  false, std::nullopt},
    {"cut off",              "a\xE2\x82",                     false, std::nullopt},
    {"empty",                "",                              true,  std::nullopt},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.name;
    // Rows that are not UTF-8 have no meaningful character to look for, so their last column is
    // not compared.
    if (c.utf8)
    {
      EXPECT_EQ(FirstCharacterOutsideTable(c.text), c.outside) << c.name;
    }
  }
}

TEST(CodePage, EveryByteBecomesUtf8AndBack)
{
  // Built byte by byte so that the zero byte is kept, which a plain string literal would end at.
  std::string every;
  for (int byte = 0; byte < 256; ++byte)
  {
    every += static_cast<char>(byte);
  }
  const std::string utf8 = Utf8OfBytes(every);
  EXPECT_TRUE(IsUtf8(utf8));
  EXPECT_EQ(FirstCharacterOutsideTable(utf8), std::nullopt);
  EXPECT_EQ(BytesOfUtf8(utf8), every);
  EXPECT_EQ(Utf8OfBytes("J\xF6rg \x80"), "J\xC3\xB6rg \xE2\x82\xAC");
  EXPECT_EQ(Utf8OfCharacter(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

} // namespace
} // namespace velnor
