// link: engine
// The rezude calculations, one benchmark per member kind, with the inputs of a typical
// roof: imperial 8 in 12 on 2x8 rezudes, metric 500 in 1000 on 45 x 200.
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

// A bay of angle 45, back 96, face 48, projection 24 (metric: 2400, 1200, 600), with the
// runs the bay solver gives it.
void SetUpBay(CRezude& r, bool metric)
{
    const float u = metric ? 1000.0f : 12.0f;
    const float scale = metric ? 25.0f : 1.0f;
    r.m_BayAngle = 45;
    r.m_Back = 96 * scale;
    r.m_Face = 48 * scale;
    r.m_Projection = 24 * scale;
    r.R36 = u * 1.4142135f;
    r.R37 = u * 1.0823922f;
    r.R30 = 33.941125f * scale;
    r.R31 = r.m_Back - 2 * r.R30;
    r.RidgeDepth(metric ? 200 : 7.25f);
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

// Every member kind with the slope changed before every call, so nothing worked out for one
// slope can be kept for the next call; each kind runs the routine the program calls for it
// (the octagon's and the bay's as the benchmarks below set them up). Arguments: member kind,
// metric (0 or 1).
void BM_CalculateNewSlope(benchmark::State& state)
{
    CRezude r;
    const int32_t kind = static_cast<int32_t>(state.range(0));
    const bool metric = state.range(1) != 0;
    SetUp(r, kind, metric);
    const bool octagon = kind == 9 || kind == 18;
    const bool bay = kind >= 10 && kind <= 13;
    if (bay)
        SetUpBay(r, metric);
    const float slopes[2] = {metric ? 500.0f : 8.0f, metric ? 510.0f : 8.5f};
    int i = 0;
    for (auto _ : state) {
        r.Slope(slopes[i++ & 1]);
        if (octagon) {
            r.HipValSpan(0);
            r.CalculateOctagon();
        } else if (bay) {
            r.CalculateBay();
        } else {
            r.Calculate();
        }
        benchmark::DoNotOptimize(r.Length2());
    }
}
BENCHMARK(BM_CalculateNewSlope)
    ->ArgNames({"kind", "metric"})
    ->ArgsProduct({{0, 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20}, {0, 1}});

// The bastard hip both ways (Calculate above runs the plain way for kind 16). Arguments:
// equal overhangs (0 or 1), metric (0 or 1).
void BM_CalculateBastardHip(benchmark::State& state)
{
    CRezude r;
    const bool metric = state.range(1) != 0;
    SetUp(r, 16, metric);
    r.HipEndSlope(metric ? 750 : 10);
    r.OverhangsEqual(state.range(0) != 0);
    for (auto _ : state) {
        r.CalculateBastardHip();
        benchmark::DoNotOptimize(r.Length2());
    }
}
BENCHMARK(BM_CalculateBastardHip)
    ->ArgNames({"equal", "metric"})
    ->ArgsProduct({{0, 1}, {0, 1}});

// Arguments: member kind (9 hip, 18 longest jack), metric (0 or 1).
void BM_CalculateOctagon(benchmark::State& state)
{
    CRezude r;
    SetUp(r, static_cast<int32_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        r.HipValSpan(0);
        r.CalculateOctagon();
        benchmark::DoNotOptimize(r.Length2());
    }
}
BENCHMARK(BM_CalculateOctagon)
    ->ArgNames({"kind", "metric"})
    ->ArgsProduct({{9, 18}, {0, 1}});

// The bay of SetUpBay. Arguments: member kind (10 to 13), metric (0 or 1).
void BM_CalculateBay(benchmark::State& state)
{
    CRezude r;
    const bool metric = state.range(1) != 0;
    SetUp(r, static_cast<int32_t>(state.range(0)), metric);
    SetUpBay(r, metric);
    for (auto _ : state) {
        r.CalculateBay();
        benchmark::DoNotOptimize(r.HipLength2());
    }
}
BENCHMARK(BM_CalculateBay)
    ->ArgNames({"kind", "metric"})
    ->ArgsProduct({{10, 11, 12, 13}, {0, 1}});

// Both gambrel rezudes on a purlin (Calculate above runs them on a wall). Arguments:
// member kind (19 bottom, 20 top), metric (0 or 1).
void BM_CalculateGambrelPurlin(benchmark::State& state)
{
    CRezude r;
    SetUp(r, static_cast<int32_t>(state.range(0)), state.range(1) != 0);
    r.Purlins(true);
    for (auto _ : state) {
        r.Calculate();
        benchmark::DoNotOptimize(r.m_PurlinCut);
    }
}
BENCHMARK(BM_CalculateGambrelPurlin)
    ->ArgNames({"kind", "metric"})
    ->ArgsProduct({{19, 20}, {0, 1}});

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
