/*
 * Keeps named values in bags and stores a set of bags as a text file of sections. A PropertyBag is
 * an ordered list of key and value pairs, a PropertyFile an ordered list of named bags, and both
 * match names without regard to case. Saving turns each value into one line through ValueText;
 * loading gives every value back as text, so ToLong, ToBoolean, ToFont and the like must turn it
 * into the wanted type, and they raise a type mismatch for a value of the wrong kind. Save and
 * Load report failure by their result and an optional message.
 */
#include "controls/property_bag.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "common/error.h"
#include "common/numbers.h"
#include "common/safe_write.h"
#include "controls/mezur_tools.h"

namespace controls {

namespace {

// The source of the conversion errors: the library itself.
constexpr const char* kBagErrorSource = "Mezur";
// Marks a text value as a picture; PictureText writes it and ToPicture insists on it, so changing
// it would make saved pictures unreadable.
constexpr const char* kPictureTag = "PNG:";

[[noreturn]] void TypeMismatch()
{
    throw common::AppError(common::ErrTypeMismatch, kBagErrorSource);
}

bool SameKey(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Bool is not counted, so SameValue keeps True apart from -1 and the conversions handle it in a
// branch of their own.
bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The number a text stands for: "&H" hexadecimal (up to eight digits, an optional trailing
// "&", taken as a 32-bit pattern), "True", "False", or a decimal number.
double NumberOfText(const QString& value)
{
    const QString text = TrimBlanks(value);
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return -1;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0;
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = text.mid(2);
        if (digits.endsWith(QLatin1Char('&')))
            digits.chop(1);
        if (digits.isEmpty())
            TypeMismatch();
        // Eight digits fill 32 bits exactly, so nine or more are an overflow even when they begin
        // with zeros.
        if (digits.size() > 8)
            throw common::AppError(common::ErrOverflow, kBagErrorSource);
        bool ok = false;
        const uint32_t bits = digits.toUInt(&ok, 16);
        if (!ok)
            TypeMismatch();
        // The top bit becomes the sign: &HFFFFFFFF gives -1 and &H10 gives 16.
        return static_cast<int32_t>(bits);
    }
    bool ok = false;
    const double number = text.toDouble(&ok); // C locale: the form the file is written in
    if (!ok)
        TypeMismatch();
    return number;
}

double NumberOf(const QVariant& value)
{
    // A missing value counts as 0, whereas an empty text raises a type mismatch in NumberOfText.
    if (!value.isValid())
        return 0;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    if (IsNumber(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString)
        return NumberOfText(value.toString());
    TypeMismatch();
}

// Keeps a value on one line, since FromText splits the file at line feeds. The backslash itself is
// doubled; otherwise a path such as c:\new would come back with a line feed in place of \n.
QString Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            // Character 1 becomes \x01; the padding matters because Unescape reads exactly two
            // digits.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The reverse of Escape; an escape it does not know is kept as it stands.
QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[i + 1];
        switch (next.unicode()) {
        case '\\': out += QLatin1Char('\\'); ++i; break;
        case 'r': out += QLatin1Char('\r'); ++i; break;
        case 'n': out += QLatin1Char('\n'); ++i; break;
        case 't': out += QLatin1Char('\t'); ++i; break;
        case 'x':
            // Both digits must be there: \x41 gives A and skips the three characters after the
            // backslash, while a lone \x4 stays as it stands, the backslash now and the rest in
            // the following rounds.
            if (i + 3 < text.size() && HexDigit(text[i + 2]) >= 0 && HexDigit(text[i + 3]) >= 0) {
                out += QChar(static_cast<char16_t>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3])));
                i += 3;
            } else {
                out += c;
            }
            break;
        default: out += c; break;
        }
    }
    return out;
}

QString PictureText(const QPixmap& picture)
{
    // A null picture becomes an empty text, which ToPicture turns back into a null one.
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Base64 holds no line breaks or backslashes, so this text needs no Escape. Its = padding does
    // no harm, as FromText splits at the first = of the line.
    return QLatin1String(kPictureTag) + QString::fromLatin1(bytes.toBase64());
}

QString ValueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Tested before IsNumber, which also accepts these types and would lead to a whole number.
    // Seventeen significant digits bring a double back exactly.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', 17);
    if (IsNumber(value))
        return QString::number(value.toLongLong());
    if (value.typeId() == QMetaType::QFont)
        return Escape(value.value<QFont>().toString());
    if (value.typeId() == QMetaType::QPixmap)
        return PictureText(value.value<QPixmap>());
    return Escape(value.toString());
}

// The name has to stand on one line between brackets, so a line break or a closing bracket rules
// it out.
bool NameWritable(const QString& name)
{
    return !name.contains(QLatin1Char(']')) && !name.contains(QLatin1Char('\r')) &&
           !name.contains(QLatin1Char('\n'));
}

bool KeyWritable(const QString& key)
{
    // Mirrors how FromText reads a line: it trims the key, cuts at the first =, skips lines
    // starting with ; and can take one starting with [ as a section header.
    const QString trimmed = key.trimmed();
    return !trimmed.isEmpty() && trimmed == key && !key.contains(QLatin1Char('=')) &&
           !key.contains(QLatin1Char('\r')) && !key.contains(QLatin1Char('\n')) &&
           !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';'));
}

} // namespace

// ---- the bag ----

std::vector<std::pair<QString, QVariant>>::const_iterator PropertyBag::Find(QStringView key) const
{
    // A linear search over the entries, which stay in the order in which their keys were first
    // added.
    return std::find_if(entries_.begin(), entries_.end(),
                        [key](const auto& entry) { return SameKey(entry.first, key); });
}

std::vector<std::pair<QString, QVariant>>::iterator PropertyBag::Find(QStringView key)
{
    return std::find_if(entries_.begin(), entries_.end(),
                        [key](const auto& entry) { return SameKey(entry.first, key); });
}

QVariant PropertyBag::ReadProperty(QStringView key, const QVariant& defaultValue) const
{
    const auto it = Find(key);
    // The stored value comes back as it is, which after loading means text; turning it into the
    // type of the default is left to the caller.
    return it == entries_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const QString& key, const QVariant& value,
                                const QVariant& defaultValue)
{
    if (SameValue(value, defaultValue))
        Remove(key); // a bag saved again forgets a value set back to its default
    else
        SetValue(key, value);
}

bool PropertyBag::Contains(QStringView key) const
{
    return Find(key) != entries_.end();
}

QVariant PropertyBag::Value(QStringView key) const
{
    const auto it = Find(key);
    return it == entries_.end() ? QVariant() : it->second;
}

void PropertyBag::SetValue(const QString& key, const QVariant& value)
{
    const auto it = Find(key);
    if (it == entries_.end()) {
        entries_.emplace_back(key, value);
    } else {
        // The entry keeps its place but takes the newest spelling of the key.
        it->first = key;
        it->second = value;
    }
}

void PropertyBag::Remove(QStringView key)
{
    const auto it = Find(key);
    if (it != entries_.end())
        entries_.erase(it);
}

QStringList PropertyBag::Keys() const
{
    QStringList keys;
    for (const auto& entry : entries_)
        keys.append(entry.first);
    return keys;
}

// ---- conversions ----

int32_t ToLong(const QVariant& value)
{
    return common::ToInt32(NumberOf(value));
}

int16_t ToInteger(const QVariant& value)
{
    return common::ToInt16(NumberOf(value));
}

bool ToBoolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const double number = NumberOf(value);
    if (std::isnan(number))
        TypeMismatch();
    return number != 0;
}

QString ToText(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (IsNumber(value))
        return ValueText(value);
    TypeMismatch();
}

QFont ToFont(const QVariant& value)
{
    if (value.typeId() == QMetaType::QFont)
        return value.value<QFont>();
    if (value.typeId() == QMetaType::QString) {
        QFont font;
        if (font.fromString(value.toString()))
            return font;
    }
    TypeMismatch();
}

QPixmap ToPicture(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (value.typeId() == QMetaType::QPixmap)
        return value.value<QPixmap>();
    if (value.typeId() == QMetaType::QImage)
        return QPixmap::fromImage(value.value<QImage>());
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.isEmpty())
            return {};
        if (text.startsWith(QLatin1String(kPictureTag))) {
            QPixmap picture;
            const QByteArray bytes =
                QByteArray::fromBase64(text.mid(int(qstrlen(kPictureTag))).toLatin1());
            if (picture.loadFromData(bytes, "PNG"))
                return picture;
        }
    }
    TypeMismatch();
}

bool SameValue(const QVariant& a, const QVariant& b)
{
    const bool aPicture = a.typeId() == QMetaType::QPixmap;
    const bool bPicture = b.typeId() == QMetaType::QPixmap;
    if (aPicture || bPicture) {
        // A picture equals none only when it is null; no other kind of value equals one.
        if ((!aPicture && a.isValid()) || (!bPicture && b.isValid()))
            return false;
        const QPixmap pa = aPicture ? a.value<QPixmap>() : QPixmap();
        const QPixmap pb = bPicture ? b.value<QPixmap>() : QPixmap();
        // Two null pictures are equal, an invalid variant having been made null above; a null one
        // does not equal a real one.
        if (pa.isNull() || pb.isNull())
            return pa.isNull() == pb.isNull();
        return pa.toImage() == pb.toImage();
    }
    if (a.typeId() == QMetaType::QFont && b.typeId() == QMetaType::QFont)
        return a.value<QFont>() == b.value<QFont>();
    // Int 1 and Double 1.0 go on to be compared by value, but the text 1 and Int 1 differ by kind.
    if (a.typeId() != b.typeId() && !(IsNumber(a) && IsNumber(b)))
        return false;
    return a == b;
}

// ---- the file ----

PropertyBag& PropertyFile::Section(const QString& name)
{
    // A section that is found keeps the spelling it was created with, unlike a key in SetValue.
    for (auto& section : sections_)
        if (SameKey(section.first, name))
            return section.second;
    sections_.emplace_back(name, PropertyBag());
    return sections_.back().second;
}

// The pointer refers to the bag held in sections_, so it must not be kept past RemoveSection of
// that name or FromText.
const PropertyBag* PropertyFile::Find(QStringView name) const
{
    for (const auto& section : sections_)
        if (SameKey(section.first, name))
            return &section.second;
    return nullptr;
}

QStringList PropertyFile::SectionNames() const
{
    QStringList names;
    for (const auto& section : sections_)
        names.append(section.first);
    return names;
}

void PropertyFile::RemoveSection(QStringView name)
{
    const auto it = std::find_if(sections_.begin(), sections_.end(),
                                 [name](const auto& s) { return SameKey(s.first, name); });
    if (it != sections_.end())
        sections_.erase(it);
}

bool PropertyFile::ToText(QByteArray& text) const
{
    // Filled only at the very end, so a refused name or key leaves text empty, not half written.
    text.clear();
    QString out;
    for (const auto& [name, bag] : sections_) {
        if (!NameWritable(name))
            return false;
        out += QLatin1Char('[') + name + QLatin1String("]\n");
        for (const QString& key : bag.Keys()) {
            if (!KeyWritable(key))
                return false;
            out += key + QLatin1Char('=') + ValueText(bag.Value(key)) + QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    }
    text = out.toUtf8();
    return true;
}

void PropertyFile::FromText(const QByteArray& text)
{
    sections_.clear();
    // Set anew at every header, so it points to the bag of the section being read. It is null
    // until the first header, and entries before that are dropped.
    PropertyBag* current = nullptr;
    // Must outlive the loop, as the lines are views into it.
    const QString all = QString::fromUtf8(text);
    for (QStringView line : QStringView(all).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        // Checked before the = sign, so [a=b] is a header named a=b. A repeated name gets the same
        // bag, which merges the two sections.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            current = &Section(trimmed.mid(1, trimmed.size() - 2).toString());
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || !current)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        if (key.isEmpty())
            continue;
        // The value is cut from the untrimmed line, so blanks around it survive. A repeated key
        // overwrites the earlier value.
        current->SetValue(key, Unescape(line.mid(equals + 1)));
    }
}

bool PropertyFile::Save(const QString& path, QString* error) const
{
    QByteArray text;
    // The text is built in full first, so a name or key that cannot be written leaves the file on
    // disk untouched.
    if (!ToText(text)) {
        if (error)
            *error = QStringLiteral("A control name or key cannot be written");
        return false;
    }
    try {
        common::ReplaceWholeFile(QFile::encodeName(path).toStdString(),
                                 std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const common::FileWriteError& e) {
        if (error)
            *error = QString::fromUtf8(e.reason());
        return false;
    }
    return true;
}

bool PropertyFile::Load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray text = file.readAll();
    // readAll returns what it got even after an error; without this check a partial read would
    // replace the sections, which stay unchanged until FromText runs.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    FromText(text);
    return true;
}

} // namespace controls
