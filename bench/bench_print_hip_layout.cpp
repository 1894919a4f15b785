// link: sheets Qt6::Widgets
// Recording the printed hip layout sheet of a large roof, as File > Print does before the page:
// the outline, the jack lines, the point size taken twice around the room for the labels,
// the slope marks, the dimensions, every jack label and the notes, on a canvas turned to a
// Letter printer (the page itself is not printed). A 40' run at 6/12 with a 2' overhang and a
// 12" spacing, on centre from the wall corners with the overhang included: 42 jacks on each
// side, 41 of them labelled (the last is the common).

#include <benchmark/benchmark.h>

#include "bench/support.h"

#include <QApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "document/document.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "document/memory_panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/printer_object.h"
#include "platform/prompts.h"
#include "sheets/print_hip_layout.h"
#include "sheets/sheet_page.h"

namespace {

QApplication& App() { return sparvik_bench::App("bench_print_hip_layout"); }

void BM_RecordHipLayoutSheetLargeRoof(benchmark::State& bench)
{
    App();
    sparvik_bench::ViewDocument view;
    auto& [box, state, panel, prompts, doc] = view;
    state.RoofType = 1;
    state.m_CurrentTab = 3;
    state.m_DrawingWidth = 11000;
    state.marks.hipLayout = document::HipLayout::Corners;
    state.marks.jackMeasurement = true;
    CRezude& r = *state.Rezude1;
    r.RezudeType(1);
    r.Span(480);
    r.Slope(6);
    r.HipEndSlope(6);
    r.Overhang(24);
    r.Thickness(1.5f);
    r.Depth(9.25f);
    r.HipValThickness(1.5f);
    r.HipValDepth(11.25f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(11.25f);
    r.FasciaHeight(5.5f);
    r.spacing(12);
    r.Calculate();
    r.HipEndSpan(480);
    r.HipEndOverhang(24);
    r.HipAngle1(45);
    r.HipAngle2(45);
    r.degrees(static_cast<float>(std::atan(0.5) * 180 / 3.14159265358979));
    r.HipEndDegrees(r.degrees());
    panel.LWSlope(0).SetLeftValue(6);
    panel.LWSlope(2).SetLeftValue(6);
    panel.cboSpacing().SetText("12\"");

    QTemporaryDir dir;
    platform::PrinterObject printer;
    printer.SetOutputFileName(dir.filePath("sheet.pdf").toStdString());
    printer.Printer().setPageSize(QPageSize(QPageSize::Letter));
    printer.Printer().setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    printer.SetScaleHeight(-std::fabs(printer.ScaleHeight()));
    drawing::CMetaFile& meta = *state.m_MetaFile;
    meta.SetCanvas(&printer);
    state.m_SavedDimColor = state.m_dimcolor;

    for (auto _ : bench) {
        if (meta.hmf() > 0)
            meta.MetaDelete();
        meta.SetBackColor(0xFFFFFF);
        meta.MetaCreate("");
        sheets::SheetPage page(doc, sheets::kHipLayoutSheet);
        sheets::RecordHipLayout(page, r);
        meta.MetaClose();
        benchmark::DoNotOptimize(meta.hmf());
    }
    if (!prompts.Messages().empty())
        bench.SkipWithError("the sheet reported an error");
    meta.SetCanvas(&box);
}
BENCHMARK(BM_RecordHipLayoutSheetLargeRoof)->Unit(benchmark::kMillisecond);

} // namespace
