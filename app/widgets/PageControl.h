#pragma once

// Pages with a row of flat tab buttons above them, or without tabs. The code
// chooses a page silently; only a page picked by the user runs OnChange.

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
  /// With showTabs false the tab row is hidden and pages change only from code.
  explicit PageControl(bool showTabs, QWidget* parent = nullptr);

  /// Adds a page with its tab ("&" marks the tab's accelerator) and returns the
  /// page, named objectName; its tab button is named objectName + "Tab". The
  /// first page added becomes the active one.
  QWidget* AddPage(const QString& objectName, const QString& caption);

  int ActivePageIndex() const;

  /// Shows the page without running OnChange; an index out of range is ignored.
  void SetActivePageIndex(int index);

  QWidget* Page(int index) const;
  int PageCount() const;
  QAbstractButton* TabButton(int index) const;

  /// The user picked another page: a tab clicked, its accelerator, or the
  /// left and right arrow keys on the tab row.
  std::function<void()> OnChange;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Show(int index);
  void UserPick(int index);

  QWidget* m_tabRow;
  QButtonGroup* m_tabs;
  QStackedWidget* m_pages;
  std::vector<QToolButton*> m_tabButtons;
};

} // namespace velnor
