#include "dialogs/about/frm_about.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <initializer_list>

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

std::string ContactText(const std::string& title, const std::string& helpPage)
{
    std::string text = kProjectName;
    if (!helpPage.empty()) {
        const QString url = QUrl::fromLocalFile(QString::fromStdString(helpPage)).toString(QUrl::FullyEncoded);
        text += "<br><br>Help: <a href=\"" + url.toHtmlEscaped().toStdString() + "\">" +
                QString::fromStdString(title).toHtmlEscaped().toStdString() + " Help</a>";
    }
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
    separatorLight_ = SeparatorLine(this, Qt::white, 240, 2445, 5450, 2);
    separatorDark_ = SeparatorLine(this, QColor(128, 128, 128), 210, 2430, 5435, 1);

    lblTitle = new QLabel(this);
    Place(lblTitle, 270, 180, 3885, 300);
    lblTitle->setFont(BoldFont());

    // The contact text is opaque and reaches under the paragraph, which lies in front of it.
    lblDescription = new QLabel(this);
    Place(lblDescription, 270, 885, 3885, 1470);
    lblDescription->setAutoFillBackground(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setTextFormat(Qt::RichText);
    lblDescription->setWordWrap(true);
    lblDescription->setOpenExternalLinks(true);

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
    lblDescription->setText(QString::fromStdString(ContactText(info_.title, info_.helpPage)));
    lblDisclaimer->setText(QString::fromUtf8(kLegalWarning));
    FitLayout();
}

void frmAbout::FitLayout()
{
    const auto textHeight = [](const QLabel* label, int width) {
        return label->wordWrap() || label->textFormat() == Qt::RichText ? label->heightForWidth(width)
                                                                          : label->sizeHint().height();
    };
    const auto fitHeight = [&](QLabel* label) {
        const QRect r = label->geometry();
        label->resize(r.width(), std::max(r.height(), textHeight(label, r.width())));
    };
    // The heading keeps its middle and grows to its text's width.
    const QRect heading = Label1->geometry();
    const int headingWidth = std::max(heading.width(), Label1->sizeHint().width());
    Label1->setGeometry(heading.center().x() - headingWidth / 2, heading.y(), headingWidth,
                        std::max(heading.height(), Label1->sizeHint().height()));
    // The left column (title, version, contact text) ends a little left of the paragraph and
    // its heading, so its texts never run under them.
    const int columnRight = lblTipText->x() - Px(120);
    for (QLabel* label : {lblTitle, lblVersion, lblDescription}) {
        label->resize(columnRight - label->x(), label->height());
        fitHeight(label);
    }
    fitHeight(lblTipText);

    // Everything from the separator down moves by what the texts above it need.
    const int designedSeparator = Px(2430);
    const int textBottom = std::max({lblDescription->geometry().bottom(), lblTipText->geometry().bottom(),
                                     lblVersion->geometry().bottom(), Label1->geometry().bottom()});
    const int shift = std::max(0, textBottom + Px(75) - designedSeparator);
    for (QWidget* w : std::initializer_list<QWidget*>{separatorDark_, separatorLight_, lblDisclaimer, cmdOK, cmdSysInfo})
        w->move(w->x(), w->y() + shift);
    fitHeight(lblDisclaimer);
    // The buttons keep their right edges and grow to their captions.
    for (QPushButton* b : {cmdOK, cmdSysInfo}) {
        const QRect r = b->geometry();
        const int width = std::max(r.width(), b->sizeHint().width());
        b->setGeometry(r.right() + 1 - width, r.y(), width, std::max(r.height(), b->sizeHint().height()));
    }
    const int bottom = std::max({lblDisclaimer->geometry().bottom(), cmdSysInfo->geometry().bottom()});
    setFixedSize(Px(5655), std::max(Px(4065), bottom + 1 + (Px(4065) - Px(3555 + 345))));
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
