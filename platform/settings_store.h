#pragma once
// The per-user settings store: application, section and key to a text. Application,
// section and key names are matched without regard to letter case. Values are texts; the
// callers convert them.

#include <map>
#include <string>
#include <string_view>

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
// replaces the file while it holds a lock file beside it ("<file>.lock", QLockFile; one left
// by a program that died or hangs is taken over after 10 s), so programs saving at the same
// time all land; a save that cannot have the lock within 15 s is not stored. A file that cannot be read or parsed reads as the
// defaults (a file that is not UTF-8 too); a change to such a file first moves it aside
// (".bad") instead of overwriting it, and an unreadable file is never replaced. Of two
// sections of one name the first is read, and a rewrite keeps every section in its place, so
// a file reads the same after a change of another key. A text that is not UTF-8 is not saved.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore();
    explicit IniSettingsStore(std::string folder);

    // $XDG_CONFIG_HOME/sparvik, or ~/.config/sparvik when the variable is unset or relative.
    static std::string DefaultFolder();
    // The file that holds an application's settings.
    std::string FileFor(std::string_view appName) const;

    std::string GetSetting(std::string_view appName, std::string_view section,
                           std::string_view key, std::string_view defaultValue = {}) const override;
    bool SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                     std::string_view value) override;
    bool DeleteSetting(std::string_view appName, std::string_view section) override;

private:
    std::string folder_;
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
