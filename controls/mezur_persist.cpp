#include "controls/mezur_persist.h"

#include <array>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "common/error.h"
#include "controls/mezur_controls.h"

namespace controls {

namespace {

// The type a key is stored with.
enum class Kind { Long, Integer, Boolean, String, Font, Picture };

// One key of a control, in the order it is read. The default is `number` for Long, Integer
// and Boolean keys (True is 1) and `text` for String keys, where nullptr stands for the
// instance's name; a Font key defaults to the ambient font, a Picture key to none.
template <class Control>
struct KeyRow {
    const char* key;
    Kind kind;
    int64_t number;
    const char* text;
    void (*read)(Control& control, const QVariant& value);
};

// One key in the order it is written; its type and default are those of its KeyRow.
template <class Control>
struct WriteRow {
    const char* key;
    QVariant (*get)(const Control& control);
};

constexpr int64_t kWindow = 0x80000005;     // system colour of window backgrounds
constexpr int64_t kWindowText = 0x80000008; // system colour of window text

// Colours are stored as Longs: the 32-bit pattern 0x800000nn reads as a negative number.
int32_t ColorLong(OleColor color)
{
    return static_cast<int32_t>(color);
}

OleColor LongColor(const QVariant& value)
{
    return static_cast<OleColor>(value.toInt());
}

QFont AmbientFont(const QObject& control)
{
    if (const auto* widget = qobject_cast<const QWidget*>(&control))
        if (const QWidget* parent = widget->parentWidget())
            return parent->font();
    return QApplication::font();
}

QVariant DefaultOf(Kind kind, int64_t number, const char* text, const QObject& control)
{
    switch (kind) {
    case Kind::Long:
    case Kind::Integer: return QVariant(static_cast<int>(static_cast<int32_t>(number)));
    case Kind::Boolean: return QVariant(number != 0);
    case Kind::String:
        return text ? QVariant(QString::fromUtf8(text)) : QVariant(control.objectName());
    case Kind::Font: return QVariant(AmbientFont(control));
    case Kind::Picture: return QVariant(QPixmap());
    }
    return {};
}

// A stored value as the key's type; raises the conversion's error.
QVariant Converted(Kind kind, const QVariant& value)
{
    switch (kind) {
    case Kind::Long: return QVariant(static_cast<int>(ToLong(value)));
    case Kind::Integer: return QVariant(static_cast<int>(ToInteger(value)));
    case Kind::Boolean: return QVariant(ToBoolean(value));
    case Kind::String: return QVariant(ToText(value));
    case Kind::Font: return QVariant(ToFont(value));
    case Kind::Picture: return QVariant(ToPicture(value));
    }
    return {};
}

template <class Control, size_t N>
const KeyRow<Control>* RowOf(const std::array<KeyRow<Control>, N>& keys, const char* key)
{
    for (const auto& row : keys)
        if (qstrcmp(row.key, key) == 0)
            return &row;
    return nullptr;
}

template <class Control>
void ReadKey(Control& control, const KeyRow<Control>& row, const PropertyBag& bag)
{
    const QVariant defaultValue = DefaultOf(row.kind, row.number, row.text, control);
    row.read(control, Converted(row.kind, bag.ReadProperty(QString::fromLatin1(row.key), defaultValue)));
}

// Writes the rows in order, each on its own.
template <class Control, size_t N, size_t M>
void WriteKeys(const Control& control, PropertyBag& bag,
               const std::array<KeyRow<Control>, N>& keys,
               const std::array<WriteRow<Control>, M>& order)
{
    for (const auto& write : order) {
        RunStep([&] {
            const KeyRow<Control>* row = RowOf(keys, write.key);
            if (!row)
                return;
            const QVariant defaultValue = DefaultOf(row->kind, row->number, row->text, control);
            bag.WriteProperty(QString::fromLatin1(write.key), Converted(row->kind, write.get(control)),
                              defaultValue);
        });
    }
}

// The extender's Visible: only a change is passed on, so that reading never shows a control
// that has no window of its own yet as a window.
template <class Control>
void SetVisible(Control& control, bool visible)
{
    if (visible != control.Visible())
        control.SetVisible(visible);
}

// ---- the converter ----

using Converter = MzrConverterObject;

void Store(Converter& c, void (*change)(MzrSettings&, const QVariant&), const QVariant& v)
{
    MzrSettings settings = c.core().Settings();
    change(settings, v);
    c.core().StoreSettings(settings);
}

const std::array<KeyRow<Converter>, 8> kConverterKeys = {{
    {"FractionalValue", Kind::Long, 16, nullptr,
     [](Converter& c, const QVariant& v) {
         Store(c, [](MzrSettings& s, const QVariant& x) { s.FractionalValue = x.toInt(); }, v);
     }},
    {"ShowDash", Kind::Boolean, 1, nullptr,
     [](Converter& c, const QVariant& v) {
         Store(c, [](MzrSettings& s, const QVariant& x) { s.ShowDash = x.toBool(); }, v);
     }},
    {"Units", Kind::Long, 4, nullptr,
     [](Converter& c, const QVariant& v) {
         Store(c, [](MzrSettings& s, const QVariant& x) { s.Units = MzrUnits(x.toInt()); }, v);
     }},
    {"BaseUnits", Kind::Long, 0, nullptr,
     [](Converter& c, const QVariant& v) {
         Store(c, [](MzrSettings& s, const QVariant& x) { s.BaseUnits = BaseUnit(x.toInt()); },
               v);
     }},
    {"DecimalPlaces", Kind::Integer, 4, nullptr,
     [](Converter& c, const QVariant& v) {
         Store(c,
               [](MzrSettings& s, const QVariant& x) {
                   s.DecimalPlaces = static_cast<int16_t>(x.toInt());
               },
               v);
     }},
    {"ShowUnits", Kind::Boolean, 1, nullptr,
     [](Converter& c, const QVariant& v) {
         Store(c, [](MzrSettings& s, const QVariant& x) { s.ShowUnits = x.toBool(); }, v);
     }},
    {"ShowMMSeparator", Kind::Boolean, 0, nullptr,
     [](Converter& c, const QVariant& v) {
         Store(c, [](MzrSettings& s, const QVariant& x) { s.ShowMMSeparator = x.toBool(); }, v);
     }},
    {"Enabled", Kind::Boolean, 1, nullptr,
     [](Converter& c, const QVariant& v) {
         Store(c, [](MzrSettings& s, const QVariant& x) { s.Enabled = x.toBool(); }, v);
     }},
}};

const std::array<WriteRow<Converter>, 8> kConverterWrites = {{
    {"Enabled", [](const Converter& c) { return QVariant(c.Enabled()); }},
    {"FractionalValue", [](const Converter& c) { return QVariant(c.FractionalValue()); }},
    {"ShowDash", [](const Converter& c) { return QVariant(c.ShowDash()); }},
    {"Units", [](const Converter& c) { return QVariant(c.Units()); }},
    {"BaseUnits", [](const Converter& c) { return QVariant(c.BaseUnits()); }},
    {"DecimalPlaces", [](const Converter& c) { return QVariant(c.DecimalPlaces()); }},
    {"ShowUnits", [](const Converter& c) { return QVariant(c.ShowUnits()); }},
    {"ShowMMSeparator", [](const Converter& c) { return QVariant(c.ShowMMSeparator()); }},
}};

// ---- the feet-inch field ----

// MaxLength is read as a Long, as it is written: a limit above 32767 that was saved must
// load again instead of ending the reading with an overflow.
const std::array<KeyRow<MzrText>, 21> kTextKeys = {{
    {"ShowUnits", Kind::Boolean, 1, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetShowUnits(v.toBool()); }},
    {"ShowMMSeparator", Kind::Boolean, 0, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetShowMMSeparator(v.toBool()); }},
    {"Units", Kind::Long, 4, nullptr, [](MzrText& c, const QVariant& v) { c.SetUnits(v.toInt()); }},
    {"BaseUnits", Kind::Long, 0, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetBaseUnits(v.toInt()); }},
    {"FractionalValue", Kind::Long, 16, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetFractionalValue(v.toInt()); }},
    {"ShowDash", Kind::Boolean, 1, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetShowDash(v.toBool()); }},
    {"DecimalPlaces", Kind::Integer, 4, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetDecimalPlaces(v.toInt()); }},
    {"Enabled", Kind::Boolean, 1, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetEnabled(v.toBool()); }},
    {"Visible", Kind::Boolean, 1, nullptr,
     [](MzrText& c, const QVariant& v) { SetVisible(c, v.toBool()); }},
    {"Appearance", Kind::Long, 1, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetAppearance(v.toInt()); }},
    {"BorderStyle", Kind::Long, 1, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetBorderStyle(v.toInt()); }},
    {"ShowPopup", Kind::Boolean, 1, nullptr,
     [](MzrText& c, const QVariant& v) { c.StoreShowPopup(v.toBool()); }},
    {"Font", Kind::Font, 0, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetFont(v.value<QFont>()); }},
    {"MaxLength", Kind::Long, 0, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetMaxLength(v.toInt()); }},
    // The stored text goes into the box as it is; the box's change derives Value from it.
    {"Text", Kind::String, 0, nullptr,
     [](MzrText& c, const QVariant& v) { c.hWnd()->setText(v.toString()); }},
    {"Locked", Kind::Boolean, 0, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetLocked(v.toBool()); }},
    {"MouseIcon", Kind::Picture, 0, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetMouseIcon(v.value<QPixmap>()); }},
    {"MousePointer", Kind::Integer, 0, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetMousePointer(v.toInt()); }},
    // The field's surface takes the container's background from its parent's palette.
    {"BackColor", Kind::Long, kWindow, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetBackColor(LongColor(v)); }},
    {"ForeColor", Kind::Long, kWindowText, nullptr,
     [](MzrText& c, const QVariant& v) { c.SetForeColor(LongColor(v)); }},
    {"ToolTipText", Kind::String, 0, "",
     [](MzrText& c, const QVariant& v) { c.setToolTip(v.toString()); }},
}};

const std::array<WriteRow<MzrText>, 21> kTextWrites = {{
    {"Enabled", [](const MzrText& c) { return QVariant(c.Enabled()); }},
    {"Visible", [](const MzrText& c) { return QVariant(c.Visible()); }},
    {"Appearance", [](const MzrText& c) { return QVariant(c.Appearance()); }},
    {"BorderStyle", [](const MzrText& c) { return QVariant(c.BorderStyle()); }},
    {"ShowPopup", [](const MzrText& c) { return QVariant(c.ShowPopup()); }},
    {"Font", [](const MzrText& c) { return QVariant(c.Font()); }},
    {"ForeColor", [](const MzrText& c) { return QVariant(ColorLong(c.ForeColor())); }},
    {"ToolTipText", [](const MzrText& c) { return QVariant(c.toolTip()); }},
    {"ShowDash", [](const MzrText& c) { return QVariant(c.ShowDash()); }},
    {"ShowUnits", [](const MzrText& c) { return QVariant(c.ShowUnits()); }},
    {"ShowMMSeparator", [](const MzrText& c) { return QVariant(c.ShowMMSeparator()); }},
    {"FractionalValue", [](const MzrText& c) { return QVariant(c.FractionalValue()); }},
    {"Units", [](const MzrText& c) { return QVariant(c.Units()); }},
    {"BaseUnits", [](const MzrText& c) { return QVariant(c.BaseUnits()); }},
    {"DecimalPlaces", [](const MzrText& c) { return QVariant(c.DecimalPlaces()); }},
    {"Locked", [](const MzrText& c) { return QVariant(c.Locked()); }},
    {"MaxLength", [](const MzrText& c) { return QVariant(c.MaxLength()); }},
    {"Text", [](const MzrText& c) { return QVariant(c.Text()); }},
    {"BackColor", [](const MzrText& c) { return QVariant(ColorLong(c.BackColor())); }},
    {"MousePointer", [](const MzrText& c) { return QVariant(c.MousePointer()); }},
    {"MouseIcon", [](const MzrText& c) { return QVariant(c.MouseIcon()); }},
}};

// ---- the two-value combo ----

// The list text is kept as the rows read from it: the List setter, which takes the rows at
// design time only, writes them back as the list text, each followed by CR LF.
void ReadList(LWCombo& c, const QString& listText)
{
    // The drop-down starts empty: Clear leaves one empty row, which goes too.
    c.Clear();
    c.RemoveItem(0);
    const QStringList rows = ListTextRows(listText);
    for (const QString& row : rows)
        c.AddItem(row);
    const bool designMode = c.DesignMode();
    c.SetDesignMode(true);
    c.SetList(rows);
    c.SetDesignMode(designMode);
}

// The list text the combo keeps: its rows, each followed by CR LF.
QString ListText(const LWCombo& c)
{
    QString text;
    for (const QString& row : c.List())
        text += row + QLatin1String("\r\n");
    return text;
}

// The container takes the whole tip; with a "|" the left box gets the text before the first
// one and the right box the rest, and the button and the separator keep theirs; without one
// every part shows the whole tip.
void ReadToolTip(LWCombo& c, const QString& tip)
{
    c.setToolTip(tip);
    const QString text = c.toolTip();
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        c.LeftBox()->setToolTip(TrimBlanks(text.left(bar)));
        c.RightBox()->setToolTip(TrimBlanks(text.mid(bar + 1)));
    } else {
        c.DropButton()->setToolTip(text);
        c.LeftBox()->setToolTip(text);
        c.RightBox()->setToolTip(text);
        c.SeparatorLabel()->setToolTip(text);
    }
}

// The three locks exclude each other on the combo (each setter clears the other two), and a
// combo never stores more than one of them True: Locked is set as stored, then a stored
// LockLeft or LockRight. The boxes follow them (Locked both, else each box its own).
const std::array<KeyRow<LWCombo>, 28> kComboKeys = {{
    {"List", Kind::String, 0, "", [](LWCombo& c, const QVariant& v) { ReadList(c, v.toString()); }},
    {"ShowUnits", Kind::Boolean, 1, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetShowUnits(v.toBool()); }},
    {"ShowMMSeparator", Kind::Boolean, 0, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetShowMMSeparator(v.toBool()); }},
    {"Units", Kind::Long, 4, nullptr, [](LWCombo& c, const QVariant& v) { c.SetUnits(v.toInt()); }},
    {"BaseUnits", Kind::Long, 0, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetBaseUnits(v.toInt()); }},
    {"FractionalValue", Kind::Long, 16, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetFractionalValue(v.toInt()); }},
    {"ShowDash", Kind::Boolean, 1, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetShowDash(v.toBool()); }},
    {"DecimalPlaces", Kind::Integer, 4, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetDecimalPlaces(v.toInt()); }},
    {"Enabled", Kind::Boolean, 1, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetEnabled(v.toBool()); }},
    {"Visible", Kind::Boolean, 1, nullptr,
     [](LWCombo& c, const QVariant& v) { SetVisible(c, v.toBool()); }},
    {"ListLength", Kind::Integer, 8, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetListLength(v.toInt()); }},
    // The frame widths follow Appearance and BorderStyle at each layout.
    {"Appearance", Kind::Long, 1, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetAppearance(v.toInt()); }},
    {"BorderStyle", Kind::Long, 1, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetBorderStyle(v.toInt()); }},
    {"ShowPopup", Kind::Boolean, 1, nullptr,
     [](LWCombo& c, const QVariant& v) { c.StoreShowPopup(v.toBool()); }},
    {"Font", Kind::Font, 0, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetFont(v.value<QFont>()); }},
    {"MaxLength", Kind::Long, 0, nullptr,
     [](LWCombo& c, const QVariant& v) { c.LeftBox()->SetLengthLimit(v.toInt()); }},
    {"MaxLength", Kind::Long, 0, nullptr,
     [](LWCombo& c, const QVariant& v) { c.RightBox()->SetLengthLimit(v.toInt()); }},
    {"LeftText", Kind::String, 0, kLWComboLeftTextDefault,
     [](LWCombo& c, const QVariant& v) { c.SetLeftText(v.toString()); }},
    {"RightText", Kind::String, 0, kLWComboRightTextDefault,
     [](LWCombo& c, const QVariant& v) { c.SetRightText(v.toString()); }},
    {"Separator", Kind::String, 0, "x",
     [](LWCombo& c, const QVariant& v) { c.SetSeparator(v.toString()); }},
    {"Locked", Kind::Boolean, 0, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetLocked(v.toBool()); }},
    {"LockLeft", Kind::Boolean, 0, nullptr,
     [](LWCombo& c, const QVariant& v) {
         if (v.toBool())
             c.SetLockLeft(true);
     }},
    {"LockRight", Kind::Boolean, 0, nullptr,
     [](LWCombo& c, const QVariant& v) {
         if (v.toBool())
             c.SetLockRight(true);
     }},
    {"MouseIcon", Kind::Picture, 0, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetMouseIcon(v.value<QPixmap>()); }},
    {"MousePointer", Kind::Integer, 0, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetMousePointer(v.toInt()); }},
    // The combo gives the left box's colours to the right box and the list as well.
    {"BackColor", Kind::Long, kWindow, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetBackColor(LongColor(v)); }},
    {"ForeColor", Kind::Long, kWindowText, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetForeColor(LongColor(v)); }},
    {"SeparatorColor", Kind::Long, kWindowText, nullptr,
     [](LWCombo& c, const QVariant& v) { c.SetSeparatorColor(LongColor(v)); }},
}};

// ToolTipText is read last of all, after the keys above.
const KeyRow<LWCombo> kComboToolTip = {
    "ToolTipText", Kind::String, 0, "",
    [](LWCombo& c, const QVariant& v) { ReadToolTip(c, v.toString()); }};

const std::array<WriteRow<LWCombo>, 28> kComboWrites = {{
    {"Enabled", [](const LWCombo& c) { return QVariant(c.Enabled()); }},
    {"Visible", [](const LWCombo& c) { return QVariant(c.Visible()); }},
    {"ListLength", [](const LWCombo& c) { return QVariant(c.ListLength()); }},
    {"Appearance", [](const LWCombo& c) { return QVariant(c.Appearance()); }},
    {"BorderStyle", [](const LWCombo& c) { return QVariant(c.BorderStyle()); }},
    {"ShowPopup", [](const LWCombo& c) { return QVariant(c.ShowPopup()); }},
    {"Font", [](const LWCombo& c) { return QVariant(c.Font()); }},
    {"ForeColor", [](const LWCombo& c) { return QVariant(ColorLong(c.ForeColor())); }},
    {"SeparatorColor", [](const LWCombo& c) { return QVariant(ColorLong(c.SeparatorColor())); }},
    {"ToolTipText", [](const LWCombo& c) { return QVariant(c.toolTip()); }},
    {"ShowDash", [](const LWCombo& c) { return QVariant(c.ShowDash()); }},
    {"FractionalValue", [](const LWCombo& c) { return QVariant(c.FractionalValue()); }},
    {"Units", [](const LWCombo& c) { return QVariant(c.Units()); }},
    {"BaseUnits", [](const LWCombo& c) { return QVariant(c.BaseUnits()); }},
    {"ShowUnits", [](const LWCombo& c) { return QVariant(c.ShowUnits()); }},
    {"ShowMMSeparator", [](const LWCombo& c) { return QVariant(c.ShowMMSeparator()); }},
    {"DecimalPlaces", [](const LWCombo& c) { return QVariant(c.DecimalPlaces()); }},
    {"List", [](const LWCombo& c) { return QVariant(ListText(c)); }},
    {"Locked", [](const LWCombo& c) { return QVariant(c.Locked()); }},
    {"LockLeft", [](const LWCombo& c) { return QVariant(c.LockLeft()); }},
    {"LockRight", [](const LWCombo& c) { return QVariant(c.LockRight()); }},
    {"MaxLength", [](const LWCombo& c) { return QVariant(c.LeftBox()->LengthLimit()); }},
    {"LeftText", [](const LWCombo& c) { return QVariant(c.LeftText()); }},
    {"RightText", [](const LWCombo& c) { return QVariant(c.RightText()); }},
    {"Separator", [](const LWCombo& c) { return QVariant(c.Separator()); }},
    {"BackColor", [](const LWCombo& c) { return QVariant(ColorLong(c.BackColor())); }},
    {"MousePointer", [](const LWCombo& c) { return QVariant(c.MousePointer()); }},
    {"MouseIcon", [](const LWCombo& c) { return QVariant(c.MouseIcon()); }},
}};

} // namespace

// ---- the converter ----

void InitProperties(MzrConverterObject& control)
{
    // The enabled state stays as the container gave it.
    MzrSettings settings;
    settings.Enabled = control.core().Settings().Enabled;
    control.core().StoreSettings(settings);
}

void ReadProperties(MzrConverterObject& control, const PropertyBag& bag)
{
    for (const auto& row : kConverterKeys)
        RunStep([&] { ReadKey(control, row, bag); });
}

void WriteProperties(const MzrConverterObject& control, PropertyBag& bag)
{
    WriteKeys(control, bag, kConverterKeys, kConverterWrites);
}

// ---- the feet-inch field ----

void InitProperties(MzrText& control)
{
    control.SetAppearance(1);
    control.SetBorderStyle(1);
    control.SetValue(0);
    control.SetShowUnits(true);
    control.SetShowMMSeparator(false);
    control.SetShowDash(true);
    control.SetFractionalValue(16);
    control.SetUnits(FractMezur);
    control.SetBaseUnits(InchBase);
    control.SetDecimalPlaces(4);
    control.SetMouseIcon(QPixmap());
    control.hWnd()->setText(control.objectName());
    control.StoreShowPopup(false);
    // The two-pixel border follows from Appearance 1 and BorderStyle 1 at each layout.
}

void ReadProperties(MzrText& control, const PropertyBag& bag)
{
    try {
        for (const auto& row : kTextKeys)
            ReadKey(control, row, bag);
    } catch (...) {
        UnhookContextMenu(control.hWnd());
        throw;
    }
    control.EndReadProperties();
}

void WriteProperties(const MzrText& control, PropertyBag& bag)
{
    WriteKeys(control, bag, kTextKeys, kTextWrites);
}

// ---- the two-value combo ----

QStringList ListTextRows(const QString& listText)
{
    QStringList rows;
    QString row;
    for (qsizetype i = 0; i < listText.size(); ++i) {
        const QChar c = listText[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < listText.size() &&
                listText[i + 1] == QLatin1Char('\n'))
                ++i;
            rows.append(TrimBlanks(row));
            row.clear();
        } else {
            row += c;
        }
    }
    // The last row counts even without a line break after it.
    if (!row.isEmpty())
        rows.append(TrimBlanks(row));
    return rows;
}

void InitProperties(LWCombo& control)
{
    RunStep([&] { control.SetAppearance(1); });
    RunStep([&] { control.SetBorderStyle(1); });
    RunStep([&] { control.SetLocked(false); }); // clears LockLeft and LockRight too
    RunStep([&] { control.SetListLength(8); });
    RunStep([&] { control.SetLeftValue(0); });
    RunStep([&] { control.SetRightValue(0); });
    RunStep([&] { control.SetLeftText(control.objectName()); });
    RunStep([&] { control.SetRightText(control.objectName()); });
    RunStep([&] { control.SetShowUnits(true); });
    RunStep([&] { control.SetShowMMSeparator(false); });
    RunStep([&] { control.SetShowDash(true); });
    RunStep([&] { control.SetFractionalValue(16); });
    RunStep([&] { control.SetUnits(FractMezur); });
    RunStep([&] { control.SetBaseUnits(InchBase); });
    RunStep([&] { control.SetDecimalPlaces(4); });
    RunStep([&] { control.SetMouseIcon(QPixmap()); });
    control.StoreShowPopup(false);
}

void ReadProperties(LWCombo& control, const PropertyBag& bag)
{
    for (const auto& row : kComboKeys)
        ReadKey(control, row, bag);
    ReadKey(control, kComboToolTip, bag);
    control.EndReadProperties();
}

void WriteProperties(const LWCombo& control, PropertyBag& bag)
{
    std::array<KeyRow<LWCombo>, kComboKeys.size() + 1> keys{};
    std::copy(kComboKeys.begin(), kComboKeys.end(), keys.begin());
    keys.back() = kComboToolTip;
    WriteKeys(control, bag, keys, kComboWrites);
}

// ---- any control ----

bool InitControlProperties(QObject& control)
{
    return WithControl(control, [](auto& c) { InitProperties(c); });
}

bool ReadControlProperties(QObject& control, const PropertyBag& bag)
{
    return WithControl(control, [&bag](auto& c) { ReadProperties(c, bag); });
}

bool WriteControlProperties(const QObject& control, PropertyBag& bag)
{
    return WithControl(control, [&bag](const auto& c) { WriteProperties(c, bag); });
}

namespace {

bool IsControl(const QObject* object)
{
    return object && WithControl(*object, [](const auto&) {});
}

} // namespace

QStringList SetUpControls(QWidget& window, const PropertyFile& file)
{
    QStringList errors;
    for (QObject* object : window.findChildren<QObject*>()) {
        if (!IsControl(object) || object->objectName().isEmpty())
            continue;
        try {
            if (const PropertyBag* bag = file.Find(object->objectName()))
                ReadControlProperties(*object, *bag);
            else
                InitControlProperties(*object);
        } catch (const common::AppError& e) {
            errors.append(object->objectName() + QLatin1String(": ") +
                          QString::fromStdString(e.MessageText()));
        }
    }
    return errors;
}

void SaveControls(const QWidget& window, PropertyFile& file)
{
    for (const QObject* object : window.findChildren<QObject*>()) {
        if (!IsControl(object) || object->objectName().isEmpty())
            continue;
        PropertyBag& bag = file.Section(object->objectName());
        bag.Clear();
        WriteControlProperties(*object, bag);
    }
}

} // namespace controls
