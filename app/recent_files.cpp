/*
 * Keeps a list of four paths in a settings store and mirrors it in four menu items. Nothing of the
 * list is cached here: AddNewFile reads the four slots, reorders them in memory and writes back
 * only the values that changed, and LoadMRU redraws the captions from the store. The application
 * name has to be set first, because while it is empty the slots read as empty and nothing is
 * written.
 */
#include "app/recent_files.h"

#include <QAction>
#include <QString>

#include <vector>

#include "platform/settings_store.h"

namespace app {

namespace {

// What separates the words of a path for its proper case: blanks, the control characters
// the runtime counts, and the path separator.
bool Separates(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == 0 || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r' || u == '/';
}

std::string Key(int slot, bool path)
{
    return "MRU" + std::to_string(slot) + (path ? "A" : "");
}

} // namespace

std::string LongDirFix(const std::string& Incoming, int Max)
{
    const QString text = QString::fromStdString(Incoming);
    const qsizetype length = text.size();
    if (length <= Max)
        return Incoming;
    // The 6 covers the three leading characters and the three dots. With 70 characters and a Max
    // of 60, n is 54 and start is 16, so the search begins at index 15.
    const qsizetype n = Max - 6;
    // Counted from 1, as the search of the runtime counts.
    const qsizetype start = std::max<qsizetype>(1, length - n);
    const qsizetype slash = text.indexOf(u'/', start - 1);
    QString out = text.left(3) + QStringLiteral("...");
    if (slash >= 0)
        out += text.mid(slash);
    return out.toStdString();
}

MRU::MRU(platform::SettingsStore& store) : store_(store) {}

MRU::~MRU()
{
    Destroy();
}

std::string MRU::ProperCaseTitle(const std::string& filepath) const
{
    if (!properCase_)
        return filepath;
    QString text = QString::fromStdString(filepath);
    bool wordStart = true;
    for (QChar& c : text) {
        if (Separates(c)) {
            wordStart = true;
            continue;
        }
        // Only the characters in Separates begin a new word, and a period is not one: "/my
        // roof.SPV" becomes "/My Roof.spv".
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return text.toStdString();
}

void MRU::MenuLength(int length)
{
    if (length > 0)
        menuLength_ = length;
}

MRU::Slot MRU::Stored(int slot) const
{
    if (appName_.empty())
        return {};
    return Slot{store_.GetSetting(appName_, section_, Key(slot, false)),
                store_.GetSetting(appName_, section_, Key(slot, true))};
}

std::string MRU::MenuText(const std::string& path) const
{
    return ProperCaseTitle(LongDirFix(path, menuLength_));
}

void MRU::Show(int slot, const std::string& path)
{
    QAction* item = menus_[static_cast<std::size_t>(slot - 1)];
    if (!item)
        return;
    // "&" in a path is a character of the name, not an access key.
    QString shown = QString::fromStdString(MenuText(path));
    shown.replace(u'&', QStringLiteral("&&"));
    // The slot number is filled in before the path is joined on, so a "%1" inside a file name
    // stays as it is.
    item->setText(QStringLiteral("&%1 ").arg(slot) + shown);
    // An empty slot has nothing to open.
    item->setVisible(!path.empty());
}

std::string MRU::AddNewFile(const std::string& Filename)
{
    const std::string text = MenuText(Filename);
    std::vector<Slot> stored;
    for (int k = 1; k <= 4; ++k)
        stored.push_back(Stored(k));
    std::vector<Slot> list = stored;
    std::size_t found = list.size();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].path.empty() && list[i].path == Filename) {
            found = i;
            break;
        }
    // The file is already first, so the store and the captions are left alone.
    if (found == 0)
        return text;
    // Removing one entry before inserting one keeps the list at four. With A B C D stored, adding
    // C gives C A B D and leaves slot 4 unwritten; adding E drops D and gives E A B C.
    list.erase(found < list.size() ? list.begin() + static_cast<std::ptrdiff_t>(found) : list.end() - 1);
    list.insert(list.begin(), Slot{text, Filename});

    for (int k = 1; k <= 4 && !appName_.empty(); ++k) {
        const Slot& now = list[static_cast<std::size_t>(k - 1)];
        const Slot& old = stored[static_cast<std::size_t>(k - 1)];
        if (now.path != old.path)
            store_.SaveSetting(appName_, section_, Key(k, true), now.path);
        if (now.text != old.text)
            store_.SaveSetting(appName_, section_, Key(k, false), now.text);
        Show(k, now.path);
    }
    return text;
}

void MRU::LoadMRU()
{
    for (int k = 1; k <= 4; ++k)
        Show(k, Stored(k).path);
}

std::string MRU::MRUSelected(int Index) const
{
    if (Index < 1 || Index > 4 || appName_.empty())
        return {};
    return store_.GetSetting(appName_, section_, Key(Index, true));
}

// Only forgets the pointers: the actions are not deleted and the stored list stays. Show then
// passes over every slot until new items are set.
void MRU::Destroy()
{
    for (int k = 4; k >= 1; --k)
        menus_[static_cast<std::size_t>(k - 1)] = nullptr;
}

} // namespace app
