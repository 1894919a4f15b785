#include "export/export_blind_valley.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "controls/core/locale_number.h"
#include "document/panel_fields.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/value_texts.h"
#include "export/view_export.h"
#include "figures/blind_valley_notes.h"
#include "figures/blind_valley_values.h"
#include "figures/rezude_notes.h"

namespace exporting {

namespace {

using dxfwriter::VarNumber;
using figures::BlindValleyValues;

constexpr ViewExportRow kRow{.name = "ExportBlindValley"};

constexpr int kDesign = figures::kBlindValleyDesign, kJackRezude = figures::kBlindValleyJackRezude,
              kValleyPlate = figures::kBlindValleyValleyPlate, kRidge = figures::kBlindValleyRidge;

constexpr LineKind C = LineKind::Centre;

// The sketch: its outline, then the theoretical gable in front and its ties, dotted.
constexpr Edge kSketch[] = {
    {1, 0},     {0, 2},     {2, 1},     {2, 7},     {6, 7},     {8, 7},     {0, 3},     {3, 5},
    {5, 6},     {5, 7},     {2, 3},     {3, 1},     {0, 9},     {1, 10},    {10, 11},   {11, 12},
    {0, 13, C}, {13, 15, C}, {13, 14, C}, {15, 14, C}, {2, 14, C}, {1, 15, C},
};

// The jack rezude's and the valley plate's outline, then their end sketch's band.
constexpr Edge kMember[] = {{1, 0}, {1, 2}, {2, 3}, {3, 0}, {18, 19}, {19, 20}, {20, 21}, {21, 18}};
constexpr Edge kJackCentreLines[] = {{20, 22, C}, {21, 23, C}};
constexpr Edge kPlateCentreLines[] = {{19, 22, C}, {18, 23, C}};
constexpr Edge kRidgeBoard[] = {{1, 0}, {1, 2}, {2, 3}, {3, 0}};

// A leader of the sketch: its text, its start from the point table, and its bend and end
// relative to the start (inches; in metric, where the sketch is written as large in
// millimetres, the same lengths in millimetres).
struct SketchLeader {
    const char* text;
    RealPoint (*start)(const ViewExport& e, double k); // k: the length of an inch
    RealPoint bend;
    RealPoint end;
};

RealPoint Middle(RealPoint a, RealPoint b)
{
    return {S((double(a.x) + b.x) / 2), S((double(a.y) + b.y) / 2)};
}

constexpr std::array<SketchLeader, 5> kLeaders = {{
    {"Ridge", [](const ViewExport& e, double) { return Middle(e.P(2), e.P(3)); }, {12, 12}, {24, 12}},
    {"Jack Rezude", [](const ViewExport& e, double) { return Middle(e.P(2), e.P(1)); }, {24, 24}, {36, 24}},
    {"Main Roof",
     [](const ViewExport& e, double k) {
         return RealPoint{S((double(e.P(3).x) + e.P(1).x) / 2 + 12 * k), S(double(e.P(3).y) + 12 * k)};
     },
     {24, 24},
     {36, 24}},
    {"Addition Roof",
     [](const ViewExport& e, double k) { return RealPoint{S(double(e.P(1).x) + 6 * k), S(double(e.P(1).y) - 12 * k)}; },
     {12, 12},
     {24, 12}},
    {"Valley Plate", [](const ViewExport& e, double) { return Middle(e.P(0), e.P(3)); }, {-12, 6}, {-24, 6}},
}};

// An angle note: two decimals and "d".
std::string Note(double degrees)
{
    return common::FormatPattern(degrees, "0.00", common::UserDecimalMark()) + "d";
}

// A slope field's rise and run texts as a slope text writes them (figures::FieldRiseText).
std::string FieldPitch(const document::PairField& slope, int32_t slopeDenominator)
{
    return figures::FieldRiseText(slope.LeftValue(), slopeDenominator) + "/" + slope.RightText();
}

// A slope of a slope field: its rise and run texts and, in brackets, the number of its
// degrees text as an angle; a degrees text that is no number as it stands.
std::string FieldSlope(const document::PairField& slope, int32_t slopeDenominator, const std::string& degrees)
{
    const std::string pitch = FieldPitch(slope, slopeDenominator);
    const char mark = common::UserDecimalMark();
    if (const std::optional<double> d = controls::LocaleNumber(degrees, mark))
        return pitch + " (" + AngleNumber(*d) + kDegreeSign + ")";
    return pitch + " (" + degrees + kDegreeSign + ")";
}

void Sketch(ViewExport& e)
{
    e.Lines(kSketch);
    // The span's text along the span: a level span would divide by zero (reported; the text
    // then stands upright on the page).
    double rotation = 0;
    e.run([&] {
        const RealPoint p0 = e.P(0), p1 = e.P(1);
        const double run = double(p0.x) - p1.x;
        if (run == 0)
            throw common::AppError(common::ErrDivByZero);
        rotation = std::atan((double(p0.y) - p1.y) / run) * figures::kBlindValleyDegrees;
    });
    e.run([&] {
        const RealPoint at = Middle(e.P(0), e.P(1));
        const float T = e.T();
        e.dxf.DXFText("Theoretical Span", at.x, S(double(at.y) - double(e.D()) / 2), VarNumber(T),
                      VarNumber(rotation), VarNumber(int16_t{-30}));
    });
    const double k = e.state.SlopeDenominator == 12 ? 1.0 : 25.4;
    for (const SketchLeader& l : kLeaders)
        e.run([&] {
            const RealPoint s = l.start(e, k);
            e.dxf.Leader(l.text, s.x, s.y, S(double(s.x) + k * l.bend.x), S(double(s.y) + k * l.bend.y),
                         S(double(s.x) + k * l.end.x), S(double(s.y) + k * l.end.y));
        });
}

// The bevel note of the jack rezude or the valley plate beside its end sketch: right-aligned,
// placed by whether the sketch lies below the member; where it would cover a text the file
// holds (a dimension's by a small member's end), at the nearest free place.
void BevelNote(ViewExport& e, int tab, const BlindValleyValues& v)
{
    bool below = false;
    if (!e.run([&] { below = e.P(18).y < e.P(1).y; }))
        return;
    e.WithJustify("R", [&] {
        e.Label([&] {
            const double D = e.D();
            const RealPoint p18 = e.P(18), p20 = e.P(20);
            RealPoint at;
            if (tab == kJackRezude)
                at = below ? RealPoint{S(p20.x - D / 2), S(p20.y + D / 2)} : RealPoint{S(p20.x - D / 2), S(p20.y - D)};
            else
                at = below ? RealPoint{S(p20.x - 1.5 * D), S(p18.y - 2 * D)}
                            : RealPoint{S(p20.x - 2 * D), S(p20.y - 2 * D)};
            const std::string note = Note(v.MainComplementAngle) + " bevel";
            const RealPoint clear = e.ClearPlace(note, at.x, at.y, e.T(), 0, 2);
            return LabelAt{note, clear.x, clear.y, VarNumber(e.T())};
        });
    });
}

// The member's three dimensions in the screen's order: the top edge, the height of its upper
// end, its run.
void MemberDimensions(ViewExport& e)
{
    e.Dimension([&] {
        return DimensionAt{DimKind::Aligned, e.P(1), e.P(0), {e.P(1).x, S(e.P(1).y + 3.0 * e.D())}};
    });
    e.Dimension([&] { return DimensionAt{DimKind::Vertical, e.P(0), e.P(2), {S(e.P(0).x + 4.0 * e.T()), 0}}; });
    e.Dimension([&] { return DimensionAt{DimKind::Horizontal, e.P(3), e.P(1), {0, S(e.P(1).y - 4.0 * e.T())}}; });
}

// The ridge board: its top edge (level, so measured level), the height of its outer end over
// the plates, and its bottom edge where the screen measured it.
void RidgeDimensions(ViewExport& e, const CRezude& r, const BlindValleyValues& v)
{
    e.Dimension([&] {
        return DimensionAt{DimKind::Horizontal, e.P(1), e.P(0), {0, S(e.P(1).y + 3.0 * e.dxf.Below)}};
    });
    e.Dimension([&] {
        return DimensionAt{DimKind::Vertical, e.P(0), e.P(4), {S(e.P(0).x + 3.0 * e.dxf.Below), 0}};
    });
    if (e.run.Condition([&] { return r.RidgeDepth() < v.ActualRidgeRise; }))
        e.Dimension([&] {
            return DimensionAt{DimKind::Horizontal, e.P(3), e.P(2), {0, S(e.P(3).y - 2.0 * e.T())}};
        });
}

const char* TitleOf(int tab)
{
    switch (tab) {
    case kDesign: return "Blind Valley";
    case kJackRezude: return "Blind Valley - Jack Rezude";
    case kValleyPlate: return "Blind Valley - Valley Plate";
    case kRidge: return "Blind Valley - Ridge Board";
    default: return nullptr;
    }
}

void ValueRows(ViewExport& e, const CRezude& r, const std::optional<BlindValleyValues>& v)
{
    document::PanelFields& panel = e.doc.panel;
    // Jacks left no run have no length to step either.
    const auto jackLength = [&](double value) {
        return CutLengthText(e.doc, r, figures::CutMember::Common, false, value);
    };
    e.Rows({
        {0, "Main Roof Slope = ",
         [&] { return FieldSlope(panel.LWSlope(2), e.state.SlopeDenominator, panel.cboDegrees(2).Text()); }},
        {1, "Addition Roof Slope = ",
         [&] { return SlopeText(FieldPitch(panel.LWSlope(0), e.state.SlopeDenominator), r.degrees()); }},
        {2, "Blind Valley Span = ", [&] { return panel.FtSpan(0).Text(); }},
    });
    // The values' rows only with the values: without them there is no true figure to write.
    if (v)
        e.Row(3, "Adjusted Span = ", [&] {
            return jackLength(double(r.Span()) - 2.0 * v->PlateRunAllowance + 2.0 * v->PlateExtension);
        });
    e.Rows({
        {4, "Jack Rezudes = ", [&] { return LumberText(panel.LWRezude(0)); }},
        {5, "Valley Plates = ", [&] { return LumberText(panel.LWHipVal()); }},
        {6, "Ridge Board = ", [&] { return LumberText(panel.LWRidge()); }},
    });
    // The blind valley's own common differences: the rezude keeps the common rezude's.
    if (v)
        e.Rows({
            {7, "Jack CommonDiff 16\" = ", [&] { return jackLength(v->CommonDifference16); }},
            {8, "Jack CommonDiff 24\" = ", [&] { return jackLength(v->CommonDifference24); }},
        });
}

// The angle notes of the tab the screen drew (m_CurrentTab): at the member's upper end,
// right of it and a text height up, and at its foot, left of it and two below; the ridge
// board's at the main roof. A note that would cover a text the file holds (a dimension's, on a
// member short beside the text) stands past it, away from the member: the upper and ridge
// notes above, the foot note below.
LabelAt ClearNote(const ViewExport& e, LabelAt note, TitleSide side, int align)
{
    const double height = note.height ? note.height->value : double(e.T());
    const TextBounds at = BoundsOf(note.text, note.x, note.y, height, 0, align);
    note.y = e.ClearOfTexts(note.text, S(at.left), note.y, height, side);
    return note;
}

LabelAt UpperNote(const ViewExport& e, double degrees)
{
    const float T = e.T();
    return ClearNote(e,
                     LabelAt{Note(degrees), S(e.P(0).x + double(e.Real(e.state.m_DimOffset))),
                             S(e.P(0).y + double(T)), VarNumber(T)},
                     TitleSide::Above, 0);
}

LabelAt FootNote(const ViewExport& e, double degrees)
{
    const float T = e.T();
    return ClearNote(e,
                     LabelAt{Note(degrees), S(e.P(1).x - double(e.Real(e.state.m_DimOffset))),
                             S(e.P(1).y - 2.0 * T), VarNumber(T)},
                     TitleSide::Below, 2);
}

LabelAt RidgeNote(const ViewExport& e, const BlindValleyValues& v)
{
    const float T = e.T();
    return ClearNote(e,
                     LabelAt{Note(v.MainAngle), S(e.P(1).x + double(e.Real(e.state.m_DimOffset))),
                             S(e.P(0).y + T / 4.0), VarNumber(T)},
                     TitleSide::Above, 0);
}

double SlopeNoteHeight(const ViewExport& e)
{
    return e.Real(360.0 * e.state.pointheight);
}

LabelAt JackSlopeNote(const ViewExport& e, const CRezude& r)
{
    const bool riseOverRun = e.state.Checked(document::Mark::mnuSettingsRiseOverRun);
    return LabelAt{riseOverRun ? r.Pitch() : AngleText(r.degrees()), e.MinX(), e.MaxY(),
                   VarNumber(S(SlopeNoteHeight(e)))};
}

// The notes above the member that the title, written before them, keeps clear of: the upper
// angle note, the jack rezude's slope note, the ridge board's angle note (all left-aligned).
// The angle note is placed here, clear of the texts written so far, and written there later.
struct NotesAbove {
    std::optional<LabelAt> angle; // the upper or the ridge board's angle note
};

NotesAbove NotesAhead(ViewExport& e, int tab, const CRezude& r, const BlindValleyValues& v)
{
    NotesAbove placed;
    std::vector<LabelAt> ahead;
    // A note that cannot be worked out is reported where it is written.
    try {
        if (tab == kJackRezude) {
            placed.angle = UpperNote(e, double(r.TopAngle()) * figures::kBlindValleyDegrees);
            ahead.push_back(*placed.angle);
            ahead.push_back(JackSlopeNote(e, r));
        } else if (tab == kValleyPlate) {
            placed.angle = UpperNote(e, v.PlateAngle);
            ahead.push_back(*placed.angle);
        } else if (tab == kRidge) {
            placed.angle = RidgeNote(e, v);
            ahead.push_back(*placed.angle);
        }
    } catch (const common::AppError&) {
    }
    for (const LabelAt& l : ahead)
        e.WrittenLater(BoundsOf(l.text, l.x, l.y, l.height ? l.height->value : double(e.T()), 0, 0));
    return placed;
}

void AngleNotes(ViewExport& e, int tab, const CRezude& r, const BlindValleyValues& v, const NotesAbove& placed)
{
    auto upper = [&](double degrees) {
        e.Label([&] { return placed.angle ? *placed.angle : UpperNote(e, degrees); });
    };
    auto foot = [&](double degrees) { e.WithJustify("R", [&] { e.Label([&] { return FootNote(e, degrees); }); }); };
    switch (tab) {
    case kJackRezude:
        upper(double(r.TopAngle()) * figures::kBlindValleyDegrees);
        foot(double(v.AdditionAngle) * figures::kBlindValleyDegrees);
        break;
    case kValleyPlate:
        upper(v.PlateAngle);
        foot(v.PlateComplementAngle);
        break;
    case kRidge: e.Label([&] { return placed.angle ? *placed.angle : RidgeNote(e, v); }); break;
    default: break;
    }
}

// The value table's left edge: six text steps right of the drawing.
float TableColumn(const ViewExport& e)
{
    return S(e.MaxX() + 6.0 * e.T());
}

// The slope title of the jack rezude at the top left of the drawing, and the main roof's
// below the ridge board with "Main Roof" under it, 360 x pointheight high as on screen.
void SlopeNotes(ViewExport& e, int tab, const CRezude& r)
{
    if (tab != kJackRezude && tab != kRidge)
        return;
    document::PanelFields& panel = e.doc.panel;
    auto H = [&] { return e.Real(360.0 * e.state.pointheight); };
    if (tab == kJackRezude) {
        e.Label([&] { return JackSlopeNote(e, r); });
        return;
    }
    // The heading's two lines start at the drawing's left, both ending before the value table
    // (a steep main slope's title is long on a long ridge); the slope's line moves down past a
    // text it would cover, as on screen, and "Main Roof" one line under it moves with it.
    std::optional<float> x;
    float down = 0;
    e.Label([&] {
        const std::string title = figures::BlindValleyMainSlopeTitle(e.state, panel);
        const float table = TableColumn(e);
        const float left =
            std::min(e.EndingBefore(title, e.MinX(), H(), table), e.EndingBefore("Main Roof", e.MinX(), H(), table));
        const float y = S(double(e.P(3).y) - H());
        const float clear = e.ClearOfTexts(title, left, y, H(), TitleSide::Below);
        x = left;
        down = S(double(y) - clear);
        return LabelAt{title, left, clear, VarNumber(H())};
    });
    // Right of a dimension's text it would cover (a short ridge's, beside the heading).
    e.Label([&] {
        float y = S(double(e.P(3).y) - double(e.Real(810.0 * e.state.pointheight)));
        if (down != 0)
            y = S(double(y) - down);
        const float left = x ? *x : e.MinX();
        return LabelAt{"Main Roof", e.RightOfTexts("Main Roof", left, y, H()), y, VarNumber(H())};
    });
}

} // namespace

void ExportBlindValley(document::Document& doc, dxfwriter::CDxf& dxf, CRezude& rezude)
{
    // The design's sketch is drawn at fixed drawing units: in metric it is written 25.4 times
    // as large, as large in millimetres as in inches, so that the texts of the metric size
    // stand apart on it as the inch ones do.
    ViewExportRow row = kRow;
    try {
        if (doc.state.SlopeDenominator != 12 && doc.panel.VSTab(0).CurrentTab() == kDesign)
            row.divisor = S(double(doc.state.scalefactor) / 25.4);
    } catch (const common::AppError&) {
    }
    ViewExport e(doc, dxf, row);
    if (!e.HasCanvas())
        return;

    // The screen's values; a zero divisor among the inputs is reported here, once.
    std::optional<BlindValleyValues> values;
    e.run([&] {
        values = figures::ComputeBlindValley(rezude, doc.panel.LWSlope(2).LeftValue(), e.state.SlopeDenominator);
    });

    int tab = -1;
    e.run([&] { tab = e.Tab(); });
    // Without the values the screen drew nothing; the point table holds an older drawing.
    switch (values ? tab : -1) {
    case kDesign: Sketch(e); break;
    case kJackRezude:
    case kValleyPlate:
        e.Lines(kMember);
        e.Lines(tab == kJackRezude ? std::span<const Edge>(kJackCentreLines) : std::span<const Edge>(kPlateCentreLines));
        BevelNote(e, tab, *values);
        MemberDimensions(e);
        break;
    case kRidge:
        e.Lines(kRidgeBoard);
        // The plates' level under the board, which its height is measured down to.
        e.LineBetween([&] { return LineEnds{{e.P(1).x, e.P(4).y}, e.P(4)}; }, LineKind::Centre);
        RidgeDimensions(e, rezude, *values);
        break;
    default: break;
    }

    const bool table = e.TableAt([&] { return LegendOrigin{TableColumn(e), e.P(0).y}; });
    NotesAbove ahead;
    if (values)
        ahead = NotesAhead(e, e.state.m_CurrentTab, rezude, *values);
    if (const char* title = TitleOf(tab))
        e.Title(title, nullptr, [&] { return TableColumn(e); });
    if (table)
        ValueRows(e, rezude, values);

    int drawn = -1;
    e.run([&] { drawn = e.state.m_CurrentTab; });
    if (values) {
        AngleNotes(e, drawn, rezude, *values, ahead);
        SlopeNotes(e, drawn, rezude);
    }
}

} // namespace exporting
