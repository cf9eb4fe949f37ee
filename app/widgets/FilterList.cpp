/*
 * Splits a filter string into caption and mask pairs, keeps each mask as its entry's data and
 * reports changes through callbacks.
 */
#include "app/widgets/FilterList.h"

namespace velnor
{

FilterList::FilterList(QWidget* parent) : QComboBox(parent)
{
  connect(this, &QComboBox::activated, this, [this] {
    if (OnMaskSet)
    {
      OnMaskSet();
    }
    if (OnChange)
    {
      OnChange();
    }
  });
}

void FilterList::SetFilter(const QString& filter)
{
  clear();
  const QStringList parts = filter.split(u'|');
  for (qsizetype caption = 0; caption < parts.size(); caption += 2)
  {
    // With an odd number of parts the last caption gets an empty mask.
    const QString mask = caption + 1 < parts.size() ? parts[caption + 1] : QString();
    // A trailing "|" leaves an empty pair, which is no filter.
    if (!parts[caption].isEmpty() || !mask.isEmpty())
    {
      addItem(parts[caption], mask);
    }
  }
  setCurrentIndex(count() > 0 ? 0 : -1);
  // Runs even when no pair was added; Mask then gives "".
  if (OnMaskSet)
  {
    OnMaskSet();
  }
}

QString FilterList::Mask() const
{
  return currentData().toString();
}

} // namespace velnor
