#pragma once
// The worked bay of the bay rezude tests, screen and paper (imperial, sf 10, SD 12): back 96,
// face 48, bay angle 45, projection 24, so R36 = 12 / sin 45 = 16.97056 and R37 = 12 /
// sin 67.5 = 12.98871; slope 8 (33.690068 degrees), overhang 12, a 2x6 common (5.5), a 2x8
// hip (1.5 x 7.25), a 1.5 x 5.5 ridge board and ledger, heel locked at 3, fascia 5.5; the
// centre ledger's run R31 = 96 - 2 x 24 / sin 45 = 28.117749. The member values it gives are
// worked by hand in tests/views/draw_bay_rezude_test.cpp.

#include "engine/rezude.h"

namespace sparvik_test {

// The worked bay, calculated for member `type`.
inline void WorkedBay(CRezude& r, int type, float overhang = 12, float projection = 24)
{
    r.Slope(8);
    r.degrees(33.690068f); // atan(8 / 12), as the slope field gives it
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
    r.R31 = 28.117749f;
    r.RezudeType(type);
    r.CalculateBay();
}

} // namespace sparvik_test
