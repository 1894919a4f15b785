/*
 * Runs a one-line length field: an inner text box, a converter and a small frame painted round the
 * box. Each change of the box's text is read into value_ before Change is raised, and leaving the
 * box formats value_ back into text. Unit setters alter only the converter, so text and value_
 * stay as they are until one of them is next assigned, edited or left. Geometry is set in Layout,
 * which derives the field's height from the surface font and guards itself against the resize
 * events it causes.
 */
#include "controls/mzr_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "common/numbers.h"
#include "controls/mezur_about.h"

namespace controls {

MzrText::MzrText(QWidget* parent) : QWidget(parent), box_(new MezurBox(this))
{
    setFocusProxy(box_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The connections are direct so that the int and float references in the event signals still
    // point at the box's own variables while a handler runs, and its changes get back to the box.
    connect(box_, &QLineEdit::textChanged, this, &MzrText::BoxChanged, Qt::DirectConnection);
    connect(box_, &MezurBox::LostFocus, this, &MzrText::BoxLostFocus, Qt::DirectConnection);
    connect(box_, &MezurBox::GotFocus, this, &MzrText::GotFocus, Qt::DirectConnection);
    connect(box_, &MezurBox::Click, this, &MzrText::Click, Qt::DirectConnection);
    connect(box_, &MezurBox::KeyDown, this, &MzrText::KeyDown, Qt::DirectConnection);
    connect(box_, &MezurBox::KeyUp, this, &MzrText::KeyUp, Qt::DirectConnection);
    connect(box_, &MezurBox::KeyPress, this, &MzrText::KeyPress, Qt::DirectConnection);
    connect(box_, &MezurBox::MouseDown, this, &MzrText::MouseDown, Qt::DirectConnection);
    connect(box_, &MezurBox::MouseUp, this, &MzrText::MouseUp, Qt::DirectConnection);
    connect(box_, &MezurBox::MouseMove, this, &MzrText::MouseMove, Qt::DirectConnection);
    Layout();
}

MzrText::~MzrText()
{
    // The box goes first, while the field can still take its last focus and change events
    // (or rather, so that it sends none into a field half taken down).
    UnhookContextMenu(box_);
    box_->disconnect(this);
    // Left to the QWidget destructor, the box would be deleted after converter_ and the other
    // members were already gone.
    delete box_;
}

// ---- text and value ----

QString MzrText::Text() const
{
    return box_->text();
}

void MzrText::SetText(const QString& value)
{
    // The order matters. setText runs BoxChanged, which sets value_ from the formatted and perhaps
    // rounded text; the next line then replaces it with the value of the text as assigned. A
    // Change handler runs between the two and sees the first value.
    box_->setText(converter_.Inch2Mezur(value));
    value_ = converter_.Mezur2Inch(value);
    Changed("Text");
}

void MzrText::SetValue(double value)
{
    const QString text = converter_.Inch2Mezur(value);
    // QLineEdit raises textChanged only when its text differs, so with an equal text BoxChanged
    // would not run and value_ could be stale, for instance after a unit setting changed the
    // meaning of the same text. This branch raises no Change.
    if (text == box_->text())
        value_ = converter_.Mezur2Inch(text); // no change follows; read the same text anyway
    else
        box_->setText(text);
}

void MzrText::BoxChanged()
{
    // Runs for typing and for setText alike. value_ is set first so that a Change handler reads
    // the new Value.
    value_ = converter_.Mezur2Inch(box_->text());
    emit Change();
}

void MzrText::BoxLostFocus()
{
    // The text is rebuilt from value_, not from what was typed: with the default settings, a value
    // of 66 inches is shown as 5 feet 6. An unchanged text is read again directly, as in SetValue.
    const QString text = converter_.Inch2Mezur(value_);
    if (text == box_->text())
        value_ = converter_.Mezur2Inch(text);
    else
        box_->setText(text);
    // Raised last, so a handler finds the text and Value in their final form.
    emit LostFocus();
}

// ---- unit settings ----

void MzrText::SetDecimalPlaces(int value)
{
    // The converter goes first here and in the unit setters below: when it throws, Changed is not
    // reached.
    converter_.SetDecimalPlaces(value);
    Changed("DecimalPlaces");
}

void MzrText::SetFractionalValue(int value)
{
    converter_.SetFractionalValue(value);
    Changed("FractionalValue");
}

void MzrText::SetShowDash(bool value)
{
    converter_.SetShowDash(value);
    Changed("ShowDash");
}

void MzrText::SetShowUnits(bool value)
{
    converter_.SetShowUnits(value);
    Changed("ShowUnits");
}

void MzrText::SetShowMMSeparator(bool value)
{
    converter_.SetShowMMSeparator(value);
    Changed("ShowMMSeparator");
}

void MzrText::SetUnits(int value)
{
    converter_.SetUnits(value);
    Changed("Units");
}

void MzrText::SetBaseUnits(int value)
{
    // value_ is not rescaled; it stays the number last read until the text is read again.
    converter_.SetBaseUnits(value);
    Changed("BaseUnits");
}

// ---- look ----

void MzrText::SetAppearance(int value)
{
    // Any number is stored. Layout and paintEvent decide what it means.
    appearance_ = value;
    Layout();
    Changed("Appearance");
}

void MzrText::SetBorderStyle(int value)
{
    borderStyle_ = value;
    Layout();
    Changed("BorderStyle");
}

void MzrText::SetBackColor(OleColor value)
{
    backColor_ = value;
    // From now on paintEvent fills the surface with this colour instead of the palette's window
    // colour. It translates the stored value at each paint, while the box receives a colour
    // translated once, here.
    surfaceColorSet_ = true;
    SetPaletteColor(box_, QPalette::Base, TranslateColor(value, box_->palette()));
    update();
    Changed("BackColor");
}

void MzrText::SetForeColor(OleColor value)
{
    foreColor_ = value;
    SetPaletteColor(box_, QPalette::Text, TranslateColor(value, box_->palette()));
    Changed("ForeColor");
}

QFont MzrText::Font() const
{
    return box_->font();
}

// Shared end of the font setters. The layout flag is set for changes of family, size or whole
// font; Layout then calls updateGeometry, so a parent layout asks again for sizeHint, whose width
// comes from the box.
void MzrText::SetBoxFont(const QFont& font, const char* name, bool layout)
{
    box_->setFont(font);
    if (layout)
        Layout();
    Changed(name);
}

void MzrText::SetFont(const QFont& value)
{
    SetBoxFont(value, "Font", true);
}

bool MzrText::FontBold() const
{
    return box_->font().bold();
}

// The single-attribute setters change a copy of the box's font and assign it back, which keeps the
// other attributes.
void MzrText::SetFontBold(bool value)
{
    QFont font = box_->font();
    font.setBold(value);
    SetBoxFont(font, "FontBold", false);
}

bool MzrText::FontItalic() const
{
    return box_->font().italic();
}

void MzrText::SetFontItalic(bool value)
{
    QFont font = box_->font();
    font.setItalic(value);
    SetBoxFont(font, "FontItalic", false);
}

QString MzrText::FontName() const
{
    return box_->font().family();
}

void MzrText::SetFontName(const QString& value)
{
    QFont font = box_->font();
    font.setFamily(value);
    SetBoxFont(font, "FontName", true);
}

float MzrText::FontSize() const
{
    // Qt gives -1 here when the font's size was set in pixels.
    return static_cast<float>(box_->font().pointSizeF());
}

// The test is written as !(value > 0) so that NaN is refused too; value <= 0 would let it through.
// A refused size reports no change.
void MzrText::SetFontSize(float value)
{
    // A size no font can take is refused, as the font object refuses it.
    if (!(value > 0) || value > 2048)
        return;
    QFont font = box_->font();
    font.setPointSizeF(value);
    SetBoxFont(font, "FontSize", true);
}

bool MzrText::FontStrikethru() const
{
    return box_->font().strikeOut();
}

void MzrText::SetFontStrikethru(bool value)
{
    QFont font = box_->font();
    font.setStrikeOut(value);
    SetBoxFont(font, "FontStrikethru", false);
}

bool MzrText::FontUnderline() const
{
    return box_->font().underline();
}

void MzrText::SetFontUnderline(bool value)
{
    QFont font = box_->font();
    font.setUnderline(value);
    SetBoxFont(font, "FontUnderline", false);
}

// ---- behaviour ----

bool MzrText::Enabled() const
{
    // This attribute records the field's own setting. isEnabled() would also be false when only a
    // parent is disabled.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void MzrText::SetEnabled(bool value)
{
    setEnabled(value);
    Changed("Enabled");
}

QLineEdit* MzrText::hWnd() const
{
    return box_;
}

bool MzrText::Locked() const
{
    return box_->isReadOnly();
}

void MzrText::SetLocked(bool value)
{
    box_->setReadOnly(value);
    Changed("Locked");
}

void MzrText::SetMaxLength(int value)
{
    if (value < 0)
        return; // refused, as the box refuses a negative length
    maxLength_ = value;
    box_->SetLengthLimit(value);
    Changed("MaxLength");
}

void MzrText::SetMouseIcon(const QPixmap& value)
{
    mouseIcon_ = value;
    ApplyCursor();
    Changed("MouseIcon");
}

void MzrText::SetMousePointer(int value)
{
    if (!IsMousePointer(value))
        return;
    mousePointer_ = value;
    ApplyCursor();
    Changed("MousePointer");
}

void MzrText::ApplyCursor()
{
    // Pointer and icon are applied together, so either setter works with the last value of the
    // other.
    ApplyMousePointer(this, mousePointer_, mouseIcon_);
}

bool MzrText::Visible() const
{
    return IsShownUnlessHidden(*this);
}

void MzrText::SetVisible(bool value)
{
    setVisible(value);
    Changed("Visible");
}

void MzrText::SetShowPopup(bool value)
{
    if (!designMode_)
        return;
    showPopup_ = value;
}

// Call this after StoreShowPopup, because the menu hook is decided here from showPopup_.
void MzrText::EndReadProperties()
{
    if (!showPopup_)
        HookContextMenu(box_);
    Layout();
}

void MzrText::PopupMenu(QMenu* Menu, int Flags, std::optional<float> X, std::optional<float> Y,
                        QAction* DefaultMenu)
{
    ShowPopupMenu(this, Menu, Flags, X, Y, DefaultMenu);
}

void MzrText::Refresh()
{
    box_->update();
}

void MzrText::Size(float Width, float Height)
{
    // A visible field has already been laid out through resizeEvent, and a second call would raise
    // Resize twice.
    if (ResizeInTwips(this, Width, Height) && !isVisible())
        Layout(); // a hidden field gets its resize event only when shown
}

void MzrText::SetFocus()
{
    box_->setFocus(Qt::OtherFocusReason);
}

void MzrText::ShowAboutBox()
{
    ShowMezurAboutBox(QStringLiteral("MezurText"), this);
}

// ---- layout and painting ----

int MzrText::BoxHeight() const
{
    // 1.32 times the height of "X" in the surface font, whatever font the box has.
    const double height = 1.32 * QFontMetricsF(font()).height();
    // A font height of 15 gives 19.8, so 20 pixels. A result that does not fit an int gives 0.
    return common::FitsInt32(height) ? static_cast<int>(common::RoundHalfEven(height)) : 0;
}

void MzrText::Layout()
{
    if (resizing_)
        return;
    // resize() below can call resizeEvent, which calls Layout again; the flag ends that inner call
    // at once.
    resizing_ = true;
    // When FramePixels gives no width for this pair of settings, border_ keeps its last value.
    if (const auto frame = FramePixels(borderStyle_, appearance_))
        border_ = *frame;
    const int boxHeight = BoxHeight();
    // With a border of 2 and a box height of 20, a field 100 wide gets a box 96 wide and a total
    // height of 24. The width stops at 0 for a field narrower than its two borders.
    box_->setGeometry(border_, border_, std::max(0, width() - 2 * border_), boxHeight);
    const int height = boxHeight + 2 * border_;
    if (this->height() != height)
        resize(width(), height);
    updateGeometry();
    update();
    resizing_ = false;
    // Raised after the flag is cleared, so a handler that resizes the field gets a full layout of
    // its own.
    emit Resize();
}

QSize MzrText::sizeHint() const
{
    // The height comes from BoxHeight rather than the box's own hint, so that it agrees with what
    // Layout enforces.
    return QSize(box_->sizeHint().width() + 2 * border_, BoxHeight() + 2 * border_);
}

QSize MzrText::minimumSizeHint() const
{
    return QSize(2 * border_, BoxHeight() + 2 * border_);
}

void MzrText::resizeEvent(QResizeEvent* /*event*/)
{
    // Whatever height the host asked for, Layout sets the computed one again.
    Layout();
}

void MzrText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        Layout(); // the height follows the surface font
    QWidget::changeEvent(event);
}

void MzrText::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), surfaceColorSet_ ? TranslateColor(backColor_, palette())
                                              : palette().color(QPalette::Window));
    // Only style 1 has a frame, and an appearance other than 0 or 1 draws none.
    if (borderStyle_ != 1)
        return;
    if (appearance_ == 1) {
        DrawControlEdge(painter, *box_);
    } else if (appearance_ == 0) {
        // A one-pixel black frame: the rectangle from (0, 0) to (box width + 1, box height + 1).
        DrawFlatFrame(painter, QRect(QPoint(0, 0), QPoint(box_->width() + 1, box_->height() + 1)));
    }
}

// Clicks on the surface outside the box raise nothing and go no further.
void MzrText::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void MzrText::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void MzrText::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace controls
