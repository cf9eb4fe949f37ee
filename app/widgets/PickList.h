#pragma once

// A drop-down list the user can only pick from. Code sets items and selection
// silently; OnChange runs only for a user pick.

#include <QComboBox>

#include <functional>

namespace velnor
{

class PickList : public QComboBox
{
  Q_OBJECT

public:
  explicit PickList(QWidget* parent = nullptr);

  /// Replaces all items and leaves no item selected (index -1).
  void SetItems(const QStringList& items);

  int ItemIndex() const { return currentIndex(); }

  /// Selects silently; an index out of range selects nothing.
  void SetItemIndex(int index);

  /// The selected item's text, empty when none is selected.
  QString Text() const;

  /// The user picked an entry (mouse, keyboard or wheel), also the one that
  /// was already selected.
  std::function<void()> OnChange;
};

} // namespace velnor
