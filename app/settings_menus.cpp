// The Settings menu's fascia cut, slope entry and lock commands, and the commands of every
// menu item that holds an option of the roof (Settings, Gambrel Settings, Hip Layout, Dutch
// Hip and the popup twins), registered with the window's menus.
#include <array>

#include "app/frm_document.h"
#include "app/menu_table.h"
#include "document/panel_fields.h"
#include "input/input_panel.h"
#include "platform/step_runner.h"
#include "roof/roof.h"
#include "views/dispatch.h"

namespace {

using document::FasciaCut;
using document::Mark;

// A menu item and what choosing it runs. `guarded` names a command without error handling
// of its own, whose error the menu shows titled with that name; null for a command that
// handles its errors itself.
struct ItemCommand {
    const char* item;
    int index;
    const char* guarded;
    void (*run)(frmDocument&);
};

// clang-format off
constexpr ItemCommand kItemCommands[] = {
    {"mnuSettingsHeelLocked",    -1, nullptr, [](frmDocument& w) { w.mnuSettingsHeelLocked_Click(); }},
    {"mnuSettingsSeatLocked",    -1, nullptr, [](frmDocument& w) { w.mnuSettingsSeatLocked_Click(); }},
    {"mnuSettingsPlumbCut",      -1, nullptr, [](frmDocument& w) { w.mnuSettingsPlumbCut_Click(); }},
    {"mnuSettingsSquareCut",     -1, nullptr, [](frmDocument& w) { w.mnuSettingsSquareCut_Click(); }},
    {"mnuSettingsLevelCut",      -1, nullptr, [](frmDocument& w) { w.mnuSettingsLevelCut_Click(); }},
    {"mnuSettingsRiseOverRun",   -1, "mnuSettingsRiseOverRun_Click", [](frmDocument& w) { w.mnuSettingsRiseOverRun_Click(); }},
    {"mnuSettingsDegrees",       -1, "mnuSettingsDegrees_Click", [](frmDocument& w) { w.mnuSettingsDegrees_Click(); }},
    {"mnuImperial",              -1, nullptr, [](frmDocument& w) { w.mnuImperial_Click(); }},
    {"mnuMetric",                -1, nullptr, [](frmDocument& w) { w.mnuMetric_Click(); }},
    // The first popup's cut items run the Settings commands; the second popup's the gambrel
    // ones, whose errors the popup ignores.
    {"mnuPopUp1PlumbCut",        -1, nullptr, [](frmDocument& w) { w.mnuSettingsPlumbCut_Click(); }},
    {"mnuPopUp1SquareCut",       -1, nullptr, [](frmDocument& w) { w.mnuSettingsSquareCut_Click(); }},
    {"mnuPopUp2PlumbCut",        -1, nullptr, [](frmDocument& w) { platform::StepRunner::Silent()([&] { w.mnuGambrelPlumb_Click(); }); }},
    {"mnuPopUp2SquareCut",       -1, nullptr, [](frmDocument& w) { platform::StepRunner::Silent()([&] { w.mnuGambrelSquare_Click(); }); }},
    {"mnuPopUp2LevelCut",        -1, nullptr, [](frmDocument& w) { platform::StepRunner::Silent()([&] { w.mnuGambrelLevel_Click(); }); }},
    // Gambrel Settings and its popup twins.
    {"mnuGambrelRegular",        -1, "mnuGambrelRegular_Click", [](frmDocument& w) { w.GambrelRegularChosen(); }},
    {"mnuGambrelCustom",         -1, "mnuGambrelCustom_Click", [](frmDocument& w) { w.GambrelCustomChosen(); }},
    {"mnuGambrelPurlins",        -1, "mnuGambrelPurlins_Click", [](frmDocument& w) { w.GambrelPurlinsChosen(); }},
    {"mnuGambrelWallSupport",    -1, "mnuGambrelWallSupport_Click", [](frmDocument& w) { w.GambrelWallChosen(); }},
    {"mnuGambrelWallSupportRaised", -1, "mnuGambrelWallSupportRaised_Click", [](frmDocument& w) { w.GambrelRaisedWallChosen(); }},
    {"mnuGambrelPlumb",          -1, "mnuGambrelPlumb_Click", [](frmDocument& w) { w.mnuGambrelPlumb_Click(); }},
    {"mnuGambrelSquare",         -1, "mnuGambrelSquare_Click", [](frmDocument& w) { w.mnuGambrelSquare_Click(); }},
    {"mnuGambrelLevel",          -1, "mnuGambrelLevel_Click", [](frmDocument& w) { w.mnuGambrelLevel_Click(); }},
    {"mnuPopup2GambrelRegular",  -1, "mnuGambrelRegular_Click", [](frmDocument& w) { w.GambrelRegularChosen(); }},
    {"mnuPopup2GambrelCustom",   -1, "mnuGambrelCustom_Click", [](frmDocument& w) { w.GambrelCustomChosen(); }},
    {"mnuPopup2GambrelPurlins",  -1, "mnuGambrelPurlins_Click", [](frmDocument& w) { w.GambrelPurlinsChosen(); }},
    {"mnuPopup2GambrelWallSupport", -1, "mnuGambrelWallSupport_Click", [](frmDocument& w) { w.GambrelWallChosen(); }},
    {"mnuPopup2GambrelWallSupportRaised", -1, "mnuGambrelWallSupportRaised_Click", [](frmDocument& w) { w.GambrelRaisedWallChosen(); }},
    // Hip Layout and its popup twins.
    {"mnuHipLayoutCenter",       -1, "mnuHipLayoutCenter_Click", [](frmDocument& w) { w.mnuHipLayoutCenter_Click(); }},
    {"mnuHipLayoutCorners",      -1, "mnuHipLayoutCorners_Click", [](frmDocument& w) { w.mnuHipLayoutCorners_Click(); }},
    {"mnuHipLayoutCornersFlush", -1, "mnuHipLayoutCornersFlush_Click", [](frmDocument& w) { w.mnuHipLayoutCornersFlush_Click(); }},
    {"mnuHipLayoutJackMeasurement", -1, "mnuHipLayoutJackMeasurement_Click", [](frmDocument& w) { w.mnuHipLayoutJackMeasurement_Click(); }},
    {"mnuHipLayoutOverhangsEqual", -1, "mnuHipLayoutOverhangsEqual_Click", [](frmDocument& w) { w.mnuHipLayoutOverhangsEqual_Click(); }},
    {"mnuPopUp1LayoutCenter",    -1, "mnuHipLayoutCenter_Click", [](frmDocument& w) { w.mnuHipLayoutCenter_Click(); }},
    {"mnuPopUp1LayoutCorner",    -1, "mnuHipLayoutCorners_Click", [](frmDocument& w) { w.mnuHipLayoutCorners_Click(); }},
    {"mnuPopUp1LayoutCornerFlush", -1, "mnuHipLayoutCornersFlush_Click", [](frmDocument& w) { w.mnuHipLayoutCornersFlush_Click(); }},
    {"mnuPopUp1JackMeasurement", -1, "mnuHipLayoutJackMeasurement_Click", [](frmDocument& w) { w.mnuHipLayoutJackMeasurement_Click(); }},
    {"mnuPopUp1OverhangsEqual",  -1, "mnuHipLayoutOverhangsEqual_Click", [](frmDocument& w) { w.mnuHipLayoutOverhangsEqual_Click(); }},
};
// clang-format on

// The ledger items run the ledger command with their own index.
struct LedgerItem {
    const char* item;
    int index;
};
constexpr LedgerItem kLedgerItems[] = {
    {"mnuDutchLedger", 0}, {"mnuDutchLedger", 1}, {"mnuPopUp1Ledger", 0}, {"mnuPopUp1Ledger", 1}};

} // namespace

void frmDocument::SetGuardedCommand(int id, const char* name, std::function<void()> command)
{
    if (!name) {
        SetCommand(id, std::move(command));
        return;
    }
    SetCommand(id, [this, name, command = std::move(command)] {
        platform::Guard(prompts_, name, command);
        // A setting may change the roof's figures, and so what its cut notice says.
        if (inputPanel_)
            inputPanel_->RefreshCutNotice();
    });
}

void frmDocument::SetSettingsCommands()
{
    for (const ItemCommand& c : kItemCommands)
        if (const app::MenuItemSpec* item = app::MenuItemByName(c.item, c.index))
            SetGuardedCommand(item->id, c.guarded, [this, run = c.run] { run(*this); });
    for (const LedgerItem& l : kLedgerItems) {
        if (const app::MenuItemSpec* item = app::MenuItemByName(l.item, l.index)) {
            SetGuardedCommand(item->id, "mnuDutchLedger_Click", [this, index = l.index] {
                document::Document doc = Doc();
                roof::mnuDutchLedger_Click(doc, index);
            });
        }
    }
}

// ---- fascia cut ---------------------------------------------------------------------------------

void frmDocument::MarkFasciaCut(FasciaCut cut)
{
    // The Settings menu's cut is shown by both popups and the toolbar, the gambrel menu's by
    // itself; a cut chosen anywhere is the cut of both.
    state_.marks.fasciaCut = cut;
    state_.marks.gambrelFasciaCut = cut;
    ShowMarks();
}

void frmDocument::SettingsCut(FasciaCut cut)
{
    SelectFasciaCut(cut);
    // A load chooses the cut before the roof is whole (the hip end's slope comes later) and
    // draws the view once it is.
    if (state_.flgLoadingRezude != 0)
        return;
    platform::StepRunner::Silent()([this] {
        document::Document doc = Doc();
        roof::RedrawView(doc, views::RedrawTable::SettingsCut);
    });
}

void frmDocument::mnuSettingsPlumbCut_Click() { SettingsCut(FasciaCut::Plumb); }
void frmDocument::mnuSettingsSquareCut_Click() { SettingsCut(FasciaCut::Square); }
void frmDocument::mnuSettingsLevelCut_Click() { SettingsCut(FasciaCut::Level); }

// ---- slope entry --------------------------------------------------------------------------------

void frmDocument::SetSlopeEntry(bool degrees)
{
    state_.SetChecked(degrees ? Mark::mnuSettingsDegrees : Mark::mnuSettingsRiseOverRun, true);
    ShowMarks();
    panelParts_->ShowSlopeEntry(degrees);
}

void frmDocument::SlopeEntryCommand(bool degrees)
{
    SetSlopeEntry(degrees);
    // The views write their slopes in the entry's own form (414/1000 or 22.4896º): the view
    // shown is drawn again, as the window draws it after a layout pass, so that it shows what
    // a new window shows. A load draws the view once the roof is whole.
    if (state_.flgLoadingRezude != 0)
        return;
    // A rise shown is the rise used: one an angle gave in full is taken as its box rounds it,
    // as a new window given that rise takes it (205 for 11.59 degrees, not 205.0886).
    if (!degrees)
        panelParts_->TakeSlopesAsShown();
    platform::StepRunner::Silent()([this] {
        document::Document doc = Doc();
        roof::RedrawView(doc, views::RedrawTable::Layout);
    });
}

void frmDocument::mnuSettingsRiseOverRun_Click() { SlopeEntryCommand(false); }
void frmDocument::mnuSettingsDegrees_Click() { SlopeEntryCommand(true); }

// ---- heel and seat locks --------------------------------------------------------------------------

void frmDocument::ToggleLock(Mark mark, bool heel)
{
    platform::StepRunner run = platform::StepRunner::Silent();
    int tab = 0;
    run([&] { tab = panel_->VSTab(1).CurrentTab(); });
    const bool lock = !state_.Checked(mark);
    state_.SetChecked(mark, lock);
    ShowMarks();
    // The lock box's click handler does the rest, as for a click of the user's.
    run([&] { (heel ? panel_->chkHeel(tab) : panel_->chkSeat(tab)).SetValue(lock ? 1 : 0); });
}

void frmDocument::mnuSettingsHeelLocked_Click() { ToggleLock(Mark::mnuSettingsHeelLocked, true); }
void frmDocument::mnuSettingsSeatLocked_Click() { ToggleLock(Mark::mnuSettingsSeatLocked, false); }
