#pragma once
// What the bay sheet tests share: the worked bay of the screen diagram's tests, calculated
// for one member, on the view fixture's document.
//
// The worked bay (imperial, sf 10, SD 12): back 96, face 48, bay angle 45, projection 24, so
// R36 = 12 / sin 45 = 16.97056 and R37 = 12 / sin 67.5 = 12.98871; slope 8, overhang 12, a
// 2x6 common (5.5), a 2x8 hip (1.5 x 7.25), a 1.5 x 5.5 ridge board and ledger, heel locked
// at 3, fascia 5.5. Its member values are worked by hand in tests/views/draw_bay_rezude_test.cpp;
// tests/sheets/bay_rezude_model.py carries them through the sheet's construction.

#include <string>

#include "document/document_state.h"
#include "engine/rezude.h"
#include "tests/support/view_fixture.h"

namespace bay_sheet_test {

inline constexpr const char* kDeg = "\xC2\xBA";

// A value no drawing writes.
inline constexpr float kSentinel = -7777.25f;

// The worked bay, calculated for member `type`.
inline void WorkedBay(CRezude& r, int type, float overhang = 12, float projection = 24)
{
    r.Slope(8);
    r.Overhang(overhang);
    r.Depth(5.5f);
    r.HipValDepth(7.25f);
    r.HipValThickness(1.5f);
    r.RidgeThickness(1.5f);
    r.RidgeDepth(5.5f);
    r.FasciaHeight(5.5f);
    r.HeelLocked(true);
    r.SeatLocked(false);
    r.Heel(3);
    r.m_BayAngle = 45;
    r.m_Back = 96;
    r.m_Face = 48;
    r.m_Projection = projection;
    r.R36 = 16.97056f;
    r.R37 = 12.98871f;
    r.RezudeType(type);
    r.CalculateBay();
}

inline void FillSentinels(document::DocumentState& state)
{
    for (document::PointXY& p : state.m_Points)
        p = {kSentinel, kSentinel};
}

} // namespace bay_sheet_test
