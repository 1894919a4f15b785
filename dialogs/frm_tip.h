#pragma once
// The tip of the day: one short hint at a time from the tip file, in file order. The window
// object lives from its first opening to the end of the run; closing it only hides it, so
// its tip list and tip number carry over to the next opening. It is modeless and has no
// owner: the main window stays usable beside it.

#include <QDialog>

#include <functional>
#include <string>

#include "dialogs/tip_list.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform {
class SettingsStore;
}

namespace dialogs {

inline constexpr const char* kTipCaption = "Tip of the Day";
// The start-up flag: under the program file's name, not under the title.
inline constexpr const char* kTipsAppName = "Rezude";
inline constexpr const char* kTipsSection = "Options";
inline constexpr const char* kTipsKey = "Show Tips at Startup";

// What the tip area shows when there is no tip file to read.
std::string MissingTipFileText();

class frmTip : public QDialog {
    Q_OBJECT
public:
    // `tipFile` gives the tip file's path at each opening ("" for none).
    frmTip(platform::SettingsStore& settings, std::function<std::string()> tipFile);
    ~frmTip() override;

    // Opens the window without waiting; a window already open is only brought forward, not
    // loaded again.
    void ShowTip();
    // Closes the window as its close box does (the flag is written once more); nothing when
    // it is not open.
    void Unload();

    // Reads the tip file (once per run) and shows the next tip; false when there is none.
    bool LoadTips(const std::string& sFile);
    void DisplayCurrentTip();

    void cmdNextTip_Click();
    void cmdOK_Click();

    const TipList& tips() const { return tips_; }

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* cmdOK = nullptr;

public slots:
    // OK, Esc and the close box: writes the flag and hides the window.
    void reject() override;

private:
    void Form_Load();
    void Form_Unload();
    void SaveFlag();

    platform::SettingsStore& settings_;
    std::function<std::string()> tipFile_;
    TipList tips_;
    QPoint lastPos_;
    bool placed_ = false;
};

} // namespace dialogs
