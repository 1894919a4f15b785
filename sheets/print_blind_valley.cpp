#include "sheets/print_blind_valley.h"

#include <string>
#include <vector>

#include "common/numbers.h"
#include "controls/core/locale_number.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cdrawfx.h"
#include "drawing/cmetafile.h"
#include "drawing/ctextfx.h"
#include "engine/rezude.h"
#include "figures/blind_valley_notes.h"
#include "figures/blind_valley_sketch.h"
#include "figures/pencil.h"
#include "figures/rezude_notes.h"
#include "sheets/sheet_frame.h"
#include "sheets/value_texts.h"

namespace sheets {

namespace {

using figures::BlindValleyValues;

constexpr SheetFrame kFrame = FramedSheet("PrintBlindValley");
constexpr SizeFactors kSizes{.text = 240, .offset = 120, .above = 160};

using common::single::S;

const char* TitleOf(int tab)
{
    switch (tab) {
    case figures::kBlindValleyDesign: return "Blind Valley";
    case figures::kBlindValleyJackRezude: return "Blind Valley - Jack Rezude";
    case figures::kBlindValleyValleyPlate: return "Blind Valley - Valley Plate";
    case figures::kBlindValleyRidge: return "Blind Valley - Ridge Board";
    default: return "";
    }
}

// ---- the member outline -------------------------------------------------------------------

// A member's outline, in lengths of the document's unit: from `start` the top edge by
// `topEdge`, the seat by `seat` (none on the ridge board); from entry 0 down by `drop`, then
// the ridge board's bottom edge back by `bottom`; the closing line between two entries the
// screen view stored; the ridge board's last move down to the plates' level, and that level
// under the board as a reference line.
struct MemberOutline {
    double startX, startY;
    double topEdgeX, topEdgeY;
    std::optional<double> seat;
    double drop;
    std::optional<double> bottom;
    int closeFrom, closeTo;
    bool downToPlates;
};

MemberOutline OutlineOf(int tab, const CRezude& r, const BlindValleyValues& v)
{
    switch (tab) {
    case figures::kBlindValleyJackRezude:
        return {.startX = r.AdjSpan(),
                .startY = v.ActualRidgeRise,
                .topEdgeX = -double(r.AdjSpan()),
                .topEdgeY = -(double(v.ActualRidgeRise) - v.PlateRise),
                .seat = v.Seat,
                .drop = r.PlumbCut(),
                .bottom = std::nullopt,
                .closeFrom = 2,
                .closeTo = 3,
                .downToPlates = false};
    case figures::kBlindValleyValleyPlate:
        return {.startX = r.AdjHipSpan(),
                .startY = r.m_HipRise,
                .topEdgeX = -(double(r.AdjHipSpan()) + v.PlateExtension),
                .topEdgeY = -double(r.m_HipRise),
                .seat = r.HipValSeat(),
                .drop = r.HipValPlumbCut(),
                .bottom = std::nullopt,
                .closeFrom = 2,
                .closeTo = 3,
                .downToPlates = false};
    default: // the ridge board: its end cut to the main roof's slope closes it
        return {.startX = v.RidgeTopLength,
                .startY = v.ActualRidgeRise,
                .topEdgeX = -double(v.RidgeTopLength),
                .topEdgeY = 0,
                .seat = std::nullopt,
                .drop = r.RidgeDepth(),
                .bottom = v.RidgeBottomLength,
                .closeFrom = 2,
                .closeTo = 1,
                .downToPlates = true};
    }
}

// The seat and the plumb line are drawn at their full lengths; the closing line joins the
// entries as the screen view left them, shortened where its cuts stopped at the member's end.
void Member(SheetPage& page, const MemberOutline& m, float sf)
{
    document::DocumentState& s = page.state;
    const auto moveTo = [&](double x, double y) {
        page.run([&] {
            page.DrawFX().SetEntryMode(0);
            page.DrawFX().MoveToPoint(S(x), S(y));
        });
    };
    const auto lineBy = [&](double dx, double dy) {
        page.run([&] {
            page.DrawFX().SetEntryMode(1);
            page.DrawFX().DrawLine(S(dx * sf), S(dy * sf));
        });
    };
    const auto P = [&](int n) { return s.m_Points[static_cast<std::size_t>(n)]; };

    moveTo(m.startX * sf, m.startY * sf);
    lineBy(m.topEdgeX, m.topEdgeY);
    if (m.seat)
        lineBy(*m.seat, 0);
    moveTo(P(0).X, P(0).Y);
    lineBy(0, -m.drop);
    if (m.bottom)
        lineBy(-*m.bottom, 0);
    page.run([&] {
        page.DrawFX().SetEntryMode(0);
        page.DrawFX().DrawLine(P(m.closeFrom).X, P(m.closeFrom).Y, P(m.closeTo).X, P(m.closeTo).Y);
    });
    if (m.downToPlates) {
        moveTo(P(0).X, 0);
        figures::Pencil(s, page.run).ReferenceLine({P(1).X, 0}, {P(0).X, 0});
    }
}

// ---- the paper's pens ---------------------------------------------------------------------

// The colour choice of the print command again, for the cut detail: black pens (and a black
// dimension colour) on a black page, else the outline colour as white paper shows it.
void PaperPens(SheetPage& page)
{
    document::DocumentState& s = page.state;
    bool black = true;
    page.run([&] { black = page.Black(); });
    if (black) {
        page.run([&] { page.DrawFX().SetPenColor(0); });
        page.run([&] { s.m_PrintLineColor = 0; });
        page.run([&] { s.m_dimcolor = 0; });
    } else {
        page.run([&] { s.m_PrintLineColor = OnWhitePaper(s.m_linecolor); });
        page.run([&] { page.DrawFX().SetPenColor(s.m_PrintLineColor); });
    }
    page.run([&] { page.DrawFX().SetEntryMode(0); });
    page.run([&] { page.TextFX().SetFontBold(false); });
    page.run([&] { page.TextFX().SetFontHeight(common::ToInt32(s.m_DimTextSize)); });
}

// ---- the table ----------------------------------------------------------------------------

// A slope field's rise and run texts as a slope text writes them (figures::FieldRiseText).
std::string FieldPitch(const document::PairField& slope, int32_t slopeDenominator)
{
    return figures::FieldRiseText(slope.LeftValue(), slopeDenominator) + "/" + slope.RightText();
}

// A slope as the table writes it from a slope field: its rise and run texts, and the degrees
// in the "#.0###" form; degrees given as a text that is no number are written as they stand.
std::string SlopeOfField(const document::PairField& slope, int32_t slopeDenominator, const std::string& degrees,
                         char decimalMark)
{
    const std::string pitch = FieldPitch(slope, slopeDenominator);
    if (const std::optional<double> d = controls::LocaleNumber(degrees, decimalMark))
        return SlopeText(pitch, *d);
    return pitch + " (" + degrees + figures::kDegreeSign + ")";
}

void ValueTable(SheetPage& page, const CRezude& r, const std::optional<BlindValleyValues>& v)
{
    document::DocumentState& s = page.state;
    document::PanelFields& panel = page.doc.panel;
    const char mark = s.MzrConverter1.LocaleDecimalMark();
    TableColumn slopes{
        0,
        1,
        {Row("Main Roof Slope = ",
             [&panel, &s, mark] {
                 return SlopeOfField(panel.LWSlope(2), s.SlopeDenominator, panel.cboDegrees(2).Text(), mark);
             }),
         Row("Addition Roof Slope = ",
             [&panel, &s, &r] { return SlopeText(FieldPitch(panel.LWSlope(0), s.SlopeDenominator), r.degrees()); }),
         Row("Blind Valley Span = ", [&panel] { return panel.FtSpan(0).Text(); })}};
    TableColumn lumber{1,
                       3,
                       {Row("Jack Rezudes = ", [&panel] { return LumberText(panel.LWRezude(0)); }),
                        Row("Valley Plates = ", [&panel] { return LumberText(panel.LWHipVal()); }),
                        Row("Ridge Board = ", [&panel] { return LumberText(panel.LWRidge()); })}};
    // The rows of the values are left out when the values could not be worked out (that was
    // reported once). The jacks' common differences are the blind valley's own: the rezude
    // keeps the common rezude's.
    TableColumn jacks{2, 3, {}};
    if (v) {
        const BlindValleyValues values = *v;
        // Jacks left no run have no length to step either.
        const auto jackLength = [&page, &r](std::function<double()> value) {
            return CutLengthText(page.doc, r, figures::CutMember::Common, false, std::move(value));
        };
        slopes.rows.push_back(Row("Adjusted Span = ", jackLength([&r, values] {
                                      return S(double(r.Span()) - 2.0 * values.PlateRunAllowance +
                                               2.0 * values.PlateExtension);
                                  })));
        jacks.rows = {Row("Jack CommonDiff 16\" = ", jackLength([values] { return values.CommonDifference16; })),
                      Row("Jack CommonDiff 24\" = ", jackLength([values] { return values.CommonDifference24; }))};
    }
    page.Table({std::move(slopes), std::move(lumber), std::move(jacks)});
}

} // namespace

void RecordBlindValleyCutDetail(SheetPage& page, int tab, float pageRatio, const BlindValleyValues& v,
                                int16_t outlineWidth)
{
    if (tab != figures::kBlindValleyJackRezude && tab != figures::kBlindValleyValleyPlate)
        return;
    document::DocumentState& s = page.state;
    // A page ratio of exactly 1 (a landscape page) still puts the detail on the left.
    figures::BevelSketch(page.run, s,
                         tab == figures::kBlindValleyJackRezude ? figures::BevelMember::JackRezude
                                                                : figures::BevelMember::ValleyPlate,
                         pageRatio < 1, s.m_DimTextSize, figures::BevelNote(v.MainComplementAngle),
                         {{.style = 2, .width = 0, .color = s.m_dimcolor},
                          {.style = 0, .width = outlineWidth, .color = s.m_PrintLineColor}},
                         figures::BevelNumbering::Paper);
}

BlindValleyRecord RecordBlindValley(SheetPage& page, CRezude& r)
{
    document::DocumentState& s = page.state;
    BlindValleyRecord record;
    // A zero main slope, slope or span is reported here, once; nothing is drawn then.
    page.run([&] { record.values = figures::ComputeBlindValley(r, page.doc.panel.LWSlope(2).LeftValue(), s.SlopeDenominator); });
    // The screen view's scale: the entries the sheet reads are in its drawing units.
    page.run([&] { s.scalefactor = s.SlopeDenominator == 12 ? 10.0f : 1.0f; });
    int16_t w = 0;
    page.run([&] { w = s.m_linewidth; });
    OutlinePen(page, w);
    if (!record.values)
        return record;
    const BlindValleyValues& v = *record.values;
    const int tab = s.m_CurrentTab;
    const float sf = s.scalefactor;
    const bool member = tab >= figures::kBlindValleyJackRezude && tab <= figures::kBlindValleyRidge;
    // The sketch is measured in inches and the page's margin is a plumb cut of the roof: in
    // millimetres the sketch is drawn 25.4 times larger, so that it stands to its margin, and
    // its labels to it, as on an imperial page. Its labels are placed from the entries it
    // leaves, not from the screen's (the print command puts those back).
    const float sketchScale = s.SlopeDenominator == 12 ? sf : S(double(sf) * 25.4);

    if (tab == figures::kBlindValleyDesign)
        figures::BlindValleySketch(page.run, s, sketchScale,
                                   {.plateShade = figures::kLightGrey,
                                    .gable = {.style = 2, .width = 0},
                                    .after = {.style = 0, .width = w}});
    else if (member)
        Member(page, OutlineOf(tab, r, v), sf);

    float margin = 0;
    page.run([&] { margin = S(double(r.PlumbCut()) * sf); });
    MarginAround(page, margin);
    record.pageRatio = SetSizes(page, kSizes);
    LabelText(page, drawing::CTextFX::kLeftBaseline, true);

    if (tab == figures::kBlindValleyDesign) {
        figures::BlindValleySketchLabels(page.run, s, sketchScale, s.m_DimTextSize);
    } else if (member) {
        figures::BlindValleyDimensions(s, page.run, page.Dimensions(), tab, r, v, figures::kBlindValleyPaperDimensions);
        figures::BlindValleyAngleNotes(s, page.run, tab, r, v);
        figures::BlindValleySlopeHeading(s, page.run, page.doc.panel, tab, r);
    }
    PaperPens(page);
    RecordBlindValleyCutDetail(page, tab, record.pageRatio, v, w);
    return record;
}

void PrintBlindValley(document::Document& doc, CRezude& rezude)
{
    SheetPage page(doc, kFrame);
    if (!page.state.loaded) {
        // Nothing is printed, and nothing of the print is left behind: the user's dimension
        // colour and no open recording.
        DimColorBack(page);
        page.run([&] { page.Canvas().MetaDelete(); });
        return;
    }
    const BlindValleyRecord record = RecordBlindValley(page, rezude);
    DimColorBack(page);
    int titleTab = -1;
    page.run([&] { titleTab = doc.panel.VSTab(0).CurrentTab(); });
    page.CloseRecording();
    page.Header();
    page.Title(TitleOf(titleTab), record.values.has_value());
    page.Rule();
    ValueTable(page, rezude, record.values);
    // Without values nothing was recorded: there is no drawing to play.
    if (record.values)
        page.Play();
    page.End();
}

} // namespace sheets
