#include "app/widgets/PageControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velnor
{

PageControl::PageControl(bool showTabs, QWidget* parent)
  : QWidget(parent), m_tabRow(new QWidget(this)), m_tabs(new QButtonGroup(this)),
    m_pages(new QStackedWidget(this))
{
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* row = new QHBoxLayout(m_tabRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addStretch();
  column->addWidget(m_tabRow);
  column->addWidget(m_pages, 1);
  m_tabRow->setVisible(showTabs);
  m_tabs->setExclusive(true);
  // Only user clicks arrive here, never a page chosen from code.
  connect(m_tabs, &QButtonGroup::idClicked, this, [this](int index) { UserPick(index); });
}

QWidget* PageControl::AddPage(const QString& objectName, const QString& caption)
{
  auto* page = new QWidget(m_pages);
  page->setObjectName(objectName);
  m_pages->addWidget(page);

  auto* tab = new QToolButton(m_tabRow);
  tab->setObjectName(objectName + QStringLiteral("Tab"));
  tab->setText(caption);
  tab->setAutoRaise(true);
  tab->setCheckable(true);
  tab->setFocusPolicy(Qt::StrongFocus);
  tab->installEventFilter(this);
  const int index = PageCount() - 1;
  m_tabs->addButton(tab, index);
  auto* row = static_cast<QHBoxLayout*>(m_tabRow->layout());
  row->insertWidget(index, tab);
  m_tabButtons.push_back(tab);
  tab->setChecked(index == m_pages->currentIndex());
  return page;
}

int PageControl::ActivePageIndex() const
{
  return m_pages->currentIndex();
}

void PageControl::SetActivePageIndex(int index)
{
  if (index >= 0 && index < PageCount())
  {
    Show(index);
  }
}

QWidget* PageControl::Page(int index) const
{
  return m_pages->widget(index);
}

int PageControl::PageCount() const
{
  return m_pages->count();
}

QAbstractButton* PageControl::TabButton(int index) const
{
  return index >= 0 && index < PageCount() ? m_tabButtons[static_cast<std::size_t>(index)]
                                            : nullptr;
}

bool PageControl::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::KeyPress)
  {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int step = key->key() == Qt::Key_Left ? -1 : key->key() == Qt::Key_Right ? 1 : 0;
    if (step != 0 && key->modifiers() == Qt::NoModifier)
    {
      const int index = std::clamp(ActivePageIndex() + step, 0, PageCount() - 1);
      TabButton(index)->setFocus(Qt::TabFocusReason);
      UserPick(index);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PageControl::Show(int index)
{
  m_pages->setCurrentIndex(index);
  m_tabButtons[static_cast<std::size_t>(index)]->setChecked(true);
}

void PageControl::UserPick(int index)
{
  if (index == ActivePageIndex())
  {
    // A click on the active tab must leave it pressed.
    Show(index);
    return;
  }
  Show(index);
  if (OnChange)
  {
    OnChange();
  }
}

} // namespace velnor
