#pragma once
// The per-user settings store: application, section and key to a text. Application,
// section and key names are matched without regard to letter case. Values are texts; the
// callers convert them.

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or `defaultValue` when the key (or its file) is absent or unreadable.
    // An empty application, section or key name raises error 5.
    virtual std::string GetSetting(std::string_view appName, std::string_view section,
                                   std::string_view key,
                                   std::string_view defaultValue = {}) const = 0;
    // Stores the text; false when it could not be stored (the old values are then kept).
    // An empty name raises error 5.
    virtual bool SaveSetting(std::string_view appName, std::string_view section,
                             std::string_view key, std::string_view value) = 0;
    // Removes a whole section with its keys; a missing section is no error.
    virtual bool DeleteSetting(std::string_view appName, std::string_view section) = 0;
};

// One INI file per application in a folder (by default $XDG_CONFIG_HOME/sparvik). Every call
// reads the file afresh and every change rewrites it whole. A change reads, changes and
// replaces the file while it holds a lock file beside it ("<file>.lock", QLockFile), so
// programs saving at the same time all land. A lock file 10 s old is stale and taken over,
// whether its program died or still runs but hangs. A change waits at most a second for the
// lock, and once one has given up, the changes that follow within a second of the last that
// failed try once without waiting, so a run of saves (a window's close) waits about a second
// in all. A change kept out only by another program's lock is held here: reads see it, and it
// is written with the next change that gets the lock, or when the store is destroyed. A lock
// that is no regular file (a folder of that name) fails a change at once, and such a change is
// not kept. A file that cannot be read or parsed reads as the
// defaults (a file that is not UTF-8 too); a change to such a file first moves it aside
// (".bad") instead of overwriting it, and an unreadable file is never replaced. Of two
// sections of one name the first is read, and a rewrite keeps every section in its place, so
// a file reads the same after a change of another key. A text that is not UTF-8 is not saved.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore();
    explicit IniSettingsStore(std::string folder);
    ~IniSettingsStore() override;
    IniSettingsStore(const IniSettingsStore&) = delete;
    IniSettingsStore& operator=(const IniSettingsStore&) = delete;

    // $XDG_CONFIG_HOME/sparvik, or ~/.config/sparvik when the variable is unset or relative.
    static std::string DefaultFolder();
    // The file that holds an application's settings.
    std::string FileFor(std::string_view appName) const;

    std::string GetSetting(std::string_view appName, std::string_view section,
                           std::string_view key, std::string_view defaultValue = {}) const override;
    // False when the text is not in the file yet; one kept out by another program's lock is
    // held and written later (see above).
    bool SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                     std::string_view value) override;
    bool DeleteSetting(std::string_view appName, std::string_view section) override;

    // A saved key or (with `deletes`) a removed section, not yet in the file.
    struct Change {
        std::string section;
        std::string key;
        std::string value;
        bool deletes = false;
    };

private:
    // Writes the held changes of `path` and then `change` under the lock.
    bool Commit(const std::string& path, const Change* change);

    std::string folder_;
    std::map<std::string, std::vector<Change>> held_;
    std::chrono::steady_clock::time_point noWaitUntil_{};
};

// A store in memory, for tests of the callers.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string GetSetting(std::string_view appName, std::string_view section,
                           std::string_view key, std::string_view defaultValue = {}) const override;
    bool SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                     std::string_view value) override;
    bool DeleteSetting(std::string_view appName, std::string_view section) override;

    // Number of keys held under an application (all sections).
    std::size_t KeyCount(std::string_view appName) const;

private:
    // Keys are the folded "app\0section\0key".
    std::map<std::string, std::string> values_;
};

} // namespace platform
