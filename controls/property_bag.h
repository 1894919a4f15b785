#pragma once
// The property bag a form keeps for each control on it, and the file that holds the bags of a
// whole window.
//
// A bag is a set of named values. Every read gives a default, which comes back when the key
// is absent; every write gives a default, and a value equal to it is not stored (the key is
// removed). Keys are matched without regard to case. The container may keep keys of its own
// beside the control's; the controls neither read nor write them.
//
// Values keep the type they were written with. A bag read from a file holds texts, which the
// typed conversions below turn back into numbers, flags, fonts and pictures.

#include <cstdint>
#include <utility>
#include <vector>

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace controls {

class PropertyBag {
public:
    // The stored value of `key`, or `defaultValue` when the bag has none.
    QVariant ReadProperty(QStringView key, const QVariant& defaultValue) const;
    // Stores `value` under `key` unless it equals `defaultValue`; then the key is absent.
    void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue);

    bool Contains(QStringView key) const;
    // The stored value; an invalid QVariant when absent.
    QVariant Value(QStringView key) const;
    // Stores a value as it is (the container's own keys, a bag read from a file). A key that
    // is present under another case keeps its place and takes the new spelling.
    void SetValue(const QString& key, const QVariant& value);
    void Remove(QStringView key);
    void Clear() { entries_.clear(); }
    bool IsEmpty() const { return entries_.empty(); }
    // Keys in the order they were first stored.
    QStringList Keys() const;

private:
    std::vector<std::pair<QString, QVariant>>::const_iterator Find(QStringView key) const;
    std::vector<std::pair<QString, QVariant>>::iterator Find(QStringView key);

    std::vector<std::pair<QString, QVariant>> entries_;
};

// Conversions of a stored value to a key's type, as the runtime converts a value it reads.
// A value that cannot be converted raises common::AppError 13 ("Type mismatch"); a number
// outside the type's range raises 6 ("Overflow").
// Long: a whole or decimal number (halves to even), "&H" hexadecimal with an optional
// trailing "&", a flag (True is -1). Integer: the same within -32768 to 32767.
int32_t ToLong(const QVariant& value);
int16_t ToInteger(const QVariant& value);
// Boolean: a flag, "True" or "False" in any case, or a number (not 0 is True).
bool ToBoolean(const QVariant& value);
// String: a text, a number's text, "True" or "False".
QString ToText(const QVariant& value);
QFont ToFont(const QVariant& value);
// A null picture stands for none.
QPixmap ToPicture(const QVariant& value);

// Whether two stored values are the same value (pictures compare by their pixels).
bool SameValue(const QVariant& a, const QVariant& b);

// The bags of a window's controls, one section per control, named after it (without regard
// to case), saved as UTF-8 text of our own:
//
//   [FtSpan]
//   Units=6
//   ToolTipText=Rise | Run
//   List=4/12|4|12\r\n6/12|6|12\r\n
//
// Everything after the first "=" is the value. A backslash, a carriage return, a line feed,
// a tab and the other control characters are written as \\, \r, \n, \t and \xHH; flags as
// True or False; numbers in decimal; a font in Qt's font text; a picture as "PNG:" and the
// base64 of its PNG bytes. Blank lines and lines starting with ";" are skipped.
class PropertyFile {
public:
    // The section of `name`, created empty at the end when missing.
    PropertyBag& Section(const QString& name);
    // The section of `name`; nullptr when missing.
    const PropertyBag* Find(QStringView name) const;
    QStringList SectionNames() const;
    void RemoveSection(QStringView name);
    void Clear() { sections_.clear(); }

    // The text of the file. Returns false, leaving `text` empty, when a section name or key
    // cannot be written (a line break, "]" in a name, "=" in a key, an empty key).
    bool ToText(QByteArray& text) const;
    // Replaces the sections by those of `text`. A key before the first section is skipped.
    void FromText(const QByteArray& text);

    // Writes the file as every writer does (common/safe_write.h): through a temporary file
    // beside it, so that a failed write leaves the old file intact. Returns false (and the
    // reason in the user's words, from the table of write failures, in `error`) when it cannot.
    bool Save(const QString& path, QString* error = nullptr) const;
    // Reads the file; on failure returns false and keeps the sections it had.
    bool Load(const QString& path, QString* error = nullptr);

private:
    std::vector<std::pair<QString, PropertyBag>> sections_;
};

} // namespace controls
