#include "app/widgets/ActiveRadioGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace velnor
{

namespace
{

// An item is picked by a click anywhere on its row, not only on its circle and
// text: the rows fill the group's width. A text too long for the row (a long
// player name) ends in an ellipsis instead of widening the window.
class RowRadioButton final : public QRadioButton
{
public:
  using QRadioButton::QRadioButton;

  QSize minimumSizeHint() const override
  {
    QSize hint = sizeHint();
    hint.setWidth(std::min(hint.width(), fontMetrics().averageCharWidth() * 28));
    return hint;
  }

protected:
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }

  void paintEvent(QPaintEvent*) override
  {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
    option.text = fontMetrics().elidedText(text(), Qt::ElideRight, room, Qt::TextShowMnemonic);
    painter.drawControl(QStyle::CE_RadioButton, option);
  }
};

// The step an arrow key takes through the items; 0 for any other key.
int ArrowStep(const QKeyEvent& key)
{
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
  {
    return 0;
  }
  switch (key.key())
  {
  case Qt::Key_Up:
  case Qt::Key_Left:
    return -1;
  case Qt::Key_Down:
  case Qt::Key_Right:
    return 1;
  default:
    return 0;
  }
}

} // namespace

ActiveRadioGroup::ActiveRadioGroup(const QString& caption, QWidget* parent)
  : QGroupBox(caption, parent), m_grid(new QGridLayout(this)), m_buttons(new QButtonGroup(this)),
    m_focusKeeper(new QWidget(this))
{
  m_grid->setVerticalSpacing(2);
  m_buttons->setExclusive(true);
  // Only user clicks arrive here: checking a button from code emits no click.
  connect(m_buttons, &QButtonGroup::idClicked, this, [this](int index) { UserPick(index); });
  m_focusKeeper->setFixedSize(0, 0);
  // Never a Tab stop, and too small to click; but not NoFocus, which the
  // focus chain's ordering refuses: the items are put after it (AddItem).
  m_focusKeeper->setFocusPolicy(Qt::ClickFocus);
  m_focusKeeper->installEventFilter(this);
}

void ActiveRadioGroup::SetColumns(int columns)
{
  m_columns = std::max(columns, 1);
  Relayout();
}

void ActiveRadioGroup::ClearItems()
{
  // Hiding the focused button would make Qt pass the focus on to the next
  // widget of the window, which would look like the user leaving the group.
  if (FocusInside())
  {
    m_focusKeeper->setFocus(Qt::OtherFocusReason);
  }
  for (QRadioButton* item : m_items)
  {
    item->removeEventFilter(this);
    m_buttons->removeButton(item);
    m_grid->removeWidget(item);
    item->hide();
    item->setParent(nullptr);
    // The call may come from a handler that runs inside this button's own click.
    item->deleteLater();
  }
  for (const std::vector<QWidget*>& widgets : m_itemWidgets)
  {
    for (QWidget* widget : widgets)
    {
      widget->hide();
      widget->deleteLater();
    }
  }
  m_itemWidgets.clear();
  m_items.clear();
  m_active.clear();
  m_index = -1;
}

void ActiveRadioGroup::AddItem(const QString& text, bool active)
{
  QRadioButton* item = new RowRadioButton(text, this);
  // In the focus chain where the group stands, in item order, not at the end
  // of the window's chain where a widget made later goes.
  QWidget::setTabOrder(m_items.empty() ? m_focusKeeper : m_items.back(), item);
  item->setEnabled(active);
  item->installEventFilter(this);
  m_buttons->addButton(item, static_cast<int>(m_items.size()));
  m_items.push_back(item);
  m_itemWidgets.emplace_back();
  m_active.push_back(active);
  Relayout();
  // A layout shows a new child of a visible widget only later, from the event
  // loop; the item must be there at once, to take the focus or a click.
  item->show();
  if (active && QApplication::focusWidget() == m_focusKeeper)
  {
    item->setFocus(Qt::OtherFocusReason);
  }
}

void ActiveRadioGroup::SetItemActive(int index, bool active)
{
  if (index < 0 || index >= ItemCount())
  {
    return;
  }
  const auto position = static_cast<std::size_t>(index);
  m_active[position] = active;
  m_items[position]->setEnabled(active);
}

bool ActiveRadioGroup::ItemActive(int index) const
{
  return index >= 0 && index < ItemCount() && m_active[static_cast<std::size_t>(index)];
}

int ActiveRadioGroup::ItemCount() const
{
  return static_cast<int>(m_items.size());
}

QString ActiveRadioGroup::ItemText(int index) const
{
  const QAbstractButton* item = ItemButton(index);
  return item ? item->text() : QString();
}

void ActiveRadioGroup::SetItemIndex(int index)
{
  index = std::clamp(index, -1, ItemCount() - 1);
  if (index == m_index)
  {
    return;
  }
  Check(index);
  m_index = index;
  if (OnClick)
  {
    OnClick();
  }
}

QAbstractButton* ActiveRadioGroup::ItemButton(int index) const
{
  return index >= 0 && index < ItemCount() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

void ActiveRadioGroup::AddItemWidget(int index, QWidget* widget)
{
  if (index < 0 || index >= ItemCount())
  {
    return;
  }
  widget->setParent(this);
  m_itemWidgets[static_cast<std::size_t>(index)].push_back(widget);
  Relayout();
  widget->show();
}

void ActiveRadioGroup::SetTrailingWidget(QWidget* widget)
{
  widget->setParent(this);
  m_trailing = widget;
  Relayout();
  widget->show();
}

bool ActiveRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
  switch (event->type())
  {
  case QEvent::FocusIn:
    if (!m_focusInside)
    {
      m_focusInside = true;
      // The window getting active again (a dialog or a menu closed) restores the
      // focus the group already had; that is no entering.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && OnEnter)
      {
        OnEnter();
      }
    }
    break;
  case QEvent::FocusOut:
    // Qt names the new focus widget before it sends the focus-out event.
    m_focusInside = FocusInside();
    break;
  case QEvent::KeyPress:
  {
    const int index = IndexOf(watched);
    const int step = ArrowStep(*static_cast<QKeyEvent*>(event));
    if (index >= 0 && step != 0)
    {
      StepFrom(index, step);
      return true;
    }
    break;
  }
  case QEvent::MouseButtonDblClick:
  {
    const int index = IndexOf(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (index >= 0 && mouse->button() == Qt::LeftButton && ItemButton(index)->isEnabled())
    {
      Check(index);
      UserPick(index);
      if (OnDblClick)
      {
        OnDblClick(index);
      }
      return true;
    }
    break;
  }
  default:
    break;
  }
  return QGroupBox::eventFilter(watched, event);
}

void ActiveRadioGroup::UserPick(int index)
{
  if (index == m_index)
  {
    return;
  }
  m_index = index;
  if (OnClick)
  {
    OnClick();
  }
}

void ActiveRadioGroup::StepFrom(int index, int step)
{
  const int count = ItemCount();
  for (int distance = 1; distance < count; ++distance)
  {
    const int next = ((index + step * distance) % count + count) % count;
    if (ItemButton(next)->isEnabled())
    {
      Check(next);
      ItemButton(next)->setFocus(Qt::TabFocusReason);
      UserPick(next);
      return;
    }
  }
}

void ActiveRadioGroup::Check(int index)
{
  if (index >= 0)
  {
    m_items[static_cast<std::size_t>(index)]->setChecked(true);
    return;
  }
  if (QAbstractButton* checked = m_buttons->checkedButton())
  {
    // An exclusive group refuses to uncheck its last checked button.
    m_buttons->setExclusive(false);
    checked->setChecked(false);
    m_buttons->setExclusive(true);
  }
}

void ActiveRadioGroup::Relayout()
{
  // Each column of items takes two columns of the grid: the items, and the
  // widgets beside them.
  while (QLayoutItem* cell = m_grid->takeAt(0))
  {
    delete cell; // the widgets stay, also those of a row beside an item
  }
  for (int column = 0; column < m_grid->columnCount(); ++column)
  {
    m_grid->setColumnStretch(column, 0);
  }
  for (int row = 0; row < m_grid->rowCount(); ++row)
  {
    m_grid->setRowStretch(row, 0);
  }
  const int count = ItemCount();
  const int rows = std::max((count + m_columns - 1) / m_columns, 1);
  std::vector<bool> hasWidgets(static_cast<std::size_t>(m_columns), false);
  for (int index = 0; index < count; ++index)
  {
    const int row = index % rows;
    const int column = index / rows;
    m_grid->addWidget(m_items[static_cast<std::size_t>(index)], row, 2 * column);
    const std::vector<QWidget*>& widgets = m_itemWidgets[static_cast<std::size_t>(index)];
    if (!widgets.empty())
    {
      auto* beside = new QHBoxLayout;
      for (QWidget* widget : widgets)
      {
        beside->addWidget(widget);
      }
      beside->addStretch();
      m_grid->addLayout(beside, row, 2 * column + 1);
      hasWidgets[static_cast<std::size_t>(column)] = true;
    }
  }
  if (m_trailing != nullptr)
  {
    m_grid->addWidget(m_trailing, count % rows, 2 * (count / rows), 1, 2, Qt::AlignLeft);
  }
  // Extra height stays under the items, which keep their spacing; extra width
  // goes to the items, or to the widgets beside them where there are any.
  m_grid->setRowStretch(rows, 1);
  for (int column = 0; column < m_columns; ++column)
  {
    m_grid->setColumnStretch(2 * column + (hasWidgets[static_cast<std::size_t>(column)] ? 1 : 0),
                             1);
  }
}

int ActiveRadioGroup::IndexOf(const QObject* object) const
{
  const auto found = std::find(m_items.begin(), m_items.end(), object);
  return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

bool ActiveRadioGroup::FocusInside() const
{
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == this || isAncestorOf(focus));
}

} // namespace velnor
