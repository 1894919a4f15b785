#pragma once
// The worked dutch hip of the sheet tests (imperial, sf 10): the main rezude Rezude1 a 144"
// run at 8/12 with a 12" overhang (2x8, fascia 5 1/2"); the dutch rezude Rezude2 calculated
// as the bay of the dutch end, as wide as the building: back 288, face 288, bay angle 90, a
// dutch run (projection) of 48. The bay solver's values for it: R30 = 48, R31 = 288 - 2 x 48
// = 192, R36 = 12 / sin 90 = 12, R37 = 12 / sin 45 = 16.970563. The bay fields of the panel
// hold the same values.

#include <string>

#include "document/document_state.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "tests/support/view_fixture.h"

namespace dutch_hip_worked {

// A value no drawing writes.
inline constexpr float kSentinel = -7777.25f;

inline void WorkedDutchHip(document::DocumentState& state, document::PanelFields& panel)
{
    state.RoofType = 8;
    CRezude& m = *state.Rezude1;
    m.Span(144);
    m.Overhang(12);
    m.Slope(8);
    m.degrees(33.690067f);
    m.Calculate();
    CRezude& d = *state.Rezude2;
    d.Span(48);
    d.Overhang(12);
    d.Slope(8);
    d.Depth(7.25f);
    d.Thickness(1.5f);
    d.RidgeThickness(1.5f);
    d.FasciaHeight(5.5f);
    d.m_Projection = 48;
    d.m_Face = 288;
    d.m_Back = 288;
    d.m_BayAngle = 90;
    d.R30 = 48;
    d.R31 = 192;
    d.R36 = 12;
    d.R37 = 16.970563f;
    d.RezudeType(10);
    d.CalculateBay();
    panel.FtProjection().SetValue(48);
    panel.FtFace().SetValue(288);
    panel.FtBack().SetValue(288);
    panel.FtBayAngle().SetValue(90);
}

class DutchHipTest : public sparvik_test::ViewFixture {
protected:
    DutchHipTest()
    {
        WorkedDutchHip(state, panel);
        for (document::PointXY& p : state.m_Points)
            p = {kSentinel, kSentinel};
    }
    CRezude& M() { return *state.Rezude1; }
    CRezude& D() { return *state.Rezude2; }
    bool Untouched(int n) const { return state.m_Points[n].X == kSentinel && state.m_Points[n].Y == kSentinel; }
    void ExpectPoint(int n, double x, double y, double tol = 1e-2)
    {
        EXPECT_NEAR(state.m_Points[n].X, x, tol) << "P" << n << ".X";
        EXPECT_NEAR(state.m_Points[n].Y, y, tol) << "P" << n << ".Y";
    }
};

} // namespace dutch_hip_worked
