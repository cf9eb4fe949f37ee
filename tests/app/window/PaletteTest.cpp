// The window in the Fusion style with a light and a dark palette: what signals
// something (a refusal among the findings, a count of the meter over its limit)
// reads as text must, at a contrast of 4.5 : 1 or more to what is around it,
// measured on the pixels drawn.

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "app/widgets/ActiveRadioGroup.h"
#include "app/widgets/FindingList.h"
#include "app/widgets/ReadableColour.h"
#include "tests/app/window/WindowFixture.h"

#include <map>

namespace velnor::test
{
namespace
{

QPalette DarkPalette()
{
  QPalette dark;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::ToolTipBase, base);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
  return dark;
}

// The colour most pixels of the image have: the background.
QColor MostCommon(const QImage& image)
{
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
  {
    for (int x = 0; x < image.width(); ++x)
    {
      ++counts[image.pixel(x, y)];
    }
  }
  return QColor(std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; })
                    ->first);
}

// Red or orange, as the signals are; grey and black and white are not.
bool Warm(const QColor& pixel)
{
  return pixel.red() > pixel.blue() + 60 && pixel.red() >= pixel.green();
}

// The pixel that stands out most from the background, of those the filter
// takes: the ink of the text.
QColor Ink(const QImage& image, const QColor& background, bool (*takes)(const QColor&))
{
  QColor ink = background;
  for (int y = 0; y < image.height(); ++y)
  {
    for (int x = 0; x < image.width(); ++x)
    {
      const QColor pixel = image.pixelColor(x, y);
      if (takes(pixel) && ContrastRatio(pixel, background) > ContrastRatio(ink, background))
      {
        ink = pixel;
      }
    }
  }
  return ink;
}

class PaletteTest : public WindowTest, public ::testing::WithParamInterface<bool>
{
protected:
  void SetUp() override
  {
    m_style = QApplication::style()->name();
    m_palette = QApplication::palette();
    QStyle* fusion = QStyleFactory::create("Fusion");
    const QPalette light = fusion->standardPalette();
    QApplication::setStyle(fusion);
    QApplication::setPalette(GetParam() ? DarkPalette() : light);
  }

  void TearDown() override
  {
    WindowTest::TearDown();
    QApplication::setStyle(m_style);
    QApplication::setPalette(m_palette);
  }

  /// What the window shows of the widget, as drawn.
  QImage Drawn(const QWidget& widget) const
  {
    return window->grab(QRect(widget.mapTo(window.get(), QPoint(0, 0)), widget.size())).toImage();
  }

private:
  QString m_style;
  QPalette m_palette;
};

TEST_P(PaletteTest, ARefusalReadsInEveryPalette)
{
  WriteDemoSettings(1);
  FormVelnor& form = Start();
  QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemButton(0), Qt::LeftButton);
  Type(";");
  ASSERT_FALSE(Find<FindingList>(form, "ListFindings")->Findings().isEmpty());
  ASSERT_TRUE(Find<FindingList>(form, "ListFindings")->Findings()[0].refused);
  QApplication::processEvents();

  const QImage line = Drawn(*Find<FindingList>(form, "ListFindings")->Line(0));
  const QColor background = MostCommon(line);
  EXPECT_EQ(background, form.palette().color(QPalette::Window));
  const QColor ink = Ink(line, background, Warm);
  EXPECT_GE(ContrastRatio(ink, background), ReadableContrast)
      << ink.name().toStdString() << " on " << background.name().toStdString();
  EXPECT_GT(ink.red(), ink.green() + 60) << "still red: " << ink.name().toStdString();
}

TEST_P(PaletteTest, ACountOverItsLimitReadsInEveryPalette)
{
  WriteDemoSettings(1);
  FormVelnor& form = Start();
  QTest::mouseClick(Find<ActiveRadioGroup>(form, "RadioQ3Engine")->ItemButton(0), Qt::LeftButton);
  Type(QString(23, 'x')); // 36 bytes, one more than the server keeps
  ASSERT_TRUE(Find<QLabel>(form, "LabelMeter")->text().contains("36 / 35 bytes</span>"))
      << Find<QLabel>(form, "LabelMeter")->text().toStdString();
  QApplication::processEvents();

  const QImage meter = Drawn(*Find<QLabel>(form, "LabelMeter"));
  const QColor background = MostCommon(meter);
  const QColor ink = Ink(meter, background, Warm);
  ASSERT_NE(ink, background) << "the count is drawn in its colour";
  EXPECT_GE(ContrastRatio(ink, background), ReadableContrast)
      << ink.name().toStdString() << " on " << background.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, PaletteTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param)
                         { return param.param ? "Dark" : "Light"; });

} // namespace
} // namespace velnor::test
