#include "app/frm_document.h"
#include "app/program_dialogs.h"
#include "app/settings_keys.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/instance_channel.h"
#include "platform/process.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"

int main(int argc, char* argv[])
{
    // Each event a person gives is one action: one message at most, whatever it sets off.
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(app::kAppTitle));

    // The window and its dialogs share one settings store, one set of prompts and one starter.
    platform::IniSettingsStore settings;
    platform::QtPrompts prompts;
    platform::QtProcessStarter starter;
    app::ProgramDialogs dialogs({settings, prompts, starter, platform::UserDataFolder(), platform::ProgramFolder()});

    // One instance per user: the first one listens under the title for as long as it runs.
    platform::InstanceServer instance(app::kAppTitle);
    app::DocumentEnvironment environment;
    environment.settings = &settings;
    environment.prompts = &prompts;
    environment.starter = &starter;
    environment.dialogs = &dialogs;
    environment.anotherInstanceRunning = [&instance] { return !platform::ClaimSingleInstance(instance); };

    frmDocument window(std::move(environment));
    prompts.SetParent(&window);
    if (window.Form_Load() != frmDocument::LoadResult::Completed)
        return 0;
    return QApplication::exec();
}
