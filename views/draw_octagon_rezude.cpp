/*
 * Draws an octagon rezude in elevation with its dimensions, angle notes and bevel sketch.
 * OctagonOutline returns values the later steps need: its margin sets the room on both sides, and
 * its tail cut angle goes to the notes. The outline step therefore has to come first.
 */
#include "views/draw_octagon_rezude.h"

#include "document/dimension_context.h"
#include "document/document_state.h"
#include "engine/rezude.h"
#include "figures/octagon_rezude.h"
#include "views/view_frame.h"

namespace views {

namespace {

// Only the name is given, so the frame runs on its defaults; unlike DrawGambrelRezude it does not
// ask for the drawing width to be set.
constexpr FrameRow kRow{
    .name = "DrawOctagonRezude",
};

} // namespace

void DrawOctagonRezude(document::Document& doc, CRezude& rezude)
{
    // Carries the margin and the tail cut angle from the outline step to the two steps after it.
    figures::OctagonOutlineResult outline;
    DrawView(doc, kRow,
             {
                 .outline =
                     [&](ViewRun& v) {
                         const document::DocumentState& s = v.state;
                         // The hidden tail is drawn in the background colour, so it does not show
                         // against the sheet.
                         const figures::OctagonOutlineStyle style{
                             .cut = {.style = 0, .color = s.m_linecolor},
                             .reference = {.style = 2},
                             .hiddenTail = figures::Pen{.color = s.m_BackColor},
                         };
                         outline = figures::OctagonOutline(v.state, v.run, rezude, style);
                     },
                 .margin = [&](ViewRun& v) { SymmetricMargin(v, outline.margin); },
                 .annotations =
                     [&](ViewRun& v) {
                         const document::DocumentState& s = v.state;
                         figures::OctagonDimensions(v.state, v.run,
                                                    document::MakeDimensionContext(v.state, v.doc.prompts), rezude);
                         figures::OctagonNotes(v.state, v.run, rezude, outline.tailCutAngle);
                         figures::OctagonBevelSketch(v.state, v.run, rezude, v.ratio,
                                                     {.outline = {.color = s.m_linecolor},
                                                      .dotted = {.style = 2, .color = s.m_dimcolor},
                                                      .after = {{.style = 0, .color = s.m_linecolor}}});
                     },
             });
}

} // namespace views
