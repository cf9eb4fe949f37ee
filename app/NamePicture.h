#pragma once

// A name drawn as the preview draws it, standing still: the favourites and
// the gradient dialog show names so, in the colours the game shows.

#include "games/Games.h"

#include <QImage>
#include <QSize>

#include <string_view>

namespace velnor
{

/// The text drawn on the preview's background in an image of the size, in the
/// game's markup and colours. Flashing text stands at its full colour, so that
/// no part of the name is missing from a still picture.
QImage NamePicture(std::string_view text, Game game, QSize size);

} // namespace velnor
