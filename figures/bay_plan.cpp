/*
 * Draws the real bay from the panel's fields and, above it, the front view from the rezude, then
 * the plan's dimensions and the bay angle. The parts share the document's point table:
 * BayPlanOutline stores P0 to P3, which the dimensions, the angle note and the front view's left
 * edge rely on, so it comes first. BayFrontView stores only P4 to P9 and P13 to P17, so the plan's
 * corners survive it. The angle note looks for a place clear of texts, so it belongs after the
 * dimensions.
 */
#include "figures/bay_plan.h"

#include <cmath>
#include <string>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/angles.h"
#include "engine/rezude.h"
#include "figures/bay_key.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"

namespace figures {

namespace {

using common::single::S;

// The bay fields, read afresh at each use.
double Back(document::PanelFields& f) { return f.FtBack().Value(); }
double Face(document::PanelFields& f) { return f.FtFace().Value(); }
double Projection(document::PanelFields& f) { return f.FtProjection().Value(); }
double Angle(document::PanelFields& f) { return f.FtBayAngle().Value(); }

} // namespace

void BayPlanOutline(document::DocumentState& state, document::StepRunner& run, document::PanelFields& panel,
                    const Pen& dotted, const Pen& solid)
{
    Pencil p(state, run);
    const float sf = state.scalefactor;

    // The back, right side, face, left side.
    p.Mode(0);
    p.Move({0, 0}, 0);
    p.Mode(1);
    p.Step([&] {
        p.FX().DrawLine(S(Back(panel) * sf), 0);
        p.Store(1);
    });
    // Half the difference of the widths centres the face: a back of 1200 and a face of 480 give
    // -360, a step inwards. A face wider than the back gives a positive step, and the side leans
    // outwards.
    p.Step([&] {
        p.FX().DrawLine(S((Face(panel) - Back(panel)) * sf / 2), S(-Projection(panel) * sf));
        p.Store(2);
    });
    p.Step([&] {
        p.FX().DrawLine(S(-Face(panel) * sf), 0);
        p.Store(3);
    });
    p.Mode(0);
    // Closed between stored points instead of by a relative length, so rounding to Single cannot
    // leave a gap at P0.
    p.Between(3, 0);

    float side = 0;
    // The projection is scaled before the call, so the side comes back in drawing units and can be
    // added to P0 and P1 directly.
    p.Step([&] { side = BaySideLength(Projection(panel) * sf, Angle(panel)); });
    BayAngleLines(state, run, side, dotted, solid);
}

void BayFrontView(document::DocumentState& state, document::StepRunner& run, const CRezude& r, float lift)
{
    Pencil p(state, run);
    const float sf = state.scalefactor;

    // The fascia band.
    p.Mode(0);
    p.Step([&] {
        // MaxY is read when this step runs, so whatever is to lie below the front view must
        // already be recorded.
        p.FX().MoveToPoint(S(double(p.P(0).X) - p.U(r.LedgerOverhang())), S(double(p.Canvas().MaxY()) + lift));
        p.Store(4);
    });
    const float w = p.U(S(double(r.m_Back) + 2.0 * r.LedgerOverhang()));
    const float h = p.U(r.FasciaHeight());
    p.Mode(1);
    p.By(w, 0, 13);
    p.By(0, h, 14);
    p.By(-w, 0, 5);
    p.By(0, -h);
    p.Mode(0);

    // The roof outline: up to the centre ledger, along it, down to the eaves.
    p.MoveTo(5);
    p.Mode(1);
    // The ridge allowance is added to each slope here and taken off the ledger twice below, so it
    // moves P6 and P7 but not P8. The distance from P5 to P8 stays twice the span with overhang
    // plus R32.
    const float u = p.U(S(double(r.m_AdjLedgerSpanWithOverhang) + r.LedgerRidgeAllowance()));
    const float rise = p.U(r.m_LedgerRiseWithOverhang);
    p.By(u, rise, 6);
    p.By(p.U(S(double(r.R32) - 2.0 * r.LedgerRidgeAllowance())), 0, 7);
    p.By(u, -rise, 8);

    // The hips from the front corners and the corner lines down the fascia; the right ones
    // measured from the end of the roof outline.
    float e = 0;
    p.Step([&] {
        const float angle = S((90 - double(r.m_BayAngle)) * engine::kDegToRad);
        e = S(double(S(double(r.m_Projection) + r.Overhang())) * std::tan(double(angle)) * sf);
    });
    p.Mode(0);
    p.Move({S(double(p.P(4).X) + e), p.P(5).Y}, 9);
    p.Between(9, 6);
    p.Line(p.P(9), {p.P(9).X, p.P(4).Y}, 15);
    p.Move({S(double(p.P(8).X) - e), p.P(5).Y}, 17);
    p.Between(17, 7);
    p.Line(p.P(17), {p.P(17).X, p.P(4).Y}, 16);
}

void BayPlanDimensions(document::StepRunner& run, const drawing::DimensionContext& dims, document::PanelFields& panel,
                       const BayPlanSizes& sizes)
{
    const float off = sizes.offset, above = sizes.above, below = sizes.below, text = sizes.text;
    auto dimension = [&](int32_t direction, int16_t p1, int16_t p2, float o, float a, float b, int32_t flipText,
                         int16_t flipSide) {
        run([&] { drawing::Dimension2(dims, direction, p1, p2, o, a, b, text, 0, flipText, flipSide); });
    };

    float projectionBelow = below;
    // The angle is read in a step of its own, and the projection is dimensioned only if that step
    // succeeds.
    if (run([&] { projectionBelow = Angle(panel) < 90 ? below : S(2.0 * below); }))
        dimension(drawing::kDimVertical, 1, 2, off, above, projectionBelow, 1, 0);
    dimension(drawing::kDimAligned, 0, 1, off, above, below, 0, 1);
    dimension(drawing::kDimAligned, 2, 3, off, above, below, 1, 1);
    // Negating all three sizes puts this dimension on the other side of the line from P3 to P0,
    // inside the bay.
    if (run.Condition([&] { return Angle(panel) < 90; }))
        dimension(drawing::kDimAligned, 3, 0, -off, -above, -below, 0, 0);
}

void BayPlanAngleNote(document::DocumentState& state, document::StepRunner& run, document::PanelFields& panel)
{
    Pencil p(state, run);
    auto text = [&]() -> drawing::CTextFX& { return common::Need(state.m_TextFX); };
    std::string label;
    float dx = 0;
    // The label is built first because the next step measures its width.
    p.Step([&] { label = panel.FtBayAngle().Text() + kDegreeSign; });
    p.Step([&] {
        float dy = 0;
        // Only dx is kept, as the note hangs from the back line itself. At a bay angle of 90 it is
        // about 0.71 of the label's width, and the narrower the angle, the further right the note
        // starts.
        engine::AngleDistance(-Angle(panel) / 2 * engine::kDegToRad, p.Canvas().TextWidth(label), dx, dy);
    });
    p.Mode(0);
    p.Step([&] { text().SetTextAlign(drawing::CTextFX::kLeftTop); });
    p.Step([&] {
        // Clear of the dimensions' texts, the projection's by that corner above all.
        const NotePlace at = NoteClearPlace(p.Canvas(), label, S(double(p.P(0).X) + dx), p.P(0).Y);
        text().TextLine(label, at.x, at.y);
    });
}

} // namespace figures
