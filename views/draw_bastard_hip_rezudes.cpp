/*
 * Draws one hip roof rezude by giving DrawView a settings row and three callbacks that share the
 * document state. The outline callback keeps the tail cut angle its figure returns, the margin
 * callback adds equal room around the drawing, and the annotations callback adds dimensions, notes
 * that use the kept angle and, on a tab above 0, the cut sketch.
 */
#include "views/draw_bastard_hip_rezudes.h"

#include <optional>

#include "common/numbers.h"
#include "document/dimension_context.h"
#include "document/document_state.h"
#include "drawing/cdrawfx.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/bastard_hip_rezude.h"
#include "figures/rezude_notes.h"
#include "views/view_frame.h"

namespace views {

namespace {

constexpr FrameRow kRow{
    .name = "DrawBastardHipRezudes",
    .guards = {{{Leave::WhenNotLoaded, GuardAt::BeforeReset}}},
};

} // namespace

void DrawBastardHipRezudes(document::Document& doc, CRezude& rezude)
{
    // Declared outside the callbacks because the outline sets it and the annotations read it; it
    // must outlive the DrawView call, and the notes need the outline to have run first.
    std::optional<float> tailCutAngle;
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         // The hidden tail is drawn in the background colour, so its strokes do
                         // not show against that background.
                         const document::DocumentState& s = v.state;
                         tailCutAngle = figures::BastardHipOutline(
                             v.state, v.run, rezude,
                             {.cut = {.style = 0, .color = s.m_linecolor},
                              .reference = {.style = 2},
                              .hiddenTail = figures::Pen{.color = s.m_BackColor}});
                     },
                 .margin =
                     [&](ViewRun& v) {
                         // Starts at 0 so that SymmetricMargin gets a defined value even if the
                         // step assigns nothing.
                         float m = 0;
                         v.run([&] { m = figures::BastardHipMargin(v.state, rezude); });
                         SymmetricMargin(v, m);
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         document::DocumentState& s = v.state;
                         figures::BastardHipDimensions(
                             s, v.run, document::MakeDimensionContext(s, v.doc.prompts), rezude);
                         // Each member's ridge angle divides by its own slope: no slope here.
                         figures::RezudeNotes(s, v.run, rezude, 0, tailCutAngle, figures::NoteMembers::BastardHip);
                         // The cut sketch, on a rezude tab.
                         if (!v.run.Condition([&] { return s.m_CurrentTab > 0; }))
                             return;
                         // Set after the notes and before the sketch; on tab 0 the return above
                         // skips both.
                         SketchPens(v);
                         figures::BastardHipSketch(s, v.run, rezude, v.ratio < 1,
                                                   {.style = 0, .color = s.m_linecolor},
                                                   {.style = 2, .color = s.m_dimcolor});
                     },
             });
}

} // namespace views
