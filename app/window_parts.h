#pragma once
// What start-up and shut-down ask of the parts of the main window that other subsystems
// build, one small interface per subsystem, so that each lands in its own seam:
//
//   DialogParts       the splash, disclaimer, tip, About, increment and Options dialogs
//                     (app/program_dialogs.h has the program's own)
//   PanelParts        the input panel: its lists, colours, first selections and start-up look
//   CalculationParts  the window's calculation procedures: the Calculated handlers, help contexts
//   DrawingParts      the drawing objects, the drawing boxes and the first view
//   FrameParts        the recent-file list, the toolbar and the panel container
//
// Each call does nothing here; the subsystem that lands overrides it and hands its object to
// the window through app::DocumentEnvironment. The input fields themselves are reached through
// document::PanelFields.
//
// The lists are the exception: the stand-in panel parts keep the filled lists in stand-ins
// of their own (StoredList), so the list procedures run for real without the panel; the
// panel's own parts (app/input_panel_parts.h) give its combos.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/lists.h"
#include "platform/help.h"

class QAction;
class QComboBox;
class QWidget;

namespace dialogs {
struct OptionsServices;
}

namespace document {
struct DocumentState;
}

namespace app {

class MRU;

// The dynamic property of a widget's help topic (platform/help.h).
inline constexpr const char* kHelpContextProperty = platform::kHelpContextProperty;

// A list that keeps its entries: the stand-in for a combo of the input panel.
class StoredList final : public engine::ListTarget {
public:
    void Clear() override { items.clear(); }
    void RemoveItem(int index) override;
    void AddItem(const std::string& item) override { items.push_back(item); }
    std::vector<std::string> items;
};

class DialogParts {
public:
    virtual ~DialogParts() = default;
    virtual void ShowSplash() {}                 // modal; closes itself
    virtual void ShowDisclaimer() {}             // modal
    virtual void ShowTip() {}                    // does not wait; an open one is only shown again
    virtual void UnloadTip() {}                  // at shut-down, if loaded
    virtual void ShowAbout(QWidget* /*owner*/) {}                  // modal
    // Modal; edits g_increment in imperial mode, g_metricincrement in metric mode.
    virtual void ShowIncrement(QWidget* /*owner*/, document::DocumentState&) {}
    // Modal; opened on the tab at `tab` (1 to 4), or on the first page for 0.
    virtual void ShowOptions(QWidget* /*owner*/, const dialogs::OptionsServices& /*services*/, int /*tab*/) {}
};

// The units of the panel's feet-inch fields and two-value combos in one unit system
// (controls::MzrUnits and controls::BaseUnit codes).
struct FieldUnits {
    int units;
    int baseUnits;
    int decimalPlaces;
    int slopeUnits; // the three slope combos and the bay angle
};

class PanelParts {
public:
    PanelParts();
    virtual ~PanelParts() = default;

    // Back and text colour of the input controls (text boxes, combos, feet-inch boxes and
    // two-value combos but the toolbar's captions and lists).
    virtual void ColorInputControls(int32_t /*back*/, int32_t /*fore*/) {}
    // VSTab(1) shows the first input page only, and takes the height of SSPanel1(1).
    virtual void PrepareInputTabs() {}
    virtual engine::LumberCombos LumberCombos();
    virtual engine::SlopeCombos SlopeCombos();
    virtual engine::DegreeCombos DegreeCombos();
    // The degree lists' new entries held back and put in at once when released.
    virtual void HoldDegreeLists(bool /*held*/) {}
    virtual void SelectRoofType(int /*index*/) {}          // cboType.ListIndex
    // Index 0 of LWSlope(0), LWSlope(1), cboDegrees(0), cboDegrees(1); the lists of the active
    // entry mode last.
    virtual void SelectFirstSlopes(bool /*degreesMode*/) {}
    virtual void SelectLedger(int /*index*/) {}            // cboLedger.ListIndex
    virtual void AlignRidgeFields() {}                     // FtRidge(i).Left := FtSpan(0).Left
    // The optional fields in their unchecked look: both kneewall fields (whose texts start-up
    // has set) grey and disabled with their captions, the last-common field grey.
    virtual void ShowOptionalFieldsUnchecked() {}
    virtual void PlaceDegreeLists() {}                     // cboDegrees(i).Left := 1290 twips
    // The slope boxes of the entry mode (the Rise over Run and Degrees commands): the degree
    // lists in degrees mode, else the rise/run combos.
    virtual void ShowSlopeEntry(bool /*degreesMode*/) {}
    // The slopes shown as rise over run taken as their boxes show them.
    virtual void TakeSlopesAsShown() {}
    // The rises the slope boxes hold are those in use, which a refused slope gives way to.
    virtual void TakeRisesInUse() {}
    // The roof-type list whose drop-down the list hook sizes; nullptr while there is none.
    virtual QComboBox* RoofTypeList() { return nullptr; }
    // The project loader's runs of the panel's handlers: the degree list's commit (Index 0
    // after the degree entry is chosen) and the spacing commit of the text it put into
    // cboSpacing.
    virtual void cboDegrees_Click(int /*index*/) {}
    virtual void cboSpacing_Click() {}
    // A text typed into a field and not committed yet is committed, as leaving the field
    // would (the commands that read the roof run it first).
    virtual void CommitPendingEdit() {}
    // What the panel's controls hold as they stand, and the step that puts it back so
    // without running a handler (input::InputPanel::KeepValues); none without the panel.
    virtual std::function<void()> KeepPanelValues() { return {}; }

    // ---- the unit switch and the commands of the Gambrel Settings and Hip Layout menus ----------
    // Every feet-inch field and two-value combo of the panel in the units, base units and
    // decimal places of `units`, then the slope combos and the bay angle in its slope units.
    virtual void SetFieldUnits(const FieldUnits& /*units*/) {}
    // Both kneewall boxes cleared, their fields and captions in the unchecked look, without
    // the boxes' handlers: the switch gives both rezudes no kneewall and calculates itself.
    virtual void ClearKneewalls() {}
    // The lists whose entries are lengths: the gambrel's upper fascia heights (FTUpperFascia)
    // and the rezude spacings (cboSpacing).
    virtual engine::ListTarget& UpperFasciaList() { return upperFasciaList; }
    virtual engine::ListTarget& SpacingList() { return spacingList; }
    // The gambrel panel of the mode: spin buttons, slope boxes locked or not, lock boxes.
    virtual void ShowGambrelMode(bool /*regular*/) {}
    // The upper fascia caption txtUpperFascia and its list FTUpperFascia.
    virtual void ShowUpperFascia(bool /*visible*/) {}
    // Label(22), the caption of the gambrel's ridge lumber ("Ridge:" or "Purlins:").
    virtual void SetGambrelRidgeCaption(const std::string& /*caption*/) {}
    // The hip's distance to the last common checked against the geometry again and the hip
    // plan drawn (FtLastCommon_LostFocus).
    virtual void FtLastCommon_LostFocus() {}

    // The stand-in lists, in the order of the combos they stand for.
    std::array<StoredList, 6> lumberLists;
    std::array<StoredList, 3> slopeLists;
    std::array<StoredList, 3> degreeLists;
    StoredList upperFasciaList;
    StoredList spacingList;
};

class CalculationParts {
public:
    virtual ~CalculationParts() = default;
    virtual void Rezude1Calculated() {}
    virtual void Rezude2Calculated() {}
    // roof::SetHelpContext: the help topic (DocumentState::HelpTopic), also into the property
    // kHelpContextProperty of the window's LWCombo, MzrText and picture box controls.
    virtual void SetHelpContext() {}
};

class DrawingParts {
public:
    virtual ~DrawingParts() = default;
    // m_DrawFX, m_TextFX and m_MetaFile (document::CreateDrawingObjects).
    virtual void CreateObjects(document::DocumentState&) {}
    // m_MetaFile plays into Picture1 and takes m_TextFX and m_DrawFX; both draw on it
    // (document::WireDrawingObjects).
    virtual void WireDrawingObjects(document::DocumentState&) {}
    // Destroy on the drawing objects (document::DestroyDrawingObjects).
    virtual void DestroyObjects(document::DocumentState&) {}
    virtual void SetDrawingBoxBackColor(int32_t /*color*/) {} // Picture1 and Picture3
    virtual void ShowLayoutBox() {}                       // the display flag of Picture3
    virtual void DrawFirstView(document::DocumentState&) {} // DrawRezude(Rezude1, m_MetaFile)
};

class FrameParts {
public:
    virtual ~FrameParts() = default;
    // The recent-file list over the four menu items, under "Rezude", section "MRU"; loads it.
    virtual void LoadRecentFiles(const std::array<QAction*, 4>&) {}
    // The list made by LoadRecentFiles (app/recent_files.h); null before it and without one.
    virtual MRU* RecentFiles() { return nullptr; }
    // Released at shut-down.
    virtual void DestroyRecentFiles() {}
    virtual void RefreshPanels() {}                       // VSElastic(1), once the window shows
    virtual void PressStartButtons() {}                   // "Gable" and "Plumb"
    virtual void SetToolbarVisible(bool /*visible*/) {}   // tbToolBar shown and enabled, or neither
};

} // namespace app
