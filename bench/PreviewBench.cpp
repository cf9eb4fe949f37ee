// One draw of a 255-byte name, marked up with a tag every few characters or
// plain, on the recording surface (the renderer alone) and on the Qt surface
// (what a tick costs), beside one drawText of the same 255 characters in the
// same font on the same image: the yardstick Qt itself gives for the line.
// Budget: the Qt-surface draw at most 1.0 times the whole-line drawText of the
// same run (scripts/bench.sh prints the ratios).

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "app/CodePage.h"
#include "app/QtDrawingSurface.h"
#include "markup/Preview.h"
#include "markup/RecordingSurface.h"
#include "tests/support/LongNames.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{

const QSize PanelSize(545, 25);

std::string NameFor(bool markedUp)
{
  return markedUp ? velnor::test::LongMarkedUpName(false) : velnor::test::LongPlainName();
}

void DrawOnRecordingSurface(benchmark::State& state)
{
  const std::string name = NameFor(true);
  velnor::Preview preview;
  for (auto _ : state)
  {
    velnor::RecordingSurface surface;
    preview.TimerTimer(surface, {name, nullptr, 4, 20480, 0x400000});
    benchmark::DoNotOptimize(surface.characters.data());
  }
}
BENCHMARK(DrawOnRecordingSurface);

void DrawOnQtSurface(benchmark::State& state)
{
  const std::string name = NameFor(state.range(0) != 0);
  velnor::Preview preview;
  QImage image(PanelSize, QImage::Format_RGB32);
  for (auto _ : state)
  {
    velnor::QtDrawingSurface surface(image);
    preview.TimerTimer(surface, {name, nullptr, 4, 20480, 0x400000});
  }
  benchmark::DoNotOptimize(image.bits());
}
BENCHMARK(DrawOnQtSurface)->ArgName("markedUp")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The whole name in one call, in the preview's font at the pen's start; the
// painter is made once, outside the timing.
void WholeLineDrawText(benchmark::State& state)
{
  const QString line = velnor::BytesToQString(NameFor(state.range(0) != 0));
  QImage image(PanelSize, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    const int baseline = 3 + QFontMetrics(font, &image).ascent();
    for (auto _ : state)
    {
      painter.drawText(3, baseline, line);
    }
  }
  benchmark::DoNotOptimize(image.bits());
}
BENCHMARK(WholeLineDrawText)->ArgName("markedUp")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
