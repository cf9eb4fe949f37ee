#include "app/CodePage.h"

#include "markup/CodePage.h"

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
  for (QChar character : text)
  {
    bytes += ByteOfCharacter(character.unicode());
  }
  return bytes;
}

} // namespace velnor
