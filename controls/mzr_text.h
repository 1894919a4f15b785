#pragma once
// MzrText: the one-line length field. The user types a length in any form the converter
// reads (5'-6 1/2, 66, 14cm ...); the field keeps it as Value in the base unit and, when the
// user leaves it, rewrites the text in the display unit. Hosts read and write lengths
// through Value and never parse texts themselves.
//
// The field is a surface with one inner box (MezurBox) that fills it but for the border, and
// one hidden converter that holds the unit settings. Events are Qt signals named after the
// field's events and raised synchronously: connect them directly, so that a handler runs
// inside the action that raised it and can change the key codes passed by reference.

#include <cstdint>
#include <optional>

#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "controls/mezur_tools.h"
#include "controls/mzr_converter_object.h"

class QAction;
class QLineEdit;
class QMenu;

namespace controls {

class MzrText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ Appearance WRITE SetAppearance)
    Q_PROPERTY(uint BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(bool FontBold READ FontBold WRITE SetFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE SetFontItalic)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(float FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE SetFontStrikethru)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE SetFontUnderline)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(int FractionalValue READ FractionalValue WRITE SetFractionalValue)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE SetMouseIcon)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE SetMousePointer)
    Q_PROPERTY(bool ShowDash READ ShowDash WRITE SetShowDash)
    Q_PROPERTY(bool ShowUnits READ ShowUnits WRITE SetShowUnits)
    Q_PROPERTY(bool ShowMMSeparator READ ShowMMSeparator WRITE SetShowMMSeparator)
    Q_PROPERTY(int Units READ Units WRITE SetUnits)
    Q_PROPERTY(int BaseUnits READ BaseUnits WRITE SetBaseUnits)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool ShowPopup READ ShowPopup WRITE SetShowPopup)

public:
    // A new field: empty text, Value 0, three-dimensional single border, the converter's
    // defaults (feet and inches in sixteenths, inch base), run mode.
    explicit MzrText(QWidget* parent = nullptr);
    ~MzrText() override;

    // 0 flat, 1 three-dimensional. Each assignment lays the field out again.
    int Appearance() const { return appearance_; }
    void SetAppearance(int value);
    // Colours as stored (0x00BBGGRR or a system colour 0x800000nn). BackColor colours the box
    // and the surface, ForeColor the box's text.
    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor value);
    // 0 none, 1 single. Each assignment lays the field out again.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int value);
    // The field's own enabled state.
    bool Enabled() const;
    void SetEnabled(bool value);
    // The box's font; the field's height follows the surface font, not this one.
    QFont Font() const;
    void SetFont(const QFont& value);
    bool FontBold() const;
    void SetFontBold(bool value);
    bool FontItalic() const;
    void SetFontItalic(bool value);
    QString FontName() const;
    void SetFontName(const QString& value);
    float FontSize() const;
    void SetFontSize(float value);
    bool FontStrikethru() const;
    void SetFontStrikethru(bool value);
    bool FontUnderline() const;
    void SetFontUnderline(bool value);
    OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(OleColor value);
    // The inner box; the window handle of the original has no meaning here.
    QLineEdit* hWnd() const;
    // The text shown. Assigning a numeric text shows it formatted in the display unit; any
    // other text is shown as assigned until the field is left. Value is read from the
    // assigned text at once.
    QString Text() const;
    void SetText(const QString& value);
    // The length read from the text at its last change, in the base unit. Assigning shows
    // the value formatted and reads it back, so it carries the display rounding.
    double Value() const { return value_; }
    void SetValue(double value);
    // The text the field would show for a value in the base unit (as SetValue shows it).
    QString TextOf(double value) const { return converter_.Inch2Mezur(value); }
    bool Locked() const;
    void SetLocked(bool value);
    // Longest text the box takes; 0 for no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QPixmap& value);
    // The surface's pointer, one of the values IsMousePointer takes (mezur_tools.h); other
    // values are ignored.
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int value);
    bool Visible() const;
    void SetVisible(bool value);

    // Unit settings of the hidden converter. A refused value raises the converter's error
    // (common::AppError) and nothing is reported. The text is not reformatted: the new
    // setting shows at the next Value or Text assignment or when the field is left.
    int DecimalPlaces() const { return converter_.DecimalPlaces(); }
    void SetDecimalPlaces(int value);
    int FractionalValue() const { return converter_.FractionalValue(); }
    void SetFractionalValue(int value);
    bool ShowDash() const { return converter_.ShowDash(); }
    void SetShowDash(bool value);
    bool ShowUnits() const { return converter_.ShowUnits(); }
    void SetShowUnits(bool value);
    bool ShowMMSeparator() const { return converter_.ShowMMSeparator(); }
    void SetShowMMSeparator(bool value);
    int Units() const { return converter_.Units(); }
    void SetUnits(int value);
    int BaseUnits() const { return converter_.BaseUnits(); }
    void SetBaseUnits(int value);

    // Whether the box keeps its standard context menu. Changed only in design mode (ignored
    // at run time); it takes effect when the saved properties are next read.
    bool ShowPopup() const { return showPopup_; }
    void SetShowPopup(bool value);

    // Design mode (the form is being designed) or run mode; run mode for a new field.
    bool DesignMode() const { return designMode_; }
    void SetDesignMode(bool value) { designMode_ = value; }

    // Loading a stored form: ShowPopup as stored, without the run-mode test.
    void StoreShowPopup(bool value) { showPopup_ = value; }
    // The last steps of reading the saved properties: the box's context menu is suppressed
    // when ShowPopup is False, then the field is laid out.
    void EndReadProperties();

    // Shows `Menu` as a pop-up menu of the field and returns when it closes. X and Y are
    // twips from the field's top left corner (the mouse position when missing); Flags 4
    // centres the menu on X, 8 puts its right edge there; DefaultMenu is shown in bold.
    void PopupMenu(QMenu* Menu, int Flags = 0, std::optional<float> X = std::nullopt,
                   std::optional<float> Y = std::nullopt, QAction* DefaultMenu = nullptr);
    // Repaints the box.
    void Refresh();
    // Sets the field's size in twips; the height then follows the layout.
    void Size(float Width, float Height);
    // Gives the focus to the box.
    void SetFocus();
    // Opens the library's about box, modally; does nothing while one is open.
    Q_INVOKABLE void ShowAboutBox();

    // The hidden converter (its settings are the field's unit settings).
    const MzrConverterObject& Converter() const { return converter_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();
    void DblClick(); // never raised: the field has no double-click event of its own
    void KeyDown(int& KeyCode, int& Shift);
    void KeyUp(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void Change();
    void Resize();
    // The focus entered or left the field (the container's focus events).
    void GotFocus();
    void LostFocus();
    // An accepted assignment, by property name, so that a form being designed is saved again
    // (not raised for Value, hWnd and ShowPopup).
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Layout();
    int BoxHeight() const;
    void BoxChanged();
    void BoxLostFocus();
    void ApplyCursor();
    void SetBoxFont(const QFont& font, const char* name, bool layout);
    void Changed(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }

    MezurBox* box_;
    MzrConverterObject converter_;
    double value_ = 0;
    int appearance_ = 1;
    int borderStyle_ = 1;
    int border_ = 2; // pixels each way
    bool resizing_ = false;
    bool showPopup_ = false;
    bool designMode_ = false;
    bool surfaceColorSet_ = false; // the surface shows BackColor once it is assigned
    OleColor backColor_ = kSysColorWindow;
    OleColor foreColor_ = kSysColorWindowText;
    int maxLength_ = 0;
    int mousePointer_ = 0;
    QPixmap mouseIcon_;
};

} // namespace controls
