#include "views/draw_bay_rezude.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/bay_rezude.h"
#include "figures/heel_cut.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"
#include "figures/square_tail.h"
#include "views/view_frame.h"

namespace views {

using common::RezudeKind;

namespace {

using common::single::S;

using document::PointXY;

// No `loaded` guard: the bay members draw as soon as they are asked. The box is cleared
// before playing, as the other rezude diagrams do, so nothing of the previous view shows
// under this one.
constexpr FrameRow kRow{
    .name = "DrawBayRezude",
    .penOrder = PenOrder::ColourModeWidth,
    .setDrawingWidth = true,
};

// ---- the eave end -------------------------------------------------------------------------

// The member's values at the eave end; all 0 for a member type outside the bay's.
struct Eave {
    float ridgeX = 0, run = 0, rise = 0, riseWithOverhang = 0, overhang = 0;
    double unitRun = 0;          // the member's run per SlopeDenominator of common run
    float depth = 0, drop = 0;   // square cut
    float fasciaCut = 0, slope = 0; // fascia cut: its height, the member's own slope
    float plumbCut = 0, heel = 0;
};

Eave EaveOf(const CRezude& r, float slope)
{
    switch (r.RezudeType()) {
    case Stored(RezudeKind::BayCommon):
        return {r.m_AdjSpanWithOverhang, r.AdjSpan(), r.m_Rise, r.m_RiseWithOverhang, r.Overhang(), 0,
                r.Depth(), 0, r.m_FasciaCut, slope, r.PlumbCut(), r.Heel()};
    case Stored(RezudeKind::BayHip):
        return {r.m_AdjHipSpanWithOverhang, r.AdjHipSpan(), r.m_HipRise, r.m_HipRiseWithOverhang, r.HipValOverhang(),
                r.R37, r.HipValDepth(), r.HipDrop(), r.m_HipValFasciaCut, r.HipValSlope(), r.HipValPlumbCut(),
                r.HipHeel()};
    case Stored(RezudeKind::BayLedger):
        return {r.m_AdjLedgerSpanWithOverhang, r.AdjLedgerSpan(), r.m_LedgerRise, r.m_LedgerRiseWithOverhang,
                r.LedgerOverhang(), r.R36, r.RidgeDepth(), r.LedgerDrop(), r.m_LedgerFasciaCut, r.LedgerSlope(),
                r.LedgerPlumbCut(), r.LedgerHeel()};
    default: return {};
    }
}

// Draws the top edge, the tail cut and the birdsmouth at the wall line (entries 0 to 6);
// gives the square tail cut's angle to the top edge for the hip and the ledger.
std::optional<float> EaveEnd(ViewRun& v, const CRezude& r, float slope)
{
    document::DocumentState& s = v.state;
    figures::Pencil pen(s, v.run);
    const double sd = s.SlopeDenominator;
    std::optional<float> tailCutAngle;

    // The top edge from the ridge end down to the wall line, at the common's height.
    pen.Step([&] {
        pen.FX().MoveToPoint(pen.U(EaveOf(r, slope).ridgeX), pen.U(r.m_RiseWithOverhang));
        pen.Store(0);
    });
    pen.Mode(1);
    pen.Step([&] {
        const Eave m = EaveOf(r, slope);
        pen.FX().DrawLine(-pen.U(m.run), -pen.U(m.rise));
        pen.Store(1);
    });
    // On to the tail end. Under the square cut the hip's and ledger's full tail is drawn in
    // the background colour: it counts in the bounds, and the cut draws the shorter one.
    const bool hidden =
        pen.Condition([&] { return common::IsBayHipOrLedger(r.RezudeType()) && s.Checked(document::Mark::mnuSettingsSquareCut); });
    if (hidden)
        pen.Step([&] { pen.FX().SetPenColor(s.m_BackColor); });
    pen.Step([&] {
        const Eave m = EaveOf(r, slope);
        pen.FX().DrawLine(-pen.U(m.overhang), -pen.U(S(double(m.riseWithOverhang) - m.rise)));
        pen.Store(2);
    });
    if (hidden)
        pen.Step([&] { pen.FX().SetPenColor(s.m_linecolor); });

    const bool square = pen.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    if (square) {
        pen.Mode(0);
        pen.MoveTo(2);
        const int32_t type = r.RezudeType();
        if (type == RezudeKind::BayCommon) {
            // Square to the top edge, one Depth across, however far it reaches.
            pen.Step([&] {
                const figures::CommonSquareCut cut = figures::CommonCut(sd, slope, r.Depth());
                pen.FX().SetEntryMode(1);
                pen.FX().DrawLine(pen.U(cut.dx), pen.U(cut.dy));
                pen.Store(3);
            });
        } else if (common::IsBayHipOrLedger(type)) {
            figures::SquareTail cut;
            figures::ShortTail tail;
            const bool cutOk = pen.Step([&] {
                const Eave m = EaveOf(r, slope);
                cut = figures::SquareTailCut(figures::TailInputOf(s, r, slope, m.unitRun, m.depth),
                                             figures::kBayDiagramTail);
                tail = figures::ShortenedTail(cut, m.drop, m.overhang, slope, m.unitRun);
            });
            if (cutOk) {
                tailCutAngle = cut.cutAngle;
                pen.Mode(0);
                pen.MoveTo(1);
                pen.Mode(1);
                pen.By(-pen.U(tail.run), -pen.U(tail.rise), 2);
                pen.Step([&] { pen.P(3) = figures::CutEnd(pen.P(2), cut, s.scalefactor); });
                pen.Mode(0);
                pen.Between(2, 3);
            }
        }
    } else {
        // The plumb fascia cut, and the level cut under it to the lower edge, at most to the
        // wall line.
        pen.Step([&] {
            pen.FX().DrawLine(0, -pen.U(EaveOf(r, slope).fasciaCut));
            pen.Store(3);
        });
        pen.Step([&] {
            const Eave m = EaveOf(r, slope);
            float w = S(sd * S(double(m.plumbCut) - m.fasciaCut) / m.slope);
            if (w > m.overhang)
                w = m.overhang;
            pen.FX().DrawLine(pen.U(w), 0);
            pen.Store(4);
        });
    }

    figures::HeelCut(s, v.run,
                     {.heel = [&] { return EaveOf(r, slope).heel; },
                      .plumbCut = [&] { return EaveOf(r, slope).plumbCut; },
                      .squareCut = square,
                      .cut = {.style = 0, .color = s.m_linecolor},
                      .reference = {.style = 2}});
    return tailCutAngle;
}

} // namespace

void DrawBayRezude(document::Document& doc, CRezude& rezude)
{
    float slope = 0;
    std::optional<float> tailCutAngle;
    DrawView(doc, kRow,
             {
                 .prepare = [&](ViewRun& v) { v.run([&] { slope = rezude.Slope(); }); },
                 .outline =
                     [&](ViewRun& v) {
                         tailCutAngle = EaveEnd(v, rezude, slope);
                         figures::BayRidgeEnd(v.state, v.run, rezude, slope);
                     },
                 .margin =
                     [&](ViewRun& v) {
                         // The common's plumb cut for every member, as the ridge end may have
                         // left it.
                         float m = 0;
                         v.run([&] { m = S(double(rezude.PlumbCut()) * v.state.scalefactor); });
                         SymmetricMargin(v, m);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         figures::BayRezudeDimensions(s, v.run, document::MakeDimensionContext(s, v.doc.prompts),
                                                      rezude, slope, figures::BayDimensionTable::Diagram);
                         figures::RezudeNotes(s, v.run, rezude, slope, tailCutAngle, figures::NoteMembers::Bay);
                         SketchPens(v);
                         figures::BayCutSketch(s, v.run, v.doc.panel, rezude, v.ratio,
                                               {.outline = {.style = 0, .color = s.m_linecolor},
                                                .dotted = {.style = 2, .color = s.m_dimcolor},
                                                .clearOfNotes = true});
                     },
             });
}

} // namespace views
