#include "app/AppIcon.h"

#include <QSize>
#include <QString>

namespace velnor
{

QIcon AppIcon()
{
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256})
  {
    icon.addFile(QString(":/icons/velnor-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

} // namespace velnor
