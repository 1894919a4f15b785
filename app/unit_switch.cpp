// The unit system switch: Settings > Imperial and Settings > Metric, start-up in metric mode
// and the project loader's switch into a project's system.
#include <QAction>
#include <QScopeGuard>

#include <array>
#include <optional>
#include <utility>

#include "app/frm_document.h"
#include "app/unit_system.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "document/field_rules.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "input/held_leaves.h"
#include "input/input_panel.h"
#include "input/length_lists.h"
#include "input/window_update_lock.h"
#include "platform/step_runner.h"

namespace {

using document::Mark;

constexpr int kIdTools = 40;

using common::Need;

void GiveDefaultRoof(CRezude& r, const app::DefaultRoof& roof)
{
    r.SetSlope(roof.slope);
    r.Span(roof.span);
    r.HipValSpan(roof.hipValSpan);
    r.Overhang(roof.overhang);
    r.Thickness(roof.thickness);
    r.Depth(roof.depth);
    r.FasciaThickness(roof.fasciaThickness);
    r.FasciaHeight(roof.fasciaHeight);
    r.RidgeThickness(roof.ridgeThickness);
    r.RidgeDepth(roof.ridgeDepth);
    r.HipValThickness(roof.hipValThickness);
    r.HipValDepth(roof.hipValDepth);
    r.Kneewall(roof.kneewall);
}

// The first entry of every slope list, those of the slope entry in use last: each entry's
// click gives the rezudes its slope, and the slope they keep must be the one the user sees
// (a degree list's first entry is 1 degree, not the first rise over run). The switch a
// project's load runs commits them as the menu's switch does: nothing of the project is in
// yet, and a pair skipped there would leave the rezudes and the pair at the degree list's
// 1 degree, which no new window holds. No cut rule judges them: the roof they land on is half
// switched (DocumentState::m_SwitchingUnits).
void SelectFirstSlopes(document::DocumentState& s, document::PanelFields& p, bool degrees)
{
    const int16_t loading = std::exchange(s.flgLoadingRezude, int16_t{0});
    const auto restore = qScopeGuard([&s, loading] { s.flgLoadingRezude = loading; });
    const bool switching = std::exchange(s.m_SwitchingUnits, true);
    const auto done = qScopeGuard([&s, switching] { s.m_SwitchingUnits = switching; });
    const auto pairs = [&p] {
        for (int i = 0; i < 3; ++i)
            p.LWSlope(i).SetListIndex(0);
    };
    const auto angles = [&p] {
        for (int i = 0; i < 3; ++i)
            p.cboDegrees(i).SetListIndex(0);
    };
    if (degrees) {
        pairs();
        angles();
    } else {
        angles();
        pairs();
    }
}

void Fill(engine::ListTarget& list, std::span<const char* const> entries, char decimalMark)
{
    list.Clear();
    for (const char* entry : entries)
        list.AddItem(input::ListEntry(entry, decimalMark));
}

// The lengths the switch carries over, taken before anything in it runs: the gable's choice
// calculates, and a lock it reads back from a field already in the new units is rounded to
// that field's step while still a number of the old (5 7/8" to 6).
struct Carried {
    struct HeelAndSeat {
        float heel, seat;
    };
    std::array<HeelAndSeat, 2> locks{};
    std::array<document::LengthField*, 3> lengths{};
    std::array<double, 3> values{};
};

Carried TakeCarried(const document::DocumentState& s, document::PanelFields& p)
{
    Carried c;
    for (std::size_t set = 0; set < c.locks.size(); ++set) {
        const CRezude& r = Need(set == 0 ? s.Rezude1 : s.Rezude2);
        c.locks[set] = {r.Heel(), r.Seat()};
    }
    c.lengths = {&p.FtRidge(0), &p.FtRidge(1), &p.FtLastCommon()};
    for (std::size_t i = 0; i < c.lengths.size(); ++i)
        c.values[i] = c.lengths[i]->Value();
    return c;
}

// Every field and list in the new units and the common gable; the slope denominator, the
// rezudes' units, the hip factors, the converter, the length lists.
void GiveUnits(document::DocumentState& s, app::PanelParts& parts, const app::UnitSystemValues& u)
{
    parts.SetFieldUnits(u.fields);
    parts.SelectRoofType(0);
    s.SlopeDenominator = u.slopeDenominator;
    Need(s.Rezude1).Units(u.rezudeUnits);
    Need(s.Rezude2).Units(u.rezudeUnits);
    s.HIPVAL = u.hipVal;
    s.HIPVALFACTOR = u.hipVal / u.slopeDenominator;
    controls::MzrConverter& converter = s.MzrConverter1;
    converter.SetBaseUnits(static_cast<controls::BaseUnit>(u.converterBaseUnits));
    converter.SetUnits(static_cast<controls::MzrUnits>(u.converterUnits));
    converter.SetDecimalPlaces(u.converterDecimalPlaces);
    converter.SetShowUnits(u.converterShowUnits);
    Fill(parts.UpperFasciaList(), u.upperFascia, converter.LocaleDecimalMark());
    Fill(parts.SpacingList(), u.spacing, converter.LocaleDecimalMark());
}

// The lengths the switch leaves to the user keep their length, not their number: the gambrel
// and blind-valley heights and the distance to the last common (a heel or seat locked too,
// below).
void GiveCarriedLengths(const Carried& c, double factor)
{
    for (std::size_t i = 0; i < c.lengths.size(); ++i)
        c.lengths[i]->SetValue(c.values[i] * factor);
}

// The third run, the scale, and no kneewall in the default roof: the boxes show none, as a
// project of it opens.
void ShowDefaultInputs(document::DocumentState& s, document::PanelFields& p, app::PanelParts& parts,
                       const app::UnitSystemValues& u)
{
    p.FtSpan(2).SetValue(u.thirdRun);
    s.scalefactor = u.scalefactor;
    p.FtKneewall(0).SetValue(0);
    p.FtKneewall(1).SetValue(0);
    parts.ClearKneewalls();
}

// A heel or seat locked at 133 mm is 5 1/4" locked, not 133": the value its field shows in
// the new units (6 7/8" is 175 mm, not 174.625), as a value typed is. Given after the slope
// lists' clicks, whose calculations at the degree list's 1 degree would cut a heel to that
// slope's plumb cut; the calculation after holds it as one typed.
void GiveCarriedLocks(document::DocumentState& s, document::PanelFields& p, const Carried& c, double factor)
{
    for (std::size_t set = 0; set < c.locks.size(); ++set) {
        CRezude& r = Need(set == 0 ? s.Rezude1 : s.Rezude2);
        const int field = static_cast<int>(set);
        r.Heel(common::ToSingle(p.FtHeel(field).ShownValue(static_cast<double>(c.locks[set].heel) * factor)));
        r.Seat(common::ToSingle(p.FtSeat(field).ShownValue(static_cast<double>(c.locks[set].seat) * factor)));
    }
    // The dual slope's rear kept for its choice again the same: its heel and seat as lengths,
    // its slope and overhang the default roof's, as the front's.
    if (std::optional<document::DocumentState::DualSlopeRear>& rear = s.m_DualSlopeRear) {
        rear->heel = common::ToSingle(p.FtHeel(1).ShownValue(static_cast<double>(rear->heel) * factor));
        rear->seat = common::ToSingle(p.FtSeat(1).ShownValue(static_cast<double>(rear->seat) * factor));
        rear->ownSlopeAndOverhang = false;
    }
}

} // namespace

void frmDocument::mnuImperial_Click()
{
    // A pending edit is committed first, so the question below knows of it.
    panelParts_->CommitPendingEdit();
    // The switch gives both rezudes the default roof: unsaved work is not lost without asking.
    const bool changes = state_.Checked(Mark::mnuMetric);
    if (changes && !QuerySaveChanges())
        return;
    platform::Guard(prompts_, "mnuImperial_Click", [this] { SwitchUnitSystem(app::UnitSystem::Imperial); });
    if (changes) {
        BeginUntitledProject();
        ShowCutNoticeOfTheSwitch();
    }
}

void frmDocument::mnuMetric_Click()
{
    panelParts_->CommitPendingEdit();
    const bool changes = !state_.Checked(Mark::mnuMetric);
    if (changes && !QuerySaveChanges())
        return;
    platform::Guard(prompts_, "mnuMetric_Click", [this] { SwitchUnitSystem(app::UnitSystem::Metric); });
    if (changes) {
        BeginUntitledProject();
        ShowCutNoticeOfTheSwitch();
    }
}

void frmDocument::ShowCutNoticeOfTheSwitch()
{
    // The default roof takes the locks carried over and, in degree entry, the degree list's
    // 1 degree: what it cannot cut is said once it stands, as for a roof type chosen.
    if (inputPanel_)
        inputPanel_->ShowCutNotice();
}

void frmDocument::SwitchUnitSystem(app::UnitSystem system, bool force)
{
    document::DocumentState& s = state_;
    document::PanelFields& p = *panel_;
    const bool metric = system == app::UnitSystem::Metric;
    // The system in force is the one its menu item marks.
    const bool changes = s.Checked(Mark::mnuMetric) != metric;
    if (!force && !changes)
        return;
    // The switch hides and shows the panel's rows and brings the Design tab: a field that had
    // the focus would commit its number against a roof of the other system.
    const input::FieldLeavesHeld held(s);
    const app::UnitSystemValues& u = app::UnitSystemValuesOf(system);
    // A forced switch into the system in force converts nothing.
    const double factor = !changes ? 1.0 : metric ? common::kMillimetresPerInch : 1 / common::kMillimetresPerInch;

    const Carried carried = TakeCarried(s, p);
    s.SetChecked(Mark::mnuMetric, metric);
    s.SetChecked(Mark::mnuImperial, !metric);
    ShowMarks();
    GiveUnits(s, *panelParts_, u);
    MenuAction(kIdTools)->setText(QString::fromUtf8(u.toolsCaption));
    const bool degrees = s.Checked(Mark::mnuSettingsDegrees);
    if (!metric)
        SelectFirstSlopes(s, p, degrees);
    GiveDefaultRoof(Need(s.Rezude1), u.roof);
    GiveDefaultRoof(Need(s.Rezude2), u.roof);
    GiveCarriedLengths(carried, factor);
    ShowDefaultInputs(s, p, *panelParts_, u);
    DefaultLumberList();
    DefaultSlopeList();
    p.VSTab(0).SetCurrentTab(0);
    p.VSTab(1).SetCurrentTab(0);
    SelectFirstSlopes(s, p, degrees);
    GiveCarriedLocks(s, p, carried, factor);
    // Each system keeps its own spacing: the list's second entry would overwrite it.
    ShowKeptSpacing();
    // A plumb cut must not bring back a fascia height of the old system.
    s.m_SavedFasciaHeight.clear();
    s.m_SavedFasciaHeight2.clear();

    input::WindowUpdateLock lock(*this);
    Need(s.Rezude1).Calculate();
    lock.Release();
}

void frmDocument::ShowKeptSpacing()
{
    document::DocumentState& s = state_;
    const bool imperial = s.SlopeDenominator == 12;
    const float spacing = imperial ? s.m_Spacing : s.m_MetricSpacing;
    if (!(spacing > 0)) {
        panel_->cboSpacing().SetListIndex(1);
        return;
    }
    // The box's own form (fractional inches, whole millimetres) where it holds the spacing
    // kept; else the decimal inches a list entry or a text typed gave it (19.2", 12" in
    // metric), which the box reads back as they stand.
    const bool millimetres = !imperial;
    std::string text = document::BoxLength(static_cast<double>(spacing), millimetres);
    if (common::ToSingle(document::SpacingOf(text, millimetres)) != spacing) {
        const double inches = static_cast<double>(spacing) / (millimetres ? common::kMillimetresPerInch : 1.0);
        text = common::GeneralNumber(inches, common::kSingleDigits, s.MzrConverter1.LocaleDecimalMark()) + "\"";
    }
    // The layouts step by the spacing the box shows.
    const float shown = common::ToSingle(document::SpacingOf(text, millimetres));
    panel_->cboSpacing().SetText(text);
    Need(s.Rezude1).spacing(shown);
    Need(s.Rezude2).spacing(shown);
}
