/*
 * Draws one common, shed, hip or valley rezude in elevation and prints it with a title and a table
 * of values. The outline comes first because it fills the point table: the bevel sketch takes
 * entries 0 and 2 from it, the kneewall row entries 7 and 29. Margin and sizes follow, then
 * dimensions, notes and, for a hip or valley, the sketch. The work runs in small steps through
 * page.run, so a variable set inside a step keeps its starting value when that step fails. The
 * table's rows are functions that read the panel, the rezude and the state the drawing left.
 */
#include "sheets/print_rezude.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/member_titles.h"
#include "figures/rezude_dimensions.h"
#include "figures/rezude_notes.h"
#include "figures/rezude_outline.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_page.h"
#include "sheets/value_texts.h"

namespace sheets {

using common::RezudeKind;
using common::RoofType;

namespace {

using common::single::S;
using Member = figures::CutMember;

constexpr SheetFrame kFrame{.name = "PrintRezude"};

// The sheet names the unequal span valley's roof before its members' titles.
constexpr auto kUnequalShortValley = "Unequal Span - " + figures::kShortValleyTitle;
// These joined titles are constants of the file, not locals of TitleOf, because TitleOf returns a
// pointer into them.
constexpr auto kUnequalLongValley = "Unequal Span - " + figures::kLongValleyTitle;

// A type without a title gives an empty text, never null, so the result can go straight to
// PrintPage.
const char* TitleOf(int32_t type)
{
    switch (type) {
    case Stored(RezudeKind::ShortValley): return kUnequalShortValley.c_str();
    case Stored(RezudeKind::LongValley): return kUnequalLongValley.c_str();
    default: {
        const char* title = figures::MemberTitle(type);
        return title ? title : "";
    }
    }
}

// ---- the drawing ---------------------------------------------------------------------------

// A margin of one plumb height round everything recorded so far.
void Margin(SheetPage& page, const CRezude& r)
{
    // Stays 0 when the step below fails, and the margin is then added with no width. The plumb
    // height is a length of the rezude, so scalefactor turns it into drawing units.
    float m = 0;
    page.run([&] {
        const float plumbCut = common::IsCommonOrShed(r.RezudeType()) ? r.PlumbCut() : r.HipValPlumbCut();
        m = S(double(plumbCut) * page.state.scalefactor);
    });
    MarginAround(page, m);
}

// ---- the bevel sketch ------------------------------------------------------------------------

constexpr const char* kBevels = "45\xC2\xBA bevels";
constexpr const char* kBevel = "45\xC2\xBA bevel";

// A line of text beside the sketch. Its place is a function because P8 is known only once the
// first step of the bar has been drawn.
struct Note {
    const char* text = nullptr; // none when null
    int32_t align = 0;
    // Where it stands, from P8 of the sketch as the point table holds it.
    std::function<document::PointXY(const document::PointXY& p8)> at;
};

// One sketch: the bar's first edge (absolute), the further edges as offsets, the centre line
// from P8, and the notes in the order they are written.
struct Sketch {
    // The bar is drawn from first to second, then through steps, each starting where the last one
    // ended. The end of steps[0] becomes P8, so that step must end on the bar's centre line, and
    // the steps together must lead back to first to close the bar.
    document::PointXY first, second;
    std::vector<document::PointXY> steps;
    std::function<document::PointXY(const document::PointXY& p8)> centreStart;
    document::PointXY centreStep;
    Note notes[2];
};

// The sketch of a hip (1) or valley (2, 15 short, 14 long) below the drawing (from m =
// MinY) or left of it (from m = MinX), s the dimension text size.
Sketch SketchOf(int32_t type, bool below, float m, float s, const document::PointXY& p0,
                const document::PointXY& p2)
{
    auto at = [](double x, double y) { return document::PointXY{S(x), S(y)}; };
    // Half the bar's depth. The bar is s deep, so a 45 degree cut from an edge to the centre line
    // goes h along and h across.
    const double h = S(double(s) / 2);
    const bool hip = type == RezudeKind::Hip;
    Sketch k;
    if (below) {
        // The bar starts two text heights below the drawing. With s = 100, m = 5000, p0.X = 1000
        // and p2.X = 200, the upper edge lies at 4800, the lower one at 4700, and run is 800.
        const double edge = double(m) - 2.0 * s;
        const double run = double(p0.X) - p2.X;
        k.second = at(hip ? p2.X + h : p2.X - h, edge);
        switch (type) {
        case Stored(RezudeKind::Hip):
            k.first = at(p0.X - h, edge);
            // With the numbers above, the upper edge runs from 950 to 250. The steps then go to
            // (200, 4750), which is P8, (250, 4700), (950, 4700), (1000, 4750) and back to (950,
            // 4800): a point at both ends.
            k.steps = {at(-h, -h), at(h, -h), at(run - s, 0), at(h, h), at(-h, h)};
            break;
        case Stored(RezudeKind::Valley):
            k.first = at(p0.X - h, edge);
            // Here the tail end is notched: from x = 150 the first step goes inward to P8 at 200
            // and the second back out to 150. The ridge end is pointed like the hip's.
            k.steps = {at(h, -h), at(-h, -h), at(run, 0), at(h, h), at(-h, h)};
            break;
        case Stored(RezudeKind::ShortValley):
            k.first = at(p0.X, edge);
            // The ridge end is square, one upright step of s at p0.X, which is why this type has
            // no ridge note below.
            k.steps = {at(h, -h), at(-h, -h), at(run + h, 0), at(0, s)};
            break;
        default: // the long valley
            k.first = at(p0.X - h, edge);
            // The ridge end is a single slanting cut across the whole depth, from p0.X + h on the
            // lower edge to p0.X - h on the upper, hence "bevel" in the singular.
            k.steps = {at(h, -h), at(-h, -h), at(run + s, 0), at(-s, s)};
            break;
        }
        // How far the centre line runs past p2.X and p0.X, the same at both ends. For the hip
        // above it goes from 100 to 1100.
        const double back = hip ? s : 2.0 * s;
        // The functions capture by value, so they hold their own copies of the points and sizes
        // and stay usable after SketchOf has returned.
        k.centreStart = [=](const document::PointXY& p8) { return at(p8.X - back, p8.Y); };
        k.centreStep = at(run + 2.0 * back, 0);
        const double tailGap = hip ? h : double(s);
        k.notes[0] = {kBevels, drawing::CTextFX::kRightBottom,
                      [=](const document::PointXY& p8) { return at(p8.X - tailGap, p8.Y); }};
        const char* ridge = type == RezudeKind::LongValley ? kBevel
                            : type == RezudeKind::ShortValley ? nullptr
                                                              : kBevels;
        k.notes[1] = {ridge, drawing::CTextFX::kLeftBottom,
                      [=](const document::PointXY& p8) { return at(double(p0.X) + h, p8.Y); }};
    } else {
        // The same bar stood upright, two text widths of s left of the drawing. P8 now lies at the
        // ridge end, at the height of p0, where in the bar below it lies at the tail.
        const double edge = double(m) - 2.0 * s;
        const double rise = double(p0.Y) - p2.Y;
        switch (type) {
        case Stored(RezudeKind::Hip):
            k.first = at(edge, p2.Y + h);
            k.second = at(edge, p0.Y - h);
            k.steps = {at(-h, h), at(-h, -h), at(0, -(rise - s)), at(h, -h), at(h, h)};
            break;
        case Stored(RezudeKind::Valley):
            k.first = at(edge, p2.Y - h);
            k.second = at(edge, p0.Y - h);
            k.steps = {at(-h, h), at(-h, -h), at(0, -rise), at(h, h), at(h, -h)};
            break;
        case Stored(RezudeKind::ShortValley):
            k.first = at(edge, p2.Y - h);
            k.second = at(edge, p0.Y);
            // The square top is drawn as two halves so that the first still ends on the centre
            // line, where P8 is taken. One step of s would put P8 on the bar's far edge.
            k.steps = {at(-h, 0), at(-h, 0), at(0, -(rise + h)), at(h, h), at(h, -h)};
            break;
        default: // the long valley
            k.first = at(edge, p2.Y - h);
            k.second = at(edge, p0.Y + h);
            // The slanting top is split in two for the same reason: its first half ends at P8,
            // level with p0.
            k.steps = {at(-h, -h), at(-h, -h), at(0, -rise), at(h, h), at(h, -h)};
            break;
        }
        const double over = hip ? h : double(s);
        k.centreStart = [=](const document::PointXY& p8) { return at(p8.X, p8.Y + over); };
        k.centreStep = at(0, -(rise + 2.0 * over));
        // For a hip the notes start where the centre line ends; for a valley they stand half a
        // text size beyond it, 1.5 s against s.
        const double gap = hip ? h : 1.5 * s;
        const char* ridge = type == RezudeKind::LongValley ? kBevel
                            : type == RezudeKind::ShortValley ? nullptr
                                                              : kBevels;
        k.notes[0] = {ridge, drawing::CTextFX::kCentreBottom,
                      [=](const document::PointXY& p8) { return at(p8.X, p8.Y + gap); }};
        // Measured from p2 and not from P8, because P8 is at the other end of the upright bar.
        k.notes[1] = {kBevels, drawing::CTextFX::kCentreTop,
                      [=](const document::PointXY& p8) { return at(p8.X, double(p2.Y) - gap); }};
    }
    return k;
}

// The sheet draws its own sketch rather than the screen diagram's: it has two edges fewer on
// the short and long valleys, its column's centre line and ridge note stand farther out,
// its pens follow the black rule, and it keeps only its reference point (P8).
void BevelSketch(SheetPage& page, const CRezude& r, float ratio, int16_t lineWeight)
{
    // Sets pen and font, has SketchOf work out the geometry, draws the bar, then the centre line,
    // and last the notes. The order matters because the centre line and notes are placed from P8,
    // which the bar's first step stores.
    document::DocumentState& s = page.state;
    page.run([&] { page.DrawFX().SetPenColor(page.Black() ? 0 : s.m_PrintLineColor); });
    page.run([&] { page.DrawFX().SetEntryMode(0); });
    page.run([&] { page.TextFX().SetFontBold(false); });
    page.run([&] { page.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });
    // A ratio below 1 puts the sketch under the drawing, 1 or more puts it to the left.
    const bool below = ratio < 1;
    int32_t type = 0;
    if (!page.run([&] { type = r.RezudeType(); }))
        return;
    if (!common::IsHipOrValley(type))
        return;

    Sketch k;
    // Without its geometry there is nothing to draw, so a failure here ends the sketch instead of
    // going on with an empty one.
    if (!page.run([&] {
            const float m = below ? page.Canvas().MinY() : page.Canvas().MinX();
            k = SketchOf(type, below, m, s.m_DimTextSize, s.m_Points[0], s.m_Points[2]);
        }))
        return;
    // A reference into the point table, so the centre line and notes see the value stored below.
    // If the first step fails, they work from whatever entry 8 held before.
    document::PointXY& p8 = s.m_Points[8];
    page.run([&] { page.DrawFX().DrawLine(k.first.X, k.first.Y, k.second.X, k.second.Y); });
    page.run([&] { page.DrawFX().SetEntryMode(1); });
    for (std::size_t i = 0; i < k.steps.size(); ++i)
        page.run([&] {
            page.DrawFX().DrawLine(k.steps[i].X, k.steps[i].Y);
            // Only the first step sets P8. It is read back from the pen because the step is an
            // offset and does not carry the absolute position.
            if (i == 0) {
                const drawing::SinglePoint p = page.DrawFX().GetLastPoint();
                p8 = {p.X, p.Y};
            }
        });

    // The dotted centre line, in the dimension colour.
    page.run([&] { page.DrawFX().SetEntryMode(0); });
    // The start is an absolute point, so the entry mode has to be 0 here; it goes back to 1 only
    // for the line itself, whose length is an offset.
    page.run([&] {
        const document::PointXY start = k.centreStart(p8);
        page.DrawFX().MoveToPoint(start.X, start.Y);
    });
    page.run([&] { page.DrawFX().SetDrawWidth(0); });
    page.run([&] { page.DrawFX().SetDrawStyle(2); });
    page.run([&] { page.DrawFX().SetPenColor(page.Black() ? 0 : s.m_dimcolor); });
    page.run([&] { page.DrawFX().SetEntryMode(1); });
    page.run([&] { page.DrawFX().DrawLine(k.centreStep.X, k.centreStep.Y); });
    // Style, width and colour all return to the outline's, so what is drawn next does not come out
    // dotted.
    page.run([&] { page.DrawFX().SetDrawStyle(0); });
    page.run([&] { page.DrawFX().SetDrawWidth(lineWeight); });
    page.run([&] { page.DrawFX().SetPenColor(page.Black() ? 0 : s.m_PrintLineColor); });

    for (const Note& note : k.notes) {
        if (!note.text)
            continue;
        page.run([&] { page.TextFX().SetTextAlign(note.align); });
        // Only the notes of the lying bar are moved; the centred ones above and below the upright
        // bar keep their place. The second note is checked after the first is on the canvas, so
        // the order of notes decides which one gives way.
        page.run([&] {
            const document::PointXY at = note.at(p8);
            // A note beside the bar moves along its line past a note it would cover (the two
            // by a short member's ends).
            const bool left = note.align == drawing::CTextFX::kLeftBottom;
            const bool beside = left || note.align == drawing::CTextFX::kRightBottom;
            const float x = beside ? figures::NoteClearX(page.Canvas(), note.text, left, false, at.X, at.Y,
                                                         S(double(s.m_DimTextSize) / 2))
                                   : at.X;
            page.TextFX().TextLine(note.text, x, at.Y);
        });
    }
}

// ---- the table of values ---------------------------------------------------------------------

// The input fields a sheet's rows show: the rear rezude of a dual slope roof has fields of
// its own (index 1), and the long valley of an unequal span valley its own run (the main
// run, index 2); every other rezude the first set.
struct FieldSet {
    // Index of the run's field alone, kept apart because an unequal span valley changes its run
    // and shares the other fields.
    int span = 0;
    int other = 0; // overhang, heel, seat, rezude and fascia lumber
};

FieldSet FieldsOf(const document::DocumentState& s, const CRezude& r)
{
    // The second rezude is recognised by its address, so a copy of it would be given the first set
    // of fields. The null test covers a roof with one rezude.
    const bool second = s.Rezude2 && &r == s.Rezude2.get();
    if (second && s.RoofType == RoofType::DualSlope)
        return {1, 1};
    if (second && s.RoofType == RoofType::UnequalSpanValley)
        return {2, 0};
    return {};
}

// Builds the columns for the member's type and hands them over in one call at the end. The row
// functions refer to locals such as f, so they are good only while this function runs.
void ValueTable(SheetPage& page, const CRezude& r, int32_t type, bool kneewall)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    const FieldSet f = FieldsOf(s, r);
    using Text = std::function<std::string()>;
    const Text span = [&] { return panel.FtSpan(f.span).Text(); };
    const Text overhang = [&] { return panel.FtOverhang(f.other).Text(); };
    const Text heel = [&] { return panel.FtHeel(f.other).Text(); };
    // The seat as its field shows it, but where it runs past the common's run: why.
    const Text seat = [&] {
        // Any rezude that is not Rezude2 counts as number 1.
        const int rezude = &r == page.doc.state.Rezude2.get() ? 2 : 1;
        if (const std::optional<std::string> why = figures::CutWhy(page.doc, rezude, Member::Common, true))
            return *why;
        return panel.FtSeat(f.other).Text();
    };
    const Text rezudeLumber = [&] { return LumberText(panel.LWRezude(f.other)); };
    const Text fascia = [&] { return LumberText(panel.LWFascia(f.other)); };
    const Text ridge = [&] { return LumberText(panel.LWRidge()); };
    const Text hipVal = [&] { return LumberText(panel.LWHipVal()); };
    const Text commonSlope = [&] { return SlopeText(r.Pitch(), r.degrees()); };
    const Text hipSlope = [&] { return SlopeText(r.HipPitch(), r.HipDegrees()); };
    // Half the diagonal of a square with side t: for t = 1.5 it is the root of 4.5, about 2.121,
    // halved to 1.061.
    auto halfDiagonal = [](double t) { return std::sqrt(t * t + t * t) / 2; };

    std::vector<TableColumn> columns;
    if (common::IsCommonOrShed(type)) {
        // The allowance a Single, as the rezude takes it.
        const bool shed = type == RezudeKind::Shed;
        // A shed gives up the whole ridge thickness, a common half: for a ridge of 1.5 and a run
        // of 144 the adjusted run is 142.5 or 143.25. It captures shed by value, and the rows copy
        // it in turn, because they are evaluated by page.Table after this block has ended.
        auto allowance = [&r, shed] { return shed ? r.RidgeThickness() : S(double(r.RidgeThickness()) / 2); };
        columns = {
            {0, 1,
             {Row("Slope = ", commonSlope), Row("Run = ", span), Row("Overhang = ", overhang), Row("Heel = ", heel),
              Row("Seat = ", seat)}},
            {1, 3,
             {Row("Common = ", rezudeLumber), Row("Ridge = ", ridge), Row("Fascia = ", fascia),
              Row("Ridge Allowance = ", LengthText(s, allowance)),
              Row("Adjusted Run = ", CutLengthText(page.doc, r, Member::Common, false,
                                                   [&r, allowance] { return S(double(r.Span()) - allowance()); }))}},
        };
        // The kneewall's height reads the kneewall seat the outline drew: only under the
        // kneewall it drew.
        if (kneewall)
            columns.push_back({2, 3,
                               {Row("Kneewall Location = ", LengthText(s, [&r] { return r.Kneewall(); })),
                                Row("Kneewall Height Above Plate = ", LengthText(s, [&s] {
                                        // The height is measured off the drawing, so it is divided
                                        // by scalefactor to get back to a length of the rezude.
                                        return (double(s.m_Points[29].Y) - s.m_Points[7].Y) / s.scalefactor;
                                    }))}});
    } else if (type == RezudeKind::Hip) {
        columns = {
            {0, 1,
             {Row("Common Slope = ", commonSlope), Row("Common Run = ", span), Row("Common Overhang = ", overhang),
              Row("Common Heel = ", LengthText(s, [&r] { return r.CommonHeel(); })), Row("Common Seat = ", seat)}},
            {1, 4,
             {Row("Hip Slope = ", hipSlope), Row("Hip Run = ", LengthText(s, [&r] { return r.HipValSpan(); })),
              Row("Hip Overhang = ", LengthText(s, [&r] { return r.HipValOverhang(); })),
              Row("Hip Heel = ", CutLengthText(page.doc, r, Member::Hip, true, [&r] { return r.HipHeel(); })),
              Row("Hip Seat = ", CutLengthText(page.doc, r, Member::Hip, true, [&r] { return r.HipValSeat(); }))}},
            {1, 2,
             {Row("Common = ", rezudeLumber), Row("Hip = ", hipVal), Row("Ridge = ", ridge), Row("Fascia = ", fascia),
              Row("Hip Drop = ", LengthText(s, [&r] { return r.HipDrop(); }))}},
            {3, 4,
             {Row("Ridge Allowance = ", LengthText(s, [&r, halfDiagonal] { return halfDiagonal(r.Thickness()); })),
              Row("Adjusted Run = ", CutLengthText(page.doc, r, Member::Hip, false, [&r] { return r.AdjHipSpan(); })),
              Row("CommonDiff 16\" = ", LengthText(s, [&r] { return r.CommonDifference16(); })),
              Row("CommonDiff 24\" = ", LengthText(s, [&r] { return r.CommonDifference24(); }))}},
        };
    } else if (common::IsValley(type)) {
        // Built ahead of the other columns because its last row depends on a setting: under the
        // square cut there is no fascia row.
        TableColumn lumber{1, 2, {Row("Common = ", rezudeLumber), Row("Valley = ", hipVal), Row("Ridge = ", ridge)}};
        if (!page.run.Condition([&] { return s.Checked(document::Mark::mnuSettingsSquareCut); }))
            lumber.rows.push_back(Row("Fascia = ", fascia));
        // The valley's run is worked out here as the span times HIPVALFACTOR, where the hip's
        // table asks the rezude for HipValSpan.
        columns = {
            {0, 1,
             {Row("Common Slope = ", commonSlope), Row("Common Run = ", span), Row("Common Overhang = ", overhang),
              Row("Common Heel = ", LengthText(s, [&r] { return r.CommonHeel(); })), Row("Common Seat = ", seat)}},
            {1, 4,
             {Row("Valley Slope = ", hipSlope),
              Row(type == RezudeKind::Valley       ? "Valley Run = "
                  : type == RezudeKind::LongValley ? "Long Valley Run = "
                                                   : "Short Valley Run = ",
                  LengthText(s, [&r, &s] { return double(r.Span()) * s.HIPVALFACTOR; })),
              Row("Valley Overhang = ", LengthText(s, [&r] { return r.HipValOverhang(); })),
              Row("Valley Heel = ", CutLengthText(page.doc, r, Member::Valley, true, [&r] { return r.Heel(); })),
              Row("Valley Seat = ", CutLengthText(page.doc, r, Member::Valley, true, [&r] { return r.HipValSeat(); }))}},
            std::move(lumber),
            {3, 4,
             {Row("Ridge Allowance = ", LengthText(s, [&r, type, halfDiagonal] {
                      // A short valley allows half its own thickness, 0.75 for 1.5; the other
                      // valleys allow half the diagonal of the ridge thickness, 1.061 for 1.5.
                      return type == RezudeKind::ShortValley ? double(r.HipValThickness()) / 2 : halfDiagonal(r.RidgeThickness());
                  })),
              Row("Adjusted Run = ", CutLengthText(page.doc, r, Member::Valley, false, [&r] { return r.AdjValSpan(); })),
              Row("CommonDiff 16\" = ", LengthText(s, [&r] { return r.CommonDifference16(); })),
              Row("CommonDiff 24\" = ", LengthText(s, [&r] { return r.CommonDifference24(); }))}},
        };
    }
    // A type that matches no branch arrives here with no columns, and the page is given an empty
    // table.
    page.Table(columns);
}

} // namespace

void PrintRezude(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kFrame);
    document::DocumentState& s = page.state;

    // Slope and line weight are read in steps of their own, so a failure in one leaves that value
    // at 0 without losing the other.
    float slope = 0;
    int16_t lineWeight = 0;
    page.run([&] { slope = rezude.Slope(); });
    page.run([&] { lineWeight = s.m_linewidth; });
    page.run([&] { page.DrawFX().SetDrawWidth(lineWeight); });
    page.run([&] { page.DrawFX().SetEntryMode(0); });

    // The same lines and point-table entries as the screen diagram, in the paper's pens; a
    // hip's full tail under the square cut is only moved over.
    const figures::OutlineStyle style{
        .cut = {.style = 0, .width = lineWeight, .color = s.m_PrintLineColor},
        .reference = {.style = 2, .width = 0},
        .hiddenTail = std::nullopt,
        .hipCutAngle = figures::HipCutAngle::ValleyForm,
    };
    // Has to run before everything below: it fills the point table and returns the tail cut angle
    // that the notes need.
    const figures::OutlineResult outline = figures::RezudeOutline(s, page.run, rezude, slope, style);

    Margin(page, rezude);
    const float ratio = ElevationSizes(page);
    figures::RezudeDimensions(s, page.run, page.Dimensions(), rezude, figures::kSheetDimensions);
    figures::RezudeNotes(s, page.run, rezude, slope, outline.tailCutAngle);
    BevelSketch(page, rezude, ratio, lineWeight);
    // Put back only after the sketch, whose dotted centre line still reads the page's dimension
    // colour.
    page.run([&] { s.m_dimcolor = s.m_SavedDimColor; });

    // Remains -1 when the type cannot be read, so the title and table are not chosen from a stale
    // type.
    int32_t type = -1;
    page.run([&] { type = rezude.RezudeType(); });
    // Decided once here and passed on, so the table shows its kneewall rows by a single answer.
    const bool kneewall = page.run.Condition([&] { return figures::KneewallCase(s.RoofType, rezude.Kneewall()); });
    page.PrintPage(TitleOf(type), [&](SheetPage& p) { ValueTable(p, rezude, type, kneewall); });
}

} // namespace sheets
