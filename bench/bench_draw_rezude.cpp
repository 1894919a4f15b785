// link: views Qt6::Widgets
// Redrawing the rezude tab of a common gable with a kneewall and a square tail cut, as every
// recalculation does: the whole DrawRezude (outline, eleven dimensions, notes, title) recorded
// and played into a 1200 x 650 pixel box, which then paints it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <memory>

#include "document/document.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "document/fake_panel_fields.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "views/draw_rezude.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_draw_rezude";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

void BM_DrawRezudeKneewallCommon(benchmark::State& bench)
{
    App();
    platform::PictureBox box;
    box.SetTwipsYUp();
    box.SetBackColor(0);
    box.resize(1200, 650);
    document::DocumentState state;
    state.scalefactor = 10;
    state.loaded = true;
    state.RoofType = 0;
    state.m_CurrentTab = 1;
    state.marks.fasciaCut = document::FasciaCut::Square;
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.Picture3 = &box;
    document::CreateDrawingObjects(state);
    document::WireDrawingObjects(state, box);
    state.Rezude1 = std::make_unique<CRezude>();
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
    document::FakePanelFields panel{'.'};
    platform::RecordingPrompts prompts;
    document::Document doc{state, panel, prompts};

    for (auto _ : bench) {
        views::DrawRezude(doc, r);
        benchmark::DoNotOptimize(box.Snapshot());
    }
    if (!prompts.Messages().empty())
        bench.SkipWithError("DrawRezude reported an error");
    document::DestroyDrawingObjects(state);
}
BENCHMARK(BM_DrawRezudeKneewallCommon)->Unit(benchmark::kMillisecond);

} // namespace
