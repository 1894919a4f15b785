// The gambrel dimensions solver: after one of the gambrel's inputs changed, the runs,
// slopes, top heel and overhang of the bottom rezude (Rezude1) and the top rezude (Rezude2),
// their calculation, the spans and heights written back and the cross-section drawn.
//
// Regular mode: slopes of 67.5 and 22.5 degrees with the breaks on a half circle over the
// span. Custom mode: slopes, spans and heights from the panel; what the changed input
// leaves open gives way.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "document/document_state.h"
#include "document/field_rules.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "engine/angles.h"
#include "figures/cut_faults.h"
#include "roof/roof.h"
#include "platform/picture_box.h"
#include "drawing/cmetafile.h"
#include "roof/roof_shared.h"
#include "views/draw_gambrel_preview.h"
#include "views/draw_gambrel_rezude.h"

namespace roof {

namespace {

using common::ToSingle;

// What the custom mode keeps and what gives way, by the input that changed.
enum class GivesWay {
    UpperSpan,  // lower span or lower height: the bottom run follows the lower height
    UpperSlope, // upper height: the spans stay
    Heights,    // everything else: spans and slopes stay
};

struct ChangedName {
    const char* name; // in capitals
    GivesWay givesWay;
};

constexpr ChangedName kChangedNames[] = {
    {"LOWER SPAN", GivesWay::UpperSpan},  {"UPPER SPAN", GivesWay::Heights}, {"LOWER HEIGHT", GivesWay::UpperSpan},
    {"UPPER HEIGHT", GivesWay::UpperSlope}, {"LOWER SLOPE", GivesWay::Heights}, {"UPPER SLOPE", GivesWay::Heights},
    {"HEEL", GivesWay::Heights},           {"SEAT", GivesWay::Heights},       {"REZUDE", GivesWay::Heights},
    {"OVERHANG", GivesWay::Heights},       {"FASCIA", GivesWay::Heights},     {"RIDGE", GivesWay::Heights},
};

std::optional<GivesWay> Lookup(const std::string& changed)
{
    std::string upper = changed;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const ChangedName& row : kChangedNames)
        if (upper == row.name)
            return row.givesWay;
    return std::nullopt;
}

const document::RegularGambrelSlopes& RegularSlopes(const document::DocumentState& s)
{
    return s.SlopeDenominator == 12 ? document::kImperialGambrelSlopes : document::kMetricGambrelSlopes;
}

// The top rezude's slope for an upper height that includes the heel the top rezude stands
// on. On a raised wall the heel is the fascia height over the cosine of the slope (the
// rezude calculation holds it within the plumb cut, so the fascia counts at most as deep as
// the rezude): with a the top run, F the fascia and θ the slope angle, a·tanθ + F/cosθ = H,
// that is H·cosθ − a·sinθ = F, so θ = acos(F / √(H² + a²)) − atan2(a, H). Solving it so
// writes the same height back, and a height left unchanged keeps its slope. Without a heel,
// or with a height not above the heel, the slope is taken from the height alone.
double UpperSlope(double height, double run, double fascia, double d)
{
    if (fascia > 0 && fascia < height && run > 0) {
        const double angle = std::acos(fascia / std::hypot(height, run)) - std::atan2(run, height);
        return d * std::tan(angle);
    }
    return d * height / run;
}

// The custom gambrel's upper span after a lower span or a lower height: the bottom run rises
// from the heel to the lower height, and the upper span is the lower span less two of them.
float UpperSpanOfLowerHeight(float L, double lowerHeight, float bottomHeel, float bottomSlope, double d)
{
    const double r1 = (lowerHeight - bottomHeel) * d / bottomSlope;
    return ToSingle(L - 2 * r1);
}

// The fascia height the top rezude stands on, on a raised wall.
double UpperFascia(const document::Document& doc)
{
    return doc.state.MzrConverter1.Mezur2Inch(doc.panel.FTUpperFascia().Text());
}

// The regular gambrel: fixed slopes, the breaks at 45 degrees on the half circle of radius R round
// the middle of the span. `L` and `U` take the lower and the upper span.
void SolveRegular(document::Document& doc, document::StepRunner& run, CRezude& bottom, CRezude& top, float& L,
                  float& U)
{
    const document::DocumentState& s = doc.state;
    document::PanelFields& p = doc.panel;
    const document::RegularGambrelSlopes& slopes = RegularSlopes(s);
    run([&] { p.LWSlope(0).SetLeftValue(slopes.shownTop); });
    run([&] { p.LWSlope(2).SetLeftValue(slopes.shownBottom); });
    run([&] { top.SetSlope(slopes.top, 22.5f); });
    run([&] { bottom.SetSlope(slopes.bottom, 67.5f); });
    run([&] { bottom.HipValSlope(top.Slope()); });
    run([&] { top.HipValSlope(bottom.Slope()); });
    run([&] { p.cboDegrees(0).SetText(detail::SingleText(doc, 22.5f)); });
    run([&] { p.cboDegrees(2).SetText(detail::SingleText(doc, 67.5f)); });
    document::RegularGambrelRuns runs{};
    run([&] {
        L = ToSingle(p.FtSpan(0).Value());
        runs = document::RegularGambrel(L, p.FtOverhang(0).Value());
        U = runs.upperSpan;
    });
    run([&] { bottom.Span(runs.bottomRun); });
    run([&] { top.Span(runs.topRun); });
    run([&] { top.Heel(0); });
    run([&] { top.Overhang(0); });
}

// The custom gambrel: the slopes from the combos; what the changed input leaves open gives way.
void SolveCustom(document::Document& doc, document::StepRunner& run, CRezude& bottom, CRezude& top, GivesWay givesWay,
                 bool raisedWall, float& L, float& U)
{
    document::PanelFields& p = doc.panel;
    const double d = doc.state.SlopeDenominator;
    const auto upperFascia = [&] { return UpperFascia(doc); };

    run([&] { top.SetSlope(ToSingle(p.LWSlope(0).LeftValue())); });
    run([&] { bottom.SetSlope(ToSingle(p.LWSlope(2).LeftValue())); });
    run([&] { bottom.HipValSlope(top.Slope()); });
    run([&] { top.HipValSlope(bottom.Slope()); });
    // Each degree list shows the angle of the slope in use: after the regular gambrel its
    // 22.5 and 67.5 would stand beside the custom 5/12 and 29/12 (414 and 2414 per 1000), be
    // saved with them and give a new window the regular slopes in full.
    run([&] { detail::ShowAngleOfRise(doc, p.cboDegrees(0), top.Slope()); });
    run([&] { detail::ShowAngleOfRise(doc, p.cboDegrees(2), bottom.Slope()); });

    switch (givesWay) {
    case GivesWay::UpperSpan:
        run([&] {
            L = ToSingle(p.FtSpan(0).Value());
            U = UpperSpanOfLowerHeight(L, p.FtRidge(1).Value(), bottom.Heel(), bottom.Slope(), d);
        });
        // The upper span as its field shows it, which a save writes and a load reads: the
        // bottom run follows from it below, so the rezudes hold what the panel shows.
        run([&] { p.FtSpan(2).SetValue(U); });
        run([&] { U = ToSingle(p.FtSpan(2).Value()); });
        break;
    case GivesWay::UpperSlope:
        run([&] {
            L = ToSingle(p.FtSpan(0).Value());
            U = ToSingle(p.FtSpan(2).Value());
        });
        run([&] {
            // On a raised wall the typed height includes the heel the new slope gives.
            const double fascia = raisedWall ? std::min<double>(upperFascia(), top.Depth()) : 0.0;
            top.SetSlope(ToSingle(UpperSlope(p.FtRidge(0).Value(), U / 2.0, fascia, d)));
        });
        // The slope as its box shows it, which a save writes and a load reads.
        run([&] {
            p.LWSlope(0).SetLeftValue(top.Slope());
            p.LWSlope(0).SetLeftText(p.LWSlope(0).LeftText());
        });
        run([&] { top.SetSlope(ToSingle(p.LWSlope(0).LeftValue())); });
        run([&] { p.cboDegrees(0).SetText(detail::AngleTextOfRise(doc, top.Slope())); });
        run([&] { bottom.HipValSlope(top.Slope()); });
        break;
    case GivesWay::Heights:
        run([&] {
            L = ToSingle(p.FtSpan(0).Value());
            U = ToSingle(p.FtSpan(2).Value());
        });
        break;
    }
    run([&] { bottom.Span(ToSingle((static_cast<double>(L) - U) / 2)); });
    run([&] { top.Span(ToSingle(U / 2.0)); });

    // The top rezude on a raised wall stands on the upper fascia: its heel is the
    // fascia over the cosine of its slope, its overhang the fascia times the sine.
    if (raisedWall) {
        double F = 0;
        run([&] { F = ToSingle(upperFascia()); });
        run([&] {
            const double rise = F * top.Slope() / d;
            top.Heel(ToSingle(std::sqrt(rise * rise + F * F)));
        });
        run([&] {
            const double theta = engine::SlopeAngle(top.Slope(), static_cast<float>(d));
            float x = 0, y = 0;
            engine::AngleDistance(theta + engine::kHalfPi, F, x, y);
            top.Overhang(std::fabs(x));
        });
    } else {
        run([&] { top.Heel(0); });
        run([&] { top.Overhang(0); });
    }
}

// On a rezude's tab that rezude is drawn again after the solver: the section is the Design
// tab's drawing, and a field changed there must not leave the section (or the rezude of
// before) on it. Not while a print or an export holds the canvas, a project loads or a
// switch row runs.
void RedrawShownRezude(document::Document& doc, document::StepRunner& run)
{
    document::DocumentState& s = doc.state;
    const auto onScreen = [&s] {
        return s.m_MetaFile && s.Picture3 &&
               (s.m_MetaFile->Canvas() == s.Picture3 || s.m_MetaFile->Canvas() == s.Picture1);
    };
    if (!detail::drawingTabView && s.m_SuppressTabSwitch == 0 && s.flgLoadingRezude == 0 && onScreen() &&
        run.Condition([&] { return doc.panel.VSTab(0).CurrentTab() != 0; }))
        run([&] {
            s.m_MetaFile->SetCanvas(s.Picture3);
            s.Picture3->Cls();
            RedrawGambrelRezude(doc);
        });
}

} // namespace

void CalculateGambrelDimensions(document::Document& doc, const std::string& changed)
{
    document::DocumentState& s = doc.state;
    if (!s.Rezude1 || !s.Rezude2)
        return;
    // No caller passes another name; one would leave both runs at 0, so it changes nothing.
    const std::optional<GivesWay> givesWay = Lookup(changed);
    if (!givesWay)
        return;
    document::PanelFields& p = doc.panel;
    CRezude& bottom = *s.Rezude1;
    CRezude& top = *s.Rezude2;
    document::StepRunner run = document::Steps(doc, "CalculateGambrelDimensions");
    const bool raisedWall = s.Checked(document::Mark::mnuGambrelWallSupportRaised);
    float L = 0; // the lower span: the building's span between the wall lines
    float U = 0; // the upper span: between the two slope breaks

    // No heel, no overhang.
    if (run.Condition([&] { return bottom.Heel() == 0; })) {
        run([&] { bottom.Overhang(0); });
        run([&] { p.FtOverhang(0).SetValue(0); });
    }

    if (s.Checked(document::Mark::mnuGambrelRegular))
        SolveRegular(doc, run, bottom, top, L, U);
    else
        SolveCustom(doc, run, bottom, top, *givesWay, raisedWall, L, U);

    // Both rezudes; each Calculated handler runs before the solver goes on.
    run([&] { bottom.Calculate(); });
    run([&] { top.Calculate(); });

    // A locked heel or seat the bottom rezude's calculation replaced: the gambrel is worked out
    // again, once, from the value its field shows, as a load works it out (the spans stay).
    bool again = false;
    if (!detail::WorkingOutAgain::Of(bottom))
        run([&] { again = detail::TakeLockedAsShown(doc, bottom, 0); });
    if (again) {
        const detail::WorkingOutAgain once(bottom);
        CalculateGambrelDimensions(doc, "Heel");
        return;
    }

    // The spans and heights back into the panel; the lower span is the user's alone.
    run([&] { p.FtSpan(2).SetValue(U); });
    run([&] { p.FtRidge(0).SetValue(top.m_ActualRise + top.Heel()); });
    run([&] { p.FtRidge(1).SetValue(bottom.m_ActualRise + bottom.Heel()); });

    // The cross-section.
    run([&] { views::DrawGambrelPreview(doc, bottom, top); });

    RedrawShownRezude(doc, run);
}

namespace {

// How a gambrel is judged: its mode and what its breaks stand on, as chosen or as a command
// would make them.
struct Judged {
    bool regular;
    bool purlins;
    double ridgeThickness;
    std::optional<double> upperFascia; // the raised wall's, which the top rezude stands on
    bool cuts = true;                  // its figures no one could cut judged too
};

// The gambrel as it stands.
Judged AsItStands(const document::Document& doc)
{
    const CRezude& bottom = *doc.state.Rezude1;
    std::optional<double> fascia;
    if (doc.state.Checked(document::Mark::mnuGambrelWallSupportRaised))
        fascia = UpperFascia(doc);
    return {doc.state.Checked(document::Mark::mnuGambrelRegular), bottom.Purlins(), bottom.RidgeThickness(), fascia};
}

// What the solver would work out of the panel.
struct Worked {
    float upperSpan, bottomRun, upperRise, lowerRise;
    float overhang; // the bottom rezude's
};

// The reason of the first figure no one could cut that the gambrel so worked out would hold and
// the one standing holds none of (figures/cut_faults.h): the rezudes as the solver would leave
// them, their runs and slopes, what the breaks stand on and the heel the top rezude takes.
std::string CutFaultOf(const document::Document& doc, const Judged& judged, const Worked& w)
{
    const figures::RoofInputs now = figures::RoofInputsOf(doc);
    figures::RoofInputs after = now;
    after.regularGambrel = judged.regular;
    CRezude& bottom = after.first;
    CRezude& top = after.second;
    const double d = doc.state.SlopeDenominator;
    bottom.SetSlope(w.lowerRise);
    top.SetSlope(w.upperRise);
    bottom.HipValSlope(w.upperRise);
    top.HipValSlope(w.lowerRise);
    for (CRezude* r : {&bottom, &top}) {
        r->Purlins(judged.purlins);
        r->RidgeThickness(ToSingle(judged.ridgeThickness));
    }
    bottom.Span(w.bottomRun);
    top.Span(ToSingle(w.upperSpan / 2.0));
    bottom.Overhang(w.overhang);
    double heel = 0;
    if (!judged.purlins && judged.upperFascia) {
        const double F = ToSingle(*judged.upperFascia);
        const double rise = F * w.upperRise / d;
        heel = std::sqrt(rise * rise + F * F);
    }
    top.Heel(ToSingle(heel));
    const std::vector<figures::CutFault> before = figures::CutFaults(now);
    const std::vector<figures::CutFault> faults = figures::CutFaults(after);
    const figures::CutFault* fault = figures::NewCutFault(before, faults);
    return fault ? fault->reason : std::string();
}

// What the solver would work out of the panel, in the mode given, judged by the gambrel's
// rules; read as it reads it: the overhang it clears without a heel, the upper span and slope
// as their boxes would show them.
std::string FaultOf(document::Document& doc, GivesWay givesWay, const Judged& judged)
{
    const document::DocumentState& s = doc.state;
    document::PanelFields& p = doc.panel;
    const CRezude& bottom = *s.Rezude1;
    const CRezude& top = *s.Rezude2;
    const double d = s.SlopeDenominator;
    const bool millimetres = s.SlopeDenominator != 12;
    Worked w{};
    if (judged.regular) {
        const document::RegularGambrelSlopes& slopes = RegularSlopes(s);
        const double overhang = bottom.Heel() == 0 ? 0.0 : p.FtOverhang(0).Value();
        const document::RegularGambrelRuns runs = document::RegularGambrel(p.FtSpan(0).Value(), overhang);
        w = {runs.upperSpan, runs.bottomRun, slopes.top, slopes.bottom, ToSingle(overhang)};
    } else {
        const float L = ToSingle(p.FtSpan(0).Value());
        float upperRise = ToSingle(p.LWSlope(0).LeftValue());
        const float lowerRise = ToSingle(p.LWSlope(2).LeftValue());
        float U = ToSingle(p.FtSpan(2).Value());
        if (givesWay == GivesWay::UpperSpan) {
            const float worked = UpperSpanOfLowerHeight(L, p.FtRidge(1).Value(), bottom.Heel(), lowerRise, d);
            U = ToSingle(p.FtSpan(2).ShownValue(worked));
        } else if (givesWay == GivesWay::UpperSlope) {
            const bool raisedWall = s.Checked(document::Mark::mnuGambrelWallSupportRaised);
            const double fascia = raisedWall ? std::min<double>(UpperFascia(doc), top.Depth()) : 0.0;
            const float worked = ToSingle(UpperSlope(p.FtRidge(0).Value(), U / 2.0, fascia, d));
            upperRise = ToSingle(p.LWSlope(0).LeftShownValue(worked));
        }
        w = {U, ToSingle((static_cast<double>(L) - U) / 2), upperRise, lowerRise, bottom.Overhang()};
    }
    if (const char* reason =
            document::GambrelFault({w.upperSpan, w.bottomRun, w.upperRise, w.lowerRise, judged.regular,
                                    judged.ridgeThickness, judged.purlins},
                                   d, millimetres))
        return reason;
    return judged.cuts ? CutFaultOf(doc, judged, w) : std::string();
}

// A project being loaded was judged whole before anything was applied.
bool Judging(const document::DocumentState& s)
{
    return s.Rezude1 && s.Rezude2 && s.flgLoadingRezude == 0;
}

} // namespace

std::string GambrelFault(document::Document& doc, const std::string& changed)
{
    const std::optional<GivesWay> givesWay = Lookup(changed);
    if (!givesWay || !Judging(doc.state))
        return {};
    return FaultOf(doc, *givesWay, AsItStands(doc));
}

std::string LoadedGambrelFault(document::Document& doc, const std::string& changed)
{
    const std::optional<GivesWay> givesWay = Lookup(changed);
    if (!givesWay || !doc.state.Rezude1 || !doc.state.Rezude2)
        return {};
    // A project holding a figure no one can cut opens saying so (app/project_commands.cpp).
    Judged judged = AsItStands(doc);
    judged.cuts = false;
    return FaultOf(doc, *givesWay, judged);
}

std::string RegularGambrelFault(document::Document& doc, bool cuts)
{
    if (!Judging(doc.state))
        return {};
    Judged judged = AsItStands(doc);
    judged.regular = true;
    judged.cuts = cuts;
    // The regular gambrel has no raised wall: it gives way to the plain one.
    judged.upperFascia.reset();
    return FaultOf(doc, GivesWay::UpperSpan, judged);
}

std::string CustomGambrelFault(document::Document& doc)
{
    if (!Judging(doc.state))
        return {};
    Judged judged = AsItStands(doc);
    judged.regular = false;
    return FaultOf(doc, GivesWay::Heights, judged);
}

std::string PurlinsGambrelFault(document::Document& doc)
{
    if (!Judging(doc.state))
        return {};
    Judged judged = AsItStands(doc);
    judged.purlins = true;
    judged.upperFascia.reset();
    return FaultOf(doc, GivesWay::Heights, judged);
}

std::string WallGambrelFault(document::Document& doc, std::optional<double> upperFascia)
{
    if (!Judging(doc.state))
        return {};
    Judged judged = AsItStands(doc);
    judged.purlins = false;
    judged.upperFascia = upperFascia;
    return FaultOf(doc, GivesWay::Heights, judged);
}

std::string RidgeGambrelFault(document::Document& doc, double thickness)
{
    if (!Judging(doc.state))
        return {};
    Judged judged = AsItStands(doc);
    judged.ridgeThickness = thickness;
    return FaultOf(doc, GivesWay::Heights, judged);
}

void RedrawGambrelRezude(document::Document& doc)
{
    document::DocumentState& s = doc.state;
    const int tab = doc.panel.VSTab(0).CurrentTab();
    if (tab != 1 && tab != 2)
        return;
    const std::unique_ptr<CRezude>& rezude = tab == 1 ? s.Rezude1 : s.Rezude2;
    views::DrawGambrelRezude(doc, common::Need(rezude));
}

} // namespace roof
