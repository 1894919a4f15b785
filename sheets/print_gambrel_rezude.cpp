#include "sheets/print_gambrel_rezude.h"

#include <string>
#include <vector>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/gambrel_dimensions.h"
#include "figures/gambrel_rezude.h"
#include "sheets/gambrel_rows.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_page.h"
#include "sheets/value_texts.h"

namespace sheets {

using common::RezudeKind;

namespace {

using common::single::S;

// Six rows of 9 points under a title and its gap do not fit into the inch the rezude sheets
// leave below their title: the title stands higher, as on the bastard-hip sheet, and the
// drawing box's foot with it, so the drawing keeps its border's gap above the title (the
// run's text hangs below the drawing's lowest line and would touch it).
constexpr SheetFrame kFrame{.name = "PrintGambrelRezude", .titleAboveBottom = 1728, .playHeightLess = 2160 + 288};

const char* TitleOf(int32_t type)
{
    switch (type) {
    case Stored(RezudeKind::GambrelTop): return "Gambrel Top Rezude";
    case Stored(RezudeKind::GambrelBottom): return "Gambrel Bottom Rezude";
    default: return "";
    }
}

// The table of the top or the bottom rezude.
void ValueTable(SheetPage& page, int32_t type)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    if (type != RezudeKind::GambrelTop && type != RezudeKind::GambrelBottom)
        return;
    auto checked = [&](document::Mark m) { return page.run.Condition([&] { return s.Checked(m); }); };

    std::vector<RowText> first = GambrelSlopeRows(page, *s.Rezude1, *s.Rezude2);
    first.push_back(Row("Upper Span = ", [&panel] { return panel.FtSpan(2).Text(); }));
    first.push_back(Row("Lower Span = ", [&panel] { return panel.FtSpan(0).Text(); }));

    std::vector<RowText> second;
    if (type == RezudeKind::GambrelBottom) {
        first.push_back(
            Row("Overhang = ", [&panel] { return panel.FtOverhang(0).Text(); }));
        second = {
            Row("Upper Height = ", [&panel] { return panel.FtRidge(0).Text(); }),
            Row("Lower Height = ", [&panel] { return panel.FtRidge(1).Text(); }),
            Row("Heel = ", [&panel] { return panel.FtHeel(0).Text(); }),
            GambrelSeatRow(page),
            Row("Top Cut Angle = ", [&s] { return s.m_AngleText1; }),
        };
    } else {
        second = {Row("Top Cut Angle = ", [&s] { return s.m_AngleText1; })};
        if (checked(document::Mark::mnuGambrelPurlins))
            second.push_back(Row("Bottom Cut Angle = ", [&s] { return s.m_AngleText2; }));
    }
    if (checked(document::Mark::mnuGambrelCustom) && checked(document::Mark::mnuGambrelWallSupportRaised))
        second.push_back(Row("Upper Fascia Height = ", [&panel] { return panel.FTUpperFascia().Text(); }));

    std::vector<RowText> third = {
        Row("Rezudes = ", [&panel] { return LumberText(panel.LWRezude(0)); }),
        GambrelRidgeRow(page),
    };
    if (type == RezudeKind::GambrelBottom)
        third.push_back(Row("Fascia = ", [&panel] { return LumberText(panel.LWFascia(0)); }));

    page.Table({{0, 1, std::move(first)}, {1, 3, std::move(second)}, {2, 3, std::move(third)}});
}

} // namespace

void RecordGambrelRezude(SheetPage& page, CRezude& rezude)
{
    document::DocumentState& s = page.state;

    // The pen: the top rezude with half the printer line weight, the bottom with all of it.
    int16_t lineWeight = 0;
    page.run([&] { lineWeight = s.m_linewidth; });
    page.run([&] {
        const bool top = rezude.RezudeType() == RezudeKind::GambrelTop;
        page.DrawFX().SetDrawWidth(top ? common::ToInt16(lineWeight / 2.0) : lineWeight);
    });
    page.run([&] { page.DrawFX().SetEntryMode(0); });

    // The screen's outline, its dotted heel line at width 0 (the thinnest a printer draws
    // dotted) and the solid lines after it at the full weight.
    const figures::GambrelOutlineStyle style{
        .cut = {.style = 0, .width = lineWeight},
        .reference = {.style = 2, .width = 0},
        .upperFascia = [&] { return S(s.MzrConverter1.Mezur2Inch(page.doc.panel.FTUpperFascia().Text())); },
    };
    figures::GambrelOutline(s, page.run, rezude, style);

    // One plumb height of margin round the outline.
    float margin = 0;
    page.run([&] { margin = S(double(rezude.PlumbCut()) * s.scalefactor); });
    MarginAround(page, margin);

    ElevationSizes(page);
    figures::GambrelDimensions(s, page.run, page.Dimensions(), rezude, figures::kGambrelSheetDimensions);
    figures::GambrelNotes(s, page.run, rezude, margin);
    DimColorBack(page);
}

void PrintGambrelRezude(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kFrame);
    RecordGambrelRezude(page, rezude);
    int32_t type = 0;
    page.run([&] { type = rezude.RezudeType(); });
    page.PrintPage(TitleOf(type), [&](SheetPage& p) { ValueTable(p, type); });
}

} // namespace sheets
