#pragma once
// MRU: the four project files most recently loaded or saved, newest first, kept in the
// settings store (application AppName, section Section) and shown as the four items at the
// end of the File menu ("&1 " to "&4 " followed by the file's menu text).
//
// For slot k (1 to 4) the key "MRUk" holds the menu text (the path shortened to MenuLength
// and, with ProperCase, in proper case) and "MRUkA" the full path exactly as it was added.
// File names are case-sensitive here, so ProperCase is off unless asked for, and the menu
// shows each slot's text made afresh from its stored path (a store an older program wrote
// with proper-cased texts shows the paths as they are). Only the slots that hold a path show
// in the menu. Slots are compared by their full paths, so two files whose shortened texts
// look alike stay two entries.

#include <array>
#include <string>

class QAction;

namespace platform {
class SettingsStore;
}

namespace app {

// The path shortened for a menu or a caption: at most Max characters kept as they are;
// longer, the first three characters, "...", and the rest from the first "/" at or after
// position length - (Max - 6) (counted from 1); without such a "/", the first three
// characters and "...".
std::string LongDirFix(const std::string& Incoming, int Max);

class MRU {
public:
    explicit MRU(platform::SettingsStore& store);
    ~MRU();
    MRU(const MRU&) = delete;
    MRU& operator=(const MRU&) = delete;

    // With ProperCase set: each word (separated by blanks, control characters and "/")
    // starts with a capital, every other letter small. Unchanged otherwise (the default).
    std::string ProperCaseTitle(const std::string& filepath) const;
    std::string LongDirFix(const std::string& Incoming, int Max) const { return app::LongDirFix(Incoming, Max); }

    // The menu items of slots 1 to 4.
    void MenuArray1(QAction* NewMenu) { menus_[0] = NewMenu; }
    void MenuArray2(QAction* NewMenu) { menus_[1] = NewMenu; }
    void MenuArray3(QAction* NewMenu) { menus_[2] = NewMenu; }
    void MenuArray4(QAction* NewMenu) { menus_[3] = NewMenu; }

    const std::string& AppName() const { return appName_; }
    void AppName(const std::string& name) { appName_ = name; }
    const std::string& Section() const { return section_; }
    void Section(const std::string& section) { section_ = section; }
    bool ProperCase() const { return properCase_; }
    void ProperCase(bool on) { properCase_ = on; }
    int MenuLength() const { return menuLength_; }
    // A length of 0 or less is ignored.
    void MenuLength(int length);

    // Puts the file first: the entries above its old slot move down one, those below stay,
    // and a file not in the list pushes the oldest out. The store is written at once (or
    // holds the change until another program lets go of its lock). A change the store refuses
    // does not stop the load or save that succeeded: the store's owner says it once a run
    // (platform/settings_notice.h), and the menu shows the list all the same. Returns the
    // file's menu text.
    std::string AddNewFile(const std::string& Filename);
    // Each slot's caption from its stored path; a slot without one is hidden.
    void LoadMRU();
    // The stored path of slot Index (1 to 4); "" for an empty slot or any other Index.
    std::string MRUSelected(int Index) const;
    // Lets go of the menu items, slot 4 first.
    void Destroy();

private:
    struct Slot {
        std::string text; // MRUk
        std::string path; // MRUkA
    };
    Slot Stored(int slot) const;
    // The menu text of a path: shortened to MenuLength, in proper case when asked for.
    std::string MenuText(const std::string& path) const;
    void Show(int slot, const std::string& path);

    platform::SettingsStore& store_;
    std::array<QAction*, 4> menus_{};
    std::string appName_;
    std::string section_ = "MRU";
    bool properCase_ = false;
    int menuLength_ = 60;
};

} // namespace app
