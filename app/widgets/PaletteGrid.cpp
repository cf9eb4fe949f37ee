/*
 * Lays out child panels in a wrapping grid and keeps one current position for the keyboard.
 * SetColours rebuilds the panels and Place positions them for the grid's present width. The size
 * hints and heightForWidth count columns through the same ColumnsAt as Place, so the height asked
 * of a layout fits the rows that are filled. Clicks and the pick keys meet in Pick, while the
 * arrow keys move the current position without picking.
 */
#include "app/widgets/PaletteGrid.h"

#include "app/widgets/ColourPanel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace velnor
{

namespace
{

// A panel of 25 pixels every 32, as the palette has always been laid out.
constexpr int Side = 25;
constexpr int Step = 32;
// Around the panels, room for the focus frame.
constexpr int Margin = 3;
// Below this many in a row, the grid asks for more width rather than wrap.
constexpr int LeastColumns = 8;

} // namespace

PaletteGrid::PaletteGrid(QWidget* parent) : QWidget(parent)
{
  // Reached by Tab, never by a click: the editing box keeps the focus.
  setFocusPolicy(Qt::TabFocus);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// The panels are replaced as a whole, so the index each click handler captures stays equal to the
// panel's position in m_panels.
void PaletteGrid::SetColours(const std::vector<TColor>& colours, const QStringList& tips)
{
  for (ColourPanel* panel : m_panels)
  {
    delete panel;
  }
  m_panels.clear();
  for (std::size_t i = 0; i < colours.size(); ++i)
  {
    auto* panel = new ColourPanel(this);
    const int index = static_cast<int>(i);
    panel->setObjectName(QString("PalettePanel%1").arg(index));
    panel->SetColour(colours[i]);
    if (index < tips.size())
    {
      panel->setToolTip(tips[index]);
    }
    panel->OnClick = [this, index] { Pick(index); };
    // A child made after its parent is already visible stays hidden until it is shown.
    panel->show();
    m_panels.push_back(panel);
  }
  m_current = 0;
  // The hints depend on the count, so the layout must ask again. Place is still called directly,
  // because a grid that keeps its size gets no resize event.
  updateGeometry();
  Place();
}

ColourPanel* PaletteGrid::Panel(int index) const
{
  return index >= 0 && index < Count() ? m_panels[static_cast<std::size_t>(index)] : nullptr;
}

int PaletteGrid::ColumnsAt(int width) const
{
  // The last panel needs no gap after it, so one gap of 7 is added before dividing. Width 255
  // gives (255 - 6 + 7) / 32 = 8 columns, and 254 gives 7. A narrower grid than one panel still
  // counts one column, which keeps the divisions by columns valid.
  return std::max(1, (width - 2 * Margin + Step - Side) / Step);
}

int PaletteGrid::heightForWidth(int width) const
{
  const int columns = ColumnsAt(width);
  // Rounds up to whole rows: 20 panels in 8 columns give 27 / 8 = 3 rows and a height of 6 + 96 -
  // 7 = 95. An empty grid keeps the height of one row.
  const int rows = std::max(1, (Count() + columns - 1) / columns);
  return 2 * Margin + rows * Step - (Step - Side);
}

QSize PaletteGrid::sizeHint() const
{
  const int columns = std::max(1, Count());
  const int width = 2 * Margin + columns * Step - (Step - Side);
  return {width, heightForWidth(width)};
}

QSize PaletteGrid::minimumSizeHint() const
{
  const int columns = std::clamp(Count(), 1, LeastColumns);
  const int width = 2 * Margin + columns * Step - (Step - Side);
  return {width, heightForWidth(width)};
}

void PaletteGrid::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  Place();
}

void PaletteGrid::Place()
{
  const int columns = ColumnsAt(width());
  for (int i = 0; i < Count(); ++i)
  {
    m_panels[static_cast<std::size_t>(i)]->setGeometry(Margin + (i % columns) * Step,
                                                       Margin + (i / columns) * Step, Side, Side);
  }
  update();
}

void PaletteGrid::Pick(int index)
{
  m_current = index;
  update();
  if (OnPick)
  {
    OnPick(index);
  }
}

void PaletteGrid::keyPressEvent(QKeyEvent* event)
{
  const int columns = ColumnsAt(width());
  int step = 0;
  switch (event->key())
  {
  case Qt::Key_Left:
    step = -1;
    break;
  case Qt::Key_Right:
    step = 1;
    break;
  case Qt::Key_Up:
    step = -columns;
    break;
  case Qt::Key_Down:
    step = columns;
    break;
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (Count() > 0)
    {
      Pick(m_current);
    }
    return;
  default:
    QWidget::keyPressEvent(event);
    return;
  }
  if (Count() > 0)
  {
    // Moves stop at the ends instead of wrapping. With 20 panels in 8 columns, Down from 13 aims
    // at 21 and lands on 19.
    m_current = std::clamp(m_current + step, 0, Count() - 1);
    update();
  }
}

void PaletteGrid::paintEvent(QPaintEvent*)
{
  if (!hasFocus() || Count() == 0)
  {
    return;
  }
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  // The frame reaches 3 pixels out from the panel, within the outer margin and the gap of 7, so it
  // covers no neighbour.
  option.rect = Panel(m_current)->geometry().adjusted(-Margin, -Margin, Margin, Margin);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void PaletteGrid::focusInEvent(QFocusEvent* event)
{
  QWidget::focusInEvent(event);
  update();
}

void PaletteGrid::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
  update();
}

} // namespace velnor
