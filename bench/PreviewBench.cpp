// One draw of a long name with a tag every few characters, on the recording
// surface (the renderer alone) and on the Qt surface (what a tick costs).
// Budget: the Qt-surface draw in at most 1 ms; a tick comes every 50 ms.

#include "app/QtDrawingSurface.h"
#include "markup/Preview.h"
#include "markup/RecordingSurface.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

std::string LongTaggedName()
{
  const char* tags[] = {"^cff8000", "^b", "^f4", "^a80", "^i", "^B", "^r", "^c00ffcc"};
  std::string name;
  for (int i = 0; name.size() < 255; ++i)
  {
    name += tags[i % 8];
    name += "Sam";
  }
  name.resize(255);
  return name;
}

void DrawOnRecordingSurface(benchmark::State& state)
{
  const std::string name = LongTaggedName();
  velnor::Preview preview;
  for (auto _ : state)
  {
    velnor::RecordingSurface surface;
    preview.TimerTimer(surface, {name, false, 4, 20480, 0x400000});
    benchmark::DoNotOptimize(surface.characters.data());
  }
}
BENCHMARK(DrawOnRecordingSurface);

void DrawOnQtSurface(benchmark::State& state)
{
  const std::string name = LongTaggedName();
  velnor::Preview preview;
  QImage image(545, 25, QImage::Format_RGB32);
  for (auto _ : state)
  {
    velnor::QtDrawingSurface surface(image);
    preview.TimerTimer(surface, {name, false, 4, 20480, 0x400000});
  }
  benchmark::DoNotOptimize(image.bits());
}
BENCHMARK(DrawOnQtSurface)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
