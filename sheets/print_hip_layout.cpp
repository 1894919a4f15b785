/*
 * Draws and prints the jack layout of a hip end, with its title and value table. One computed
 * layout feeds both the jack lines and their labels, so the two agree. The drawing is sized in two
 * passes: the first gives the scale for a margin below it, the second fits the text to the drawing
 * with that margin. Marks and labels must come after the second pass. The title and table then
 * read the same panel and rezude.
 */
#include "sheets/print_hip_layout.h"

#include <string>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/hip_jack_layout.h"
#include "figures/plan_marks.h"
#include "figures/plan_outlines.h"
#include "sheets/plan_sheet.h"

namespace sheets {

using common::RezudeKind;

namespace {

using common::single::S;

// With 24 in the spacing box and equal rises this gives "Hip Roof - Layout  (24 o.c. spacing)".
// The text is taken as typed, not converted.
std::string TitleOf(SheetPage& page)
{
    const char* kind = EqualRises(page) ? "Hip Roof - Layout  (" : "Bastard Hip Roof - Layout  (";
    std::string spacing;
    page.run([&] { spacing = page.doc.panel.cboSpacing().Text(); });
    return kind + spacing + " o.c. spacing)";
}

void Table(SheetPage& page, const CRezude& r)
{
    const document::DocumentState& s = page.state;
    // These rows go by the member type, while the title and the hip end's difference row go by
    // EqualRises.
    auto bastard = [&r] { return r.RezudeType() == RezudeKind::BastardHip; };
    // The hip-end rows each under its common row.
    TableColumn runs{0, 1, {Row("Common Rezude Run = ", LengthText(s, [&r] { return r.Span(); }))}};
    AddRowIf(page, runs, bastard, Row("Hip End Common Run = ", LengthText(s, [&r] { return r.HipEndSpan(); })));
    runs.rows.push_back(Row("Common Overhang = ", LengthText(s, [&r] { return r.Overhang(); })));
    AddRowIf(page, runs, bastard, Row("Hip End Overhang = ", LengthText(s, [&r] { return r.HipEndOverhang(); })));

    // The differences of two neighbouring jacks at the spacing.
    TableColumn slopes = HipSlopeColumn(r);
    // CommonDifference is per unit of spacing: a spacing of 16 and a difference of 1.25 show as
    // the length 20.
    slopes.rows.push_back(
        Row("CommonDifference = ", LengthText(s, [&r] { return S(double(r.spacing()) * r.CommonDifference()); })));
    AddRowIf(page, slopes, [&page] { return !EqualRises(page); },
             Row("Hip End CommonDifference = ",
                 LengthText(s, [&r] { return S(double(r.spacing()) * r.HipEndCommonDifference()); })));
    page.Table({std::move(runs), std::move(slopes), HipLumberColumn(page)});
}

} // namespace

void RecordHipLayout(SheetPage& page, CRezude& r)
{
    document::DocumentState& s = page.state;
    const figures::PlanPens pens = StartDrawing(page);
    figures::HipEndOutline(s, page.run, r, pens);
    // The jacks in the dimension colour, with the outline's solid pen.
    page.run([&] { page.DrawFX().SetPenColor(s.m_dimcolor); });
    // Declared outside the step because the labels at the end need the same layout as the lines.
    figures::HipJackLayout lay;
    page.run([&] { lay = figures::LayoutOnHipEnd(page.doc, r); });
    figures::DrawHipJacks(s, page.run, lay, figures::kPaperLayout);

    // Room under the drawing for the labels and notes: ten text heights of the drawing as it
    // stands, then the point size of the drawing with that room (the sizes from this one).
    SetSizes(page, {.text = 240});
    page.run([&] { page.DrawFX().SetEntryMode(0); });
    // The move draws nothing but stretches the drawing's extent downwards. With MinY at -50 and a
    // pointheight of 0.01 it goes to -50 - 24 = -74; staying at MinX leaves the width alone.
    page.run([&] {
        drawing::CMetaFile& c = page.Canvas();
        const float minX = c.MinX();
        page.DrawFX().MoveToPoint(minX, S(double(c.MinY()) - 2400.0 * s.pointheight));
    });
    SetSizes(page, {.text = 240});
    // Taken after the second SetSizes, so the marks match the final text size.
    const figures::MarkSizes sizes = PlanSizes(page);
    LabelText(page, drawing::CTextFX::kCentreBaseline, false);
    figures::HipLayoutMarks(
        s, page.run, page.Dimensions(), sizes, [&] { return SlopeMark(s, r.Pitch(), r.degrees()); },
        [&] { return SlopeMark(s, r.HipEndPitch(), r.HipEndDegrees()); }, figures::kPaperLayout);
    figures::HipLayoutLabels(page.doc, page.run, r, lay, figures::kPaperLayout);
}

// The dimension colour is given back here, not in RecordHipLayout, so another caller of the
// recording has to do it too.
void PrintHipLayout(document::Document& doc, CRezude& r)
{
    SheetPage page(doc, kHipLayoutSheet);
    RecordHipLayout(page, r);
    DimColorBack(page);
    const std::string title = TitleOf(page);
    page.PrintPage(title, [&](SheetPage& p) { Table(p, r); });
}

} // namespace sheets
