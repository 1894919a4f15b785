// link: engine
// The rezude calculations, one benchmark per member kind, with the inputs of a typical
// roof: imperial 8 in 12 on 2x8 rafters, metric 500 in 1000 on 45 x 200.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/angles.h"
#include "engine/rezude.h"

namespace {

void SetUp(CRezude& r, int32_t kind, bool metric)
{
    if (metric) {
        r.Units(1);
        r.Slope(500);
        r.Depth(200);
        r.Span(4000);
        r.Overhang(500);
        r.Thickness(45);
        r.RidgeThickness(45);
        r.HipValDepth(250);
        r.HipValThickness(45);
        r.FasciaHeight(150);
    } else {
        r.Slope(8);
        r.Depth(7.25f);
        r.Span(120);
        r.Overhang(12);
        r.Thickness(1.5f);
        r.RidgeThickness(1.5f);
        r.HipValDepth(9.25f);
        r.HipValThickness(1.5f);
        r.FasciaHeight(5.5f);
    }
    r.spacing(metric ? 600 : 16);
    r.HipEndSlope(metric ? 1000 : 12);
    r.HipValSlope(metric ? 200 : 4);  // the other slope of a gambrel pair
    r.RezudeType(kind);
}

// Arguments: member kind, metric (0 or 1).
void BM_Calculate(benchmark::State& state)
{
    CRezude r;
    SetUp(r, static_cast<int32_t>(state.range(0)), state.range(1) != 0);
    int events = 0;
    r.AddCalculatedListener([&events] { ++events; });
    for (auto _ : state) {
        r.Calculate();
        benchmark::DoNotOptimize(r.Length2());
    }
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_Calculate)
    ->ArgNames({"kind", "metric"})
    ->ArgsProduct({{0, 1, 2, 3, 14, 15, 16, 19, 20}, {0, 1}});

void BM_AngleDistance(benchmark::State& state)
{
    float dx = 0, dy = 0;
    double angle = 0.1;
    for (auto _ : state) {
        engine::AngleDistance(angle, 10.0, dx, dy);
        benchmark::DoNotOptimize(dx);
        benchmark::DoNotOptimize(dy);
        angle += 1e-6;
    }
}
BENCHMARK(BM_AngleDistance);

} // namespace
