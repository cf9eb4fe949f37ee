#pragma once

// Pages with a row of flat tab buttons above them, or without tabs. The code
// chooses a page silently; only a page picked by the user runs OnChange.
// Scrolling pages lie in scroll areas: each asks for the room it needs to show
// whole, unless a cap gives it less, and then it scrolls.

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class QToolButton;

namespace velnor
{

class PageControl : public QWidget
{
  Q_OBJECT

public:
  enum class Pages
  {
    Fixed,
    Scrolling,
  };

  /// With showTabs false the tab row is hidden and pages change only from code.
  explicit PageControl(bool showTabs, QWidget* parent = nullptr, Pages pages = Pages::Fixed);

  /// Adds a page with its tab ("&" marks the tab's accelerator) and returns the
  /// page, named objectName; its tab button is named objectName + "Tab". The
  /// first page added becomes the active one.
  QWidget* AddPage(const QString& objectName, const QString& caption);

  int ActivePageIndex() const;

  /// Shows the page without running OnChange; an index out of range is ignored.
  void SetActivePageIndex(int index);

  /// Picks the page step pages on (1 the next, -1 the previous), round the
  /// ends, as the user does: OnChange runs. The focus goes to its tab when it
  /// was on the page that is left, which hides.
  void StepPage(int step);

  /// Scrolling pages: the most height a page asks for (the default: as much as
  /// it needs whole). A page that needs more scrolls.
  void SetPageHeightCap(int height);

  /// Scrolling pages: the height the tallest page needs to show whole.
  int WholePageHeight() const;

  /// With scrolling pages, worked out afresh from the cap at every call, so
  /// that a window's layout sees a new cap at once.
  QSize minimumSizeHint() const override;

  QWidget* Page(int index) const;
  int PageCount() const;
  QAbstractButton* TabButton(int index) const;

  /// The user picked another page: a tab clicked, its accelerator, the left
  /// and right arrow keys on the tab row, or StepPage.
  std::function<void()> OnChange;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Show(int index);
  void UserPick(int index);

  QWidget* m_tabRow;
  QButtonGroup* m_tabs;
  QStackedWidget* m_pages;
  Pages m_pagesKind;
  std::vector<QToolButton*> m_tabButtons;
};

} // namespace velnor
