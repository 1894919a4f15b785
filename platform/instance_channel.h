#pragma once
// Finding a running program by its caption, in place of a search of the desktop's windows:
// each program that wants to be found listens on a local socket named after its caption and
// the user ("sparvik-<user>-mezur-calculator"), so two users never meet. A program that
// connects may ask the other to come forward (restore from minimised, raise, activate).

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace platform {

class ProcessStarter;

// Caption of the calculator's main window, by which the main program finds it.
inline constexpr const char* kCalculatorCaption = "Mezur Calculator";

// The socket name for a caption: "sparvik-" + user + "-" + the caption in lower case with
// every character but letters and digits turned into "-". Captions that differ only in
// letter case give the same name, as a caption search ignores case.
std::string ChannelName(const std::string& caption);

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(std::string caption, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Starts listening. False when a live program already listens under the caption; a name
    // left behind by a program that ended without closing it is taken over.
    bool Listen();
    bool IsListening() const;

    // Called on the listening side when another program asks it to come forward.
    std::function<void()> onActivate;

private:
    void OnNewConnection();

    std::string caption_;
    std::unique_ptr<QLocalServer> server_;
};

// True when a program listens under `caption`.
bool IsInstanceRunning(const std::string& caption, int timeoutMs = 1000);

// Asks the program listening under `caption` to come forward; false when none listens.
// Does not wait for the other program to act on it.
bool AskToComeForward(const std::string& caption, int timeoutMs = 1000);

// Restores a minimised window, shows it, raises it and makes it the active window.
void ComeForward(QWidget& window);

// The main program's one-instance rule: listens under `caption` ("Sparvik") and returns
// false when another instance already does. Keep the server alive as long as the program runs.
bool ClaimSingleInstance(InstanceServer& server);

// The calculator program beside the running one: <executable folder>/quillo; in the build
// tree, where the two programs are built in folders of their own, the calculator's folder
// beside the program's (../calculator/quillo) when only that one exists.
std::string CalculatorProgram();
std::string ResolveCalculatorProgram(const std::string& exeFolder);

// The calculator command: asks a running calculator to come forward, or starts `program`
// (the calculator's path). Raises error 53 "File not found" when it cannot be started.
void ShowCalculator(ProcessStarter& starter, const std::string& program = CalculatorProgram(),
                    const std::string& caption = kCalculatorCaption);

// The desktop calculators tried for the metric calculator command, in order.
const std::vector<std::string>& SystemCalculators();

// Starts the first desktop calculator found on $PATH (those keep to one window of their own,
// so a running one comes forward). Raises error 53 with a description that names the
// calculators to install when there is none, or the one that did not start.
void ShowSystemCalculator(ProcessStarter& starter);

} // namespace platform
