/*
 * Loads one PNG resource per listed size, such as velnor-16.png, into one icon.
 */
#include "app/AppIcon.h"

#include <QSize>
#include <QString>

namespace velnor
{

QIcon AppIcon()
{
  QIcon icon;
  for (const int size : AppIconSizes)
  {
    icon.addFile(QString(":/icons/velnor-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

} // namespace velnor
