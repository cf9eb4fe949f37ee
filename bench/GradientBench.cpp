// The gradient tool on the longest names it meets: the exact search over a
// name of a config's 255 bytes in Enemy Territory's 32 colours, and a Serious
// Sam name that must go in coarser steps to fit its profile.

#include "studio/NameGradient.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{

using namespace velnor;

std::string Letters(std::size_t count)
{
  std::string name;
  for (std::size_t i = 0; i < count; ++i)
  {
    name += static_cast<char>('a' + i % 26);
  }
  return name;
}

void Lay(benchmark::State& state, Game game, std::size_t letters, std::size_t budget)
{
  const std::string name = Letters(letters);
  const GradientRequest request{.game = game,
                                .gradient = *PresetGradient(GradientPreset::Rainbow, game, false),
                                .budget = budget};
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(ApplyGradient(request, name));
  }
}

// 127 letters leave room for 64 codes: the most work of any length.
void BM_EnemyTerritory255Bytes(benchmark::State& state)
{
  Lay(state, Game::EnemyTerritory, 127, 255);
}
BENCHMARK(BM_EnemyTerritory255Bytes)->Unit(benchmark::kMillisecond);

void BM_Quake3ArenaServerBudget(benchmark::State& state)
{
  Lay(state, Game::Quake3Arena, 25, 35);
}
BENCHMARK(BM_Quake3ArenaServerBudget)->Unit(benchmark::kMicrosecond);

void BM_SeriousSamCoarseSteps(benchmark::State& state)
{
  Lay(state, Game::SeriousSam, 100, 255);
}
BENCHMARK(BM_SeriousSamCoarseSteps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
