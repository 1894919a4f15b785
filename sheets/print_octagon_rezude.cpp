#include "sheets/print_octagon_rezude.h"

#include <functional>
#include <string>
#include <utility>

#include "common/error.h"
#include "common/kinds.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"
#include "figures/octagon_rezude.h"
#include "figures/rezude_outline.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_page.h"
#include "sheets/value_texts.h"

namespace sheets {

using common::RezudeKind;

namespace {

constexpr SheetFrame kFrame{.name = "PrintOctagonRezude", .end = PageEnd::EndDocThenDelete};

// By Rezude1's member type, as the print command set it.
const char* TitleOf(int32_t type)
{
    if (type == RezudeKind::OctagonLongestJack)
        return "Octagon - Longest Jack Rezude";
    if (type == RezudeKind::OctagonHip)
        return "Octagon Hip Rezude";
    return "";
}

// Rezude1, through the window (error 91 while it has none).
const CRezude& Rezude1(const document::DocumentState& s)
{
    return common::Need(s.Rezude1);
}

// The slope rows read the rezude handed to the sheet, the others Rezude1 (the same rezude
// under the print command).
void ValueTable(SheetPage& page, const CRezude& r)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    // The spacing in inches and fractions (16" not 1'-4"), then the window's feet and inches
    // again; metric spacing in millimetres like every other length.
    const RowText spacing = [&s] {
        const double value = Rezude1(s).spacing();
        if (s.SlopeDenominator != 12)
            return s.MzrConverter1.Inch2Mezur(value);
        s.MzrConverter1.SetUnits(controls::FractInch);
        std::string text = s.MzrConverter1.Inch2Mezur(value);
        s.MzrConverter1.SetUnits(controls::FractMezur);
        return text;
    };

    TableColumn lumber{2, 3,
                       {Row("Common/Jack = ", [&] { return LumberText(panel.LWRezude(0)); }),
                        Row("Hip = ", [&] { return LumberText(panel.LWHipVal()); })}};
    if (!page.run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); }))
        lumber.rows.push_back(Row("Fascia = ", [&] { return LumberText(panel.LWFascia(0)); }));

    page.Table({
        {0, 1,
         {Row("Common Run = ", LengthText(s, [&s] { return Rezude1(s).Span(); })),
          Row("Common Overhang = ", LengthText(s, [&s] { return Rezude1(s).Overhang(); })),
          Row("Hip Run = ", LengthText(s, [&s] { return Rezude1(s).HipValSpan(); })),
          Row("Hip Overhang = ", LengthText(s, [&s] { return Rezude1(s).HipValOverhang(); })),
          Row("Side Wall Length = ", LengthText(s, [&s] { return Rezude1(s).HipEndSpan(); }))}},
        {1, 3,
         {Row("Common Slope = ", [&r] { return SlopeText(r.Pitch(), r.degrees()); }),
          // No blank after "=": the pitch text's own leading blank follows it.
          Row("Hip Slope =", [&r] { return SlopeText(r.HipPitch(), r.HipDegrees()); }),
          Row("Rezude Spacing = ", spacing),
          Row("Common Difference = ", LengthText(s, [&s] { return Rezude1(s).CommonDifference(); }))}},
        std::move(lumber),
    });
}

} // namespace

void PrintOctagonRezude(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kFrame);
    document::DocumentState& s = page.state;
    const ElevationPens pens = StartElevation(page);

    // The same lines and entries as the screen diagram, in the paper's pens; the hip's full
    // tail under the square cut is only moved over.
    const figures::OctagonOutlineResult outline =
        figures::OctagonOutline(s, page.run, rezude, {.cut = pens.cut, .reference = pens.reference});

    MarginAround(page, outline.margin);
    const float ratio = ElevationSizes(page);
    figures::OctagonDimensions(s, page.run, page.Dimensions(), rezude);
    figures::OctagonNotes(s, page.run, rezude, outline.tailCutAngle);

    // The end view where its table sets it out, its pens by the black rule read at each
    // choice: the outline, the dotted lines, and after them solid, the line weight, the
    // outline colour, then the thinnest pen.
    figures::OctagonBevelSketch(s, page.run, rezude, ratio,
                                {.outline = {.chooseColor = pens.outlineColour},
                                 .dotted = {.style = 2, .width = 0, .chooseColor = pens.dimensionColour},
                                 .after = {{.style = 0, .width = pens.lineWeight, .chooseColor = pens.outlineColour},
                                           {.width = 0}}},
                                figures::SketchPlacement::SetOut);
    // The jack's view below the drawing keeps the end of its second dotted mark, where the
    // pen stands, in entry 26 (the screen keeps the mark's start).
    if (page.run.Condition([&] { return rezude.RezudeType() == RezudeKind::OctagonLongestJack && ratio < 1; }))
        page.run([&] {
            const drawing::SinglePoint end = page.DrawFX().GetLastPoint();
            s.m_Points[26] = {end.X, end.Y};
        });
    DimColorBack(page);

    int32_t type = -1;
    page.run([&] { type = Rezude1(s).RezudeType(); });
    page.PrintPage(TitleOf(type), [&](SheetPage& p) { ValueTable(p, rezude); });
}

} // namespace sheets
