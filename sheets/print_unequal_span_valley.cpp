/*
 * Records a plan of two ridges and two valley rezudes, widens its bounds by a margin, writes the
 * labels and prints the result with a table in four columns. The order matters: the margin is
 * measured from the finished schematic, the text size is worked out from the canvas after the
 * margin moves, and the labels need that size. The table is built only while the page prints, from
 * the two rezudes and the panel fields.
 */
#include "sheets/print_unequal_span_valley.h"

#include <memory>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "figures/unequal_span_schematic.h"
#include "sheets/sheet_frame.h"
#include "sheets/value_texts.h"

namespace sheets {

namespace {

constexpr SheetFrame kFrame = FramedSheet("PrintUnequalSpanValley");
// Only the text has a factor, so SetSizes leaves m_DimOffset, m_DimAbove and m_DimBelow as they
// were.
constexpr SizeFactors kSizes{.text = 360};
// How far the margin moves stand out from the bounds.
constexpr double kMargin = 500;

using common::Need;

void ValueTable(SheetPage& page)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    // Rezude1 the short valley rezude (the addition's): every slope, overhang, heel and seat;
    // Rezude2 the long one (the main roof's): its common run and valley run.
    auto r1 = [&s]() -> const CRezude& { return Need(s.Rezude1); };
    // Both getters look the rezude up afresh and return a reference. The rows through
    // CutLengthText already call r1() while the table is being built, so Rezude1 must be present
    // by then.
    auto r2 = [&s]() -> const CRezude& { return Need(s.Rezude2); };
    auto length = [&s](auto value) { return LengthText(s, value); };
    // The pairs are fractions of the width: 0, 1/4, 1/2 and 3/4, so on a width of 10800 the
    // columns start at 0, 2700, 5400 and 8100 unless a wide one pushes the next to the right.
    page.Table({
        {0, 1,
         {Row("Common Slope = ", [r1] { return SlopeText(r1().Pitch(), r1().degrees()); }),
          Row("Common Overhang = ", length([r1] { return r1().Overhang(); })),
          Row("Common Heel = ", length([r1] { return r1().CommonHeel(); })),
          Row("Common Seat = ", CutLengthText(page.doc, r1(), figures::CutMember::Common, true, [r1] { return r1().CommonSeat(); }))}},
        {1, 4,
         {Row("Valley Slope = ", [r1] { return SlopeText(r1().HipPitch(), r1().HipDegrees()); }),
          Row("Valley Overhang = ", length([r1] { return r1().HipValOverhang(); })),
          Row("Valley Heel = ",
              CutLengthText(page.doc, r1(), figures::CutMember::Valley, true, [r1] { return r1().Heel(); })),
          Row("Valley Seat = ",
              CutLengthText(page.doc, r1(), figures::CutMember::Valley, true, [r1] { return r1().HipValSeat(); }))}},
        {1, 2,
         {Row("Main Common Run = ", length([r2] { return r2().Span(); })),
          Row("Addition Common Run = ", length([r1] { return r1().Span(); })),
          Row("Short Valley Run = ", length([r1] { return r1().HipValSpan(); })),
          Row("Long Valley Run = ", length([r2] { return r2().HipValSpan(); })),
          [] { return std::string("(theoretical runs)"); }}},
        {3, 4,
         {Row("Commons = ", [&panel] { return LumberText(panel.LWRezude(0)); }),
          Row("Valleys = ", [&panel] { return LumberText(panel.LWHipVal()); }),
          Row("Ridges = ", [&panel] { return LumberText(panel.LWRidge()); }),
          Row("Fascias = ", [&panel] { return LumberText(panel.LWFascia(0)); })}},
    });
}

} // namespace

void RecordUnequalSpanValley(SheetPage& page)
{
    document::DocumentState& s = page.state;
    page.run([&] { page.DrawFX().SetPenColor(s.m_PrintLineColor); });
    OutlinePen(page, s.m_linewidth);

    // The centre lines dotted in the dimension colour, or black on a black page.
    int32_t centreColor = 0;
    // Black is asked at this moment, and a failed step keeps the 0, so the lines then come out
    // black.
    page.run([&] { centreColor = page.Black() ? 0 : s.m_dimcolor; });
    figures::UnequalSpanSchematic(page.run, s, figures::kUnequalSpanPaper,
                                  {.style = 2, .width = 0, .color = centreColor},
                                  figures::SchematicPoints::LabelAnchors);
    // The schematic was given a dotted pen of width 0 for its centre lines; solid style and the
    // outline width are set again before anything else is recorded.
    page.run([&] { page.DrawFX().SetDrawStyle(0); });
    OutlinePen(page, s.m_linewidth);

    // The margin: each move reads the bounds the one before it left.
    auto margin = [&](auto at) {
        page.run([&] {
            const drawing::CMetaFile& c = page.Canvas();
            const auto [x, y] = at(double(c.MinX()), double(c.MaxX()), double(c.MinY()), double(c.MaxY()));
            page.DrawFX().MoveToPoint(common::ToSingle(x), common::ToSingle(y));
        });
    };
    // With x from 0 to 4000 and y from -3000 to 0, the four moves go to (-500, 0), (4500, 0), (0,
    // -3500) and (0, 500), which leaves 500 on each side.
    margin([](double minX, double, double, double maxY) { return std::pair{minX - kMargin, maxY}; });
    margin([](double, double maxX, double, double maxY) { return std::pair{maxX + kMargin, maxY}; });
    // The last two moves use x = 0, which adds no width as long as 0 lies within the bounds.
    margin([](double, double, double minY, double) { return std::pair{0.0, minY - kMargin}; });
    margin([](double, double, double, double maxY) { return std::pair{0.0, maxY + kMargin}; });

    SetSizes(page, kSizes);
    LabelText(page, std::nullopt, false);
    // Takes the same layout as the schematic above; the two must stay alike for the labels to meet
    // their lines.
    figures::UnequalSpanLabels(page.run, s, figures::kUnequalSpanPaper);
}

void PrintUnequalSpanValley(document::Document& doc)
{
    SheetPage page(doc, kFrame);
    RecordUnequalSpanValley(page);
    // Not before the schematic, whose centre lines take their colour from m_dimcolor.
    DimColorBack(page);
    page.PrintPage("Unequal Span Valley", [](SheetPage& p) { ValueTable(p); });
}

} // namespace sheets
