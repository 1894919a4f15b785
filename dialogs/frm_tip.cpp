/*
 * Runs the tip window, whose single object is loaded, hidden and shown again. ShowTip goes through
 * Form_Load when the window is hidden: the start-up flag is read into the check box, then the tip
 * file is loaded, or a message takes the tip's place. Closing by OK, Esc, the close box or Unload
 * passes through reject, which stores the flag and the position before hiding.
 */
#include "dialogs/frm_tip.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "dialogs/about/twips_layout.h"
#include "dialogs/dialog_tools.h"
#include "platform/settings_store.h"

namespace dialogs {

// Returned with CR LF line breaks; Form_Load passes it through LabelText before showing it, as is
// done with the tips.
std::string MissingTipFileText()
{
    const std::string name = kTipFileName;
    return "That the " + name + " file was not found? \r\n\r\nCreate a text file named " + name +
           " using NotePad with 1 tip per line. Then place it in the same directory as the application. ";
}

// The settings store is kept by reference and must outlive the window.
frmTip::frmTip(platform::SettingsStore& settings, std::function<std::string()> tipFile)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings), tipFile_(std::move(tipFile))
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QString::fromUtf8(kTipCaption));
    // Set before the controls are made, so they already inherit it when FitWidth runs on the check
    // box.
    setFont(DesignFont("MS Sans Serif", 8.25));
    setFixedSize(Px(5415), Px(3285));

    Picture1 = WhitePanel(this, 120, 120, 3735, 2715);
    auto* icon = new QLabel(Picture1);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setGeometry(0, 0, 32, 32);
    Label1 = new QLabel(QStringLiteral("Did you know..."), Picture1);
    Place(Label1, 540, 180, 2655, 255);
    lblTipText = new QLabel(Picture1);
    Place(lblTipText, 180, 840, 3255, 1635);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    Place(chkLoadTipsAtStartup, 120, 2940, 2055, 315);
    FitWidth(chkLoadTipsAtStartup);
    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    Place(cmdNextTip, 4080, 600, 1215, 375);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    Place(cmdOK, 4080, 120, 1215, 375);
    // OK is the default button; "Next Tip" takes Enter only while it has the focus.
    cmdOK->setDefault(true);
    setTabOrder(cmdOK, cmdNextTip);
    setTabOrder(cmdNextTip, chkLoadTipsAtStartup);

    connect(cmdNextTip, &QPushButton::clicked, this, [this] { cmdNextTip_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // A toggle is stored at once, not only on closing, which is why Form_Load has to block signals
    // while it sets the box.
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, [this] { SaveFlag(); });
}

frmTip::~frmTip() = default;

void frmTip::ShowTip()
{
    if (!isVisible()) {
        Form_Load();
        // Shown again where the user left it (the window manager would place it anew).
        if (placed_)
            move(lastPos_);
    }
    show();
    raise();
    activateWindow();
}

void frmTip::Unload()
{
    if (isVisible())
        reject();
}

void frmTip::Form_Load()
{
    {
        // Showing the stored state is no change of the user's.
        const QSignalBlocker blocker(chkLoadTipsAtStartup);
        // With nothing stored yet the fallback "1" leaves the box ticked.
        const std::string stored = settings_.GetSetting(kTipsAppName, kTipsSection, kTipsKey, "1");
        chkLoadTipsAtStartup->setChecked(StoredFlag(stored, 1) == 1);
    }
    // An empty tipFile_ must not be called, as std::function would throw; it counts as an empty
    // path.
    if (!LoadTips(tipFile_ ? tipFile_() : std::string()))
        lblTipText->setText(LabelText(MissingTipFileText()));
}

bool frmTip::LoadTips(const std::string& sFile)
{
    // On failure the label is left alone; Form_Load then puts the missing-file text there.
    if (!tips_.LoadTips(sFile))
        return false;
    DisplayCurrentTip();
    return true;
}

void frmTip::DisplayCurrentTip()
{
    // Without a current tip the label keeps its text, so the missing-file message survives a press
    // of Next Tip.
    if (const auto tip = tips_.CurrentTip())
        lblTipText->setText(LabelText(*tip));
}

void frmTip::cmdNextTip_Click()
{
    tips_.ShowNextTip();
    DisplayCurrentTip();
}

// Uses reject rather than accept, so OK takes the same path as the other ways of closing.
void frmTip::cmdOK_Click()
{
    reject();
}

void frmTip::reject()
{
    // OK, Esc and the close box all end here: the window hides, the object stays.
    Form_Unload();
    // Read while the window is still on screen; ShowTip moves back here only once placed_ is set,
    // so the first opening is left to the window manager.
    lastPos_ = pos();
    placed_ = true;
    QDialog::reject();
}

void frmTip::Form_Unload()
{
    SaveFlag();
}

// Reached both from a toggle and from closing, so a run that never touches the box still leaves
// "1" or "0" stored.
void frmTip::SaveFlag()
{
    settings_.SaveSetting(kTipsAppName, kTipsSection, kTipsKey, chkLoadTipsAtStartup->isChecked() ? "1" : "0");
}

} // namespace dialogs
