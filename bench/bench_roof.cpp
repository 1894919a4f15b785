// link: roof Qt6::Widgets
// One committed field, as the window runs it: the roof-type driver (or the bay solver),
// the rezude's calculation with both Calculated handlers nested inside it, the write-back
// into the fields and the redraw of the current view, per roof type. The document is the
// window's after start-up (drawing objects on an offscreen drawing box, the fields in
// memory); the views that are not built yet draw nothing.
#include <benchmark/benchmark.h>

#include "bench/support.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

#include "document/document.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "document/memory_panel_fields.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "roof/roof.h"

namespace {

QApplication& App() { return sparvik_bench::App("bench_roof"); }

// The window's document after start-up, its rezudes' events going to the handlers.
struct Window {
    Window()
    {
        document::DocumentState& s = state;
        s.scalefactor = 10;
        picture1.SetTwipsYUp();
        picture1.resize(800, 600);
        s.Picture1 = &picture1;
        document::CreateDrawingObjects(s);
        s.Rezude1 = std::make_unique<CRezude>();
        s.Rezude2 = std::make_unique<CRezude>();
        s.Rezude1->AddCalculatedListener([this] { roof::Rezude1_Calculated(doc); });
        s.Rezude2->AddCalculatedListener([this] { roof::Rezude2_Calculated(doc); });
        for (CRezude* r : {s.Rezude1.get(), s.Rezude2.get()}) {
            r->Slope(8);
            r->Span(144);
            r->Thickness(1.5f);
            r->HipValThickness(1.5f);
            r->Depth(7.25f);
            r->HipValDepth(9.25f);
            r->FasciaHeight(5.5f);
            r->FasciaThickness(1.5f);
            r->Overhang(10.5f);
            r->RidgeDepth(7.25f);
            r->RidgeThickness(1.5f);
            r->spacing(16);
        }
        s.Rezude1->HipEndSlope(12);
        document::WireDrawingObjects(s, picture1);
        s.loaded = true;
        panel.FtSpan(0).SetValue(144);
        panel.FtSpan(2).SetValue(96);
        panel.FtOverhang(0).SetValue(10.5);
        panel.LWSlope(0).SetLeftValue(8);
        panel.LWSlope(2).SetLeftValue(24);
        panel.FTUpperFascia().SetText("5 1/2\"");
    }
    ~Window() { document::DestroyDrawingObjects(state); }

    platform::PictureBox picture1;
    document::DocumentState state;
    document::MemoryPanelFields panel{'.'};
    platform::RecordingPrompts prompts;
    document::Document doc{state, panel, prompts};
};

// The driver for one roof type (the roof-type choice or a project load ends in it).
void BM_CalculateRoof(benchmark::State& bench)
{
    App();
    Window w;
    const auto roofType = static_cast<int32_t>(bench.range(0));
    for (auto _ : bench) {
        w.state.RoofType = roofType;
        roof::CalculateRoof(w.doc, false);
        w.panel.journal.clear();
        w.prompts.Clear();
    }
}
// 0 gable, 1 hip, 12 hip with its own end slope, 4 dual slope (both handlers), 8 dutch hip
// (the bay solver inside the handler), 9 octagon, 10 unequal span valley, 13 gambrel.
BENCHMARK(BM_CalculateRoof)->Arg(0)->Arg(1)->Arg(12)->Arg(4)->Arg(8)->Arg(9)->Arg(10)->Arg(13)->Unit(benchmark::kMicrosecond);

// A bay field left: the solver derives the projection and calculates the bay.
void BM_BayFieldCommitted(benchmark::State& bench)
{
    App();
    Window w;
    w.state.RoofType = 5;
    roof::CalculateRoof(w.doc, false);
    for (auto _ : bench) {
        w.panel.FtProjection().SetText("");
        w.panel.FtFace().SetValue(48);
        w.panel.FtBack().SetValue(96);
        w.panel.FtBayAngle().SetValue(45);
        roof::CalculateBayDimensions(w.doc);
        w.panel.journal.clear();
    }
}
BENCHMARK(BM_BayFieldCommitted)->Unit(benchmark::kMicrosecond);

// The run field of an octagon left: its calculation and the handler.
void BM_OctagonRunCommitted(benchmark::State& bench)
{
    App();
    Window w;
    w.state.RoofType = 9;
    roof::CalculateRoof(w.doc, false);
    for (auto _ : bench) {
        w.state.Rezude1->HipValSpan(0);
        w.state.Rezude1->CalculateOctagon();
        w.panel.journal.clear();
    }
}
BENCHMARK(BM_OctagonRunCommitted)->Unit(benchmark::kMicrosecond);

} // namespace
