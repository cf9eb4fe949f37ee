#include "markup/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace velnor
{
namespace
{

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

} // namespace
} // namespace velnor
