/*
 * Records one member of the bastard hip roof in elevation and prints it with a table of values.
 * The figure functions draw on the page's canvas and leave points and sizes in the document state,
 * which the later calls work from, so outline, margin, sizes, dimensions and notes keep this
 * order. The sketch follows with its own pen and text settings. Then the dimension colour goes
 * back, and PrintPage calls for the table, whose rows read the same rezude that was drawn.
 */
#include "sheets/print_bastard_hip_rezudes.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/bastard_hip_rezude.h"
#include "figures/cut_faults.h"
#include "figures/rezude_notes.h"
#include "figures/rezude_outline.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_page.h"
#include "sheets/value_texts.h"

namespace sheets {

using common::RezudeKind;

namespace {

// The title 1728 twips above the bottom edge (not 1440) and the drawing box from 500 twips
// below the top edge (not 720): this sheet's page stands higher than the others.
constexpr SheetFrame kFrame{.name = "PrintBastardHipRezudes", .titleAboveBottom = 1728, .playTop = -500};

const char* TitleOf(int32_t type)
{
    switch (type) {
    case Stored(RezudeKind::Common): return "Bastard Hip Roof - Common Rezude";
    case Stored(RezudeKind::HipEndCommon): return "Bastard Hip Roof - Hip End Common Rezude";
    case Stored(RezudeKind::BastardHip): return "Bastard Hip Roof - Bastard Hip Rezude";
    default: return "";
    }
}

// One table for the three members.
void ValueTable(SheetPage& page, const CRezude& r)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;

    // Made ahead of the other columns because its last row depends on a test. It starts at 1/2 of
    // the width, between the columns at 1/4 and 3/4.
    TableColumn lumber{1, 2,
                       {Row("Common = ", [&] { return LumberText(panel.LWRezude(0)); }),
                        Row("Hip = ", [&] { return LumberText(panel.LWHipVal()); }),
                        Row("Ridge = ", [&] { return LumberText(panel.LWRidge()); })}};
    // A test that fails counts as not checked, so the Fascia row is then printed. AddRowIf with
    // the negated test, as the hip plan sheets use it, would leave the row out.
    if (!page.run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); }))
        lumber.rows.push_back(Row("Fascia = ", [&] { return LumberText(panel.LWFascia(0)); }));

    // The runs and slopes of all three members are listed whichever one is drawn, so the table
    // does not depend on the rezude's type.
    page.Table({
        {0, 1,
         {Row("Common Rezude Run = ", LengthText(s, [&r] { return r.Span(); })),
          Row("Common Overhang = ", LengthText(s, [&r] { return r.Overhang(); })),
          Row("Hip End Common Run = ", LengthText(s, [&r] { return r.HipEndSpan(); })),
          Row("Hip End Overhang = ", LengthText(s, [&r] { return r.HipEndOverhang(); })),
          Row("Hip Rezude Run = ", LengthText(s, [&r] { return r.HipValSpan(); })),
          Row("Hip Rezude Overhang = ", LengthText(s, [&r] { return r.HipValOverhang(); }))}},
        {1, 4,
         {Row("Main Slope = ", [&r] { return SlopeText(r.Pitch(), r.degrees()); }),
          Row("Hip End Slope = ", [&r] { return SlopeText(r.HipEndPitch(), r.HipEndDegrees()); }),
          // No blank after "=": the pitch text's own leading blank follows it.
          Row("Hip Rezude Slope =", [&r] { return SlopeText(r.HipPitch(), r.HipDegrees()); }),
          Row("Ridge Allowance = ", LengthText(s, [&r] { return r.RidgeAllowance(); })),
          Row("Hip End Ridge Allowance = ", LengthText(s, [&r] { return r.HipEndRidgeAllowance(); })),
          Row("Bastard Hip Ridge Allowance = ", LengthText(s, [&r] { return r.HipRidgeAllowance(); }))}},
        std::move(lumber),
        {3, 4,
         {Row("Common Heel = ", LengthText(s, [&r] { return r.CommonHeel(); })),
          Row("Common Seat = ",
              [&] {
                  // The common's seat is taken from the panel's field, not from the rezude as the
                  // hip's and hip end's are. Where CutWhy has a reason, that text is printed in
                  // place of the value.
                  if (const std::optional<std::string> why =
                          figures::CutWhy(page.doc, 1, figures::CutMember::Common, true))
                      return *why;
                  return panel.FtSeat(0).Text();
              }),
          Row("Hip End Seat = ",
              CutLengthText(page.doc, r, figures::CutMember::HipEnd, true, [&r] { return r.HipEndSeat(); })),
          Row("Hip Heel = ", CutLengthText(page.doc, r, figures::CutMember::Hip, true, [&r] { return r.HipHeel(); })),
          Row("Hip Seat = ",
              CutLengthText(page.doc, r, figures::CutMember::Hip, true, [&r] { return r.HipValSeat(); })),
          Row("Hip Drop = ", LengthText(s, [&r] { return r.HipDrop(); }))}},
    });
}

} // namespace

void PrintBastardHipRezudes(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kFrame);
    document::DocumentState& s = page.state;
    // The colours in these pens are functions, called when a pen is set, while the line weight is
    // a plain value.
    const ElevationPens pens = StartElevation(page);

    // The same lines and entries as the screen diagram, in the paper's pens; the bastard
    // hip's full tail under the square cut is only moved over.
    const std::optional<float> tailCutAngle =
        figures::BastardHipOutline(s, page.run, rezude, {.cut = pens.cut, .reference = pens.reference});

    float margin = 0;
    // If this step fails the margin stays 0 and MarginAround still runs with it.
    page.run([&] { margin = figures::BastardHipMargin(s, rezude); });
    MarginAround(page, margin);
    // The sizes have to be in place before the dimensions are drawn. The ratio is kept for the
    // sketch, which is told only whether it is below 1.
    const float ratio = ElevationSizes(page);
    figures::BastardHipDimensions(s, page.run, page.Dimensions(), rezude);
    // The angle comes from the outline, so the tail note speaks of the cut that was drawn; it is
    // empty when the outline gives none. The 0 stands where the bay sheet passes its slope.
    figures::RezudeNotes(s, page.run, rezude, 0, tailCutAngle, figures::NoteMembers::BastardHip);

    // The sketch's pen, for every member; the sketch itself on a rezude tab, for the hip.
    page.run([&] { page.DrawFX().SetPenColor(pens.outlineColour()); });
    // On tab 0 the pen colour above is still changed, but no sketch is asked for. The member type
    // is not tested here, so BastardHipSketch is called for the commons as well.
    if (page.run.Condition([&] { return s.m_CurrentTab > 0; })) {
        // Pen and text settings carry over on the canvas, and the slope label before this is bold,
        // so the sketch's entry mode, weight and height are set before its first line.
        page.run([&] { page.DrawFX().SetEntryMode(0); });
        page.run([&] { page.TextFX().SetFontBold(false); });
        page.run([&] { page.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });
        figures::BastardHipSketch(s, page.run, rezude, ratio < 1,
                                  {.style = 0, .width = pens.lineWeight, .chooseColor = pens.outlineColour},
                                  {.style = 2, .width = 0, .chooseColor = pens.dimensionColour},
                                  figures::SketchPlacement::SetOut);
    }
    DimColorBack(page);

    // Matches no case in TitleOf, so when the type cannot be read the page is still printed, with
    // an empty title.
    int32_t type = -1;
    page.run([&] { type = rezude.RezudeType(); });
    // ValueTable runs from inside PrintPage, so the rezude must still hold the values it was drawn
    // with.
    page.PrintPage(TitleOf(type), [&](SheetPage& p) { ValueTable(p, rezude); });
}

} // namespace sheets
