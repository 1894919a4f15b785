#pragma once
// LWCombo: the two-value combo. Two length boxes side by side with a separator between them
// ("x" by default) and a drop-down button at the right edge hold a pair of lengths, such as
// rise over run or thickness by depth. The button opens a list of named pairs; choosing a
// row writes its two values into the boxes. Rows are added as "display|left|right" records
// (4/12|4|12, 2x6|1.5|5.5).
//
// Each box holds a length in the base unit, read from and written into the box text by a
// hidden converter whose unit settings are the combo's. Positions and sizes are worked out in
// twips (15 to a pixel).
//
// The drop-down list is a window of its own, made when it is first needed (opened, or asked
// for by DropList()): a panel holds many combos whose lists are never opened. Until then the
// combo keeps the rows, their data, the selected row, the list's font, colours and size
// itself, and every member reads and behaves the same before and after the list is made.
//
// Events are Qt signals named after the combo's events and raised synchronously: connect
// them directly, so that a handler runs inside the action that raised it (the host
// recalculates on Click) and can change the key codes passed by reference.

#include <cstdint>
#include <functional>
#include <optional>

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "controls/mezur_tools.h"
#include "controls/mzr_converter_object.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace controls {

class LWComboList;

class LWCombo : public QWidget, public IMezurTools {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ Appearance WRITE SetAppearance)
    Q_PROPERTY(int Units READ Units WRITE SetUnits)
    Q_PROPERTY(int FractionalValue READ FractionalValue WRITE SetFractionalValue)
    Q_PROPERTY(QString RightText READ RightText WRITE SetRightText)
    Q_PROPERTY(float FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(bool FontBold READ FontBold WRITE SetFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE SetFontItalic)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE SetFontStrikethru)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE SetFontUnderline)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(QStringList List READ List WRITE SetList)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(QString LeftText READ LeftText WRITE SetLeftText)
    Q_PROPERTY(QString Separator READ Separator WRITE SetSeparator)
    Q_PROPERTY(bool ShowDash READ ShowDash WRITE SetShowDash)
    Q_PROPERTY(bool ShowUnits READ ShowUnits WRITE SetShowUnits)
    Q_PROPERTY(uint BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE SetMousePointer)
    Q_PROPERTY(int ListLength READ ListLength WRITE SetListLength)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(uint SeparatorColor READ SeparatorColor WRITE SetSeparatorColor)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
    Q_PROPERTY(bool LockLeft READ LockLeft WRITE SetLockLeft)
    Q_PROPERTY(bool LockRight READ LockRight WRITE SetLockRight)
    Q_PROPERTY(double LeftValue READ LeftValue WRITE SetLeftValue)
    Q_PROPERTY(double RightValue READ RightValue WRITE SetRightValue)
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE SetMouseIcon)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool ShowPopup READ ShowPopup WRITE SetShowPopup)
    Q_PROPERTY(int BaseUnits READ BaseUnits WRITE SetBaseUnits)
    Q_PROPERTY(bool ShowMMSeparator READ ShowMMSeparator WRITE SetShowMMSeparator)

public:
    // A new combo: both boxes empty, both values 0, a list of no rows, three-dimensional
    // single border, ListLength 8, the converter's defaults, run mode. The watch timer runs.
    explicit LWCombo(QWidget* parent = nullptr);
    ~LWCombo() override;

    // ---- properties ----

    // 0 flat, 1 three-dimensional; other values are kept and draw no frame. Lays out again.
    int Appearance() const { return Appearance_; }
    void SetAppearance(int value);
    // 0 none, 1 single; other values as for Appearance. Lays out again.
    int BorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(int value);

    // Unit settings of the hidden converter. A refused value raises the converter's error
    // (common::AppError) and nothing is reported. The boxes are not reformatted: the new
    // setting shows at the next value assignment, row choice or loss of focus.
    int Units() const { return Mzrtools1.Units(); }
    void SetUnits(int value);
    int BaseUnits() const { return Mzrtools1.BaseUnits(); }
    void SetBaseUnits(int value);
    int FractionalValue() const { return Mzrtools1.FractionalValue(); }
    void SetFractionalValue(int value);
    int DecimalPlaces() const { return Mzrtools1.DecimalPlaces(); }
    void SetDecimalPlaces(int value);
    bool ShowDash() const { return Mzrtools1.ShowDash(); }
    void SetShowDash(bool value);
    bool ShowUnits() const { return Mzrtools1.ShowUnits(); }
    void SetShowUnits(bool value);
    bool ShowMMSeparator() const { return Mzrtools1.ShowMMSeparator(); }
    void SetShowMMSeparator(bool value);

    // The two values in the base unit, as read from the box texts at their last change.
    // Assigning shows the value formatted; the value then reads back as that text's value
    // (the display rounding), unless the box already showed exactly that text.
    double LeftValue() const { return LeftValue_; }
    void SetLeftValue(double value);
    // What LeftValue reads back from the left box's text once it shows `value`.
    double LeftShownValue(double value) const { return Mzrtools1.Mezur2Inch(Mzrtools1.Inch2Mezur(value)); }
    // The text the left box shows for `value`.
    QString LeftTextOf(double value) const { return Mzrtools1.Inch2Mezur(value); }
    double RightValue() const { return RightValue_; }
    void SetRightValue(double value);
    // The box texts. Assigning shows the text as given and reads the value from it.
    QString LeftText() const;
    void SetLeftText(const QString& value);
    QString RightText() const;
    void SetRightText(const QString& value);

    // Fonts. Font and FontSize lay out again; the single attributes do not.
    QFont Font() const;
    void SetFont(const QFont& value);
    float FontSize() const;
    void SetFontSize(float value);
    bool FontBold() const;
    void SetFontBold(bool value);
    bool FontItalic() const;
    void SetFontItalic(bool value);
    QString FontName() const;
    void SetFontName(const QString& value);
    bool FontStrikethru() const;
    void SetFontStrikethru(bool value);
    bool FontUnderline() const;
    void SetFontUnderline(bool value);

    // Colours as stored (0x00BBGGRR or a system colour 0x800000nn), for both boxes and the
    // list; SeparatorColor is the separator's text colour.
    OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(OleColor value);
    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor value);
    OleColor SeparatorColor() const { return separatorColor_; }
    void SetSeparatorColor(OleColor value);

    QString Separator() const;
    void SetSeparator(const QString& value);

    // The combo itself; the window handle of the original has no meaning here.
    QWidget* hWnd() { return this; }

    // The list rows.
    int ListCount() const;
    // The selected row, -1 for none. Assigning (run mode only) selects the row, which writes
    // its pair into the boxes and raises Click as a user's choice does. An index outside -1
    // to ListCount - 1 does nothing.
    int ListIndex() const;
    void SetListIndex(int value);
    // Per-row data; rows outside the list read 0 and ignore an assignment.
    int32_t ItemData(int Index) const;
    // Whether a row of the list gives the left box `value` when chosen.
    bool HasRowOfLeftValue(double value) const;
    void SetItemData(int Index, int32_t value);
    // The design-time list of item records, kept with the form. Assigning is taken at
    // design time only.
    QStringList List() const { return m_List; }
    void SetList(const QStringList& value);
    // Rows the open list shows at most.
    int ListLength() const { return ListLength_; }
    void SetListLength(int value);

    // Longest text either box takes from the user; 0 for no limit.
    int MaxLength() const;
    void SetMaxLength(int value);

    // Locked makes both boxes read-only and blocks the drop-down button and the Up and Down
    // keys; LockLeft and LockRight make one box read-only and block Up and Down in it. The
    // three exclude each other: each assignment clears the other two. None stops a list
    // choice or a ListIndex assignment from rewriting the boxes.
    bool Locked() const { return Locked_; }
    void SetLocked(bool value);
    bool LockLeft() const { return LockLeft_; }
    void SetLockLeft(bool value);
    bool LockRight() const { return LockRight_; }
    void SetLockRight(bool value);

    bool Enabled() const;
    void SetEnabled(bool value);
    bool Visible() const;
    void SetVisible(bool value);

    // The pointer over the combo, one of the values IsMousePointer takes (mezur_tools.h);
    // other values are ignored.
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int value);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QPixmap& value);

    // Whether the boxes keep their standard context menu. Changed only in design mode; it
    // takes effect when the saved properties are next read.
    bool ShowPopup() const { return ShowPopup_; }
    void SetShowPopup(bool value);

    // Design mode (the form is being designed) or run mode; run mode for a new combo.
    bool DesignMode() const { return designMode_; }
    void SetDesignMode(bool value) { designMode_ = value; }
    // Loading a stored form: ShowPopup as stored, without the run-mode test.
    void StoreShowPopup(bool value) { ShowPopup_ = value; }
    // The last steps of reading the saved properties: the boxes' context menus are suppressed
    // when ShowPopup is False, then the combo is laid out.
    void EndReadProperties();

    // ---- methods ----

    // Empties the list and leaves one empty row in it; the pair store is emptied. A host
    // removes that row (RemoveItem 0) before it adds its records.
    void Clear();
    // Lays out and repaints.
    void Refresh();
    // Adds the record "display|left|right" as the last row; Index is accepted and not used.
    void AddItem(const QString& Item1, std::optional<int16_t> Index = std::nullopt) override;
    // Removes row Index and pair Index + 1 of the store; each that does not exist is skipped.
    void RemoveItem(int Index);
    // Shows `Menu` as a pop-up menu of the combo (X and Y in twips from its top left corner;
    // the mouse position when missing; Flags 4 centres the menu on X, 8 puts its right edge
    // there; DefaultMenu in bold).
    void PopupMenu(QMenu* Menu, int Flags = 0, std::optional<float> X = std::nullopt,
                   std::optional<float> Y = std::nullopt, QAction* DefaultMenu = nullptr);
    // Sets the combo's size in twips; the height then follows the layout.
    void Size(float Width, float Height);
    // Gives the focus to the left box.
    void SetFocus();
    // Opens the library's about box, modally; does nothing while one is open.
    Q_INVOKABLE void ShowAboutBox();

    // Writes the selected row's pair into the boxes: first the parts as stored, then each
    // box's value formatted. A row with an empty display text, or without a pair, changes
    // nothing.
    void ApplyListRow();

    // ---- parts (for hosts and tests that need to reach inside) ----

    MezurBox* LeftBox() const { return Text1; }
    MezurBox* RightBox() const { return Text2; }
    QLabel* SeparatorLabel() const { return Label1; }
    QToolButton* DropButton() const { return Command1; }
    // The drop-down list, made now if it was not yet.
    LWComboList* DropList() const;
    QTimer* WatchTimer() const { return Timer1; }
    const MzrConverterObject& Converter() const { return Mzrtools1; }
    // Whether the drop-down list is open.
    bool ListOpen() const { return listShown_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ButtonClick();
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyUp(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void LeftChange();
    void RightChange();
    void Resize();
    void Scroll();
    void Paint();
    // The focus entered or left the combo (the container's focus events).
    void GotFocus();
    void LostFocus();
    // An accepted assignment, by property name, so that a form being designed is saved again.
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum Side { kLeft, kRight };

    // Layout (all in twips).
    void Relayout();
    double TextWidth(const QString& text) const;
    double TextHeight() const;
    double BoxHeightTwips(const MezurBox* box) const;
    void SetControlHeight(double twips);
    int ItemHeight() const;

    // Boxes.
    MezurBox* Box(Side side) const { return side == kLeft ? Text1 : Text2; }
    void SetBoxText(MezurBox* box, const QString& text);
    void BoxChanged(Side side);
    void BoxLostFocus(Side side);
    void BoxClick(Side side);
    void BoxDblClick(Side side);
    void BoxKeyDown(Side side, int& KeyCode, int& Shift);
    void ApplyChosenRow();
    void ApplyLocks();

    // The list's rows, read and changed in the list once it is made and in rows_ before.
    int RowCount() const;
    int CurrentRow() const;
    QString RowText(int row) const;
    void AppendRow(const QString& text);
    void RemoveRow(int row);
    void ClearRows();
    // Selects `row` (-1 for none) as LWComboList::SelectRow does, a real change reported to
    // ListSelectionChanged.
    bool SelectRow(int row);
    int RowHeight() const;
    void SetListFont(const QFont& font);
    LWComboList& BuildList();

    // Drop-down.
    void Command1Click();
    void ListSelectionChanged();
    void ListMouseMove(int Button, int Shift, float X, float Y);
    void ListMouseUp();
    void ListEnter();
    void ListEscape();
    void Timer1Timer();
    void ListHidden();
    void HideList();
    void FocusChanged(QWidget* old, QWidget* now);
    bool Contains(const QWidget* widget) const;

    void SetPartsFont(const QFont& font, bool label);
    // Applies `change` to the combo's font and to the boxes' and the list's own fonts.
    void ChangeFont(const std::function<void(QFont&)>& change);
    void ApplyColors();
    void ApplyCursor();
    void Changed(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }

    MezurBox* Text1;
    MezurBox* Text2;
    QLabel* Label1;
    QToolButton* Command1;
    LWComboList* List1 = nullptr; // made when first needed
    QTimer* Timer1;
    MzrConverterObject Mzrtools1;

    double LeftValue_ = 0;
    double RightValue_ = 0;
    int Appearance_ = 1;
    int BorderStyle_ = 1;
    bool Locked_ = false;
    bool LockLeft_ = false;
    bool LockRight_ = false;
    int ListLength_ = 8;
    bool ShowPopup_ = false;
    int m_BorderX = 2 * 15; // twips
    int m_BorderY = 2 * 15;
    bool m_InResize = false;
    QStringList m_LeftParts;
    QStringList m_RightParts;
    QStringList m_List;
    QString m_ListText;
    bool m_SkipListClick = false;
    int m_OpenLeft = 0; // pixels
    int m_OpenTop = 0;
    int LastRow = 0;

    bool listShown_ = false;  // the list is open (set before it is placed and shown)
    bool designMode_ = false;
    bool hasFocus_ = false;   // the focus is inside the combo
    QFont font_;              // the combo's own font: the layout measures with it
    OleColor foreColor_ = kSysColorWindowText;
    OleColor backColor_ = kSysColorWindow;
    OleColor separatorColor_ = kSysColorWindowText;
    int mousePointer_ = 0;
    QPixmap mouseIcon_;

    // What the list holds while it is not made yet.
    struct PendingRows {
        QStringList texts;
        QList<int32_t> data;
        int current = -1;
    };
    PendingRows rows_;
    QFont listFont_;
    QColor listText_;
    QColor listBase_;
    QSize listSize_;
};

} // namespace controls
