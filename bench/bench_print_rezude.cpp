// link: appwin Qt6::Widgets
// Printing the rezude sheet of a hip to a PDF file, as File > Print does: the whole command
// (set-up, the sheet's drawing with its dimensions, notes and bevel sketch, header, title,
// table, playing the drawing onto the page) and the file written.

#include <benchmark/benchmark.h>

#include "bench/support.h"

#include <QApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "app/print_command.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "document/memory_panel_fields.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/printer_object.h"
#include "platform/prompts.h"

namespace {

QApplication& App() { return sparvik_bench::App("bench_print_rezude"); }

void BM_PrintHipRezudeToPdf(benchmark::State& bench)
{
    App();
    sparvik_bench::ViewDocument view;
    auto& [box, state, panel, prompts, doc] = view;
    state.RoofType = 1;
    state.m_CurrentTab = 2;
    state.marks.fasciaCut = document::FasciaCut::Square;
    CRezude& r = *state.Rezude1;
    r.RezudeType(1);
    r.Span(144);
    r.Slope(8);
    r.Overhang(12);
    r.Thickness(1.5f);
    r.Depth(7.25f);
    r.HipValThickness(1.5f);
    r.HipValDepth(9.25f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(9.25f);
    r.FasciaHeight(5.5f);
    r.Calculate();
    panel.FtSpan(0).SetText("12'");
    panel.FtOverhang(0).SetText("1'");
    panel.LWSlope(0).SetLeftValue(8);
    panel.LWSlope(2).SetLeftValue(8);
    panel.VSTab(0).SetCurrentTab(2);

    QTemporaryDir dir;
    platform::PrinterObject printer;
    printer.SetOutputFileName(dir.filePath("sheet.pdf").toStdString());
    printer.Printer().setPageSize(QPageSize(QPageSize::Letter));
    printer.Printer().setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);

    for (auto _ : bench)
        app::PrintCommand(doc, printer);
    if (!prompts.Messages().empty())
        bench.SkipWithError("the print reported an error");
}
BENCHMARK(BM_PrintHipRezudeToPdf)->Unit(benchmark::kMillisecond);

} // namespace
