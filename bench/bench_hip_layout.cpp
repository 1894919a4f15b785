// link: views Qt6::Widgets
// Redrawing the Layout tab of a hip roof, flush from the wall corners with a last common, as a
// change of spacing or of the layout menu does: the whole DrawHipLayout (outline, jack lines,
// slopes, dimensions, labels, notes) recorded and played into a 1200 x 650 pixel box, which
// then paints it. A 12' run at 6/12 with a 12" overhang and a 16" spacing: 10 hip-end and 10
// main-roof jacks with their labels. Beside it the same with every label shaped again on each
// paint, as the box painted before it kept the labels' glyphs: the ratio in one run.

#include <benchmark/benchmark.h>

#include "bench/support.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

#include "document/document.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "document/memory_panel_fields.h"
#include "drawing/cmetafile.h"
#include "drawing/painter_dc.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "views/draw_hip_layout.h"

namespace {

QApplication& App() { return sparvik_bench::App("bench_hip_layout"); }

void BM_DrawHipLayoutFlushLastCommon(benchmark::State& bench)
{
    App();
    sparvik_bench::ViewDocument view;
    auto& [box, state, panel, prompts, doc] = view;
    box.SetBackColor(0);
    state.RoofType = 1;
    state.m_CurrentTab = 3;
    state.marks.hipLayout = document::HipLayout::CornersFlush;
    state.marks.jackMeasurement = true;
    CRezude& r = *state.Rezude1;
    r.RezudeType(1);
    r.Span(144);
    r.Slope(6);
    r.HipEndSlope(6);
    r.Overhang(12);
    r.Thickness(1.5f);
    r.Depth(7.25f);
    r.HipValThickness(1.5f);
    r.HipValDepth(7.25f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(7.25f);
    r.FasciaHeight(5.5f);
    r.spacing(16);
    r.Calculate();
    panel.chkLastCommon().SetValue(1);
    panel.FtLastCommon().SetValue(150);
    panel.LWSlope(0).SetLeftText("6");
    panel.LWSlope(2).SetLeftText("6");

    for (auto _ : bench) {
        views::DrawHipLayout(doc, r);
        benchmark::DoNotOptimize(box.Snapshot());
    }
    if (!prompts.Messages().empty())
        bench.SkipWithError("DrawHipLayout reported an error");
}

void BM_DrawHipLayoutFlushLastCommonShapingEachPaint(benchmark::State& bench)
{
    drawing::KeepShapedTexts(false);
    BM_DrawHipLayoutFlushLastCommon(bench);
    drawing::KeepShapedTexts(true);
}

} // namespace

BENCHMARK(BM_DrawHipLayoutFlushLastCommon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawHipLayoutFlushLastCommonShapingEachPaint)->Unit(benchmark::kMillisecond);
