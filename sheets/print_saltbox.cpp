/*
 * Records the section of a roof with two slopes on the page's canvas, then prints it with a title
 * and a table of values. The section is drawn before the text sizes are set, as these are worked
 * out from the canvas, and the dimensions and notes then use those sizes. The drawing runs in
 * steps of page.run, so a step that fails leaves its variable at the starting value and the sheet
 * goes on.
 */
#include "sheets/print_saltbox.h"

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/dual_slope_section.h"
#include "sheets/sheet_frame.h"
#include "sheets/value_texts.h"

namespace sheets {

namespace {

// SheetPage keeps a reference to its frame, so the frame must outlive the page; at namespace scope
// it does.
constexpr SheetFrame kFrame = FramedSheet("PrintSaltBox");
// With a pointheight of 2 these give text 440, offset 200 and above 240; below has no factor of
// its own and follows above, also 240.
constexpr SizeFactors kSizes{.text = 220, .offset = 100, .above = 120};

using common::single::S;

// One side's rows: the fields of index i as they show them.
TableColumn SideColumn(SheetPage& page, const char* side, int index, int numerator)
{
    // The row texts are made later, when Table prints, so the rows hold the index by value and
    // refer to the document's panel, not to locals of this function.
    document::PanelFields& panel = page.doc.panel;
    const std::string label = side;
    TableColumn column{numerator,
                       3,
                       {Row(label + " Run = ", [&panel, index] { return panel.FtSpan(index).Text(); }),
                        Row(label + " Rezude = ", [&panel, index] { return LumberText(panel.LWRezude(index)); }),
                        Row(label + " Heel = ", [&panel, index] { return panel.FtHeel(index).Text(); }),
                        Row(label + " Overhang = ", [&panel, index] { return panel.FtOverhang(index).Text(); })}};
    if (!page.run.Condition([&] { return page.state.Checked(document::Mark::mnuSettingsSquareCut); }))
        column.rows.push_back(Row(label + " Fascia = ", [&panel, index] { return LumberText(panel.LWFascia(index)); }));
    return column;
}

void ValueTable(SheetPage& page, const CRezude& front, const CRezude& rear)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    auto Y = [&s](int n) { return double(s.m_Points.at(static_cast<std::size_t>(n)).Y); };
    // The kneewalls' seats stand above the lower of the two wall seats.
    auto reference = [Y] { return Y(5) >= Y(25) ? Y(25) : Y(5); };

    // The middle column starts one line below the others.
    TableColumn middle{1,
                       3,
                       {Row("Ridge Board = ", [&panel] { return LumberText(panel.LWRidge()); }),
                        Row("Elev Difference = ",
                            LengthText(s, [&s, Y] { return S(std::fabs(Y(14) - Y(25)) / s.scalefactor); }))},
                       1};
    if (page.run.Condition([&] { return front.Kneewall() > 0; }))
        middle.rows.push_back(Row("Front Kneewall Elev. = ", LengthText(s, [&s, Y, reference] {
                                      // With wall seats at 100 and 40 the reference is 40; a Y(38)
                                      // of 160 and a scale factor of 10 then give 12.
                                      return S((Y(38) - reference()) / s.scalefactor);
                                  })));
    if (page.run.Condition([&] { return rear.Kneewall() > 0; }))
        middle.rows.push_back(Row("Rear Kneewall Elev. = ", LengthText(s, [&s, Y, reference] {
                                      return S((Y(29) - reference()) / s.scalefactor);
                                  })));
    // Table places the columns from left to right and pushes each clear of the one before, so they
    // must be listed in page order: 0, 1/3 and 2/3 of the width.
    page.Table({SideColumn(page, "Front", 0, 0), std::move(middle), SideColumn(page, "Rear", 1, 2)});
}

} // namespace

void RecordSaltBox(SheetPage& page, CRezude& front, CRezude& rear)
{
    document::DocumentState& s = page.state;
    int16_t w = 0;
    float frontSlope = 0, rearSlope = 0;
    page.run([&] { w = s.m_linewidth; });
    OutlinePen(page, w);
    page.run([&] { frontSlope = front.Slope(); });
    page.run([&] { rearSlope = rear.Slope(); });
    // The pen keeps the paper's line colour the print command gave it.
    figures::DualSlopeSection(s, page.run, front, rear, frontSlope, rearSlope,
                              figures::DualSlopePaper(s.m_PrintLineColor, w));

    // No margin: the drawing is played to its own outline.
    SetSizes(page, kSizes);
    // Comes after SetSizes, because the font height is taken from the m_DimTextSize stored there.
    LabelText(page, drawing::CTextFX::kLeftBaseline, true);
    figures::DualSlopeDimensions(s, page.run, page.Dimensions(), front, rear,
                                 figures::FrontRunOrder::LowerFootKneewallFirst);
    figures::DualSlopeNotes(s, page.run, front, rear, frontSlope, rearSlope);
}

void PrintSaltBox(document::Document& doc, CRezude& front, CRezude& rear)
{
    SheetPage page(doc, kFrame);
    RecordSaltBox(page, front, rear);
    // Waits until the dimensions are recorded; put back sooner, the user's colour could reach a
    // page that prints black.
    DimColorBack(page);
    page.PrintPage("Dual Slope Roof", [&](SheetPage& p) { ValueTable(p, front, rear); });
}

} // namespace sheets
