/*
 * Draws one gambrel rezude in elevation by handing DrawView three steps: outline, margin, then
 * dimensions and notes. The figures functions do the geometry; this code picks pens and carries
 * the margin between steps. The margin has to be worked out before the annotations, because
 * GambrelNotes takes it.
 */
#include "views/draw_gambrel_rezude.h"

#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "figures/gambrel_dimensions.h"
#include "figures/gambrel_rezude.h"
#include "views/view_frame.h"

namespace views {

namespace {

using common::single::S;

constexpr FrameRow kRow{
    .name = "DrawGambrelRezude",
    .setDrawingWidth = true,
};

} // namespace

void DrawGambrelRezude(document::Document& doc, CRezude& rezude)
{
    // Lives outside the lambdas because two steps share it: 0 until the margin step fills it.
    float margin = 0;
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         const figures::GambrelOutlineStyle style{
                             .cut = {.style = 0},
                             .reference = {.style = 2},
                             .upperFascia =
                                 [&] {
                                     // Passed as a callable, so the panel field is read and
                                     // converted only when GambrelOutline asks for it.
                                     return common::ToSingle(
                                         s.MzrConverter1.Mezur2Inch(v.doc.panel.FTUpperFascia().Text()));
                                 },
                         };
                         figures::GambrelOutline(s, v.run, rezude, style);
                     },
                 .margin =
                     [&](ViewRun& v) {
                         // The plumb cut at drawing scale: a cut of 10 at a scalefactor of 2 gives
                         // a margin of 20.
                         v.run([&] { margin = S(double(rezude.PlumbCut()) * v.state.scalefactor); });
                         SymmetricMargin(v, margin);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         const drawing::DimensionContext dims = document::MakeDimensionContext(v.state, v.doc.prompts);
                         figures::GambrelDimensions(v.state, v.run, dims, rezude, figures::kGambrelDiagramDimensions);
                         figures::GambrelNotes(v.state, v.run, rezude, margin);
                     },
             });
}

} // namespace views
