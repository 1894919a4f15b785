#pragma once
// The worked roofs that the tests of the plan and section views and of their exports share,
// each worked out by hand in the comment above it. Imperial unless the caller has switched
// the window to metric before (the rezudes then take the same numbers in millimetres).

#include <cmath>

#include "common/numbers.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "tests/support/regular_hip.h"
#include "tests/views/rezude_view_support.h"

namespace worked_roofs {

// The regular hip of tests/support/regular_hip.h with spacing 16, its slope angles taken over
// the unit run `run` (12, or 1000 in metric mode).
inline void RegularHip(CRezude& r, document::PanelFields& panel, float span = 120, float overhang = 12,
                       float slope = 8, double run = 12)
{
    sparvik_test::SetRegularHip(r, panel, span, overhang, slope, 16);
    r.degrees(static_cast<float>(std::atan(slope / run) * 180 / 3.14159265358979));
    r.HipEndDegrees(r.degrees());
}

// The common of rezude_view_support.h on a 4/12 slope over a 96" run: AdjSpan 95.25, rise
// 31.75, with the overhang 107.25 and 35.75; PlumbCut 5.5 sqrt(1 + 1/9) = 5.7975092, seat
// (PlumbCut - 3) x 12 / 4 = 8.3925276, 18.434948 degrees.
inline void FourTwelve(CRezude& r)
{
    rezude_view_test::WorkedCommon(r);
    r.Slope(4);
    r.Span(96);
    r.Calculate();
    r.degrees(18.434948f);
    r.AdjSpan(95.25f);
    r.m_Rise = 31.75f;
    r.m_AdjSpanWithOverhang = 107.25f;
    r.m_RiseWithOverhang = 35.75f;
    r.PlumbCut(5.7975092f);
    r.Heel(3);
    r.CommonHeel(3);
    r.Seat(8.3925276f);
    r.m_FasciaCut = 4;
}

// The worked gambrel section (sf 10), worked by hand from the rezudes' values:
// B (bottom): Slope 29, Span 24, Overhang 12, Heel 7, Depth 5.5; PlumbCut
// sqrt((29 x 5.5 / 12)² + 5.5²) = 14.384659, Seat (PlumbCut - 7) x 12 / 29 = 3.0557208,
// MaxSeat 12 x PlumbCut / 29 = 5.9522724, m_ActualRise 29 x 24 / 12 = 58, with the overhang
// 29 x 36 / 12 = 87; fascia cut 5.5.
// T (top): Slope 5, Span 48, no overhang or heel, Depth 5.5; PlumbCut 5.9583335, MaxSeat
// 14.3, m_ActualRise 20.
// The square cut: a = atan(12 / 29) = 0.39234 rad, (dx, dy) = 5.5 (cos a, -sin a) =
// (5.0820928, -2.1029348); h = (PlumbCut - Heel) x 10 = 73.84659.
// Purlins: Purlin_angle 45.070215 (the mean of the two slope angles), cut 5.951: the cut runs
// from P2 at -44.929785 degrees, 59.51 long.
inline void WorkedGambrelBottom(CRezude& B, float overhang = 12, float heel = 7)
{
    B.RezudeType(19);
    B.Slope(29);
    B.Span(24);
    B.Overhang(overhang);
    B.Heel(heel);
    B.Depth(5.5f);
    B.PlumbCut(14.384659f);
    B.Seat(common::ToSingle((14.384659 - heel) * 12 / 29));
    B.MaxSeat(5.9522724f);
    B.m_ActualRise = 58;
    B.m_ActualRiseWithOverhang = common::ToSingle(29 * (24.0 + overhang) / 12);
    B.m_FasciaCut = 5.5f;
    B.Purlin_angle = 45.070215f;
    B.m_PurlinCut = 5.951f;
    B.Purlins(false);
}

inline void WorkedGambrelTop(CRezude& T)
{
    T.RezudeType(20);
    T.Slope(5);
    T.Span(48);
    T.Overhang(0);
    T.Heel(0);
    T.Depth(5.5f);
    T.PlumbCut(5.9583335f);
    T.MaxSeat(14.3f);
    T.Seat(0);
    T.m_ActualRise = 20;
    T.m_ActualRiseWithOverhang = 20;
}

// The four bay fields and the bay in the rezude (a bay common with a 12" overhang),
// calculated as the bay solver leaves it: R36 = 12 / sin(angle), R37 = 12 / sin(90 - angle /
// 2), R30 = projection / sin(angle), R31 = back - 2 R30.
inline void EnterBay(CRezude& r, document::PanelFields& panel, double back, double face, double projection,
                     double angle)
{
    panel.FtBack().SetValue(back);
    panel.FtFace().SetValue(face);
    panel.FtProjection().SetValue(projection);
    panel.FtBayAngle().SetValue(angle);
    r.RezudeType(10);
    r.Overhang(12);
    r.m_Back = float(back);
    r.m_Face = float(face);
    r.m_Projection = float(projection);
    r.m_BayAngle = float(angle);
    const double a = angle * 3.14159265358979 / 180;
    r.R36 = common::ToSingle(12 / std::sin(a));
    r.R37 = common::ToSingle(12 / std::sin((90 - angle / 2) * 3.14159265358979 / 180));
    r.R30 = common::ToSingle(projection / std::sin(a));
    r.R31 = common::ToSingle(back - 2 * r.R30);
    r.CalculateBay();
}

} // namespace worked_roofs
