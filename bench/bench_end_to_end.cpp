// link: appwin Qt6::Widgets
// The program as a carpenter uses it, through the real main window after its start-up: a
// field committed to the redrawn view on the largest roof of each family, then on every view
// tab of every roof type at a 60' run and on the hip layout at 160', the largest sheet printed
// to a PDF file, the largest view exported to DXF, and a project saved and opened.
// (Start-up to the first drawn view is bench_mainwindow's BM_StartUpToFirstView.)
#include <benchmark/benchmark.h>

#include "bench/main_window.h"

#include <QApplication>

#include <algorithm>
#include <string>

#include "app/frm_document.h"
#include "controls/mzr_text.h"
#include "document/document_state.h"
#include "platform/picture_box.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/tab_strip.h"
#include "platform/printer_object.h"
#include "platform/prompts.h"

namespace {

// Roof types as the list names them, and the family's largest roof: its run, or for the bay
// the face of a bay on a 16' back at 45 degrees (the field the benchmark commits).
struct Roof {
    const char* type;
    const char* length;
    const char* other; // a second length for the same field, so every commit changes the roof
    int tab;           // the view tab shown while the field is committed
    bool bay = false;
    const char* run2 = nullptr; // typed into FtSpan(2): the long valley before, the dutch run after
    bool run2After = false;
};

constexpr Roof kCommonGable{"Common Gable", "30'", "29'-11 1/2\"", 1};
constexpr Roof kHip{"Hip", "30'", "29'-11 1/2\"", 3}; // the jack layout
constexpr Roof kBay{"Bay Roof", "8'", "7'-11 1/2\"", 0, true};
constexpr Roof kGambrel{"Gambrel Roof", "30'", "29'-11 1/2\"", 0};

// The main window after start-up, with the roof chosen as the benchmarks want it.
struct Window : sparvik_bench::MainWindow {
    void Choose(const Roof& roof)
    {
        input::ComboBox& list = Panel().cboType();
        const int position = list.findText(QString::fromUtf8(roof.type));
        list.setCurrentIndex(position);
        emit list.activated(position);
        if (roof.bay) {
            Panel().FtBack().SetText(QStringLiteral("16'"));
            Panel().FtBack_LostFocus();
            Panel().FtBayAngle().SetText(QStringLiteral("45"));
            Panel().FtBayAngle_LostFocus();
        }
        if (roof.run2 && !roof.run2After)
            CommitRun2(roof);
        Commit(roof, roof.length);
        if (roof.run2 && roof.run2After)
            CommitRun2(roof);
        if (std::string(roof.type) == "Hip") {
            input::ComboBox& spacing = Panel().cboSpacing();
            spacing.SetListIndex(spacing.findText(QStringLiteral("12\""), Qt::MatchStartsWith));
            Panel().cboSpacing_LostFocus();
        }
        w->viewTabs()->SetCurrentTab(roof.tab);
        QApplication::processEvents();
    }

    void CommitRun2(const Roof& roof)
    {
        Panel().FtSpan(2).SetText(QString::fromUtf8(roof.run2));
        Panel().FtSpan_LostFocus(2);
    }

    // The length typed and the field left, as the panel commits it.
    void Commit(const Roof& roof, const char* length)
    {
        if (roof.bay) {
            Panel().FtFace().SetText(QString::fromUtf8(length));
            Panel().FtFace_LostFocus();
            return;
        }
        Panel().FtSpan(0).SetText(QString::fromUtf8(length));
        Panel().FtSpan_LostFocus(0);
    }
};

// A run committed (alternating, so every commit changes the roof) until the drawing box
// has painted the redrawn view.
void BM_FieldCommitToRedrawnView(benchmark::State& bench, const Roof& roof)
{
    Window window;
    if (!window.ok) {
        bench.SkipWithError("start-up failed");
        return;
    }
    window.Choose(roof);
    QWidget* box = window.ViewBox();
    sparvik_bench::PaintWatch watch;
    box->installEventFilter(&watch);
    const char* lengths[] = {roof.other, roof.length};
    int i = 0;
    for (auto _ : bench) {
        watch.painted = false;
        window.Commit(roof, lengths[i++ % 2]);
        if (!watch.WaitForPaint()) {
            bench.SkipWithError("the view was not painted again");
            break;
        }
    }
    box->removeEventFilter(&watch);
    if (const auto messages = window.prompts.Messages(); !messages.empty()) {
        static std::string shown;
        shown = "a message was shown: " + messages.front().title + ": " + messages.front().text;
        bench.SkipWithError(shown.c_str());
    }
}
BENCHMARK_CAPTURE(BM_FieldCommitToRedrawnView, CommonGable, kCommonGable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FieldCommitToRedrawnView, HipLayout12, kHip)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FieldCommitToRedrawnView, Bay, kBay)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FieldCommitToRedrawnView, Gambrel, kGambrel)->Unit(benchmark::kMillisecond);

// Every view tab of every roof type at a 60' run (the bay: the 8' face on a 16' back), and the
// hip layout at 160'. A roof type, the number of its view tabs, the long run it needs.
struct RoofTabs {
    const char* type;
    int tabs;
    const char* run2 = nullptr;
    bool run2After = false;
    bool bay = false;
};
constexpr RoofTabs kEveryRoof[] = {
    {"Common Gable", 2},        {"Common Shed", 2},           {"Dual Slope", 3},
    {"Hip", 4},                 {"Valley", 2},                {"Unequal Span Valley", 3, "80'"},
    {"Bay Roof", 5, nullptr, false, true}, {"Dutch Hip", 5, "15'", true}, {"Blind Valley", 4},
    {"Octagon", 4},             {"Gambrel Roof", 3},
};

const bool kEveryTabRegistered = [] {
    for (const RoofTabs& r : kEveryRoof) {
        for (int tab = 0; tab < r.tabs; ++tab) {
            const Roof roof = r.bay ? Roof{r.type, "8'", "7'-11 1/2\"", tab, true}
                                    : Roof{r.type, "60'", "59'-11 1/2\"", tab, false, r.run2, r.run2After};
            std::string name = std::string("BM_FieldCommitToRedrawnView60/") + r.type + "/" + std::to_string(tab);
            name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
            benchmark::RegisterBenchmark(name.c_str(), BM_FieldCommitToRedrawnView, roof)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("BM_FieldCommitToRedrawnView160/Hip/3", BM_FieldCommitToRedrawnView,
                                 Roof{"Hip", "160'", "159'-11 1/2\"", 3})
        ->Unit(benchmark::kMillisecond);
    return true;
}();

// File > Print of the largest sheet: the hip jack layout of a 30' run at 12" spacing.
void BM_PrintLargestSheetToPdf(benchmark::State& bench)
{
    Window window;
    if (!window.ok) {
        bench.SkipWithError("start-up failed");
        return;
    }
    window.Choose(kHip);
    window.w->Printer().SetOutputFileName(window.folders.filePath("layout.pdf").toStdString());
    for (auto _ : bench)
        window.w->mnuFilePrint_Click();
    if (!window.prompts.Messages().empty())
        bench.SkipWithError("the print reported an error");
}
BENCHMARK(BM_PrintLargestSheetToPdf)->Unit(benchmark::kMillisecond);

// File > Export DXF of the same view, the file dialog answered each time.
void BM_ExportLargestViewToDxf(benchmark::State& bench)
{
    Window window;
    if (!window.ok) {
        bench.SkipWithError("start-up failed");
        return;
    }
    window.Choose(kHip);
    const std::string path = window.folders.filePath("layout.dxf").toStdString();
    for (auto _ : bench) {
        window.prompts.QueueFile(path);
        window.w->mnuFileExportDXF_Click();
    }
    if (!window.prompts.Messages().empty())
        bench.SkipWithError("the export reported an error");
}
BENCHMARK(BM_ExportLargestViewToDxf)->Unit(benchmark::kMillisecond);

// The project of the largest hip saved, then opened again (the whole load and redraw).
void BM_SaveProject(benchmark::State& bench)
{
    Window window;
    if (!window.ok) {
        bench.SkipWithError("start-up failed");
        return;
    }
    window.Choose(kHip);
    const std::string path = window.folders.filePath("hip.rft").toStdString();
    for (auto _ : bench)
        if (!window.w->SaveRezude(path))
            bench.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& bench)
{
    Window window;
    if (!window.ok) {
        bench.SkipWithError("start-up failed");
        return;
    }
    window.Choose(kHip);
    const std::string path = window.folders.filePath("hip.rft").toStdString();
    if (!window.w->SaveRezude(path)) {
        bench.SkipWithError("the save failed");
        return;
    }
    for (auto _ : bench)
        if (!window.w->LoadRezude(path))
            bench.SkipWithError("the load failed");
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

} // namespace
