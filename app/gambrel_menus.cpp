// The Gambrel Settings menu: regular or custom gambrel, the support of the slope break
// (purlins, flush or raised walls) and the gambrel's fascia cut. Each command marks its
// choice (the second popup's twins show the same marks), sets the panel for it, calculates
// the gambrel and draws the gambrel rezude of the tab shown.
#include "app/frm_document.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/error.h"
#include "document/field_rules.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
#include "input/length_lists.h"
#include "roof/roof.h"

namespace {

using document::FasciaCut;
using document::Mark;

// The raised wall support's items: offered in custom mode only.
constexpr const char* kRaisedItems[] = {"mnuGambrelWallSupportRaised", "mnuPopup2GambrelWallSupportRaised"};

void SetPurlins(document::DocumentState& s, bool purlins)
{
    if (!s.Rezude1 || !s.Rezude2)
        throw common::AppError(common::ErrObjectNotSet);
    s.Rezude1->Purlins(purlins);
    s.Rezude2->Purlins(purlins);
}

} // namespace

void frmDocument::RecalculateGambrel()
{
    document::Document doc = Doc();
    roof::CalculateGambrelDimensions(doc, "Heel");
    roof::RedrawGambrelRezude(doc);
}

void frmDocument::mnuGambrelRegular_Click()
{
    document::DocumentState& s = state_;
    s.SetChecked(Mark::mnuGambrelRegular, true);
    if (s.Checked(Mark::mnuGambrelWallSupportRaised))                           // raised gives way to plain
        s.SetChecked(Mark::mnuGambrelWallSupport, true);
    s.SetChecked(Mark::mnuGambrelWallSupportRaised, false);
    ShowMarks();
    for (const char* item : kRaisedItems)
        SetMenuVisible(item, -1, false);
    panelParts_->ShowUpperFascia(false);
    panelParts_->ShowGambrelMode(true);
    document::Document doc = Doc();
    roof::CalculateGambrelDimensions(doc, "Lower Span");
    roof::RedrawGambrelRezude(doc);
}

namespace {

// Runs a gambrel command unless the gambrel it would give is refused, which the status line
// says instead.
void UnlessRefused(frmDocument& window, const std::string& reason, void (frmDocument::*command)())
{
    if (!reason.empty())
        window.SetStatusBarText(document::RefusalOf(reason.c_str(), "gambrel"));
    else
        (window.*command)();
}

} // namespace

void frmDocument::GambrelRegularChosen()
{
    document::Document doc = Doc();
    UnlessRefused(*this, roof::RegularGambrelFault(doc), &frmDocument::mnuGambrelRegular_Click);
}

void frmDocument::GambrelCustomChosen()
{
    document::Document doc = Doc();
    UnlessRefused(*this, roof::CustomGambrelFault(doc), &frmDocument::mnuGambrelCustom_Click);
}

void frmDocument::GambrelPurlinsChosen()
{
    document::Document doc = Doc();
    UnlessRefused(*this, roof::PurlinsGambrelFault(doc), &frmDocument::mnuGambrelPurlins_Click);
}

void frmDocument::GambrelWallChosen()
{
    document::Document doc = Doc();
    UnlessRefused(*this, roof::WallGambrelFault(doc, std::nullopt), &frmDocument::mnuGambrelWallSupport_Click);
}

void frmDocument::GambrelRaisedWallChosen()
{
    // The raised wall starts at the list's first height, within the rezude's depth.
    document::Document doc = Doc();
    const bool millimetres = state_.SlopeDenominator != 12;
    const double first =
        state_.MzrConverter1.Mezur2Inch(millimetres ? input::kMetricUpperFascia[0] : input::kImperialUpperFascia[0]);
    const double fascia = std::min<double>(first, common::Need(state_.Rezude1).Depth());
    UnlessRefused(*this, roof::WallGambrelFault(doc, fascia), &frmDocument::mnuGambrelWallSupportRaised_Click);
}

void frmDocument::mnuGambrelCustom_Click()
{
    document::DocumentState& s = state_;
    s.SetChecked(Mark::mnuGambrelCustom, true);
    ShowMarks();
    // The raised wall support, once chosen in custom mode, stays chosen with its upper fascia
    // when custom mode is chosen again: a support is always marked, and it is the one the
    // rezudes are calculated with.
    const bool raised = s.Checked(Mark::mnuGambrelWallSupportRaised);
    if (!raised)
        panelParts_->ShowUpperFascia(false);
    for (const char* item : kRaisedItems)
        SetMenuVisible(item, -1, true);
    panelParts_->ShowGambrelMode(false);
    RecalculateGambrel();
}

void frmDocument::mnuGambrelPurlins_Click()
{
    state_.SetChecked(Mark::mnuGambrelPurlins, true);
    ShowMarks();
    panelParts_->ShowUpperFascia(false);
    SetPurlins(state_, true);
    panelParts_->SetGambrelRidgeCaption("Purlins:");
    RecalculateGambrel();
}

void frmDocument::mnuGambrelWallSupport_Click()
{
    state_.SetChecked(Mark::mnuGambrelWallSupport, true);
    ShowMarks();
    panelParts_->ShowUpperFascia(false);
    panelParts_->SetGambrelRidgeCaption("Ridge:");
    SetPurlins(state_, false);
    RecalculateGambrel();
}

void frmDocument::mnuGambrelWallSupportRaised_Click()
{
    state_.SetChecked(Mark::mnuGambrelWallSupportRaised, true);
    ShowMarks();
    panelParts_->ShowUpperFascia(true);
    // The first height every time; its click recalculates and redraws when the choice changes.
    panel_->FTUpperFascia().SetListIndex(0);
    panelParts_->SetGambrelRidgeCaption("Ridge:");
    SetPurlins(state_, false);
    RecalculateGambrel();
}

// The gambrel's cut is the Settings menu's cut, the fascia boxes with it (disabled for a
// square or level cut, their height given back with plumb), as a project with that cut opens.
void frmDocument::GambrelCut(FasciaCut cut)
{
    SelectFasciaCut(cut);
    RecalculateGambrel();
}

void frmDocument::mnuGambrelPlumb_Click() { GambrelCut(FasciaCut::Plumb); }
void frmDocument::mnuGambrelSquare_Click() { GambrelCut(FasciaCut::Square); }
void frmDocument::mnuGambrelLevel_Click() { GambrelCut(FasciaCut::Level); }
