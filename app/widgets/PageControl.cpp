/*
 * Shows one page at a time from a stack, with an optional row of tab buttons above it. The index
 * of a page in the stack, the id of its button in the group and its place in m_tabButtons are the
 * same number, which AddPage establishes and the other methods depend on. Clicks, arrow keys and
 * StepPage go through UserPick, which runs OnChange when the page really changes, while
 * SetActivePageIndex calls Show directly and stays silent. Scrolling pages are wrapped in a scroll
 * area whose height can be capped.
 */
#include "app/widgets/PageControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace velnor
{

namespace
{

// A page in a scroll area that asks for the room its page needs, at most the
// cap; when the cap bites, the page scrolls.
class PageScrollArea final : public QScrollArea
{
public:
  explicit PageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent)
  {
    setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: the focus on a control of the page scrolls it.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(page);
    // The page shows on the window's background, as it would without scrolling.
    viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the page's background filling on.
    page->setAutoFillBackground(false);
    // Who works by the keyboard sees where the focus went.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      // The signal reports focus changes in the whole application, so controls outside this page
      // are passed over.
      if (now != nullptr && widget()->isAncestorOf(now))
      {
        ensureWidgetVisible(now);
      }
    });
  }

  void SetCap(int cap)
  {
    m_cap = cap;
    // Tells the layout that the size hint has changed.
    updateGeometry();
  }

  // The height the page needs without scrolling, whatever the cap.
  int WholeHeight() const { return widget()->minimumSizeHint().height(); }

  QSize minimumSizeHint() const override
  {
    // A page 400 high under a cap of 300 asks for 300 and for the scroll bar's width on top of its
    // own. That width matters because the horizontal bar is switched off and could not reveal what
    // is cut off.
    QSize whole = widget()->minimumSizeHint();
    if (whole.height() > m_cap)
    {
      whole.setHeight(m_cap);
      // The scroll bar then takes its width beside the page.
      whole.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    return whole;
  }

  QSize sizeHint() const override { return widget()->sizeHint().expandedTo(minimumSizeHint()); }

private:
  // The largest int stands for no cap.
  int m_cap = std::numeric_limits<int>::max();
};

} // namespace

PageControl::PageControl(bool showTabs, QWidget* parent, Pages pages)
  : QWidget(parent), m_tabRow(new QWidget(this)), m_tabs(new QButtonGroup(this)),
    m_pages(new QStackedWidget(this)), m_pagesKind(pages)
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

// Returns the empty page for the caller to fill; the stack, or the scroll area in it, owns it.
QWidget* PageControl::AddPage(const QString& objectName, const QString& caption)
{
  auto* page = new QWidget;
  page->setObjectName(objectName);
  if (m_pagesKind == Pages::Scrolling)
  {
    m_pages->addWidget(new PageScrollArea(page, m_pages));
  }
  else
  {
    page->setParent(m_pages);
    m_pages->addWidget(page);
  }

  auto* tab = new QToolButton(m_tabRow);
  tab->setObjectName(objectName + QStringLiteral("Tab"));
  tab->setText(caption);
  tab->setAutoRaise(true);
  tab->setCheckable(true);
  tab->setFocusPolicy(Qt::StrongFocus);
  tab->installEventFilter(this);
  // Taken after the page joined the stack, so the first page gets 0.
  const int index = PageCount() - 1;
  m_tabs->addButton(tab, index);
  auto* row = static_cast<QHBoxLayout*>(m_tabRow->layout());
  // Inserted at its index, the tab lands before the stretch that ends the row, which keeps the
  // tabs to one side.
  row->insertWidget(index, tab);
  m_tabButtons.push_back(tab);
  // The stack makes its first page current by itself; this presses the matching tab.
  tab->setChecked(index == m_pages->currentIndex());
  return page;
}

int PageControl::ActivePageIndex() const
{
  return m_pages->currentIndex();
}

void PageControl::SetActivePageIndex(int index)
{
  // An index out of range is ignored, as Show does not check it.
  if (index >= 0 && index < PageCount())
  {
    Show(index);
  }
}

void PageControl::StepPage(int step)
{
  const int count = PageCount();
  // Wraps at both ends. With three pages, a step of -1 from page 0 gives (-1 % 3 + 3) % 3 = 2; the
  // added count is needed because % keeps the minus sign. There must be at least one page.
  const int index = ((ActivePageIndex() + step) % count + count) % count;
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && m_pages->currentWidget()->isAncestorOf(focus))
  {
    // Before the page hides, or Qt would pass the focus on by itself.
    TabButton(index)->setFocus(Qt::TabFocusReason);
  }
  UserPick(index);
}

// Reaches only the pages added so far; one added later starts without a cap. Plain pages are
// skipped.
void PageControl::SetPageHeightCap(int height)
{
  for (int i = 0; i < PageCount(); ++i)
  {
    if (auto* scroll = dynamic_cast<PageScrollArea*>(m_pages->widget(i)))
    {
      scroll->SetCap(height);
    }
  }
  updateGeometry();
}

int PageControl::WholePageHeight() const
{
  int height = 0;
  for (int i = 0; i < PageCount(); ++i)
  {
    if (const auto* scroll = dynamic_cast<const PageScrollArea*>(m_pages->widget(i)))
    {
      height = std::max(height, scroll->WholeHeight());
    }
  }
  return height;
}

QSize PageControl::minimumSizeHint() const
{
  if (m_pagesKind != Pages::Scrolling)
  {
    return QWidget::minimumSizeHint();
  }
  QSize pages;
  // Goes over all the pages, not just the current one, so that switching pages does not change the
  // size asked for.
  for (int i = 0; i < PageCount(); ++i)
  {
    pages = pages.expandedTo(m_pages->widget(i)->minimumSizeHint());
  }
  const QSize tabs = m_tabRow->isVisibleTo(this) ? m_tabRow->minimumSizeHint() : QSize();
  const int spacing = tabs.isEmpty() ? 0 : layout()->spacing();
  return {std::max(tabs.width(), pages.width()), tabs.height() + spacing + pages.height()};
}

QWidget* PageControl::Page(int index) const
{
  QWidget* page = m_pages->widget(index);
  // Unwraps a scrolling page, so callers get the same widget that AddPage returned.
  if (auto* scroll = dynamic_cast<QScrollArea*>(page))
  {
    return scroll->widget();
  }
  return page;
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
      // Unlike StepPage, the arrows stop at the first and last tab. There the index stays the same
      // and UserPick runs no callback.
      const int index = std::clamp(ActivePageIndex() + step, 0, PageCount() - 1);
      TabButton(index)->setFocus(Qt::TabFocusReason);
      UserPick(index);
      // The key is used up here, so the button does not also act on the arrow.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Keeps stack and tab in step without running OnChange: setChecked does not raise idClicked. The
// index must be valid.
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
  // The page is switched first, so OnChange already sees the new index.
  Show(index);
  if (OnChange)
  {
    OnChange();
  }
}

} // namespace velnor
