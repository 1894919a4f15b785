#pragma once
// InputPanel: the roof input panel of the main window. It builds the panel's controls as
// Qt widgets, as control arrays with their names and indexes (FtSpan(0..2), LWSlope(0..2),
// cboDegrees(0..2), Label(0..23), Spin(0..7), ...) at their design positions in twips (a
// pixel is 15 twips; input/twips_place.h reads them back), and runs the roof-type selection
// cboType_Click, which rebuilds the panel for the chosen roof (input/roof_type.cpp).
//
// The window hosts what the panel builds: the input tabs VSTab(1) with the two input pages
// Frame(0) ("Front Roof") and Frame(1) ("Rear Roof"), the bay dimension bar Toolbar1, and
// the toolbar's boxes (the ledger, upper-fascia and spacing pairs). What the selection
// changes in the window itself goes through input::PanelWindow. The routines outside the
// window reach the controls through Fields() (document::PanelFields).
//
// Each control's events are connected, directly, to the handler named after the control and
// the event (FtSpan_LostFocus, LWSlope_Click, Spin_SpinUp, ...); a control array's handler
// takes the index first. The handlers' bodies are in input/handlers_*.cpp. Moving the mouse
// over a control runs ShowHint with its name and index.
//
// A value or list position that the panel's code sets goes through SetAndRun
// (input/set_and_run.h), so the control's click handling runs nested, as the selection
// relies on.

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"

class QLabel;
class QPushButton;
class QWidget;
class CRezude;

namespace controls {
class LWCombo;
class MzrText;
} // namespace controls

namespace document {
struct DocumentState;
class PanelFields;
class TabStrip;
} // namespace document

namespace platform {
class Prompts;
class StepRunner;
} // namespace platform

namespace input {

class CheckBox;
class ComboBox;
class PanelFieldsImpl;
class PanelWindow;
class SpinButton;
class TabStrip;

enum class Lumber : int8_t; // the lumber combos (input/handlers_bay_lumber.cpp)

namespace commit {
struct LengthFaults;
}

class InputPanel : public QObject {
    Q_OBJECT
public:
    // The panel of the window whose state, prompts and window parts are given.
    InputPanel(document::DocumentState& state, platform::Prompts& prompts, PanelWindow& window);
    ~InputPanel() override;
    InputPanel(const InputPanel&) = delete;
    InputPanel& operator=(const InputPanel&) = delete;

    // The document the panel's routines work on: the window's state, these fields, the prompts.
    document::Document& doc() { return doc_; }
    // The controls as the routines outside the window see them.
    document::PanelFields& Fields();
    // The view tabs VSTab(0), which the window builds; until it gives them, VSTab(0) of the
    // fields raises error 91.
    void SetViewTabs(document::TabStrip* tabs);

    // ---- what the window hosts -----------------------------------------------------------------
    TabStrip& InputTabs() { return *vsTab1_; }      // VSTab(1)
    QWidget& Frame(int index);                      // 0 front page, 1 rear page
    QWidget& Toolbar1() { return *toolbar1_; }      // the bay dimension bar
    QLabel& txtLedger() { return *txtLedger_; }
    ComboBox& cboLedger() { return *cboLedger_; }
    QLabel& txtUpperFascia() { return *txtUpperFascia_; }
    ComboBox& FTUpperFascia() { return *ftUpperFascia_; }
    QLabel& txtSpacing() { return *txtSpacing_; }
    ComboBox& cboSpacing() { return *cboSpacing_; }

    // ---- the controls by name (an index outside an array raises error 9) ----------------------
    ComboBox& cboType() { return *cboType_; }
    QLabel& Label(int index);
    controls::MzrText& FtSpan(int index);
    controls::MzrText& FtOverhang(int index);
    controls::MzrText& FtHeel(int index);
    controls::MzrText& FtSeat(int index);
    controls::MzrText& FtRidge(int index);
    controls::MzrText& FtKneewall(int index);
    controls::MzrText& FtLastCommon() { return *ftLastCommon_; }
    controls::MzrText& FtProjection() { return *ftProjection_; }
    controls::MzrText& FtFace() { return *ftFace_; }
    controls::MzrText& FtBack() { return *ftBack_; }
    controls::MzrText& FtBayAngle() { return *ftBayAngle_; }
    QLabel& Text2(int index);                       // captions of the bay fields
    QPushButton& Command1() { return *command1_; }  // the bay fields' "&Reset"
    controls::LWCombo& LWSlope(int index);
    controls::LWCombo& LWRezude(int index);
    controls::LWCombo& LWFascia(int index);
    controls::LWCombo& LWRidge() { return *lwRidge_; }
    controls::LWCombo& LWHipVal() { return *lwHipVal_; }
    ComboBox& cboDegrees(int index);
    CheckBox& chkHeel(int index);
    CheckBox& chkSeat(int index);
    CheckBox& chkKneewall(int index);
    CheckBox& chkLastCommon() { return *chkLastCommon_; }
    CheckBox& chkUpperSlope() { return *gambrelLocks_[0]; }
    CheckBox& chkLowerSlope() { return *gambrelLocks_[1]; }
    CheckBox& chkUpperSpan() { return *gambrelLocks_[2]; }
    CheckBox& chkUpperHeight() { return *gambrelLocks_[3]; }
    CheckBox& chkLowerHeight() { return *gambrelLocks_[4]; }
    SpinButton& Spin(int index);

    // ---- roof-type selection (input/roof_type.cpp) ----------------------------------------------
    // The Click handler of cboType: rebuilds the panel for the chosen roof type and calculates.
    // A roof type that cannot be made of the run the panel holds (0) is not chosen: the list
    // goes back to the roof in use and the status line says why.
    bool RefuseRoofWithoutRun();
    void cboType_Click();

    // A text typed into a field and not committed yet (the focus still in the field, or in
    // the other box of its pair, whose own rule commits only on leaving the pair) is
    // committed now, as leaving the field would: what a command reads of the roof is then
    // what the panel shows. Run by every command that reads the roof. While a project loads
    // the edit is dropped instead (the loader rewrites every field).
    void CommitPendingEdit();

    // Every feet-inch field and two-value combo of the panel gets `topic` as the help topic
    // F1 opens in it (the property platform::kHelpContextProperty).
    void SetHelpContextID(int32_t topic);

    // What the controls hold as they stand: the texts and values of the fields and combos,
    // the lists' texts and positions, the check boxes' values and captions, the labels'
    // captions, with the look the program gives them (enabled, a value's calculated colour,
    // italics, locked). The step returned puts it back so, running no handler. Which controls
    // show and where is their roof type's, which its selection gives.
    std::function<void()> KeepValues();

    // ---- start-up steps of the window -------------------------------------------------------------
    // Back and text colour of the input controls (not the toolbar's captions and lists).
    void ColorInputControls(int32_t back, int32_t fore);
    // VSTab(1) offers the first input page only.
    void PrepareInputTabs();
    void SelectRoofType(int index);                 // cboType.ListIndex, its Click runs
    // Position 0 of LWSlope(0), LWSlope(1), cboDegrees(0) and cboDegrees(1), each Click
    // running; the lists of the active entry mode last.
    void SelectFirstSlopes(bool degreesMode);
    void SelectLedger(int index);                   // cboLedger.ListIndex, its Click runs
    void AlignRidgeFields();                        // FtRidge(i).Left := FtSpan(0).Left
    // Both kneewall fields and the last-common field in their unchecked look.
    void ShowOptionalFieldsUnchecked();
    // Both kneewall boxes cleared and their fields shown unchecked, no handler run.
    void ClearKneewalls();
    void PlaceDegreeLists();                        // cboDegrees(i).Left := 1290
    // The slope boxes of the entry mode: the degree lists in degrees mode, else the rise/run
    // combos; index 1 and 2 only where either box of the pair is shown.
    void ShowSlopeEntry(bool degreesMode);
    // Each slope pair shown whose rise is held other than its box shows it (in full, where an
    // angle gave it) committed as the box shows it: the Rise over Run command's slopes.
    void TakeSlopesAsShown();
    // The rises the slope pairs hold taken as those in use, which a refused slope gives way to
    // (a project opened: the blind valley's main roof has no rezude that holds its rise).
    void TakeRisesInUse();

    // ---- the window's unit switch and gambrel commands ---------------------------------------------
    // Every feet-inch field and two-value combo of the panel (the bay bar's included) takes the
    // units, base units and decimal places (controls::MzrUnits, controls::BaseUnit); then the
    // three slope combos and the bay angle take `slopeUnits`. No text is rewritten: each shows
    // the new units when its value is next written.
    void SetFieldUnits(int units, int baseUnits, int decimalPlaces, int slopeUnits);
    // The gambrel panel of a mode. Regular: the spin buttons of the upper span, upper height and
    // lower height hidden, the lower span's shown; the upper and lower slope boxes (LWSlope and
    // cboDegrees 0 and 2) locked; the five lock boxes disabled, shown and ticked. Custom: the
    // four spin buttons shown, the slope boxes editable, the lock boxes enabled, hidden and
    // cleared. The boxes' changes run their click handling, which leaves the other boxes alone.
    void ShowGambrelMode(bool regular);

    // ---- handlers (bodies in input/handlers_*.cpp; Index is the control-array index) -------------
    // Runs, overhangs, heel and seat, spin buttons, slopes and degrees.
    void FtSpan_LostFocus(int Index);
    void FtSpan_KeyPress(int Index, int& KeyAscii);
    void FtSpan_MouseDown(int Index, int& Button, int& Shift, float& X, float& Y);
    void FtSpan_GotFocus(int Index);
    void FtOverhang_LostFocus(int Index);
    void FtOverhang_KeyPress(int Index, int& KeyAscii);
    void FtOverhang_MouseDown(int Index, int& Button, int& Shift, float& X, float& Y);
    void FtHeel_LostFocus(int Index);
    void FtHeel_Click(int Index);
    void FtSeat_LostFocus(int Index);
    void FtSeat_Click(int Index);
    void chkHeel_Click(int Index);
    void chkSeat_Click(int Index);
    void Spin_SpinUp(int Index);
    void Spin_SpinDown(int Index);
    void LWSlope_Click(int Index);
    void LWSlope_LostFocus(int Index);
    void LWSlope_KeyPress(int Index, int& KeyAscii);
    void LWSlope_GotFocus(int Index);
    void cboDegrees_Click(int Index);
    void cboDegrees_LostFocus(int Index);
    void cboDegrees_KeyPress(int Index, int& KeyAscii);
    // Bay fields, ridge and gambrel heights, kneewall, last common, lumber, spacing, ledger,
    // upper fascia, gambrel lock boxes and hints.
    void FtProjection_GotFocus();
    void FtProjection_LostFocus();
    void FtProjection_Click();
    void FtProjection_MouseDown(int& Button, int& Shift, float& X, float& Y);
    void FtFace_GotFocus();
    void FtFace_LostFocus();
    void FtFace_Click();
    void FtFace_MouseDown(int& Button, int& Shift, float& X, float& Y);
    void FtBack_GotFocus();
    void FtBack_LostFocus();
    void FtBack_Click();
    void FtBack_MouseDown(int& Button, int& Shift, float& X, float& Y);
    void FtBayAngle_GotFocus();
    void FtBayAngle_LostFocus();
    void FtBayAngle_Click();
    void FtBayAngle_MouseDown(int& Button, int& Shift, float& X, float& Y);
    void Command1_Click();
    void FtRidge_LostFocus(int Index);
    void FtRidge_MouseDown(int Index, int& Button, int& Shift, float& X, float& Y);
    void FtRidge_GotFocus(int Index);
    void FtKneewall_LostFocus(int Index);
    void FtKneewall_KeyPress(int Index, int& KeyAscii);
    void chkKneewall_Click(int Index);
    void FtLastCommon_LostFocus();
    void FtLastCommon_KeyPress(int& KeyAscii);
    void chkLastCommon_Click();
    void chkUpperSlope_Click();
    void chkLowerSlope_Click();
    void chkUpperSpan_Click();
    void chkUpperHeight_Click();
    void chkLowerHeight_Click();
    void LWRezude_Click(int Index);
    void LWRezude_LostFocus(int Index);
    void LWRezude_KeyPress(int Index, int& KeyAscii);
    void LWFascia_Click(int Index);
    void LWFascia_LostFocus(int Index);
    void LWFascia_KeyPress(int Index, int& KeyAscii);
    void LWRidge_Click();
    void LWRidge_LostFocus();
    void LWRidge_KeyPress(int& KeyAscii);
    void LWHipVal_Click();
    void LWHipVal_LostFocus();
    void LWHipVal_KeyPress(int& KeyAscii);
    void cboSpacing_Click();
    void cboSpacing_LostFocus();
    void cboSpacing_KeyPress(int& KeyAscii);
    void cboLedger_Click();
    void FTUpperFascia_Click();
    void FTUpperFascia_LostFocus();
    void FTUpperFascia_KeyPress(int& KeyAscii);
    // The mouse moved over a control: `control` is its name ("FtSpan", "Spin", "Command1"),
    // `index` its index in its array, -1 for a single control.
    void ShowHint(std::string_view control, int index);
    // After an entry or a command taken: where the status line still says what figure of the
    // roof no one can cut (figures::CutNotice), it says the roof's fault as it stands now, its
    // bound worked out again, or nothing once the roof holds none.
    void RefreshCutNotice();
    // Where the roof holds a figure no one can cut (a roof type chosen, a unit switch, over what
    // the panel held), the status line says which and what to change; else a notice standing
    // there goes.
    void ShowCutNotice();

private:
    void BuildFrontPage();
    void BuildRearPage();
    void BuildBayBar();
    void BuildToolbarBoxes();
    void PlaceDesign();
    void ConnectEvents();
    struct Wiring;
    void ConnectSlopes(const Wiring& w);
    void ConnectLengths(const Wiring& w);
    void ConnectSpinsAndLocks(const Wiring& w);
    void ConnectBayFields(const Wiring& w);
    void ConnectLists(const Wiring& w);

    // The steps of cboType_Click (input/roof_type.cpp): what the roof type in use leaves
    // behind undone, the new type taken with its pages and toolbar button, the rows every
    // roof type shows, then its own layout block.
    void LeaveRoofTypeInUse();
    void TakeRoofTypeOf(const QString& text);
    void ShowCommonRows(const QString& text);
    void RunLayoutBlock(const QString& text);
    void PlaceBayBarHidden();
    void MoveDownLabelLoops();
    void UnequalSpanValleyLayout();
    void BayLayout();
    void DutchHipLayout();
    void OctagonLayout();
    void HipLayout();
    void BlindValleyLayout();
    void GambrelLayout();
    void StandardLayout();
    void CopySlopePosition();                       // step C
    void ShowSlopeBoxOfIndex2();                    // step S
    void EndLayout();                               // Form_Resize, then Picture1 cleared

    // Steps of the handlers (input/handlers_*.cpp).
    // The bay field numbered as m_BayDerivedField numbers it (1 projection ... 4 angle).
    controls::MzrText& BayField(int number);
    void ShowBayFieldsEmpty();                      // empty, editable, in the normal look
    static void HoldNoBay(CRezude& carrier);        // all four bay dimensions 0: no bay saved
    void ShowKneewallsUnchecked();                  // grey and disabled with their captions
    void ShowDesignTab();
    void CommitBayField(int number);
    void EnterTheFieldWorkedOut(int number);
    void ReleaseDerivedBayField(int number);
    void DrawBayKeyDiagram();
    // The status line of a bay refused because its hips would cross, and taking it off.
    static std::string BayRefusal(const std::string& cause);
    void TakeOffBayRefusal(const std::string& cause);
    // The steps of a lumber size's commit: the combo of the kind and index; the sizes refused
    // (typed wrong, beyond the field's rule, a gambrel ridge that leaves a rezude no run), the
    // combo showing the rezude's sizes again, true when refused; the sizes taken into the
    // rezude and shown as it took them.
    controls::LWCombo& LumberCombo(Lumber kind, int index);
    void CommitLumber(Lumber kind, int index);
    bool RefuseLumber(Lumber kind, controls::LWCombo& combo, const CRezude& r);
    void TakeLumber(Lumber kind, controls::LWCombo& combo, CRezude& r);
    // The first rezude calculated as its roof type needs after a lumber size it took.
    void CalculateAfterLumber(Lumber kind, CRezude& r);
    void RefuseUpperFascia(float depth, const std::string& reason);
    // The steps of a spacing's commit: the spacing its box shows, or none where it is refused
    // (the box back at the spacing it had, the reason shown); taken by both rezudes and kept
    // for the unit system; the octagon and the hip layout drawn again where they show.
    std::optional<float> SpacingAsShown();
    void TakeSpacing(float spacing);
    void DrawSpacingViews();
    // The upper fascia's box brought down to the rezude's depth where it shows a height above
    // it (each as its box shows it).
    void KeepUpperFasciaWithin(float depth);
    // The steps of a ridge length's or gambrel height's commit (FtRidge_LostFocus) once its
    // value meets the field's rule: the refusal of a value, the field showing the value in
    // use; a gambrel height, which works the gambrel out again; a blind valley's ridge
    // length, which works the main slope and the other ridge length out, when the addition
    // rises to its ridge.
    void RefuseRidge(int Index, const char* reason);
    void CommitGambrelHeight(int Index, bool edited);
    void CommitBlindValleyRidge(int Index);
    bool AdditionRisesToRidge(int Index, float span, float slope, float thickness);
    void GambrelLockClick(CheckBox& box);
    // After a kneewall or last-common box changed: the field when it is enabled, else the
    // main slope entry of the page shown.
    void FocusFieldOrSlope(controls::MzrText& field);
    void CommitKneewall(int index);

    // ---- the commits' shared steps (input/handlers_slope.cpp, input/handlers_slope_run.cpp) ----
    // The three ways a slope box commits: leaving it, a list row, Enter (or Tab).
    enum class SlopeCommit : int8_t { LostFocus, Click, Enter };
    // `asShown`: the rise as the box shows it, also where it shows the rise in use.
    void CommitSlope(int Index, SlopeCommit variant, bool asShown = false);
    void WriteSlope(platform::StepRunner& run, int Index, SlopeCommit variant);
    // The degree list's commit: by a list row or Enter (`click`), or on leaving it. `angle`
    // is the angle as the commit stores it.
    void CommitDegrees(int Index, bool click);
    void WriteDegrees(platform::StepRunner& run, int Index, bool click, double angle);
    // The angle the rezudes use for the slope of the index; a refused angle shows it again.
    float AngleInUse(int Index) const;
    void RefuseAngle(int Index, const char* message);
    // Brings the pair to the unit run; false (and the slope in use shown again) for a run of 0.
    bool NormaliseRun(int Index);
    // A percent sign in either box of the pair, as typed where given (the box shows its value
    // again without the sign once left): the rise is that percentage of the unit run.
    bool PercentEntry(int Index, const std::optional<QString>& typedRise = std::nullopt,
                      const std::optional<QString>& typedRun = std::nullopt);
    // The rise of a slope box: a text typed as the box shows it, read again; a rise the box
    // holds behind the text it shows for it (in full, where an angle gave it) as it is held.
    // A commit run twice, and the comparison of two rises, see the same numbers.
    double RiseShown(int Index);
    // A key going down in a slope box: a percentage typed is taken before Enter moves on.
    void LWSlope_KeyDown(int Index, int& KeyCode, int& Shift);
    // The rise the rezudes use for the slope of the index (what a refused commit keeps).
    double RiseInUse(int Index) const;
    // True where the rise committed is the hip's main slope in use and the end has its own.
    bool HipEndKeptFromMainSlope(int Index, double rise) const;
    void RefuseSlope(int Index, const char* message);
    // The hip's main slope committed: a regular hip whose end takes the main slope;
    // `copyPair` gives LWSlope(2) the pair of LWSlope(0), `degreesCommit` the second rezude
    // the slope too (the degree commit's steps).
    void MakeRegularHip(platform::StepRunner& run, bool copyPair, bool degreesCommit);
    // The hip end committed with a slope of its own, or with the main slope. The default
    // distance to the last common follows, unless `keepCheckedLastCommon` and the user's own
    // distance counts (chkLastCommon set).
    void BastardHipEnd(platform::StepRunner& run, bool setOverhangsFlag, bool keepCheckedLastCommon);
    void RegularHipEnd(platform::StepRunner& run, bool heelFirst, bool keepCheckedLastCommon);
    // A ticked distance to the last common outside a regular hip end's run and one spacing
    // beyond it (a bastard hip end's shorter run, or the run or spacing since, left it there)
    // is taken to the run as its field's commit takes it: before the calculation, whose plan
    // and layout read it.
    void KeepLastCommonPastHipEnd(platform::StepRunner& run);
    // A ticked distance outside the calculated hip end's run and one spacing beyond, taken to
    // that run; true where it was.
    bool LastCommonTakenToHipEndRun(platform::StepRunner& run);
    // The hip's "Make Overhangs Equal" menu items and their separators.
    void ShowOverhangsEqualMenus(platform::StepRunner& run, bool visible);
    // The view tabs of a hip and its plan, after a slope commit.
    void HipTabsAndPlan(platform::StepRunner& run, bool ownHipEndSlope);
    // The hip as its two rises have it: the bastard hip (adjusted to equal overhangs when the
    // menu says so) or the regular one; with `setOverhangsFlag` the rezude's OverhangsEqual
    // follows the menu first.
    void CalculateHip(platform::StepRunner& run, bool bastard, bool setOverhangsFlag);
    // The hip end's rise differs from the main roof's as the boxes show them, once each box
    // has taken the rise its text shows (document::HipEndShowsMainSlope).
    bool HipEndHasOwnSlope();
    // FtLastCommon := the default distance to the last common rezude; refused, with a
    // message, while the hip end has no slope.
    void WriteLastCommonDefault(platform::StepRunner& run);
    // A length field's value in use: taken when the field gains the focus and, for the runs and
    // overhangs, after every commit they pass; a refused value goes back to it, and the status
    // line says why.
    void RememberInUse(controls::MzrText& field);
    void RememberRunsAndOverhangs();
    bool Refuse(controls::MzrText& field, const char* message);
    // The steps of a run's commit (FtSpan_LostFocus) after its text is read: why the run's
    // value is refused whatever the roof gives (negative, or 0 where the roof divides by it);
    // whether the field, not edited, still shows the run the roof worked out (the octagon's
    // two runs, the custom gambrel's lower span), or holds the gambrel's lower span in use
    // typed again, which it keeps; why the roof the run gives
    // is refused (its jacks, its gambrel); the roof calculated with the run taken. A refusal
    // is its status line, empty when the run is taken.
    std::string RunValueRefusal(int Index, double run) const;
    bool RunLeftAsWorkedOut(int Index, bool edited);
    std::string RunRoofRefusal(int Index, double run);
    void CalculateRun(int Index);
    // What the user typed into a length field (its text at the last change while it had the
    // focus): the field rewrites its text before it reports that it was left.
    std::map<const controls::MzrText*, QString> typed_;
    // The same for the lumber and slope combos, by combo and side (0 the thickness or rise, 1
    // the depth or run).
    std::map<std::pair<const controls::LWCombo*, int>, QString> typedSizes_;
    // What was typed into a combo's side since its last commit, taken off the record.
    std::optional<QString> TakeTyped(const controls::LWCombo& combo, int side);
    // The length fields the user has edited since they got the focus.
    std::set<const controls::MzrText*> edited_;
    // Refuses, as Refuse does, a length the field read from a text that is no length, took
    // with a comma the user meant as the decimal point, or that a rezude cannot hold to the
    // field's precision. True when it was refused.
    bool RefuseMistyped(controls::MzrText& field, const commit::LengthFaults& faults);
    void StepField(int Index, bool up);
    // The heel and the seat with their lock boxes, one the mirror of the other.
    enum class Lock : int8_t { Heel, Seat };
    void LockClick(Lock lock, int Index);
    void CommitLocked(Lock lock, int Index);
    void TakeLocked(platform::StepRunner& run, Lock lock, int Index);
    void ClickIntoLocked(Lock lock, int Index);
    // The last step of the lock and spin handlers: the drawing box is repainted.
    void Picture1Done();
    // The status line's refusal, given for the field whose entry is being committed.
    void ShowStatus(const char* text);
    // The entry of one field committed: while it lives, a refusal shown is that field's. A new
    // entry of the field takes its earlier refusal off the status line (where it still stands):
    // a value taken replaces it, and so does a refusal of the new entry (a message box, or the
    // status line again). The value the refusal gave back, committed again as the focus moves
    // on, is no new entry. The two views of a slope, its pair and its degree list, are one
    // field.
    class FieldEntry {
    public:
        FieldEntry(InputPanel& panel, const QObject& field);
        ~FieldEntry();
        FieldEntry(const FieldEntry&) = delete;
        FieldEntry& operator=(const FieldEntry&) = delete;

    private:
        InputPanel& panel_;
        const QObject* outer_;
    };
    // The refusal on the status line, the field it was given for and what the field showed
    // once the refused entry was over.
    struct StandingRefusal {
        const QObject* field = nullptr;
        std::string text;
        std::optional<QString> givenBack;
    };
    // What a field shows (both boxes of a pair; a slope's degrees too), to tell a new entry.
    QString EntryText(const QObject& field) const;
    std::optional<StandingRefusal> refusal_;
    // The cut notice the panel put on the status line, while it stands there.
    std::string cutNotice_;
    const QObject* entering_ = nullptr;
    // A lock box ticked turns its set's other lock off on the way: that is no lock taken off.
    bool switchingLock_ = false;
    // The run and overhang fields' right click reaches the panel only, their values in use
    // are kept; a percentage typed into a slope box is taken on Enter.
    void SetUpCommitFields();

    struct InUse {
        double value = 0;
        bool empty = false; // the field showed no text
    };
    std::map<const controls::MzrText*, InUse> inUse_;
    std::array<double, 3> acceptedRise_{};
    // The control a person typed into since it last lost the focus, and the leaving that
    // commits it (its LostFocus, as connected by ConnectEvents).
    void TrackPendingEdits();
    QObject* editedControl_ = nullptr;
    std::function<void()> leaveEdited_;

    document::DocumentState& state_;
    platform::Prompts& prompts_;
    PanelWindow& window_;
    std::unique_ptr<PanelFieldsImpl> fields_;
    document::Document doc_;

    QWidget* holder_ = nullptr;   // owns the widgets until the window takes them
    TabStrip* vsTab1_ = nullptr;
    std::array<QWidget*, 2> frame_{};
    QWidget* toolbar1_ = nullptr;
    ComboBox* cboType_ = nullptr;
    std::array<QLabel*, 24> label_{};
    std::array<controls::MzrText*, 3> ftSpan_{};
    std::array<controls::MzrText*, 2> ftOverhang_{}, ftHeel_{}, ftSeat_{}, ftRidge_{}, ftKneewall_{};
    controls::MzrText* ftLastCommon_ = nullptr;
    controls::MzrText* ftProjection_ = nullptr;
    controls::MzrText* ftFace_ = nullptr;
    controls::MzrText* ftBack_ = nullptr;
    controls::MzrText* ftBayAngle_ = nullptr;
    std::array<QLabel*, 4> text2_{};
    QPushButton* command1_ = nullptr;
    std::array<controls::LWCombo*, 3> lwSlope_{};
    std::array<controls::LWCombo*, 2> lwRezude_{}, lwFascia_{};
    controls::LWCombo* lwRidge_ = nullptr;
    controls::LWCombo* lwHipVal_ = nullptr;
    std::array<ComboBox*, 3> cboDegrees_{};
    std::array<CheckBox*, 2> chkHeel_{}, chkSeat_{}, chkKneewall_{};
    CheckBox* chkLastCommon_ = nullptr;
    std::array<CheckBox*, 5> gambrelLocks_{};
    std::array<SpinButton*, 8> spin_{};
    QLabel* txtLedger_ = nullptr;
    ComboBox* cboLedger_ = nullptr;
    QLabel* txtUpperFascia_ = nullptr;
    ComboBox* ftUpperFascia_ = nullptr;
    QLabel* txtSpacing_ = nullptr;
    ComboBox* cboSpacing_ = nullptr;

    // The texts a refused entry gives back: what the box showed when it took the focus or
    // after its last accepted commit.
    QString upperFasciaKept_;
    QString spacingKept_;
    // The ridge lengths as shown when their fields took the focus: a length left as it was
    // is no new entry to be told about.
    std::array<QString, 2> ridgeOnEntry_;
};

} // namespace input
