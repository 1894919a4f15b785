#pragma once
// frmOptions: the Options dialog. Four pages behind a tab strip ("Colors", "Slope List",
// "Lumber List", "DXF Settings"); Ctrl+Tab and Ctrl+Shift+Tab turn the pages.
//
// The dialog works on copies: loading reads the main window's settings and the slope and
// lumber list files, the pages change only the dialog's controls and working copies, and only
// Apply (also run by OK, and by Yes to Cancel's question) writes the settings back, recolours
// the window's input controls, redraws the current view and saves the edited list files (the
// replaced file kept as the ".old" backup).
//
// Each opening builds a fresh dialog; it reaches the main window only through the services
// it is given.

#include <QDialog>
#include <QLineEdit>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/lists.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QToolButton;

namespace common {
class AppError;
}

namespace controls {
class MzrText;
}

namespace document {
struct Document;
}

namespace dialogs {

class FlexGrid;

inline constexpr const char* kOptionsCaption = "Options";

// The sixteen colours of the screen list's drop-down, numbered 0 to 15 (0x00BBGGRR).
uint32_t PaletteColor(int number);
// The first sixteen colours of the DXF colour index as DXF viewers show them: the colours the
// DXF list shows for the numbers it stores.
uint32_t DxfColor(int number);

// Apply's recolouring of the main window: every text box, combo box, feet-inch box and
// two-value combo below `window` gets the back and text colour, except the controls named
// "txtSpacing", "cboSpacing", "Text2", "cboLedger" and "txtLedger". A control's name is its
// object name without a trailing array index ("Text2(1)" is named "Text2"). Labels, buttons,
// check boxes, frames and tabs keep their colours; other windows (dialogs) are not entered.
void RecolorControls(QWidget* window, uint32_t backColor, uint32_t foreColor);

// What the dialog reaches of the main window.
struct OptionsServices {
    // The window's state (read at loading, written by Apply), its prompts, and the view tabs
    // whose current tab Apply redraws.
    document::Document& doc;
    // Where the list files are read (user folder first) and saved (user folder).
    engine::ListFolders folders;
    // The window whose input controls Apply recolours; none in tests that need none.
    QWidget* window = nullptr;
    // The background of the drawing boxes Picture1 and Picture3.
    std::function<void(int32_t)> setDrawingBoxBackColor{};
    // The combos refilled from a saved list: LWSlope(0) to LWSlope(2), and the six lumber
    // combos in fill order.
    engine::SlopeCombos slopeCombos{};
    engine::LumberCombos lumberCombos{};
    // The window's own rebuild of its slope or lumber lists from the list files, after a saved
    // list could not be read back.
    std::function<void()> defaultSlopeList{};
    std::function<void()> defaultLumberList{};
};

// The overlay editor of a list grid: the key and character handlers of the dialog see each
// key first and may cancel it. Characters a list file cannot hold whole are refused.
class CellEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit CellEditor(QWidget* parent);
    // Key code and modifiers; true cancels the key.
    std::function<bool(int key, Qt::KeyboardModifiers)> keyDown;
    // Character code (13 Enter, 9 Tab, 27 Esc, else the character); true cancels it.
    std::function<bool(int character)> keyPress;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class frmOptions : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and loads it from the main window.
    explicit frmOptions(OptionsServices services, QWidget* owner = nullptr);
    ~frmOptions() override;

    // Selects the tab at `position` (1 to 4) as the main window does before showing the
    // dialog; the page switch runs as for a click.
    void SelectTab(int position);
    int CurrentPage() const; // 0 to 3

    // Handlers, by the names of the controls they belong to.
    void tbsOptions_Click();
    void Form_KeyDown(int key, Qt::KeyboardModifiers shift);
    void grdColors_Click(int index);
    void grdColors_RowColChange(int index);
    void cmdArrow_Click(int index);
    void grdList_EnterCell(int index);
    bool txtEdit_KeyDown(int index, int key, Qt::KeyboardModifiers shift);
    bool txtEdit_KeyPress(int index, int character);
    void Command1_Click(int index);
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // What the dialog holds (for its tests).
    struct Copies {
        uint32_t ctlBackColor = 0, ctlForeColor = 0, ctlCalcColor = 0;
        uint32_t backColor = 0, lineColor = 0, dimColor = 0, textColor = 0;
        float dxfTextsize = 0, dxfMetricTextsize = 0, dxfDimTextsize = 0;
        uint32_t dxfBackColor = 0;
        int16_t dxfLineColor = 0, dxfDimColor = 0, dxfTextColor = 0;
    };
    const Copies& WorkingCopies() const { return copies_; }
    bool FormLoaded() const { return m_FormLoaded; }
    bool SlopeListChanged() const { return m_SlopeListChanged; }
    bool LumberListChanged() const { return m_LumberListChanged; }
    // The cell the editor of list `index` was placed on last.
    int EditRow(int index) const { return m_EditRow[static_cast<std::size_t>(index)]; }
    int EditCol(int index) const { return m_EditCol[static_cast<std::size_t>(index)]; }

    // The controls, by their names.
    QTabBar* tbsOptions = nullptr;
    std::array<QWidget*, 4> fraOptions{};
    std::array<FlexGrid*, 4> grdColors{};
    std::array<QToolButton*, 2> cmdArrow{};
    QFrame* SSPanel1 = nullptr;
    std::array<QFrame*, 2> Picture1{};
    std::array<QLabel*, 6> Label1{};
    QLineEdit* txtControlText = nullptr;
    QLineEdit* txtCalcText = nullptr;
    QCheckBox* chkSystemColors = nullptr;
    QCheckBox* chkPrintAllBlack = nullptr;
    QCheckBox* chkRotateFonts = nullptr;
    QSlider* Slider1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<FlexGrid*, 2> grdList{};
    std::array<CellEditor*, 2> txtEdit{};
    std::array<QPushButton*, 4> Command1{};
    controls::MzrText* ftDXFTextsize = nullptr;
    QPlainTextEdit* txtDXFWarning = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void BuildWindow();
    void BuildColorsPage(QWidget* page);
    void BuildListPage(int index, QWidget* page);
    void BuildDxfPage(QWidget* page);
    void Form_Load();
    void LoadColorGrids();
    void LoadPreviews();
    void SetUpListGrid(int index);
    void LoadList(int index);

    // Colour grids.
    void ArrowRoutine(int list);
    void ColorGridRoutine(int index);
    void ChooseColor(int list, int number);

    // List grids.
    bool& ListChanged(int index) { return index == 0 ? m_SlopeListChanged : m_LumberListChanged; }
    void EnterCell(int index, bool takeFocus);
    void PlaceEditor(int index);
    void Commit(int index);
    void WriteCell(int index, int row, int col, const QString& text);
    void FlushEditor(int index);
    int PageSize(int index) const;

    // Apply.
    bool Apply();
    bool SaveList(int index);
    void RefillCombos(int index, const std::string& path);

    // A message of the dialog's own errors: the number, one blank and the description.
    void ShowError(const common::AppError& error, const std::string& title) const;
    void ShowText(const std::string& text, const std::string& title) const;

    OptionsServices services_;
    Copies copies_;

    // Dialog state, as loading leaves it.
    bool m_FormLoaded = false;
    bool m_SlopeListChanged = false;
    bool m_LumberListChanged = false;
    // One remembered cell per list: an editor writes back only into its own grid.
    std::array<int, 2> m_EditRow{};
    std::array<int, 2> m_EditCol{};
    std::string m_SlopeFile, m_LumberFile, m_SlopeBackup, m_LumberBackup;
    // The unit system the lists and the text size were loaded for.
    int slopeDenominator_ = 12;
    bool closing_ = false;
};

} // namespace dialogs
