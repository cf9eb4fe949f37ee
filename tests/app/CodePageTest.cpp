#include "app/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace velnor
{
namespace
{

TEST(CodePage, EveryByteRoundTripsAsOneCharacter)
{
  std::string all;
  for (int byte = 0; byte < 256; ++byte)
  {
    all += static_cast<char>(byte);
  }
  const QString text = BytesToQString(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(QStringToBytes(text), all);
}

TEST(CodePage, MapsWindows1252Characters)
{
  EXPECT_EQ(BytesToQString("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(BytesToQString("\x81"), QString(QChar(0x0081)));
  EXPECT_EQ(BytesToQString("\xE4"), QString(QChar(0x00E4)));
  EXPECT_EQ(QStringToBytes(QString(QChar(0x2122))), "\x99");
  EXPECT_EQ(QStringToBytes(QString::fromUtf8("\xE2\x98\x83")), "?"); // a snowman is not in the table
  // One character beyond 16 bits, held in two UTF-16 units, is one "?".
  EXPECT_EQ(QStringToBytes(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), "a?b");
}

TEST(CodePage, Utf8ShowsEachSequenceAsItsCharacterAndEveryByteComesBack)
{
  const std::string name = "^1J\xC3\xB6rg\xE2\x98\x83\xF0\x9F\x98\x80";
  const QString text = BytesToQString(name, TextEncoding::Utf8);
  EXPECT_EQ(text, QString::fromUtf8(name.c_str()));
  EXPECT_EQ(QStringToBytes(text, TextEncoding::Utf8), name);
  // A byte of no well-formed sequence is a character of its own, and comes back.
  std::string all;
  for (int byte = 0; byte < 256; ++byte)
  {
    all += static_cast<char>(byte);
  }
  for (const std::string& bytes : {all, std::string("a\xC3"), std::string("\xCB^1x"),
                                   std::string("\xED\xA0\x80"), std::string("\xC0\xAF")})
  {
    EXPECT_EQ(QStringToBytes(BytesToQString(bytes, TextEncoding::Utf8), TextEncoding::Utf8), bytes);
  }
  EXPECT_EQ(BytesToQString("a\xC3", TextEncoding::Utf8).size(), 2);
  // The code page's own conversion is the other encoding.
  EXPECT_EQ(BytesToQString(all, TextEncoding::Windows1252), BytesToQString(all));
}

TEST(CodePage, PositionsOfCharactersAndBytes)
{
  const QString text = QString::fromUtf8("a\xC3\xA9"
                                         "b\xF0\x9F\x98\x80"
                                         "c");
  EXPECT_EQ(BytePosition(text, 0, TextEncoding::Utf8), 0u);
  EXPECT_EQ(BytePosition(text, 2, TextEncoding::Utf8), 3u);
  EXPECT_EQ(BytePosition(text, 5, TextEncoding::Utf8), 8u); // past the pair of UTF-16 units
  EXPECT_EQ(CharacterPosition(text, 3, TextEncoding::Utf8), 2);
  EXPECT_EQ(CharacterPosition(text, 8, TextEncoding::Utf8), 5);
  EXPECT_EQ(CharacterPosition(text, 99, TextEncoding::Utf8), 6);
  EXPECT_EQ(BytePosition(BytesToQString("abc"), 2, TextEncoding::Windows1252), 2u);
}

} // namespace
} // namespace velnor
