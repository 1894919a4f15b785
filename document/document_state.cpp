/*
 * Answers and changes the options behind the menu check marks, and takes and restores a snapshot
 * of the state around a project load. Checked and SetChecked translate between single menu items
 * and the more compact MenuMarks, where a pair shares one Boolean and a group of three one enum
 * value. KeepState and PutBackState copy the same set of fields in opposite directions, the marks
 * among them as one block.
 */
#include "document/document_state.h"

namespace document {

namespace {

// Checking `item` chooses it; unchecking it leaves none chosen, unless another is chosen.
template <class Choice>
void Choose(Choice& held, Choice item, bool checked)
{
    // With Plumb held, checking Square replaces it, and a later uncheck of Plumb changes nothing
    // because Square is now held. Unchecking Square instead leaves None. So moving a check from
    // one item to another ends the same whichever of the two calls comes first.
    if (checked)
        held = item;
    else if (held == item)
        held = Choice::None;
}

} // namespace

DocumentState::DocumentState() = default;
DocumentState::~DocumentState() = default;

// Each item is worked out from marks at the call, so two items of one group can't both read as
// checked. In a group of three all can read false, when the choice is None; in a pair exactly one
// is true.
bool DocumentState::Checked(Mark item) const
{
    const MenuMarks& m = marks;
    switch (item) {
    case Mark::mnuSettingsHeelLocked: return m.heelLocked;
    case Mark::mnuSettingsSeatLocked: return m.seatLocked;
    case Mark::mnuSettingsPlumbCut: return m.fasciaCut == FasciaCut::Plumb;
    case Mark::mnuSettingsSquareCut: return m.fasciaCut == FasciaCut::Square;
    case Mark::mnuSettingsLevelCut: return m.fasciaCut == FasciaCut::Level;
    case Mark::mnuSettingsRiseOverRun: return m.riseOverRun;
    case Mark::mnuSettingsDegrees: return !m.riseOverRun;
    case Mark::mnuImperial: return m.imperial;
    case Mark::mnuMetric: return !m.imperial;
    case Mark::mnuViewToolbar: return m.toolbar;
    case Mark::mnuViewStatusBar: return m.statusBar;
    case Mark::mnuDutchLedger0: return m.dutchLedger;
    case Mark::mnuDutchLedger1: return !m.dutchLedger;
    case Mark::mnuHipLayoutCenter: return m.hipLayout == HipLayout::Center;
    case Mark::mnuHipLayoutCorners: return m.hipLayout == HipLayout::Corners;
    case Mark::mnuHipLayoutCornersFlush: return m.hipLayout == HipLayout::CornersFlush;
    case Mark::mnuHipLayoutJackMeasurement: return m.jackMeasurement;
    case Mark::mnuHipLayoutOverhangsEqual: return m.overhangsEqual;
    case Mark::mnuGambrelRegular: return m.gambrelRegular;
    case Mark::mnuGambrelCustom: return !m.gambrelRegular;
    case Mark::mnuGambrelPurlins: return m.gambrelSupport == GambrelSupport::Purlins;
    case Mark::mnuGambrelWallSupport: return m.gambrelSupport == GambrelSupport::WallSupport;
    case Mark::mnuGambrelWallSupportRaised: return m.gambrelSupport == GambrelSupport::WallSupportRaised;
    // The gambrel cut uses the same enum as the settings cut but a field of its own, so the two
    // are chosen independently.
    case Mark::mnuGambrelPlumb: return m.gambrelFasciaCut == FasciaCut::Plumb;
    case Mark::mnuGambrelSquare: return m.gambrelFasciaCut == FasciaCut::Square;
    case Mark::mnuGambrelLevel: return m.gambrelFasciaCut == FasciaCut::Level;
    }
    // Reached only by a value that is no enumerator. The switch has no default, which lets a
    // compiler warn when a new Mark has no case.
    return false;
}

// Writes the mark and nothing else: no menu is refreshed and no recalculation started here. An
// item added to Mark needs a case both here and in Checked, or its setting is silently dropped.
void DocumentState::SetChecked(Mark item, bool checked)
{
    MenuMarks& m = marks;
    switch (item) {
    case Mark::mnuSettingsHeelLocked: m.heelLocked = checked; break;
    case Mark::mnuSettingsSeatLocked: m.seatLocked = checked; break;
    case Mark::mnuSettingsPlumbCut: Choose(m.fasciaCut, FasciaCut::Plumb, checked); break;
    case Mark::mnuSettingsSquareCut: Choose(m.fasciaCut, FasciaCut::Square, checked); break;
    case Mark::mnuSettingsLevelCut: Choose(m.fasciaCut, FasciaCut::Level, checked); break;
    case Mark::mnuSettingsRiseOverRun: m.riseOverRun = checked; break;
    // The second item of a pair stores the inverse: unchecking Degrees sets riseOverRun to true,
    // which checks its partner. A pair therefore never stands with neither item checked.
    case Mark::mnuSettingsDegrees: m.riseOverRun = !checked; break;
    case Mark::mnuImperial: m.imperial = checked; break;
    case Mark::mnuMetric: m.imperial = !checked; break;
    case Mark::mnuViewToolbar: m.toolbar = checked; break;
    case Mark::mnuViewStatusBar: m.statusBar = checked; break;
    case Mark::mnuDutchLedger0: m.dutchLedger = checked; break;
    case Mark::mnuDutchLedger1: m.dutchLedger = !checked; break;
    case Mark::mnuHipLayoutCenter: Choose(m.hipLayout, HipLayout::Center, checked); break;
    case Mark::mnuHipLayoutCorners: Choose(m.hipLayout, HipLayout::Corners, checked); break;
    case Mark::mnuHipLayoutCornersFlush: Choose(m.hipLayout, HipLayout::CornersFlush, checked); break;
    case Mark::mnuHipLayoutJackMeasurement: m.jackMeasurement = checked; break;
    case Mark::mnuHipLayoutOverhangsEqual: m.overhangsEqual = checked; break;
    case Mark::mnuGambrelRegular: m.gambrelRegular = checked; break;
    case Mark::mnuGambrelCustom: m.gambrelRegular = !checked; break;
    case Mark::mnuGambrelPurlins: Choose(m.gambrelSupport, GambrelSupport::Purlins, checked); break;
    case Mark::mnuGambrelWallSupport: Choose(m.gambrelSupport, GambrelSupport::WallSupport, checked); break;
    case Mark::mnuGambrelWallSupportRaised:
        Choose(m.gambrelSupport, GambrelSupport::WallSupportRaised, checked);
        break;
    case Mark::mnuGambrelPlumb: Choose(m.gambrelFasciaCut, FasciaCut::Plumb, checked); break;
    case Mark::mnuGambrelSquare: Choose(m.gambrelFasciaCut, FasciaCut::Square, checked); break;
    case Mark::mnuGambrelLevel: Choose(m.gambrelFasciaCut, FasciaCut::Level, checked); break;
    }
}

// Copies values, not pointers, so later work on the state leaves the snapshot as it was. A field
// added to KeptState must be copied both here and in PutBackState.
KeptState KeepState(const DocumentState& s)
{
    KeptState kept;
    // Before start-up creates the rezudes, or after shut-down releases them, the pointer is null
    // and the optional stays empty.
    if (s.Rezude1)
        kept.rezude1 = *s.Rezude1;
    if (s.Rezude2)
        kept.rezude2 = *s.Rezude2;
    kept.marks = s.marks;
    kept.spacing = s.m_Spacing;
    kept.metricSpacing = s.m_MetricSpacing;
    kept.bayDerivedField = s.m_BayDerivedField;
    kept.bayNotBuilt = s.m_BayNotBuilt;
    kept.savedFasciaHeight = s.m_SavedFasciaHeight;
    kept.savedFasciaHeight2 = s.m_SavedFasciaHeight2;
    kept.savedSpan = s.m_SavedSpan;
    kept.savedSlope = s.m_SavedSlope;
    kept.dualSlopeRear = s.m_DualSlopeRear;
    return kept;
}

void PutBackState(DocumentState& s, const KeptState& kept)
{
    // Assigns into the existing object instead of replacing it, so pointers to the rezude stay
    // valid. If either side is missing, the rezude is left as it stands: none is created and none
    // removed.
    if (s.Rezude1 && kept.rezude1)
        *s.Rezude1 = *kept.rezude1;
    if (s.Rezude2 && kept.rezude2)
        *s.Rezude2 = *kept.rezude2;
    // Assigned whole, past SetChecked, so a group kept with none chosen comes back as None.
    s.marks = kept.marks;
    s.m_Spacing = kept.spacing;
    s.m_MetricSpacing = kept.metricSpacing;
    s.m_BayDerivedField = kept.bayDerivedField;
    s.m_BayNotBuilt = kept.bayNotBuilt;
    s.m_SavedFasciaHeight = kept.savedFasciaHeight;
    s.m_SavedFasciaHeight2 = kept.savedFasciaHeight2;
    s.m_SavedSpan = kept.savedSpan;
    s.m_SavedSlope = kept.savedSlope;
    // An empty optional is copied too, clearing a rear that was stored after the snapshot was
    // taken.
    s.m_DualSlopeRear = kept.dualSlopeRear;
}

} // namespace document
