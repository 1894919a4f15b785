/*
 * Writes the elevation of an octagon hip or longest jack to a DXF file, with its bevel plan,
 * dimensions, notes, title and value legend. One ExportRun goes through all the steps and carries
 * the document state and the writer. The value reads sit in lambdas that the steps evaluate, so a
 * read that fails costs its own step and the later ones still run. Several choices depend on
 * whether the bevel plan stands upright or lies, which is found by comparing stored screen points.
 * The legend comes last because its place depends on what was written before it.
 */
#include "export/export_octagon_rezude.h"

#include <string>
#include <vector>

#include "common/error.h"
#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "dxfwriter/cdxf.h"
#include "engine/rezude.h"
#include "export/export_run.h"
#include "export/member_elevation.h"
#include "export/value_texts.h"
#include "figures/octagon_rezude.h"
#include "figures/rezude_notes.h"

namespace exporting {

using common::RezudeKind;

namespace {

// clang-format off
constexpr Segment kBevelOutline[] = {
    {18, 19}, {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24},
};
// The hip's centre line; the jack's long side carried on past both ends, upright left of the
// drawing or lying under it.
constexpr Segment kHipCentre[] = {{25, 26, true}};
// These end at P18 and P19, the ends of the outline's first segment, so the solid edge between
// them is not drawn over.
constexpr Segment kJackUprightSides[] = {{25, 18, true}, {19, 26, true}};
constexpr Segment kJackLyingSides[] = {{25, 20, true}, {22, 26, true}};

// The hip's notes at both pointed ends: HipAngle1 at the ridge, HipAngle2 at the tail.
//   right  second fromP0 dx   atTail dy
constexpr BevelNote kHipUprightNotes[] = {
    {false, false, false,  1, false,  1},
    {true,  false, false, -1, false,  1},
    {false, true,  false,  1, true,  -1},
    {true,  true,  false, -1, true,  -1},
};
// Lying, the two notes of an end share their dx and differ only in dy (1 and -3), so they stand
// one over the other. The first two rows take HipAngle2, the two placed from P0 HipAngle1.
constexpr BevelNote kHipLyingNotes[] = {
    {true,  true,  false, -1, false,  1},
    {true,  true,  false, -1, false, -3},
    {false, false, true,   1, false,  1},
    {false, false, true,   1, false, -3},
};
// The jack's one note at its beveled ridge end.
constexpr BevelNote kJackUprightNotes[] = {{true,  false, false, -1, false, 1}};
constexpr BevelNote kJackLyingNotes[] = {{false, false, true,   1, false, 1}};
// clang-format on

const CRezude& Main(const document::DocumentState& s)
{
    return common::Need(s.Rezude1);
}

void BevelPlan(ExportRun& e)
{
    int32_t type = 0;
    if (!e.run([&] { type = Main(e.state).RezudeType(); }) ||
        (type != RezudeKind::OctagonHip && type != RezudeKind::OctagonLongestJack))
        return;
    // The solid outline must come before the colour object below, which stays in force until the
    // function returns and so covers whichever dotted lines follow.
    WriteSegments(e, kBevelOutline);
    // The dotted lines of the screen are drawn in the dimension colour.
    const LinesInDimensionColour dotted(e.dxf);
    if (type == RezudeKind::OctagonHip) {
        WriteSegments(e, kHipCentre);
        return;
    }
    // Three outcomes: true for upright, false for lying, and empty when the points could not be
    // compared. The check below asks only whether there is an answer; an empty one draws no
    // extension lines.
    const std::optional<bool> upright = Test(e, [&] { return e.state.m_Points.at(0).Y == e.state.m_Points.at(19).Y; });
    if (upright)
        WriteSegments(e, *upright ? std::span<const Segment>(kJackUprightSides) : std::span<const Segment>(kJackLyingSides));
}

void Notes(ExportRun& e)
{
    document::DocumentState& s = e.state;
    TopSlopeNote(
        e,
        [&] {
            // The hip shows its own slope, the jack the common one. Any other type gives an empty
            // text.
            const CRezude& r = Main(s);
            const bool riseOverRun = s.Checked(Mark::mnuSettingsRiseOverRun);
            switch (r.RezudeType()) {
            case Stored(RezudeKind::OctagonHip): return riseOverRun ? r.HipPitch() : AngleText(r.HipDegrees());
            case Stored(RezudeKind::OctagonLongestJack): return riseOverRun ? r.Pitch() : AngleText(r.degrees());
            default: return std::string();
            }
        },
        2);
    PlumbAngleNote(e, [&] { return e.Real(s.m_DimTextSize / 2.0); });

    // The rest on the hip's tab as it shows now, or on the jack's as the tab switch stored it.
    int tab = 0;
    // Comparing with true stops on a failed test as well as on a plain no. The lambda also sets
    // tab, which the code below relies on.
    if (Test(e, [&] {
            tab = e.Tab();
            return tab == 1 || s.m_CurrentTab == 2;
        }) != true)
        return;

    // The hip's square tail cut.
    if (Test(e, [&] { return s.Checked(Mark::mnuSettingsSquareCut) && tab == 1; }) == true)
        TailAngleNote(e, -e.T());

    // A stored tab of 2 passes the test above whatever tab shows: with 0 showing, the code gets
    // this far but has no note table to use.
    if (tab != 1 && tab != 2)
        return;
    // Upright left of the drawing: the hip's P20, the jack's P19 at the ridge end's height.
    const int level = tab == 1 ? 20 : 19;
    const std::optional<bool> upright = Test(e, [&] { return s.m_Points.at(0).Y == s.m_Points.at(level).Y; });
    if (!upright)
        return;
    std::span<const BevelNote> notes;
    if (tab == 1)
        notes = *upright ? std::span<const BevelNote>(kHipUprightNotes) : std::span<const BevelNote>(kHipLyingNotes);
    else
        notes = *upright ? std::span<const BevelNote>(kJackUprightNotes) : std::span<const BevelNote>(kJackLyingNotes);
    // A table row says only which angle it wants. The jack's rows leave second false, so its
    // single note reads HipAngle1.
    WriteBevelNotes(e, notes, [&](bool second) {
        const CRezude& r = Main(s);
        return figures::AngleNoteText(second ? r.HipAngle2() : r.HipAngle1()) + " bevel";
    });
}

// Null for any other type, so a caller must allow for having no title.
const char* TitleOf(int32_t type)
{
    switch (type) {
    case Stored(RezudeKind::OctagonHip): return "Octagon Roof - Hip Rezude";
    case Stored(RezudeKind::OctagonLongestJack): return "Octagon Roof - Longest Jack Rezude";
    default: return nullptr;
    }
}

void Legend(ExportRun& e)
{
    document::DocumentState& s = e.state;
    document::PanelFields& panel = e.doc.panel;
    const std::optional<LegendOrigin> origin = LegendOf(e);
    if (!origin)
        return;
    // get is captured by value because the returned lambda runs after this call has ended; s
    // refers to the document's state, which outlives the legend.
    auto length = [&](float (CRezude::*get)() const) { return [&s, get] { return LengthText(s, (Main(s).*get)()); }; };
    auto text = [](const char* label, LegendText value) -> LegendText {
        return [label, value] { return label + value(); };
    };
    // An empty result counts as no at the Fascia line, just like a checked square cut.
    const std::optional<bool> fascia = Test(e, [&] { return !s.Checked(Mark::mnuSettingsSquareCut); });

    // Lines are 1.5 apart; a step of 3, as from 6 to 9, leaves a blank line between groups.
    const std::vector<LegendLine> lines = {
        {0, text("Common Run = ", length(&CRezude::Span))},
        {1.5f, text("Common Overhang = ", [&] { return panel.FtOverhang(0).Text(); })},
        {3, text("Hip Run = ", length(&CRezude::HipValSpan))},
        {4.5f, text("Hip Overhang = ", length(&CRezude::HipValOverhang))},
        {6, text("Side Wall Length = ", length(&CRezude::HipEndSpan))},
        {9, text("Common Slope = ", [&] { return SlopeText(Main(s).Pitch(), Main(s).degrees()); })},
        {10.5f, text("Hip Slope = ", [&] { return SlopeText(Main(s).HipPitch(), Main(s).HipDegrees()); })},
        // In imperial mode the spacing reads in inches alone (16", 19 3/16").
        {12, text("Rezude Spacing = ",
                  [&] {
                      // Optional so that the units change only in imperial mode, yet stay changed
                      // until LengthText has built its text; inside the if they would be restored
                      // too early.
                      std::optional<ConverterUnits> inches;
                      if (s.SlopeDenominator == 12)
                          inches.emplace(s.MzrConverter1, controls::FractInch);
                      return LengthText(s, Main(s).spacing());
                  })},
        {13.5f, text("Common Difference = ", length(&CRezude::CommonDifference))},
        {16.5f, text("Common/Jack Rezude = ", [&] { return LumberText(panel.LWRezude(0)); })},
        {18, text("Hip Rezude = ", [&] { return LumberText(panel.LWHipVal()); })},
        {19.5f, text("Fascia = ", [&] { return LumberText(panel.LWFascia(0)); }), fascia == true},
    };
    WriteLegend(e, *origin, lines);
}

} // namespace

void ExportOctagonRezude(document::Document& doc, dxfwriter::CDxf& dxf)
{
    ExportRun e(doc, dxf, "ExportOctagonRezude");
    if (!e.HasCanvas())
        return;
    const document::DocumentState& s = e.state;
    ElevationOutline(e);
    BevelPlan(e);
    // Both conditions are passed unevaluated. An overhang of exactly 0 counts as none, and the
    // second condition can hold only for the hip.
    ElevationDimensions(
        e, figures::OctagonDimensionRows(), [&] { return Main(s).Overhang() > 0; },
        [&] { return Main(s).RezudeType() == RezudeKind::OctagonHip && s.m_CurrentTab > 0; });
    Notes(e);
    TitleUnderDrawing(e, [&] { return TitleOf(Main(s).RezudeType()); });
    Legend(e);
}

} // namespace exporting
