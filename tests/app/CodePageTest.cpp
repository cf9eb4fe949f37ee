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

} // namespace
} // namespace velnor
