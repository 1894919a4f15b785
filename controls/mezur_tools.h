#pragma once
// Pieces shared by the entry controls (the feet-inch text box and the two-value combo): the
// inner text box with the controls' key and mouse events, the context-menu suppression of a
// box, the sunken edge and the flat frame drawn around a box, the colour values the controls
// store, the mouse pointers, the pop-up menu, sizes in twips, the step runner of loading and
// saving, and the IMezurTools interface.

#include <cstdint>
#include <exception>
#include <optional>

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QPainter;

namespace controls {

// A colour as the controls store it: 0x00BBGGRR, or 0x800000nn for system colour nn.
using OleColor = uint32_t;
inline constexpr OleColor kSysColorWindow = 0x80000005;     // window background
inline constexpr OleColor kSysColorWindowText = 0x80000008; // window text

// The colour a stored value stands for; system colours are taken from `palette`.
QColor TranslateColor(OleColor color, const QPalette& palette);

// Runs one step of a routine whose failing steps are skipped (loading and saving the
// controls' properties, the property pages): a step that fails leaves its property as it
// was and the next one goes on.
template <class Step>
void RunStep(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
        // skipped: the next step goes on
    }
}

// Sets `role` of the widget's active and inactive palette; the disabled look keeps the
// palette's own colours.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// The same for two roles at once: one palette change instead of two (each change is sent
// to the widget and all its children).
void SetPaletteColors(QWidget* widget, QPalette::ColorRole role1, const QColor& color1,
                      QPalette::ColorRole role2, const QColor& color2);

// Twips to whole pixels (halves to even); nullopt for a value no pixel can hold.
std::optional<int> WholePixels(double twips);

// Blanks (spaces only) off both ends; other white space stays.
QString TrimBlanks(const QString& text);

// Whether a control is visible as its Visible property reads: shown unless hidden on purpose,
// so that a control on a form not yet shown counts as visible.
bool IsShownUnlessHidden(const QWidget& control);

// Mouse pointers: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon (shown as the arrow), 5 size,
// 6 to 9 the four size directions (NE-SW, N-S, NW-SE, W-E), 10 up arrow, 11 hourglass, 12 no
// drop, 13 arrow and hourglass, 14 arrow and question mark, 15 size all, 99 the MouseIcon.
inline constexpr int kCustomPointer = 99;
bool IsMousePointer(int value);
// Gives `widget` the pointer `pointer` (one IsMousePointer takes); 0, and 99 without an icon,
// give it back the default.
void ApplyMousePointer(QWidget* widget, int pointer, const QPixmap& icon);

// Shows `menu` as a pop-up menu of `owner` and returns when it closes. X and Y are twips from
// the owner's top left corner (the mouse position when missing or out of reach); flags 4
// centres the menu on X, 8 puts its right edge there; `defaultAction` is shown in bold while
// the menu is open. A null menu does nothing.
void ShowPopupMenu(QWidget* owner, QMenu* menu, int flags, std::optional<float> x,
                   std::optional<float> y, QAction* defaultAction);

// The width in pixels of the frame around a box for the controls' BorderStyle and Appearance:
// 2 for a three-dimensional single border, 1 for a flat one, 0 for none; nullopt for other
// values, which keep the width there was.
std::optional<int> FramePixels(int borderStyle, int appearance);

// Draws the one-pixel black frame of a flat box: the outline of `frame`, whose right and
// bottom are the last pixels of the outline.
void DrawFlatFrame(QPainter& painter, const QRect& frame);

// Resizes `widget` to a size given in twips; false, leaving it as it was, when either side
// is negative or beyond what a pixel count holds.
bool ResizeInTwips(QWidget* widget, float width, float height);

// Edge kinds of DrawControlEdge: raised or sunken, outer and inner ring.
inline constexpr int kBdrRaisedOuter = 1;
inline constexpr int kBdrSunkenOuter = 2;
inline constexpr int kBdrRaisedInner = 4;
inline constexpr int kBdrSunkenInner = 8;
inline constexpr int kEdgeSunken = kBdrSunkenOuter | kBdrSunkenInner; // 10

// The rectangle the edge is drawn on: two pixels outside the box on every side, each side
// rounded to a whole pixel (halves to even). A box at (10, 10) of 100 x 20 gives the pixels
// from (8, 8) up to, not including, (112, 32).
QRect ControlEdgeRect(const QRectF& box);

// Draws the three-dimensional edge around `box` with a painter on the surface of the box's
// parent (pixel coordinates of that surface). `edge` combines the kBdr... rings; a sunken
// outer ring is dark above and left, light below and right; a sunken inner ring is the
// shadow above and left, the mid-light below and right; raised rings swap the sides.
void DrawControlEdge(QPainter& painter, const QWidget& box, int edge = kEdgeSunken);
void DrawControlEdge(QPainter& painter, const QRectF& box, const QPalette& palette,
                     int edge = kEdgeSunken);

// Context-menu suppression. A hooked box swallows every request for its context menu (right
// click, menu key) without passing it on to the box or its parents; all other events reach
// the box as before. Each box keeps its own hook: hooking a box twice leaves one hook, and
// unhooking gives that box its own handling back. A null box, or unhooking a box that is not
// hooked, does nothing. The hook ends with its box.
void HookContextMenu(QWidget* box);
void UnhookContextMenu(QWidget* box);
bool IsContextMenuHooked(const QWidget* box);

// The interface with the single method AddItem, which the two-value combo implements. The
// interface's own AddItem does nothing.
class IMezurTools {
public:
    virtual ~IMezurTools() = default;
    virtual void AddItem(const QString& Item1, std::optional<int16_t> Index = std::nullopt);
};

// Key codes and button numbers of the controls' events.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The key code of the controls' KeyDown and KeyUp events for a Qt key (65 for A, 13 for
// Enter, 38 for Up, 112 for F1, 96 to 105 for the keypad digits); 0 for keys without one.
int KeyCodeOfKey(int qtKey, Qt::KeyboardModifiers modifiers);
// The Qt key for a key code; Qt::Key_unknown when there is none.
int KeyOfKeyCode(int keyCode);
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The character code KeyPress reports for a key: 13 for Enter, the Windows-1252 code of the
// character typed (63 for a character the code page lacks), 0 when the key types nothing.
int KeyAsciiOf(const QKeyEvent& event);
// The button number of the button that went down or up; 0 for other buttons.
int ButtonOf(Qt::MouseButton button);
// The button numbers of the buttons held, added up.
int ButtonsOf(Qt::MouseButtons buttons);

// The values of the controls' mouse events for a press, release or move: the button that
// changed (the buttons held for a move), the shift keys, and the position in twips. They are
// lvalues, as the events take them by reference.
struct MouseArgs {
    int Button;
    int Shift;
    float X;
    float Y;
};
MouseArgs MouseArgsOf(const QMouseEvent& event);

// The inner text box of the entry controls. It raises the controls' events synchronously
// (connect directly): the key codes, the character and the mouse values are passed by
// reference, and a handler that changes KeyCode or KeyAscii changes what the box receives
// (0 swallows the key). KeyDown's code steers keys that type no character (arrows, Delete);
// KeyPress's code steers the characters. Enter first moves the focus on to the next control,
// as Tab would, and then raises KeyPress with 13. Mouse positions are in twips from the
// box's top left corner. GotFocus and LostFocus are not raised when the window as a whole
// loses and regains activation or while a pop-up menu is open; the first focus a window
// gives the box when it is activated is a GotFocus.
class MezurBox : public QLineEdit {
    Q_OBJECT

public:
    explicit MezurBox(QWidget* parent = nullptr);

    // Longest text the user can type or paste; 0 for no limit. Unlike QLineEdit's own
    // maxLength, a text set by code is never cut short (a value would be lost).
    int LengthLimit() const { return lengthLimit_; }
    void SetLengthLimit(int limit) { lengthLimit_ = limit > 0 ? limit : 0; }

signals:
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyUp(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Types the character a KeyPress handler put in place of the one typed.
    void TypeCharacter(int keyAscii);

    int lengthLimit_ = 0;
    bool leftPressed_ = false;    // the left button went down in the box
    bool afterDblClick_ = false;  // the release that ends a double click raises no Click
    bool focusHeld_ = false;      // the focus went to another window or a pop-up menu
};

} // namespace controls
