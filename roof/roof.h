#pragma once
// The main window's calculation procedures, as functions over the document: what ties the
// roof type chosen to the two rezudes, the input fields and the view shown.
//
// Every one of them runs synchronously and nested, as the rezudes' Calculated events do:
// Rezude1_Calculated runs inside Rezude1's calculation, and may calculate Rezude2, whose
// handler then runs inside it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/document.h"
#include "figures/cut_faults.h"

namespace platform {
class StepRunner;
} // namespace platform

namespace views {
struct TabRow;
enum class RedrawTable : int8_t;
} // namespace views

namespace roof {

// Prepares Rezude1 and Rezude2 for the current roof type (member kinds, shared inputs, the
// family's calculation), sets the view tab captions and the help context. `loading` is true
// when the project loader calls (a dual slope roof then keeps the rear rezude it loaded, a
// gambrel the top rezude's fascia height).
// Does nothing before start-up is complete. A failing step is shown titled "CalculateRoof"
// and the next one runs.
void CalculateRoof(document::Document& doc, bool loading);

// Chooses the help topic of the current roof type into HelpTopic (roof/help_context.h); a
// roof type without one keeps the old topic and says "Unrecognized roof type!". Then gives
// the topic to the panel's fields and combos and to the drawing boxes, as what F1 opens.
void SetHelpContext(document::Document& doc);

// Lets another window run the view-tab switch handler, so the current view is redrawn.
// The handler gets a Cancel of its own: `cancel` is neither passed on nor changed.
void SwitchTab(document::Document& doc, int16_t& index, int16_t& oldTab, int16_t& newTab,
               int16_t& cancel);

// The switch handler of the tab strips VSTab (index 0 the view tabs, 1 the input pages).
// The input pages only bring the heel and seat lock marks into line with the input set shown.
// A view tab is recorded in m_CurrentTab, m_MetaFile plays into Picture1 (Design) or
// Picture3 (every other tab, cleared and fitted to its container), and the row of
// views::TabSwitchRows() for the roof type, Rezude1's member kind and the tab is carried out
// (the hip rows first set the hip-layout menus). OldTab and Cancel are not used: no switch
// is refused. An error ends the handler, shown titled "VSTab_Switch".
void VSTab_Switch(document::Document& doc, int16_t& index, int16_t& oldTab, int16_t& newTab,
                  int16_t& cancel);

// After the view tabs' captions were set (a roof type chosen, a hip end's slope changed): a
// strip whose tabs no longer reach the tab it showed (`shownBefore`) shows its last tab, a
// change it makes without a switch, as the captions are set before the roof is complete. That
// tab is then switched to as a click would switch to it, but for the focus, which stays: the
// drawings, the sheets and the exports read the tab the strip shows (m_CurrentTab). Nothing
// when the strip shows the tab it showed. An error is shown titled "VSTab_Switch". True when
// it switched.
bool ShowViewTabAfterCaptions(document::Document& doc, int shownBefore);

// One row of the switch table carried out: the steps before the view (spacing boxes shown,
// member types, the recalculation; a bay member row stops at once while a bay dimension is
// missing, and draws with the layout box's display flag off), the row's routine with its
// rezudes, and the steps after it (member type, focus rule unless `applyFocus` is off).
// Errors pass to the caller.
void RunTabRow(document::Document& doc, const views::TabRow& row, bool applyFocus = true);

// Gives the focus to slope entry `index`: LWSlope(index) while slopes are entered as rise over
// run, else cboDegrees(index). A control that cannot take it raises error 5.
void FocusSlopeEntry(document::Document& doc, int index);

// Redraws the view of the tab VSTab(0) shows by the window's redraw table (after a layout
// pass, after a cut button): through the switch, or the one routine the table names. Errors
// pass to the caller; the switch and the views report their own.
void RedrawView(document::Document& doc, views::RedrawTable table);

// The rezudes' Calculated handlers: write the results back into the fields, bring the second
// rezude up to date and redraw by views::CalculatedRows(). Failing steps are skipped.
void Rezude1_Calculated(document::Document& doc);
void Rezude2_Calculated(document::Document& doc);

// The tab shown, unless it is Design, drawn again through its row as the handlers draw it
// after a calculation (not while a print or an export holds the canvas, a project loads or a
// row runs); the focus stays. Failing steps go to `run`.
void DrawTabShown(document::Document& doc, platform::StepRunner& run);

// The first rezude's inputs in its fields, as its Calculated handler writes them, the heel and
// seat as the rezude holds them: for a roof that is not calculated (a bay whose dimensions
// are not all entered), whose fields would otherwise keep what was there before. Failing
// steps are skipped.
void ShowFirstRezude(document::Document& doc);
// A bay opened without its four dimensions: its locked heel or seat held as its field shows
// it, the other worked out from it, and the first rezude shown.
void ShowUncalculatedBay(document::Document& doc);

// Derives the missing one of the four bay dimensions (shown in the calculated look and
// recorded in m_BayDerivedField), checks them and calculates the bay: Rezude2's for the
// dutch hip (whose run is its projection), else Rezude1's. A bay not entered in full is held
// by its rezude as the fields show it. A dutch hip whose hips would cross gets two thirds of
// the main run as its dutch run and is calculated with it. A bay roof whose hips would cross,
// or whose dimension worked out is no bay's (a length of 0 or less, an angle outside 0 to
// 90), is refused and reset, its cause kept in m_BayNotBuilt and its rezude holding no bay;
// true when this run refused it so.
bool CalculateBayDimensions(document::Document& doc);

// The bay roof's first rezude worked out as the bay works it out, for every commit that changes
// its inputs (slope, overhang, lumber, heel or seat): a bay entered in full by CalculateBay,
// whose Calculated handler shows and draws it; one not yet entered its common's heel and seat
// only, shown in their fields, a locked one held as its field shows it. Never the general
// calculation, which would give the bay a square hip's figures and take its overhang away for
// a heel of 0.
void CalculateBayRoof(document::Document& doc);

// The bay field numbered as m_BayDerivedField numbers them (1 projection ... 4 angle) shown as
// the one worked out, in the calculated colour and italics and locked against typing, and
// recorded in m_BayDerivedField: a bay opened with all four shows its projection so (at 90
// degrees its back), the one a face, back or angle entered next works out again. Failing
// steps are skipped.
void ShowBayFieldWorkedOut(document::Document& doc, int16_t number);

// Keeps the gambrel consistent after the named input changed ("Lower Span", "Upper Span",
// "Lower Height", "Upper Height", "Lower Slope", "Upper Slope", "Heel", "Seat", "Rezude",
// "Overhang", "Fascia", "Ridge"; compared without case; any other name does nothing).
void CalculateGambrelDimensions(document::Document& doc, const std::string& changed);

// Why the gambrel that CalculateGambrelDimensions would work out of the panel as it stands,
// after the named input changed, is refused (document::GambrelFault, or a figure no one could
// cut that the gambrel standing holds none of, figures::CutFaults); empty when it is taken or
// the name is none of the twelve. Reads the fields and rezudes as the solver reads them and
// writes nothing, so a commit can refuse before it changes anything. Empty while a project
// loads: the loader judged the file whole before it applied anything.
std::string GambrelFault(document::Document& doc, const std::string& changed);
// The same for a project being loaded, once its roof is worked out: a height the file gives
// is judged as a typed one, by the gambrel's own rules (a project holding a figure no one can
// cut opens saying so).
std::string LoadedGambrelFault(document::Document& doc, const std::string& changed);
// The same for the regular gambrel the panel's span and overhang would give, whichever mode
// is chosen now; by the gambrel's own rules alone but where `cuts`.
std::string RegularGambrelFault(document::Document& doc, bool cuts = true);
// The same for the custom gambrel the panel's spans and slopes would give, whichever mode is
// chosen now.
std::string CustomGambrelFault(document::Document& doc);
// The same for the gambrel as it stands, were its breaks on purlins.
std::string PurlinsGambrelFault(document::Document& doc);
// The same were its breaks on walls: flush (no `upperFascia`) or raised by `upperFascia`.
std::string WallGambrelFault(document::Document& doc, std::optional<double> upperFascia);
// The same for the gambrel as it stands, were its ridge (on purlins, the purlins') `thickness`.
std::string RidgeGambrelFault(document::Document& doc, double thickness);

// The status line of an entry refused because the roof it would leave holds a figure no one can
// cut that the roof holds none of now (figures/cut_faults.h): the rule's reason, then that the
// `what` was not changed; empty when the entry is taken. `change` makes of copies of the roof's
// rezudes (and the blind valley's main slope) what the entry would; the second rezude then takes
// from the first what the roof's calculation has it take (the dutch end, the long valley).
// `mainSlopeInUse`, where given, is the blind valley's main rise in use, which its box no longer
// shows while a rise typed there is committed.
std::string CutRefusal(const document::Document& doc, const std::function<void(figures::RoofInputs&)>& change,
                       const char* what, std::optional<double> mainSlopeInUse = std::nullopt);
// The rule's reason alone.
std::string CutReason(const document::Document& doc, const std::function<void(figures::RoofInputs&)>& change,
                      std::optional<double> mainSlopeInUse = std::nullopt);

// The gambrel's redraw after its commands: the lower gambrel rezude (Rezude1) on the view tab
// "Gambrel Bottom" (1), the upper (Rezude2) on "Gambrel Top" (2), nothing on any other tab
// (the gambrel calculation draws the cross-section itself). Errors pass to the caller.
void RedrawGambrelRezude(document::Document& doc);

// The dutch hip's ledger command (menu "Ledger" 0, "No Ledger" 1, their popup twins and the
// panel's list cboLedger): marks the choice, moves cboLedger to it (whose click runs this
// command again, nested, once), gives the dutch rezude the main rezude's ridge thickness as
// its ledger (0 without a ledger), calculates Rezude1 and redraws the dutch rezude or
// centre-ledger tab. An error ends the command and goes to the caller.
void mnuDutchLedger_Click(document::Document& doc, int index);

} // namespace roof
