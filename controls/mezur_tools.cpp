/*
 * Translates between Qt's events, colours and pixels and the key codes, button numbers, colour
 * values and twips the entry controls use, and builds an inner line edit on top of that. A key or
 * mouse event is converted into local variables, which a signal hands to the handlers by
 * reference; for keys, what they leave there decides whether the original event, a substitute or
 * nothing reaches QLineEdit. A handler may destroy the box, so a QPointer is checked before the
 * box is used again after a signal. Three flags carry click and focus state from one event to the
 * next. The drawing, cursor and menu helpers keep no state, and the context-menu hook is a child
 * object of its box, found again by name.
 */
#include "controls/mezur_tools.h"

#include <array>
#include <cmath>
#include <string>

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QValidator>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "common/twips.h"

namespace controls {

namespace {

// System colour numbers and the palette colours that play their part here.
struct SysColor {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Rows are found by their number, not their position, because 25 has no row. A number without a
// row comes out black in TranslateColor.
constexpr SysColor kSysColors[] = {
    {0, QPalette::Active, QPalette::Button},            // scroll bar
    {1, QPalette::Active, QPalette::Dark},              // desktop
    {2, QPalette::Active, QPalette::Highlight},         // active caption
    {3, QPalette::Active, QPalette::Mid},               // inactive caption
    {4, QPalette::Active, QPalette::Window},            // menu
    {5, QPalette::Active, QPalette::Base},              // window background
    {6, QPalette::Active, QPalette::Shadow},            // window frame
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::Text},              // window text
    {9, QPalette::Active, QPalette::HighlightedText},   // caption text
    {10, QPalette::Active, QPalette::Button},           // active border
    {11, QPalette::Active, QPalette::Button},           // inactive border
    {12, QPalette::Active, QPalette::Dark},             // application workspace
    {13, QPalette::Active, QPalette::Highlight},        // selection
    {14, QPalette::Active, QPalette::HighlightedText},  // selected text
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {19, QPalette::Disabled, QPalette::WindowText},     // inactive caption text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // 3-D dark shadow
    {22, QPalette::Active, QPalette::Midlight},         // 3-D light
    {23, QPalette::Active, QPalette::ToolTipText},      // tip text
    {24, QPalette::Active, QPalette::ToolTipBase},      // tip background
    {26, QPalette::Active, QPalette::Link},             // hot-tracked item
    {27, QPalette::Active, QPalette::Highlight},        // active caption gradient
    {28, QPalette::Active, QPalette::Mid},              // inactive caption gradient
    {29, QPalette::Active, QPalette::Highlight},         // menu selection
    {30, QPalette::Active, QPalette::Window},           // menu bar
};

// Pointer shapes of MousePointer 0 to 15 (0 is the widget's default, 4 has no counterpart
// here and shows the arrow).
constexpr std::array<Qt::CursorShape, 16> kPointers = {
    Qt::ArrowCursor,     Qt::ArrowCursor,    Qt::CrossCursor,     Qt::IBeamCursor,
    Qt::ArrowCursor,     Qt::SizeAllCursor,  Qt::SizeBDiagCursor, Qt::SizeVerCursor,
    Qt::SizeFDiagCursor, Qt::SizeHorCursor,  Qt::UpArrowCursor,   Qt::WaitCursor,
    Qt::ForbiddenCursor, Qt::BusyCursor,     Qt::WhatsThisCursor, Qt::SizeAllCursor,
};

// Key codes of the controls' key events. Where a code has several Qt keys, the first row
// is the one KeyOfKeyCode gives back. Shifted symbols give the code of their key (US layout).
struct KeyRow {
    int qtKey;
    int keyCode;
    bool keypad; // only with the keypad modifier
};

// KeyCodeOfKey takes the first row that fits, and a row marked false also fits with the keypad
// modifier, so a keypad row must stand before the general row of the same Qt key. Key_Plus with
// the modifier stops at 107; without it that row is passed over and the search goes on to 187.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, 8, false},  {Qt::Key_Tab, 9, false},        {Qt::Key_Backtab, 9, false},
    {Qt::Key_Clear, 12, false},     {Qt::Key_Return, 13, false},    {Qt::Key_Enter, 13, false},
    {Qt::Key_Shift, 16, false},     {Qt::Key_Control, 17, false},   {Qt::Key_Alt, 18, false},
    {Qt::Key_Pause, 19, false},     {Qt::Key_CapsLock, 20, false},  {Qt::Key_Escape, 27, false},
    {Qt::Key_Space, 32, false},     {Qt::Key_PageUp, 33, false},    {Qt::Key_PageDown, 34, false},
    {Qt::Key_End, 35, false},       {Qt::Key_Home, 36, false},      {Qt::Key_Left, 37, false},
    {Qt::Key_Up, 38, false},        {Qt::Key_Right, 39, false},     {Qt::Key_Down, 40, false},
    {Qt::Key_Print, 44, false},     {Qt::Key_Insert, 45, false},    {Qt::Key_Delete, 46, false},
    {Qt::Key_Help, 47, false},
    // The keypad with NumLock on.
    {Qt::Key_0, 96, true}, {Qt::Key_1, 97, true}, {Qt::Key_2, 98, true}, {Qt::Key_3, 99, true},
    {Qt::Key_4, 100, true}, {Qt::Key_5, 101, true}, {Qt::Key_6, 102, true},
    {Qt::Key_7, 103, true}, {Qt::Key_8, 104, true}, {Qt::Key_9, 105, true},
    {Qt::Key_Asterisk, 106, true}, {Qt::Key_Plus, 107, true}, {Qt::Key_Minus, 109, true},
    {Qt::Key_Period, 110, true}, {Qt::Key_Comma, 110, true}, {Qt::Key_Slash, 111, true},
    // Shifted digits.
    {Qt::Key_Exclam, 49, false},    {Qt::Key_At, 50, false},        {Qt::Key_NumberSign, 51, false},
    {Qt::Key_Dollar, 52, false},    {Qt::Key_Percent, 53, false},   {Qt::Key_AsciiCircum, 54, false},
    {Qt::Key_Ampersand, 55, false}, {Qt::Key_Asterisk, 56, false},  {Qt::Key_ParenLeft, 57, false},
    {Qt::Key_ParenRight, 48, false},
    {Qt::Key_NumLock, 144, false},  {Qt::Key_ScrollLock, 145, false},
    {Qt::Key_Semicolon, 186, false}, {Qt::Key_Colon, 186, false},
    {Qt::Key_Equal, 187, false},     {Qt::Key_Plus, 187, false},
    {Qt::Key_Comma, 188, false},     {Qt::Key_Less, 188, false},
    {Qt::Key_Minus, 189, false},     {Qt::Key_Underscore, 189, false},
    {Qt::Key_Period, 190, false},    {Qt::Key_Greater, 190, false},
    {Qt::Key_Slash, 191, false},     {Qt::Key_Question, 191, false},
    {Qt::Key_QuoteLeft, 192, false}, {Qt::Key_AsciiTilde, 192, false},
    {Qt::Key_BracketLeft, 219, false}, {Qt::Key_BraceLeft, 219, false},
    {Qt::Key_Backslash, 220, false}, {Qt::Key_Bar, 220, false},
    {Qt::Key_BracketRight, 221, false}, {Qt::Key_BraceRight, 221, false},
    {Qt::Key_Apostrophe, 222, false}, {Qt::Key_QuoteDbl, 222, false},
};

// Tells whether a focus change counts for GotFocus and LostFocus.
bool IsFocusHandled(Qt::FocusReason reason)
{
    // Activation of another window and pop-up menus do not move the focus within the form.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void DrawRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // An outer rectangle one or two pixels across leaves no inner ring: taken in by one pixel on
    // each side, its width falls to -1 or 0.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The lower and right sides are drawn last, so they take the corners they share with
    // the upper and left sides.
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// Refuses an edit that makes the text longer than the box's limit. A longer text set by code
// stays as it is.
class LengthValidator : public QValidator {
public:
    // setValidator does not take ownership, so the box is made the QObject parent too: the
    // validator goes with its box and box_ stays valid as long as it is used.
    explicit LengthValidator(MezurBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& /*pos*/) const override
    {
        // The limit is read at each edit, so SetLengthLimit takes effect without a new validator.
        // With a limit of 5, five characters are Acceptable and a sixth typed one is Invalid,
        // which makes QLineEdit drop the edit. The size counts UTF-16 units, so a character
        // outside the basic plane counts as two.
        const int limit = box_->LengthLimit();
        return limit > 0 && input.size() > limit ? Invalid : Acceptable;
    }

private:
    const MezurBox* box_;
};

// The object name is the link between installing a hook and finding it again; the box itself holds
// no pointer to it.
const char* const kHookName = "MezurContextMenuHook";

// Swallows the context-menu requests of the object it watches.
class ContextMenuHook : public QObject {
public:
    explicit ContextMenuHook(QObject* box) : QObject(box) { setObjectName(kHookName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Both steps are needed: returning true keeps the event from the box, and the accepted
        // mark keeps Qt from offering it to the parent widget next.
        if (event->type() == QEvent::ContextMenu) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QObject* FindHook(const QWidget* box)
{
    // Direct children only, so that the hook of a box nested inside this one is not taken for its
    // own.
    return box->findChild<QObject*>(kHookName, Qt::FindDirectChildrenOnly);
}

} // namespace

// The character code KeyPress reports for a key: 13 for Enter, the Windows-1252 code of the
// character typed (63 for a character the code page lacks), 0 when the key types nothing.
int KeyAsciiOf(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return 13;
    // Qt can deliver Delete with the text 0x7F. Returning 0 keeps it among the keys that type
    // nothing, which KeyDown steers.
    if (event.key() == Qt::Key_Delete)
        return 0;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    // Reading a whole code point keeps a surrogate pair together; the first QChar alone could be
    // half a character.
    const char32_t first = text.toUcs4().value(0);
    // Control characters pass through here as well: a Ctrl+C that arrives with the text U+0003
    // gives 3, a code TypeCharacter also knows.
    if (first < 0x80)
        return static_cast<int>(first);
    const std::string bytes = common::ToCp1252(QString::fromUcs4(&first, 1).toStdString());
    // Without the unsigned cast, bytes from 0x80 up could turn negative: the euro sign, 0x80, has
    // to give 128 and not -128.
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

QColor TranslateColor(OleColor color, const QPalette& palette)
{
    // The top byte must be exactly 0x80 to mean a system colour; with any other value the top byte
    // is ignored and the lower three are read as a plain colour.
    if ((color & 0xFF000000u) == 0x80000000u) {
        const int index = static_cast<int>(color & 0x00FFFFFFu);
        for (const SysColor& c : kSysColors)
            if (c.index == index)
                return palette.color(c.group, c.role);
        return QColor(0, 0, 0);
    }
    // Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
}

void SetPaletteColors(QWidget* widget, QPalette::ColorRole role1, const QColor& color1,
                      QPalette::ColorRole role2, const QColor& color2)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, role1, color1);
        palette.setColor(group, role2, color2);
    }
    widget->setPalette(palette);
}

std::optional<int> WholePixels(double twips)
{
    const double pixels = common::TwipsToPixels(twips);
    // Checked before the cast, because converting a double beyond the range of int is undefined.
    // With 15 twips to the pixel, 37.5 twips are 2.5 pixels and give 2, while 52.5 twips are 3.5
    // and give 4.
    if (!common::FitsInt32(pixels))
        return std::nullopt;
    return static_cast<int>(common::RoundHalfEven(pixels));
}

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    // The bound is `first`, not 0, so a text of blanks only ends with both at its size and yields
    // an empty string: for three blanks, mid(3, 0).
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool IsShownUnlessHidden(const QWidget& control)
{
    // Qt marks a widget that has not been shown yet as hidden too; only together with the explicit
    // mark does it mean that somebody hid it. isVisible() would not do here, as it is false for
    // every control on a form not yet shown.
    return !(control.testAttribute(Qt::WA_WState_Hidden) &&
             control.testAttribute(Qt::WA_WState_ExplicitShowHide));
}

bool IsMousePointer(int value)
{
    // 99 lies outside the table and is tested apart. The other bound is the table's size, which
    // ApplyMousePointer relies on before it indexes.
    return value == kCustomPointer || (value >= 0 && value < static_cast<int>(kPointers.size()));
}

void ApplyMousePointer(QWidget* widget, int pointer, const QPixmap& icon)
{
    // 99 has to be settled before the last branch: IsMousePointer accepts it, and it would index
    // far past the 16 shapes. A number that fits no branch leaves the cursor as it is.
    if (pointer == 0 || (pointer == kCustomPointer && icon.isNull()))
        widget->unsetCursor();
    else if (pointer == kCustomPointer)
        widget->setCursor(QCursor(icon));
    else if (IsMousePointer(pointer))
        widget->setCursor(kPointers[static_cast<size_t>(pointer)]);
}

void ShowPopupMenu(QWidget* owner, QMenu* menu, int flags, std::optional<float> x,
                   std::optional<float> y, QAction* defaultAction)
{
    if (!menu)
        return;
    // Starting from the mouse position lets each axis fall back on its own: with only X given, the
    // menu opens at X and at the mouse's height.
    QPoint at = owner->mapFromGlobal(QCursor::pos());
    if (x)
        if (const auto px = WholePixels(*x))
            at.setX(*px);
    if (y)
        if (const auto py = WholePixels(*y))
            at.setY(*py);
    QPoint global = owner->mapToGlobal(at);
    const int width = menu->sizeHint().width();
    // The shift applies to the mouse position as well as to a given X, and 4 wins when both flags
    // are set. A menu 120 pixels wide moves left by 60 with 4 and by 120 with 8.
    if (flags & 4)
        global.rx() -= width / 2;
    else if (flags & 8)
        global.rx() -= width;
    // The menu is the caller's and may be shown again, so its own default action, or none, is put
    // back once exec returns.
    QAction* oldDefault = menu->defaultAction();
    if (defaultAction)
        menu->setDefaultAction(defaultAction);
    menu->exec(global);
    menu->setDefaultAction(oldDefault);
}

std::optional<int> FramePixels(int borderStyle, int appearance)
{
    if (borderStyle == 1 && appearance == 1)
        return 2;
    if (borderStyle == 1 && appearance == 0)
        return 1;
    // Without a border the appearance plays no part, so any value of it gives 0.
    if (borderStyle == 0)
        return 0;
    return std::nullopt;
}

void DrawFlatFrame(QPainter& painter, const QRect& frame)
{
    const int left = frame.left();
    const int top = frame.top();
    const int right = frame.right();
    const int bottom = frame.bottom();
    // QRect's right is the last pixel inside, hence the + 1: a frame starting at 8 and 10 wide has
    // its right at 17, and 17 - 8 + 1 is 10 again. The four sides overlap at the corners, which
    // does not show because they share one opaque colour.
    painter.fillRect(QRect(left, top, right - left + 1, 1), Qt::black);
    painter.fillRect(QRect(left, bottom, right - left + 1, 1), Qt::black);
    painter.fillRect(QRect(left, top, 1, bottom - top + 1), Qt::black);
    painter.fillRect(QRect(right, top, 1, bottom - top + 1), Qt::black);
}

bool ResizeInTwips(QWidget* widget, float width, float height)
{
    const auto w = WholePixels(width);
    const auto h = WholePixels(height);
    // Both sides are converted and checked before the resize, so a bad height cannot leave a
    // changed width behind. The sign is tested after rounding: a negative size that rounds to 0
    // pixels is taken as 0.
    if (!w || !h || *w < 0 || *h < 0)
        return false;
    widget->resize(*w, *h);
    return true;
}

QRect ControlEdgeRect(const QRectF& box)
{
    // `left` and `top` already lie two pixels outside, so the 4 added below makes two on the far
    // side. The sides are rounded one by one, so the width can vary by a pixel with the position:
    // a box 20.2 wide at 10.0 runs from 8 to 32, but at 10.4 it runs from 8 to 33.
    const double left = box.left() - 2;
    const double top = box.top() - 2;
    const double right = left + box.width() + 4;
    const double bottom = top + box.height() + 4;
    // A side that no int can hold gives an empty rectangle, which DrawControlEdge takes as nothing
    // to draw.
    for (double v : {left, top, right, bottom})
        if (!common::FitsInt32(v))
            return {};
    const auto whole = [](double v) { return static_cast<int>(common::RoundHalfEven(v)); };
    // QRect's right and bottom are the last pixels inside.
    return QRect(QPoint(whole(left), whole(top)), QPoint(whole(right) - 1, whole(bottom) - 1));
}

void DrawControlEdge(QPainter& painter, const QRectF& box, const QPalette& palette, int edge)
{
    const QRect outer = ControlEdgeRect(box);
    if (outer.isEmpty())
        return;
    const QColor dark = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Shadow);
    const QColor midlight = palette.color(QPalette::Midlight);
    // Sunken wins when both bits of a ring are set, and a ring with neither bit is left out. The
    // default edge, 10, is 2 + 8: dark and light outside, shadow and mid-light inside.
    if (edge & kBdrSunkenOuter)
        DrawRing(painter, outer, dark, light);
    else if (edge & kBdrRaisedOuter)
        DrawRing(painter, outer, midlight, shadow);
    // The inner ring keeps its place even when no outer one is drawn. For a box at (10, 10) of 100
    // x 20 the outer ring starts at 8 and the inner at 9, so the two fill the margin without
    // touching the box.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (edge & kBdrSunkenInner)
        DrawRing(painter, inner, shadow, midlight);
    else if (edge & kBdrRaisedInner)
        DrawRing(painter, inner, light, dark);
}

void DrawControlEdge(QPainter& painter, const QWidget& box, int edge)
{
    // The edge is painted on the parent, so it takes the parent's palette; colours set on the box
    // itself do not tint it. A box without a parent uses its own.
    const QWidget* surface = box.parentWidget();
    DrawControlEdge(painter, QRectF(box.geometry()), surface ? surface->palette() : box.palette(),
                    edge);
}

void HookContextMenu(QWidget* box)
{
    if (!box)
        return;
    // Removing an earlier hook first keeps it to one per box, so a single UnhookContextMenu is
    // enough to undo repeated calls.
    UnhookContextMenu(box);
    box->installEventFilter(new ContextMenuHook(box));
}

void UnhookContextMenu(QWidget* box)
{
    if (!box)
        return;
    if (QObject* hook = FindHook(box)) {
        box->removeEventFilter(hook);
        // Deleted at once rather than with deleteLater, so that a search for the hook right
        // afterwards no longer finds it.
        delete hook;
    }
}

bool IsContextMenuHooked(const QWidget* box)
{
    return box && FindHook(box) != nullptr;
}

void IMezurTools::AddItem(const QString& /*Item1*/, std::optional<int16_t> /*Index*/) {}

int KeyCodeOfKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // 65 to 90
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Keypad digits are let through to the table: Key_5 gives 53 from the main keys and 101 from
    // the keypad.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9 && !keypad)
        return qtKey; // 48 to 57
    // Qt numbers the function keys in sequence, so F5 gives 112 + 4 = 116. F17 and above find no
    // row below and give 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16)
        return 112 + (qtKey - Qt::Key_F1);
    for (const KeyRow& row : kKeys)
        if (row.qtKey == qtKey && (!row.keypad || keypad))
            return row.keyCode;
    return 0;
}

int KeyOfKeyCode(int keyCode)
{
    if (keyCode >= 65 && keyCode <= 90)
        return Qt::Key_A + (keyCode - 65);
    if (keyCode >= 48 && keyCode <= 57)
        return Qt::Key_0 + (keyCode - 48);
    if (keyCode >= 112 && keyCode <= 127)
        return Qt::Key_F1 + (keyCode - 112);
    // The way back loses some detail: 13 gives Key_Return whichever Enter key was meant, and 101
    // gives Key_5 without saying that it belongs to the keypad.
    for (const KeyRow& row : kKeys)
        if (row.keyCode == keyCode)
            return row.qtKey;
    return Qt::Key_unknown;
}

int ShiftOf(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= kShiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= kCtrlMask;
    if (modifiers & Qt::AltModifier)
        mask |= kAltMask;
    return mask;
}

int ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

int ButtonsOf(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= kLeftButton;
    if (buttons & Qt::RightButton)
        mask |= kRightButton;
    if (buttons & Qt::MiddleButton)
        mask |= kMiddleButton;
    return mask;
}

MouseArgs MouseArgsOf(const QMouseEvent& event)
{
    // A move has no button that changed, so button() would give nothing; the held ones are added
    // up instead, 3 for left and right together.
    const int button = event.type() == QEvent::MouseMove ? ButtonsOf(event.buttons())
                                                         : ButtonOf(event.button());
    return {button, ShiftOf(event.modifiers()),
            static_cast<float>(common::PixelsToTwips(event.position().x())),
            static_cast<float>(common::PixelsToTwips(event.position().y()))};
}

MezurBox::MezurBox(QWidget* parent) : QLineEdit(parent)
{
    // The line edit's own frame is off because the controls' edge or flat frame is drawn around
    // the box, outside its area.
    setFrame(false);
    setMouseTracking(true); // MouseMove is raised without a button held, too
    setValidator(new LengthValidator(this));
}

void MezurBox::keyPressEvent(QKeyEvent* event)
{
    QPointer<MezurBox> self(this);
    // The code as typed is kept beside the copy the handlers may change; comparing the two
    // afterwards shows whether one of them stepped in.
    const int typedCode = KeyCodeOfKey(event->key(), event->modifiers());
    int keyCode = typedCode;
    int shift = ShiftOf(event->modifiers());
    // A key without a code raises no KeyDown but can still raise KeyPress: an é typed with a key
    // of its own has no row in the table, yet gives the character 233.
    if (keyCode != 0) {
        emit KeyDown(keyCode, shift);
        if (!self)
            return;
    }
    const int typedAscii = KeyAsciiOf(*event);
    if (typedAscii == 0) {
        // Keys that type nothing are settled by the code KeyDown left. Unchanged, the original
        // event goes on, also for a key without a code. A handler that turns Up (38) into 37 makes
        // the box receive a Left press with the same modifiers. 0, or a code without a Qt key,
        // swallows the press.
        if (keyCode == typedCode) {
            QLineEdit::keyPressEvent(event);
        } else if (keyCode != 0 && KeyOfKeyCode(keyCode) != Qt::Key_unknown) {
            QKeyEvent replaced(QEvent::KeyPress, KeyOfKeyCode(keyCode), event->modifiers());
            QLineEdit::keyPressEvent(&replaced);
            // QLineEdit ignores keys it has no use for; copying its answer lets such a press go on
            // to the parent, as the original would have.
            event->setAccepted(replaced.isAccepted());
        } else {
            event->accept();
        }
        return;
    }
    // From here the code left by KeyDown no longer counts; for a key that types a character,
    // KeyPress decides.
    int keyAscii = typedAscii;
    if (typedAscii == 13) {
        // Enter leaves the box as Tab would; the host's KeyPress still sees the 13.
        focusNextChild();
        // Moving the focus has already raised LostFocus inside that call, and its handler may have
        // deleted the box.
        if (!self)
            return;
        emit KeyPress(keyAscii);
        // Enter ends here and does not reach QLineEdit, so returnPressed is not emitted, and a
        // code the handler put in place of 13 is not typed.
        event->accept();
        return;
    }
    emit KeyPress(keyAscii);
    if (!self)
        return;
    // An unchanged character travels as the original event, so QLineEdit also sees the key and its
    // modifiers, which shortcuts such as Ctrl+C need.
    if (keyAscii == typedAscii)
        QLineEdit::keyPressEvent(event);
    else {
        TypeCharacter(keyAscii);
        event->accept();
    }
}

void MezurBox::TypeCharacter(int keyAscii)
{
    // Control codes carry out the command that their Ctrl key stands for: 1, 3, 22, 24 and 26 are
    // Ctrl+A, C, V, X and Z. The remaining codes below 32 type nothing and are dropped further
    // down.
    switch (keyAscii) {
    case 0:
    case 13:
    case 27:
        return;
    case 1: selectAll(); return;
    case 3: copy(); return;
    case 22: paste(); return;
    case 24: cut(); return;
    case 26: undo(); return;
    case 8: {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        // Calling the base class directly deletes the selection or the character before the cursor
        // without raising KeyDown and KeyPress a second time.
        QLineEdit::keyPressEvent(&backspace);
        return;
    }
    default: break;
    }
    // insert() would change a read-only box as well, so that is tested here. The upper bound keeps
    // the code within the single byte converted below.
    if (keyAscii < 32 || keyAscii > 255 || isReadOnly())
        return;
    const std::string byte(1, static_cast<char>(keyAscii));
    // insert() replaces the selection and asks the validator, so the length limit holds for
    // substituted characters too.
    insert(QString::fromStdString(common::FromCp1252(byte)));
}

void MezurBox::keyReleaseEvent(QKeyEvent* event)
{
    const int typedCode = KeyCodeOfKey(event->key(), event->modifiers());
    // A key held down sends a release with every repeat; passing those by leaves one KeyUp for the
    // real release, while KeyDown is raised for each repeat.
    if (typedCode == 0 || event->isAutoRepeat()) {
        QLineEdit::keyReleaseEvent(event);
        return;
    }
    QPointer<MezurBox> self(this);
    int keyCode = typedCode;
    int shift = ShiftOf(event->modifiers());
    emit KeyUp(keyCode, shift);
    if (!self)
        return;
    if (keyCode == typedCode)
        QLineEdit::keyReleaseEvent(event);
    else
        event->accept();
}

void MezurBox::mousePressEvent(QMouseEvent* event)
{
    // Qt sends this flagged press just before the double-click event itself. Without the early
    // return the handlers would get a MouseDown as well as the DblClick.
    if (event->button() == Qt::LeftButton &&
        event->flags().testFlag(Qt::MouseEventCreatedDoubleClick)) {
        // The second press of a double click: DblClick stands in its place.
        QLineEdit::mousePressEvent(event);
        return;
    }
    QPointer<MezurBox> self(this);
    // Pressing another button clears the mark, so a left release after it raises no Click.
    leftPressed_ = event->button() == Qt::LeftButton;
    afterDblClick_ = false;
    MouseArgs args = MouseArgsOf(*event);
    emit MouseDown(args.Button, args.Shift, args.X, args.Y);
    if (!self)
        return;
    QLineEdit::mousePressEvent(event);
}

void MezurBox::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<MezurBox> self(this);
    // Worked out before the flags are reset below. A click needs a left press that began in the
    // box, was not the second of a double click, and is let go inside the box; dragging out and
    // releasing there raises MouseUp alone.
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && !afterDblClick_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = false;
        afterDblClick_ = false;
    }
    MouseArgs args = MouseArgsOf(*event);
    emit MouseUp(args.Button, args.Shift, args.X, args.Y);
    if (!self)
        return;
    QLineEdit::mouseReleaseEvent(event);
    // Click comes last, after MouseUp and after QLineEdit has dealt with the release, so nothing
    // of the box is used once its handlers have run.
    if (click)
        emit Click();
}

void MezurBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click with another button raises no DblClick and is treated as a press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // The second press of a double click raises DblClick in place of MouseDown; the release
    // after it raises MouseUp but no Click.
    QLineEdit::mouseDoubleClickEvent(event);
    leftPressed_ = false;
    // The mark lasts until the next left release or press. A full double click thus raises
    // MouseDown, MouseUp, Click, DblClick, MouseUp.
    afterDblClick_ = true;
    emit DblClick();
}

void MezurBox::mouseMoveEvent(QMouseEvent* event)
{
    QPointer<MezurBox> self(this);
    MouseArgs args = MouseArgsOf(*event);
    emit MouseMove(args.Button, args.Shift, args.X, args.Y);
    if (!self)
        return;
    QLineEdit::mouseMoveEvent(event);
}

void MezurBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Both tests are needed. The reason alone would also drop the first focus a box gets when its
    // window is activated, which has to raise GotFocus; the mark alone would drop a real change of
    // focus made after the window was left.
    if (focusHeld_ && !IsFocusHandled(event->reason())) {
        focusHeld_ = false; // the focus comes back after activation or a pop-up menu
        return;
    }
    focusHeld_ = false;
    // Skipped when the focus merely comes back, so the selection and cursor survive a switch to
    // another window or a pop-up menu.
    selectAll();
    emit GotFocus();
}

void MezurBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!IsFocusHandled(event->reason())) {
        // Remembered in place of raising LostFocus; focusInEvent uses the mark to leave out the
        // matching GotFocus.
        focusHeld_ = true;
        return;
    }
    focusHeld_ = false;
    emit LostFocus();
}

} // namespace controls
