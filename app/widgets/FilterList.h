#pragma once

// The filter selector of the file browser: captions, each with its masks.

#include <QComboBox>

#include <functional>

namespace velnor
{

class FilterList : public QComboBox
{
  Q_OBJECT

public:
  explicit FilterList(QWidget* parent = nullptr);

  /// Takes captions and masks in turn, separated by "|", as in
  /// "Player files (*.plr)|*.plr|All files (*.*)|*.*"; masks are separated by
  /// ";". Selects the first pair and runs OnMaskSet.
  void SetFilter(const QString& filter);

  /// The masks of the selected pair; "" when none is selected.
  QString Mask() const;

  /// The user picked a filter; runs after OnMaskSet.
  std::function<void()> OnChange;

  /// The mask changed, from code or by the user. LinkFileControls uses it to
  /// keep the file list in line.
  std::function<void()> OnMaskSet;
};

} // namespace velnor
