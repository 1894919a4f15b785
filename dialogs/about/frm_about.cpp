#include "dialogs/about/frm_about.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <iterator>

#include "dialogs/about/twips_layout.h"
#include "platform/process.h"
#include "platform/prompts.h"
#include "platform/sysinfo.h"

namespace dialogs {
namespace {

frmAbout* currentBox = nullptr;

QFont BoldFont()
{
    return DesignFont("MS Sans Serif", 9.75, true);
}

// A wrapped label whose text would run past its bottom edge in the installed font takes a
// slightly smaller size, so that it keeps its designed place and shows all of its text.
void FitWrappedText(QLabel* label)
{
    QFont font = label->font();
    while (label->heightForWidth(label->width()) > label->height() && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

QFrame* SeparatorLine(QWidget* parent, const QColor& colour, int left, int top, int right,
                      int thicknessPx)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    line->setGeometry(Px(left), Px(top), Px(right - left), thicknessPx);
    return line;
}

} // namespace

std::string ContactText()
{
    const char* lines[] = {
        "Sparvik Roof Software",
        "12 Rafter Lane",
        "Timberton, OR 97000",
        "Tel. (541) 555-0142",
        "",
        "E-mail: support@sparvik.example",
        "Web: www.sparvik.example",
    };
    std::string text = lines[0];
    for (std::size_t i = 1; i < std::size(lines); ++i)
        text += std::string("\r\n") + lines[i];
    return text;
}

std::string VersionText(int major, int minor, int revision)
{
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(revision);
}

frmAbout::frmAbout(AboutInfo info, AboutServices services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      info_(std::move(info)), services_(services)
{
    setWindowTitle(QString::fromUtf8(kAboutCaption));
    setFont(DesignFont("MS Sans Serif", 8.25));
    setFixedSize(Px(5655), Px(4065));

    // The two buttons first: they lead the tab order.
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    Place(cmdOK, 4245, 3105, 1260, 345);
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info"), this);
    Place(cmdSysInfo, 4260, 3555, 1245, 345);
    cmdSysInfo->setAutoDefault(false);

    lblDisclaimer = new QLabel(this);
    Place(lblDisclaimer, 255, 2625, 3870, 1275);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblVersion = new QLabel(this);
    Place(lblVersion, 270, 480, 3885, 225);

    // An etched separator: a grey line with a white one just below it.
    SeparatorLine(this, Qt::white, 240, 2445, 5450, 2);
    SeparatorLine(this, QColor(128, 128, 128), 210, 2430, 5435, 1);

    lblTitle = new QLabel(this);
    Place(lblTitle, 270, 180, 3885, 300);
    lblTitle->setFont(BoldFont());

    // The contact text is opaque and reaches under the paragraph, which lies in front of it.
    lblDescription = new QLabel(this);
    Place(lblDescription, 270, 885, 3885, 1470);
    lblDescription->setAutoFillBackground(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblTipText = new QLabel(QString::fromUtf8(kDisclaimerParagraph), this);
    Place(lblTipText, 3180, 480, 2295, 1815);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitWrappedText(lblTipText);

    Label1 = new QLabel(QString::fromUtf8(kDisclaimerHeading), this);
    Place(Label1, 3600, 180, 1395, 255);
    Label1->setFont(BoldFont());
    Label1->setAlignment(Qt::AlignCenter);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    currentBox = this;
    Form_Load();
    cmdOK->setFocus();
}

frmAbout::~frmAbout()
{
    if (currentBox == this)
        currentBox = nullptr;
}

frmAbout* frmAbout::Current()
{
    return currentBox;
}

void frmAbout::Form_Load()
{
    lblVersion->setText(QString::fromStdString(VersionText(info_.major, info_.minor, info_.revision)));
    lblTitle->setText(QString::fromStdString(info_.title));
    lblDescription->setText(QString::fromStdString(ContactText()));
    lblDisclaimer->setText(QString::fromUtf8(kLegalWarning));
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // Every way it can fail ends in the one message; the box stays open.
    platform::StartSysInfo(services_.starter, services_.prompts, info_.title);
}

void ShowAboutBox(const AboutInfo& info, AboutServices services, QWidget* owner)
{
    frmAbout box(info, services, owner);
    box.exec();
}

} // namespace dialogs
