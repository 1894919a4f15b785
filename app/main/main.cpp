#include <QApplication>

#include "app/frm_document.h"
#include "app/settings_keys.h"
#include "platform/instance_channel.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(app::kAppTitle));

    // One instance per user: the first one listens under the title for as long as it runs.
    platform::InstanceServer instance(app::kAppTitle);
    app::DocumentEnvironment environment;
    environment.anotherInstanceRunning = [&instance] { return !platform::ClaimSingleInstance(instance); };

    frmDocument window(std::move(environment));
    if (window.Form_Load() != frmDocument::LoadResult::Completed)
        return 0;
    return QApplication::exec();
}
