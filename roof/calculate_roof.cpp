// The roof-type driver: the member kinds, shared inputs and calculation of each roof type,
// the view tab captions and the help topic.
#include <cstdint>
#include <optional>
#include <utility>

#include "common/kinds.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/hip_end.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "engine/pitch.h"
#include "platform/prompts.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/dispatch.h"
#include "views/draw_blind_valley.h"

namespace roof {

namespace {

using common::RezudeKind;
using common::RoofType;
using common::Stored;
using document::Mark;
using detail::Shared;
using R = CRezude;

// What the rear rezude of a dual slope roof takes from the front one before its own
// calculation, after the slope and its degrees. Not the locks: the rear's are those its own
// boxes show, as the file keeps them.
constexpr Shared kDualSlopeShared[] = {
    {&R::Span, &R::Span},
    {&R::Depth, &R::Depth},
    {&R::Thickness, &R::Thickness},
    {&R::RidgeDepth, &R::RidgeDepth},
    {&R::RidgeThickness, &R::RidgeThickness},
    {&R::FasciaHeight, &R::FasciaHeight},
    {&R::FasciaThickness, &R::FasciaThickness},
    {&R::Overhang, &R::Overhang},
};

// The lumber the top gambrel rezude shares with the bottom one; the fascia height too, but
// for a project being loaded, which holds the top rezude's own.
constexpr Shared kGambrelShared[] = {
    {&R::RidgeDepth, &R::RidgeDepth},
    {&R::RidgeThickness, &R::RidgeThickness},
    {&R::Thickness, &R::Thickness},
    {&R::Depth, &R::Depth},
    {&R::FasciaThickness, &R::FasciaThickness},
};

// What the steps of one roof type share: the document, the two rezudes and the runner.
struct Choice {
    document::Document& doc;
    document::PanelFields& p;
    CRezude& r1;
    CRezude& r2;
    document::StepRunner& run;

    // The captions of the view tabs; a roof type code is looked up as it was passed (a hip
    // end with its own slope has captions of its own).
    void Caption(int32_t roofType)
    {
        run([&] {
            if (const char* text = views::ViewTabCaption(roofType, r1.RezudeType()))
                p.VSTab(0).SetCaption(text);
        });
    }

    // The roof types with more than a kind and a calculation.
    void Hip(bool loading);
    void BastardHip(bool loading);
    void DualSlope(bool loading);
    void DutchHip();
    void Gambrel(bool loading);
};

void Choice::Hip(bool loading)
{
    run([&] { r1.RezudeType(Stored(RezudeKind::Hip)); });
    // The distance to the last common is the hip end's run, the run itself: written before the
    // calculation, whose plan reads it, so that a ticked box draws the distance its field shows.
    // A ticked distance within the hip end's range stays the person's; a load writes its own.
    run([&] {
        const bool kept = !loading && p.chkLastCommon().Value() != 0 &&
                          document::LastCommonWithinRange(p.FtLastCommon().Value(), r1.Span(), r1.spacing(),
                                                          doc.state.SlopeDenominator != 12);
        if (!kept)
            p.FtLastCommon().SetValue(r1.Span());
    });
    run([&] { r1.Calculate(); });
    // A project being loaded writes no slope into the hip end's box (its Calculated
    // handler leaves the box alone then): a regular hip shows its end at the main slope,
    // which the print and export tables compare with the main slope to tell a regular
    // hip from one whose end has its own.
    if (loading) {
        run([&] { p.LWSlope(2).SetLeftValue(r1.HipEndSlope()); });
        run([&] { p.LWSlope(2).SetRightValue(doc.state.SlopeDenominator); });
        run([&] { detail::ShowAngle(doc, p.cboDegrees(2), r1.HipEndDegrees(), r1.HipEndSlope()); });
    }
    Caption(Stored(RoofType::Hip));
}

// A hip whose end has a slope of its own, as a project file names it: a hip from then on.
// An end whose slope shows as the main slope is the regular hip's (the panel would have made
// it one), so its figures and titles are the regular hip's.
void Choice::BastardHip(bool loading)
{
    document::DocumentState& s = doc.state;
    s.RoofType = Stored(RoofType::Hip);
    if (engine::SlopesShowEqual(r1.HipEndSlope(), r1.Slope(), s.SlopeDenominator))
        return Hip(loading);
    run([&] { r1.RezudeType(Stored(RezudeKind::BastardHip)); });
    run([&] { p.LWSlope(2).SetLeftValue(r1.HipEndSlope()); });
    // The degree list left as it reads as the hip end's angle: the load shows the angle saved
    // (the digits a rise's angle was shown in), not its Single's seven.
    run([&] { detail::ShowAngle(doc, p.cboDegrees(2), r1.HipEndDegrees(), r1.HipEndSlope()); });
    if (s.Checked(Mark::mnuHipLayoutOverhangsEqual))
        run([&] { r1.CalculateAdjustedBastardHip(); });
    else
        run([&] { r1.CalculateBastardHip(); });
    Caption(Stored(RoofType::BastardHip));
}

// Dual slope: the rear rezude starts as a copy of the front one; chosen again, the rear is the
// one left (its slope, overhang, heel and seat), not what another roof worked out in Rezude2.
void Choice::DualSlope(bool loading)
{
    run([&] { r1.RezudeType(Stored(RezudeKind::Common)); });
    run([&] { r2.RezudeType(Stored(RezudeKind::Common)); });
    if (!loading) {
        const std::optional<document::DocumentState::DualSlopeRear> kept = doc.state.m_DualSlopeRear;
        const bool own = kept && kept->ownSlopeAndOverhang;
        // The lists' clicks calculate the rear at their first entry, whose plumb cut would cut
        // a locked heel: the rear keeps the heel and seat it held.
        const float heel = kept ? kept->heel : r2.Heel(), seat = kept ? kept->seat : r2.Seat();
        run([&] { p.LWSlope(1).SetListIndex(0); });
        run([&] { p.cboDegrees(1).SetListIndex(0); });
        // A rear slope an angle gave, now entered as a rise: the rise its box shows is the one
        // used, as the slope entry's switch takes the slopes in use.
        const bool riseAsShown = own && kept->degreesEntry && !doc.state.Checked(Mark::mnuSettingsDegrees);
        float riseShown = 0;
        if (riseAsShown)
            run([&] { riseShown = common::ToSingle(p.LWSlope(1).LeftShownValue(kept->slope)); });
        run([&] {
            if (riseAsShown)
                r2.SetSlope(riseShown);
            else if (own)
                r2.SetSlope(kept->slope, kept->degrees);
            else
                r2.SetSlope(r1.Slope(), r1.degrees());
        });
        run([&] { r2.Heel(heel); });
        run([&] { r2.Seat(seat); });
        // The rear's list shows the front's angle as the front's list does (an angle typed as
        // typed, a rise's angle as AngleTextOfRise writes it): one slope, one text. Where the front list
        // shows another angle (an earlier roof's), the angle's own text. A rear kept shows its
        // own.
        run([&] {
            if (riseAsShown) {
                p.cboDegrees(1).SetText(detail::AngleTextOfRise(doc, riseShown));
            } else if (own) {
                p.cboDegrees(1).SetText(kept->degreesText);
            } else {
                const std::string front = p.cboDegrees(0).Text();
                const bool same = common::ToSingle(detail::ReadNumber(doc, front)) == r2.degrees();
                p.cboDegrees(1).SetText(same ? front : detail::AngleText(doc, r2.degrees(), r2.Slope()));
            }
        });
        detail::CopyInputs(run, r1, r2, kDualSlopeShared);
        if (own)
            run([&] { r2.Overhang(kept->overhang); });
        run([&] { r2.HeelLocked(p.chkHeel(1).Value() != 0); });
        run([&] { r2.SeatLocked(r2.HeelLocked() ? false : p.chkSeat(1).Value() != 0); });
        run([&] { r2.Calculate(); });
    }
    run([&] { r1.Calculate(); });
    Caption(Stored(RoofType::DualSlope));
}

// Dutch hip: the dutch end is a bay of 90 degrees as wide as the building.
void Choice::DutchHip()
{
    run([&] { r1.RezudeType(Stored(RezudeKind::Common)); });
    run([&] { r1.Calculate(); });
    run([&] { r2.RezudeType(Stored(RezudeKind::BayCommon)); });
    run([&] { p.FtProjection().SetValue(p.FtSpan(2).Value()); });
    run([&] { p.FtBayAngle().SetValue(90); });
    run([&] { p.FtBack().SetValue(static_cast<double>(r1.Span() + r1.Span())); });
    run([&] { p.FtFace().SetValue(p.FtBack().Value()); });
    detail::CopyDutchInputs(run, r1, r2, detail::DutchMoment::Chosen, doc.state.Checked(Mark::mnuDutchLedger0));
    run([&] { CalculateBayDimensions(doc); });
    Caption(Stored(RoofType::DutchHip));
}

// Gambrel: Rezude1 the bottom rezude, Rezude2 the top one.
void Choice::Gambrel(bool loading)
{
    Caption(Stored(RoofType::Gambrel));
    run([&] { r1.RezudeType(Stored(RezudeKind::GambrelBottom)); });
    run([&] { r2.RezudeType(Stored(RezudeKind::GambrelTop)); });
    detail::CopyInputs(run, r1, r2, kGambrelShared);
    // The top rezude has no heel or seat box of its own: it holds no lock a roof chosen before
    // left in it (a dutch hip's rezude follows the main one's).
    run([&] { r2.HeelLocked(false); });
    run([&] { r2.SeatLocked(false); });
    if (!loading)
        run([&] { r2.FasciaHeight(r1.FasciaHeight()); });
    run([&] { r2.Overhang(common::ToSingle(p.FtOverhang(0).Value())); });
    run([&] { CalculateGambrelDimensions(doc, "Heel"); });
}

} // namespace

void CalculateRoof(document::Document& doc, bool loading)
{
    document::DocumentState& s = doc.state;
    if (!s.loaded || !s.Rezude1 || !s.Rezude2)
        return;
    document::PanelFields& p = doc.panel;
    CRezude& r1 = *s.Rezude1;
    CRezude& r2 = *s.Rezude2;
    document::StepRunner run = document::Steps(doc, "CalculateRoof");
    Choice c{doc, p, r1, r2, run};
    int shownBefore = 0;
    platform::StepRunner::Silent()([&] { shownBefore = p.VSTab(0).CurrentTab(); });

    switch (s.RoofType) {
    case Stored(RoofType::CommonGable):
    case Stored(RoofType::Valley):
    case Stored(RoofType::CommonShed): {
        // These roof types' numbers are their members' kinds.
        const int32_t roofType = s.RoofType;
        run([&] { r1.RezudeType(roofType); });
        run([&] { r1.Calculate(); });
        c.Caption(roofType);
        break;
    }
    case Stored(RoofType::Hip): c.Hip(loading); break;
    case Stored(RoofType::BastardHip): c.BastardHip(loading); break;
    case Stored(RoofType::UnequalSpanValley): // Rezude1 the short valley, Rezude2 the long one
        run([&] { r1.RezudeType(Stored(RezudeKind::ShortValley)); });
        run([&] { r2.RezudeType(Stored(RezudeKind::LongValley)); });
        run([&] { r1.Calculate(); });
        c.Caption(Stored(RoofType::UnequalSpanValley));
        break;
    case Stored(RoofType::DualSlope): c.DualSlope(loading); break;
    case Stored(RoofType::Bay): // calculated once its dimensions are complete
        run([&] { r1.RezudeType(Stored(RezudeKind::BayCommon)); });
        c.Caption(Stored(RoofType::Bay));
        // No calculation writes its fields yet: the degree list may still show an earlier
        // roof's angle (the regular gambrel's 22.5 beside 5/12), which the file would keep.
        if (!loading)
            run([&] { detail::ShowAngle(doc, p.cboDegrees(0), r1.degrees(), r1.Slope()); });
        // The heel and seat are the bay's, for its own slope, not those the roof chosen before
        // worked out for its slope (a locked one kept, the other worked out from it).
        if (!loading)
            run([&] { CalculateBayRoof(doc); });
        break;
    case Stored(RoofType::DutchHip): c.DutchHip(); break;
    case Stored(RoofType::BlindValley):
        run([&] { r1.RezudeType(Stored(RezudeKind::Common)); });
        c.Caption(Stored(RoofType::BlindValley));
        // The main roof's rise is its box's; the degree list beside it may still show an
        // earlier roof's angle (the regular gambrel's 67.5 beside 2414/1000).
        run([&] { detail::ShowAngleOfRise(doc, p.cboDegrees(2), common::ToSingle(p.LWSlope(2).LeftValue())); });
        run([&] { r1.Calculate(); });
        run([&] { views::DrawBlindValley(doc, r1); });
        break;
    case Stored(RoofType::Octagon): // the hip run is always derived from the run
        c.Caption(Stored(RoofType::Octagon));
        run([&] { r1.RezudeType(Stored(RezudeKind::OctagonHip)); });
        run([&] { r1.HipValSpan(detail::OctagonHipRunOfRun(doc, r1.Span())); });
        run([&] { r1.CalculateOctagon(); });
        break;
    case Stored(RoofType::Gambrel): c.Gambrel(loading); break;
    default: // 6, 7 and unknown codes: nothing, the captions stay
        break;
    }
    // The roof built: a roof type being chosen has its tab drawn now, from rezudes worked out
    // for it; a roof with fewer tabs than the tab shown, its last tab.
    const bool chosen = std::exchange(s.m_ChoosingRoofType, false);
    if (!ShowViewTabAfterCaptions(doc, shownBefore) && chosen)
        DrawTabShown(doc, run);

    SetHelpContext(doc);
}

void SwitchTab(document::Document& doc, int16_t& index, int16_t& oldTab, int16_t& newTab, int16_t& /*cancel*/)
{
    // The caller's Cancel is neither passed on nor changed: this switch is never refused.
    platform::StepRunner run = platform::StepRunner::Silent();
    run([&] {
        int16_t cancel = 0;
        VSTab_Switch(doc, index, oldTab, newTab, cancel);
    });
}

} // namespace roof
