#pragma once
// frmDocument: the main window. It owns the state the other subsystems share
// (document::DocumentState), carries the menu tree, reads the settings at start-up and writes
// them at exit.
//
// Start-up (Form_Load) runs its steps in a fixed order; the steps that belong to subsystems
// built elsewhere go through their parts (app/window_parts.h), and the input fields through
// document::PanelFields. Shut-down (Form_Unload) runs on every close and
// writes the settings back only when start-up completed, so a start-up that failed half way
// never overwrites the user's stored settings with half-read ones.

#include <QMainWindow>
#include <QRect>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/drawing_box_popups.h"
#include "app/menu_table.h"
#include "app/settings_keys.h"
#include "app/unit_system.h"
#include "app/window_hooks.h"
#include "app/window_parts.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/project_file.h"
#include "document/window_side.h"
#include "input/panel_window.h"

class QFrame;
class QLabel;
class QMenu;

namespace document {
class PanelFields;
}

namespace input {
class InputPanel;
class TabStrip;
} // namespace input

namespace platform {
class Help;
class PictureBox;
class PrinterObject;
class ProcessStarter;
class Prompts;
class QtPrompts;
class SettingsRefusalNotice;
class SettingsStore;
class UrlOpener;
} // namespace platform

namespace app {

class MRU;
class ToolBar;

// The file-name part of a path: the text after its last "/", the whole path without one.
std::string FileTitleOf(const std::string& path);
// The project name a file gives: its title up to its first "." (the whole title without one).
std::string ProjectNameOf(const std::string& path);

// What the window works with. Anything left empty is the program's own: the settings store
// under $XDG_CONFIG_HOME, Qt dialogs, the desktop's browser, programs started without a
// shell, the install and per-user data folders, the calculator beside the program found by
// its caption, no other-instance test, the stand-in parts. With neither the panel parts nor
// the input fields given, the window builds the real input panel (input::InputPanel) and
// hosts it; with either given, the fields it is not given are kept in memory.
struct DocumentEnvironment {
    platform::SettingsStore* settings = nullptr;
    platform::Prompts* prompts = nullptr;
    platform::UrlOpener* urlOpener = nullptr;
    platform::ProcessStarter* starter = nullptr;
    std::string programFolder;
    std::string userFolder;
    std::string calculatorProgram; // empty: platform::CalculatorProgram(), looked up at each use
    std::string calculatorCaption; // empty: "Mezur Calculator"
    // True when another instance of the program runs (start-up then ends at once).
    std::function<bool()> anotherInstanceRunning;
    // Whether a printer is installed; platform::PrinterInstalled when not set. Without one
    // File > Print offers a PDF file.
    std::function<bool()> printerInstalled;
    // The parts of the window that other subsystems build, one seam each.
    DialogParts* dialogs = nullptr;
    PanelParts* panelParts = nullptr;
    CalculationParts* calculation = nullptr;
    DrawingParts* drawing = nullptr;
    FrameParts* frame = nullptr;
    // The input fields as the routines see them.
    document::PanelFields* panel = nullptr;
    // Shows a popup menu at the pointer and returns once it closed (the item chosen has run
    // its command); empty: the menu's own exec.
    std::function<void(QMenu&)> showPopup;
};

} // namespace app

class frmDocument : public QMainWindow, public input::PanelWindow, public document::WindowSide {
    Q_OBJECT
public:
    enum class LoadResult { Completed, OtherInstance, Failed };

    // Creates the window with the state's creation values and the menu tree (Form_Initialize).
    explicit frmDocument(app::DocumentEnvironment environment = {}, QWidget* parent = nullptr);
    ~frmDocument() override;

    // Start-up. Failed: the error was shown titled "Form_Load" and the window closed.
    LoadResult Form_Load();
    // Shut-down; runs once, on the first close.
    void Form_Unload();
    // File > Exit.
    void mnuFileExit_Click();

    // Fill the lumber, and the slope and degree lists (errors shown titled with the name).
    void DefaultLumberList();
    void DefaultSlopeList();

    // ---- help, tools and view commands --------------------------------------------------------
    void mnuHelpcontents_Click();
    void mnuHelpGlossary_Click();
    void mnuHelpSearch_Click();
    void mnuHelpTips_Click();
    void mnuHelpAbout_Click();
    void mnuSpinIncrement_Click();
    // The calculator beside the program in imperial mode, the desktop's own in metric mode.
    void mnuTools_Click();
    void mnuViewOptions_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    // F1 outside the menus: the topic of the focused control or of its nearest parent that has
    // one, else the contents.
    void ShowHelpForFocus();
    // File > DXF Settings... and its popup twins: the Options dialog on "DXF Settings"
    // (app/options_commands.cpp).
    void mnuFileDXFSettings_Click();

    // ---- print commands (app/print_commands.cpp) ----------------------------------------------
    // File > Print, the drawing boxes' popups and the toolbar's Print button: the sheet of the
    // current roof type and view tab on the printer (app::PrintCommand); with no printer
    // installed, after asking, into a PDF file.
    void mnuFilePrint_Click();
    // File > Page Setup and the popups' Page Setup: the printer set-up dialog, whose choices
    // hold for later prints. Errors and a cancel are passed over.
    void mnuFilePageSetup_Click();
    // The printer the prints go to (made at its first use).
    platform::PrinterObject& Printer();

    // ---- export commands (app/frm_document_export.cpp) ----------------------------------------
    // File > Export DXF... (Ctrl+D), also what the popups' and the toolbar's "Export DXF..."
    // call: app::ExportDxf with the current view drawn again first.
    void mnuFileExportDXF_Click();
    // The hidden File > Export Metafile...: export.wmf in the user's data folder.
    void mnuFileExportMetafile_Click();

    // ---- project files (app/project_commands.cpp) ---------------------------------------------
    // File > New: asks before unsaved changes are discarded, selects the common gable, forgets
    // the project's file (the next Save asks for a new one) and asks for the project's name.
    void mnuFileNew_Click();
    // File > Open: asks before unsaved changes are discarded, then the "Open Project" dialog;
    // the file becomes the project's only when it loaded. Errors other than a cancel are shown
    // titled "mnuFileOpen".
    void mnuFileOpen_Click();
    // File > Save: the project's file written again, or Save As for a project without one.
    void mnuFileSave_Click();
    // File > Save As: the "Save Project" dialog; the chosen file becomes the project's only
    // when it was written. Errors other than a cancel are shown titled "mnuFileSaveAs".
    void mnufileSaveAs_Click();
    // File > Project Name: the name shown in the caption and printed on the sheets.
    void mnuFileProjectName_Click();
    // The recent-file item Index (0 to 3): the file stored in that slot, loaded as by Open.
    void mnuFileMRU_Click(int Index);
    // Reads the whole project file, checks it, then applies it (unit system, slope entry, roof
    // type, inputs, menus) and calculates; the caption shows the file and the file goes first
    // in the recent-file list. A file that cannot be loaded is reported and changes nothing;
    // an error while applying puts the project back as it was. flgLoadingRezude is 1 and the
    // pointer busy while it runs, on every way out cleared and released.
    bool LoadRezude(const std::string& path);
    // Writes the project: every key of the roof type, into a copy of the file in memory (a
    // new file with `wholeFile`, else one whose other keys stay), put in place in one step
    // beside the old file, which stays as it was on any failure. The file goes first in the
    // recent-file list. Failures are reported ("Error writing to file, can't save rezude",
    // followed by the number and reason of a write failure: ": 61 - Disk full: ...").
    bool SaveRezude(const std::string& path, bool wholeFile = false);
    // Whether the project differs from the file it was last loaded from or saved to (or from
    // the project the window started with, or New left).
    bool ProjectModified();
    // Before unsaved work is discarded (Exit, New, Open, a recent file, the unit switch):
    // "Save", "Don't Save" or "Cancel". True when the caller may go on: nothing to save,
    // saved, or not to be saved.
    bool QuerySaveChanges();
    // The recent-file list; null when the window's frame part has none.
    app::MRU* RecentFiles() const;

    document::DocumentState& state() { return state_; }
    const document::DocumentState& state() const { return state_; }
    // The input fields as the routines see them.
    document::PanelFields& panel() { return *panel_; }
    // The input panel the window built; null when the environment gave the panel's parts.
    input::InputPanel* inputPanel() const { return inputPanel_.get(); }
    // The view tabs VSTab(0).
    input::TabStrip* viewTabs() const { return viewTabs_; }
    app::ToolBar& toolbar() const { return *toolbar_; }
    platform::PictureBox& picture1() const { return *picture1_; }   // the Design drawing box
    platform::PictureBox& picture3() const { return *picture3_; }   // the layout box
    QFrame& drawingFrame() const { return *drawingFrame_; }         // SSPanel1(1)
    QWidget& mainArea() const { return *vsElastic1_; }              // VSElastic(1)
    QWidget& layoutArea() const { return *vsElastic2_; }            // VSElastic(2)

    // ---- what the input panel asks of the window (input::PanelWindow) -------------------------
    void PressToolbarButton(std::string_view key) override;
    void SetLevelButtonMixed(bool mixed) override;
    void SetMenuVisible(std::string_view name, int index, bool visible) override;
    void SetMenuEnabled(std::string_view name, int index, bool enabled) override;
    void LockWindowUpdate(bool lock) override;
    // The layout pass (app/window_layout.h): once start-up has set `loaded`, and not nested,
    // the window is kept at its minimum outer size of 9400 x 7000 twips, the view area, the
    // drawing frame and box and the input tabs are fitted to the window and its counted bars
    // (unless it is minimized), and the current view is drawn again (views::RedrawTable::
    // Layout). An error is shown titled "Form_Resize" and ends the pass.
    void Form_Resize() override;
    void PlaceMainArea(int topTwips) override;
    void mnuGambrelRegular_Click() override;
    void SetStatusBarText(std::string_view text) override;
    std::string StatusBarText() const override;
    void PopupMenu(std::string_view name) override;
    bool StartupCompleted() const { return startupCompleted_; }

    // ---- what the view-tab switch asks of the window (document::WindowSide) -------------------
    bool IsActiveForm() const override;
    void SetSpacingVisible(bool visible) override;
    void FitLayoutBox() override;

    // ---- toolbar ------------------------------------------------------------------------------
    // A button of tbToolBar clicked, by its key: the file commands, the roof types (both tab
    // strips back to their first tab, then the roof-type list's entry) and the fascia cuts
    // (the cut chosen, Square showing the rezude depths in the fascia combos, the view drawn
    // again by views::RedrawTable::CutButtons). A key of no button does nothing; failing
    // steps are skipped.
    void tbToolBar_ButtonClick(std::string_view key);
    // The pointer over the toolbar clears the hint line.
    void tbToolBar_MouseMove();
    // The fascia cut choice shared by the toolbar and the Settings and Gambrel Settings menus'
    // cut commands: the cut marked in the Settings, gambrel and popup menus and the toolbar;
    // under plumb the fascia combos enabled and given back the heights saved when they were
    // disabled, under square and level disabled with their heights saved. Failing steps are
    // skipped.
    void SelectFasciaCut(document::FasciaCut cut);

    // ---- unit system (app/unit_switch.cpp) -----------------------------------------------------
    // Settings > Imperial and Settings > Metric: the switch to that system. Choosing the
    // system already in force does nothing. Unsaved work is asked about first (the switch
    // resets the inputs). An error is shown titled with the command. The default roof it
    // leaves is a new, untitled project, as File > New leaves one: File > Save then asks for
    // a file instead of writing it over the project's.
    void mnuImperial_Click();
    void mnuMetric_Click();
    // The unit switch (app/unit_system.h has its values): the marks; every field's and
    // combo's units; the common gable; the calculator command's caption, SlopeDenominator,
    // both rezudes' units, HIPVAL and HIPVALFACTOR, the converter, the upper fascia and spacing
    // lists, the default roof of the system for both rezudes, the third run, scalefactor; the
    // kneewalls, the lumber, slope and degree lists, both tab strips on their first tab, the
    // first slope entries, the system's own spacing kept; then Rezude1 calculated with the
    // window's updates locked. The lengths it leaves to the user keep their length in the new
    // unit (both rezudes' heel and seat, which a lock may hold; the gambrel and blind-valley
    // heights FtRidge(0..1); the distance to the last common); the fascia heights kept for a
    // plumb cut are texts of the old system and are dropped. A system already in force is
    // switched to only when `force` is set (the project loader brings the window into a
    // project's system so, resetting its inputs); such a switch converts no length. Errors
    // pass to the caller.
    void SwitchUnitSystem(app::UnitSystem system, bool force = false);
    // After a switch from the menu: the cut notice of the roof it leaves (a load says its own).
    void ShowCutNoticeOfTheSwitch();
    // The spacing of the system in force shown in cboSpacing and given to both rezudes
    // (m_Spacing as fractional inches, m_MetricSpacing in millimetres); while that spacing is
    // not above 0, the list's second entry is chosen instead and its handler stores it.
    void ShowKeptSpacing();

    // ---- Settings menu (app/settings_menus.cpp) -------------------------------------------------
    // The fascia cut: SelectFasciaCut, then the view shown drawn again by
    // views::RedrawTable::SettingsCut. Failing steps are skipped. The first popup's cut items
    // run these.
    void mnuSettingsPlumbCut_Click();
    void mnuSettingsSquareCut_Click();
    void mnuSettingsLevelCut_Click();
    // The slope entry: rise over run in LWSlope(i) or degrees in cboDegrees(i), for the rows
    // in use (SetSlopeEntry), then the view shown drawn again in the entry's form. No slope
    // changes. Errors pass to the caller.
    void mnuSettingsRiseOverRun_Click();
    void mnuSettingsDegrees_Click();
    // The heel or seat lock of the input set shown by VSTab(1), toggled through its lock box
    // (whose click handler locks the rezude, clears the other lock and recalculates). Failing
    // steps are skipped.
    void mnuSettingsHeelLocked_Click();
    void mnuSettingsSeatLocked_Click();

    // ---- Gambrel Settings menu (app/gambrel_menus.cpp) ------------------------------------------
    // Each marks its choice in the menu and the second popup, sets the gambrel panel, calculates
    // the gambrel (regular mode from the lower span, every other command as after a heel
    // change) and draws the gambrel rezude of the tab shown. Errors pass to the caller.
    // mnuGambrelRegular_Click is with the panel's calls above. Chosen by the user (the menu and
    // its popup twin), the regular gambrel, the custom gambrel, the purlins and the walls are
    // refused while the panel would give a gambrel the rules refuse (roof::GambrelFault: its
    // slope breaks or purlins outside the walls, a seat longer than its rezude's run): the
    // status line says why and the gambrel stays.
    void GambrelRegularChosen();
    void GambrelCustomChosen();
    void GambrelPurlinsChosen();
    void GambrelWallChosen();
    void GambrelRaisedWallChosen();
    void mnuGambrelCustom_Click();
    void mnuGambrelPurlins_Click();
    void mnuGambrelWallSupport_Click();
    void mnuGambrelWallSupportRaised_Click();
    // The cut chosen as SelectFasciaCut chooses it (the fascia combos with it), then the
    // gambrel calculated and its rezude of the tab shown drawn again.
    void mnuGambrelPlumb_Click();
    void mnuGambrelSquare_Click();
    void mnuGambrelLevel_Click();

    // ---- Hip Layout and Dutch Hip menus (app/hip_layout_menus.cpp) -------------------------------
    // The layout origin and the jack measurement: marked in the menu and the first popup; the
    // hip's layout drawn again when its Layout tab (the last) is shown. Errors pass to the
    // caller.
    void mnuHipLayoutCenter_Click();
    void mnuHipLayoutCorners_Click();
    void mnuHipLayoutCornersFlush_Click();
    void mnuHipLayoutJackMeasurement_Click();
    // "Make Overhangs Equal": the mark inverted, the bastard hip calculated by it, and the tab
    // shown drawn again (Layout, Hip Rezude, Hip End Common; on Design the distance to the last
    // common checked again with the plan). Errors pass to the caller.
    void mnuHipLayoutOverhangsEqual_Click();

    // ---- drawing boxes --------------------------------------------------------------------------
    // Button 1 left, 2 right; X and Y in the box's scale units. A right click opens the box's
    // popup menu (app/drawing_box_popups.h); on the dual slope's Design drawing a left click
    // chooses the input set of the roof half clicked. Errors are ignored.
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture3_MouseDown(int Button, int Shift, float X, float Y);
    // The pointer over a drawing box shows the popup hint; over a tab strip it clears it.
    void Picture_MouseMove();
    void VSTab_MouseMove(int Index);

    // ---- menus ------------------------------------------------------------------------------
    QAction* MenuAction(int id) const;
    QAction* MenuAction(std::string_view name, int index = -1) const;
    QMenu* Menu(int id) const; // the menu of a top-level item; nullptr for others
    // Choosing an item never toggles its mark by itself: the command behind it sets the
    // marks. The marks that hold an option (app/menu_marks.h) are read from and written to
    // the state, and a popup item shows the mark of its menu twin; the items show the state
    // again whenever their menu opens, so a change made in the state directly shows too.
    bool Checked(int id) const;
    void SetChecked(int id, bool checked);
    // Every item's mark as the state holds it.
    void ShowMarks();
    // The command run when an item is chosen (replaces the one set before). An item that runs
    // a command (app::RunsCommand) is enabled while one is set and disabled while none is.
    void SetCommand(int id, std::function<void()> command);
    bool HasCommand(int id) const;
    void RunCommand(int id);

    // ---- status bar -------------------------------------------------------------------------
    QString StatusText() const;   // StatusBar1.Panels(1)
    void SetStatusText(const QString& text);
    // The mouse over one of the frames Frame(0) to Frame(3): clears the hint a field left.
    void Frame_MouseMove(int index);

    const app::MenuHelpHook& menuHelpHook() const { return menuHelpHook_; }
    const app::ComboListHook& comboListHook() const { return comboListHook_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class OwnDrawing;
    class OwnFrame;
    // The window's own drawing and toolbar parts, for an environment that gives none.
    std::unique_ptr<app::DrawingParts> MakeOwnDrawing();
    std::unique_ptr<app::FrameParts> MakeOwnFrame();

    void BuildMenus();
    void PlaceOnBar(const app::MenuItemSpec& item, bool visible);
    // The window's frame: the toolbar and the view area at the top of the client area, the
    // view tabs VSTab(0) with the Design page (the drawing frame SSPanel1(1) holding Picture1)
    // and the page of the other tabs (VSElastic(2) holding Picture3), the status bar.
    void BuildFrame();
    // Hosts the input panel's parts in the frame: the input tabs on the Design page, the bay
    // bar under the toolbar and the toolbar's boxes on the toolbar.
    void HostInputPanel();
    // The containers fit what they hold: the client area its bars' widths and the view area's
    // width, VSElastic(1) the view tabs, the page of the other tabs VSElastic(2).
    void FitContainers();
    void LayOut();
    // The outer size as the layout counts it (app/window_layout.h), in twips.
    QSize OuterTwips() const;
    int32_t ClientHeightTwips() const;
    void ShowPopup(app::DrawingBox box);
    // Shows a menu as a popup at the pointer (DocumentEnvironment::showPopup where given),
    // its marks as the state holds them; returns once it has closed.
    void ExecPopup(QMenu& menu);
    // The toolbar's file buttons offered while their menu items have commands.
    void ShowFileButtonsEnabled();
    // The toolbar's cut buttons show the cut the state holds.
    void ShowCutButtons();
    // The frame's share of the event filter: the drawing boxes' mouse, the hint lines, the
    // containers' resizes. True when the event is used up.
    bool FrameEvent(QObject* watched, QEvent* event);
    void OnPictureMouse(app::DrawingBox box, QEvent* event);
    document::Document Doc();
    void FocusSlopeEntry(int index);
    void OnMenuTriggered(int id);
    void ApplyCheck(int id);
    void ShowMenuMarks(QMenu* menu);
    void SetDefaultCommands();
    void SetOptionsCommands();
    // The commands of the Settings, Gambrel Settings, Hip Layout and Dutch Hip menus and their
    // popup twins (app/settings_menus.cpp).
    void SetSettingsCommands();
    // A menu command with no error handling of its own: an error is shown titled `name`.
    void SetGuardedCommand(int id, const char* name, std::function<void()> command);
    // What every fascia cut choice does first: the cut marked in every menu and on the toolbar.
    void MarkFasciaCut(document::FasciaCut cut);
    void SettingsCut(document::FasciaCut cut);
    // The slope entry marked and its boxes shown, nothing drawn: the start-up and the loader
    // set it before the roof is whole.
    void SetSlopeEntry(bool degrees);
    void SlopeEntryCommand(bool degrees);
    void GambrelCut(document::FasciaCut cut);
    void ToggleLock(document::Mark mark, bool heel);
    // The end of the gambrel's support and cut commands: the gambrel calculated as after a heel
    // change, then the gambrel rezude of the tab shown drawn again.
    void RecalculateGambrel();
    void SelectHipLayout(document::Mark origin);
    // The hip's layout drawn again when its Layout tab (the last) is shown.
    void RedrawHipLayout();
    // The Options dialog through the dialog part, over this window, first selecting the tab at
    // `tab` (1 to 4; 0 none).
    void OpenOptions(int tab);
    void SetPrintCommands();
    void SetExportCommands();
    void SetFileCommands();
    // LoadRezude's steps: the file read and checked (a refusal shown, nullopt); the window as
    // it stands kept before anything is applied, and put back when applying fails; the file
    // a project came from named in the caption and the recent files.
    struct WindowBeforeLoad {
        std::optional<document::ProjectEntries> project;
        // What the window is set out by, chosen again where the project's keys cannot be applied
        // again: the unit system, the slope entry and the roof type (its list row and the type
        // it gave, a hip of the bastard hip's).
        bool metric = false;
        bool degrees = false;
        int roofList = -1;
        int32_t roofType = 0;
        int viewTab = 0;
        int inputPage = 0;
        document::KeptState state;
        std::function<void()> putBackPanel;
    };
    std::optional<document::ProjectFile> ReadProjectFile(const std::string& path);
    WindowBeforeLoad KeepWindowBeforeLoad();
    void PutBackWindow(const WindowBeforeLoad& before);
    // The unit system, slope entry and roof type as held before, each chosen as its command does.
    void PutBackFrame(const WindowBeforeLoad& before);
    void TakeLoadedFile(const std::string& path);
    // The refusal's message, titled as it says; false, the load's answer.
    bool ShowLoadRefusal(const document::ProjectRefusal& refusal);
    // Loads a project already read and checked into the window. Errors pass on; a value the
    // window refuses once the roof is worked out (a gambrel's height, a hip's ticked last
    // common) comes back, the project applied part-way.
    std::optional<document::ProjectRefusal> ApplyProject(const document::ProjectFile& project);
    // Its named steps, in the order ApplyProject runs them: a value set can recalculate or
    // overwrite another.
    void ApplySlopeEntry(const document::ProjectFile& project);
    void ApplyRoofType(const document::ProjectFile& project);
    void ApplyRoofInputs(const document::ProjectFile& project);
    void ApplyFasciaCut(const document::ProjectFile& project);
    void ApplyBlindValleyAngle(const document::ProjectFile& project);
    void ApplySavedAngle(int index, const std::string& savedAngle);
    void ApplyGambrel(const document::ProjectFile& project);
    void ApplyLocks(const document::ProjectFile& project);
    std::optional<document::ProjectRefusal> ApplyGambrelHeights(const document::ProjectFile& project);
    std::optional<document::ProjectRefusal> FinishRoofType(const document::ProjectFile& project);
    // The refusal of a hip's ticked distance to the last common outside its range.
    std::optional<document::ProjectRefusal> LastCommonRefusal(const document::ProjectFile& project);
    void KeepLoadedFasciaHeights();
    void RedrawLoadedView();
    void FocusFirstRun();
    void FocusAFieldShown();
    // The project as it is now becomes the unmodified one; after a load that changed a value
    // of its file, the project counts as changed until it is saved.
    void MarkProjectSaved();
    // The roof shown becomes a new project without a file or a name of its own.
    void BeginUntitledProject();
    // File > Save as a question's answer: false when nothing was written.
    bool SaveProject();
    bool SaveProjectAs();
    // Where the file dialogs start: the folder of the project's file, else of the most recent
    // file, else the documents folder.
    std::string FileDialogFolder() const;
    void SetProjectCaption(const std::string& inBrackets);
    // The loader's uses of the Settings and Gambrel Settings commands.
    void LoadUnitSystem(bool metric);
    void LoadSlopeEntry(bool degrees);
    void LoadFasciaCut(document::FasciaCut cut);
    void LoadGambrelType(bool regular);
    void LoadGambrelSupport(document::GambrelSupport support);
    void LoadSteps();
    // Steps of LoadSteps with a name of their own.
    void ReadDisplaySettings();
    void DefaultFirstRezude();
    void LoadHipLayoutMarks();
    void Unload();
    void HookWindows();
    void UnhookWindows();
    void ApplyPlacement();
    void WriteSettings();
    std::string Setting(std::string_view key) const;
    // A stored on/off flag as a number; a text that is no number reads as the key's default,
    // so a garbled flag never keeps the program from starting.
    double ReadFlag(std::string_view key) const;
    // The help guard of the help commands: help that is not set up is reported, and so is an
    // error of the help call.
    void HelpCommand(const std::function<void(platform::Help&)>& call);
    // A stored text converted to its variable's type; a text that does not convert marks its
    // key as the one that failed the start, then passes the error on.
    template <class Convert>
    auto ReadSetting(std::string_view key, Convert convert);
    // After a failed start: the key whose text failed goes back to its default, so the next
    // start is not refused again; no other setting is touched.
    void ResetBadSetting();
    void SaveSetting(const char* section, const char* key, const std::string& value);
    engine::ListFolders Folders() const;

    app::DocumentEnvironment env_;
    std::unique_ptr<platform::SettingsStore> ownSettings_;
    std::unique_ptr<platform::Prompts> ownPrompts_;
    std::unique_ptr<platform::UrlOpener> ownUrlOpener_;
    std::unique_ptr<platform::ProcessStarter> ownStarter_;
    std::unique_ptr<app::DialogParts> ownDialogs_;
    std::unique_ptr<app::PanelParts> ownPanelParts_;
    std::unique_ptr<app::CalculationParts> ownCalculation_;
    std::unique_ptr<app::DrawingParts> ownDrawing_;
    std::unique_ptr<app::FrameParts> ownFrame_;
    std::unique_ptr<document::PanelFields> ownPanel_;
    std::unique_ptr<input::InputPanel> inputPanel_;
    // The frame's widgets; the window owns them.
    QWidget* client_ = nullptr;
    app::ToolBar* toolbar_ = nullptr;
    QWidget* bayBar_ = nullptr;
    QWidget* vsElastic1_ = nullptr;
    input::TabStrip* viewTabs_ = nullptr;
    QWidget* frame2_ = nullptr;
    QWidget* frame3_ = nullptr;
    QFrame* drawingFrame_ = nullptr;
    platform::PictureBox* picture1_ = nullptr;
    QWidget* vsElastic2_ = nullptr;
    platform::PictureBox* picture3_ = nullptr;
    platform::SettingsStore* settings_ = nullptr;
    platform::Prompts* prompts_ = nullptr;
    platform::UrlOpener* urlOpener_ = nullptr;
    platform::ProcessStarter* starter_ = nullptr;
    app::DialogParts* dialogs_ = nullptr;
    app::PanelParts* panelParts_ = nullptr;
    app::CalculationParts* calculation_ = nullptr;
    app::DrawingParts* drawing_ = nullptr;
    app::FrameParts* frame_ = nullptr;
    document::PanelFields* panel_ = nullptr;
    std::unique_ptr<platform::Help> help_;
    platform::QtPrompts* qtPrompts_ = nullptr; // the window's own prompts, when they are Qt's
    std::unique_ptr<platform::PrinterObject> printer_;
    std::string pdfFolder_; // the folder of the last PDF a print saved
    // Says once a run that settings cannot be saved; after the store and the prompts, so it
    // goes before them.
    std::unique_ptr<platform::SettingsRefusalNotice> settingsNotice_;

    document::DocumentState state_;
    std::array<QAction*, app::kMenuItemCount + 1> actions_{};
    std::array<QMenu*, app::kMenuItemCount + 1> menus_{};
    std::array<bool, app::kMenuItemCount + 1> checked_{};
    std::map<int, std::function<void()>> commands_;
    QLabel* statusPanel1_ = nullptr;
    app::MenuHelpHook menuHelpHook_;
    app::ComboListHook comboListHook_;

    // The placement start-up gave the window, in twips and in pixels: written back unchanged
    // while the window keeps it, so twips do not drift by the pixel rounding.
    struct Placement {
        int32_t left = 0, top = 0, width = 0, height = 0;
        QRect pixels;
    };
    Placement placement_;
    bool startupCompleted_ = false;
    // The project as last loaded or saved (or as start-up and New left it); what
    // ProjectModified compares with. None until start-up has completed.
    std::optional<document::ProjectEntries> savedProject_;
    // The project just opened is not its file as it stands: the load changed a value so that
    // it opens (and said so). Taken by the MarkProjectSaved that follows the load.
    bool openedChanged_ = false;
    const app::SettingKey* badSetting_ = nullptr;
    bool unloaded_ = false;
};
