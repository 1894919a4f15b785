// link: appwin Qt6::Widgets
// The hip layout at growing runs, through the real main window after its start-up, to show
// whether its cost grows with the jacks alone: a run committed to the painted Layout tab, the
// tab printed to a PDF file, and exported to DXF. A plain hip at 6/12 with no overhang; the
// arguments are the run and the spacing in inches: 20', 60', 160' and 640' at 12" (20 to 640
// jacks a side), then 16384 and 32767 jacks a side at 3" (the most the panel takes). The
// counter per_jack is an iteration's CPU time over the jacks a side.
#include <benchmark/benchmark.h>

#include "bench/main_window.h"

#include <QApplication>
#include <QString>

#include <cstdint>
#include <string>

#include "app/frm_document.h"
#include "controls/mzr_text.h"
#include "input/input_panel.h"
#include "input/panel_controls.h"
#include "input/tab_strip.h"
#include "platform/printer_object.h"
#include "platform/prompts.h"

namespace {

constexpr int kLayoutTab = 3;

// A run in whole inches as the panel takes it typed ("98301\""), or half an inch shorter.
QString RunText(int64_t inches, bool halfShorter)
{
    return halfShorter ? QStringLiteral("%1 1/2\"").arg(inches - 1) : QStringLiteral("%1\"").arg(inches);
}

struct LayoutWindow : sparvik_bench::MainWindow {
    // The hip with no overhang at `run` and `spacing`, its Layout tab shown; false, with the
    // benchmark skipped, where the window did not take it.
    bool Show(benchmark::State& bench, int64_t run, int64_t spacing)
    {
        if (!ok) {
            bench.SkipWithError("start-up failed");
            return false;
        }
        input::ComboBox& list = Panel().cboType();
        const int position = list.findText(QStringLiteral("Hip"));
        list.setCurrentIndex(position);
        emit list.activated(position);
        Panel().FtOverhang(0).SetText(QStringLiteral("0\""));
        Panel().FtOverhang_LostFocus(0);
        CommitRun(run, false);
        Panel().cboSpacing().SetText(QStringLiteral("%1\"").arg(spacing));
        Panel().cboSpacing_LostFocus();
        w->viewTabs()->SetCurrentTab(kLayoutTab);
        QApplication::processEvents();
        if (!NoMessage(bench))
            return false;
        if (w->state().m_CurrentTab != kLayoutTab) {
            bench.SkipWithError("the Layout tab was not shown");
            return false;
        }
        return true;
    }

    void CommitRun(int64_t run, bool halfShorter)
    {
        Panel().FtSpan(0).SetText(RunText(run, halfShorter));
        Panel().FtSpan_LostFocus(0);
    }

    // False, with the benchmark skipped, where the window showed a message.
    bool NoMessage(benchmark::State& bench)
    {
        const auto messages = prompts.Messages();
        if (messages.empty())
            return true;
        static std::string shown;
        shown = "a message was shown: " + messages.front().title + ": " + messages.front().text;
        bench.SkipWithError(shown.c_str());
        return false;
    }
};

void PerJack(benchmark::State& bench)
{
    bench.counters["per_jack"] =
        benchmark::Counter(static_cast<double>(bench.range(0) / bench.range(1)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The run committed (half an inch shorter every other time, so each commit changes the roof)
// until the drawing box has painted the redrawn layout. Both roofs are drawn once first, as
// a carpenter trying lengths has: the figures are those of a redraw, not of a first drawing.
void BM_HipLayoutRunCommitToPaintedView(benchmark::State& bench)
{
    LayoutWindow window;
    if (!window.Show(bench, bench.range(0), bench.range(1)))
        return;
    QWidget* box = window.ViewBox();
    sparvik_bench::PaintWatch watch;
    box->installEventFilter(&watch);
    bool halfShorter = false;
    auto commit = [&] {
        watch.painted = false;
        halfShorter = !halfShorter;
        window.CommitRun(bench.range(0), halfShorter);
        return watch.WaitForPaint();
    };
    if (!commit() || !commit()) {
        bench.SkipWithError("the view was not painted again");
        return;
    }
    for (auto _ : bench) {
        if (!commit()) {
            bench.SkipWithError("the view was not painted again");
            break;
        }
    }
    box->removeEventFilter(&watch);
    if (window.NoMessage(bench))
        PerJack(bench);
}

// File > Print of the Layout tab to a PDF file.
void BM_HipLayoutPrintToPdf(benchmark::State& bench)
{
    LayoutWindow window;
    if (!window.Show(bench, bench.range(0), bench.range(1)))
        return;
    window.w->Printer().SetOutputFileName(window.folders.filePath("layout.pdf").toStdString());
    window.w->mnuFilePrint_Click(); // the sheet's texts measured once, as for a redraw
    for (auto _ : bench)
        window.w->mnuFilePrint_Click();
    if (window.NoMessage(bench))
        PerJack(bench);
}

// File > Export DXF of the Layout tab, the file dialog answered each time.
void BM_HipLayoutExportDxf(benchmark::State& bench)
{
    LayoutWindow window;
    if (!window.Show(bench, bench.range(0), bench.range(1)))
        return;
    const std::string path = window.folders.filePath("layout.dxf").toStdString();
    window.prompts.QueueFile(path);
    window.w->mnuFileExportDXF_Click(); // the texts measured once, as for a redraw
    for (auto _ : bench) {
        window.prompts.QueueFile(path);
        window.w->mnuFileExportDXF_Click();
    }
    if (window.NoMessage(bench))
        PerJack(bench);
}

// Runs and spacings in inches.
void Runs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"run", "oc"});
    for (const int64_t feet : {20, 60, 160, 640})
        b->Args({feet * 12, 12});
    b->Args({16384 * 3, 3});
    b->Args({32767 * 3, 3});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_HipLayoutRunCommitToPaintedView)->Apply(Runs);
BENCHMARK(BM_HipLayoutPrintToPdf)->Apply(Runs);
BENCHMARK(BM_HipLayoutExportDxf)->Apply(Runs);
