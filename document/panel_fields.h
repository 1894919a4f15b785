#pragma once
// PanelFields: the input panel's controls as the routines outside the window see them (the
// views, sheets, exports, the solvers and the Calculated handlers). Each control is reached
// by its name and index, and offers the members those routines read or write, named as the
// controls name them:
//
//   panel.FtSpan(0).Value()            the main run, in base units
//   panel.FtLastCommon().Text()        the distance as the field shows it
//   panel.LWSlope(2).LeftValue()       the hip-end rise
//   panel.cboDegrees(2).Text()
//   panel.chkLastCommon().Value()      0, 1 or 2
//   panel.VSTab(0).CurrentTab()        the view tab shown
//
// The input panel (input/) implements it over its widgets; MemoryPanelFields is a plain one
// in memory for tests and for the window until the panel exists. Nothing here needs a
// widget.
//
// Setting a value or a text raises no event the window handles. Setting a list position or
// a check box value from code runs the control's click handling, as a user's choice does
// (in the panel; the fake only keeps the value). An index outside a control array raises
// error 9, "Subscript out of range".

#include <cstdint>
#include <string>

namespace document {

// A feet-inch field (MzrText). Value is the length in the base unit (inches, or millimetres
// in metric mode; the bay angle field holds degrees); 0 means not entered.
class LengthField {
public:
    virtual ~LengthField() = default;

    virtual double Value() const = 0;
    // Shows the value in the field's format and reads it back, so Value carries the
    // display rounding.
    virtual void SetValue(double value) = 0;
    // The value SetValue would leave in Value (the display rounding), without setting it.
    virtual double ShownValue(double value) const = 0;
    // The text as shown.
    virtual std::string Text() const = 0;
    // A plain number is read as base units and shown in the field's format; any other
    // text is shown as given. Value is read from the text at once.
    virtual void SetText(const std::string& text) = 0;

    // The look of a value the program calculated into the field (the bay solver's derived
    // field): the calculated colour, italics and locked against typing.
    virtual int32_t ForeColor() const = 0;
    virtual void SetForeColor(int32_t color) = 0;
    virtual bool FontItalic() const = 0;
    virtual void SetFontItalic(bool on) = 0;
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool on) = 0;
    // Gives the control the keyboard focus; a control that cannot take it (hidden or
    // disabled) raises error 5, "Invalid procedure call or argument".
    virtual void SetFocus() = 0;
};

// A two-value combo (LWCombo): a slope (rise left, run right) or a lumber size (thickness
// left, depth right).
class PairField {
public:
    virtual ~PairField() = default;

    virtual double LeftValue() const = 0;
    virtual void SetLeftValue(double value) = 0;   // the left box shows it
    // The value the left box reads back from its text after showing `value` (the display
    // rounding), without setting it.
    virtual double LeftShownValue(double value) const = 0;
    // The text the left box shows `value` as, without setting it.
    virtual std::string LeftTextOf(double value) const = 0;
    virtual double RightValue() const = 0;
    virtual void SetRightValue(double value) = 0;
    virtual std::string LeftText() const = 0;
    virtual void SetLeftText(const std::string& text) = 0; // LeftValue is read from it
    virtual std::string RightText() const = 0;
    virtual void SetRightText(const std::string& text) = 0;
    // Position in the drop-down list, -1 for none; setting it runs the Click handling.
    virtual int ListIndex() const = 0;
    virtual void SetListIndex(int index) = 0;
    // Whether a row of the drop-down list gives the left box `value` (a slope list's row of
    // that rise).
    virtual bool HasRowOfLeftValue(double value) const = 0;
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool on) = 0;
    // A disabled combo takes no input (the fascia combos under a square or level cut).
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool on) = 0;
    // Gives the control the keyboard focus; a control that cannot take it (hidden or
    // disabled) raises error 5, "Invalid procedure call or argument".
    virtual void SetFocus() = 0;
};

// A plain combo box (cboDegrees, cboSpacing, cboLedger, FTUpperFascia).
class ListField {
public:
    virtual ~ListField() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Position in the list, -1 for none; setting it shows that entry and runs the Click
    // handling.
    virtual int ListIndex() const = 0;
    virtual void SetListIndex(int index) = 0;
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool on) = 0;
    // Gives the control the keyboard focus; a control that cannot take it (hidden or
    // disabled) raises error 5, "Invalid procedure call or argument".
    virtual void SetFocus() = 0;
};

// A check box: Value 0 clear, 1 checked, 2 grey. Setting a different value runs the click
// handling.
class CheckField {
public:
    virtual ~CheckField() = default;

    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
};

// A tab strip (VSTab): VSTab(0) the view tabs, VSTab(1) the input tabs "Front Roof|Rear
// Roof". The caption holds one tab per bar-separated part ("Design|Rezude").
class TabStrip {
public:
    virtual ~TabStrip() = default;

    // The tab shown, from 0.
    virtual int CurrentTab() const = 0;
    // Shows the tab; in the window this runs the switch handler as a user's choice does.
    virtual void SetCurrentTab(int tab) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

class PanelFields {
public:
    virtual ~PanelFields() = default;

    // ---- feet-inch fields ------------------------------------------------------------------
    // Runs: 0 the main run (gambrel: the lower span), 1 the rear rezude of a dual slope roof,
    // 2 the third run (dutch run, octagon hip run, long valley run, gambrel upper span).
    virtual LengthField& FtSpan(int index) = 0;
    // Index 0 the first rezude, 1 the rear rezude of a dual slope roof (likewise below).
    virtual LengthField& FtOverhang(int index) = 0;
    virtual LengthField& FtHeel(int index) = 0;
    virtual LengthField& FtSeat(int index) = 0;
    // Gambrel: 0 the upper height, 1 the lower height. Blind valley: 0 the theoretical,
    // 1 the actual ridge.
    virtual LengthField& FtRidge(int index) = 0;
    virtual LengthField& FtKneewall(int index) = 0;
    // Distance to the last common rezude of a hip roof.
    virtual LengthField& FtLastCommon() = 0;
    // The four bay dimensions: projection, width at the face, width at the back, side-wall
    // angle in degrees.
    virtual LengthField& FtProjection() = 0;
    virtual LengthField& FtFace() = 0;
    virtual LengthField& FtBack() = 0;
    virtual LengthField& FtBayAngle() = 0;

    // ---- two-value combos ------------------------------------------------------------------
    // Slopes: 0 the main slope (gambrel: upper; blind valley: the addition), 1 the rear
    // rezude's slope, 2 the hip-end slope (gambrel: lower; blind valley: the main roof).
    virtual PairField& LWSlope(int index) = 0;
    virtual PairField& LWRezude(int index) = 0;   // rezude lumber, 0 and 1
    virtual PairField& LWFascia(int index) = 0;   // fascia lumber, 0 and 1
    virtual PairField& LWRidge() = 0;             // ridge board (gambrel purlins, bay ledger)
    virtual PairField& LWHipVal() = 0;            // hip or valley lumber

    // ---- plain combo boxes -----------------------------------------------------------------
    virtual ListField& cboDegrees(int index) = 0; // the three slopes in degrees, 0 to 2
    virtual ListField& cboSpacing() = 0;          // rezude spacing as shown ("16\"", "400 mm")
    virtual ListField& cboLedger() = 0;           // dutch hip: 0 ledger, 1 no ledger
    virtual ListField& FTUpperFascia() = 0;       // gambrel upper fascia height, a feet-inch text

    // ---- check boxes -----------------------------------------------------------------------
    virtual CheckField& chkLastCommon() = 0;
    virtual CheckField& chkHeel(int index) = 0;     // 0 and 1, the input sets
    virtual CheckField& chkSeat(int index) = 0;
    virtual CheckField& chkKneewall(int index) = 0;
    // The gambrel's five lock boxes.
    virtual CheckField& chkUpperSlope() = 0;
    virtual CheckField& chkLowerSlope() = 0;
    virtual CheckField& chkUpperSpan() = 0;
    virtual CheckField& chkUpperHeight() = 0;
    virtual CheckField& chkLowerHeight() = 0;

    // ---- tabs and handlers -----------------------------------------------------------------
    virtual TabStrip& VSTab(int index) = 0;       // 0 view tabs, 1 input tabs
    // The bay fields' "&Reset" button: empties the four bay fields in their normal look,
    // sets m_BayDerivedField to 0 and draws the bay key diagram.
    virtual void Command1_Click() = 0;
    // Repaints the panel after a write-back (VSElastic(1).Refresh).
    virtual void Refresh() = 0;
    // Gives every feet-inch field and two-value combo of the panel `topic` as its help
    // context (their HelpContextID: what F1 in them opens).
    virtual void SetHelpContextID(int32_t topic) = 0;
};

} // namespace document
