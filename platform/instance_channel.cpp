/*
 * Lets programs of one user find each other through a local socket whose name is built from the
 * user and a window caption. A program claims its caption by listening; one that connects under
 * the same caption learns that it is running and may send a one-line request to come forward. Both
 * sides take the name from ChannelName, so they meet only when their captions reduce to the same
 * text. The functions at the end pick a calculator program and start it, the program's own
 * calculator being asked over the socket first.
 */
#include "platform/instance_channel.h"

#include "common/error.h"
#include "platform/folders.h"
#include "platform/process.h"

#include <QDir>
#include <QLockFile>

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// The newline is part of the request: the receiver waits for a whole line and compares it with the
// newline included.
constexpr char kActivate[] = "activate\n";
constexpr qint64 kMaxRequest = 64;

std::string UserName()
{
    // A missing or empty account entry falls back to the numeric user id, so the socket name still
    // tells users apart.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return pw->pw_name;
    return std::to_string(getuid());
}

std::string Sanitize(const std::string& text)
{
    std::string out;
    // Works byte by byte, so a letter stored as two UTF-8 bytes becomes two dashes; "Mezur
    // Calculator" becomes "mezur-calculator".
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
        else
            out += '-';
    }
    return out;
}

bool Connect(QLocalSocket& socket, const std::string& caption, int timeoutMs)
{
    socket.connectToServer(QString::fromStdString(ChannelName(caption)));
    return socket.waitForConnected(timeoutMs);
}

} // namespace

std::string ChannelName(const std::string& caption)
{
    return "sparvik-" + Sanitize(UserName()) + "-" + Sanitize(caption);
}

InstanceServer::InstanceServer(std::string caption, QObject* parent)
    : QObject(parent), caption_(std::move(caption))
{
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::IsListening() const
{
    return server_ && server_->isListening();
}

bool InstanceServer::Listen()
{
    if (IsListening())
        return true;
    const QString name = QString::fromStdString(ChannelName(caption_));
    // Two programs starting at the same moment take turns, so that neither mistakes the
    // other's fresh name for one left behind.
    QLockFile lock(QDir::tempPath() + "/" + name + ".lock");
    // The lock is held until this function returns, covering both the check and the listening; a
    // wait of more than two seconds for it gives up.
    if (!lock.tryLock(2000))
        return false;
    // This check must come before removeServer below, which would otherwise take the name from a
    // program still listening on it.
    if (IsInstanceRunning(caption_, 500))
        return false;
    server_ = std::make_unique<QLocalServer>();
    // Has to be set before listen, which creates the socket with these access rights: only the
    // same user may connect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        // Nobody answered above, so a name that is still there was left by a program that
        // ended without closing it.
        if (server_->serverError() != QAbstractSocket::AddressInUseError)
            return false;
        QLocalServer::removeServer(name);
        if (!server_->listen(name))
            return false;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &InstanceServer::OnNewConnection);
    return true;
}

void InstanceServer::OnNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto handle = [this, socket] {
            // The handler can run several times for one socket (directly, on new data, on
            // disconnect); this mark lets a request be acted on once.
            if (socket->property("handled").toBool())
                return;
            if (socket->bytesAvailable() > kMaxRequest) {
                socket->setProperty("handled", true);
                socket->abort();
                return;
            }
            // An incomplete line stays in the socket's buffer until more data brings the handler
            // back.
            if (!socket->canReadLine())
                return;
            socket->setProperty("handled", true);
            const QByteArray line = socket->readLine(kMaxRequest);
            if (line == kActivate && onActivate)
                onActivate();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        // The other side may write and leave at once, so what it sent is looked at a last time
        // before the socket is deleted. Deletion is deferred because the socket is still emitting
        // this signal.
        connect(socket, &QLocalSocket::disconnected, this, [socket, handle] {
            handle();
            socket->deleteLater();
        });
        // The request may have arrived before readyRead was connected, and no further signal would
        // then announce it.
        handle();
    }
}

bool IsInstanceRunning(const std::string& caption, int timeoutMs)
{
    QLocalSocket socket;
    if (!Connect(socket, caption, timeoutMs))
        return false;
    // Leaves without writing; the listening side finds no line and does nothing but delete its
    // socket.
    socket.disconnectFromServer();
    return true;
}

bool AskToComeForward(const std::string& caption, int timeoutMs)
{
    QLocalSocket socket;
    if (!Connect(socket, caption, timeoutMs))
        return false;
    socket.write(kActivate);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

void ComeForward(QWidget& window)
{
    // Clears only the minimised bit, so a maximised window comes back maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

bool ClaimSingleInstance(InstanceServer& server)
{
    return server.Listen();
}

std::string ResolveCalculatorProgram(const std::string& exeFolder)
{
    const std::string beside = JoinPath(exeFolder, "quillo");
    // For "/b/main" the candidates are "/b/main/quillo" and "/b/calculator/quillo"; when neither
    // exists the first is returned all the same.
    const std::string built = JoinPath(JoinPath(FolderOf(exeFolder), "calculator"), "quillo");
    if (!FileExists(beside) && FileExists(built))
        return built;
    return beside;
}

std::string CalculatorProgram()
{
    return ResolveCalculatorProgram(ExecutableFolder());
}

const std::vector<std::string>& SystemCalculators()
{
    static const std::vector<std::string> names = {
        "gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-qt", "qalculate-gtk", "xcalc",
    };
    return names;
}

void ShowSystemCalculator(ProcessStarter& starter)
{
    for (const std::string& name : SystemCalculators()) {
        if (const std::string path = FindOnPath(name); !path.empty()) {
            // The first calculator found decides: if it does not start, the error is raised and
            // the later names are not tried.
            if (starter.StartDetached(path))
                return;
            throw common::AppError(common::ErrFileNotFound, "ShowSystemCalculator",
                                   "The calculator " + path + " could not be started.");
        }
    }
    std::string names;
    for (const std::string& name : SystemCalculators())
        names += (names.empty() ? "" : ", ") + name;
    throw common::AppError(common::ErrFileNotFound, "ShowSystemCalculator",
                           "No calculator program was found. Install one of these: " + names + ".");
}

void ShowCalculator(ProcessStarter& starter, const std::string& program, const std::string& caption)
{
    if (AskToComeForward(caption))
        return;
    if (!starter.StartDetached(program))
        throw common::AppError(common::ErrFileNotFound, "ShowCalculator");
}

} // namespace platform
