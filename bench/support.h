#pragma once
// What the benchmarks share: the offscreen application, and the window's document as a view
// leaves it: a 1200 x 650 pixel drawing box with the drawing objects wired to it, feet-inch
// units, both rezudes, the fields in memory and the prompts recorded. A benchmark takes the
// parts by name: auto& [box, state, panel, prompts, doc] = view;
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "document/document.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "document/memory_panel_fields.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"

namespace sparvik_bench {

// The application of the program, made by the Qt main of the benchmarks (bench/qt_main.cpp).
inline QApplication& App(const char* = nullptr)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        std::fputs("no QApplication: a benchmark program that uses Qt links bench_qt_main\n", stderr);
        std::abort();
    }
    return *app;
}

struct ViewDocument {
    ViewDocument()
    {
        box.SetTwipsYUp();
        box.resize(1200, 650);
        state.scalefactor = 10;
        state.loaded = true;
        state.MzrConverter1.SetUnits(controls::FractMezur);
        state.Picture3 = &box;
        document::CreateDrawingObjects(state);
        document::WireDrawingObjects(state, box);
        state.Rezude1 = std::make_unique<CRezude>();
        state.Rezude2 = std::make_unique<CRezude>();
    }
    ~ViewDocument() { document::DestroyDrawingObjects(state); }
    ViewDocument(const ViewDocument&) = delete;
    ViewDocument& operator=(const ViewDocument&) = delete;

    platform::PictureBox box;
    document::DocumentState state;
    document::MemoryPanelFields panel{'.'};
    platform::RecordingPrompts prompts;
    document::Document doc{state, panel, prompts};
};

} // namespace sparvik_bench
