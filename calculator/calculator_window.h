#pragma once
// The calculator's main window "Mezur Calculator": readout, prompt line, keypad, menus and
// popup menu, over the engine. Its caption never changes: the main program finds a running
// calculator by it. Every key typed while the window is active is seen by the window before
// the key that holds the focus.

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/companions.h"
#include "calculator/core/calculator_view.h"
#include "calculator/core/quillo1.h"
#include "platform/prompts.h"
#include "platform/settings_notice.h"

class QAction;
class QMenu;

namespace platform {
class Help;
class ProcessStarter;
class Prompts;
class SettingsStore;
} // namespace platform

namespace calculator {

class CalculatorSurface;
class DragController;
class MDIForm1;
struct ControlPlace;
class KeyButton;
class MouseLabel;

inline constexpr const char* kCalculatorTitle = "Mezur Calculator";
inline constexpr const char* kSettingsApp = "Quillo";
// The version the About box shows.
inline constexpr int kQuilloVersion[3] = {3, 0, 4};

// What the window works with. The references must outlive the window.
struct CalculatorServices {
    platform::SettingsStore& settings;
    platform::Prompts& prompts;
    TapeWindow& tape;
    MemoryFrame& frame;
    ConverterWindow& converter;
    // Help > Contents and F1; none: they do nothing.
    platform::Help* help = nullptr;
    // One short beep; QApplication::beep when empty.
    std::function<void()> beep;
    // Ends the program once the window has closed; QCoreApplication::quit when empty.
    std::function<void()> endProgram;
    // The Memory menu's commands; none: they do nothing.
    MemoryCommands* memories = nullptr;
    // The memory windows, for the colours, the About box and the memory files; none: those
    // commands leave the memories alone.
    MDIForm1* memoryFrame = nullptr;
    // Values dragged between the readout, the memories and the converter; none: no drags.
    DragController* drag = nullptr;
    // Starts the About box's system-information program; a Qt starter when none.
    platform::ProcessStarter* starter = nullptr;
};

class Calculator : public QMainWindow, private CalculatorView {
    Q_OBJECT
public:
    explicit Calculator(CalculatorServices services, QWidget* parent = nullptr);
    ~Calculator() override;

    // The load step: settings, companions, engine reset. Run once, before showing.
    void Form_Load();

    // Keys.
    void Number_Click(int Index);
    void Decimal_Click();
    void Spacebar_Click();
    void Foot_Click();
    void Inch_Click();
    void Backspace_Click();
    void CancelEntry_Click();
    void Cancel_Click();
    void Plus_Click();
    void Minus_Click();
    void Multiply_Click();
    void Divide_Click();
    void Equal_Click();
    void Square_Click();
    void SquareRoot_Click();
    void Pi_Click();
    // A character typed anywhere in the window.
    void Form_KeyPress(int KeyAscii);

    // Formulas and accuracy.
    void Circumference_Click();
    void CircArea_Click();
    void CylVolume_Click();
    void mnuDiagonal_Click();
    void Sixteen_Click();
    void thirtysecond_Click();

    // Commands of the companion windows, of zoom and colours, of the memories and their
    // files. The tape's and the memories' act through the services; the others do nothing
    // until their windows come.
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuPrintAll_Click();
    void NewMemory_Click();
    void NamedMemory_Click();
    void mnuArrangeMemory_Click();
    void ClearMemory_Click();
    void EraseMemory_Click();
    void ShowKeys_Click();
    void mnuConverter_Click();
    void mnuTape_Click();
    void ZoomSmall_Click();
    void ZoomLarge_Click();
    void mnuColor_Click(int Index);
    void mnuAbout_Click();

    // The readout as a drag source and drop target (positions: twips from its corner).
    void AttachDrag();
    void Readout_MouseDown();
    void Readout_DragOver(QWidget* Source, double X, double Y);
    void Readout_DragDrop(QWidget* Source, double X, double Y);

    // The current memory file; the file dialog keeps what its last use set.
    std::string MemoryFileName;
    platform::FileDialogOptions CMDialog1;
    // The folder of the last file chosen in a file dialog, where the next one starts (kept in
    // the settings as "LastFolder").
    std::string LastFolder;

    void Exit_Click();
    void mnuHelpContents_Click();

    // Shows the popup menu at the mouse.
    void ShowPopupMenu();

    // Window parts, for the commands and for tests.
    std::string ReadoutText() const { return readout_; }
    std::string ActionText() const { return action_; }
    std::string PromptText() const { return prompt_; }
    KeyButton* Key(const std::string& name) const;
    std::array<KeyButton*, 10> Number{};
    KeyButton *Plus = nullptr, *Minus = nullptr, *Cancel = nullptr, *Multiply = nullptr,
              *Divide = nullptr, *CancelEntry = nullptr, *Foot = nullptr, *Square = nullptr,
              *Equal = nullptr, *Decimal = nullptr, *Spacebar = nullptr, *Inch = nullptr,
              *SquareRoot = nullptr, *Backspace = nullptr, *Pi = nullptr;
    MouseLabel* Readout = nullptr;
    MouseLabel* ActionLabel = nullptr;
    MouseLabel* Label1 = nullptr;
    CalculatorSurface* Surface = nullptr;

    // Menu items (menu bar, then popup).
    QAction *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuPrint = nullptr,
            *mnuPrintAll = nullptr, *Circumference = nullptr, *CircArea = nullptr,
            *CylVolume = nullptr, *mnuDiagonal = nullptr, *Exit = nullptr;
    QAction *NewMemory = nullptr, *NamedMemory = nullptr, *mnuArrangeMemory = nullptr,
            *ClearMemory = nullptr, *EraseMemory = nullptr;
    QAction *Sixteen = nullptr, *thirtysecond = nullptr, *ShowKeys = nullptr,
            *mnuConverter = nullptr, *mnuTape = nullptr, *ZoomSmall = nullptr,
            *ZoomLarge = nullptr;
    std::array<QAction*, 7> mnuColor{};
    QAction *mnuHelpContents = nullptr, *mnuAbout = nullptr;
    QMenu* mnuPopup1 = nullptr;
    QAction *mnuPopup1NewMemory = nullptr, *mnuPopup1NamedMemory = nullptr,
            *mnuPopup1Accuracy16 = nullptr, *mnuPopup1Accuracy32 = nullptr,
            *mnuPopup1Zoom75 = nullptr, *mnuPopup1Zoom100 = nullptr,
            *mnuPopup1ShowKeys = nullptr, *mnuPopup1ShowTape = nullptr,
            *mnuPopUp1Circumference = nullptr, *mnuPopUp1AreaofCircle = nullptr,
            *mnuPopUp1VolumeofCylinder = nullptr, *mnuPopUp1Diagonal = nullptr,
            *mnuPopup1Cancel = nullptr;

    // The engine behind the keys.
    Quillo1& Engine() { return engine_; }
    // Typing goes on in the calculator: its window becomes the active one, its = key takes
    // the focus.
    void ActivateEqualKey();

    // Window place in twips (outer rectangle).
    double LeftTwips() const;
    double TopTwips() const;
    double WidthTwips() const;
    double HeightTwips() const;
    // Moves the window; its size is unchanged.
    void MoveTwips(double left, double top);

    // The calculator's position as last seen (kept by the move handling).
    std::int32_t LastCalcTop = 0;
    std::int32_t LastCalcLeft = 0;

    // Colours (&HBBGGRR) kept for windows made later and written at exit.
    std::uint32_t MemoryBackColor = 0;
    std::uint32_t MemoryReadoutColor = 0;
    std::uint32_t ConverterBackColor = 0;
    std::uint32_t ConverterReadoutColor = 0;
    std::uint32_t ConverterResultColor = 0;
    std::uint32_t CalcBackColor() const;
    std::uint32_t ReadoutBackColor() const { return readoutBack_; }
    void SetCalcBackColor(std::uint32_t rgb);
    void SetReadoutBackColor(std::uint32_t rgb);

    // The designed place and size of each control (twips), in the order of ControlList,
    // captured by the load step for the zoom commands.
    std::vector<std::int32_t> ControlLefts, ControlTops, ControlWidths, ControlHeights;
    const std::vector<QWidget*>& ControlList() const { return controls_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // CalculatorView.
    void SetReadout(const std::string& text) override;
    void SetActionLabel(const std::string& text) override;
    void SetPrompt(const std::string& text) override;
    void AddTapeLines(const std::vector<std::string>& lines) override;
    void Beep() override;
    void ShowMessage(const std::string& text, const std::string& title) override;
    void FocusEqualKey() override;

    // The window's controls: the surface with its caption, the readout, the keys.
    void BuildKeys();
    void BuildSurface();
    void BuildReadout();
    void BuildKeyPad();
    // The places the settings keep for the calculator (LastCalcTop, LastCalcLeft) and for the
    // converter and the memory frame, and the screen's size they were judged by, in twips.
    struct StoredPlaces {
        std::int32_t convTop = 0, convLeft = 0, mdiTop = 0, mdiLeft = 0;
        double screenWidth = 0, screenHeight = 0;
    };
    StoredPlaces ReadStoredPlaces();
    void BuildMenus();
    // Sets a control's place from its designed twips and records them.
    void PlaceControl(QWidget* control, int left, int top, int width, int height);
    KeyButton* MakeKey(const QString& caption, const QString& tooltip, int left, int top,
                       int width, int height);
    // A menu item with a check mark that only the commands set: choosing it does not
    // toggle the mark by itself.
    QAction* AddCheckItem(QMenu* menu, const QString& caption, bool checked,
                          std::function<void()> command);
    QAction* AddItem(QMenu* menu, const QString& caption, std::function<void()> command);

    void StartFormula(int step, const char* prompt);
    // Fractions to 1/16" or 1/32", and the check marks of both menus.
    void SetAccuracy(int denominator);
    // The Bks edit, shared by the key and the keyboard's Backspace.
    void BackspaceEdit();
    bool PiGuard() const;
    // The operation waits for its second value: its sign shows, the readout empties.
    void PendOperation(int op, const char* actionLabel);
    // Square and square root: the readout's value taken by itself (as the first value
    // too when there is none yet), then calculated at once.
    void CalculateOnReadout(int op, const char* actionLabel);
    bool ReadoutHas(char c) const;
    bool ReadoutHas(const char* s) const;

    void Form_Resize();
    void Form_Activate();
    void Form_GotFocus();
    void Form_QueryUnload();
    void Form_Unload();
    // Keeps the tape docked above the window whenever the window, in its normal state, has
    // moved from its last seen place. Runs after each event of the window (its moves
    // among them), not in a polling loop.
    void FollowMove();
    void EndProgram();
    void ReportPrintError(const std::string& text);
    // No printer: offers to save the tapes as one PDF file.
    void PrintToPdf(const std::vector<int>& tapes);
    // Zoom and keys: the outer size, the tape docked again, a control's load-time place.
    QSize FrameExtra() const;
    // The outer width for `width` (pixels) that shows the whole menu bar and caption.
    int FittedWidth(int width, QSize frameExtra) const;
    void SetOuterSizeTwips(double width, double height);
    void ApplyOuterSize();
    // The outer size the zoom and keys commands last gave (twips). They read the zoom and the
    // keys from it rather than from the measured size, to which the desktop may add the
    // frame only once the window shows.
    double ZoomWidth() const;
    double ZoomHeight() const;
    std::optional<std::pair<double, double>> outerSize_;
    // Steps of Form_Load.
    void ApplyStoredColors();
    void RecordDesignedGeometry();
    // Moves the tape to its docked place above the window's corner at (left, top), twips.
    void DockTapeAt(double left, double top);
    // Docks the tape, when it shows, above the window where it is.
    void DockTape();
    ControlPlace DesignedPlace(std::size_t i) const;
    // The controls, the readout, the check marks and the outer size at 75 % or at 100 %.
    void SetZoom(bool zoom75);
    // The controls and the readout at their places for the zoom, shifted right by
    // contentOffset_ pixels.
    void PlaceControls(bool zoom75);
    int contentOffset_ = 0;
    // The designed fonts of the prompt line and the operation sign.
    QFont labelFont_, actionFont_;
    // The readout's font at the present zoom; FitReadoutFont shrinks it for a text too wide.
    QFont readoutFont_;
    void FitReadoutFont();
    void SaveMemoryFile();
    void LoadMemoryFile();
    // A memory file that could not be read, and why.
    void ReportUnreadableFile(const std::string& reason);

    CalculatorServices services_;
    // Says once a run that the settings cannot be saved (the window saves them as it closes).
    platform::SettingsRefusalNotice settingsNotice_{services_.settings, services_.prompts};
    Quillo1 engine_;
    std::string readout_ = "0.";
    std::string action_;
    std::string prompt_;
    // The decimal mark the user reads and types (the locale's); the readout keeps a point.
    char decimalMark_ = '.';
    // The reason the other mark was refused, shown on the prompt line in place of the prompt
    // until the entry is taken or cleared.
    std::string markRefused_;
    void ShowPromptLine();
    void RefuseMark();
    void EndMarkRefusal();
    std::uint32_t readoutBack_ = 0;
    std::vector<QWidget*> controls_;
    std::vector<std::array<std::int32_t, 4>> designed_;
    bool unloaded_ = false;
    bool ended_ = false;
};

// SetTopmost: puts a window into the always-on-top band or takes it out, keeping its place
// and size; a hidden window passed in is shown, without being activated.
void SetTopmost(QWidget& window, bool onTop);

} // namespace calculator
