#include "views/draw_bay_rezude.h"

#include <optional>

#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/bay_rezude.h"
#include "figures/heel_cut.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

using common::single::S;

// No `loaded` guard: the bay members draw as soon as they are asked. The box is cleared
// before playing, as the other rezude diagrams do, so nothing of the previous view shows
// under this one.
constexpr FrameRow kRow{
    .name = "DrawBayRezude",
    .penOrder = PenOrder::ColourModeWidth,
    .setDrawingWidth = true,
};

// ---- the eave end -------------------------------------------------------------------------

// Draws the top edge, the tail cut and the birdsmouth at the wall line (entries 0 to 6);
// gives the square tail cut's angle to the top edge for the hip and the ledger.
std::optional<float> EaveEnd(ViewRun& v, const CRezude& r, float slope)
{
    document::DocumentState& s = v.state;
    const bool square = v.run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); });
    const std::optional<float> tailCutAngle =
        figures::BayTopEdgeAndTail(s, v.run, r, slope, square, figures::kBayDiagramEave);
    figures::HeelCut(s, v.run,
                     {.heel = [&] { return figures::BayMemberOf(s, r, slope).heel; },
                      .plumbCut = [&] { return figures::BayMemberOf(s, r, slope).plumbCut; },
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
