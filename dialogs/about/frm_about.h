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

// The project's own name.
inline constexpr const char* kProjectName = "Sparvik";

// The contact text: the project's name, an empty line and, when the program has one, its
// help page as a link to the page ("Help: <title> Help"). Rich text; no invented address.
std::string ContactText(const std::string& title, const std::string& helpPage);

// "Version " and the three numbers joined by ".".
std::string VersionText(int major, int minor, int revision);

// What the box shows of the running program.
struct AboutInfo {
    std::string title;      // "Sparvik", or "Mezur Calculator" in the calculator
    int major = 0;
    int minor = 0;
    int revision = 0;
    std::string helpPage;   // the program's help contents page (a file); none: not shown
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
    // Fits the box round its texts at the fonts in use: labels as high as their text, the
    // contact text clear of the paragraph beside it, and the separator, the legal warning,
    // the buttons and the box itself moved down as far as the texts need.
    void FitLayout();

    AboutInfo info_;
    AboutServices services_;
    QWidget* separatorDark_ = nullptr;
    QWidget* separatorLight_ = nullptr;
};

// Shows a fresh box modally over `owner` and returns when it is closed.
void ShowAboutBox(const AboutInfo& info, AboutServices services, QWidget* owner);

} // namespace dialogs
