// The preview and the strip of what others see draw a Quake III engine name by
// the same rule and in the same colours: for a name the server leaves as it
// is, both show each character in one colour, and their pixels show the same
// colours in the same order.

#include <QImage>

#include "app/QtDrawingSurface.h"
#include "app/widgets/ColourValue.h"
#include "app/widgets/ColouredTextStrip.h"
#include "markup/Preview.h"
#include "markup/RecordingSurface.h"
#include "namecheck/NameCheck.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velnor
{
namespace
{

// The strip's background, so that both pictures differ only in their text.
const QColor Back = ColouredTextStrip::Background();

int Distance(const QColor& a, const QColor& b)
{
  const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
  return static_cast<int>(std::sqrt(r * r + g * g + bl * bl));
}

// The colour of the list that a pixel of text shows where the glyph covers it
// nearly whole (edges blend with the background), or nothing.
std::optional<QColor> InkOf(const QColor& pixel, const std::vector<QColor>& colours)
{
  constexpr int NearlyWhole = 48;
  for (const QColor& colour : colours)
  {
    if (Distance(pixel, colour) <= NearlyWhole)
    {
      return colour;
    }
  }
  return std::nullopt;
}

// The colours of the list that the text in the rectangle of the image shows,
// left to right, each run of columns in one of them counted once.
std::vector<QColor> ColoursLeftToRight(const QImage& image, const QRect& text,
                                       const std::vector<QColor>& colours)
{
  std::vector<QColor> seen;
  for (int x = text.left(); x <= text.right(); ++x)
  {
    for (int y = text.top(); y <= text.bottom(); ++y)
    {
      const std::optional<QColor> ink = InkOf(image.pixelColor(x, y), colours);
      if (ink && (seen.empty() || seen.back() != *ink))
      {
        seen.push_back(*ink);
      }
    }
  }
  return seen;
}

struct Case
{
  Game game;
  std::string name;
};

TEST(PreviewAndStrip, AgreeOnEveryCharactersColour)
{
  const Case cases[] = {
      {Game::Quake3Arena, "Plain"},
      {Game::Quake3Arena, "^cYel^^x^2Grn"}, // ^c yellow; ^^ draws a caret, then ^x is black
      {Game::Wolfenstein, "^1Red^7Whi^4Blu"},
      {Game::OpenArena, "^8Org^9Lit^4Blu"}, // ^8 orange; ^9 is no code
      {Game::EnemyTerritory, "^xOrg^Dazu^0Blk"},
      {Game::UrbanTerror, "^9Oli^8Org"},
  };
  for (const Case& c : cases)
  {
    const NameReport report = CheckName(c.game, c.name);
    ASSERT_EQ(report.shown, c.name) << "the server leaves the name as it is";
    const ColourCodes* codes = InfoOf(c.game).colours;
    const PreviewInputs inputs{c.name, codes, 0, widgets::TColorOf(Back), widgets::TColorOf(Back)};

    // Character by character.
    std::vector<TColor> strip;
    for (const ShownRun& run : report.runs)
    {
      strip.insert(strip.end(), run.text.size(), run.colour);
    }
    RecordingSurface recording;
    Preview().DrawPreview(recording, inputs);
    std::vector<TColor> preview;
    for (const DrawnCharacter& character : recording.characters)
    {
      preview.push_back(character.fontColor);
    }
    EXPECT_EQ(preview, strip) << c.name;

    // By pixels.
    QImage previewImage(545, 25, QImage::Format_RGB32);
    previewImage.fill(Back);
    {
      QtDrawingSurface surface(previewImage);
      Preview().DrawPreview(surface, inputs);
    }
    ColouredTextStrip shown;
    shown.resize(545, 22);
    QVector<ColouredPiece> pieces;
    std::vector<QColor> colours;
    for (const ShownRun& run : report.runs)
    {
      pieces.push_back(
          {widgets::QColorOf(run.colour),
           QString::fromLatin1(run.text.data(), static_cast<qsizetype>(run.text.size()))});
      colours.push_back(widgets::QColorOf(run.colour));
    }
    shown.SetPieces(pieces);
    // A colour too near the background to tell from it is looked for only by
    // character.
    std::erase_if(colours, [](const QColor& colour) { return Distance(colour, Back) < 96; });
    const std::vector<QColor> inPreview =
        ColoursLeftToRight(previewImage, previewImage.rect(), colours);
    const std::vector<QColor> inStrip =
        ColoursLeftToRight(shown.grab().toImage(), shown.contentsRect(), colours);
    EXPECT_EQ(inPreview, colours) << c.name << ": each run's colour, in order";
    EXPECT_EQ(inStrip, inPreview) << c.name;
  }
}

} // namespace
} // namespace velnor
