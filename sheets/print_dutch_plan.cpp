/*
 * Draws and prints the dutch hip's sheet from the main and the dutch rezude. The recording picks
 * the outline pen, draws the views, then sizes the text for that drawing and adds two dimensions.
 * Those sizes travel through the document state: SetSizes has to run after the outline and before
 * the dimensions, which read the m_Dim fields. The value table is filled by a callback handed to
 * PrintPage.
 */
#include "sheets/print_dutch_plan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"
#include "sheets/dutch_plan_paper.h"
#include "sheets/sheet_frame.h"
#include "sheets/value_texts.h"
#include "sheets/widest_pen.h"

namespace sheets {

namespace {

constexpr SheetFrame kFrame = FramedSheet("PrintDutchPlan");
// Used twice, for the gap between the front and side views and for the dimensions themselves, so a
// change here also moves the side view.
constexpr SizeFactors kSizes{.text = 240, .offset = 120, .above = 160};

void ValueTable(SheetPage& page, const CRezude& M, const CRezude& D)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    // Built ahead of the table call because two of its rows depend on menu marks; it is still
    // handed over last.
    TableColumn sizes{2, 3,
                      {Row("Common = ", [&panel] { return LumberText(panel.LWRezude(0)); }),
                       Row("Ridge = ", [&panel] { return LumberText(panel.LWRidge()); })}};
    if (!page.run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); }))
        sizes.rows.push_back(Row("Fascia = ", [&panel] { return LumberText(panel.LWFascia(0)); }));
    sizes.rows.push_back(Row("Dutch Hip = ", [&panel] { return LumberText(panel.LWHipVal()); }));
    if (page.run.Condition([&] { return s.Checked(document::Mark::mnuDutchLedger0); }))
        sizes.rows.push_back(Row("Dutch Ledger = ", [&panel] { return LumberText(panel.LWRidge()); }));
    else
        sizes.rows.push_back([] { return std::string("Dutch Ledger = No Ledger"); });

    page.Table({
        {0, 1,
         {Row("Main Rezude Run = ", LengthText(s, [&M] { return M.Span(); })),
          Row("Dutch Rezude Run = ", LengthText(s, [&D] { return D.m_Projection; }))}},
        {1, 3,
         {Row("Slope = ", [&M] { return SlopeText(M.Pitch(), M.degrees()); }),
          Row("Overhang = ", LengthText(s, [&M] { return M.Overhang(); })),
          Row("Heel = ", LengthText(s, [&M] { return M.Heel(); })),
          Row("Seat = ", CutLengthText(page.doc, M, figures::CutMember::Common, true, [&M] { return M.Seat(); }))}},
        std::move(sizes),
    });
}

} // namespace

// The factor 9.0 makes the whole product double, so a wide drawing cannot overflow integer
// arithmetic. With linewidth 2, a drawing 6000 wide and a page 12000 wide, 9 x 2 x 6000 / 12000 is
// 9 before WidestPenAtMost and the rounding. pageWidth must not be 0.
int16_t DutchOutlineWidth(int16_t linewidth, int32_t drawingWidth, float pageWidth)
{
    if (drawingWidth == 0)
        return 0;
    return common::ToInt16(WidestPenAtMost(9.0 * linewidth * drawingWidth / pageWidth));
}

void RecordDutchPlan(SheetPage& page, CRezude& M, CRezude& D)
{
    document::DocumentState& s = page.state;
    int16_t w = 0;
    page.run([&] {
        // The page's width upright: the sheet turns the page only after its outline, so the
        // orientation an earlier print left would otherwise change the pen.
        const platform::PrinterObject& p = page.Printer();
        // The shorter side is the upright width in either orientation: 15840 by 12240 and 12240 by
        // 15840 both give 12240.
        const float upright = std::min(std::fabs(p.ScaleWidth()), std::fabs(p.ScaleHeight()));
        w = DutchOutlineWidth(s.m_linewidth, s.m_DrawingWidth, upright);
    });
    OutlinePen(page, w);

    // The text height and the gap are callables, measured when the outline asks for them and not
    // here.
    const DutchPaperInputs inputs{
        .outlineWidth = w,
        .textHeightX = [&page] { return page.Printer().TextHeight("X"); },
        // The gap between the front and the side view: this sheet's dimension sizes at the
        // point size of what is drawn so far, so that nothing drawn before the sheet moves it.
        .gap =
            [&page] {
                float ratio = 0;
                // Kept in a local, so the state's m_Dim fields stay as they are until SetSizes
                // below.
                const Sizes at = SizesAt(page.Canvas().CalcPointSize(ratio), kSizes);
                return common::ToSingle(double(at.offset) + at.above + at.below);
            },
    };
    DutchPlanPaperOutline(s, page.run, page.doc.panel, M, D, inputs);

    SetSizes(page, kSizes);
    LabelText(page, drawing::CTextFX::kCentreBottom, true);
    // The projection, dimensioned farther out when the bay angle is 90 or more.
    float below = 0;
    page.run([&] {
        below = page.doc.panel.FtBayAngle().Value() < 90 ? s.m_DimBelow : common::ToSingle(2.0 * s.m_DimBelow);
    });
    // Only this dimension takes the adjusted distance; the aligned one after it keeps m_DimBelow
    // at any bay angle.
    page.Dimension(drawing::kDimVertical, 1, 2, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize, 0, 1, 0);
    page.Dimension(drawing::kDimAligned, 2, 3, s.m_DimOffset, s.m_DimAbove, s.m_DimBelow, s.m_DimTextSize, 0, 1, 1);
}

// RecordDutchPlan leaves the dimension colour set, so DimColorBack follows it here, before the
// page is printed.
void PrintDutchPlan(document::Document& doc, CRezude& main, CRezude& dutch)
{
    SheetPage page(doc, kFrame);
    RecordDutchPlan(page, main, dutch);
    DimColorBack(page);
    page.PrintPage("Dutch Hip - Plan View, Front View, Side View",
                   [&](SheetPage& p) { ValueTable(p, main, dutch); });
}

} // namespace sheets
