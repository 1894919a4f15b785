// PrintBayDiagram, PrintBayPlan and PrintBayCenterLedger (sheets/print_bay.h).
#include <cmath>
#include <string>

#include "common/numbers.h"
#include "common/kinds.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/bay_center_ledger.h"
#include "figures/bay_key.h"
#include "figures/bay_plan.h"
#include "platform/printer_object.h"
#include "platform/prompts.h"
#include "sheets/bay_sheet_steps.h"
#include "sheets/print_bay.h"
#include "sheets/sheet_page.h"
#include "sheets/value_texts.h"

namespace sheets {

using common::RoofType;

namespace {

using common::single::S;

// ---- the key diagram ------------------------------------------------------------------------

constexpr SheetFrame kDiagramFrame{.name = "PrintBayDiagram", .table = false, .end = PageEnd::EndDocThenDelete};

// The sample bay widened by 100 drawing units on every side.
constexpr float kDiagramMargin = 100;

} // namespace

// Records the sample bay with its dimensions and angle label on the page's canvas. The outline
// comes first because the margins are added around what it drew, and the sizes are set after the
// margins but before the first text.
void RecordBayDiagram(SheetPage& page)
{
    document::DocumentState& s = page.state;
    // The width returned here goes into the second of the two pens handed to the outline, so the
    // pen has to be set first.
    const int16_t width = bay::SetOutlinePen(page, bay::OutlineWidth::LineWeight);
    figures::BayKeyOutline(s, page.run, {.style = 2, .width = 0}, {.style = 0, .width = width});
    bay::Margins(s, page.run, kDiagramMargin, kDiagramMargin, kDiagramMargin, kDiagramMargin);

    SetSizes(page, bay::kKeyDiagramSizes);
    LabelText(page, drawing::CTextFX::kCentreBottom, true);
    figures::BayKeyDimensions(s, page.run, page.Dimensions());
    // Bold goes off between the two kinds of text: the dimensions are already written, and the
    // angle label that follows is not to be bold.
    page.run([&] { page.TextFX().SetFontBold(false); });
    figures::BayKeyAngleLabel(s, page.run);
}

// Needs no rezude, since the diagram shows a sample bay. The null table callback goes with the
// frame's `.table = false`.
void PrintBayDiagram(document::Document& doc)
{
    SheetPage page(doc, kDiagramFrame);
    RecordBayDiagram(page);
    DimColorBack(page);
    page.PrintPage("Bay Dimensions", nullptr);
}

// ---- the plan and front view -------------------------------------------------------------------

namespace {

// Unlike the diagram's frame, this one leaves `.table` at its default, as PrintBayPlan hands
// PrintPage a table to fill.
constexpr SheetFrame kPlanFrame{.name = "PrintBayPlan", .end = PageEnd::EndDocThenDelete};
// The sheet's own notice names the command the user gave.
constexpr const char* kNoticeTitle = "Print";

// The row texts are callables that hold `r` by reference, so the rezude has to live until the
// table is written. The 5 is the roof type argument, which LedgerTable fills with the type it read
// from the state.
void PlanTable(SheetPage& page, const CRezude& r)
{
    document::DocumentState& s = page.state;
    page.Table({bay::FirstColumn(page.doc.panel, 5),
                {1,
                 3,
                 {Row("Common Slope = ", [&r] { return SlopeText(r.BayCommonPitch(), r.degrees()); }),
                  Row("Common Overhang = ", LengthText(s, [&r] { return r.Overhang(); })),
                  Row("Common Heel = ", LengthText(s, [&r] { return r.Heel(); })),
                  Row("Common Seat = ", CutLengthText(page.doc, r, figures::CutMember::Common, true, [&r] { return r.Seat(); }))}},
                bay::LumberColumn(page, 5, 2, 3, "", true)});
}

} // namespace

// Checks the bay fields before anything is recorded, then records, restores the dimension colour
// and composes the page. Both early returns leave before PrintPage.
void PrintBayPlan(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kPlanFrame);
    document::PanelFields& panel = doc.panel;

    // A bay field at 0 leaves nothing to draw: no page, but the user learns why.
    bool empty = true;
    // One product tests all four fields: projection 3, face 8, back 0 and angle 45 give 0, so
    // `empty` becomes true. If the step itself fails, `empty` still holds its initial true, and
    // returning here keeps the notice from blaming a field that may not be 0.
    if (!page.run([&] {
            empty = panel.FtProjection().Value() * panel.FtFace().Value() * panel.FtBack().Value() *
                        panel.FtBayAngle().Value() ==
                    0;
        }))
        return;
    if (empty) {
        doc.prompts.MessageBox("The bay plan was not printed: " + figures::BayValuesWanted(doc.state),
                               platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, kNoticeTitle);
        return;
    }
    RecordBayPlan(page, rezude);
    // The dimension colour is given back once recording is over and before the page is composed,
    // as on the other two sheets here.
    DimColorBack(page);
    page.PrintPage("Bay Plan View & Front View", [&](SheetPage& p) { PlanTable(p, rezude); });
}

// Records the plan, the front view above it, the space around both, and then the texts. The plan
// must be drawn before the front view, which is placed a gap above it, and the space must be added
// before the sizes are set.
void RecordBayPlan(SheetPage& page, CRezude& rezude)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    const int16_t width = bay::SetOutlinePen(page, bay::OutlineWidth::Scaled);
    figures::BayPlanOutline(s, page.run, panel, {.style = 2, .width = 0}, {.style = 0, .width = width});
    // The front view two heights of the printer's "X" above the plan (its 12 point font).
    float gap = 0;
    // The absolute value keeps the gap positive whatever sign the text height has: -15 gives 30,
    // just as 15 does. If the step fails, the gap stays 0.
    page.run([&] { gap = S(std::fabs(2.0 * page.Printer().TextHeight("X"))); });
    figures::BayFrontView(s, page.run, rezude, gap);

    // A lumber thickness left and right, and above and below the text size the previous
    // drawing left (this sheet sets its own only with the point size).
    float side = 0, room = 0;
    // Both distances are in drawing units: a thickness of 1.5 at a scale of 10 gives a side of 15.
    // The text size must be copied before SetSizes below replaces it.
    page.run([&] {
        side = S(double(rezude.Thickness()) * s.scalefactor);
        room = s.m_DimTextSize;
    });
    // The moves draw nothing; they stretch the recorded extents, here to the upper left.
    page.run([&] {
        const drawing::CMetaFile& c = page.Canvas();
        page.DrawFX().MoveToPoint(S(double(c.MinX()) - side), S(double(c.MaxY()) + room));
    });
    // The move before has already raised MaxY by `room`, so it is used as it stands; adding `room`
    // again would double the space at the top.
    page.run([&] {
        const drawing::CMetaFile& c = page.Canvas();
        page.DrawFX().MoveToPoint(S(double(c.MaxX()) + side), c.MaxY());
    });
    // Only the lower edge is to be moved, so x is simply 0.
    page.run([&] { page.DrawFX().MoveToPoint(0, S(double(page.Canvas().MinY()) - room)); });

    SetSizes(page, bay::kSheetSizes);
    LabelText(page, drawing::CTextFX::kCentreBottom, true);
    // The four sizes are read from the state at this call, so it has to follow SetSizes.
    figures::BayPlanDimensions(page.run, page.Dimensions(), panel,
                               {.offset = s.m_DimOffset, .above = s.m_DimAbove, .below = s.m_DimBelow,
                                .text = s.m_DimTextSize});
    page.run([&] { page.TextFX().SetFontBold(false); });
    figures::BayPlanAngleNote(s, page.run, panel);
}

// ---- the centre ledger ----------------------------------------------------------------------

namespace {

// Every setting but the name is the frame's default; the untitled case below reads
// `titleAboveBottom` from here.
constexpr SheetFrame kLedgerFrame{.name = "PrintBayCenterLedger"};

// Takes the roof type as an argument because bay and Dutch hip share this sheet. The height above
// the plate is the rise plus the heel, so 48 and 4.5 give 52.5.
void LedgerTable(SheetPage& page, const CRezude& r, int32_t roofType)
{
    document::DocumentState& s = page.state;
    page.Table({bay::FirstColumn(page.doc.panel, roofType), bay::LumberColumn(page, roofType, 1, 3, "Common = ", true),
                {2,
                 3,
                 {Row("Center Ledger Length = ", LengthText(s, [&r] { return r.R32; })),
                  Row("Height Above Plate = ", LengthText(s, [&r] { return S(double(r.m_Rise) + r.Heel()); }))}}});
}

} // namespace

// Records the outline, its margins and then the dimensions. The margins come from the rezude's own
// length and depth, not from the canvas extents.
void RecordBayCenterLedger(SheetPage& page, CRezude& rezude)
{
    document::DocumentState& s = page.state;
    bay::SetOutlinePen(page, bay::OutlineWidth::LineWeight);
    figures::BayCenterLedgerOutline(s, page.run, rezude);
    // Half the ledger's length left and right, its depth above and half of it below.
    float length = 0, depth = 0;
    page.run([&] {
        length = S(double(rezude.R32) * s.scalefactor);
        depth = S(double(rezude.RidgeDepth()) * s.scalefactor);
    });
    // The arguments run left, below, right, above. A length of 96 and a depth of 7.25 at a scale
    // of 10 give 480, 36.25, 480 and 72.5.
    bay::Margins(s, page.run, S(length / 2.0), S(depth / 2.0), S(length / 2.0), depth);

    SetSizes(page, bay::kSheetSizes);
    LabelText(page, drawing::CTextFX::kLeftBaseline, true);
    figures::BayCenterLedgerDimensions(s, page.run, page.Dimensions());
}

// Composes the page step by step instead of through PrintPage, because the title depends on the
// roof type and may be absent. The recording has to be closed before the page is begun, and the
// drawing is played after the table.
void PrintBayCenterLedger(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kLedgerFrame);
    document::DocumentState& s = page.state;
    RecordBayCenterLedger(page, rezude);
    DimColorBack(page);

    // The title by roof type; another roof type has none, and the rule stands on its line.
    int32_t roofType = 0;
    page.run([&] { roofType = s.RoofType; });
    page.CloseRecording();
    page.Header();
    if (roofType == RoofType::Bay || roofType == RoofType::DutchHip) {
        page.Title(roofType == RoofType::Bay ? "Bay Center Ledger" : "Dutch Hip Center Ledger", true);
    } else {
        // Title would have left the print position at the title's line; without it the position is
        // set by hand, so that Rule has its usual place to start from.
        page.Page([&] {
            page.Printer().SetCurrentY(S(double(page.Printer().ScaleHeight()) + kLedgerFrame.titleAboveBottom));
        });
    }
    page.Rule();
    LedgerTable(page, rezude, roofType);
    page.Play();
    page.End();
}

} // namespace sheets
