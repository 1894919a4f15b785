#include "export/export_bastard_hip_rezude.h"

#include <optional>
#include <string>
#include <vector>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/export_run.h"
#include "export/member_elevation.h"
#include "export/value_texts.h"
#include "figures/bastard_hip_rezude.h"
#include "figures/rezude_notes.h"

namespace exporting {

using common::RezudeKind;

namespace {

// The bastard hip's bevel plan: its outline around P18 to P24, its centre line P25-P26.
// clang-format off
constexpr Segment kBevelPlan[] = {
    {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24},
    {25, 26, true},
};

// The notes at both ends of the bevel plan: each end carries both angles, one on each side
// of the centre line, as the screen writes them. Upright left of the drawing (P20 at the
// ridge end's height) or lying under it.
//   right  second fromP0 dx   atTail dy
constexpr BevelNote kUprightNotes[] = {
    {false, true,  false,  1, false,  1},
    {true,  false, false, -1, false,  1},
    {false, false, false,  1, true,  -1},
    {true,  true,  false, -1, true,  -1},
};
constexpr BevelNote kLyingNotes[] = {
    {true,  true,  false, -1, false,  1},
    {true,  false, false, -1, false, -3},
    {false, false, true,   1, false,  1},
    {false, true,  true,   1, false, -3},
};
// clang-format on

std::string SlopeNote(const document::DocumentState& s, const CRezude& r)
{
    const bool riseOverRun = s.Checked(Mark::mnuSettingsRiseOverRun);
    switch (r.RezudeType()) {
    case Stored(RezudeKind::Common): return riseOverRun ? r.Pitch() : AngleText(r.degrees());
    case Stored(RezudeKind::HipEndCommon): return riseOverRun ? r.HipEndPitch() : AngleText(r.HipEndDegrees());
    case Stored(RezudeKind::BastardHip): return riseOverRun ? r.HipPitch() : AngleText(r.HipDegrees());
    default: return {};
    }
}

const char* TitleOf(int32_t type)
{
    switch (type) {
    case Stored(RezudeKind::Common): return "Bastard Hip Roof - Common Rezude";
    case Stored(RezudeKind::HipEndCommon): return "Bastard Hip Roof - Hip End Common Rezude";
    case Stored(RezudeKind::BastardHip): return "Bastard Hip Roof - Bastard Hip Rezude";
    default: return nullptr;
    }
}

void Notes(ExportRun& e, const CRezude& r)
{
    document::DocumentState& s = e.state;
    TopSlopeNote(e, [&] { return SlopeNote(s, r); }, 2);
    PlumbAngleNote(e, [&] { return e.Real(s.m_DimTextSize / 2.0); });

    // The tail cut's angle of the hip-end common and the bastard hip under the square cut.
    if (Test(e, [&] {
            const int tab = e.Tab();
            return (tab == 2 || tab == 3) && s.Checked(Mark::mnuSettingsSquareCut);
        }) == true)
        TailAngleNote(e, 0);

    // The bevels, on the bastard hip's tab.
    if (Test(e, [&] { return e.Tab() == 3; }) != true)
        return;
    const std::optional<bool> upright = Test(e, [&] { return s.m_Points.at(0).Y == s.m_Points.at(20).Y; });
    if (!upright)
        return;
    WriteBevelNotes(e, *upright ? std::span<const BevelNote>(kUprightNotes) : std::span<const BevelNote>(kLyingNotes),
                    [&](bool second) {
                        return figures::AngleNoteText(second ? r.HipAngle2() : r.HipAngle1()) + " bevel";
                    });
}

void Legend(ExportRun& e, const CRezude& r)
{
    document::DocumentState& s = e.state;
    document::PanelFields& panel = e.doc.panel;
    const std::optional<LegendOrigin> origin = LegendOf(e);
    if (!origin)
        return;
    auto length = [&](float (CRezude::*get)() const) { return [&s, &r, get] { return LengthText(s, (r.*get)()); }; };
    // A member's heel or seat, but where no one can cut it: why.
    auto cut = [&](float (CRezude::*get)() const, figures::CutMember member) {
        return [&e, &r, get, member] { return CutLengthText(e.doc, r, member, true, (r.*get)()); };
    };
    auto text = [](const char* label, LegendText value) -> LegendText {
        return [label, value] { return label + value(); };
    };
    const std::optional<bool> fascia = Test(e, [&] { return !s.Checked(Mark::mnuSettingsSquareCut); });

    const std::vector<LegendLine> lines = {
        {0, text("Common Rezude Run = ", length(&CRezude::Span))},
        {1.5f, text("Common Overhang = ", length(&CRezude::Overhang))},
        {3, text("Hip End Common Run = ", length(&CRezude::HipEndSpan))},
        {4.5f, text("Hip End Overhang = ", length(&CRezude::HipEndOverhang))},
        {6, text("Hip Rezude Run = ", length(&CRezude::HipValSpan))},
        {7.5f, text("Hip Rezude Overhang = ", length(&CRezude::HipValOverhang))},
        {10.5f, text("Main Slope = ", [&] { return SlopeText(r.Pitch(), r.degrees()); })},
        {12, text("Hip End Slope = ", [&] { return SlopeText(r.HipEndPitch(), r.HipEndDegrees()); })},
        // The pitch text brings its own blank.
        {13.5f, text("Hip Rezude Slope =", [&] { return SlopeText(r.HipPitch(), r.HipDegrees()); })},
        {16, text("Ridge Allowance = ", length(&CRezude::RidgeAllowance))},
        {17.5f, text("Hip End Ridge Allowance = ", length(&CRezude::HipEndRidgeAllowance))},
        {19, text("Bastard Hip Ridge Allowance = ", length(&CRezude::HipRidgeAllowance))},
        {21, text("Common = ", [&] { return LumberText(panel.LWRezude(0)); })},
        {22.5f, text("Hip = ", [&] { return LumberText(panel.LWHipVal()); })},
        {24, text("Ridge = ", [&] { return LumberText(panel.LWRidge()); })},
        {25.5f, text("Fascia = ", [&] { return LumberText(panel.LWFascia(0)); }), fascia == true},
        {28.5f, text("Common Heel = ", length(&CRezude::CommonHeel))},
        {30, text("Common Seat = ",
                  [&] {
                      if (const std::optional<std::string> why =
                              figures::CutWhy(e.doc, 1, figures::CutMember::Common, true))
                          return *why;
                      return panel.FtSeat(0).Text();
                  })},
        {31.5f, text("Hip End Seat = ", cut(&CRezude::HipEndSeat, figures::CutMember::HipEnd))},
        {33, text("Hip Heel = ", cut(&CRezude::HipHeel, figures::CutMember::Hip))},
        {34.5f, text("Hip Seat = ", cut(&CRezude::HipValSeat, figures::CutMember::Hip))},
        {36, text("Hip Drop = ", length(&CRezude::HipDrop))},
    };
    WriteLegend(e, *origin, lines);
}

} // namespace

void ExportBastardHipRezude(document::Document& doc, dxfwriter::CDxf& dxf, CRezude& Rezude)
{
    ExportRun e(doc, dxf, "ExportBastardHipRezude");
    if (!e.HasCanvas())
        return;
    ElevationOutline(e);
    // The bevel plan: on the bastard hip's tab, the tab shown now.
    if (Test(e, [&] { return e.Tab() == 3; }) == true)
        WriteSegments(e, kBevelPlan);
    // The overall rise: the common's, on the tab the last tab switch stored.
    ElevationDimensions(
        e, figures::BastardHipDimensionRows(), [&] { return Rezude.Overhang() > 0; },
        [&] { return Rezude.RezudeType() == RezudeKind::Common && e.state.m_CurrentTab > 0; });
    Notes(e, Rezude);
    TitleUnderDrawing(e, [&] { return TitleOf(Rezude.RezudeType()); });
    Legend(e, Rezude);
}

} // namespace exporting
