// link: appwin Qt6::Widgets
// The Export DXF command on the rezude tab of a common gable with a kneewall and a square tail
// cut: the file dialog answered, the view drawn again (outline, eleven dimensions, notes,
// title, played into a 1200 x 650 pixel box), the writer's header, tables and eleven blocks,
// ExportRezude, the file closed and renamed into place.
// The hip jack layout's export alone (the view drawn once before): a 60' run at 8/12 with a
// 12" overhang, on centre from the hip centre at a 12" spacing: 61 jacks a side with their
// lengths, the writer's header and blocks, the notes, title and table. Beside it, the floor
// it is measured against: the same file's bytes written to the same place in one write.

#include <benchmark/benchmark.h>

#include "bench/support.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/export_commands.h"
#include "dxfwriter/cdxf.h"
#include "export/export_dispatch.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "document/memory_panel_fields.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "views/draw_hip_layout.h"
#include "views/draw_rezude.h"

namespace {

QApplication& App() { return sparvik_bench::App(); }

void BM_ExportDxfCommandKneewallCommon(benchmark::State& bench)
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
    panel.VSTab(0).SetCurrentTab(1);
    QTemporaryDir dir;
    const std::string path = dir.filePath("rezude.dxf").toStdString();

    for (auto _ : bench) {
        prompts.QueueFile(path);
        const bool written =
            app::ExportDxf(doc, [&document = doc, &r] { views::DrawRezude(document, r); }, dir.path().toStdString());
        benchmark::DoNotOptimize(written);
    }
    if (!prompts.Messages().empty())
        bench.SkipWithError("the export reported an error");
}
BENCHMARK(BM_ExportDxfCommandKneewallCommon)->Unit(benchmark::kMillisecond);

// The view of the 60' hip layout, drawn once on a document as the window leaves it.
struct SixtyFootLayout {
    SixtyFootLayout()
    {
        App();
        auto& [box, state, panel, prompts, doc] = view;
        box.SetBackColor(0);
        state.RoofType = 1;
        state.m_CurrentTab = 3;
        state.m_DXF_Textsize = 2;
        state.marks.hipLayout = document::HipLayout::Center;
        CRezude& r = *state.Rezude1;
        r.RezudeType(1);
        r.Span(720);
        r.Slope(8);
        r.Overhang(12);
        r.spacing(12);
        r.Thickness(1.5f);
        r.HipValThickness(1.5f);
        r.Calculate();
        r.HipEndSpan(720);
        r.HipEndOverhang(12);
        r.HipEndSlope(8);
        r.HipAngle1(45);
        r.HipAngle2(45);
        panel.VSTab(0).SetCurrentTab(3);
        panel.LWSlope(0).SetLeftValue(8);
        panel.LWSlope(2).SetLeftValue(8);
        panel.cboSpacing().SetText("12\"");
        views::DrawHipLayout(doc, r);
        path = dir.filePath("layout.dxf").toStdString();
    }

    // The whole export into `path`.
    bool Export()
    {
        dxfwriter::CDxf dxf;
        dxf.Filename = path;
        dxf.TextSize = dxf.DimTextSize = dxf.DimArrowSize = dxf.Above = dxf.Below = dxf.Offset = 2;
        dxf.CreateDXF(view.state.colDimPoints.value_or(dxfwriter::DimPoints{}));
        exporting::ExportView(view.doc, dxf);
        return dxf.CloseDXF();
    }

    sparvik_bench::ViewDocument view;
    QTemporaryDir dir;
    std::string path;
};

void BM_ExportHipLayoutSixtyFootRun(benchmark::State& bench)
{
    SixtyFootLayout layout;
    for (auto _ : bench)
        benchmark::DoNotOptimize(layout.Export());
    bench.counters["bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(layout.path)).size());
    if (!layout.view.prompts.Messages().empty())
        bench.SkipWithError("the view or the export reported an error");
}
BENCHMARK(BM_ExportHipLayoutSixtyFootRun)->Unit(benchmark::kMillisecond);

void BM_WriteHipLayoutSixtyFootRunBytes(benchmark::State& bench)
{
    SixtyFootLayout layout;
    layout.Export();
    QFile file(QString::fromStdString(layout.path));
    if (!file.open(QIODevice::ReadOnly)) {
        bench.SkipWithError("no export to copy");
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    for (auto _ : bench) {
        std::FILE* out = std::fopen(layout.path.c_str(), "wb");
        if (!out || std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out) !=
                        static_cast<std::size_t>(bytes.size())) {
            bench.SkipWithError("the write failed");
            if (out)
                std::fclose(out);
            break;
        }
        std::fclose(out);
    }
    bench.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_WriteHipLayoutSixtyFootRunBytes)->Unit(benchmark::kMillisecond);

} // namespace
