#pragma once
// frmDocument: the main window. It owns the state the other subsystems share (DocumentState),
// carries the menu tree, reads the settings at start-up and writes them at exit.
//
// Start-up (Form_Load) runs its steps in a fixed order; the steps that belong to subsystems
// built elsewhere go through WindowParts. Shut-down (Form_Unload) runs on every close and
// writes the settings back only when start-up completed, so a start-up that failed half way
// never overwrites the user's stored settings with half-read ones.

#include <QMainWindow>
#include <QRect>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/document_state.h"
#include "app/menu_table.h"
#include "app/settings_keys.h"
#include "app/window_hooks.h"
#include "app/window_parts.h"

class QLabel;
class QMenu;

namespace platform {
class Help;
class Prompts;
class SettingsStore;
class UrlOpener;
} // namespace platform

namespace app {

// What the window works with. Anything left empty is the program's own: the settings store
// under $XDG_CONFIG_HOME, Qt dialogs, the desktop's browser, the install and per-user data
// folders, no other-instance test and the stand-in parts.
struct DocumentEnvironment {
    platform::SettingsStore* settings = nullptr;
    platform::Prompts* prompts = nullptr;
    platform::UrlOpener* urlOpener = nullptr;
    std::string programFolder;
    std::string userFolder;
    // True when another instance of the program runs (start-up then ends at once).
    std::function<bool()> anotherInstanceRunning;
    WindowParts* parts = nullptr;
};

} // namespace app

class frmDocument : public QMainWindow {
    Q_OBJECT
public:
    enum class LoadResult { Completed, OtherInstance, Failed };

    // Creates the window with the state's creation values and the menu tree (Form_Initialize).
    explicit frmDocument(app::DocumentEnvironment environment = {}, QWidget* parent = nullptr);
    ~frmDocument() override;

    // Start-up. Failed: the error was shown titled "Form_Load" and the window closed.
    LoadResult Form_Load();
    // Shut-down; runs once, on the first close.
    void Form_Unload();
    // File > Exit.
    void mnuFileExit_Click();

    // Fill the lumber, and the slope and degree lists (errors shown titled with the name).
    void DefaultLumberList();
    void DefaultSlopeList();

    app::DocumentState& state() { return state_; }
    const app::DocumentState& state() const { return state_; }
    app::WindowParts& parts() { return *parts_; }
    bool StartupCompleted() const { return startupCompleted_; }

    // ---- menus ------------------------------------------------------------------------------
    QAction* MenuAction(int id) const;
    QAction* MenuAction(std::string_view name, int index = -1) const;
    QMenu* Menu(int id) const; // the menu of a top-level item; nullptr for others
    // Check marks are kept here: choosing an item never toggles its mark by itself, the
    // command behind it sets the marks.
    bool Checked(int id) const;
    void SetChecked(int id, bool checked);
    // The command run when an item is chosen (replaces the one set before).
    void SetCommand(int id, std::function<void()> command);
    void RunCommand(int id);

    // ---- status bar -------------------------------------------------------------------------
    QString StatusText() const;   // StatusBar1.Panels(1)
    void SetStatusText(const QString& text);
    // The mouse over one of the frames Frame(0) to Frame(3): clears the hint a field left.
    void Frame_MouseMove(int index);

    const app::MenuHelpHook& menuHelpHook() const { return menuHelpHook_; }
    const app::ComboListHook& comboListHook() const { return comboListHook_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void OnMenuTriggered(int id);
    void ApplyCheck(int id);
    void SetDefaultCommands();
    void LoadSteps();
    void Unload();
    void HookWindows();
    void UnhookWindows();
    void ApplyPlacement();
    void WriteSettings();
    void ShowError(const std::string& text, const std::string& title);
    std::string Setting(std::string_view key) const;
    // A stored text converted to its variable's type; a text that does not convert marks its
    // key as the one that failed the start, then passes the error on.
    template <class Convert>
    auto ReadSetting(std::string_view key, Convert convert);
    // After a failed start: the key whose text failed goes back to its default, so the next
    // start is not refused again; no other setting is touched.
    void ResetBadSetting();
    void SaveSetting(const char* section, const char* key, const std::string& value);
    engine::ListFolders Folders() const;

    app::DocumentEnvironment env_;
    std::unique_ptr<platform::SettingsStore> ownSettings_;
    std::unique_ptr<platform::Prompts> ownPrompts_;
    std::unique_ptr<platform::UrlOpener> ownUrlOpener_;
    std::unique_ptr<app::WindowParts> ownParts_;
    platform::SettingsStore* settings_ = nullptr;
    platform::Prompts* prompts_ = nullptr;
    platform::UrlOpener* urlOpener_ = nullptr;
    app::WindowParts* parts_ = nullptr;
    std::unique_ptr<platform::Help> help_;

    app::DocumentState state_;
    std::array<QAction*, app::kMenuItemCount + 1> actions_{};
    std::array<QMenu*, app::kMenuItemCount + 1> menus_{};
    std::array<bool, app::kMenuItemCount + 1> checked_{};
    std::map<int, std::function<void()>> commands_;
    QLabel* statusPanel1_ = nullptr;
    app::MenuHelpHook menuHelpHook_;
    app::ComboListHook comboListHook_;

    // The placement start-up gave the window, in twips and in pixels: written back unchanged
    // while the window keeps it, so twips do not drift by the pixel rounding.
    struct Placement {
        int32_t left = 0, top = 0, width = 0, height = 0;
        QRect pixels;
    };
    Placement placement_;
    bool startupCompleted_ = false;
    const app::SettingKey* badSetting_ = nullptr;
    bool unloaded_ = false;
};
