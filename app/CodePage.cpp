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

} // namespace velnor
