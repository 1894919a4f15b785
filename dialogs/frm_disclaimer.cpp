/*
 * Builds a fixed-size notice window and records whether it should appear again. The constructor
 * creates the controls, connects them and then runs Form_Load, which fills in the text and leaves
 * the box clear. From then on each toggle of the box goes straight to the settings store, which
 * must outlive the window because only a reference is kept. ShowDisclaimer does not look at the
 * stored flag, so whether to show the window is up to its caller.
 */
#include "dialogs/frm_disclaimer.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "dialogs/about/twips_layout.h"
#include "dialogs/dialog_tools.h"
#include "platform/settings_store.h"

namespace dialogs {

frmDisclaimer::frmDisclaimer(platform::SettingsStore& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings)
{
    setObjectName(QStringLiteral("frmDisclaimer"));
    setWindowTitle(QString());
    setFont(DesignFont("MS Sans Serif", 8.25));
    setFixedSize(Px(5415), Px(3285));

    Picture1 = WhitePanel(this, 120, 120, 3735, 2715);
    Label1 = new QLabel(QStringLiteral("DISCLAIMER"), Picture1);
    Place(Label1, 180, 180, 3315, 255);
    Label1->setFont(DesignFont("MS Sans Serif", 9.75, true));
    Label1->setAlignment(Qt::AlignCenter);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);
    lblTipText = new QLabel(Picture1);
    Place(lblTipText, 180, 540, 3255, 1935);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Don't show this screen again"), this);
    Place(chkLoadTipsAtStartup, 120, 2940, 2475, 315);
    FitWidth(chkLoadTipsAtStartup);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    Place(cmdOK, 4080, 2460, 1215, 375);
    // OK is both the default and the cancel button: Enter and Esc close the window.
    cmdOK->setDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, [this] { chkLoadTipsAtStartup_Click(); });

    Form_Load();
    // The screen can be null; the window then stays where the system puts it. Centring relies on
    // the fixed size set above.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmDisclaimer::Form_Load()
{
    lblTipText->setText(LabelText(kDisclaimerText));
    // A new box is already clear, so this raises no toggled signal and loading writes nothing to
    // the settings.
    chkLoadTipsAtStartup->setChecked(false);
}

// Runs on every change, so ticking the box and clearing it again ends with "0" stored, however the
// window is closed.
void frmDisclaimer::chkLoadTipsAtStartup_Click()
{
    settings_.SaveSetting(kDisclaimerAppName, kDisclaimerSection, kDisclaimerKey,
                          chkLoadTipsAtStartup->isChecked() ? "1" : "0");
}

void ShowDisclaimer(platform::SettingsStore& settings)
{
    frmDisclaimer window(settings);
    window.exec();
}

} // namespace dialogs
