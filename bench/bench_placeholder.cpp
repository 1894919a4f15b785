// link: common
#include <benchmark/benchmark.h>
#include "common/twips.h"
// Times one conversion of a constant 1440 twips to pixels.
static void BM_Twips(benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(common::TwipsToPixels(1440.0)); }
BENCHMARK(BM_Twips);
