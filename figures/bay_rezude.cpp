#include "figures/bay_rezude.h"

#include "common/numbers.h"
#include "common/numtext.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"

namespace figures {

namespace {

float S(double v) { return common::ToSingle(v); }

// The member's own values at the ridge end; all 0 for a member type outside the bay's.
struct RidgeValues {
    float plumbCut = 0, heel = 0, rise = 0;
    double unitRun = 0;
};

RidgeValues Ridge(const document::DocumentState& state, const CRezude& r)
{
    switch (r.RezudeType()) {
    case 10: return {r.PlumbCut(), r.Heel(), r.m_Rise, double(state.SlopeDenominator)};
    case 11: return {r.HipValPlumbCut(), r.HipHeel(), r.m_HipRise, r.R37};
    case 12: return {r.LedgerPlumbCut(), r.LedgerHeel(), r.m_LedgerRise, r.R36};
    default: return {};
    }
}

// Hands a shortened plumb cut to the member's setter.
void StorePlumbCut(CRezude& r, float value)
{
    switch (r.RezudeType()) {
    case 10: r.PlumbCut(value); break;
    case 11: r.HipValPlumbCut(value); break;
    case 12: r.LedgerPlumbCut(value); break; // keeps nothing
    default: break;
    }
}

} // namespace

void BayRidgeEnd(document::DocumentState& state, document::StepRunner& run, CRezude& rezude, float slope)
{
    Pencil pen(state, run);

    // The seat, never past the ridge end's X.
    pen.Mode(0);
    pen.MoveTo(5);
    pen.Mode(1);
    pen.Step([&] {
        const RidgeValues m = Ridge(state, rezude);
        const float w = pen.U(S(double(S(double(m.plumbCut) - m.heel)) * m.unitRun / slope));
        if (S(double(pen.P(0).X) - pen.P(5).X) < w) {
            pen.FX().SetEntryMode(0);
            pen.FX().DrawLine(pen.P(5).X, pen.P(5).Y, pen.P(0).X, pen.P(5).Y);
        } else {
            pen.FX().DrawLine(w, 0);
        }
        pen.Store(7);
    });

    // The plumb cut at the ridge end, stopped at the seat's level when the rezude is too
    // short for it.
    pen.Mode(0);
    pen.MoveTo(0);
    float shortened = 0;
    if (pen.Condition([&] {
            const RidgeValues m = Ridge(state, rezude);
            shortened = S(double(m.rise) + m.heel);
            return shortened < m.plumbCut;
        })) {
        pen.Step([&] { StorePlumbCut(rezude, shortened); });
        pen.Step([&] {
            pen.FX().DrawLine(pen.P(0).X, pen.P(5).Y);
            pen.Store(8);
        });
    } else {
        pen.Mode(1);
        pen.Step([&] {
            pen.FX().DrawLine(0, -pen.U(Ridge(state, rezude).plumbCut));
            pen.Store(8);
        });
    }

    // The lower edge from the ridge cut down to the seat.
    pen.Mode(0);
    pen.Between(8, 7);
}

std::string BayHipBevelText(double bayAngle)
{
    return common::NumberText(bayAngle / 2) + kDegreeSign;
}

std::string BayLedgerBevelText(const std::string& bayAngleText)
{
    return bayAngleText + kDegreeSign + " bevel";
}

} // namespace figures
