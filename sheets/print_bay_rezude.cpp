// PrintBayRezude (sheets/print_bay.h).
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/kinds.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/bay_rezude.h"
#include "figures/rezude_notes.h"
#include "platform/printer_object.h"
#include "sheets/bay_rezude_paper.h"
#include "sheets/bay_sheet_steps.h"
#include "sheets/print_bay.h"
#include "sheets/sheet_page.h"
#include "sheets/value_texts.h"

namespace sheets {

using common::RezudeKind;
using common::RoofType;

namespace {

using common::single::S;

constexpr SheetFrame kFrame{.name = "PrintBayRezude"};

// A title needs both a known roof and a known member: the ledger has one on the bay roof but gets
// the empty string on the dutch roof. ValueTable does not look at the title and still adds the
// ledger's columns there.
std::string TitleOf(int32_t roofType, int32_t type)
{
    if (roofType == RoofType::Bay) {
        switch (type) {
        case Stored(RezudeKind::BayCommon): return "Bay Common Rezude";
        case Stored(RezudeKind::BayHip): return "Bay Hip Rezude";
        case Stored(RezudeKind::BayLedger): return "Bay Ledger Rezude";
        default: break;
        }
    } else if (roofType == RoofType::DutchHip) {
        switch (type) {
        case Stored(RezudeKind::BayCommon): return "Dutch Common Rezude";
        case Stored(RezudeKind::BayHip): return "Dutch Hip Rezude";
        default: break;
        }
    }
    return "";
}

// The member's own block of columns 3 and 4 (hip 11 or ledger 12).
struct MemberBlock {
    // Labels in print order: the first five head the rows of column 3, the other five those of
    // column 4. The two blocks below are filled by position, so a new label must go into both at
    // the same place.
    const char* slope;
    const char* overhang;
    const char* heel;
    const char* seat;
    const char* drop;
    const char* lumber;
    const char* run;
    const char* adjustedRun;
    const char* diff16;
    const char* diff24;
};

constexpr MemberBlock kHipBlock{"Hip Slope = ",  "Hip Overhang = ", "Hip Heel = ",     "Hip Seat = ",
                                "Hip Drop = ",   "Hip Rezude = ",   "Hip Run = ",      "Adj Hip Run = ",
                                "Hip CommonDiff 16 = ", "Hip CommonDiff 24 = "};
constexpr MemberBlock kLedgerBlock{"Ledger Slope = ",  "Ledger Overhang = ", "Ledger Heel = ",
                                   "Ledger Seat = ",   "Ledger Drop = ",     "Ledger Rezude = ",
                                   "Ledger Run = ",    "Adj Ledger Run = ",  "CommonDiff 16 = ",
                                   "CommonDiff 24 = "};

// The first two columns are printed for every type. The common adds one more, the hip and the
// ledger add two, and another type, such as the -1 left by a failed read, adds none. The seat
// comes in drawing units, not as a length.
void ValueTable(SheetPage& page, const CRezude& r, int32_t roofType, int32_t type, float seat)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    // The getter is moved on into the row's text, so what it captures must be a copy or something
    // that lives until the table has printed.
    auto length = [&s](std::function<float()> value) { return LengthText(s, std::move(value)); };

    std::vector<TableColumn> columns{
        bay::FirstColumn(panel, roofType),
        {1,
         4,
         {Row("Common Slope = ", [&r] { return SlopeText(r.Pitch(), r.degrees()); }),
          Row("Common Overhang = ", length([&r] { return r.Overhang(); })),
          Row("Common Heel = ", length([&r] { return r.CommonHeel(); })),
          Row("Common Seat = ", CutLengthText(page.doc, r, figures::CutMember::Common, true, [&r] { return r.CommonSeat(); }))}}};
    if (type == RezudeKind::BayCommon) {
        columns.push_back(bay::LumberColumn(page, roofType, 1, 2, "Dutch Common = ", false));
    } else if (common::IsBayHipOrLedger(type)) {
        // Past this test only two types are left, so a false hip means the ledger in the closures
        // below.
        const bool hip = type == RezudeKind::BayHip;
        const MemberBlock& b = hip ? kHipBlock : kLedgerBlock;
        // The seat the drawing shows: the seat cut, no longer than the run from the seat's
        // corner to the ridge end.
        const figures::CutMember member = hip ? figures::CutMember::Hip : figures::CutMember::Ledger;
        // Runs when the table prints, after the whole drawing, so points 0 and 5 must still be
        // those the outline left. The seat and the member are copied in.
        const RowText seatText = [&page, &r, &s, seat, member] {
            // CutWhy is given a rezude number, not the object, so identity decides: the object
            // held by Rezude2 is number 2 and any other counts as 1.
            const int rezude = &r == s.Rezude2.get() ? 2 : 1;
            if (const std::optional<std::string> why = figures::CutWhy(page.doc, rezude, member, true))
                return *why;
            // With a seat of 90 and points 0 and 5 at X 200 and 130, the run is 70, so 70 is shown
            // in place of 90. At a scalefactor of 2 that prints as a length of 35.
            float shown = seat;
            const float run = S(double(s.m_Points[0].X) - s.m_Points[5].X);
            if (run < shown)
                shown = run;
            return s.MzrConverter1.Inch2Mezur(double(S(double(shown) / s.scalefactor)));
        };
        columns.push_back(
            {1,
             2,
             {Row(b.slope,
                  [&r, hip] {
                      return hip ? SlopeText(r.HipPitch(), r.HipDegrees()) : SlopeText(r.LedgerPitch(), r.LedgerDegrees());
                  }),
              Row(b.overhang, length([&r, hip] { return hip ? r.HipValOverhang() : r.LedgerOverhang(); })),
              Row(b.heel, CutLengthText(page.doc, r, member, true, [&r, hip] { return hip ? r.HipHeel() : r.LedgerHeel(); })),
              Row(b.seat, seatText),
              Row(b.drop, length([&r, hip] { return hip ? r.HipDrop() : r.LedgerDrop(); }))}});
        // The plan runs: the hip multiplies first, the ledger divides first.
        const double sd = s.SlopeDenominator;
        // For the hip, a projection of 120, an R37 of 17 and a denominator of 12 give 120 x 17 /
        // 12 = 170. The ledger works out R36 / 12 first and then multiplies by the projection. In
        // floating point the two orders can differ in the last digit, so giving both the same
        // formula could change a printed run.
        columns.push_back(
            {3,
             4,
             {Row(b.lumber, [&panel, hip] { return LumberText(hip ? panel.LWHipVal() : panel.LWRidge()); }),
              Row(b.run, length([&r, hip, sd] {
                      return hip ? S(double(r.m_Projection) * r.R37 / sd) : S(r.R36 / sd * r.m_Projection);
                  })),
              Row(b.adjustedRun,
                  CutLengthText(page.doc, r, member, false, [&r, hip] { return hip ? r.AdjHipSpan() : r.AdjLedgerSpan(); })),
              Row(b.diff16,
                  length([&r, hip] { return hip ? r.HipCommonDifference16() : r.LedgerCommonDifference16(); })),
              Row(b.diff24,
                  length([&r, hip] { return hip ? r.HipCommonDifference24() : r.LedgerCommonDifference24(); }))}});
    }
    page.Table(columns);
}

} // namespace

// Draws in a fixed order: pen, outline, sizes, label text, dimensions, notes, sketch. The outline
// has to come before the notes because it finds the tail cut angle they need, and it also yields
// the seat that is returned for the table.
float RecordBayRezude(SheetPage& page, CRezude& rezude)
{
    document::DocumentState& s = page.state;
    // Read once and passed to the outline, the dimensions and the notes, so they agree on one
    // slope; it stays 0 if the read fails.
    float slope = 0;
    page.run([&] { slope = rezude.Slope(); });
    // The width that was set is kept, because the outline and later the sketch's outline are drawn
    // with it too.
    const int16_t width = bay::SetOutlinePen(page, bay::OutlineWidth::Scaled);

    const BayRezudeOnPaper figure = BayRezudePaperOutline(s, page.run, rezude, slope, width);
    // Must come before the dimensions, which are drawn at these sizes; the ratio is passed on to
    // the sketch.
    const float ratio = SetSizes(page, bay::kSheetSizes);
    LabelText(page, drawing::CTextFX::kLeftBaseline, true);
    figures::BayRezudeDimensions(s, page.run, page.Dimensions(), rezude, slope, figures::BayDimensionTable::Sheet);
    figures::RezudeNotes(s, page.run, rezude, slope, figure.tailCutAngle, figures::NoteMembers::Bay);

    // The end cuts' sketch, its outline in the paper's outline colour, its dotted lines in the
    // dimension colour (black on a black page).
    bool black = true;
    // The flag starts as true, so if this step fails the sketch comes out in black.
    page.run([&] { black = page.Black(); });
    // Chosen once, so the canvas pen and the sketch's outline get the same colour.
    const int32_t outlineColour = black ? 0 : s.m_PrintLineColor;
    page.run([&] { page.DrawFX().SetPenColor(outlineColour); });
    // Entry mode, font weight and height carry over from the labels drawn before, so the sketch
    // sets its own.
    page.run([&] { page.DrawFX().SetEntryMode(0); });
    page.run([&] { page.TextFX().SetFontBold(false); });
    page.run([&] { page.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });
    // The dotted pen takes m_dimcolor as it is now, which is why the caller puts the dimension
    // colour back only after this function has returned.
    figures::BayCutSketch(s, page.run, page.doc.panel, rezude, ratio,
                          {.outline = {.style = 0, .width = width, .color = outlineColour},
                           .dotted = {.style = 2, .width = 0, .color = black ? 0 : s.m_dimcolor},
                           .screenEntries = false});
    // This is the seat as drawn, before the limit that ValueTable puts on it.
    return figure.seat;
}

void PrintBayRezude(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kFrame);
    document::DocumentState& s = page.state;
    const float seat = RecordBayRezude(page, rezude);
    DimColorBack(page);

    // Neither starting value belongs to a titled pair, so a failed read leaves the title empty.
    int32_t roofType = 0, type = -1;
    // The roof type is stored first: if only RezudeType fails, the table's first column still
    // follows the right roof.
    page.run([&] {
        roofType = s.RoofType;
        type = rezude.RezudeType();
    });
    // The callback runs while PrintPage is at work, so holding this function's locals by reference
    // is enough.
    page.PrintPage(TitleOf(roofType, type), [&](SheetPage& p) { ValueTable(p, rezude, roofType, type, seat); });
}

} // namespace sheets
