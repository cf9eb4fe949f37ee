#pragma once

// The favourite names beside the editing box, as a drop-down: each name drawn
// in its colours as the preview draws it, in the markup of its game, whose key
// stands after it. Picking a name is the user's wish to apply it.

#include <QComboBox>

#include "studio/Favourites.h"

#include <functional>
#include <vector>

namespace velnor
{

class FavouriteBox final : public QComboBox
{
  Q_OBJECT

public:
  explicit FavouriteBox(QWidget* parent = nullptr);

  /// Shows the favourites with the one at current chosen (-1: none).
  void SetFavourites(const std::vector<Favourite>& favourites, int current);

  /// The favourite chosen, -1 when none is.
  int Current() const { return currentIndex(); }

  /// The user picked a favourite (mouse, keyboard or wheel), also the one
  /// chosen before.
  std::function<void()> OnChange;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::vector<Favourite> m_favourites;
};

} // namespace velnor
