#pragma once
// The About box of both programs: title, version, contact text, the disclaimer paragraph
// and the System Info button. Each showing builds a fresh box, so its load step runs every
// time; nothing is passed back to the caller.

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace platform {
class ProcessStarter;
class Prompts;
} // namespace platform

namespace dialogs {

inline constexpr const char* kAboutCaption = "About Sparvik";
inline constexpr const char* kDisclaimerHeading = "DISCLAIMER";
inline constexpr const char* kDisclaimerParagraph =
    "Sparvik is designed to perform dimensional calculations for many types of roofs. It does "
    "not perform any load bearing or other structural calculations. You are responsible for "
    "ensuring that your designs are structurally sound and meet all applicable building "
    "codes, laws, etc.";
// The legal warning below the separator is empty in this release.
inline constexpr const char* kLegalWarning = "";

// The contact text: name, street, town, telephone, an empty line, e-mail and web address,
// joined by CR LF.
std::string ContactText();

// "Version " and the three numbers joined by ".".
std::string VersionText(int major, int minor, int revision);

// What the box shows of the running program.
struct AboutInfo {
    std::string title;      // "Sparvik", or "Mezur Calculator" in the calculator
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// What the box works with; the references must outlive the box.
struct AboutServices {
    platform::Prompts& prompts;
    platform::ProcessStarter& starter;
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(AboutInfo info, AboutServices services, QWidget* owner = nullptr);
    ~frmAbout() override;

    // The open box, or null: the program-wide reference, dropped when the box goes.
    static frmAbout* Current();

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Starts the system-information program, or says that it is unavailable.
    void StartSysInfo();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    void Form_Load();

    AboutInfo info_;
    AboutServices services_;
};

// Shows a fresh box modally over `owner` and returns when it is closed.
void ShowAboutBox(const AboutInfo& info, AboutServices services, QWidget* owner);

} // namespace dialogs
