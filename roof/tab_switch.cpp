// The view-tab switch VSTab_Switch: what the main window shows for the roof type and the view
// tab, carried out row by row from views::TabSwitchRows(); and the window's redraw of the view
// it shows, from views::RedrawRows().
#include <array>

#include "common/error.h"
#include "document/document_state.h"
#include "document/panel_fields.h"
#include "document/step_runner.h"
#include "document/window_side.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "roof/roof.h"
#include "roof/roof_shared.h"
#include "views/dispatch.h"
#include "views/draw_rezude.h"

namespace roof {

namespace {

using common::Need;
using document::Mark;

// The hip-layout menu items the hip rows set before they look at the tab.
struct MenuState {
    const char* name;
    bool visible;
};

// A regular hip offers the three jack-layout choices in the drawing-box popup and no "Make
// Overhangs Equal".
constexpr std::array<MenuState, 9> kRegularHipMenus{{
    {"mnuHipLayout", true},
    {"mnuSeparator15", true},
    {"mnuPopUp1LayoutCenter", true},
    {"mnuPopUp1LayoutCorner", true},
    {"mnuPopUp1LayoutCornerFlush", true},
    {"mnuHipLayoutOverhangsEqual", false},
    {"mnuPopUp1OverhangsEqual", false},
    {"mnuSeparator17", false},
    {"mnuSeparator19", false},
}};

// A hip end with a slope of its own adds "Make Overhangs Equal"; the popup's jack-layout
// choices keep their state.
constexpr std::array<MenuState, 5> kBastardHipMenus{{
    {"mnuHipLayout", true},
    {"mnuHipLayoutOverhangsEqual", true},
    {"mnuPopUp1OverhangsEqual", true},
    {"mnuSeparator17", true},
    {"mnuSeparator19", true},
}};

template <std::size_t N>
void ShowMenus(document::WindowSide& window, const std::array<MenuState, N>& menus)
{
    for (const MenuState& item : menus)
        window.SetMenuVisible(item.name, -1, item.visible);
}

// The menus of the first row of the roof type and member kind that names any: they are set
// whatever the tab.
void ApplyHipMenus(document::Document& doc, int roofType, int r1Kind)
{
    document::WindowSide* window = doc.state.Window;
    if (!window)
        return;
    for (const views::TabRow& row : views::TabSwitchRows()) {
        if (row.roofType != roofType || (row.r1Kind != views::kAny && row.r1Kind != r1Kind) ||
            row.menus == views::HipMenus::None)
            continue;
        if (row.menus == views::HipMenus::Regular)
            ShowMenus(*window, kRegularHipMenus);
        else
            ShowMenus(*window, kBastardHipMenus);
        return;
    }
}

bool MainWindowActive(const document::DocumentState& s)
{
    return s.Window && s.Window->IsActiveForm();
}

void SetLayoutBoxDisplay(document::DocumentState& s, bool on)
{
    Need(s.Picture3).SetAutoRedraw(on);
}

// The row's view routine, handed the rezudes the row names.
void CallRoutine(document::Document& doc, const views::TabRow& row, CRezude& r1, CRezude& r2)
{
    if (!row.routine)
        return;
    switch (row.rezudes) {
    case views::Rezudes::None: row.routine(doc, nullptr, nullptr); break;
    case views::Rezudes::R1: row.routine(doc, &r1, nullptr); break;
    case views::Rezudes::R2: row.routine(doc, &r2, nullptr); break;
    case views::Rezudes::R1R2: row.routine(doc, &r1, &r2); break;
    }
}

void ApplyFocus(document::Document& doc, const views::TabRow& row)
{
    switch (row.focus) {
    case views::Focus::None:
        break;
    case views::Focus::SlopeWhenActive:
        // Rule A: nothing it does is reported.
        platform::StepRunner::Silent()([&] {
            if (MainWindowActive(doc.state))
                FocusSlopeEntry(doc, row.focusSlope);
        });
        break;
    case views::Focus::SlopeOfInputSet:
        if (MainWindowActive(doc.state))
            FocusSlopeEntry(doc, doc.panel.VSTab(1).CurrentTab() == 0 ? 0 : 1);
        break;
    case views::Focus::Slope:
        FocusSlopeEntry(doc, 0);
        break;
    case views::Focus::FtSpan0:
        doc.panel.FtSpan(0).SetFocus();
        break;
    }
}

} // namespace

void FocusSlopeEntry(document::Document& doc, int index)
{
    if (doc.state.Checked(Mark::mnuSettingsRiseOverRun))
        doc.panel.LWSlope(index).SetFocus();
    else
        doc.panel.cboDegrees(index).SetFocus();
}

void RunTabRow(document::Document& doc, const views::TabRow& row, bool applyFocus)
{
    struct Drawing {
        bool was = detail::drawingTabView;
        Drawing() { detail::drawingTabView = true; }
        ~Drawing() { detail::drawingTabView = was; }
    } drawing;
    document::DocumentState& s = doc.state;
    document::PanelFields& p = doc.panel;
    CRezude& r1 = Need(s.Rezude1);
    CRezude& r2 = Need(s.Rezude2);
    // A roof type being chosen: its rezudes are not yet worked out for it. Its calculation
    // draws the tab; only the focus goes where the row puts it.
    if (s.m_ChoosingRoofType) {
        if (applyFocus)
            ApplyFocus(doc, row);
        return;
    }

    const bool bayMember = row.recalc == views::Recalc::BayMember;
    if (bayMember) {
        // Until all four bay dimensions are entered the layout box stays empty and no member
        // type changes.
        if (p.FtProjection().Value() * p.FtFace().Value() * p.FtBack().Value() * p.FtBayAngle().Value() == 0)
            return;
        SetLayoutBoxDisplay(s, false);
    }

    // Before the view.
    if (row.showSpacing && s.Window)
        s.Window->SetSpacingVisible(true);
    if (row.r1TypeBefore != views::kKeep)
        r1.RezudeType(row.r1TypeBefore);
    if (row.r2TypeBefore != views::kKeep)
        r2.RezudeType(row.r2TypeBefore);
    switch (row.recalc) {
    case views::Recalc::None:
        break;
    case views::Recalc::CalculateOctagon:
        r1.CalculateOctagon();
        break;
    case views::Recalc::BayMember: // the member drawn: a bay's first rezude, a dutch hip's second
        (row.rezudes == views::Rezudes::R2 ? r2 : r1).CalculateBay();
        break;
    case views::Recalc::OverhangRule:
        if (s.Checked(Mark::mnuHipLayoutOverhangsEqual)) {
            r1.OverhangsEqual(true);
            r1.CalculateAdjustedBastardHip();
        } else {
            r1.OverhangsEqual(false);
            r1.CalculateBastardHip();
        }
        break;
    case views::Recalc::GambrelHeel:
        CalculateGambrelDimensions(doc, "Heel");
        break;
    }

    // The view.
    CallRoutine(doc, row, r1, r2);

    // After the view.
    if (bayMember)
        SetLayoutBoxDisplay(s, true);
    if (row.r1TypeAfter != views::kKeep)
        r1.RezudeType(row.r1TypeAfter);
    if (applyFocus)
        ApplyFocus(doc, row);
}

namespace {

// The view tab `newTab` recorded, its box chosen and cleared, and its row carried out (the
// row's focus rule with it where `applyFocus`).
void SwitchViewTab(document::Document& doc, int16_t newTab, bool applyFocus)
{
    // A tab chosen is one user action: the views it draws show one message between them.
    const document::Action action;
    document::Guard(&doc.prompts, "VSTab_Switch", [&] {
        document::DocumentState& s = doc.state;
        s.m_CurrentTab = newTab;
        if (s.Window)
            s.Window->SetSpacingVisible(false);
        drawing::CMetaFile& meta = Need(s.m_MetaFile);                          // onto the tab's own box
        if (newTab == 0) {
            platform::PictureBox& box = Need(s.Picture1);
            meta.SetCanvas(&box);
            box.Cls();
        } else {
            platform::PictureBox& box = Need(s.Picture3);
            meta.SetCanvas(&box);
            box.Cls();
            if (s.Window)
                s.Window->FitLayoutBox();
        }
        SetLayoutBoxDisplay(s, true);

        const int r1Kind = Need(s.Rezude1).RezudeType();
        ApplyHipMenus(doc, s.RoofType, r1Kind);
        if (const views::TabRow* row = views::FindTabRow(s.RoofType, r1Kind, newTab, s.m_BayDerivedField))
            RunTabRow(doc, *row, applyFocus);
    });
}

} // namespace

void VSTab_Switch(document::Document& doc, int16_t& index, int16_t& /*oldTab*/, int16_t& newTab,
                  int16_t& /*cancel*/)
{
    // No switch is ever refused: Cancel stays as it came.
    if (index != 1) {
        SwitchViewTab(doc, newTab, true);
        return;
    }
    // The input tabs: the lock marks follow the input set now shown. Nothing is drawn.
    const document::Action action;
    document::Guard(&doc.prompts, "VSTab_Switch", [&] {
        document::DocumentState& s = doc.state;
        document::PanelFields& p = doc.panel;
        s.SetChecked(Mark::mnuSettingsHeelLocked, p.chkHeel(newTab).Value() != 0);
        s.SetChecked(Mark::mnuSettingsSeatLocked, p.chkSeat(newTab).Value() != 0);
    });
}

bool ShowViewTabAfterCaptions(document::Document& doc, int shownBefore)
{
    int tab = shownBefore;
    platform::StepRunner::Silent()([&] { tab = doc.panel.VSTab(0).CurrentTab(); });
    if (tab == shownBefore)
        return false;
    SwitchViewTab(doc, static_cast<int16_t>(tab), false);
    return true;
}

void RedrawView(document::Document& doc, views::RedrawTable table)
{
    document::DocumentState& s = doc.state;
    const int tab = doc.panel.VSTab(0).CurrentTab();
    auto dispatch = [&] {
        int16_t index = 0, oldTab = 1, newTab = static_cast<int16_t>(tab), cancel = 0;
        VSTab_Switch(doc, index, oldTab, newTab, cancel);
    };
    switch (views::FindRedrawRow(table, s.RoofType, tab).redraw) {
    case views::Redraw::Nothing:
        break;
    case views::Redraw::Dispatch:
        dispatch();
        break;
    case views::Redraw::ClearThenDispatch:
        Need(s.Picture3).Cls();
        dispatch();
        break;
    case views::Redraw::DesignRoutine: {
        if (s.m_ChoosingRoofType) // the roof chosen is drawn once it is calculated
            break;
        CRezude& r1 = Need(s.Rezude1);
        if (const views::TabRow* row = views::FindTabRow(s.RoofType, r1.RezudeType(), 0, s.m_BayDerivedField))
            CallRoutine(doc, *row, r1, Need(s.Rezude2));
        break;
    }
    case views::Redraw::GambrelHeel:
        CalculateGambrelDimensions(doc, "Heel");
        break;
    case views::Redraw::GambrelHeelAndRezude:
        CalculateGambrelDimensions(doc, "Heel");
        RedrawGambrelRezude(doc);
        break;
    case views::Redraw::RezudeDiagram:
        if (!s.m_ChoosingRoofType)
            views::DrawRezude(doc, Need(s.Rezude1));
        break;
    }
}

} // namespace roof
