#include "export/export_rezude.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/export_run.h"
#include "export/member_elevation.h"
#include "export/value_texts.h"
#include "figures/member_titles.h"
#include "figures/rezude_dimensions.h"

namespace exporting {

using common::RezudeKind;
using common::RoofType;

namespace {

// ---- outline --------------------------------------------------------------------------------

enum class When : int8_t { Always, Square, Plumb, Kneewall, NoKneewall, Sketch };

struct Edge {
    int16_t from, to;
    bool centre; // the "CENTER" line type; otherwise the layer's
    When when;
};

// clang-format off
constexpr Edge kOutline[] = {
    { 0,  1, false, When::Always},     // top edge, ridge to wall
    { 1,  2, false, When::Always},     // top edge, overhang
    { 2,  3, false, When::Always},     // tail cut
    { 3,  6, false, When::Square},     // bottom edge of the overhang
    { 3,  4, false, When::Plumb},      // level (soffit) cut
    { 4,  6, false, When::Plumb},      // bottom edge of the overhang
    { 6,  5, false, When::Always},     // heel cut
    { 5,  7, false, When::Always},     // seat cut
    { 8,  0, false, When::Always},     // ridge plumb cut
    { 1,  5, true,  When::Always},     // heel line
    {27, 28, true,  When::Kneewall},   // kneewall heel line
    {28, 29, false, When::Kneewall},   // kneewall seat cut
    {28, 30, false, When::Kneewall},   // kneewall heel cut
    { 7, 30, false, When::Kneewall},   // bottom edge, wall to kneewall
    {29,  8, false, When::Kneewall},   // bottom edge, kneewall to ridge
    { 7,  8, false, When::NoKneewall}, // bottom edge, seat to ridge
    {18, 19, false, When::Sketch},     // end-bevel sketch
    {19, 20, false, When::Sketch},
    {20, 21, false, When::Sketch},
    {21, 22, false, When::Sketch},
    {22, 23, false, When::Sketch},
    {23, 24, false, When::Sketch},
    {25, 26, true,  When::Sketch},     // its centre line
};
// clang-format on

void Outline(ExportRun& e, const CRezude& r)
{
    const bool square = e.run.Condition([&] { return e.state.Checked(Mark::mnuSettingsSquareCut); });
    const bool kneewall = e.run.Condition([&] { return figures::KneewallCase(e.state.RoofType, r.Kneewall()); });
    const bool sketch = e.run.Condition([&] { return e.Tab() > 0 && common::IsHipOrValley(r.RezudeType()); });
    auto holds = [&](When when) {
        switch (when) {
        case When::Always: return true;
        case When::Square: return square;
        case When::Plumb: return !square;
        case When::Kneewall: return kneewall;
        case When::NoKneewall: return !kneewall;
        case When::Sketch: return sketch;
        }
        return false;
    };
    for (const Edge& edge : kOutline) {
        if (holds(edge.when))
            WriteSegment(e, {edge.from, edge.to, edge.centre});
    }
}

// ---- dimensions -----------------------------------------------------------------------------

// The screen's dimensions: its rows, in its order and under its conditions.
void Dimensions(ExportRun& e, const CRezude& r)
{
    WriteRowDimensions(e, figures::rezude_dimensions::WalkOf(e.state, e.run, r, figures::kDiagramDimensions));
}

// ---- notes and title ------------------------------------------------------------------------

constexpr const char* kBevels = "45d bevels";

void Notes(ExportRun& e, const CRezude& r)
{
    document::DocumentState& s = e.state;

    // The slope: the pitch with rise over run, else the angle; the hip's or valley's own for
    // those members; empty for any other member (nothing to keep clear).
    TopSlopeNote(e, [&] {
        const int32_t type = r.RezudeType();
        const bool riseOverRun = s.Checked(Mark::mnuSettingsRiseOverRun);
        if (common::IsCommonOrShed(type))
            return riseOverRun ? r.Pitch() : AngleText(r.degrees());
        if (common::IsHipOrValley(type))
            return riseOverRun ? r.HipPitch() : AngleText(r.HipDegrees());
        return std::string();
    });

    // The ridge's plumb-cut note without its degree sign, right of the ridge end (above a
    // dimension's text it would cover there).
    e.run([&] {
        const std::string note = WithoutLastCharacter(s.m_AngleText1);
        const document::PointXY p0 = s.m_Points.at(0);
        const float x = S(e.P(0).x + double(e.T()));
        const float y = e.Real(p0.Y + double(s.m_DimTextSize) / 2);
        e.dxf.DXFText(note, x, e.ClearOfTexts(note, x, y, e.T(), TitleSide::Above));
    });

    // The tail-cut note of a square-cut hip or valley, ending about at the tail end (clear of
    // a dimension's text over a short tail).
    if (e.run.Condition([&] { return common::IsHipOrValley(r.RezudeType()) && s.Checked(Mark::mnuSettingsSquareCut); }))
        TailAngleNote(e, 0);

    // The 45-degree bevels of the end-bevel sketch, on a rezude tab.
    int32_t type = 0;
    if (e.run.Condition([&] {
            type = r.RezudeType();
            const int tab = e.Tab();
            // The short valley's sketch is on the first view tab only.
            return common::IsHipOrValley(type) && (type == RezudeKind::ShortValley ? tab == 1 : tab > 0);
        })) {
        bool level = false;
        if (e.run([&] { level = s.m_Points.at(0).Y == s.m_Points.at(20).Y; })) {
            const bool both = type != RezudeKind::ShortValley;
            // Each note ends before the legend's column (Legend), which is written after it,
            // and stands below a text it would cover (a dimension's beside the sketch).
            auto note = [&](auto place) {
                e.run([&] {
                    const RealPoint at = place();
                    const float legend = S(e.MaxX() + 3.0 * e.T());
                    const float x = e.EndingBefore(kBevels, at.x, e.T(), legend);
                    e.dxf.DXFText(kBevels, x, e.ClearOfTexts(kBevels, x, at.y, e.T(), TitleSide::Below));
                });
            };
            const double t = e.T();
            if (level) {
                if (both)
                    note([&] { return RealPoint{S(e.P(20).x + t), S(e.P(20).y + t)}; });
                note([&] { return RealPoint{S(e.P(20).x + t), S(e.P(2).y - 4 * t)}; });
            } else {
                note([&] { return RealPoint{S(e.P(20).x - 10 * t), S(e.P(20).y + t)}; });
                if (both)
                    note([&] { return RealPoint{S(e.P(0).x + t), S(e.P(20).y + t)}; });
            }
        }
    }

    // The title, centred under the drawing two screen text heights below its bounds.
    const char* title = nullptr;
    float centre = 0, y = 0, legend = 0;
    if (e.run([&] {
            title = figures::MemberTitle(r.RezudeType());
            const drawing::CMetaFile& meta = e.Recording();
            centre = e.Real((double(meta.MinX()) + meta.MaxX()) / 2);
            y = e.Real(double(meta.MinY()) - 2.0 * s.m_DimTextSize);
            legend = S(e.MaxX() + 3.0 * e.T()); // the legend's column (Legend)
        }) &&
        title)
        e.CentredTitle(title, centre, y, TitleSide::Below, legend);
}

// ---- legend ---------------------------------------------------------------------------------

enum class Only : int8_t { Always, Fascia, Kneewall, Valley, ShortValley, LongValley };

// What a legend line reads: the run, the exported rezude and the index of its input set
// (1 for the rear rezude of a dual slope roof, whose run, lumber and fascia fields are the
// second ones).
struct Source {
    ExportRun& e;
    const CRezude& r;
    int field;

    std::string Length(double value) const { return LengthText(e.state, value); }
    document::PanelFields& panel() const { return e.doc.panel; }
    const CRezude& Rezude2() const { return common::Need(e.state.Rezude2); }
};

using ValueText = std::string (*)(const Source&);

struct LegendRow {
    float slot;       // text heights below the first line
    const char* label;
    ValueText value;
    Only only;
    bool upWithoutFascia; // one slot higher when the fascia line is not written
};

// A length read from the rezude, as the Single it is.
template <float (CRezude::*Get)() const>
std::string Len(const Source& c)
{
    return c.Length((c.r.*Get)());
}

// A figure of a member, but where no one can cut it: why.
template <float (CRezude::*Get)() const, figures::CutMember Member, bool SeatOrHeel>
std::string CutLen(const Source& c)
{
    return CutLengthText(c.e.doc, c.r, Member, SeatOrHeel, (c.r.*Get)());
}
using figures::CutMember;

std::string Slope(const Source& c) { return SlopeText(c.r.Pitch(), c.r.degrees()); }
std::string HipSlope(const Source& c) { return SlopeText(c.r.HipPitch(), c.r.HipDegrees()); }
std::string Run(const Source& c) { return c.panel().FtSpan(c.field).Text(); }
// The valleys' common run: the long valley of an unequal span valley is the main roof's
// (Rezude2), whose run is the third run field; the others the first.
std::string CommonRun(const Source& c)
{
    const document::DocumentState& s = c.e.state;
    const bool longValley = s.RoofType == RoofType::UnequalSpanValley && s.Rezude2 && &c.r == s.Rezude2.get();
    return c.panel().FtSpan(longValley ? 2 : 0).Text();
}
std::string CommonOverhang(const Source& c) { return c.panel().FtOverhang(0).Text(); }
std::string Rezude(const Source& c) { return LumberText(c.panel().LWRezude(c.field)); }
std::string Common(const Source& c) { return LumberText(c.panel().LWRezude(0)); }
std::string Ridge(const Source& c) { return LumberText(c.panel().LWRidge()); }
std::string Fascia(const Source& c) { return LumberText(c.panel().LWFascia(c.field)); }
std::string HipVal(const Source& c) { return LumberText(c.panel().LWHipVal()); }

std::string AdjustedRun(const Source& c)
{
    return CutLengthText(c.e.doc, c.r, CutMember::Common, false, S(double(c.r.Span()) - c.r.RidgeAllowance()));
}

// The height of the kneewall's seat above the wall's, as the screen stored the two seats.
std::string KneewallHeight(const Source& c)
{
    const document::DocumentState& s = c.e.state;
    return c.Length(S(S(double(s.m_Points.at(29).Y) - s.m_Points.at(7).Y) / double(c.e.scale)));
}

// Half the diagonal of a square of the lumber's thickness, in double precision.
std::string HalfDiagonal(const Source& c, double thickness)
{
    return c.Length(std::sqrt(2 * thickness * thickness) / 2);
}

std::string HipRidgeAllowance(const Source& c) { return HalfDiagonal(c, c.r.Thickness()); }
std::string ValleyRidgeAllowance(const Source& c) { return HalfDiagonal(c, c.r.RidgeThickness()); }

std::string ShortValleyRidgeAllowance(const Source& c)
{
    return c.Length(S(double(c.r.HipValThickness()) / 2));
}

std::string ShortValleyRun(const Source& c)
{
    return c.Length(double(c.r.Span()) * c.e.state.HIPVALFACTOR);
}

std::string LongValleyRun(const Source& c)
{
    return c.Length(double(c.Rezude2().Span()) * c.e.state.HIPVALFACTOR);
}

std::string LongValleyAdjustedRun(const Source& c)
{
    return CutLengthText(c.e.doc, c.Rezude2(), CutMember::Valley, false, c.Rezude2().AdjValSpan());
}

constexpr Only Al = Only::Always;

// clang-format off
constexpr LegendRow kCommonLegend[] = {
    { 0.0f, "Slope = ",                         Slope,                        Al,             false},
    { 1.5f, "Run = ",                           Run,                          Al,             false},
    { 3.0f, "Ridge Allowance = ",               Len<&CRezude::RidgeAllowance>, Al,            false},
    { 4.5f, "Adjusted Run = ",                  AdjustedRun,                  Al,             false},
    { 6.0f, "Overhang = ",                      Len<&CRezude::Overhang>,      Al,             false},
    { 7.5f, "Heel = ",                          Len<&CRezude::CommonHeel>,    Al,             false},
    { 9.0f, "Seat = ",                          CutLen<&CRezude::CommonSeat, CutMember::Common, true>, Al,             false},
    {12.0f, "Rezude = ",                        Rezude,                       Al,             false},
    {13.5f, "Ridge = ",                         Ridge,                        Al,             false},
    {15.0f, "Fascia = ",                        Fascia,                       Only::Fascia,   false},
    {16.5f, "Kneewall Location = ",             Len<&CRezude::Kneewall>,      Only::Kneewall, false},
    {18.0f, "Kneewall Height Above Plate = ",   KneewallHeight,               Only::Kneewall, false},
};

constexpr LegendRow kHipLegend[] = {
    { 0.0f, "Common Slope = ",                  Slope,                        Al,             false},
    { 1.5f, "Common Run = ",                    Run,                          Al,             false},
    { 3.0f, "Common Overhang = ",               Len<&CRezude::Overhang>,      Al,             false},
    { 4.5f, "Common Heel = ",                   Len<&CRezude::CommonHeel>,    Al,             false},
    { 6.0f, "Common Seat = ",                   CutLen<&CRezude::CommonSeat, CutMember::Common, true>, Al,             false},
    { 9.0f, "Hip Slope = ",                     HipSlope,                     Al,             false},
    {10.5f, "Hip Run = ",                       Len<&CRezude::HipValSpan>,    Al,             false},
    {12.0f, "Hip Ridge Allowance = ",           HipRidgeAllowance,            Al,             false},
    {13.5f, "Adjusted Hip Run = ",              CutLen<&CRezude::AdjHipSpan, CutMember::Hip, false>, Al, false},
    {15.0f, "Hip Overhang = ",                  Len<&CRezude::HipValOverhang>, Al,            false},
    {16.5f, "Hip Heel = ",                      CutLen<&CRezude::HipHeel, CutMember::Hip, true>, Al, false},
    {18.0f, "Hip Seat = ",                      CutLen<&CRezude::HipValSeat, CutMember::Hip, true>, Al, false},
    {19.5f, "Hip Drop = ",                      Len<&CRezude::HipDrop>,       Al,             false},
    {22.5f, "Common = ",                        Common,                       Al,             false},
    {24.0f, "Hip = ",                           HipVal,                       Al,             false},
    {25.5f, "Ridge = ",                         Ridge,                        Al,             false},
    {27.0f, "Fascia = ",                        Fascia,                       Only::Fascia,   false},
    {30.0f, "CommonDiff 16\" = ",               Len<&CRezude::CommonDifference16>, Al,        true},
    {31.5f, "CommonDiff 24\" = ",               Len<&CRezude::CommonDifference24>, Al,        true},
};

constexpr LegendRow kValleyLegend[] = {
    { 0.0f, "Common Slope = ",                  Slope,                        Al,             false},
    { 1.5f, "Common Run = ",                    CommonRun,                    Al,             false},
    { 3.0f, "Common Overhang = ",               CommonOverhang,               Al,             false},
    { 4.5f, "Common Heel = ",                   Len<&CRezude::CommonHeel>,    Al,             false},
    { 6.0f, "Common Seat = ",                   CutLen<&CRezude::CommonSeat, CutMember::Common, true>, Al,             false},
    { 9.0f, "Valley Slope = ",                  HipSlope,                     Al,             false},
    {10.5f, "Valley Run = ",                    Len<&CRezude::HipValSpan>,    Only::Valley,   false},
    {12.0f, "Valley Ridge Allowance = ",        ValleyRidgeAllowance,         Only::Valley,   false},
    {13.5f, "Adjusted Valley Run = ",           CutLen<&CRezude::AdjValSpan, CutMember::Valley, false>, Only::Valley, false},
    {10.5f, "Short Valley Run = ",              ShortValleyRun,               Only::ShortValley, false},
    {12.0f, "Valley Ridge Allowance = ",        ShortValleyRidgeAllowance,    Only::ShortValley, false},
    {13.5f, "Adjusted Short Valley Run = ",     CutLen<&CRezude::AdjValSpan, CutMember::Valley, false>, Only::ShortValley, false},
    {10.5f, "Long Valley Run = ",               LongValleyRun,                Only::LongValley, false},
    {12.0f, "Valley Ridge Allowance = ",        ValleyRidgeAllowance,         Only::LongValley, false},
    {13.5f, "Adjusted Long Valley Run = ",      LongValleyAdjustedRun,        Only::LongValley, false},
    {15.0f, "Valley Overhang = ",               Len<&CRezude::HipValOverhang>, Al,            false},
    {16.5f, "Valley Heel = ",                   CutLen<&CRezude::Heel, CutMember::Valley, true>, Al, false},
    {18.0f, "Valley Seat = ",                   CutLen<&CRezude::HipValSeat, CutMember::Valley, true>, Al, false},
    {21.0f, "Common = ",                        Common,                       Al,             false},
    {22.5f, "Valley = ",                        HipVal,                       Al,             false},
    {24.0f, "Ridge = ",                         Ridge,                        Al,             false},
    {25.5f, "Fascia = ",                        Fascia,                       Only::Fascia,   false},
    {28.5f, "CommonDiff 16\" = ",               Len<&CRezude::CommonDifference16>, Al,        true},
    {30.0f, "CommonDiff 24\" = ",               Len<&CRezude::CommonDifference24>, Al,        true},
};
// clang-format on

void Legend(ExportRun& e, const CRezude& r)
{
    document::DocumentState& s = e.state;
    // Three text heights right of all the screen drew, level with the ridge end, or past the
    // notes written before it that its rows would cover (WriteLegend).
    const std::optional<LegendOrigin> origin = LegendOf(e);
    if (!origin)
        return;

    int32_t type = -1;
    if (!e.run([&] { type = r.RezudeType(); }))
        return;
    std::span<const LegendRow> rows;
    if (common::IsCommonOrShed(type))
        rows = kCommonLegend;
    else if (type == RezudeKind::Hip)
        rows = kHipLegend;
    else if (common::IsValley(type))
        rows = kValleyLegend;
    else
        return;

    const bool fascia = e.run.Condition([&] { return !s.Checked(Mark::mnuSettingsSquareCut); });
    std::optional<bool> kneewall;
    // The rear rezude of a dual slope roof reads its own run, lumber and fascia fields.
    const Source source{e, r, s.RoofType == RoofType::DualSlope && &r == s.Rezude2.get() ? 1 : 0};

    std::vector<LegendLine> lines;
    for (const LegendRow& row : rows) {
        switch (row.only) {
        case Only::Always: break;
        case Only::Fascia:
            if (!fascia)
                continue;
            break;
        case Only::Kneewall:
            if (!kneewall)
                kneewall = e.run.Condition([&] { return figures::KneewallCase(s.RoofType, r.Kneewall()); });
            if (!*kneewall)
                continue;
            break;
        case Only::Valley:
            if (type != RezudeKind::Valley)
                continue;
            break;
        case Only::ShortValley:
            if (type != RezudeKind::ShortValley)
                continue;
            break;
        case Only::LongValley:
            if (type != RezudeKind::LongValley)
                continue;
            break;
        }
        const float slot = row.upWithoutFascia && !fascia ? row.slot - 1.5f : row.slot;
        lines.push_back({slot, [&source, &row] { return row.label + row.value(source); }});
    }
    WriteLegend(e, *origin, lines);
}

} // namespace

void ExportRezude(document::Document& doc, dxfwriter::CDxf& dxf, CRezude& Rezude, bool /*Kneewall*/)
{
    ExportRun e(doc, dxf, "ExportRezude");
    if (!e.HasCanvas())
        return;
    Outline(e, Rezude);
    Dimensions(e, Rezude);
    Notes(e, Rezude);
    Legend(e, Rezude);
}

} // namespace exporting
