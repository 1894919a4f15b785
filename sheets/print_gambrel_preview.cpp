#include "sheets/print_gambrel_preview.h"

#include <string>
#include <vector>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/ctextfx.h"
#include "drawing/dimension.h"
#include "engine/rezude.h"
#include "figures/gambrel_section.h"
#include "sheets/gambrel_rows.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_page.h"
#include "sheets/value_texts.h"

namespace sheets {

namespace {

using common::single::S;

// The rezude sheets' page: MetaDelete before EndDoc.
constexpr SheetFrame kFrame{.name = "PrintGambrelPreview"};
// The dimension text as large as the offset.
constexpr SizeFactors kSizes{.text = 240, .offset = 240, .above = 160};

// The four dimensions. The sheet's own, not the screen's: full-size height texts, and the
// left wall's plate corner kept in P32 (Dimension2 writes entry 12 itself) with the point
// above it at the joints' height in P31.
void Dimensions(SheetPage& page)
{
    document::DocumentState& s = page.state;
    auto P = [&](int n) -> document::PointXY& { return s.m_Points.at(static_cast<std::size_t>(n)); };
    page.run([&] { P(30) = P(10); });
    page.run([&] { P(32) = P(12); });
    page.run([&] { P(34) = P(14); });

    page.Dimension(drawing::kDimVertical, 32, 2, s.m_DimOffset, s.m_DimAbove, s.m_DimBelow, s.m_DimTextSize, 0, 0, 0);
    page.run([&] { P(31) = {P(32).X, P(2).Y}; });
    page.Dimension(drawing::kDimVertical, 31, 3, s.m_DimOffset, s.m_DimAbove, s.m_DimBelow, s.m_DimTextSize, 0, 0, 0);

    // The width text goes under the dimension line unless the eaves lie more than a text
    // height below the seat level.
    int16_t flipSide = 0;
    if (page.run([&] { flipSide = S(double(P(23).Y) + s.m_DimTextSize) < P(13).Y ? 0 : 1; }))
        page.Dimension(drawing::kDimHorizontal, 23, 22, s.m_DimOffset, s.m_DimAbove, s.m_DimBelow, s.m_DimTextSize,
                       0, 1, flipSide);

    float below = 0;
    if (page.run([&] { below = S(double(S(double(P(3).Y) - P(2).Y)) + s.m_DimBelow); }))
        page.Dimension(drawing::kDimAligned, 2, 5, s.m_DimOffset, s.m_DimAbove, below, s.m_DimTextSize, 0, 0, 1);
}

void ValueTable(SheetPage& page, const CRezude& bottom, const CRezude& top)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    auto checked = [&](document::Mark m) { return page.run.Condition([&] { return s.Checked(m); }); };

    std::vector<RowText> first = GambrelSlopeRows(page, bottom, top);
    first.push_back(Row("Upper Span = ", [&panel] { return panel.FtSpan(2).Text(); }));
    first.push_back(Row("Lower Span = ", [&panel] { return panel.FtSpan(0).Text(); }));
    first.push_back(Row("Overhang = ", [&panel] { return panel.FtOverhang(0).Text(); }));

    std::vector<RowText> second = {
        Row("Upper Height = ", [&panel] { return panel.FtRidge(0).Text(); }),
        Row("Lower Height = ", [&panel] { return panel.FtRidge(1).Text(); }),
        Row("Heel = ", [&panel] { return panel.FtHeel(0).Text(); }),
        GambrelSeatRow(page),
    };
    if (checked(document::Mark::mnuGambrelCustom) && checked(document::Mark::mnuGambrelWallSupportRaised))
        second.push_back(Row("Upper Fascia = ", [&panel] { return panel.FTUpperFascia().Text(); }));

    std::vector<RowText> third = {
        Row("Rezude = ", [&panel] { return LumberText(panel.LWRezude(0)); }),
        GambrelRidgeRow(page),
        Row("Fascia = ", [&panel] { return LumberText(panel.LWFascia(0)); }),
    };

    page.Table({{0, 1, std::move(first)}, {1, 3, std::move(second)}, {2, 3, std::move(third)}});
}

} // namespace

void RecordGambrelPreview(SheetPage& page, CRezude& bottom, CRezude& top)
{
    document::DocumentState& s = page.state;
    int16_t lineWeight = 0;
    page.run([&] { lineWeight = s.m_linewidth; });
    OutlinePen(page, lineWeight);
    // The screen's walls (so the section equals the screen's), the dotted heel lines at
    // width 0 (the thinnest a printer draws dotted), no copies of the tail ends, and defined
    // entries where a project left no support or fascia cut checked.
    figures::WallPlate wall;
    page.run([&] { wall = figures::WallPlateOf(s); });
    const figures::GambrelStyle style{
        .wall = wall,
        .cut = {.style = 0, .width = lineWeight},
        .reference = {.style = 2, .width = 0},
        .tailCopies = false,
        .definedFallbacks = true,
    };
    figures::GambrelSection(s, page.run, bottom, top, style);
    figures::GambrelSectionMargin(s, page.run, bottom);

    SetSizes(page, kSizes);
    LabelText(page, drawing::CTextFX::kCentreBottom, true);
    Dimensions(page);
    DimColorBack(page);
}

void PrintGambrelPreview(document::Document& doc, CRezude& bottom, CRezude& top)
{
    SheetPage page(doc, kFrame);
    RecordGambrelPreview(page, bottom, top);
    page.PrintPage("Gambrel Roof (ridge board/purlins not shown)",
                   [&](SheetPage& p) { ValueTable(p, bottom, top); });
}

} // namespace sheets
