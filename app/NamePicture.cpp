#include "app/NamePicture.h"

#include "app/QtDrawingSurface.h"
#include "app/widgets/ColourValue.h"
#include "markup/Preview.h"

namespace velnor
{

namespace
{

// The phase at the top of the flash's triangle wave: the full colour.
constexpr int FullFlash = 256;

} // namespace

QImage NamePicture(std::string_view text, Game game, QSize size)
{
  Preview still;
  still.FlashPhase.fill(FullFlash);
  QImage image(size, QImage::Format_RGB32);
  // The preview leaves the outermost pixels to its panel's bevel.
  image.fill(widgets::QColorOf(still.BackColor));
  {
    QtDrawingSurface surface(image);
    // Item 0, "no flash": the background keeps its colour.
    const GameInfo& info = InfoOf(game);
    const ColourCodes* codes = info.dialect == Dialect::Q3 ? info.colours : nullptr;
    still.DrawPreview(surface, PreviewInputs{text, codes, 0, still.BackColor, still.BackColor});
  }
  return image;
}

} // namespace velnor
