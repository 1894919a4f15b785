// The roof-type driver: the member kinds, shared inputs and calculation of each roof type,
// the view tab captions and the help topic.
#include <cstdint>

#include "common/numbers.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "platform/prompts.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/dispatch.h"
#include "views/draw_blind_valley.h"

namespace roof {

namespace {

using document::Mark;
using detail::Shared;
using R = CRezude;

// What the rear rezude of a dual slope roof takes from the front one before its own
// calculation, after the slope and its degrees.
constexpr Shared kDualSlopeShared[] = {
    {&R::Span, &R::Span},
    {&R::Depth, &R::Depth},
    {&R::Thickness, &R::Thickness},
    {&R::RidgeDepth, &R::RidgeDepth},
    {&R::RidgeThickness, &R::RidgeThickness},
    {&R::FasciaHeight, &R::FasciaHeight},
    {&R::FasciaThickness, &R::FasciaThickness},
    {&R::Overhang, &R::Overhang},
    {&R::HeelLocked, &R::HeelLocked},
    {&R::SeatLocked, &R::SeatLocked},
};

// What the dutch rezude takes from the main one when the dutch hip is chosen.
constexpr Shared kDutchShared[] = {
    {&R::Heel, &R::Heel},
    {&R::Seat, &R::Seat},
    {&R::Depth, &R::Depth},
    {&R::Thickness, &R::Thickness},
    {&R::HipValDepth, &R::HipValDepth},
    {&R::HipValThickness, &R::HipValThickness},
    {&R::RidgeDepth, &R::RidgeDepth},
    {&R::RidgeThickness, &R::RidgeThickness},
    {&R::FasciaHeight, &R::FasciaHeight},
    {&R::FasciaThickness, &R::FasciaThickness},
    {&R::Overhang, &R::Overhang},
    // The slope with its angle: the dutch sheets print the two side by side.
    {&R::Slope, &R::Slope},
    {&R::degrees, &R::degrees},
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

    // The captions of the view tabs; a roof type code is looked up as it was passed (12 has
    // the captions of a hip end with its own slope).
    auto caption = [&](int32_t roofType) {
        run([&] {
            if (const char* text = views::ViewTabCaption(roofType, r1.RezudeType()))
                p.VSTab(0).SetCaption(text);
        });
    };

    switch (s.RoofType) {
    case 0: // common gable
    case 2: // valley
    case 3: // common shed
    {
        const int32_t roofType = s.RoofType;
        run([&] { r1.RezudeType(roofType); });
        run([&] { r1.Calculate(); });
        caption(roofType);
        break;
    }
    case 1: // hip
        run([&] { r1.RezudeType(1); });
        run([&] { r1.Calculate(); });
        // A project being loaded writes no slope into the hip end's box (its Calculated
        // handler leaves the box alone then): a regular hip shows its end at the main slope,
        // which the print and export tables compare with the main slope to tell a regular
        // hip from one whose end has its own.
        if (loading) {
            run([&] { p.LWSlope(2).SetLeftValue(r1.HipEndSlope()); });
            run([&] { p.LWSlope(2).SetRightValue(s.SlopeDenominator); });
            run([&] { detail::ShowAngle(doc, p.cboDegrees(2), r1.HipEndDegrees()); });
        }
        run([&] { p.FtLastCommon().SetValue(r1.HipEndSpan()); });
        caption(1);
        break;
    case 12: // hip whose end has a slope of its own, as a project file names it
        s.RoofType = 1;
        run([&] { r1.RezudeType(16); });
        run([&] { p.LWSlope(2).SetLeftValue(r1.HipEndSlope()); });
        run([&] { p.cboDegrees(2).SetText(detail::SingleText(doc, r1.HipEndDegrees())); });
        if (s.Checked(Mark::mnuHipLayoutOverhangsEqual))
            run([&] { r1.CalculateAdjustedBastardHip(); });
        else
            run([&] { r1.CalculateBastardHip(); });
        caption(12);
        break;
    case 10: // unequal span valley: Rezude1 the short valley, Rezude2 the long one
        run([&] { r1.RezudeType(15); });
        run([&] { r2.RezudeType(14); });
        run([&] { r1.Calculate(); });
        caption(10);
        break;
    case 4: // dual slope: the rear rezude starts as a copy of the front one
        run([&] { r1.RezudeType(0); });
        run([&] { r2.RezudeType(0); });
        if (!loading) {
            run([&] { p.LWSlope(1).SetListIndex(0); });
            run([&] { p.cboDegrees(1).SetListIndex(0); });
            run([&] { r2.SetSlope(r1.Slope(), r1.degrees()); });
            // Read back with the locale's own mark, so a decimal comma keeps the decimals.
            run([&] {
                const double shown = detail::ReadNumber(doc, detail::SingleText(doc, r2.degrees()));
                p.cboDegrees(1).SetText(detail::DoubleText(doc, shown));
            });
            detail::CopyInputs(run, r1, r2, kDualSlopeShared);
            run([&] { r2.Calculate(); });
        }
        run([&] { r1.Calculate(); });
        caption(4);
        break;
    case 5: // bay: calculated once its dimensions are complete
        run([&] { r1.RezudeType(10); });
        caption(5);
        break;
    case 8: // dutch hip: the dutch end is a bay of 90 degrees as wide as the building
        run([&] { r1.RezudeType(0); });
        run([&] { r1.Calculate(); });
        run([&] { r2.RezudeType(10); });
        run([&] { p.FtProjection().SetValue(p.FtSpan(2).Value()); });
        run([&] { p.FtBayAngle().SetValue(90); });
        run([&] { p.FtBack().SetValue(static_cast<double>(r1.Span() + r1.Span())); });
        run([&] { p.FtFace().SetValue(p.FtBack().Value()); });
        detail::CopyInputs(run, r1, r2, kDutchShared);
        run([&] { CalculateBayDimensions(doc); });
        caption(8);
        break;
    case 11: // blind valley
        run([&] { r1.RezudeType(0); });
        caption(11);
        run([&] { r1.Calculate(); });
        run([&] { views::DrawBlindValley(doc, r1); });
        break;
    case 9: // octagon: the hip run is always derived from the run
        caption(9);
        run([&] { r1.RezudeType(9); });
        run([&] { r1.HipValSpan(0); });
        run([&] { r1.CalculateOctagon(); });
        break;
    case 13: // gambrel: Rezude1 the bottom rezude, Rezude2 the top one
        caption(13);
        run([&] { r1.RezudeType(19); });
        run([&] { r2.RezudeType(20); });
        detail::CopyInputs(run, r1, r2, kGambrelShared);
        if (!loading)
            run([&] { r2.FasciaHeight(r1.FasciaHeight()); });
        run([&] { r2.Overhang(common::ToSingle(p.FtOverhang(0).Value())); });
        run([&] { CalculateGambrelDimensions(doc, "Heel"); });
        break;
    default: // 6, 7 and unknown codes: nothing, the captions stay
        break;
    }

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
