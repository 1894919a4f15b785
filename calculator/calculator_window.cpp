/*
 * Builds the calculator's main window, its keys and menus, and turns clicks and typed characters
 * into edits of the readout text or calls to the engine. Mouse clicks and the keyboard meet in the
 * same click handlers, since an event filter on the child widgets passes typed characters to
 * Form_KeyPress. The handlers decide by the readout text, the operation sign and the engine's
 * accumulator and pending operation, and the engine writes back through the Set methods. Form_Load
 * must run after construction: it reads the stored settings, records the designed geometry and
 * then applies the display state. Closing hides the window, saves the settings, unloads the
 * companion windows and ends the program once.
 */
#include "calculator/calculator_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <iterator>

#include "calculator/core/value_texts.h"
#include "calculator/drag_controller.h"
#include "calculator/key_widgets.h"
#include "calculator/memories.h"
#include "calculator/setting_values.h"
#include "calculator/window_place.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "common/twips.h"
#include "platform/help.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"

namespace calculator {

namespace {

// The text of a cleared readout. The handlers compare with it exactly, and Number_Click replaces
// it with the digit instead of adding to it.
constexpr const char* kCleared = "0.";
// Three characters that Foot_Click adds as one; BackspaceEdit removes them as one and counts on
// that length.
constexpr const char* kFeetMarkText = "'- ";

// Designed layout, twips.
constexpr int kClientWidth = 3525;
constexpr int kClientHeight = 2925;
constexpr int kKeySize = 480;
// Two key rows and the gap between them: the rows are 540 apart, and 540 + 480 = 1020.
constexpr int kEqualHeight = 1020;
// Columns are 540 apart except between the third and fourth, where 640 sets the digits off from
// the operations.
constexpr std::array<int, 6> kColumns = {130, 670, 1210, 1850, 2390, 2930};
constexpr std::array<int, 4> kRows = {720, 1260, 1800, 2340};

// Designed colours (&HBBGGRR): teal window, pale yellow readout and prompt line.
constexpr std::uint32_t kTeal = 8421376;
// In hexadecimal 80FFFF: blue 80, green FF, red FF. Teal above is 808000: blue 80, green 80, red
// 00.
constexpr std::uint32_t kPaleYellow = 8454143;

QRect PixelRect(int left, int top, int width, int height)
{
    return QRect(PixelsOf(left), PixelsOf(top), PixelsOf(width), PixelsOf(height));
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

bool IsSquareOrCubic(const std::string& text)
{
    // Looks for the unit's letters anywhere in the text, so a readout counts as an area or volume
    // by what it shows, not by any state of the engine.
    return Contains(text, "sq") || Contains(text, "cu");
}

// The character code of a typed key, as the window's key handler sees it; -1 for keys that
// type no character (arrows, function keys, shortcuts with Ctrl or Alt).
int KeyAsciiOf(const QKeyEvent& event)
{
    // Shift is not in the list, because characters such as + and \" need it on many keyboards.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    // These keys are matched by key code, so their result does not depend on the text the event
    // carries; Return and the keypad's Enter both give 13.
    switch (event.key()) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Space:
        return 32;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1)
        return -1;
    const char16_t c = text.at(0).unicode();
    // Only printable codes that fit one byte pass; control characters and those beyond 255 count
    // as no character.
    if (c < 32 || c > 255)
        return -1;
    return c;
}

// Removes the last character of a UTF-8 text.
void DropLastCharacter(std::string& text)
{
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        // UTF-8 continuation bytes have the top bits 10, so the loop goes on until it has removed
        // a lead byte. For \"²\", bytes C2 B2, it drops B2, goes on, drops C2 and stops.
        if ((c & 0xC0) != 0x80)
            break;
    }
}

} // namespace

void SetTopmost(QWidget& window, bool onTop)
{
    // A window already in the band asked for is neither changed nor moved. Any move goes
    // through the place keeper: Qt moves a window by the frame it knows of, which is none
    // while the desktop frames a window shown again, so the inner corner would land on the
    // frame's corner.
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        KeepOuterPlace(window);
        // Place and visibility must be read before the flag changes, because that change hides the
        // window.
        const QRect outer = OuterRect(window);
        const bool wasVisible = window.isVisible();
        // Changing the flags hides a shown window: it shows again in its place.
        window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (wasVisible)
            SetOuterRect(window, outer);
    }
    // A hidden window shows too, as the system call does.
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    // Shown without activation, so the window the user is typing in keeps the keyboard. The
    // attribute is cleared again afterwards, so that later shows activate as usual.
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

Calculator::Calculator(CalculatorServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)), engine_(*this), decimalMark_(common::UserDecimalMark())
{
    setWindowTitle(QString::fromUtf8(kCalculatorTitle));
    KeepOuterPlace(*this);
    // A desktop that frames the window only after it showed: the keys fit the outer size
    // again inside the new frame, and the tape docks to it.
    OnFrameChange(*this, [this] {
        // The size comes first, because the tape is docked by the calculator's outer place and
        // size.
        ApplyOuterSize();
        DockTape();
    });
    // Keys and menus must exist before the filter loop below, which reaches only the children
    // present at that moment.
    BuildKeys();
    BuildMenus();
    // Ties the window to its layout's size hint, so the user cannot resize it by its border.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();

    // Key preview: every key typed in the window passes the window's handler first.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        // Menus are left out so that letters and Enter typed in an open menu still work the menu
        // instead of the calculator.
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w))
            continue;
        w->installEventFilter(this);
    }
}

Calculator::~Calculator() = default;

// Places a control by its designed twips and records both at the same index of two parallel lists.
// A control placed any other way is missing from the geometry that the zoom commands scale from.
void Calculator::PlaceControl(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(PixelRect(left, top, width, height));
    controls_.push_back(control);
    designed_.push_back({left, top, width, height});
}

KeyButton* Calculator::MakeKey(const QString& caption, const QString& tooltip, int left, int top,
                               int width, int height)
{
    // The key becomes a child of Surface, so BuildSurface must have run; Qt then deletes the key
    // with its parent.
    auto* key = new KeyButton(caption, tooltip, Surface);
    PlaceControl(key, left, top, width, height);
    // A right click on a key opens the same popup as one on the surface or the readout.
    connect(key, &KeyButton::rightPressed, this, &Calculator::ShowPopupMenu);
    return key;
}

void Calculator::BuildKeys()
{
    // The order matters: the surface is the parent of all that follows, and the readout must exist
    // before the sign is raised in front of it.
    BuildSurface();
    BuildReadout();
    BuildKeyPad();
}

void Calculator::BuildSurface()
{
    Surface = new CalculatorSurface(this);
    // The surface has its own fixed size and does not go through PlaceControl, so it is not among
    // the recorded controls.
    Surface->setFixedSize(PixelsOf(kClientWidth), PixelsOf(kClientHeight));
    Surface->SetBackColor(kTeal);
    setCentralWidget(Surface);
    connect(Surface, &CalculatorSurface::pressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::RightButton)
            ShowPopupMenu();
    });
    connect(Surface, &CalculatorSurface::doubleClicked, this, &Calculator::ShowKeys_Click);

    Label1 = new MouseLabel(Surface);
    PlaceControl(Label1, 180, 0, 3315, 225);
    // Taken while the label still has its designed font, as are readoutFont_ and actionFont_
    // below.
    labelFont_ = Label1->font();
    Label1->setAutoFillBackground(true);
    SetBlackTextOn(*Label1, kPaleYellow);
    connect(Label1, &MouseLabel::pressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::RightButton)
            ShowPopupMenu();
    });
    connect(Label1, &MouseLabel::doubleClicked, this, &Calculator::ShowKeys_Click);
}

// The readout and, in front of its left end, the pending operation's sign.
void Calculator::BuildReadout()
{
    Readout = new MouseLabel(Surface);
    PlaceControl(Readout, 185, 255, 3180, 345);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setAutoFillBackground(true);
    {
        QFont f = Readout->font();
        f.setPointSizeF(13.5);
        f.setBold(false);
        Readout->setFont(f);
        readoutFont_ = f;
    }
    ShowValueText(*Readout, readout_);
    SetReadoutBackColor(kPaleYellow);
    connect(Readout, &MouseLabel::pressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::RightButton)
            ShowPopupMenu();
    });
    Surface->SetEdgeAround(Readout);

    ActionLabel = new MouseLabel(Surface);
    PlaceControl(ActionLabel, 120, 210, 375, 375);
    ActionLabel->setAlignment(Qt::AlignCenter);
    {
        QPalette p = ActionLabel->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        ActionLabel->setPalette(p);
    }
    ActionLabel->raise(); // in front of the readout's left end
    actionFont_ = ActionLabel->font();
}

void Calculator::BuildKeyPad()
{
    // Rows and columns count from 1 and the result is left, then top: cell(2, 4) gives 1850 and
    // 1260, the place of the x key.
    const auto cell = [](int row, int column) { return std::pair{kColumns[column - 1], kRows[row - 1]}; };
    // Makes a key of standard size in a cell and connects it to a handler without arguments; a
    // digit key needs its number passed and has its own helper.
    const auto key = [&](const QString& caption, const QString& tip, int row, int column,
                         void (Calculator::*handler)()) {
        const auto [left, top] = cell(row, column);
        KeyButton* k = MakeKey(caption, tip, left, top, kKeySize, kKeySize);
        connect(k, &QPushButton::clicked, this, handler);
        return k;
    };
    const auto digit = [&](int d, int row, int column) {
        const auto [left, top] = cell(row, column);
        const QString text = QString::number(d);
        KeyButton* k = MakeKey(text, text, left, top, kKeySize, kKeySize);
        // The digit is captured by value, since the lambda runs long after this helper has
        // returned.
        connect(k, &QPushButton::clicked, this, [this, d] { Number_Click(d); });
        // Stored under its own value, not by its place on the pad, so that Key(\"7\") finds the
        // key that types 7.
        Number[static_cast<size_t>(d)] = k;
    };

    digit(7, 1, 1);
    digit(8, 1, 2);
    digit(9, 1, 3);
    Plus = key("+", "Add", 1, 4, &Calculator::Plus_Click);
    Minus = key("--", "Subtract", 1, 5, &Calculator::Minus_Click);
    Cancel = key("C", "Clear", 1, 6, &Calculator::Cancel_Click);
    digit(4, 2, 1);
    digit(5, 2, 2);
    digit(6, 2, 3);
    Multiply = key("x", "Multiply", 2, 4, &Calculator::Multiply_Click);
    Divide = key("/", "Divide", 2, 5, &Calculator::Divide_Click);
    CancelEntry = key("CE", "Cancel Entry", 2, 6, &Calculator::CancelEntry_Click);
    digit(1, 3, 1);
    digit(2, 3, 2);
    digit(3, 3, 3);
    Foot = key("Ft", "Foot", 3, 4, &Calculator::Foot_Click);
    Square = key(QString::fromUtf8("x²"), "Square", 3, 5, &Calculator::Square_Click);
    // Placed without the cell helper because it is taller than the others: it starts in row 3 and
    // covers row 4 of the sixth column as well.
    Equal = MakeKey("=", "Equals", kColumns[5], kRows[2], kKeySize, kEqualHeight);
    connect(Equal, &QPushButton::clicked, this, &Calculator::Equal_Click);
    digit(0, 4, 1);
    // The key types the decimal mark the user reads and types (the readout keeps a point).
    Decimal = key(QString(QChar::fromLatin1(decimalMark_)), "Decimal Point", 4, 2, &Calculator::Decimal_Click);
    Spacebar = key("", "Space", 4, 3, &Calculator::Spacebar_Click);
    Inch = key("In", "Inch", 4, 4, &Calculator::Inch_Click);
    SquareRoot = key(QString::fromUtf8("√"), "Square Root", 4, 5, &Calculator::SquareRoot_Click);
    // Bks and Pi share the cells of Ft and In and lie behind them, so Ft and In take the
    // mouse; the keyboard's Backspace gives the Bks edit.
    Backspace = key("Bks", "", 3, 4, &Calculator::Backspace_Click);
    Pi = key("Pi", "", 4, 4, &Calculator::Pi_Click);
    Backspace->stackUnder(Foot);
    Pi->stackUnder(Inch);
}

QAction* Calculator::AddItem(QMenu* menu, const QString& caption, std::function<void()> command)
{
    QAction* item = menu->addAction(caption);
    // The wrapper drops the checked state that triggered passes along, so any command without
    // arguments fits.
    connect(item, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return item;
}

// The command, not the menu, owns the check mark. Qt has already toggled the item when triggered
// arrives, so the toggle is reversed first and the command sees the old state. A click on an
// unchecked Tape item makes it checked, this sets it back, and mnuTape_Click finds it unchecked
// and shows the tape.
QAction* Calculator::AddCheckItem(QMenu* menu, const QString& caption, bool checked,
                                  std::function<void()> command)
{
    QAction* item = menu->addAction(caption);
    item->setCheckable(true);
    item->setChecked(checked);
    connect(item, &QAction::triggered, this, [item, command = std::move(command)](bool nowChecked) {
        // Setting the mark from code does not emit triggered, so this cannot start the command a
        // second time.
        item->setChecked(!nowChecked); // undo the toggle the menu made itself
        command();
    });
    return item;
}

void Calculator::BuildMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("&File");
    mnuOpen = AddItem(file, "&Open...", [this] { mnuOpen_Click(); });
    mnuSave = AddItem(file, "&Save", [this] { mnuSave_Click(); });
    mnuSaveAs = AddItem(file, "Save &As...", [this] { mnuSaveAs_Click(); });
    file->addSeparator();
    mnuPrint = AddItem(file, "&Print Current Tape", [this] { mnuPrint_Click(); });
    mnuPrintAll = AddItem(file, "Print All &Tapes", [this] { mnuPrintAll_Click(); });
    file->addSeparator();
    QMenu* formulas = file->addMenu("&Formulas");
    Circumference = AddItem(formulas, "Circumference...", [this] { Circumference_Click(); });
    CircArea = AddItem(formulas, "Area of circle...", [this] { CircArea_Click(); });
    CylVolume = AddItem(formulas, "Volume of cylinder...", [this] { CylVolume_Click(); });
    mnuDiagonal = AddItem(formulas, "Diagonal...", [this] { mnuDiagonal_Click(); });
    Exit = AddItem(file, "E&xit", [this] { Exit_Click(); });

    QMenu* memory = bar->addMenu("&Memory");
    NewMemory = AddItem(memory, "New &Memory", [this] { NewMemory_Click(); });
    NamedMemory = AddItem(memory, "&Named Memory...", [this] { NamedMemory_Click(); });
    mnuArrangeMemory = AddItem(memory, "&Arrange", [this] { mnuArrangeMemory_Click(); });
    ClearMemory = AddItem(memory, "&Clear All", [this] { ClearMemory_Click(); });
    EraseMemory = AddItem(memory, "&Erase All", [this] { EraseMemory_Click(); });

    QMenu* display = bar->addMenu("&Display");
    QMenu* accuracy = display->addMenu("&Accuracy");
    // The marks given here describe the window as built: 1/16\", keys shown, 100%. Form_Load runs
    // a command only where the stored state differs.
    Sixteen = AddCheckItem(accuracy, "1/16\"", true, [this] { Sixteen_Click(); });
    thirtysecond = AddCheckItem(accuracy, "1/32\"", false, [this] { thirtysecond_Click(); });
    ShowKeys = AddCheckItem(display, "Show &Keys", true, [this] { ShowKeys_Click(); });
    mnuConverter = AddCheckItem(display, "&Converter", false, [this] { mnuConverter_Click(); });
    mnuTape = AddCheckItem(display, "&Tape", false, [this] { mnuTape_Click(); });
    QMenu* zoom = display->addMenu("&Zoom");
    ZoomSmall = AddCheckItem(zoom, "75%", false, [this] { ZoomSmall_Click(); });
    ZoomLarge = AddCheckItem(zoom, "100%", true, [this] { ZoomLarge_Click(); });
    QMenu* colors = display->addMenu("Colors");
    // The position in this list is the number that mnuColor_Click receives, so a new order of
    // captions needs the same change there.
    const std::array<const char*, 7> colorCaptions = {
        "Calculator", "Calculator readout ", "Memory", "Memory readout",
        "Converter", "Converter readout", "Converter result readouts"};
    for (int i = 0; i < 7; ++i)
        mnuColor[static_cast<size_t>(i)] =
            AddItem(colors, colorCaptions[static_cast<size_t>(i)], [this, i] { mnuColor_Click(i); });

    QMenu* help = bar->addMenu("&Help");
    mnuHelpContents = AddItem(help, "&Contents", [this] { mnuHelpContents_Click(); });
    mnuAbout = AddItem(help, "&About", [this] { mnuAbout_Click(); });

    // The popup menu opens only at the mouse; each item runs its menu-bar twin.
    mnuPopup1 = new QMenu("Popup1", this);
    mnuPopup1NewMemory = AddItem(mnuPopup1, "New Memory", [this] { NewMemory_Click(); });
    mnuPopup1NamedMemory = AddItem(mnuPopup1, "Named Memory", [this] { NamedMemory_Click(); });
    mnuPopup1->addSeparator();
    mnuPopup1Accuracy16 = AddCheckItem(mnuPopup1, "1/16\" Accuracy", true, [this] { Sixteen_Click(); });
    mnuPopup1Accuracy32 = AddCheckItem(mnuPopup1, "1/32\" Accuracy", false, [this] { thirtysecond_Click(); });
    mnuPopup1->addSeparator();
    mnuPopup1Zoom75 = AddCheckItem(mnuPopup1, "Zoom 75%", false, [this] { ZoomSmall_Click(); });
    mnuPopup1Zoom100 = AddCheckItem(mnuPopup1, "Zoom 100%", true, [this] { ZoomLarge_Click(); });
    mnuPopup1ShowKeys = AddCheckItem(mnuPopup1, "Show Keys", true, [this] { ShowKeys_Click(); });
    mnuPopup1ShowTape = AddCheckItem(mnuPopup1, "ShowTape", false, [this] { mnuTape_Click(); });
    mnuPopup1->addSeparator();
    mnuPopUp1Circumference = AddItem(mnuPopup1, "Circumference...", [this] { Circumference_Click(); });
    mnuPopUp1AreaofCircle = AddItem(mnuPopup1, "Area of Circle...", [this] { CircArea_Click(); });
    mnuPopUp1VolumeofCylinder = AddItem(mnuPopup1, "VolumeofCylinder...", [this] { CylVolume_Click(); });
    mnuPopUp1Diagonal = AddItem(mnuPopup1, "Diagonal...", [this] { mnuDiagonal_Click(); });
    mnuPopup1->addSeparator();
    // The command is empty: choosing any item already closes the popup.
    mnuPopup1Cancel = AddItem(mnuPopup1, "Cancel", [] {});
}

// Finds a key by its field name or, for a digit, by the digit itself; any other name gives a null
// pointer, which the caller must expect.
KeyButton* Calculator::Key(const std::string& name) const
{
    static const char* const names[] = {"Plus", "Minus", "Cancel", "Multiply", "Divide",
                                        "CancelEntry", "Foot", "Square", "Equal", "Decimal",
                                        "Spacebar", "Inch", "SquareRoot", "Backspace", "Pi"};
    // Matched with names by position, so both lists must grow together. Unlike the names it is not
    // static, because the pointers belong to this window.
    KeyButton* const keys[] = {Plus, Minus, Cancel, Multiply, Divide, CancelEntry, Foot, Square,
                               Equal, Decimal, Spacebar, Inch, SquareRoot, Backspace, Pi};
    for (size_t i = 0; i < std::size(names); ++i) {
        if (name == names[i])
            return keys[i];
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return Number[static_cast<size_t>(name[0] - '0')];
    return nullptr;
}

// ---- Window place and colours ----

double Calculator::LeftTwips() const
{
    // Measured on the outer rectangle, frame included, in line with MoveTwips, so a saved position
    // can be used again unchanged.
    return common::PixelsToTwips(OuterRect(*this).x());
}

double Calculator::TopTwips() const
{
    return common::PixelsToTwips(OuterRect(*this).y());
}

double Calculator::WidthTwips() const
{
    return common::PixelsToTwips(OuterRect(*this).width());
}

double Calculator::HeightTwips() const
{
    return common::PixelsToTwips(OuterRect(*this).height());
}

void Calculator::MoveTwips(double left, double top)
{
    // The current outer size is passed back unchanged, so only the position moves.
    const QRect outer = OuterRect(*this);
    SetOuterRect(*this, QRect(QPoint(PixelsOf(left), PixelsOf(top)), outer.size()));
}

std::uint32_t Calculator::CalcBackColor() const
{
    return Surface->BackColor();
}

void Calculator::SetCalcBackColor(std::uint32_t rgb)
{
    Surface->SetBackColor(rgb);
}

void Calculator::SetReadoutBackColor(std::uint32_t rgb)
{
    readoutBack_ = rgb;
    SetBlackTextOn(*Readout, rgb);
}

// ---- The engine's view ----

void Calculator::SetReadout(const std::string& text)
{
    // The handlers read this text and not the label, which only displays it. The font is fitted
    // last because it depends on the text now shown.
    readout_ = text;
    ShowValueText(*Readout, text);
    FitReadoutFont();
}

void Calculator::SetActionLabel(const std::string& text)
{
    // An empty action_ tells the operation keys that no sign is showing, so this text is state as
    // well as display.
    action_ = text;
    ActionLabel->setText(QString::fromStdString(text));
}

void Calculator::SetPrompt(const std::string& text)
{
    // While a refused decimal mark is being reported, the new prompt is kept but not seen;
    // EndMarkRefusal brings it up.
    prompt_ = text;
    ShowPromptLine();
}

void Calculator::ShowPromptLine()
{
    Label1->setText(QString::fromStdString(markRefused_.empty() ? prompt_ : markRefused_));
}

void Calculator::RefuseMark()
{
    // Names the mark the user should type: with a comma as decimal mark, typing a point shows \"
    // Use a comma for the decimals\". A mark that is neither is shown as itself.
    const std::string mark = decimalMark_ == ',' ? "a comma" : decimalMark_ == '.' ? "a point" : std::string(1, decimalMark_);
    markRefused_ = " Use " + mark + " for the decimals";
    ShowPromptLine();
    Beep();
}

void Calculator::EndMarkRefusal()
{
    if (markRefused_.empty())
        return;
    // The prompt was kept meanwhile, so clearing this text is enough to show it again.
    markRefused_.clear();
    ShowPromptLine();
}

void Calculator::AddTapeLines(const std::vector<std::string>& lines)
{
    // Tape 0 is the calculator's own; the memories use the columns from 1.
    services_.tape.AppendLines(0, lines);
}

void Calculator::Beep()
{
    if (services_.beep)
        services_.beep();
    else
        QApplication::beep();
}

void Calculator::ShowMessage(const std::string& text, const std::string& title)
{
    services_.prompts.MessageBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation,
                                 title);
}

void Calculator::FocusEqualKey()
{
    Equal->setFocus(Qt::OtherFocusReason);
}

void Calculator::ActivateEqualKey()
{
    // The window is activated first, since a widget gets the keyboard only in the active window.
    activateWindow();
    FocusEqualKey();
}

// ---- Keys ----

bool Calculator::PiGuard() const
{
    // While the readout shows exactly the Pi text, the digit, point, space, foot and inch keys do
    // nothing, so it cannot be edited into a mixed text.
    return readout_ == kPiText;
}

bool Calculator::ReadoutHas(char c) const
{
    return readout_.find(c) != std::string::npos;
}

bool Calculator::ReadoutHas(const char* s) const
{
    return Contains(readout_, s);
}

void Calculator::Number_Click(int Index)
{
    services_.tape.Load();
    if (PiGuard())
        return;
    // During a formula the prompt names the value being asked for, so typing must not wipe it.
    if (engine_.FormulaStep == kNoFormula)
        SetPrompt("");
    const std::string digit(1, static_cast<char>('0' + Index));
    // The first digit replaces the cleared text and later ones are appended. After an inch mark
    // the value is complete, and further digits are ignored.
    if (readout_ == kCleared)
        SetReadout(digit);
    else if (!ReadoutHas(kInchMark))
        SetReadout(readout_ + digit);
    FocusEqualKey();
}

void Calculator::Decimal_Click()
{
    if (PiGuard())
        return;
    if (readout_ == kCleared) {
        // A lone point and not \"0.\", because that is the cleared text, which the next digit
        // would replace.
        SetReadout(".");
    } else if (!ReadoutHas(kInchMark) && !ReadoutHas('.')) {
        SetReadout(readout_ + ".");
    } else if (ReadoutHas('.') && !ReadoutHas(kInchMark)) {
        // One decimal point in the feet and one in the inches: the feet mark must follow the
        // first point, and the inches after it must hold none yet.
        const size_t feet = readout_.find(kFeetMark);
        const size_t point = readout_.find('.');
        if (feet != std::string::npos && feet > point &&
            readout_.find('.', feet) == std::string::npos)
            SetReadout(readout_ + ".");
    }
    FocusEqualKey();
}

void Calculator::Spacebar_Click()
{
    if (PiGuard())
        return;
    // A space cannot open an entry or follow the inch mark; it only separates parts inside one.
    if (readout_ != kCleared && !readout_.empty() && !ReadoutHas(kInchMark))
        SetReadout(readout_ + " ");
    FocusEqualKey();
}

void Calculator::Foot_Click()
{
    if (PiGuard())
        return;
    // Feet come once and before inches, so either mark already in the readout blocks this one.
    if (!ReadoutHas(kFeetMark) && !ReadoutHas(kInchMark))
        SetReadout(readout_ + kFeetMarkText);
    FocusEqualKey();
}

void Calculator::Inch_Click()
{
    if (PiGuard())
        return;
    if (!ReadoutHas(kInchMark))
        SetReadout(readout_ + kInchMark);
    FocusEqualKey();
}

void Calculator::BackspaceEdit()
{
    if (readout_.empty() || readout_ == kCleared)
        return;
    std::string text = readout_;
    // Foot_Click added the mark as three characters, so one Backspace takes all three: 5'- becomes
    // 5 again.
    if (text.ends_with(kFeetMarkText))
        text.resize(text.size() - 3);
    else
        DropLastCharacter(text);
    // An emptied readout turns into the cleared text, so the next digit starts a new value.
    SetReadout(text.empty() ? std::string(kCleared) : text);
}

void Calculator::Backspace_Click()
{
    BackspaceEdit();
}

void Calculator::CancelEntry_Click()
{
    EndMarkRefusal();
    // Only the entry goes; the accumulator, the pending operation and the tape stay, so the value
    // can be typed again.
    SetReadout(kCleared);
    FocusEqualKey();
}

void Calculator::Cancel_Click()
{
    EndMarkRefusal();
    SetReadout(kCleared);
    // Unlike Cancel Entry this drops the whole calculation: both values, the pending operation,
    // its sign, a formula in progress and the calculator's tape.
    engine_.Accumulator.reset();
    engine_.Operand.reset();
    engine_.PendingOp = kOpNone;
    SetActionLabel("");
    SetPrompt("");
    engine_.FormulaStep = kNoFormula;
    services_.tape.ClearTape(0);
    services_.tape.ScrollTapeToEnd();
    FocusEqualKey();
}

void Calculator::Plus_Click()
{
    // A readout in square or cubic units is not taken into a sum: the key beeps and changes
    // nothing.
    if (IsSquareOrCubic(readout_)) {
        Beep();
        return;
    }
    // Needs a first value. An empty sign means that no operation is waiting; an empty readout
    // means that one is waiting but no second value is typed, so x followed by + switches to
    // adding. Once the second value is there, the key leaves the operation alone.
    if (engine_.Accumulator && (action_.empty() || readout_.empty()))
        PendOperation(kOpAdd, "+");
    SetPrompt("");
    FocusEqualKey();
}

void Calculator::Minus_Click()
{
    if (IsSquareOrCubic(readout_)) {
        Beep();
        return;
    }
    // Minus has two meanings. With a value held and nothing pending it subtracts; otherwise, on an
    // empty or cleared readout, it starts a negative number. So x, then -, then 5 leaves the
    // multiplication pending and shows -5.
    if (engine_.Accumulator && engine_.PendingOp == kOpNone) {
        PendOperation(kOpSubtract, "--");
    } else if (readout_.empty() || readout_ == kCleared) {
        SetReadout("-"); // the sign of the value about to be typed
    }
    SetPrompt("");
    FocusEqualKey();
}

void Calculator::Multiply_Click()
{
    // The same test as for Plus but without the unit check, so areas and volumes may be
    // multiplied.
    if (engine_.Accumulator && (action_.empty() || readout_.empty()))
        PendOperation(kOpMultiply, "x");
    SetPrompt("");
    FocusEqualKey();
}

void Calculator::Divide_Click()
{
    // With a value held and no sign showing, the key divides. Otherwise it types a fraction bar,
    // once per entry: 3, /, 4 gives 3/4.
    if (action_.empty() && engine_.Accumulator) {
        PendOperation(kOpDivide, "÷");
    } else if (!ReadoutHas('/')) {
        SetReadout(readout_ + "/"); // the fraction bar
    }
    SetPrompt("");
    FocusEqualKey();
}

void Calculator::Equal_Click()
{
    EndMarkRefusal();
    SetActionLabel("");
    // The engine works from its own copy of the entry, so the readout must be handed over before
    // Calculate is called.
    engine_.EntryText = readout_;
    engine_.Calculate();
}

void Calculator::PendOperation(int op, const char* actionLabel)
{
    EndMarkRefusal();
    SetActionLabel(actionLabel);
    // Emptied, not set to the cleared text: the operation keys take an empty readout as a sign
    // that no second value has been typed yet.
    SetReadout("");
    engine_.PendingOp = op;
}

// Applies an operation to the value on display at once, without waiting for the equals key. Square
// uses it with multiplication, so the readout serves as both factors.
void Calculator::CalculateOnReadout(int op, const char* actionLabel)
{
    EndMarkRefusal();
    if (!engine_.Accumulator) {
        // With no first value yet, Calculate runs twice: once to enter the readout, once for the
        // operation. The text is kept because the first run may change the readout. Squaring 5
        // enters 5, sets the multiplication, hands over 5 again and calculates.
        const std::string kept = readout_;
        engine_.EntryText = kept;
        engine_.Calculate(); // enters it as the first value
        engine_.PendingOp = op;
        engine_.EntryText = kept;
    } else {
        SetActionLabel(actionLabel);
        engine_.PendingOp = op;
        engine_.EntryText = readout_;
    }
    engine_.Calculate();
}

void Calculator::Square_Click()
{
    if (!IsSquareOrCubic(readout_))
        CalculateOnReadout(kOpMultiply, "x");
    FocusEqualKey();
}

void Calculator::SquareRoot_Click()
{
    // Only cubic units are refused here; Square refuses square units as well.
    if (!ReadoutHas("cu"))
        CalculateOnReadout(kOpSquareRoot, "Sqt");
    FocusEqualKey();
}

void Calculator::Pi_Click()
{
    // Pi goes only into an empty or zero readout, so it cannot overwrite a typed value; it is then
    // entered at once, without the equals key.
    if (readout_.empty() || readout_ == kCleared || readout_ == "0" || readout_ == "0\"") {
        SetReadout(kPiText);
        engine_.EntryText = kPiText;
        engine_.Calculate();
    }
}

// Takes a character code from KeyAsciiOf and calls the handler of the matching key, so typing and
// clicking follow the same rules. Codes without a case are ignored.
void Calculator::Form_KeyPress(int KeyAscii)
{
    if (KeyAscii >= '0' && KeyAscii <= '9') {
        Number_Click(KeyAscii - '0');
        return;
    }
    switch (KeyAscii) {
    case 32:
        Spacebar_Click();
        break;
    case 27:
        // Escape works in two steps: the first press clears the entry, and a second one, on the
        // cleared readout, clears the whole calculation.
        if (readout_ == kCleared)
            Cancel_Click();
        else
            CancelEntry_Click();
        break;
    case 13:
    case '=':
        Equal_Click();
        // Equal_Click clears the sign before the engine calculates; from the keyboard it is
        // cleared once more afterwards.
        SetActionLabel("");
        break;
    case '\'':
        Foot_Click();
        break;
    case '"':
        Inch_Click();
        break;
    case '+':
        Plus_Click();
        break;
    case '-':
        Minus_Click();
        break;
    case '*':
    case 'x':
    case 'X':
        Multiply_Click();
        break;
    case '/':
        Divide_Click();
        break;
    case '.':
    case ',':
        // The user's decimal mark is the decimal key; the other mark is refused, with its
        // reason on the prompt line until the entry is taken or cleared, never dropped in
        // silence (2,5 would be entered as 25).
        if (KeyAscii == decimalMark_)
            Decimal_Click();
        else
            RefuseMark();
        break;
    case 8:
        BackspaceEdit();
        break;
    case 'C':
    case 'c':
        Cancel_Click();
        break;
    default:
        break;
    }
}

bool Calculator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // F1 must be caught before the conversion below, which gives -1 for it; with a modifier
        // held it is left alone.
        if (key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier) {
            mnuHelpContents_Click();
            return true;
        }
        const int ascii = KeyAsciiOf(key);
        // Keys without a character and shortcuts with Ctrl or Alt take their normal way, so menus
        // can still be opened from the keyboard.
        if (ascii < 0)
            return QMainWindow::eventFilter(watched, event); // Tab, arrows: to the focused key
        Form_KeyPress(ascii);
        // The keys act on no character themselves; keeping it from them also keeps a space
        // from pressing the focused key down.
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A released space must not click the key that holds the focus.
        if (key.key() == Qt::Key_Space)
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Formulas and accuracy ----

void Calculator::StartFormula(int step, const char* prompt)
{
    // A running formula blocks a new one; Cancel_Click, which resets the step, is a way out.
    if (engine_.FormulaStep != kNoFormula)
        return; // one formula at a time
    EndMarkRefusal();
    engine_.FormulaStep = step;
    SetPrompt(prompt);
    // The readout, both values and the pending operation are cleared, so the formula's first value
    // is not combined with an earlier calculation.
    SetReadout("");
    engine_.Accumulator.reset();
    engine_.Operand.reset();
    engine_.PendingOp = kOpNone;
}

void Calculator::Circumference_Click()
{
    StartFormula(kCircumference, " Enter diameter of circle");
}

void Calculator::CircArea_Click()
{
    StartFormula(kCircleArea, " Enter radius of circle");
}

void Calculator::CylVolume_Click()
{
    // Begins with the radius step, as the volume needs more than one value.
    StartFormula(kCylinderRadius, " Enter radius of cylinder");
}

void Calculator::mnuDiagonal_Click()
{
    StartFormula(kDiagonalSide1, " Enter length of side 1");
}

// Sets the engine's denominator and all four marks from one number, so the menu bar and the popup
// agree and one accuracy of each pair is marked.
void Calculator::SetAccuracy(int denominator)
{
    engine_.AccuracyDenominator = denominator;
    Sixteen->setChecked(denominator == 16);
    mnuPopup1Accuracy16->setChecked(denominator == 16);
    thirtysecond->setChecked(denominator == 32);
    mnuPopup1Accuracy32->setChecked(denominator == 32);
}

void Calculator::Sixteen_Click()
{
    SetAccuracy(16);
}

void Calculator::thirtysecond_Click()
{
    SetAccuracy(32);
}

// ---- Menus of this window ----

void Calculator::ShowPopupMenu()
{
    mnuPopup1->popup(QCursor::pos());
}

void Calculator::mnuHelpContents_Click()
{
    if (services_.help)
        services_.help->ShowContents();
}

void Calculator::Exit_Click()
{
    // An accepted close runs closeEvent, which ends the program through Form_Unload; the call
    // below then returns at once because ended_ is set.
    close();
    EndProgram(); // should the close come back
}

void Calculator::EndProgram()
{
    // Both Exit_Click and Form_Unload come here, and the flag lets the end run once only.
    if (ended_)
        return;
    ended_ = true;
    if (services_.endProgram)
        services_.endProgram();
    else
        QCoreApplication::quit();
}

// ---- Start-up ----

// The stored colours, each applied as soon as it is read; one that does not convert leaves
// its colour as it was.
void Calculator::ApplyStoredColors()
{
    platform::SettingsStore& store = services_.settings;
    const auto get = [&store](const char* section, const char* key, const std::string& def) {
        return store.GetSetting(kSettingsApp, section, key, def);
    };
    // Reads one stored colour, or its default, and hands it to apply only when the text converts.
    const auto color = [&](const char* key, const char* def, auto apply) {
        if (const std::optional<std::uint32_t> c = ConvertColor(get("Colors", key, def)))
            apply(*c);
    };
    // Defaults are the decimal texts of the designed teal and pale yellow, so a first start looks
    // as built.
    color("CalcBackGround", "8421376", [this](std::uint32_t c) { SetCalcBackColor(c); });
    color("ReadoutBackGround", "8454143", [this](std::uint32_t c) { SetReadoutBackColor(c); });
    color("MemoryBackground", "8421376", [this](std::uint32_t c) { MemoryBackColor = c; });
    color("MemoryReadout", "8454143", [this](std::uint32_t c) { MemoryReadoutColor = c; });
    ConverterWindow& converter = services_.converter;
    // The converter's colours go to two places: the field, which is saved at exit, and the window
    // itself.
    color("Converter", "8421376", [this, &converter](std::uint32_t c) {
        ConverterBackColor = c;
        converter.SetBackColor(c);
    });
    color("ConvReadout", "8454143", [this, &converter](std::uint32_t c) {
        ConverterReadoutColor = c;
        converter.SetReadoutColor(c);
    });
    color("ConvResult", "8454143", [this, &converter](std::uint32_t c) {
        ConverterResultColor = c;
        converter.SetResultColor(c);
    });
}

// The designed geometry of every control, which the zoom commands scale from.
void Calculator::RecordDesignedGeometry()
{
    // Four lists with the same index as controls_. Form_Load must fill them before it runs a zoom
    // command.
    ControlLefts.assign(controls_.size(), 0);
    ControlTops.assign(controls_.size(), 0);
    ControlWidths.assign(controls_.size(), 0);
    ControlHeights.assign(controls_.size(), 0);
    for (size_t i = 0; i < controls_.size(); ++i) {
        ControlLefts[i] = designed_[i][0];
        ControlTops[i] = designed_[i][1];
        ControlWidths[i] = designed_[i][2];
        ControlHeights[i] = designed_[i][3];
    }
}

Calculator::StoredPlaces Calculator::ReadStoredPlaces()
{
    // The calculator's place goes straight into LastCalcTop and LastCalcLeft, while the other
    // windows' places are returned to Form_Load.
    platform::SettingsStore& store = services_.settings;
    // A whole number that does not convert leaves the value as it was.
    const auto whole = [&store](const char* key, const std::string& def, auto& target) {
        if (const std::optional<std::int32_t> n = ConvertWholeNumber(store.GetSetting(kSettingsApp, "Settings", key, def)))
            target = *n;
    };
    // The defaults centre the windows on the screen.
    const QRect screenRect = screen() ? screen()->geometry() : QRect(0, 0, 800, 600);
    StoredPlaces places;
    const double screenWidth = places.screenWidth = common::PixelsToTwips(screenRect.width());
    const double screenHeight = places.screenHeight = common::PixelsToTwips(screenRect.height());
    const float calcWidth = common::ToSingle(WidthTwips());
    const float calcHeight = common::ToSingle(HeightTwips());
    const float convWidth = common::ToSingle(services_.converter.Width());
    const float convHeight = common::ToSingle(services_.converter.Height());
    // Half of the space left over: on a screen 12000 twips high a window of 3000 starts at 4500.
    whole("CalcTop", SingleText((screenHeight - calcHeight) / 2), LastCalcTop);
    whole("CalcLeft", SingleText((screenWidth - calcWidth) / 2), LastCalcLeft);
    whole("ConvTop", SingleText((screenHeight - convHeight) / 2), places.convTop);
    // The default puts the converter to the left of the centred calculator with a gap of 100. With
    // a screen of 20000, a converter of 4000 and a calculator of 3600 it gives 8000 - 2000 - 1800
    // - 100 = 4100, so the converter ends at 8100 and the calculator starts at 8200.
    whole("ConvLeft",
          SingleText(common::ToSingle((screenWidth - convWidth) / 2) - convWidth / 2 - calcWidth / 2 - 100),
          places.convLeft);
    whole("MDITop", "1635", places.mdiTop);
    whole("MDILeft", "1575", places.mdiLeft);
    return places;
}

void Calculator::Form_Load()
{
    platform::SettingsStore& store = services_.settings;
    const auto flag = [&store](const char* key, const char* def) {
        // A stored text that does not convert counts as off, even for the flags whose default is
        // on.
        return ConvertFlag(store.GetSetting(kSettingsApp, "Settings", key, def)).value_or(false);
    };

    // The flags.
    const bool zoomFlag = flag("Zoom", "0");
    const bool accuracyFlag = flag("Accuracy", "0");
    const bool converterFlag = flag("Converter", "0");
    const bool showKeysFlag = flag("ShowKeys", "1");
    const bool showTapeFlag = flag("ShowTape", "1");

    // Read before the zoom command below, so the centring defaults use the calculator's unzoomed
    // size.
    const StoredPlaces places = ReadStoredPlaces();
    LastFolder = store.GetSetting(kSettingsApp, "Settings", "LastFolder", "");

    // The memory frame (loaded, not shown).
    services_.frame.MoveTo(places.mdiLeft, places.mdiTop);

    // The colours.
    ApplyStoredColors();

    // The calculator's place: a stored place beyond the screen's right or bottom edge
    // brings it back to the top left corner.
    if (LastCalcLeft > places.screenWidth - 500 || LastCalcTop > places.screenHeight - 500)
        MoveTwips(0, 0);
    else
        MoveTwips(LastCalcLeft, LastCalcTop);

    // Help is opened through the help service given to the window.

    // The engine and the memories.
    engine_.ResetEngine();
    services_.frame.ResetMemories();

    // The designed geometry, for the zoom commands.
    RecordDesignedGeometry();

    // The display state, through the commands of the menus.
    if (zoomFlag)
        ZoomSmall_Click();
    // The menu's own command is run, so the engine and the marks change together as they do for a
    // click.
    if (accuracyFlag)
        thirtysecond_Click();
    if (converterFlag)
        mnuConverter_Click();
    if (!showKeysFlag)
        ShowKeys_Click();

    // Always on top; the tape window is loaded, not shown.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    services_.tape.Load();

    // The tape, shown when it was shown at the last exit.
    if (showTapeFlag) {
        // The marks are set here directly, since mnuTape_Click would also show the calculator
        // through SetTopmost.
        mnuPopup1ShowTape->setChecked(true);
        services_.tape.SetVisible(true);
        mnuTape->setChecked(true);
    }

    // The tape's grid height and its first tape.
    services_.tape.SetGridHeight(1125);
    services_.tape.SetCurrentTape(0);

    // The converter (hidden unless the display state showed it).
    services_.converter.Load();
    services_.converter.MoveTo(places.convLeft, places.convTop);

    // The focus on the equals key.
    FocusEqualKey();
    // The tape is docked by the calculator's outer width, known once the desktop has framed
    // the window (after a zoom has sized it).
    WhenFramed(*this, [this] { DockTape(); });
}

// ---- Window events ----

bool Calculator::event(QEvent* event)
{
    // Handled before the base class, so the tape already shows the calculator's column when Qt
    // goes on with the activation.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    const bool handled = QMainWindow::event(event);
    // The desktop may settle the window's frame without a move event of its own: look
    // again after each event the window gets. Two comparisons; nothing runs while the
    // program is idle.
    FollowMove();
    return handled;
}

void Calculator::Form_Activate()
{
    // Activating the calculator brings its own tape back, whichever memory's tape was current.
    services_.tape.SetCurrentTape(0);
    services_.tape.ShowCalculatorTape();
    services_.tape.ScrollTapeToEnd();
}

void Calculator::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    Form_GotFocus();
}

void Calculator::Form_GotFocus()
{
    services_.tape.Load();
    services_.tape.ShowCalculatorTape();
}

void Calculator::FollowMove()
{
    // Once unloaded, the tape must not be docked again; a hidden window has no place worth
    // following.
    if (!isVisible() || unloaded_)
        return;
    // Minimised, maximised and full screen positions are not remembered, so the last normal place
    // is kept.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const double top = TopTwips();
    const double left = LeftTwips();
    if (top == LastCalcTop && left == LastCalcLeft)
        return;
    // Stored before the tape is docked and the focus set, because both can send this window events
    // that lead back here.
    LastCalcTop = common::ToInt32(top);
    LastCalcLeft = common::ToInt32(left);
    DockTapeAt(LastCalcLeft, LastCalcTop);
    FocusEqualKey();
}

void Calculator::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Calculator::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimising or restoring may come without a resize event, so a change of state runs the same
    // code.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Calculator::Form_Resize()
{
    if (unloaded_)
        return;
    const Qt::WindowStates state = windowState();
    // The companions are hidden but their menu marks stay, and the branch below uses those marks
    // to bring back what was open.
    if (state & Qt::WindowMinimized) {
        services_.tape.SetVisible(false);
        services_.frame.SetVisible(false);
        services_.converter.SetVisible(false);
    } else if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // The count starts at 1, so the memory frame returns only when it holds at least one
        // memory.
        if (services_.frame.MemoryCount() > 1)
            services_.frame.SetVisible(true);
        if (mnuConverter->isChecked())
            services_.converter.SetVisible(true);
        if (mnuTape->isChecked())
            services_.tape.SetVisible(true);
    }
}

// ---- Shut-down ----

void Calculator::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A second close after unloading is accepted without saving again, as the windows it would
    // read are already gone.
    if (unloaded_)
        return;
    Form_QueryUnload();
    Form_Unload();
}

void Calculator::Form_QueryUnload()
{
    // The window disappears first, so the user does not watch the other windows go, and FollowMove
    // stops because it skips a hidden window.
    hide();
}

void Calculator::Form_Unload()
{
    // Set first, so resize and move events that arrive during the teardown do not show or dock
    // windows again.
    unloaded_ = true;
    platform::SettingsStore& store = services_.settings;
    const auto save = [&store](const char* section, const char* key, const std::string& value) {
        store.SaveSetting(kSettingsApp, section, key, value);
    };
    save("Colors", "CalcBackground", std::to_string(CalcBackColor()));
    save("Colors", "ReadoutBackground", std::to_string(ReadoutBackColor()));
    save("Colors", "MemoryBackground", std::to_string(MemoryBackColor));
    save("Colors", "MemoryReadout", std::to_string(MemoryReadoutColor));
    save("Colors", "Converter", std::to_string(ConverterBackColor));
    save("Colors", "ConvReadout", std::to_string(ConverterReadoutColor));
    save("Colors", "ConvResult", std::to_string(ConverterResultColor));

    // All places are read before the unloading at the end, while each window can still tell its
    // position.
    save("Settings", "CalcTop", PositionText(TopTwips()));
    save("Settings", "CalcLeft", PositionText(LeftTwips()));
    save("Settings", "ConvTop", PositionText(services_.converter.Top()));
    save("Settings", "ConvLeft", PositionText(services_.converter.Left()));
    save("Settings", "MDITop", PositionText(services_.frame.Top()));
    save("Settings", "MDILeft", PositionText(services_.frame.Left()));

    save("Settings", "Zoom", FlagText(ZoomSmall->isChecked()));
    // Stored the other way round: 1 means 1/32\", which is why Form_Load runs thirtysecond_Click
    // when the flag is set. Zoom works alike, with 1 for 75%.
    save("Settings", "Accuracy", FlagText(!Sixteen->isChecked()));
    save("Settings", "Converter", FlagText(mnuConverter->isChecked()));
    save("Settings", "ShowKeys", FlagText(ShowKeys->isChecked()));
    save("Settings", "ShowTape", FlagText(mnuTape->isChecked()));
    save("Settings", "LastFolder", LastFolder);

    // Erasing and unloading wait until the settings are saved, and ending the program comes last.
    services_.frame.EraseAll();
    services_.converter.Unload();
    services_.tape.Unload();
    EndProgram();
}

} // namespace calculator
