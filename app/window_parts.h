#pragma once
// What start-up and shut-down ask of the parts of the main window that other subsystems
// build: the splash, tip and disclaimer dialogs, the drawing objects and the recent-file list,
// the input panel (its lists, fields and roof-type list), the toolbar, the drawing boxes and
// the first view. Each call does nothing here; the subsystem that lands overrides it.
//
// The lists are the exception: until the input panel provides its combos, the window keeps
// the filled lists in stand-ins of its own (StoredList), so the list procedures run for real.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lists.h"

class QAction;
class QComboBox;

namespace app {

struct DocumentState;

// A list that keeps its entries: the stand-in for a combo of the input panel.
class StoredList final : public engine::ListTarget {
public:
    void Clear() override { items.clear(); }
    void RemoveItem(int index) override;
    void AddItem(const std::string& item) override { items.push_back(item); }
    std::vector<std::string> items;
};

class WindowParts {
public:
    WindowParts();
    virtual ~WindowParts() = default;

    // ---- dialogs ---------------------------------------------------------------------------
    virtual void ShowSplash() {}                 // modal; closes itself
    virtual void ShowDisclaimer() {}             // modal
    virtual void ShowTip() {}                    // does not wait
    virtual void UnloadTip() {}                  // at shut-down, if loaded

    // ---- drawing objects and recent files ----------------------------------------------------
    // Creates m_MRU, m_DrawFX, m_TextFX and m_MetaFile in the state.
    virtual void CreateObjects(DocumentState&) {}
    // m_MetaFile plays into Picture1 and takes m_TextFX and m_DrawFX; both draw on it.
    virtual void WireDrawingObjects(DocumentState&) {}
    // The recent-file list over the four menu items, under "Rezude", section "MRU"; loads it.
    virtual void LoadRecentFiles(DocumentState&, const std::array<QAction*, 4>&) {}
    // Destroy on m_MetaFile, m_MRU, m_DrawFX, m_TextFX, in that order.
    virtual void DestroyObjects(DocumentState&) {}

    // ---- rezude events ----------------------------------------------------------------------
    virtual void Rezude1Calculated() {}
    virtual void Rezude2Calculated() {}

    // ---- input panel ------------------------------------------------------------------------
    // Back and text colour of the input controls (text boxes, combos, feet-inch boxes and
    // two-value combos but the toolbar's captions and lists).
    virtual void ColorInputControls(int32_t /*back*/, int32_t /*fore*/) {}
    // VSTab(1) shows the first input page only, and takes the height of SSPanel1(1).
    virtual void PrepareInputTabs() {}
    virtual engine::LumberCombos LumberCombos();
    virtual engine::SlopeCombos SlopeCombos();
    virtual engine::DegreeCombos DegreeCombos();
    virtual void SelectRoofType(int /*index*/) {}          // cboType.ListIndex
    // Index 0 of LWSlope(0), LWSlope(1), cboDegrees(0), cboDegrees(1); the lists of the active
    // entry mode last.
    virtual void SelectFirstSlopes(bool /*degreesMode*/) {}
    virtual void SelectLedger(int /*index*/) {}            // cboLedger.ListIndex
    virtual void AlignRidgeFields() {}                     // FtRidge(i).Left := FtSpan(0).Left
    // The kneewall fields in their unchecked look with the stored texts; the last-common
    // field greyed.
    virtual void SetKneewallTexts(const std::string& first, const std::string& second);
    virtual std::string KneewallText(int index) const;     // as shown
    virtual void PlaceDegreeLists() {}                     // cboDegrees(i).Left := 1290 twips
    virtual void SetSpacingText(const std::string& /*text*/) {} // cboSpacing
    virtual void SetHelpContext() {}
    // The roof-type list whose drop-down the list hook sizes; nullptr while there is none.
    virtual QComboBox* RoofTypeList() { return nullptr; }

    // ---- toolbar, drawing boxes, views ------------------------------------------------------
    virtual void RefreshPanels() {}                       // VSElastic(1), once the window shows
    virtual void PressStartButtons() {}                   // "Gable" and "Plumb"
    virtual void SetDrawingBoxBackColor(int32_t /*color*/) {} // Picture1 and Picture3
    virtual void ShowLayoutBox() {}                       // the display flag of Picture3
    virtual void DrawFirstView(DocumentState&) {}         // DrawRezude(Rezude1, m_MetaFile)

    // The stand-in lists, in the order of the combos they stand for.
    std::array<StoredList, 6> lumberLists;
    std::array<StoredList, 3> slopeLists;
    std::array<StoredList, 3> degreeLists;

private:
    std::array<std::string, 2> kneewall_;
};

} // namespace app
