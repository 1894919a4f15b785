// link: views Qt6::Widgets
// Redrawing the rezude tab of a common gable with a kneewall and a square tail cut, as every
// recalculation does: the whole DrawRezude (outline, eleven dimensions, notes, title) recorded
// and played into a 1200 x 650 pixel box, which then paints it.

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
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "views/draw_rezude.h"

namespace {

QApplication& App() { return sparvik_bench::App("bench_draw_rezude"); }

void BM_DrawRezudeKneewallCommon(benchmark::State& bench)
{
    App();
    sparvik_bench::ViewDocument view;
    auto& [box, state, panel, prompts, doc] = view;
    box.SetBackColor(0);
    state.RoofType = 0;
    state.m_CurrentTab = 1;
    state.marks.fasciaCut = document::FasciaCut::Square;
    CRezude& r = *state.Rezude1;
    r.RezudeType(0);
    r.Span(144);
    r.Slope(8);
    r.Overhang(12);
    r.Thickness(1.5f);
    r.Depth(7.25f);
    r.HipValThickness(1.5f);
    r.HipValDepth(7.25f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(7.25f);
    r.FasciaHeight(5.5f);
    r.Kneewall(48);
    r.Calculate();

    for (auto _ : bench) {
        views::DrawRezude(doc, r);
        benchmark::DoNotOptimize(box.Snapshot());
    }
    if (!prompts.Messages().empty())
        bench.SkipWithError("DrawRezude reported an error");
}
BENCHMARK(BM_DrawRezudeKneewallCommon)->Unit(benchmark::kMillisecond);

} // namespace
