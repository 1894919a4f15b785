/*
 * Supplies the pens, sizes and tables that plan and layout sheets put around the shared figures. A
 * sheet takes its pens from StartDrawing, draws, then hands the columns built here to the page.
 * Readings made through page.run keep the starting value given here when they fail. Table rows are
 * closures over the document and the rezude, which must stay alive until the table has printed,
 * but the tests that decide whether a row exists run earlier, while the column is built.
 */
#include "sheets/plan_sheet.h"

#include <utility>

#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/hip_end.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "engine/rezude.h"
#include "figures/rezude_notes.h"

namespace sheets {

int16_t ThickPenWidth(float scaleWidth, int32_t drawingWidth, int16_t lineWidth)
{
    // Floating-point division by zero would give infinity or a NaN instead of stopping, so both
    // zeros become an error here.
    if (drawingWidth == 0 || scaleWidth == 0)
        throw common::AppError(common::ErrDivByZero);
    // The ratio is rounded to single before use. A page width of 12000, a drawing width of 8000
    // and a line weight of 2 give a ratio of 1.5 and a pen of 3 / 1.5 x 2 = 4 drawing units.
    const float pageOverDrawing = common::ToSingle(double(scaleWidth) / drawingWidth);
    return common::ToInt16(3.0 / pageOverDrawing * lineWidth);
}

int16_t ThickPen(SheetPage& page)
{
    int16_t w = 0;
    page.run([&] { w = ThickPenWidth(page.Printer().ScaleWidth(), page.state.m_DrawingWidth, page.state.m_linewidth); });
    return w;
}

figures::PlanPens StartDrawing(SheetPage& page)
{
    // Measured once for both the canvas pen and the returned outline pen, so the two widths agree.
    const int16_t w = ThickPen(page);
    OutlinePen(page, w);
    page.run([&] { page.DrawFX().SetDrawStyle(0); });
    return {.outline = {.style = 0, .width = w}, .wall = {.style = 2, .width = int16_t{0}}};
}

figures::MarkSizes PlanSizes(const SheetPage& page)
{
    const Sizes sizes = SizesAt(page.state.pointheight, {.offset = 120, .above = 160});
    return {sizes.offset, sizes.above, sizes.below};
}

void AddRowIf(SheetPage& page, TableColumn& column, const std::function<bool()>& test, RowText row)
{
    // The row goes to the end of the column, so the order of calls is the order of printed rows.
    if (page.run.Condition(test))
        column.rows.push_back(std::move(row));
}

bool EqualRises(SheetPage& page)
{
    bool equal = true;
    page.run([&] { equal = document::HipEndShowsMainSlope(page.doc.panel, page.state.SlopeDenominator); });
    return equal;
}

std::string SlopeMark(const document::DocumentState& s, const std::string& pitch, float degrees)
{
    if (s.Checked(document::Mark::mnuSettingsRiseOverRun))
        return pitch;
    return figures::DegreesText(degrees);
}

TableColumn HipSlopeColumn(const CRezude& r)
{
    return {1,
            3,
            {Row("Main Slope = ", [&r] { return SlopeText(r.Pitch(), r.degrees()); }),
             Row("Hip End Slope = ", [&r] { return SlopeText(r.HipEndPitch(), r.HipEndDegrees()); }),
             Row("Hip Rezude Slope =", [&r] { return SlopeText(r.HipPitch(), r.HipDegrees()); })}};
}

TableColumn HipLumberColumn(SheetPage& page)
{
    // The rows copy these pointers because they run after this function has returned, when its own
    // locals are gone.
    document::DocumentState* s = &page.state;
    document::PanelFields* panel = &page.doc.panel;
    TableColumn lumber{2,
                       3,
                       {Row("Common = ", [panel] { return LumberText(panel->LWRezude(0)); }),
                        Row("Hip = ", [panel] { return LumberText(panel->LWHipVal()); }),
                        Row("Ridge = ", [panel] { return LumberText(panel->LWRidge()); })}};
    AddRowIf(page, lumber, [s] { return !s->Checked(document::Mark::mnuSettingsSquareCut); },
             Row("Fascia = ", [panel] { return LumberText(panel->LWFascia(0)); }));
    return lumber;
}

void OctagonTable(SheetPage& page, const CRezude& r)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    // Read when the row runs, so entries 6 and 7 must still hold the bottom side when the table
    // prints; at() throws on an index outside the table.
    auto P = [&s](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
    // The spacing in inches with a fraction in imperial mode, then feet and inches again.
    RowText spacing = [&s, &r] {
        // Switches the converter for one conversion and back in the destructor, so an exception
        // from Inch2Mezur cannot leave the following rows in inches. In metric mode neither switch
        // happens.
        struct Inches {
            controls::MzrConverter& c;
            const bool on;
            explicit Inches(controls::MzrConverter& converter, bool imperial) : c(converter), on(imperial)
            {
                if (on)
                    c.SetUnits(controls::FractInch);
            }
            ~Inches()
            {
                if (on)
                    c.SetUnits(controls::FractMezur);
            }
            // A copy would run the destructor a second time, so copying is barred.
            Inches(const Inches&) = delete;
            Inches& operator=(const Inches&) = delete;
        } inches(s.MzrConverter1, s.SlopeDenominator == 12);
        // The returned text is made before the guard is destroyed, hence still under the temporary
        // units.
        return s.MzrConverter1.Inch2Mezur(double(r.spacing()));
    };
    TableColumn lumber{2,
                       3,
                       {Row("Common/Jack = ", [&panel] { return LumberText(panel.LWRezude(0)); }),
                        Row("Hip = ", [&panel] { return LumberText(panel.LWHipVal()); })}};
    AddRowIf(page, lumber, [&] { return !s.Checked(document::Mark::mnuSettingsSquareCut); },
             Row("Fascia = ", [&panel] { return LumberText(panel.LWFascia(0)); }));
    // The side wall turns drawing units back into a length: X values of 100 and 400 at a
    // scalefactor of 2 give (400 - 100) / 2 = 150.
    page.Table({
        {0,
         1,
         {Row("Common Run = ", LengthText(s, [&r] { return r.Span(); })),
          Row("Common Overhang = ", LengthText(s, [&r] { return r.Overhang(); })),
          Row("Hip Run = ", LengthText(s, [&r] { return r.HipValSpan(); })),
          Row("Hip Overhang = ", LengthText(s, [&r] { return r.HipValOverhang(); })),
          Row("Side Wall Length = ",
              LengthText(s, [&s, P] { return common::ToSingle((double(P(7).X) - P(6).X) / s.scalefactor); }))}},
        {1,
         3,
         {Row("Common Slope = ", [&r] { return SlopeText(r.Pitch(), r.degrees()); }),
          Row("Hip Slope =", [&r] { return SlopeText(r.HipPitch(), r.HipDegrees()); }),
          Row("Rezude Spacing = ", std::move(spacing)),
          Row("Common Difference = ", LengthText(s, [&r] { return r.CommonDifference(); }))}},
        std::move(lumber),
    });
}

} // namespace sheets
