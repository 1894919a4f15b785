#pragma once
// The program's own secondary windows behind the main window's dialog seam (app::DialogParts):
// the splash at start-up, the disclaimer, the tip of the day (one window object for the whole
// run), the About box, the spin-increment dialog and the Options dialog.

#include <memory>
#include <string>

#include "app/window_parts.h"

namespace dialogs {
class frmTip;
}

namespace platform {
class ProcessStarter;
class Prompts;
class SettingsStore;
} // namespace platform

namespace app {

// The version the splash and the About box show.
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// What the windows work with; the references must outlive the parts.
struct DialogServices {
    platform::SettingsStore& settings;
    platform::Prompts& prompts;
    platform::ProcessStarter& starter;
    std::string userFolder;     // looked in first for the tip file
    std::string programFolder;
};

class ProgramDialogs : public DialogParts {
public:
    explicit ProgramDialogs(DialogServices services);
    ~ProgramDialogs() override;

    void ShowSplash() override;
    void ShowDisclaimer() override;
    void ShowTip() override;
    void UnloadTip() override;
    void ShowAbout(QWidget* owner) override;
    void ShowIncrement(QWidget* owner, document::DocumentState& state) override;
    void ShowOptions(QWidget* owner, const dialogs::OptionsServices& services, int tab) override;

    // The tip window once it has been opened in this run; null before and after unloading.
    dialogs::frmTip* TipWindow() const { return tip_.get(); }
    // The tip file an opening reads: the user folder's when it has one, else the program
    // folder's (which may not exist either).
    std::string TipFile() const;

private:
    DialogServices services_;
    std::unique_ptr<dialogs::frmTip> tip_;
};

} // namespace app
