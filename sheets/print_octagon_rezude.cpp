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
    using Text = std::function<std::string()>;
    auto row = [](const char* label, Text value) -> Text {
        return [label, value = std::move(value)] { return label + value(); };
    };
    auto length = [&s](auto value) -> Text {
        return [&s, value] { return s.MzrConverter1.Inch2Mezur(double(value())); };
    };
    // The spacing in inches and fractions (16" not 1'-4"), then the window's feet and inches
    // again; metric spacing in millimetres like every other length.
    const Text spacing = [&s] {
        const double value = Rezude1(s).spacing();
        if (s.SlopeDenominator != 12)
            return s.MzrConverter1.Inch2Mezur(value);
        s.MzrConverter1.SetUnits(controls::FractInch);
        std::string text = s.MzrConverter1.Inch2Mezur(value);
        s.MzrConverter1.SetUnits(controls::FractMezur);
        return text;
    };

    TableColumn lumber{2, 3,
                       {row("Common/Jack = ", [&] { return LumberText(panel.LWRezude(0)); }),
                        row("Hip = ", [&] { return LumberText(panel.LWHipVal()); })}};
    if (!page.run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); }))
        lumber.rows.push_back(row("Fascia = ", [&] { return LumberText(panel.LWFascia(0)); }));

    page.Table({
        {0, 1,
         {row("Common Run = ", length([&s] { return Rezude1(s).Span(); })),
          row("Common Overhang = ", length([&s] { return Rezude1(s).Overhang(); })),
          row("Hip Run = ", length([&s] { return Rezude1(s).HipValSpan(); })),
          row("Hip Overhang = ", length([&s] { return Rezude1(s).HipValOverhang(); })),
          row("Side Wall Length = ", length([&s] { return Rezude1(s).HipEndSpan(); }))}},
        {1, 3,
         {row("Common Slope = ", [&r] { return SlopeText(r.Pitch(), r.degrees()); }),
          // No blank after "=": the pitch text's own leading blank follows it.
          row("Hip Slope =", [&r] { return SlopeText(r.HipPitch(), r.HipDegrees()); }),
          row("Rezude Spacing = ", spacing),
          row("Common Difference = ", length([&s] { return Rezude1(s).CommonDifference(); }))}},
        std::move(lumber),
    });
}

} // namespace

void PrintOctagonRezude(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kFrame);
    document::DocumentState& s = page.state;
    auto outlineColour = [&page] { return page.OutlineColour(); };
    auto dimensionColour = [&page] { return page.DimensionColour(); };

    const int16_t lineWeight = page.StartOutlines();

    // The same lines and entries as the screen diagram, in the paper's pens; the hip's full
    // tail under the square cut is only moved over.
    const figures::OctagonOutlineResult outline = figures::OctagonOutline(
        s, page.run, rezude,
        {.cut = {.style = 0, .width = lineWeight, .color = s.m_PrintLineColor}, .reference = {.style = 2, .width = 0}});

    MarginAround(page, outline.margin);
    const float ratio = ElevationSizes(page);
    figures::OctagonDimensions(s, page.run, page.Dimensions(), rezude);
    figures::OctagonNotes(s, page.run, rezude, outline.tailCutAngle);

    // The end view where its table sets it out, its pens by the black rule read at each
    // choice: the outline, the dotted lines, and after them solid, the line weight, the
    // outline colour, then the thinnest pen.
    figures::OctagonBevelSketch(s, page.run, rezude, ratio,
                                {.outline = {.chooseColor = outlineColour},
                                 .dotted = {.style = 2, .width = 0, .chooseColor = dimensionColour},
                                 .after = {{.style = 0, .width = lineWeight, .chooseColor = outlineColour},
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
