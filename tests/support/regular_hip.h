#pragma once
// A regular hip as the Design and Layout tabs show it, for the plan views' and sheets' tests:
// 1.5 lumber, the given run, overhang (both faces), slope (per 12) and spacing, calculated,
// with the hip end's values, the plan angles (45) and the slope angles pinned to the main
// roof's, no adjustment, and the slope boxes and the last-common box to match.

#include <cmath>

#include "document/memory_panel_fields.h"
#include "engine/rezude.h"

namespace sparvik_test {

inline CRezude& SetRegularHip(CRezude& r, document::PanelFields& panel, float span, float overhang, float slope,
                              float spacing)
{
    r.RezudeType(1);
    r.Span(span);
    r.Overhang(overhang);
    r.Slope(slope);
    r.spacing(spacing);
    r.Thickness(1.5f);
    r.HipValThickness(1.5f);
    r.Calculate();
    r.HipEndSpan(span);
    r.HipEndOverhang(overhang);
    r.HipEndSlope(slope);
    r.HipAngle1(45);
    r.HipAngle2(45);
    r.degrees(static_cast<float>(std::atan(slope / 12.0) * 180 / 3.14159265358979));
    r.HipEndDegrees(r.degrees());
    r.m_OverhangDifference = r.m_HipOffset = r.m_WallHeightDifference = 0;
    panel.LWSlope(0).SetLeftValue(slope);
    panel.LWSlope(2).SetLeftValue(slope);
    panel.chkLastCommon().SetValue(0);
    return r;
}

} // namespace sparvik_test
