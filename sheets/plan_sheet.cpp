#include "sheets/plan_sheet.h"

#include <cmath>
#include <utility>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "common/numtext.h"
#include "engine/rezude.h"
#include "figures/rezude_notes.h"
#include "sheets/value_texts.h"

namespace sheets {

int16_t ThickPenWidth(float scaleWidth, int32_t drawingWidth, int16_t lineWidth)
{
    if (drawingWidth == 0 || scaleWidth == 0)
        throw common::AppError(common::ErrDivByZero);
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
    const int16_t w = ThickPen(page);
    const figures::PlanPens pens{.outline = {.style = 0, .width = w}, .wall = {.style = 2, .width = int16_t{0}}};
    page.run([&] { figures::ApplyPen(page.DrawFX(), pens.outline); });
    page.run([&] { page.DrawFX().SetEntryMode(0); });
    return pens;
}

figures::MarkSizes Sizes(SheetPage& page, double textTimes)
{
    figures::MarkSizes sizes;
    page.run([&] {
        const double ph = page.state.pointheight;
        sizes = {common::ToSingle(120 * ph), common::ToSingle(160 * ph), common::ToSingle(160 * ph)};
        page.state.m_DimTextSize = common::ToSingle(textTimes * ph);
    });
    return sizes;
}

void PointSize(SheetPage& page)
{
    page.run([&] {
        float ratio = 0;
        page.state.pointheight = page.Canvas().CalcPointSize(ratio);
    });
}

void DrawingDone(SheetPage& page)
{
    page.run([&] { page.state.m_dimcolor = page.state.m_SavedDimColor; });
}

void TextSetUp(SheetPage& page, std::optional<double> height, std::optional<int32_t> align)
{
    page.run([&] { page.TextFX().SetFontName("Arial"); });
    page.run([&] { page.TextFX().SetFontBold(false); });
    if (height)
        page.run([&] { page.TextFX().SetFontHeight(common::ToInt32(*height)); });
    if (align)
        page.run([&] { page.TextFX().SetTextAlign(*align); });
}

RowText Row(std::string label, RowText value)
{
    return [label = std::move(label), value = std::move(value)] { return label + value(); };
}

RowText LengthRow(SheetPage& page, std::string label, std::function<float()> length)
{
    document::DocumentState* s = &page.state;
    return Row(std::move(label),
               [s, length = std::move(length)] { return s->MzrConverter1.Inch2Mezur(double(length())); });
}

RowText LumberRow(std::string label, std::function<const document::PairField&()> combo)
{
    return Row(std::move(label), [combo = std::move(combo)] { return LumberText(combo()); });
}

void AddRowIf(SheetPage& page, TableColumn& column, const std::function<bool()>& test, RowText row)
{
    if (page.run.Condition(test))
        column.rows.push_back(std::move(row));
}

bool EqualRises(SheetPage& page)
{
    bool equal = true;
    page.run([&] { equal = page.doc.panel.LWSlope(2).LeftValue() == page.doc.panel.LWSlope(0).LeftValue(); });
    return equal;
}

std::string SlopeMark(const document::DocumentState& s, const std::string& pitch, float degrees)
{
    if (s.Checked(document::Mark::mnuSettingsRiseOverRun))
        return pitch;
    return common::GeneralNumber(degrees, common::kSingleDigits, common::UserDecimalMark()) + figures::kDegreeSign;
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
    document::DocumentState* s = &page.state;
    document::PanelFields* panel = &page.doc.panel;
    TableColumn lumber{2,
                       3,
                       {LumberRow("Common = ", [panel]() -> const document::PairField& { return panel->LWRezude(0); }),
                        LumberRow("Hip = ", [panel]() -> const document::PairField& { return panel->LWHipVal(); }),
                        LumberRow("Ridge = ", [panel]() -> const document::PairField& { return panel->LWRidge(); })}};
    AddRowIf(page, lumber, [s] { return !s->Checked(document::Mark::mnuSettingsSquareCut); },
             LumberRow("Fascia = ", [panel]() -> const document::PairField& { return panel->LWFascia(0); }));
    return lumber;
}

void OctagonTable(SheetPage& page, const CRezude& r)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    auto P = [&s](int n) { return s.m_Points.at(static_cast<std::size_t>(n)); };
    // The spacing in inches with a fraction in imperial mode, then feet and inches again.
    RowText spacing = [&s, &r] {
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
            Inches(const Inches&) = delete;
            Inches& operator=(const Inches&) = delete;
        } inches(s.MzrConverter1, s.SlopeDenominator == 12);
        return s.MzrConverter1.Inch2Mezur(double(r.spacing()));
    };
    TableColumn lumber{2,
                       3,
                       {LumberRow("Common/Jack = ", [&]() -> const document::PairField& { return panel.LWRezude(0); }),
                        LumberRow("Hip = ", [&]() -> const document::PairField& { return panel.LWHipVal(); })}};
    AddRowIf(page, lumber, [&] { return !s.Checked(document::Mark::mnuSettingsSquareCut); },
             LumberRow("Fascia = ", [&]() -> const document::PairField& { return panel.LWFascia(0); }));
    page.Table({
        {0,
         1,
         {LengthRow(page, "Common Run = ", [&r] { return r.Span(); }),
          LengthRow(page, "Common Overhang = ", [&r] { return r.Overhang(); }),
          LengthRow(page, "Hip Run = ", [&r] { return r.HipValSpan(); }),
          LengthRow(page, "Hip Overhang = ", [&r] { return r.HipValOverhang(); }),
          LengthRow(page, "Side Wall Length = ",
                    [&s, P] { return common::ToSingle((double(P(7).X) - P(6).X) / s.scalefactor); })}},
        {1,
         3,
         {Row("Common Slope = ", [&r] { return SlopeText(r.Pitch(), r.degrees()); }),
          Row("Hip Slope =", [&r] { return SlopeText(r.HipPitch(), r.HipDegrees()); }),
          Row("Rezude Spacing = ", std::move(spacing)),
          LengthRow(page, "Common Difference = ", [&r] { return r.CommonDifference(); })}},
        std::move(lumber),
    });
}

} // namespace sheets
