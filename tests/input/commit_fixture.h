#pragma once
// The panel with its rezudes calculated as the window calculates them: each rezude's
// Calculated event runs the window's handler (results written back into the fields, the view
// redrawn on the fixture's drawing box) and is counted. The first rezude holds start-up's
// values (a 12' run of 2x8 with a 10 1/2" overhang), calculated; the spin steps are 0.25.

#include <cmath>
#include <string>

#include "panel_fixture.h"
#include "roof/roof.h"

namespace input_test {

class CommitFixture : public PanelFixture {
protected:
    CommitFixture()
    {
        document::DocumentState& s = state;
        s.g_increment = 0.25f;
        s.g_metricincrement = 0.25f;

        CRezude& r1 = R1();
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
        R2().Thickness(1.5f);
        R2().Depth(7.25f);
        r1.AddCalculatedListener([this] {
            ++r1Events;
            roof::Rezude1_Calculated(panel->doc());
        });
        R2().AddCalculatedListener([this] {
            ++r2Events;
            roof::Rezude2_Calculated(panel->doc());
        });
        r1.Calculate();
        ResetCounts();
    }
    CRezude& R1() { return *state.Rezude1; }
    CRezude& R2() { return *state.Rezude2; }
    void ResetCounts()
    {
        r1Events = 0;
        r2Events = 0;
        window.statusText.clear();
    }

    // What the user does: a text typed into a field, then the field left.
    void LeaveSpan(int index, const char* text)
    {
        panel->FtSpan(index).SetText(QString::fromUtf8(text));
        panel->FtSpan_LostFocus(index);
    }
    void LeaveOverhang(int index, const char* text)
    {
        panel->FtOverhang(index).SetText(QString::fromUtf8(text));
        panel->FtOverhang_LostFocus(index);
    }
    // A rise and a run typed into a slope box.
    void TypeSlope(int index, const char* rise, const char* run)
    {
        panel->LWSlope(index).SetLeftText(QString::fromUtf8(rise));
        panel->LWSlope(index).SetRightText(QString::fromUtf8(run));
    }
    void Enter(int index)
    {
        int key = 13;
        panel->LWSlope_KeyPress(index, key);
    }
    // The slope list's row "r/12" (row r - 1) chosen, also when the box stands on it.
    void ChooseSlopeRow(int index, int rise)
    {
        if (panel->LWSlope(index).ListIndex() == rise - 1)
            input::SetAndRun(panel->LWSlope(index), rise == 1 ? 1 : 0);
        input::SetAndRun(panel->LWSlope(index), rise - 1);
    }
    void TypeDegrees(int index, const char* text) { panel->cboDegrees(index).SetText(QString::fromUtf8(text)); }

    std::string Text(controls::MzrText& field) { return field.Text().toStdString(); }
    std::string Degrees(int index) { return panel->cboDegrees(index).Text().toStdString(); }
    std::string Tabs() { return viewTabs.Caption(); }

    void ExpectNoMessages()
    {
        for (const platform::PromptCall& m : prompts.Messages())
            ADD_FAILURE() << m.title << ": " << m.text;
    }

    int r1Events = 0;
    int r2Events = 0;
};

} // namespace input_test
