#include "export/export_bay_rezude.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/export_run.h"
#include "export/member_elevation.h"
#include "export/value_texts.h"
#include "figures/bay_rezude.h"

namespace exporting {

using common::RezudeKind;
using common::RoofType;

namespace {

// clang-format off
// The hip's plan: its outline (one bevel at the ridge end, a V at the tail) and centre line.
constexpr Segment kHipPlan[] = {
    {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 18},
    {24, 25, true},
};
// The ledger's plan: its outline (the bevel at the tail, the ridge end square) and one long
// side carried on past both ends.
constexpr Segment kLedgerPlan[] = {
    {18, 19}, {19, 20}, {20, 21}, {21, 18},
    {23, 18, true}, {19, 22, true},
};
// clang-format on

// What the export reads of the window: the two rezudes (error 91 when one is missing).
struct Bay {
    ExportRun& e;
    document::DocumentState& s;
    document::PanelFields& panel;

    const CRezude& R1() const { return common::Need(s.Rezude1); }
    const CRezude& R2() const { return common::Need(s.Rezude2); }
    bool Dutch() const { return s.RoofType == RoofType::DutchHip; }
    // The rezude the diagram shows: the dutch rezude on a dutch hip roof, else the bay's.
    const CRezude& Shown() const { return Dutch() ? R2() : R1(); }
    std::string Length(double v) const { return LengthText(s, v); }
};

// Which member the bevel plan, its notes, the title and the legend are of.
enum class Member : int8_t { None, BayCommon, DutchCommon, BayHip, DutchHip, BayLedger };

// The bevel plan: the bay's hip or ledger, or the dutch hip.
void BevelPlan(const Bay& b)
{
    ExportRun& e = b.e;
    std::span<const Segment> plan;
    if (Test(e, [&] { return b.s.RoofType == RoofType::Bay && b.R1().RezudeType() == RezudeKind::BayHip; }) == true)
        plan = kHipPlan;
    else if (Test(e, [&] {
                 return b.s.RoofType == RoofType::Bay && b.R1().RezudeType() == RezudeKind::BayLedger;
             }) == true)
        plan = kLedgerPlan;
    else if (Test(e, [&] { return b.Dutch() && b.R2().RezudeType() == RezudeKind::BayHip; }) == true)
        plan = kHipPlan;
    WriteSegments(e, plan);
}

std::string SlopeNote(const Bay& b)
{
    if (b.Dutch() && b.R2().RezudeType() == RezudeKind::BayHip)
        return b.R2().HipPitch();
    const CRezude& r = b.R1();
    const bool riseOverRun = b.s.Checked(Mark::mnuSettingsRiseOverRun);
    switch (r.RezudeType()) {
    case Stored(RezudeKind::BayHip): return riseOverRun ? r.HipPitch() : AngleText(r.HipDegrees());
    case Stored(RezudeKind::BayLedger): return riseOverRun ? r.LedgerPitch() : AngleText(r.LedgerDegrees());
    default: return riseOverRun ? r.Pitch() : AngleText(r.degrees());
    }
}

// The hip's notes: half the bay angle and "d bevel" at the ridge end's single bevel, "d
// bevels" at the tail's double one, each placed by the plural's length.
void HipBevelNotes(const Bay& b)
{
    ExportRun& e = b.e;
    std::string half;
    if (!e.run([&] { half = common::GeneralNumber(b.panel.FtBayAngle().Value() / 2, common::kDoubleDigits,
                                                  common::UserDecimalMark()); }))
        return;
    const std::string single = half + "d bevel", plural = half + "d bevels";
    const double length = CharacterCount(plural);
    const std::optional<bool> upright = Test(e, [&] { return b.s.m_Points.at(19).Y > b.s.m_Points.at(0).Y; });
    if (!upright)
        return;
    // A note that would cover a text already written (a dimension's among them) stands past
    // it, away from the member: above a note over the member, below one under it.
    auto note = [&](const std::string& text, TitleSide side, auto at) {
        e.run([&] {
            const RealPoint p = at(double(e.T()));
            e.dxf.DXFText(text, p.x, e.ClearOfTexts(text, p.x, p.y, e.T(), side));
        });
    };
    if (*upright) {
        note(single, TitleSide::Above,
             [&](double t) { return RealPoint{S(e.P(20).x - 0.75 * t * length), S(e.P(20).y + 2 * t)}; });
        note(plural, TitleSide::Below,
             [&](double t) { return RealPoint{S(e.P(20).x - 0.75 * t * length), S(e.P(2).y - 2 * t)}; });
    } else {
        note(plural, TitleSide::Below,
             [&](double t) { return RealPoint{S(e.P(20).x - t / 2 * length), S(e.P(20).y + t)}; });
        note(single, TitleSide::Below,
             [&](double t) { return RealPoint{S(e.P(0).x - t / 2 * length), S(e.P(20).y + t)}; });
    }
}

// The ledger's note: the bay angle field's text as shown and "d bevel". Over a text already
// written (a dimension's among them) it moves to the nearest free place.
void LedgerBevelNote(const Bay& b)
{
    ExportRun& e = b.e;
    e.run([&] {
        const std::string angle = b.panel.FtBayAngle().Text();
        const std::string note = angle + "d bevel";
        const double t = e.T();
        const RealPoint at = e.ClearPlace(note, S(e.P(22).x - 0.75 * t * CharacterCount(angle + "d bevels")),
                                          S(e.P(19).y + t), t);
        e.dxf.DXFText(note, at.x, at.y);
    });
}

void Notes(const Bay& b)
{
    ExportRun& e = b.e;
    TopSlopeNote(e, [&] { return SlopeNote(b); });
    PlumbAngleNote(e, [&] { return S(e.T() / 2.0); });
    // The tail cut's angle of a square-cut hip or ledger, the one the diagram shows (on a
    // dutch hip roof the dutch rezude's).
    if (Test(e, [&] {
            const int32_t type = b.Shown().RezudeType();
            return common::IsBayHipOrLedger(type) && b.s.Checked(Mark::mnuSettingsSquareCut);
        }) == true)
        TailAngleNote(e, 0);

    if (Test(e, [&] { return b.R1().RezudeType() == RezudeKind::BayHip; }) == true)
        HipBevelNotes(b);
    else if (Test(e, [&] { return b.R1().RezudeType() == RezudeKind::BayLedger; }) == true)
        LedgerBevelNote(b);
    else if (Test(e, [&] { return b.Dutch() && b.R2().RezudeType() == RezudeKind::BayHip; }) == true)
        HipBevelNotes(b);
}

// The member of the title and the legend: the first test that holds; a test that fails is
// reported and passed over.
Member MemberOf(const Bay& b)
{
    ExportRun& e = b.e;
    const int32_t roof = b.s.RoofType;
    struct Choice {
        RoofType roof;
        bool dutchRezude;
        RezudeKind type;
        Member member;
    };
    constexpr Choice kChoices[] = {
        {RoofType::Bay, false, RezudeKind::BayCommon, Member::BayCommon},
        {RoofType::DutchHip, true, RezudeKind::BayCommon, Member::DutchCommon},
        {RoofType::Bay, false, RezudeKind::BayHip, Member::BayHip},
        {RoofType::DutchHip, true, RezudeKind::BayHip, Member::DutchHip},
        {RoofType::Bay, false, RezudeKind::BayLedger, Member::BayLedger},
    };
    for (const Choice& c : kChoices)
        if (roof == c.roof &&
            Test(e, [&] { return (c.dutchRezude ? b.R2() : b.R1()).RezudeType() == c.type; }) == true)
            return c.member;
    return Member::None;
}

void Title(const Bay& b, Member member)
{
    ExportRun& e = b.e;
    const char* title = nullptr;
    bool common = false;
    switch (member) {
    case Member::BayCommon: title = "Bay Common Rezude"; common = true; break;
    case Member::DutchCommon: title = "Dutch Common Rezude"; common = true; break;
    case Member::BayHip: title = "Bay Hip Rezude"; break;
    case Member::DutchHip: title = "Dutch Hip Rezude"; break;
    case Member::BayLedger: title = "Bay Ledger Rezude"; break;
    case Member::None: return;
    }
    e.run([&] {
        const double t = e.T();
        // The commons two screen text heights under the drawing, the others three DXF ones.
        const double below = common ? double(e.Real(2.0 * b.s.m_DimTextSize)) : 3 * t;
        // Clear of the legend's column (three text heights right of all the screen drew).
        const float x = e.EndingBefore(title, e.MinX(), 2 * t, S(e.MaxX() + 3.0 * t));
        e.dxf.DXFText(title, x, e.ClearOfTexts(title, x, S(e.MinY() - below), 2 * t, TitleSide::Below),
                      dxfwriter::VarNumber(S(2 * t)));
    });
}

// ---- legends --------------------------------------------------------------------------------

LegendText Join(const char* label, LegendText value)
{
    return [label, value] { return label + value(); };
}

LegendText FieldText(document::LengthField& f)
{
    return [&f] { return f.Text(); };
}

LegendText Lumber(document::PairField& f)
{
    return [&f] { return LumberText(f); };
}

// A length of the rezude `r` gives.
LegendText LengthOf(const Bay& b, const CRezude& (Bay::*rezude)() const, float (CRezude::*get)() const)
{
    return [&b, rezude, get] { return b.Length(((b.*rezude)().*get)()); };
}

// A figure of the rezude `r` gives, but where no one can cut it: why (figures::CutWhy).
LegendText CutOf(const Bay& b, const CRezude& (Bay::*rezude)() const, figures::CutMember member, bool seatOrHeel,
                 LegendText text)
{
    return [&b, rezude, member, seatOrHeel, text] {
        const int which = &(b.*rezude)() == b.s.Rezude2.get() ? 2 : 1;
        if (const std::optional<std::string> why = figures::CutWhy(b.e.doc, which, member, seatOrHeel))
            return *why;
        return text();
    };
}

// The dutch end takes the main commons' heel and seat, but the bay's calculation replaces a
// heel of 0, which the main commons keep, by its default one: the dutch commons' heel and seat
// are then their own, as their drawing and page give them.
bool DutchCommonsOwnHeel(const Bay& b)
{
    return b.Dutch() && b.R1().Heel() == 0 && b.R2().Heel() != 0;
}

// A figure of the main commons (`main`), or the dutch commons' own (`get` of the dutch rezude).
LegendText DutchCommonsOr(const Bay& b, LegendText main, float (CRezude::*get)() const)
{
    return [&b, main, get] { return DutchCommonsOwnHeel(b) ? b.Length((b.R2().*get)()) : main(); };
}

// The seat a carpenter marks on a hip or ledger: its seat cut, but never longer than its
// adjusted run from the building line. A member too short for its seat cut has its lower edge
// below the plate all the way to the ridge end, so it is cut level over its whole run; the
// drawing's seat line and the printed sheet stop there too.
LegendText MarkedSeat(const Bay& b, const CRezude& (Bay::*rezude)() const, float (CRezude::*seat)() const,
                      float (CRezude::*adjustedRun)() const)
{
    return [&b, rezude, seat, adjustedRun] {
        const CRezude& r = (b.*rezude)();
        return b.Length(std::min((r.*seat)(), (r.*adjustedRun)()));
    };
}

// The dutch ledger row: the ledger board's lumber, or no ledger.
LegendLine DutchLedgerRow(const Bay& b, float slot, std::optional<bool> ledger)
{
    if (ledger == false)
        return {slot, [] { return std::string("Dutch Ledger = No Ledger"); }};
    return {slot, Join("Dutch Ledger = ", Lumber(b.panel.LWRidge())), ledger.has_value()};
}

std::vector<LegendLine> CommonLegend(const Bay& b, bool dutch, std::optional<bool> fascia)
{
    document::PanelFields& p = b.panel;
    std::vector<LegendLine> lines;
    if (!dutch) {
        lines = {
            {0, Join("Slope = ", [&b] { return SlopeText(b.R1().Pitch(), b.R1().degrees()); })},
            {1.5f, Join("Run = ", FieldText(p.FtProjection()))},
            {3, Join("Ledger Allowance = ", LengthOf(b, &Bay::R1, &CRezude::RidgeThickness))},
            {4.5f, Join("Adjusted Run = ", CutOf(b, &Bay::R1, figures::CutMember::Common, false, [&b] {
                            return b.Length(S(double(b.R1().m_Projection) - b.R1().RidgeThickness()));
                        }))},
        };
    } else {
        // The dutch commons stop at the face of the ledger they rest on (the dutch rezude's
        // ridge thickness, 0 without a ledger): the run the drawing and its lengths are
        // worked from.
        lines = {
            {0, Join("Slope = ", [&b] { return SlopeText(b.R2().Pitch(), b.R2().degrees()); })},
            {1.5f, Join("Dutch Rezude Run = ", FieldText(p.FtSpan(2)))},
            {3, Join("Ledger Allowance = ", LengthOf(b, &Bay::R2, &CRezude::RidgeAllowance))},
            {4.5f, Join("Adjusted Dutch Run = ",
                        CutOf(b, &Bay::R2, figures::CutMember::Common, false, LengthOf(b, &Bay::R2, &CRezude::AdjSpan)))},
        };
    }
    lines.insert(lines.end(), {
        {6, Join("Overhang = ", FieldText(p.FtOverhang(0)))},
        {7.5f, Join("Heel = ", DutchCommonsOr(b, FieldText(p.FtHeel(0)), &CRezude::Heel))},
        {9, Join("Seat = ", CutOf(b, dutch ? &Bay::R2 : &Bay::R1, figures::CutMember::Common, true,
                                  DutchCommonsOr(b, FieldText(p.FtSeat(0)), &CRezude::Seat)))},
        {12, Join(dutch ? "Commons = " : "Common = ", Lumber(p.LWRezude(0)))},
    });
    if (!dutch) {
        lines.push_back({13.5f, Join("Ledger = ", Lumber(p.LWRidge()))});
        lines.push_back({15, Join("Fascia = ", Lumber(p.LWFascia(0))), fascia == true});
        return lines;
    }
    const std::optional<bool> ledger = Test(b.e, [&b] { return b.s.Checked(Mark::mnuDutchLedger0); });
    lines.push_back({13.5f, Join("Dutch Hip = ", Lumber(p.LWHipVal()))});
    lines.push_back(DutchLedgerRow(b, 15, ledger));
    lines.push_back({16.5f, Join("Fascia = ", Lumber(p.LWFascia(0))), fascia == true});
    return lines;
}

// The hip's and the ledger's legends: the common's values, the member's, the lumber, then
// the jack differences, which move up a line without the fascia line.
std::vector<LegendLine> MemberLegend(const Bay& b, Member member, std::optional<bool> fascia)
{
    document::PanelFields& p = b.panel;
    const bool dutch = member == Member::DutchHip;
    const bool ledger = member == Member::BayLedger;
    const auto of = dutch ? &Bay::R2 : &Bay::R1;
    auto len = [&](float (CRezude::*get)() const) { return LengthOf(b, of, get); };
    auto common = [&](float (CRezude::*get)() const) {
        return DutchCommonsOr(b, LengthOf(b, &Bay::R1, get), get);
    };
    constexpr figures::CutMember Hip = figures::CutMember::Hip, Ledger = figures::CutMember::Ledger;
    std::vector<LegendLine> lines = {
        {0, Join("Common Slope = ", [&b] { return SlopeText(b.R1().Pitch(), b.R1().degrees()); })},
        // A bay's common runs over the projection; the main run field is hidden for a bay
        // roof and may hold any earlier run.
        {1.5f, Join(dutch ? "Dutch Common Run = " : "Common Run = ",
                    FieldText(dutch ? p.FtSpan(2) : p.FtProjection()))},
        {3, Join("Common Overhang = ", FieldText(p.FtOverhang(0)))},
        {4.5f, Join("Common Heel = ", common(&CRezude::CommonHeel))},
        {6, Join("Common Seat = ", CutOf(b, of, figures::CutMember::Common, true, common(&CRezude::CommonSeat)))},
    };
    if (ledger) {
        lines.insert(lines.end(), {
            {9, Join("Ledger Slope = ", [&b] { return SlopeText(b.R1().LedgerPitch(), b.R1().LedgerDegrees()); })},
            {10.5f, Join("Ledger Run = ", len(&CRezude::LedgerSpan))},
            {12, Join("Ledger Ridge Allowance = ", len(&CRezude::LedgerRidgeAllowance))},
            {13.5f, Join("Adjusted Ledger Run = ", CutOf(b, of, Ledger, false, len(&CRezude::AdjLedgerSpan)))},
            {15, Join("Ledger Overhang = ", len(&CRezude::LedgerOverhang))},
            {16.5f, Join("Ledger Heel = ", CutOf(b, of, Ledger, true, len(&CRezude::LedgerHeel)))},
            {18, Join("Ledger Seat = ",
                      CutOf(b, of, Ledger, true, MarkedSeat(b, of, &CRezude::LedgerSeat, &CRezude::AdjLedgerSpan)))},
            {19.5f, Join("Ledger Drop = ", len(&CRezude::LedgerDrop))},
        });
    } else {
        lines.push_back({9, Join("Hip Slope = ", [&b, of] { return SlopeText((b.*of)().HipPitch(), (b.*of)().HipDegrees()); })});
        lines.push_back({10.5f, Join("Hip Run = ", len(&CRezude::HipValSpan))});
        if (!dutch) {
            lines.push_back({12, Join("Hip Ridge Allowance = ", len(&CRezude::HipRidgeAllowance))});
        } else {
            // The ledger's thickness across the hip's diagonal, as the adjusted hip run takes it.
            const std::optional<bool> hasLedger = Test(b.e, [&b] { return b.s.Checked(Mark::mnuDutchLedger0); });
            if (hasLedger == false)
                lines.push_back({12, [] { return std::string("Hip Ledger Allowance = 0"); }});
            else
                lines.push_back({12, Join("Hip Ledger Allowance = ", len(&CRezude::HipRidgeAllowance)),
                                 hasLedger.has_value()});
        }
        lines.insert(lines.end(), {
            {13.5f, Join("Adjusted Hip Run = ", CutOf(b, of, Hip, false, len(&CRezude::AdjHipSpan)))},
            {15, Join("Hip Overhang = ", len(&CRezude::HipValOverhang))},
            {16.5f, Join("Hip Heel = ", CutOf(b, of, Hip, true, len(&CRezude::HipHeel)))},
            {18, Join("Hip Seat = ", CutOf(b, of, Hip, true, MarkedSeat(b, of, &CRezude::HipValSeat, &CRezude::AdjHipSpan)))},
            {19.5f, Join("Hip Drop = ", len(&CRezude::HipDrop))},
        });
    }
    lines.insert(lines.end(), {
        {22.5f, Join("Common = ", Lumber(p.LWRezude(0)))},
        {24, Join("Hip = ", Lumber(p.LWHipVal()))},
    });
    // Without the fascia line the lines below it move up by one.
    const float up = fascia == false ? 1.5f : 0.0f;
    if (dutch) {
        lines.push_back({25.5f, Join("Fascia = ", Lumber(p.LWFascia(0))), fascia == true});
        lines.push_back(DutchLedgerRow(b, 27 - up, Test(b.e, [&b] { return b.s.Checked(Mark::mnuDutchLedger0); })));
    } else {
        lines.push_back({25.5f, Join("Ledger = ", Lumber(p.LWRidge()))});
        lines.push_back({27, Join("Fascia = ", Lumber(p.LWFascia(0))), fascia == true});
    }
    using Get = float (CRezude::*)() const;
    const Get diff16 = ledger ? Get(&CRezude::LedgerCommonDifference16) : Get(&CRezude::HipCommonDifference16);
    const Get diff24 = ledger ? Get(&CRezude::LedgerCommonDifference24) : Get(&CRezude::HipCommonDifference24);
    lines.push_back({30 - up, Join(ledger ? "Ledger CommonDiff 16\" = " : "Hip CommonDiff 16\" = ", len(diff16))});
    lines.push_back({31.5f - up, Join(ledger ? "Ledger CommonDiff 24\" = " : "Hip CommonDiff 24\" = ", len(diff24))});
    return lines;
}

void Legend(const Bay& b, Member member)
{
    if (member == Member::None)
        return;
    ExportRun& e = b.e;
    const std::optional<LegendOrigin> origin = LegendOf(e);
    if (!origin)
        return;
    const std::optional<bool> fascia = Test(e, [&b] { return !b.s.Checked(Mark::mnuSettingsSquareCut); });
    const bool common = member == Member::BayCommon || member == Member::DutchCommon;
    const std::vector<LegendLine> lines =
        common ? CommonLegend(b, member == Member::DutchCommon, fascia) : MemberLegend(b, member, fascia);
    WriteLegend(e, *origin, lines);
}

} // namespace

void ExportBayRezude(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ExportRun e(doc, dxf, "ExportBayRezude");
    if (!e.HasCanvas())
        return;
    const Bay b{e, e.state, doc.panel};
    ElevationOutline(e);
    BevelPlan(b);
    // The overhang is the main rezude's, which the dutch rezude shares; the overall rise is
    // drawn on the tabs that show the common. The fascia cut's height is written where the
    // view draws it, without the square cut, so every DIMENSION keeps the block of its own
    // measurement.
    ElevationDimensions(
        e, figures::BayDimensionRows(figures::BayDimensionTable::Diagram), [&] { return b.R1().Overhang() > 0; },
        [&] { return b.s.m_CurrentTab == 1 || (b.s.m_CurrentTab == 2 && b.s.RoofType == RoofType::DutchHip); });
    Notes(b);
    const Member member = MemberOf(b);
    Title(b, member);
    Legend(b, member);
}

} // namespace exporting
