// The Gambrel Settings menu: regular or custom gambrel, the support of the slope break
// (purlins, flush or raised walls) and the gambrel's fascia cut. Each command marks its
// choice (the second popup's twins show the same marks), sets the panel for it, calculates
// the gambrel and draws the gambrel rezude of the tab shown.
#include "app/frm_document.h"
#include "common/error.h"
#include "document/panel_fields.h"
#include "engine/rezude.h"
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
    s.SetChecked(Mark::mnuGambrelRegular, true);                              // 1
    if (s.Checked(Mark::mnuGambrelWallSupportRaised))                         // 2
        s.SetChecked(Mark::mnuGambrelWallSupport, true);
    s.SetChecked(Mark::mnuGambrelWallSupportRaised, false);                   // 3
    ShowMarks();
    for (const char* item : kRaisedItems)
        SetMenuVisible(item, -1, false);
    panelParts_->ShowUpperFascia(false);                                      // 4
    panelParts_->ShowGambrelMode(true);                                       // 5-7
    document::Document doc = Doc();                                           // 8
    roof::CalculateGambrelDimensions(doc, "Lower Span");
    roof::RedrawGambrelRezude(doc);                                           // 9
}

void frmDocument::mnuGambrelCustom_Click()
{
    document::DocumentState& s = state_;
    s.SetChecked(Mark::mnuGambrelCustom, true);                               // 1
    ShowMarks();
    // The raised wall support, once chosen in custom mode, stays chosen with its upper fascia
    // when custom mode is chosen again: a support is always marked, and it is the one the
    // rezudes are calculated with.
    const bool raised = s.Checked(Mark::mnuGambrelWallSupportRaised);
    if (!raised)                                                              // 2
        panelParts_->ShowUpperFascia(false);
    for (const char* item : kRaisedItems)                                     // 3
        SetMenuVisible(item, -1, true);
    panelParts_->ShowGambrelMode(false);                                      // 4-6
    RecalculateGambrel();                                                     // 7, 8
}

void frmDocument::mnuGambrelPurlins_Click()
{
    state_.SetChecked(Mark::mnuGambrelPurlins, true);                         // 1
    ShowMarks();
    panelParts_->ShowUpperFascia(false);                                      // 2
    SetPurlins(state_, true);                                                 // 3
    panelParts_->SetGambrelRidgeCaption("Purlins:");                          // 4
    RecalculateGambrel();                                                     // 5
}

void frmDocument::mnuGambrelWallSupport_Click()
{
    state_.SetChecked(Mark::mnuGambrelWallSupport, true);                     // 1
    ShowMarks();
    panelParts_->ShowUpperFascia(false);                                      // 2
    panelParts_->SetGambrelRidgeCaption("Ridge:");                            // 3
    SetPurlins(state_, false);                                                // 4
    RecalculateGambrel();                                                     // 5
}

void frmDocument::mnuGambrelWallSupportRaised_Click()
{
    state_.SetChecked(Mark::mnuGambrelWallSupportRaised, true);               // 1
    ShowMarks();
    panelParts_->ShowUpperFascia(true);                                       // 2
    // The first height every time; its click recalculates and redraws when the choice changes.
    panel_->FTUpperFascia().SetListIndex(0);
    panelParts_->SetGambrelRidgeCaption("Ridge:");                            // 3
    SetPurlins(state_, false);                                                // 4
    RecalculateGambrel();                                                     // 5
}

void frmDocument::GambrelCut(FasciaCut cut)
{
    MarkFasciaCut(cut);                                                       // 1, 2
    RecalculateGambrel();                                                     // 3
}

void frmDocument::mnuGambrelPlumb_Click() { GambrelCut(FasciaCut::Plumb); }
void frmDocument::mnuGambrelSquare_Click() { GambrelCut(FasciaCut::Square); }
void frmDocument::mnuGambrelLevel_Click() { GambrelCut(FasciaCut::Level); }
