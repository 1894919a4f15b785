// link: mezurcore
#include <benchmark/benchmark.h>

#include <string>

#include "controls/core/mzr_converter.h"

// Reading a typical feet-inch text with a fraction.
static void BM_Mezur2Inch_FeetInch(benchmark::State& state)
{
    const controls::MzrConverter c('.');
    const std::string typed = "5'-6 1/2\"";
    for (auto _ : state) {
        std::string text = typed;
        benchmark::DoNotOptimize(c.Mezur2Inch(text));
    }
}
BENCHMARK(BM_Mezur2Inch_FeetInch);

// Writing a length as feet, inches and sixteenths.
static void BM_Inch2Mezur_FeetInch(benchmark::State& state)
{
    const controls::MzrConverter c('.');
    double value = 66.53;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(c.Inch2Mezur(value));
    }
}
BENCHMARK(BM_Inch2Mezur_FeetInch);

// Writing in decimal inches goes through the number pattern.
static void BM_Inch2Mezur_DecInch(benchmark::State& state)
{
    controls::MzrConverter c('.');
    c.SetUnits(controls::DecInch);
    double value = 66.123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(c.Inch2Mezur(value));
    }
}
BENCHMARK(BM_Inch2Mezur_DecInch);
