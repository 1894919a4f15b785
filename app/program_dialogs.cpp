/*
 * Turns each request of the main window into a call on the dialogs code, filling in the settings,
 * prompts, starter and folders held since construction. The tip window is the one dialog kept
 * between calls, from the first ShowTip until UnloadTip; Options is built and destroyed within its
 * call.
 */
#include "app/program_dialogs.h"

#include "app/settings_keys.h"
#include "dialogs/about/frm_about.h"
#include "dialogs/frm_disclaimer.h"
#include "dialogs/frm_increment.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_splash.h"
#include "dialogs/frm_tip.h"
#include "document/document_state.h"
#include "platform/folders.h"
#include "platform/help.h"

namespace app {

ProgramDialogs::ProgramDialogs(DialogServices services) : services_(std::move(services)) {}

// Defined here, where frmTip is a complete type: the header only declares it, and the unique_ptr
// needs the full class to delete it.
ProgramDialogs::~ProgramDialogs() = default;

void ProgramDialogs::ShowSplash()
{
    dialogs::ShowSplash({kVersionMajor, kVersionMinor, kVersionRevision});
}

void ProgramDialogs::ShowDisclaimer()
{
    dialogs::ShowDisclaimer(services_.settings);
}

std::string ProgramDialogs::TipFile() const
{
    const std::string user = platform::JoinPath(services_.userFolder, dialogs::kTipFileName);
    if (!services_.userFolder.empty() && platform::FileExists(user))
        return user;
    return platform::JoinPath(services_.programFolder, dialogs::kTipFileName);
}

void ProgramDialogs::ShowTip()
{
    // TipFile goes in as a callback, so the path is worked out when the window asks, not fixed
    // now.
    if (!tip_)
        tip_ = std::make_unique<dialogs::frmTip>(services_.settings, [this] { return TipFile(); });
    tip_->ShowTip();
}

void ProgramDialogs::UnloadTip()
{
    if (!tip_)
        return;
    tip_->Unload();
    tip_.reset();
}

void ProgramDialogs::ShowAbout(QWidget* owner)
{
    dialogs::ShowAboutBox({kAppTitle, kVersionMajor, kVersionMinor, kVersionRevision,
                           platform::JoinPath(platform::Help::FolderFor("rezude"), "index.html")},
                          {services_.prompts, services_.starter}, owner);
}

void ProgramDialogs::ShowIncrement(QWidget* owner, document::DocumentState& state)
{
    dialogs::ShowIncrement({state.SlopeDenominator, state.g_increment, state.g_metricincrement, &services_.prompts},
                           owner);
}

void ProgramDialogs::ShowOptions(QWidget* owner, const dialogs::OptionsServices& services, int tab)
{
    // A fresh dialog each time, loaded from the window as it is now.
    dialogs::frmOptions dialog(services, owner);
    // Zero or less keeps the dialog's own starting tab; the DXF Settings command passes 4.
    if (tab > 0)
        dialog.SelectTab(tab);
    // Blocks until closed, so the caller's local services outlive the dialog.
    dialog.exec();
}

} // namespace app
