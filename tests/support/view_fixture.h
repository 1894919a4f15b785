#pragma once
// ViewFixture: a document as the main window has it right after start-up on an empty
// settings store (imperial), without the window, for the tests of views, sheets, exports and
// solvers:
//
// - `state`: the start-up values (SlopeDenominator 12, scalefactor 10, the stored colour,
//   spacing, increment and DXF defaults, loaded True, the hip layout from the wall corners
//   with overhangs equal and jack measurement on, slopes as rise over run); Rezude1 and
//   Rezude2 created, Rezude1 with the start values (a 144" run of 2x8 with a 10 1/2"
//   overhang) and calculated, both with the 16" spacing; MzrConverter1 in feet and inches.
// - the three drawing objects wired as start-up wires them, m_MetaFile playing into
//   `Picture1` (400 x 300 pixels, one twip a unit with y up, black); `Picture3` alike
//   (600 x 400 pixels). ShowTab(n) chooses the box as the view-tab switch does.
// - `panel`: the input fields in memory, with what start-up writes into them (the kneewall
//   texts and the spacing); a test sets the fields its routine reads.
// - `prompts`: records every message; `doc` hands all of it to a routine.
//
// Needs a QApplication (the Qt test main provides one on the offscreen platform).

#include <gtest/gtest.h>

#include <memory>

#include "document/dimension_context.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/drawing_objects.h"
#include "document/memory_panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"

namespace sparvik_test {

class ViewFixture : public ::testing::Test {
protected:
    ViewFixture()
    {
        document::DocumentState& s = state;
        s.scalefactor = 10;
        s.SlopeDenominator = 12;
        s.m_CtlBackColor = 0;
        s.m_CtlForeColor = 0xFFFF;
        s.m_CtlCalcColor = 0xFF;
        s.m_MetricSpacing = 400;
        s.g_increment = 0.25f;
        s.g_metricincrement = 0.25f;
        s.marks.hipLayout = document::HipLayout::Corners;
        s.marks.overhangsEqual = true;
        s.marks.jackMeasurement = true;

        for (platform::PictureBox* box : {&Picture1, &Picture3}) {
            box->SetTwipsYUp();
            box->SetBackColor(static_cast<uint32_t>(s.m_BackColor));
        }
        Picture1.resize(400, 300);
        Picture3.resize(600, 400);
        s.Picture1 = &Picture1;
        s.Picture3 = &Picture3;
        document::CreateDrawingObjects(s);

        s.Rezude1 = std::make_unique<CRezude>();
        s.Rezude2 = std::make_unique<CRezude>();
        CRezude& r1 = *s.Rezude1;
        r1.OverhangsEqual(true);
        r1.RezudeType(0);
        r1.Span(144);
        r1.Thickness(1.5f);
        r1.HipValThickness(1.5f);
        r1.Depth(7.25f);
        r1.HipValDepth(7.25f);
        r1.FasciaHeight(5.5f);
        r1.FasciaThickness(1.5f);
        r1.Overhang(10.5f);
        r1.RidgeDepth(7.25f);
        r1.RidgeThickness(1.5f);
        r1.Calculate();

        document::WireDrawingObjects(s, Picture1);
        s.loaded = true;
        panel.FtKneewall(0).SetText("0");
        panel.FtKneewall(1).SetText("0");
        s.MzrConverter1.SetUnits(controls::FractInch);
        panel.cboSpacing().SetText(s.MzrConverter1.Inch2Mezur(static_cast<double>(s.m_Spacing)));
        s.Rezude1->spacing(s.m_Spacing);
        s.Rezude2->spacing(s.m_Spacing);
        s.MzrConverter1.SetUnits(controls::FractMezur);
        panel.journal.clear();
    }

    // As the view-tab switch: the tab becomes current and m_MetaFile plays into Picture1
    // (Design) or Picture3 (every other tab), which is cleared.
    void ShowTab(int tab)
    {
        state.m_CurrentTab = static_cast<int16_t>(tab);
        platform::PictureBox& box = tab == 0 ? Picture1 : Picture3;
        Meta().SetCanvas(&box);
        box.Cls();
        panel.VSTab(0).SetCurrentTab(tab);
    }

    drawing::CMetaFile& Meta() { return *state.m_MetaFile; }
    drawing::CDrawFX& DrawFX() { return *state.m_DrawFX; }
    drawing::CTextFX& TextFX() { return *state.m_TextFX; }
    drawing::DimensionContext Dimensions() { return document::MakeDimensionContext(state, prompts); }

    // The boxes outlive the drawing objects that play into them.
    platform::PictureBox Picture1;
    platform::PictureBox Picture3;
    document::DocumentState state;
    document::MemoryPanelFields panel{'.'};
    platform::RecordingPrompts prompts;
    document::Document doc{state, panel, prompts};
};

} // namespace sparvik_test
