/*
 * Converts between the bytes of the texts and Qt's UTF-16 strings, and maps positions between the
 * two. The overloads with an encoding hand Windows-1252 to the plain ones and treat UTF-8
 * themselves. The position functions measure by converting back to bytes, so they depend on
 * QStringToBytes undoing BytesToQString exactly.
 */
#include "app/CodePage.h"

#include "markup/CodePage.h"

#include <QList>

namespace velnor
{

QString BytesToQString(std::string_view bytes)
{
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char byte : bytes)
  {
    text.append(QChar(CharacterOfByte(static_cast<unsigned char>(byte))));
  }
  return text;
}

std::string QStringToBytes(const QString& text)
{
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // By code point: a character beyond the 16-bit range is one "?", as the box shows it.
  for (const char32_t character : text.toUcs4())
  {
    bytes += ByteOfCharacter(character);
  }
  return bytes;
}

namespace
{

// A byte that is no part of a well-formed sequence, as one character of its own.
constexpr char32_t LoneByteBase = 0xDC00;

} // namespace

QString BytesToQString(std::string_view bytes, TextEncoding encoding)
{
  if (encoding == TextEncoding::Windows1252)
  {
    return BytesToQString(bytes);
  }
  QString text;
  for (std::size_t i = 0; i < bytes.size();)
  {
    char32_t character = 0;
    const std::size_t length = Utf8SequenceAt(bytes, i, character);
    if (length == 0)
    {
      // A lone byte 0xE9 becomes U+DCE9; QStringToBytes subtracts the same base to restore it.
      text.append(
          QChar(static_cast<char16_t>(LoneByteBase + static_cast<unsigned char>(bytes[i]))));
      ++i;
      continue;
    }
    text.append(QString::fromUcs4(&character, 1));
    i += length;
  }
  return text;
}

std::string QStringToBytes(const QString& text, TextEncoding encoding)
{
  if (encoding == TextEncoding::Windows1252)
  {
    return QStringToBytes(text);
  }
  std::string bytes;
  for (qsizetype i = 0; i < text.size(); ++i)
  {
    const char16_t unit = text[i].unicode();
    // This test must come before the surrogate tests, because these units are low surrogates
    // themselves.
    if (unit >= LoneByteBase + 0x80 && unit <= LoneByteBase + 0xFF)
    {
      bytes += static_cast<char>(unit - LoneByteBase);
    }
    else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    {
      bytes += Utf8OfCharacter(QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
      // Steps over the low half: U+1F480 is D83D DC80, and DC80 read on its own would add a stray
      // byte 0x80.
      ++i;
    }
    else if (QChar::isSurrogate(unit))
    {
      bytes += '?'; // half of a pair: no character
    }
    else
    {
      bytes += Utf8OfCharacter(unit);
    }
  }
  return bytes;
}

std::size_t BytePosition(const QString& text, int position, TextEncoding encoding)
{
  return QStringToBytes(text.left(position), encoding).size();
}

int CharacterPosition(const QString& text, std::size_t byte, TextEncoding encoding)
{
  // For a two-byte character followed by a three-byte one, the positions 0, 1, 2 lie at bytes 0,
  // 2, 5. Byte 2 gives 1, and byte 3, inside the second character, gives 2.
  int position = 0;
  while (position < text.size() && BytePosition(text, position, encoding) < byte)
  {
    ++position;
  }
  return position;
}

} // namespace velnor
