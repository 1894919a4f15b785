#include "controls/lwcombo.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "common/numbers.h"
#include "common/twips.h"
#include "controls/lwcombo_list.h"
#include "controls/mezur_about.h"

namespace controls {

namespace {

constexpr int kTwipsPerPixel = common::kTwipsPerPixel; // the screen's twips per pixel, both ways
constexpr double kButtonWidth = 250;                   // the drop-down button, twips
constexpr double kButtonGap = 26;                      // between the right box and the button
constexpr int kWatchInterval = 500;                    // ms
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
const QString kZeroInches = QStringLiteral("0\"");

// A font that keeps all its attributes when the parent's font changes.
QFont Explicit(QFont font)
{
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

LWCombo::LWCombo(QWidget* parent)
    : QWidget(parent),
      Text1(new MezurBox(this)),
      Text2(new MezurBox(this)),
      Label1(new QLabel(QStringLiteral("x"), this)),
      Command1(new QToolButton(this)),
      Timer1(new QTimer(this))
{
    font_ = font();
    setFont(font_);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusProxy(Text1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on it is one on the combo
    Label1->setFont(Explicit(font_));
    Command1->setArrowType(Qt::DownArrow);
    Command1->setFocusPolicy(Qt::NoFocus);
    Text1->setFont(Explicit(font_));
    Text2->setFont(Explicit(font_));
    listFont_ = Explicit(font_);
    ApplyColors();

    for (Side side : {kLeft, kRight}) {
        MezurBox* box = Box(side);
        connect(box, &QLineEdit::textChanged, this, [this, side] { BoxChanged(side); },
                Qt::DirectConnection);
        connect(box, &MezurBox::LostFocus, this, [this, side] { BoxLostFocus(side); },
                Qt::DirectConnection);
        connect(box, &MezurBox::Click, this, [this, side] { BoxClick(side); },
                Qt::DirectConnection);
        connect(box, &MezurBox::DblClick, this, [this, side] { BoxDblClick(side); },
                Qt::DirectConnection);
        connect(box, &MezurBox::KeyDown, this,
                [this, side](int& KeyCode, int& Shift) { BoxKeyDown(side, KeyCode, Shift); },
                Qt::DirectConnection);
        connect(box, &MezurBox::KeyUp, this, &LWCombo::KeyUp, Qt::DirectConnection);
        connect(box, &MezurBox::KeyPress, this, &LWCombo::KeyPress, Qt::DirectConnection);
        connect(box, &MezurBox::MouseDown, this, &LWCombo::MouseDown, Qt::DirectConnection);
        connect(box, &MezurBox::MouseUp, this, &LWCombo::MouseUp, Qt::DirectConnection);
        connect(box, &MezurBox::MouseMove, this, &LWCombo::MouseMove, Qt::DirectConnection);
    }
    connect(Command1, &QToolButton::clicked, this, &LWCombo::Command1Click, Qt::DirectConnection);
    connect(qApp, &QApplication::focusChanged, this, &LWCombo::FocusChanged,
            Qt::DirectConnection);

    // The watcher runs from the start; its first tick finds the combo away from where a list
    // was last opened (nowhere yet) and stops until the list is opened.
    Timer1->setInterval(kWatchInterval);
    connect(Timer1, &QTimer::timeout, this, &LWCombo::Timer1Timer, Qt::DirectConnection);
    Timer1->start();

    Relayout();
}

LWCombo::~LWCombo()
{
    // Nothing may reach a combo half taken down: the focus moving off a box that is being
    // destroyed, a tick, a list event.
    disconnect(qApp, nullptr, this, nullptr);
    Timer1->stop();
    UnhookContextMenu(Text1);
    UnhookContextMenu(Text2);
    Text1->disconnect(this);
    Text2->disconnect(this);
    if (List1) {
        List1->disconnect(this);
        delete List1;
    }
    delete Text1;
    delete Text2;
}

// ---- layout ----

double LWCombo::TextWidth(const QString& text) const
{
    return QFontMetricsF(font_).horizontalAdvance(text) * kTwipsPerPixel;
}

double LWCombo::TextHeight() const
{
    return QFontMetricsF(font_).height() * kTwipsPerPixel;
}

double LWCombo::BoxHeightTwips(const MezurBox* box) const
{
    return static_cast<double>(box->height()) * kTwipsPerPixel;
}

int LWCombo::ItemHeight() const
{
    return RowHeight() * kTwipsPerPixel;
}

void LWCombo::SetControlHeight(double twips)
{
    const auto height = WholePixels(twips);
    if (!height || *height < 0)
        return;
    if (this->height() != *height)
        resize(width(), *height);
    updateGeometry();
}

void LWCombo::Relayout()
{
    if (m_InResize)
        return;
    m_InResize = true;

    if (const auto frame = FramePixels(BorderStyle_, Appearance_)) {
        m_BorderX = *frame * kTwipsPerPixel;
        m_BorderY = *frame * kTwipsPerPixel;
    }
    const double bx = m_BorderX;
    const double by = m_BorderY;
    const double W = static_cast<double>(width()) * kTwipsPerPixel;

    // bx, Text1, bx, Label1, bx, Text2, a gap of 26 + bx, the button flush right.
    const double labelWidth = TextWidth(QStringLiteral("X")) + TextWidth(Label1->text());
    const double boxWidth = (W - kButtonWidth - kButtonGap - labelWidth - 4 * bx) / 2;
    const double boxHeight = TextHeight() * 1.2;
    {
        const auto l = WholePixels(bx), t = WholePixels(by), w = WholePixels(boxWidth),
                   h = WholePixels(boxHeight);
        if (l && t && w && h && *w >= 0 && *h >= 0) // a combo too narrow keeps the last width
            Text1->setGeometry(*l, *t, *w, *h);
    }
    const double t1w = static_cast<double>(Text1->width()) * kTwipsPerPixel;
    const double t1h = BoxHeightTwips(Text1);
    if (const auto l = WholePixels(t1w + labelWidth + 3 * bx), t = WholePixels(by); l && t)
        Text2->setGeometry(*l, *t, Text1->width(), Text1->height());

    if (const auto l = WholePixels(W - kButtonWidth), w = WholePixels(kButtonWidth),
        h = WholePixels(t1h + 2 * by);
        l && w && h)
        Command1->setGeometry(*l, 0, *w, *h);

    {
        const double labelHeight = TextHeight();
        const auto l = WholePixels(t1w + 2 * bx), t = WholePixels((t1h - labelHeight) / 2 + by),
                   w = WholePixels(labelWidth), h = WholePixels(labelHeight);
        if (l && t && w && h)
            Label1->setGeometry(*l, *t, *w, *h);
    }

    const int itemHeight = ItemHeight();
    const int rows = RowCount() <= ListLength_ ? RowCount() : ListLength_;
    const double listHeight = static_cast<double>(rows) * itemHeight + itemHeight * 0.25;
    if (const auto w = WholePixels(W), h = WholePixels(listHeight); w && h && *h >= 0) {
        if (List1)
            List1->resize(*w, *h);
        else
            listSize_ = QSize(*w, *h);
    }

    if (listShown_ && !designMode_)
        SetControlHeight(static_cast<double>(List1->height()) * kTwipsPerPixel + t1h + 2 * by);
    else
        SetControlHeight(t1h + 2 * by);

    update();
    m_InResize = false;
    emit Resize();
}

QSize LWCombo::sizeHint() const
{
    // The width the list has on a new form; the height follows the font.
    const double boxHeight = static_cast<double>(Text1->height()) * kTwipsPerPixel;
    return QSize(3825 / kTwipsPerPixel, WholePixels(boxHeight + 2.0 * m_BorderY).value_or(0));
}

QSize LWCombo::minimumSizeHint() const
{
    return QSize(WholePixels(kButtonWidth).value_or(0), sizeHint().height());
}

void LWCombo::resizeEvent(QResizeEvent* /*event*/)
{
    Relayout();
}

void LWCombo::paintEvent(QPaintEvent* /*event*/)
{
    if (BorderStyle_ == 1 && Appearance_ == 1) {
        QPainter painter(this);
        DrawControlEdge(painter, *Text1);
        DrawControlEdge(painter, *Text2);
    } else if (BorderStyle_ == 1 && Appearance_ == 0) {
        // A one-pixel black frame around each box, from one pixel left of the box at the top
        // edge of the combo to one pixel beyond the box's right and bottom edges.
        QPainter painter(this);
        for (const MezurBox* box : {Text1, Text2}) {
            const QPoint bottomRight(box->x() + box->width(), box->y() + box->height());
            DrawFlatFrame(painter, QRect(QPoint(box->x() - 1, 0), bottomRight));
        }
    }
    emit Paint();
}

void LWCombo::Refresh()
{
    Relayout();
}

void LWCombo::Size(float Width, float Height)
{
    if (ResizeInTwips(this, Width, Height) && !isVisible())
        Relayout(); // a hidden combo gets its resize event only when shown
}

// ---- boxes and values ----

void LWCombo::SetBoxText(MezurBox* box, const QString& text)
{
    // A box whose text does not change raises no change.
    if (box->text() != text)
        box->setText(text);
}

void LWCombo::BoxChanged(Side side)
{
    const double value = Mzrtools1.Mezur2Inch(Box(side)->text());
    if (side == kLeft) {
        LeftValue_ = value;
        emit LeftChange();
    } else {
        RightValue_ = value;
        emit RightChange();
    }
}

void LWCombo::BoxLostFocus(Side side)
{
    MezurBox* box = Box(side);
    const QString text =
        TrimBlanks(Mzrtools1.Inch2Mezur(side == kLeft ? LeftValue_ : RightValue_));
    SetBoxText(box, text);
    // Zero in inches shows as an empty box (a dimension not entered).
    if (text == kZeroInches)
        SetBoxText(box, QString());
}

void LWCombo::BoxClick(Side side)
{
    if (listShown_)
        HideList();
    Relayout();
    Box(side)->setFocus(Qt::MouseFocusReason);
}

void LWCombo::BoxDblClick(Side side)
{
    Box(side)->setFocus(Qt::MouseFocusReason);
    emit DblClick();
}

void LWCombo::BoxKeyDown(Side side, int& KeyCode, int& Shift)
{
    if (KeyCode != kKeyUp && KeyCode != kKeyDown) {
        emit KeyDown(KeyCode, Shift);
        return;
    }
    const bool blocked = Locked_ || (side == kLeft ? LockLeft_ : LockRight_);
    if (blocked) {
        KeyCode = 0; // nothing, and the key goes no further
        return;
    }
    const int index = CurrentRow();
    if (KeyCode == kKeyDown && index < RowCount() - 1)
        SelectRow(index + 1);
    else if (KeyCode == kKeyUp && index >= 1)
        SelectRow(index - 1);
    ApplyChosenRow();
    emit KeyDown(KeyCode, Shift);
    KeyCode = 0; // the box ignores the key
}

void LWCombo::ApplyListRow()
{
    const int row = CurrentRow();
    if (row < 0 || row >= RowCount())
        return;
    if (RowText(row).isEmpty())
        return;
    if (row >= m_LeftParts.size() || row >= m_RightParts.size())
        return; // a row without a pair leaves the boxes as they were
    SetBoxText(Text1, m_LeftParts.at(row));
    SetBoxText(Text2, m_RightParts.at(row));
    SetBoxText(Text1, TrimBlanks(Mzrtools1.Inch2Mezur(LeftValue_)));
    SetBoxText(Text2, TrimBlanks(Mzrtools1.Inch2Mezur(RightValue_)));
}

void LWCombo::ApplyChosenRow()
{
    // A row the user chose by keys, release or Enter whose selection change raised no Click
    // (the first change after the button was pressed is swallowed) would leave the boxes
    // showing a pair the host never calculated with; Click tells it.
    const QString left = Text1->text();
    const QString right = Text2->text();
    ApplyListRow();
    if (Text1->text() != left || Text2->text() != right)
        emit Click();
}

void LWCombo::SetLeftValue(double value)
{
    LeftValue_ = value;
    SetBoxText(Text1, Mzrtools1.Inch2Mezur(value));
    Changed("LeftValue");
}

void LWCombo::SetRightValue(double value)
{
    RightValue_ = value;
    SetBoxText(Text2, Mzrtools1.Inch2Mezur(value));
    Changed("RightValue");
}

QString LWCombo::LeftText() const
{
    return Text1->text();
}

void LWCombo::SetLeftText(const QString& value)
{
    SetBoxText(Text1, value);
    LeftValue_ = Mzrtools1.Mezur2Inch(value);
    Changed("LeftText");
}

QString LWCombo::RightText() const
{
    return Text2->text();
}

void LWCombo::SetRightText(const QString& value)
{
    SetBoxText(Text2, value);
    RightValue_ = Mzrtools1.Mezur2Inch(value);
    Changed("RightText");
}

// ---- unit settings ----

void LWCombo::SetUnits(int value)
{
    Mzrtools1.SetUnits(value);
    Changed("Units");
}

void LWCombo::SetBaseUnits(int value)
{
    Mzrtools1.SetBaseUnits(value);
    Changed("BaseUnits");
}

void LWCombo::SetFractionalValue(int value)
{
    Mzrtools1.SetFractionalValue(value);
    Changed("FractionalValue");
}

void LWCombo::SetDecimalPlaces(int value)
{
    Mzrtools1.SetDecimalPlaces(value);
    Changed("DecimalPlaces");
}

void LWCombo::SetShowDash(bool value)
{
    Mzrtools1.SetShowDash(value);
    Changed("ShowDash");
}

void LWCombo::SetShowUnits(bool value)
{
    Mzrtools1.SetShowUnits(value);
    Changed("ShowUnits");
}

void LWCombo::SetShowMMSeparator(bool value)
{
    Mzrtools1.SetShowMMSeparator(value);
    Changed("ShowMMSeparator");
}

// ---- look ----

void LWCombo::SetAppearance(int value)
{
    Appearance_ = value;
    Relayout();
    Changed("Appearance");
}

void LWCombo::SetBorderStyle(int value)
{
    BorderStyle_ = value;
    Changed("BorderStyle");
    Relayout();
}

QString LWCombo::Separator() const
{
    return Label1->text();
}

void LWCombo::SetSeparator(const QString& value)
{
    Label1->setText(value);
    Relayout();
    Changed("Separator");
}

void LWCombo::ApplyColors()
{
    const QColor fore = TranslateColor(foreColor_, palette());
    const QColor back = TranslateColor(backColor_, palette());
    for (QWidget* part : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                          static_cast<QWidget*>(List1)}) {
        if (!part)
            continue;
        SetPaletteColors(part, QPalette::Text, fore, QPalette::Base, back);
    }
    listText_ = fore;
    listBase_ = back;
    SetPaletteColors(Label1, QPalette::WindowText, TranslateColor(separatorColor_, palette()),
                     QPalette::Window, TranslateColor(kSysColorWindow, palette()));
}

void LWCombo::SetForeColor(OleColor value)
{
    foreColor_ = value;
    ApplyColors();
    Changed("ForeColor");
}

void LWCombo::SetBackColor(OleColor value)
{
    backColor_ = value;
    ApplyColors();
    Changed("BackColor");
}

void LWCombo::SetSeparatorColor(OleColor value)
{
    separatorColor_ = value;
    ApplyColors();
    Changed("SeparatorColor");
}

QFont LWCombo::Font() const
{
    return Text1->font();
}

void LWCombo::SetPartsFont(const QFont& font, bool label)
{
    Text1->setFont(Explicit(font));
    Text2->setFont(Explicit(font));
    SetListFont(Explicit(font));
    if (label)
        Label1->setFont(Explicit(font));
}

void LWCombo::SetFont(const QFont& value)
{
    font_ = value;
    setFont(font_);
    SetPartsFont(value, true);
    Relayout();
    Changed("Font");
}

void LWCombo::ChangeFont(const std::function<void(QFont&)>& change)
{
    // The combo's own font and each part's font take the change; the separator keeps its
    // font but for Font itself.
    change(font_);
    setFont(font_);
    for (QWidget* part : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)}) {
        QFont font = part->font();
        change(font);
        part->setFont(Explicit(font));
    }
    QFont font = List1 ? List1->font() : listFont_;
    change(font);
    listFont_ = Explicit(font);
    if (List1)
        List1->setFont(listFont_);
}

float LWCombo::FontSize() const
{
    return static_cast<float>(Text1->font().pointSizeF());
}

void LWCombo::SetFontSize(float value)
{
    // A size no font can take is refused, as the font object refuses it.
    if (!(value > 0) || value > 2048)
        return;
    ChangeFont([value](QFont& font) { font.setPointSizeF(value); });
    if (List1)
        List1->doItemsLayout();
    Relayout();
    Changed("FontSize");
}

#define LWCOMBO_FONT_ATTRIBUTE(Name, getter, setter, Type)                                    \
    Type LWCombo::Name() const { return Text1->font().getter(); }                             \
    void LWCombo::Set##Name(Type value)                                                       \
    {                                                                                         \
        ChangeFont([value](QFont& font) { font.setter(value); });                             \
        Changed(#Name);                                                                       \
    }

LWCOMBO_FONT_ATTRIBUTE(FontBold, bold, setBold, bool)
LWCOMBO_FONT_ATTRIBUTE(FontItalic, italic, setItalic, bool)
LWCOMBO_FONT_ATTRIBUTE(FontStrikethru, strikeOut, setStrikeOut, bool)
LWCOMBO_FONT_ATTRIBUTE(FontUnderline, underline, setUnderline, bool)

#undef LWCOMBO_FONT_ATTRIBUTE

QString LWCombo::FontName() const
{
    return Text1->font().family();
}

void LWCombo::SetFontName(const QString& value)
{
    ChangeFont([&value](QFont& font) { font.setFamily(value); });
    Changed("FontName");
}

void LWCombo::SetMousePointer(int value)
{
    if (!IsMousePointer(value))
        return;
    mousePointer_ = value;
    ApplyCursor();
    Changed("MousePointer");
}

void LWCombo::SetMouseIcon(const QPixmap& value)
{
    mouseIcon_ = value;
    ApplyCursor();
    Changed("MouseIcon");
}

void LWCombo::ApplyCursor()
{
    ApplyMousePointer(this, mousePointer_, mouseIcon_);
}

// ---- behaviour ----

bool LWCombo::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void LWCombo::SetEnabled(bool value)
{
    setEnabled(value); // the boxes follow
    Changed("Enabled");
}

bool LWCombo::Visible() const
{
    return IsShownUnlessHidden(*this);
}

void LWCombo::SetVisible(bool value)
{
    setVisible(value);
    Changed("Visible");
}

int LWCombo::MaxLength() const
{
    return Text1->LengthLimit();
}

void LWCombo::SetMaxLength(int value)
{
    if (value < 0)
        return; // refused, as the boxes refuse a negative length
    Text1->SetLengthLimit(value);
    Text2->SetLengthLimit(value);
    Changed("MaxLength");
}

void LWCombo::ApplyLocks()
{
    Text1->setReadOnly(Locked_ || LockLeft_);
    Text2->setReadOnly(Locked_ || LockRight_);
}

void LWCombo::SetLocked(bool value)
{
    Locked_ = value;
    LockLeft_ = false;
    LockRight_ = false;
    ApplyLocks();
    Changed("Locked");
    Changed("LockLeft");
    Changed("LockRight");
}

void LWCombo::SetLockLeft(bool value)
{
    Locked_ = false;
    LockLeft_ = value;
    LockRight_ = false;
    ApplyLocks();
    Changed("LockLeft");
    Changed("Locked");
}

void LWCombo::SetLockRight(bool value)
{
    Locked_ = false;
    LockLeft_ = false;
    LockRight_ = value;
    ApplyLocks();
    Changed("LockRight");
    Changed("Locked");
}

void LWCombo::SetShowPopup(bool value)
{
    if (!designMode_)
        return;
    ShowPopup_ = value;
}

void LWCombo::EndReadProperties()
{
    if (!ShowPopup_) {
        HookContextMenu(Text1);
        HookContextMenu(Text2);
    }
    Relayout();
}

void LWCombo::SetFocus()
{
    Text1->setFocus(Qt::OtherFocusReason);
}

void LWCombo::ShowAboutBox()
{
    // The combo gives the box no ControlID: it keeps its design caption.
    ShowMezurAboutBox(QString(), this);
}

void LWCombo::PopupMenu(QMenu* Menu, int Flags, std::optional<float> X, std::optional<float> Y,
                        QAction* DefaultMenu)
{
    ShowPopupMenu(this, Menu, Flags, X, Y, DefaultMenu);
}

// The combo's own surface (the separator, the gaps, the area below the boxes while the list
// is open): its mouse events are the combo's.
void LWCombo::mousePressEvent(QMouseEvent* event)
{
    MouseArgs args = MouseArgsOf(*event);
    event->accept();
    emit MouseDown(args.Button, args.Shift, args.X, args.Y);
}

void LWCombo::mouseReleaseEvent(QMouseEvent* event)
{
    MouseArgs args = MouseArgsOf(*event);
    event->accept();
    emit MouseUp(args.Button, args.Shift, args.X, args.Y);
}

void LWCombo::mouseMoveEvent(QMouseEvent* event)
{
    MouseArgs args = MouseArgsOf(*event);
    event->accept();
    emit MouseMove(args.Button, args.Shift, args.X, args.Y);
}

void LWCombo::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept(); // the combo's surface has no double click of its own
}

bool LWCombo::Contains(const QWidget* widget) const
{
    return widget && (widget == this || isAncestorOf(widget) ||
                      (List1 && (widget == List1 || List1->isAncestorOf(widget))));
}

void LWCombo::FocusChanged(QWidget* /*old*/, QWidget* now)
{
    if (!now)
        return; // the window lost the activation; the focus stays where it was
    // A message box or another window taking the focus is no move inside this window: the
    // focus is held here and its return raises nothing.
    if (!Contains(now) && now->window() != window())
        return;
    const bool inside = Contains(now);
    if (inside && !hasFocus_) {
        hasFocus_ = true;
        emit GotFocus();
    } else if (!inside && hasFocus_) {
        hasFocus_ = false;
        if (listShown_) {
            HideList();
            Relayout();
        }
        emit LostFocus();
    }
}

// ---- the item store ----

void LWCombo::AddItem(const QString& Item1, std::optional<int16_t> /*Index*/)
{
    // display|left|right; a part whose bounding bars are missing is empty, and the right
    // part runs to the end (a|b|c|d has the right part c|d).
    const qsizetype p1 = Item1.indexOf(QLatin1Char('|'));
    const qsizetype p2 = p1 < 0 ? -1 : Item1.indexOf(QLatin1Char('|'), p1 + 1);
    const QString display = p1 < 0 ? QString() : TrimBlanks(Item1.left(p1));
    const QString left = (p1 < 0 || p2 < 0) ? QString() : Item1.mid(p1 + 1, p2 - p1 - 1);
    const QString right = p2 < 0 ? Item1 : Item1.mid(p2 + 1);
    AppendRow(display);
    m_LeftParts.append(left);
    m_RightParts.append(right);
}

void LWCombo::RemoveItem(int Index)
{
    RemoveRow(Index);
    if (Index >= 0 && Index < m_LeftParts.size())
        m_LeftParts.removeAt(Index);
    if (Index >= 0 && Index < m_RightParts.size())
        m_RightParts.removeAt(Index);
}

void LWCombo::Clear()
{
    ClearRows();
    AppendRow(QString());
    m_LeftParts.clear();
    m_RightParts.clear();
    m_List.clear();
}

int LWCombo::ListCount() const
{
    return RowCount();
}

int LWCombo::ListIndex() const
{
    return CurrentRow();
}

void LWCombo::SetListIndex(int value)
{
    if (designMode_)
        return;
    if (!SelectRow(value))
        return;
    Changed("ListIndex");
}

bool LWCombo::HasRowOfLeftValue(double value) const
{
    for (const QString& left : m_LeftParts)
        if (!left.isEmpty() && Mzrtools1.Mezur2Inch(left) == value)
            return true;
    return false;
}

int32_t LWCombo::ItemData(int Index) const
{
    if (Index < 0 || Index >= RowCount())
        return 0;
    if (!List1)
        return rows_.data.at(Index);
    return List1->item(Index)->data(Qt::UserRole).toInt();
}

void LWCombo::SetItemData(int Index, int32_t value)
{
    if (Index < 0 || Index >= RowCount())
        return;
    if (List1)
        List1->item(Index)->setData(Qt::UserRole, value);
    else
        rows_.data[Index] = value;
    Changed("ItemData");
}

// ---- the rows, in the list or held for it ----

int LWCombo::RowCount() const
{
    return List1 ? List1->count() : static_cast<int>(rows_.texts.size());
}

int LWCombo::CurrentRow() const
{
    return List1 ? List1->currentRow() : rows_.current;
}

QString LWCombo::RowText(int row) const
{
    return List1 ? List1->item(row)->text() : rows_.texts.at(row);
}

void LWCombo::AppendRow(const QString& text)
{
    if (List1) {
        List1->AppendRow(text);
        return;
    }
    rows_.texts.append(text);
    rows_.data.append(0);
}

void LWCombo::RemoveRow(int row)
{
    if (List1) {
        List1->RemoveRow(row);
        return;
    }
    if (row < 0 || row >= rows_.texts.size())
        return;
    rows_.texts.removeAt(row);
    rows_.data.removeAt(row);
    // The selected row gone leaves none; a row above it keeps the same one selected.
    if (rows_.current == row)
        rows_.current = -1;
    else if (rows_.current > row)
        --rows_.current;
}

void LWCombo::ClearRows()
{
    if (List1) {
        List1->ClearRows();
        return;
    }
    rows_ = PendingRows{};
}

bool LWCombo::SelectRow(int row)
{
    if (List1)
        return List1->SelectRow(row);
    if (row < -1 || row >= rows_.texts.size())
        return false;
    if (row != rows_.current) {
        rows_.current = row;
        ListSelectionChanged();
    }
    return true;
}

int LWCombo::RowHeight() const
{
    return List1 ? List1->RowHeight() : LWComboList::RowHeightOf(listFont_);
}

void LWCombo::SetListFont(const QFont& font)
{
    listFont_ = font;
    if (List1) {
        List1->setFont(font);
        List1->doItemsLayout(); // rows take the new height
    }
}

LWComboList* LWCombo::DropList() const
{
    // Made on a read as on an opening: a caller holds the list it is given.
    return &const_cast<LWCombo*>(this)->BuildList();
}

LWComboList& LWCombo::BuildList()
{
    if (List1)
        return *List1;
    auto* list = new LWComboList(this);
    list->setFont(listFont_);
    SetPaletteColors(list, QPalette::Text, listText_, QPalette::Base, listBase_);
    list->SetRows(rows_.texts, rows_.data, rows_.current);
    if (listSize_.isValid())
        list->resize(listSize_);
    rows_ = PendingRows{};
    List1 = list;
    connect(List1, &LWComboList::SelectionChanged, this, &LWCombo::ListSelectionChanged,
            Qt::DirectConnection);
    connect(List1, &LWComboList::ListMouseMove, this, &LWCombo::ListMouseMove,
            Qt::DirectConnection);
    connect(List1, &LWComboList::ListMouseUp, this, &LWCombo::ListMouseUp, Qt::DirectConnection);
    connect(List1, &LWComboList::EnterPressed, this, &LWCombo::ListEnter, Qt::DirectConnection);
    connect(List1, &LWComboList::EscapePressed, this, &LWCombo::ListEscape,
            Qt::DirectConnection);
    connect(List1, &LWComboList::ListDblClick, this, &LWCombo::DblClick, Qt::DirectConnection);
    connect(List1, &LWComboList::ListScroll, this, &LWCombo::Scroll, Qt::DirectConnection);
    connect(List1, &LWComboList::ListHidden, this, &LWCombo::ListHidden, Qt::DirectConnection);
    return *List1;
}

void LWCombo::SetList(const QStringList& value)
{
    if (!designMode_)
        return;
    m_List = value;
    m_ListText.clear();
    for (const QString& item : value)
        m_ListText += item + QStringLiteral("\r\n");
    Changed("List");
}

void LWCombo::SetListLength(int value)
{
    ListLength_ = value;
    Changed("ListLength");
}

// ---- the drop-down ----

void LWCombo::HideList()
{
    listShown_ = false;
    if (List1)
        List1->hide();
}

void LWCombo::Command1Click()
{
    if (Locked_)
        return;
    BuildList();
    const QPoint rc = mapToGlobal(QPoint(0, 0));
    m_SkipListClick = true;
    const bool opening = !listShown_;
    if (opening) {
        listShown_ = true;
        Relayout(); // the combo grows by the list's height while it is open
        if (List1->currentRow() == -1)
            List1->SelectRow(0); // swallowed by m_SkipListClick
        const double tppy = kTwipsPerPixel;
        const double itemHeight = common::RoundHalfEven(List1->RowHeight() * tppy);
        const double t1h = BoxHeightTwips(Text1);
        const double frame = static_cast<double>(BorderStyle_) + Appearance_;
        // Room below is judged for ListLength rows, however many the list has.
        const double bottom = rc.y() * tppy + t1h + 2 * tppy * frame + ListLength_ * itemHeight;
        const QScreen* screen = this->screen();
        const QRect area = screen ? screen->geometry() : QRect();
        const double screenHeight = static_cast<double>(area.y() + area.height()) * tppy;
        double top;
        if (static_cast<float>(bottom) > screenHeight)
            top = rc.y() * tppy - tppy * frame - ListLength_ * itemHeight;
        else
            top = rc.y() * tppy + t1h + 2 * tppy * frame;
        const auto x = WholePixels(rc.x() * static_cast<double>(kTwipsPerPixel));
        const auto y = WholePixels(top);
        if (x && y)
            List1->move(*x, *y);
        List1->show(); // on top of the host: a tool window kept above the others
        Timer1->start();
        m_OpenLeft = rc.x();
        m_OpenTop = rc.y();
    } else {
        HideList();
        Relayout();
        Text1->setFocus(Qt::OtherFocusReason);
    }
    if (List1->currentRow() >= 0)
        List1->SetTopIndex(List1->currentRow());
    emit ButtonClick();
}

void LWCombo::ListSelectionChanged()
{
    if (m_SkipListClick) {
        m_SkipListClick = false;
        return;
    }
    ApplyListRow();
    emit Click();
}

void LWCombo::ListMouseMove(int Button, int Shift, float X, float Y)
{
    if (List1->count() > 1) {
        const float itemHeight = common::ToSingle(List1->RowHeight() * double(kTwipsPerPixel));
        const double y = common::RoundHalfEven(Y);
        const double h = common::RoundHalfEven(itemHeight);
        if (h != 0 && common::FitsInt32(y) && common::FitsInt32(h)) {
            const int row = static_cast<int>(y) / static_cast<int>(h);
            if (row != LastRow) {
                const int target = List1->TopIndex() + row;
                if (target >= 0)
                    List1->SelectRow(target); // a row past the last one selects nothing
                LastRow = row;
            }
        }
    }
    int button = Button;
    int shift = Shift;
    float x = X;
    float y = Y;
    emit MouseMove(button, shift, x, y);
}

void LWCombo::ListMouseUp()
{
    HideList();
    ApplyChosenRow();
    SetControlHeight(BoxHeightTwips(Text1) + 2.0 * m_BorderY);
    Text1->setFocus(Qt::OtherFocusReason);
}

void LWCombo::ListEnter()
{
    ListMouseUp();
    Text1->setFocus(Qt::OtherFocusReason);
}

void LWCombo::ListEscape()
{
    HideList();
    SetControlHeight(BoxHeightTwips(Text1) + 2.0 * m_BorderY);
    Text1->setFocus(Qt::OtherFocusReason);
}

void LWCombo::ListHidden()
{
    // Hidden by the platform, not by one of the closing paths: the combo follows.
    if (!listShown_)
        return;
    listShown_ = false;
    Relayout();
}

void LWCombo::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A list left floating over other windows after its combo went (the host window closed
    // or minimised, the combo hidden) would belong to nothing on screen.
    if (listShown_) {
        HideList();
        Relayout();
    }
}

void LWCombo::Timer1Timer()
{
    // Only the combo's position is watched, not its size or the focus.
    const QPoint rc = mapToGlobal(QPoint(0, 0));
    if (rc.x() == m_OpenLeft && rc.y() == m_OpenTop)
        return;
    HideList();
    Relayout();
    Timer1->stop();
}

} // namespace controls
