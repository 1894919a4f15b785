// link: appwin Qt6::Widgets
// Printing the rezude sheet of a hip to a PDF file, as File > Print does: the whole command
// (set-up, the sheet's drawing with its dimensions, notes and bevel sketch, header, title,
// table, playing the drawing onto the page) and the file written.

#include <benchmark/benchmark.h>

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
#include "document/fake_panel_fields.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/printer_object.h"
#include "platform/prompts.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_print_rezude";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

void BM_PrintHipRezudeToPdf(benchmark::State& bench)
{
    App();
    platform::PictureBox box;
    box.SetTwipsYUp();
    box.resize(1200, 650);
    document::DocumentState state;
    state.scalefactor = 10;
    state.loaded = true;
    state.RoofType = 1;
    state.m_CurrentTab = 2;
    state.marks.fasciaCut = document::FasciaCut::Square;
    state.MzrConverter1.SetUnits(controls::FractMezur);
    state.Picture3 = &box;
    document::CreateDrawingObjects(state);
    document::WireDrawingObjects(state, box);
    state.Rezude1 = std::make_unique<CRezude>();
    state.Rezude2 = std::make_unique<CRezude>();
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
    document::FakePanelFields panel{'.'};
    panel.FtSpan(0).SetText("12'");
    panel.FtOverhang(0).SetText("1'");
    panel.LWSlope(0).SetLeftValue(8);
    panel.LWSlope(2).SetLeftValue(8);
    panel.VSTab(0).SetCurrentTab(2);
    platform::RecordingPrompts prompts;
    document::Document doc{state, panel, prompts};

    QTemporaryDir dir;
    platform::PrinterObject printer;
    printer.SetOutputFileName(dir.filePath("sheet.pdf").toStdString());
    printer.Printer().setPageSize(QPageSize(QPageSize::Letter));
    printer.Printer().setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);

    for (auto _ : bench)
        app::PrintCommand(doc, printer);
    if (!prompts.Messages().empty())
        bench.SkipWithError("the print reported an error");
    document::DestroyDrawingObjects(state);
}
BENCHMARK(BM_PrintHipRezudeToPdf)->Unit(benchmark::kMillisecond);

} // namespace
