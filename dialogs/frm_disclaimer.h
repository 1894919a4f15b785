#pragma once
// The disclaimer shown at start-up: what the program does not calculate. Its check box
// switches it off for later starts and writes its state at once.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class SettingsStore;
}

namespace dialogs {

// The flag: "0" shows the disclaimer at the next start, "1" does not. It lives with the
// main window's own settings, under the title.
inline constexpr const char* kDisclaimerAppName = "Sparvik";
inline constexpr const char* kDisclaimerSection = "Settings";
inline constexpr const char* kDisclaimerKey = "ShowDisclaimer";

// The text of the window: two paragraphs with an empty line between, joined by CR LF.
inline constexpr const char* kDisclaimerText =
    "Sparvik is designed to perform dimensional calculations for many types of roofs. It does "
    "not perform any load bearing or other structural calculations.\r\n\r\nYou are solely "
    "responsible for ensuring that your designs are structurally sound and meet all applicable "
    "building codes, laws, etc.";

class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(platform::SettingsStore& settings, QWidget* parent = nullptr);

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void Form_Load();
    void chkLoadTipsAtStartup_Click();

    platform::SettingsStore& settings_;
};

// Shows the disclaimer modally without an owner and returns when it is closed.
void ShowDisclaimer(platform::SettingsStore& settings);

} // namespace dialogs
