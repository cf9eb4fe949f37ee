#pragma once

// The list of every place a game was found, to pick one: a row a candidate with
// the game, the path and where it came from. Places that could not be used are
// shown greyed with the reason and cannot be picked.

#include <QDialog>

#include "app/widgets/GameCandidate.h"

#include <cstddef>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace velnor
{

class FoundGamesDialog final : public QDialog
{
  Q_OBJECT

public:
  explicit FoundGamesDialog(const std::vector<GameCandidate>& candidates,
                            QWidget* parent = nullptr);

  /// The usable row selected; nothing while none is.
  std::optional<std::size_t> Picked() const;

  QLabel* LabelHint = nullptr;
  QTreeWidget* ListCandidates = nullptr;
  QPushButton* ButtonUse = nullptr;
  QPushButton* ButtonCancel = nullptr;

private:
  void SelectionChanged();
};

} // namespace velnor
