/*
 * Builds and runs a small modal about box whose title label depends on the control that asked for
 * it. ShowMezurAboutBox makes the dialog, registers it in the one shared guarded pointer, sets
 * ControlID and blocks in exec; the first show event then picks the caption. ControlID therefore
 * has to be set after construction and before exec. OpenAboutBox reads the same pointer, so it
 * returns null when no box is open.
 */
#include "controls/mezur_about.h"

#include <array>

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "common/twips.h"

namespace controls {

namespace {

constexpr const char* kDesignCaption = "VE Vorod";

// The caption of Label1 for each ControlID; any other keeps the design caption.
struct CaptionRow {
    const char* ControlID;
    const char* caption;
};
constexpr std::array<CaptionRow, 2> kCaptions = {{
    {"MezurConverter", "Mezur Converter"},
    {"MezurText", "Mezur Text Box"},
}};

// Design fonts and the installed fonts that stand in for them.
struct FontRow {
    const char* design;
    const char* standIn;
};
constexpr std::array<FontRow, 2> kFonts = {{
    {"Comic Sans MS", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans"},
}};

// The maker's lines under the name.
constexpr std::array<const char*, 3> kMakerLines = {
    "Sparvik roof framing tools",
    "Feet and inch entry controls",
    "Lengths in feet, inches, centimetres and millimetres",
};

// Sizes and places in twips, as the box is designed.
constexpr int kWidth = 4665;
constexpr int kHeight = 3360;

// Integer division drops any part of a pixel: at 15 twips to a pixel, 4665 gives 311 and 3360
// gives 224.
int Px(int twips)
{
    return twips / common::kTwipsPerPixel;
}

QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

QFont DesignFont(const char* name, double points, bool bold)
{
    QFont font(AboutFontFamily(QString::fromLatin1(name)));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// QPointer goes null by itself when the dialog is destroyed, so a box deleted along with its
// parent window does not leave the guard set.
QPointer<frmAbout>& OpenBox()
{
    static QPointer<frmAbout> box;
    return box;
}

} // namespace

QString AboutFontFamily(const QString& designName)
{
    if (QFontDatabase::hasFamily(designName))
        return designName;
    for (const FontRow& row : kFonts)
        if (designName.compare(QLatin1String(row.design), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.standIn);
    return designName;
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(QString::fromLatin1(kDesignCaption), this)),
      Command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString());
    setFixedSize(Px(kWidth), Px(kHeight));
    setModal(true);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(DesignFont("Comic Sans MS", 20.25, false));
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00)); // &H000000FF
    Label1->setPalette(red);
    Label1->setGeometry(PxRect(0, 240, kWidth, 600));

    // The lines start at 1080, 1410 and 1740 twips; the last ends at 2025, above the button at
    // 2640.
    int top = 1080;
    for (const char* line : kMakerLines) {
        auto* label = new QLabel(QString::fromLatin1(line), this);
        label->setObjectName(QStringLiteral("Label2"));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(DesignFont("Comic Sans MS", 8.25, false));
        label->setGeometry(PxRect(0, top, kWidth, 285));
        Label2.append(label);
        top += 330;
    }

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(DesignFont("MS Sans Serif", 8.25, true));
    Command1->setGeometry(PxRect(1725, 2640, 1215, 435));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::FormLoad()
{
    // The match is exact and case-sensitive; without one the label keeps the caption set in the
    // constructor.
    for (const CaptionRow& row : kCaptions)
        if (ControlID == QLatin1String(row.ControlID))
            Label1->setText(QString::fromLatin1(row.caption));
}

void frmAbout::showEvent(QShowEvent* event)
{
    // A dialog can be shown more than once; the flag limits the caption lookup to the first time.
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

void ShowMezurAboutBox(const QString& controlID, QWidget* parent)
{
    // exec runs a nested event loop, so a second request can arrive while the first call is still
    // waiting here.
    if (OpenBox())
        return; // one box at a time
    // On the heap: the box goes with its owner's window should that close while it is open.
    QPointer<frmAbout> box = new frmAbout(parent ? parent->window() : nullptr);
    OpenBox() = box;
    box->ControlID = controlID;
    box->exec();
    // If the parent window took the box with it during exec, the pointer is already null and this
    // deletes nothing.
    delete box.data(); // the next call starts with a new box
    OpenBox() = nullptr;
}

frmAbout* OpenAboutBox()
{
    return OpenBox().data();
}

} // namespace controls
