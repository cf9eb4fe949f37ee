#pragma once

// A radio group whose items can each be switched off. The window's lists rely on
// three rules: emptying the items leaves no selection; selecting another item
// from code runs the click callback as a user pick does; selecting the current
// item does nothing.

#include <QGroupBox>

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace velnor
{

class ActiveRadioGroup : public QGroupBox
{
  Q_OBJECT

public:
  explicit ActiveRadioGroup(const QString& caption, QWidget* parent = nullptr);

  /// Items are laid out column by column: 11 items in 2 columns put 0-5 in the
  /// first column and 6-10 in the second. Values below 1 count as 1.
  void SetColumns(int columns);
  int Columns() const { return m_columns; }

  /// Removes every item; ItemIndex becomes -1. Runs no callback.
  void ClearItems();

  /// Adds an item at the end. "&" in the text marks its keyboard accelerator.
  /// An inactive item is shown disabled and cannot be picked by the user.
  void AddItem(const QString& text, bool active = true);

  void SetItemActive(int index, bool active);
  bool ItemActive(int index) const;
  int ItemCount() const;
  QString ItemText(int index) const;

  /// The selected item, -1 when none.
  int ItemIndex() const { return m_index; }

  /// Selects the item (-1: none; other values are clamped to the items). When it
  /// differs from the current one, OnClick runs afterwards, also for an inactive
  /// item; the same index does nothing.
  void SetItemIndex(int index);

  QAbstractButton* ItemButton(int index) const;

  /// Places a widget right of the item, in its row (an argument field of the
  /// item); the widgets beside the items of one column line up. The group takes
  /// the widget over; ClearItems removes it with its item.
  void AddItemWidget(int index, QWidget* widget);

  /// Places a widget in the cell that follows the last item, left-aligned.
  void SetTrailingWidget(QWidget* widget);

  /// The user picked another item (mouse, arrow keys, accelerator). As in a
  /// Windows radio group, Up and Left go to the previous active item, Down and
  /// Right to the next, in item order and round from the last to the first;
  /// each moves the focus there and picks it. Not called
  /// when the user clicks the item that is already selected.
  std::function<void()> OnClick;

  /// The keyboard focus came into the group from another widget of the window.
  /// Runs before the OnClick of the same mouse press; not when the window
  /// becomes active again (a dialog closed), nor between the group's own items,
  /// nor while the items are rebuilt.
  std::function<void()> OnEnter;

  /// The user double-clicked an item; it is picked first (OnClick runs if that
  /// changed the selection).
  std::function<void(int index)> OnDblClick;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void UserPick(int index);
  /// Focuses and picks the nearest active item step (1 or -1) away from the
  /// item, going round the ends; nothing when there is none other.
  void StepFrom(int index, int step);
  void Check(int index);
  void Relayout();
  int IndexOf(const QObject* object) const;
  bool FocusInside() const;

  QGridLayout* m_grid;
  QButtonGroup* m_buttons;
  // Holds the focus while the items are rebuilt, so that it stays in the group.
  QWidget* m_focusKeeper;
  std::vector<QRadioButton*> m_items;
  std::vector<std::vector<QWidget*>> m_itemWidgets;
  QWidget* m_trailing = nullptr;
  std::vector<bool> m_active;
  int m_columns = 1;
  int m_index = -1;
  bool m_focusInside = false;
};

} // namespace velnor
