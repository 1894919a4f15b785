#pragma once
// The per-user settings store: application, section and key to a text. Application,
// section and key names are matched without regard to letter case. Values are texts; the
// callers convert them.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTimer;

namespace platform {

// What became of a change (a key saved, a section removed).
enum class SaveResult {
    // It is in the file.
    Written,
    // Another program holds the file's lock: the change is held by the store, read back, and
    // written as soon as the lock allows (at the latest when the store is destroyed).
    Held,
    // It cannot be written as things stand (the lock or the file is a folder, the folder may
    // not be written, the disk is full, a text that is not UTF-8): the file keeps its old
    // values, and the store's owner has been told why (see OnRefused).
    Refused,
};

class SettingsStore {
public:
    using RefusalListener = std::function<void(const std::string& text)>;

    virtual ~SettingsStore() = default;

    // The stored text, or `defaultValue` when the key (or its file) is absent or unreadable.
    // An empty application, section or key name raises error 5.
    virtual std::string GetSetting(std::string_view appName, std::string_view section,
                                   std::string_view key,
                                   std::string_view defaultValue = {}) const = 0;
    // Stores the text. An empty name raises error 5.
    virtual SaveResult SaveSetting(std::string_view appName, std::string_view section,
                                   std::string_view key, std::string_view value) = 0;
    // Removes a whole section with its keys; a missing section is no error (Written).
    virtual SaveResult DeleteSetting(std::string_view appName, std::string_view section) = 0;

    // Who is told, in words, of every change that is Refused (the program that owns the store,
    // which says it once); the text names the file and the reason. Without a listener the text
    // goes to the error output. `owner` stands for whoever set the listener.
    void OnRefused(RefusalListener listener, const void* owner = nullptr)
    {
        onRefused_ = std::move(listener);
        refusalOwner_ = owner;
    }
    // Takes the listener away if `owner` set it (not one another owner has set since).
    void StopTelling(const void* owner)
    {
        if (refusalOwner_ == owner)
            OnRefused({});
    }

protected:
    void TellRefused(const std::string& text) const;

private:
    RefusalListener onRefused_;
    const void* refusalOwner_ = nullptr;
};

// One INI file per application in a folder (by default $XDG_CONFIG_HOME/sparvik). Every call
// reads the file afresh and every change rewrites it whole. A change reads, changes and
// replaces the file while it holds a lock file beside it ("<file>.lock", as QLockFile makes
// one), so programs saving at the same time all land. A lock file 10 s old is stale and taken
// over, whether its program died or still runs but hangs (an empty one, which names no
// program, too); one that names a program of this machine that is gone, or a process that
// runs another program (its number taken again), at once. This store writes its lock file
// under another name and links it in place, so it never leaves an empty one. A change
// whose lock was taken over while it was written (its program stopped meanwhile) does not
// replace the file (the one that takes a lock removes the temporary files no program has
// open, so a writer stopped right before its rename cannot): it takes the lock again and
// writes its keys over what it finds.
//
// A change waits at most a second for the lock, and once one has given up, the changes that
// follow within a second of the last that gave up try once without waiting, so a run of
// saves (a window's close) waits about a second in all. A change kept out only by another
// program's lock is Held: reads see it, and it is written with the next change that gets the
// lock, by the store's own retries every few hundredths of a second (on the thread that made
// the store, while it runs an event loop), and at the latest when the store is destroyed,
// which waits for the lock until it is stale and takes it over. A lock that can never be
// taken (a folder of that name, a folder the user may not write) refuses a change at once;
// so does a file that cannot be read or written. A refused change is not kept (nor what was
// held for its file), and the listener is told why.
//
// A file that cannot be parsed reads as the defaults (a file that is not UTF-8 too); a change
// to such a file first moves it aside (".bad") instead of overwriting it, and an unreadable
// file is never replaced. Of two sections of one name the first is read, and a rewrite keeps
// every section in its place, so a file reads the same after a change of another key. A text
// that is not UTF-8 is refused.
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
    SaveResult SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                           std::string_view value) override;
    SaveResult DeleteSetting(std::string_view appName, std::string_view section) override;

    // Runs `hook` when a change has looked whether its lock is still its own, right before its
    // new file takes the old one's place: where a test holds a writer, as a program stopped
    // there would be.
    void BeforeReplacing(std::function<void()> hook) { beforeReplacing_ = std::move(hook); }
    // Runs `hook` when a change has looked at another program's lock file (a regular file)
    // and is about to open it to read whose it is: where a test puts something else there.
    void BeforeReadingLock(std::function<void()> hook) { beforeReadingLock_ = std::move(hook); }

    // A saved key or (with `deletes`) a removed section, not yet in the file.
    struct Change {
        std::string section;
        std::string key;
        std::string value;
        bool deletes = false;
    };

private:
    struct Outcome {
        SaveResult result;
        std::string refusal; // the words, when Refused
    };
    // A change asked for now: waits for the lock as a user's change may.
    SaveResult Save(const std::string& path, const Change& change);
    // Writes the held changes of `path` and then `change` under the lock, waiting for it at
    // most `wait`.
    Outcome Commit(const std::string& path, const Change* change, std::chrono::milliseconds wait);
    // Drops what is held for `path` and gives the words of why it cannot be written.
    Outcome Refuse(const std::string& path, const std::string& reason);
    // Starts the retries of the held changes, where this thread runs an event loop.
    void ScheduleRetry();
    // One try without waiting for every file that has changes held.
    void RetryHeld();

    std::string folder_;
    std::map<std::string, std::vector<Change>> held_;
    std::chrono::steady_clock::time_point noWaitUntil_{};
    std::unique_ptr<QTimer> retry_;
    std::function<void()> beforeReplacing_;
    std::function<void()> beforeReadingLock_;
};

// A store in memory, for tests of the callers.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string GetSetting(std::string_view appName, std::string_view section,
                           std::string_view key, std::string_view defaultValue = {}) const override;
    SaveResult SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                           std::string_view value) override;
    SaveResult DeleteSetting(std::string_view appName, std::string_view section) override;

    // Number of keys held under an application (all sections).
    std::size_t KeyCount(std::string_view appName) const;

private:
    // Keys are the folded "app\0section\0key".
    std::map<std::string, std::string> values_;
};

} // namespace platform
