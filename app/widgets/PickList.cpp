#include "app/widgets/PickList.h"

namespace velnor
{

PickList::PickList(QWidget* parent) : QComboBox(parent)
{
  setEditable(false);
  connect(this, &QComboBox::activated, this, [this] {
    if (OnChange)
    {
      OnChange();
    }
  });
}

void PickList::SetItems(const QStringList& items)
{
  clear();
  addItems(items);
  // QComboBox selects the first row by itself when an empty list gets items.
  setCurrentIndex(-1);
}

void PickList::SetItemIndex(int index)
{
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString PickList::Text() const
{
  return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

} // namespace velnor
