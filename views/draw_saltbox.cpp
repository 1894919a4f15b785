/*
 * Draws a two-slope roof section by handing DrawView a settings row and three callbacks. The
 * prepare callback reads both slopes into locals that the outline and annotation callbacks capture
 * by reference, which works because DrawView calls prepare first and finishes with the callbacks
 * before it returns. The outline must be recorded before the dimensions, because their sizes come
 * from its bounds.
 */
#include "views/draw_saltbox.h"

#include "document/dimension_context.h"
#include "document/document_state.h"
#include "engine/rezude.h"
#include "figures/dual_slope_section.h"
#include "views/view_frame.h"

namespace views {

namespace {

// With a pointheight of 2 the offset is 200, above and below are both 240 and the text is 440.
constexpr FrameRow kRow{
    .name = "DrawSaltbox",
    .guards = {{{Leave::WhenNotLoaded, GuardAt::BeforeReset}}},
    .penOrder = PenOrder::ColourModeWidth,
    .sizes = {.offset = Times(100), .above = Times(120), .below = kSameAsAbove, .text = Times(220)},
    .textAlign = 24,
    .clearAtClose = Box::Picture1,
};

} // namespace

void DrawSaltbox(document::Document& doc, CRezude& front, CRezude& rear)
{
    // A slope stays 0 if its step fails, since the runner reports the error and goes on.
    float frontSlope = 0, rearSlope = 0;
    DrawView(doc, kRow,
             {
                 .prepare =
                     [&](ViewRun& v) {
                         v.run([&] { frontSlope = front.Slope(); });
                         v.run([&] { rearSlope = rear.Slope(); });
                     },
                 .outline =
                     [&](ViewRun& v) {
                         figures::DualSlopeSection(v.state, v.run, front, rear, frontSlope, rearSlope,
                                                   figures::DualSlopeScreen(v.state.m_linecolor));
                     },
                 .annotations =
                     [&](ViewRun& v) {
                         const drawing::DimensionContext dims = document::MakeDimensionContext(v.state, v.doc.prompts);
                         figures::DualSlopeDimensions(v.state, v.run, dims, front, rear,
                                                      figures::FrontRunOrder::FullFirst);
                         figures::DualSlopeNotes(v.state, v.run, front, rear, frontSlope, rearSlope);
                     },
             });
}

} // namespace views
