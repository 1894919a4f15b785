// link: document
// Opening a project file: the whole file read and checked by the loader (document::ReadProject),
// for a common gable whose section holds notes besides its keys, 1,000 and 10,000 lines long,
// and the largest file a project may be (1 MB). The save of the same file is measured beside
// it (document::ProjectFileBytes: every key written into the file's bytes).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <variant>

#include "document/project_file.h"

namespace {

// The 26 keys every roof type writes, as a common gable of 12 feet saves them.
constexpr const char* kGableKeys =
    "[Settings]\r\nUnits=0\r\nDegrees=0\r\nDegrees0=33.69\r\nDegrees1=\r\nDegrees2=\r\nRezudeType=0\r\n"
    "Slope=8\r\nSpan=144\r\nOverhang=12\r\nHeel=3.5\r\nSeat=3.5\r\nFasciaThickness=1.5\r\nFasciaHeight=5.5\r\n"
    "RidgeThickness=1.5\r\nRidgeDepth=7.25\r\nThickness=1.5\r\nDepth=7.25\r\nHipValThickness=1.5\r\n"
    "HipValDepth=9.25\r\nHeelLocked=0\r\nSeatLocked=1\r\nSquareCutFascia=False\r\nPlumbCutFascia=True\r\n"
    "LevelCutFascia=False\r\nKneewall1=0\r\nKneewall2=0\r\n";

// The project with notes after its keys up to `lines` lines (or up to `bytes` bytes).
std::string Project(std::size_t lines, std::size_t bytes = 0)
{
    std::string file = kGableKeys;
    std::size_t count = 27;
    char note[64];
    while (bytes ? file.size() + 40 < bytes : count < lines) {
        std::snprintf(note, sizeof note, "Note%06zu=checked on site, see sheet 2\r\n", count);
        file += note;
        ++count;
    }
    return file;
}

void BM_ReadProject(benchmark::State& state)
{
    const std::string file = state.range(1) ? Project(0, static_cast<std::size_t>(state.range(1)))
                                            : Project(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto read = document::ReadProject(file);
        if (!std::holds_alternative<document::ProjectFile>(read))
            state.SkipWithError("the project was refused");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadProject)->Args({1000, 0})->Args({10000, 0})->Args({0, 1024 * 1024})->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state)
{
    const std::string file = Project(static_cast<std::size_t>(state.range(0)));
    const document::ProjectEntries entries = {{"Units", "0"},  {"Degrees", "0"}, {"Degrees0", "33.69"},
                                              {"Degrees1", ""}, {"Degrees2", ""}, {"RezudeType", "0"},
                                              {"Slope", "8"},   {"Span", "156"},  {"Overhang", "12"},
                                              {"Heel", "3.5"},  {"Seat", "3.5"},  {"Kneewall1", "0"},
                                              {"Kneewall2", "0"}};
    for (auto _ : state)
        benchmark::DoNotOptimize(document::ProjectFileBytes(file, entries));
}
BENCHMARK(BM_SaveProject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
