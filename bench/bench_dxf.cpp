// link: dexlin
// One whole DXF export: 100 dimension records (100 blocks), 1,000 lines and the 100
// dimension entities that name the blocks, written to a scratch file and closed. Beside it,
// the coordinate and size texts alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "dxfwriter/cdxf.h"
#include "dxfwriter/group_writer.h"

namespace {

// Each record is a flat run of 37 items: eight groups of four coordinates, then two coordinates, a
// text, 0 or 90 and a letter, with nothing marking where one record ends. A count of 100 gives
// 3,700 items.
dxfwriter::DimPoints MakeDimPoints(int count)
{
    dxfwriter::DimPoints items;
    for (int d = 0; d < count; ++d) {
        const double x = d * 12.25;
        // For d = 2 and s = 1, x is 24.5 and the group is 25, -3.125, 35, -3.
        for (int s = 0; s < 8; ++s) {
            items.push_back(x + s * 0.5);
            items.push_back(-3.0 - s * 0.125);
            items.push_back(x + s * 0.5 + 10.0);
            items.push_back(-3.0);
        }
        items.push_back(x + 5.0);
        items.push_back(-2.5);
        items.push_back(std::string("1'-") + std::to_string(d % 12) + " 3/4\"");
        items.push_back(d % 2 == 0 ? 0.0 : 90.0);
        items.push_back(std::string("C"));
    }
    return items;
}

void BM_DxfExport(benchmark::State& state)
{
    // Made once before the loop, so building the input is not timed.
    const dxfwriter::DimPoints points = MakeDimPoints(100);
    const std::string path =
        (std::filesystem::temp_directory_path() / "sparvik-bench-dxf.dxf").string();
    for (auto _ : state) {
        // A new writer each pass, closed inside the loop, puts the whole export from creation to
        // close in the measured time.
        dxfwriter::CDxf dxf;
        dxf.Filename = path;
        dxf.CreateDXF(points);
        for (int k = 0; k < 1000; ++k) {
            const float x = static_cast<float>(k) * 1.37f;
            dxf.DXFLine(x, 0.5f * x, x + 12.125f, -0.333f * x);
        }
        // The number is reset here and steps once per dimension, keeping the 100 entities in step
        // with the 100 records.
        dxf.DimSeqNum_Reset();
        for (int k = 0; k < 100; ++k) {
            const float x = static_cast<float>(k) * 12.25f;
            // Over k = 0 to 99 this makes 34 horizontal, 33 vertical and 33 aligned dimensions.
            if (k % 3 == 0) {
                dxf.DimHorizontal(x, 0, x + 10, 0, -3);
            } else if (k % 3 == 1) {
                dxf.DimVertical(x, 0, x, 10, x - 3);
            } else {
                dxf.DimAligned(x, 0, x + 10, 5, x + 4, 6);
            }
            dxf.DimSeqNum_Increment();
        }
        dxf.CloseDXF();
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations());
}

// 1,024 Single coordinates of a drawing up to 100' across, in both number forms.
void BM_FixedText(benchmark::State& state)
{
    // The fixed seed repeats the same values from run to run.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> inches(-1200.0f, 1200.0f);
    std::vector<dxfwriter::VarNumber> values;
    for (int i = 0; i < 1024; ++i) {
        values.emplace_back(inches(random));
    }
    char text[dxfwriter::form::kMaxFixedText];
    for (auto _ : state) {
        for (const dxfwriter::VarNumber& v : values) {
            benchmark::DoNotOptimize(dxfwriter::form::FixedText(v, 2, 2, text));
            benchmark::DoNotOptimize(dxfwriter::form::FixedText(v, 1, 4, text));
        }
    }
    // Two texts per value make 2,048 items a pass.
    state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(values.size()));
}

} // namespace

BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedText)->Unit(benchmark::kMicrosecond);
