/*
 * Turns a topic number or a fixed page name into a file path in the topic folder, checks that the
 * file exists and passes its URL to the opener. Both ways to fail, no such file and a refused URL,
 * end in a message box and false.
 */
#include "platform/help.h"

#include "platform/folders.h"
#include "platform/prompts.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool DesktopUrlOpener::OpenUrl(const std::string& url)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

// The opener and the prompts are kept by reference, so both must outlive this object.
Help::Help(std::string folder, UrlOpener& opener, Prompts& prompts, std::string title)
    : folder_(std::move(folder)), opener_(opener), prompts_(prompts), title_(std::move(title))
{
}

std::string Help::FolderFor(const std::string& name)
{
    return JoinPath(JoinPath(ProgramFolder(), "help"), name);
}

bool Help::ShowContext(int contextId)
{
    // The id is the file name: 660 opens "660.html".
    return ShowPage(std::to_string(contextId) + ".html");
}

bool Help::ShowContents()
{
    return ShowPage("index.html");
}

bool Help::ShowSearch()
{
    return ShowPage("search.html");
}

bool Help::ShowPage(const std::string& fileName)
{
    const std::string path = JoinPath(folder_, fileName);
    if (!FileExists(path)) {
        prompts_.MessageBox("The help page \"" + path + "\" cannot be found.", MsgButtons::OkOnly,
                            MsgIcon::Exclamation, title_);
        return false;
    }
    // Full encoding keeps spaces and special characters in the path from breaking the URL: a space
    // becomes %20.
    const std::string url =
        QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded).toStdString();
    if (!opener_.OpenUrl(url)) {
        prompts_.MessageBox("The help page \"" + path + "\" could not be opened in a browser.",
                            MsgButtons::OkOnly, MsgIcon::Exclamation, title_);
        return false;
    }
    return true;
}

} // namespace platform
