/*
 * Builds the splash window and decides when it goes away. The constructor lays the labels and the
 * picture on an inner client widget, then runs Form_Load, which sets the version text and starts
 * the timer. Painting is split: the dialog draws its border, while the client widget calls back
 * into PaintClient for the tiles. Mouse input reaches the dialog in its own pixels, is turned into
 * an Element by ElementAt and HitTest, and closes the window if ClosesOn agrees. Timer, key and
 * mouse all end in done(Accepted), so the result does not tell which one closed it.
 */
#include "dialogs/frm_splash.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <qdrawutil.h>

#include <string>

#include "dialogs/about/frm_about.h"
#include "dialogs/about/twips_layout.h"
#include "dialogs/dialog_tools.h"
#include "dialogs/splash_art.h"
#include "drawing/formfx.h"

namespace dialogs {
namespace {

// The platform lines of the splash: the system the program runs on.
constexpr const char* kPlatformName = "Linux";
constexpr const char* kPlatformVersions = "Desktop";
// The short legal notice at the bottom left.
constexpr const char* kLegalNotice =
    "Copyright \u00a9 Sparvik Roof Software. Dimensional figures only: no structural design.";

// Line `index` of the splash's contact lines: the maker line under the product name, then
// the project and where its help is; no invented address.
std::string ContactLine(int index)
{
    const char* const lines[] = {"Roof-framing tools", kProjectName, "Help: press F1"};
    // An index outside 0 to 2 gives an empty string instead of reading past the array.
    return index >= 0 && index < 3 ? lines[index] : std::string();
}

// Dynamic property that ties a label to its Element; the constructor writes it as an int and
// HitTest reads it back.
const char* const kElementProperty = "splashElement";

} // namespace

// The client area: tiled by the window's paint handler, holding the pictures and texts.
class frmSplash::ClientArea final : public QWidget {
public:
    ClientArea(frmSplash& owner) : QWidget(&owner), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        owner_.PaintClient(painter);
    }

private:
    frmSplash& owner_;
};

bool frmSplash::ClosesOn(Element element, Press press)
{
    switch (element) {
    case Element::Image1:
        return true;
    case Element::Background:
    case Element::CompanyProduct:
    case Element::ProductName:
        return press == Press::DoubleClick;
    default:
        return false;
    }
}

frmSplash::frmSplash(SplashInfo info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), info_(info), tile_(WoodGrainTile())
{
    setObjectName(QStringLiteral("frmSplash"));
    setModal(true);
    // Must exist before the first label, since the lambda below makes its labels children of it.
    client_ = new ClientArea(*this);
    client_->setGeometry(kBorder, kBorder, Px(7485), Px(4710));
    // The border is added on both sides: with kBorder at 3 the dialog is 6 pixels wider and higher
    // than the client area.
    setFixedSize(client_->width() + 2 * kBorder, client_->height() + 2 * kBorder);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // A label of the client area that sizes itself to its text; a right-aligned one keeps
    // its designed right edge.
    const auto label = [this](Element element, const QString& text, const QFont& font, const QColor& colour,
                              int left, int top, int width, Qt::Alignment align) {
        auto* l = new QLabel(text, client_);
        l->setProperty(kElementProperty, static_cast<int>(element));
        l->setFont(font);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
        l->setAlignment(align | Qt::AlignTop);
        l->adjustSize();
        // adjustSize has replaced the designed width by the text's own, so a right-aligned label
        // is placed back from its designed right edge. For the first platform label that edge is
        // 5775 + 1515 = 7290 design units, whatever the font measures.
        const int x = align & Qt::AlignRight ? Px(left + width) - l->width() : Px(left);
        l->move(x, Px(top));
        return l;
    };
    const QColor red(255, 0, 0), black(0, 0, 0);
    const QFont product = DesignFont("Stencil BT", 26.25, true);
    const QFont maker = DesignFont("Stencil BT", 12, true);
    const QFont platform = DesignFont("Stencil BT", 14.25, true);
    const QFont small = DesignFont("Arial", 8.25);
    const QString makerLine = QString::fromStdString(ContactLine(0));
    const QColor buttonText = palette().color(QPalette::ButtonText);

    // Created back to front, so each lies in front of those made before it.
    Image2 = new QLabel(client_);
    Image2->setPixmap(tile_);
    Place(Image2, 1980, 3780, 3750, 3750);
    // Hidden explicitly so that showing the dialog does not show it too; childAt then also passes
    // over it, which matters because it carries no element property.
    Image2->hide();
    // The larger texts are made twice, black first and red later, with the red copy shifted by 15
    // units to the left (here 3345 to 3330) and mostly upwards as well. The black copy thus shows
    // as a shadow, and swapping the creation order would put it in front.
    lblProductName[0] = label(Element::ProductName, makerLine, maker, black, 3345, 840, 3930, Qt::AlignLeft);
    lblCompanyProduct[0] = label(Element::CompanyProduct, QStringLiteral("Sparvik"), product, black, 3120, 240, 4185, Qt::AlignLeft);
    lblPlatform[1] = label(Element::Platform, QString::fromUtf8(kPlatformName), platform, black, 5775, 1830, 1515, Qt::AlignRight);
    lblCompanyProduct[1] = label(Element::CompanyProduct, QStringLiteral("Sparvik"), product, red, 3105, 210, 4185, Qt::AlignLeft);
    lblProductName[1] = label(Element::ProductName, makerLine, maker, red, 3330, 825, 3930, Qt::AlignLeft);
    lblPlatform[0] = label(Element::Platform, QString::fromUtf8(kPlatformVersions), platform, black, 4290, 2160, 2985, Qt::AlignRight);
    lblVersion[0] = label(Element::Version, QString(), maker, black, 6090, 2520, 1185, Qt::AlignRight);
    lblWarning = label(Element::Warning, QString::fromUtf8(kLegalNotice), small, buttonText, 90, 4230, 3405, Qt::AlignLeft);
    lblWarning->setWordWrap(true);
    // Undoes the size that adjustSize chose for the unwrapped line, so the notice wraps inside its
    // designed rectangle.
    Place(lblWarning, 90, 4230, 3405, 465);
    lblCompany = label(Element::Company, QString::fromStdString(ContactLine(2)), small, buttonText, 4950, 4440, 2325, Qt::AlignRight);
    Place(lblCompany, 4950, 4440, 2325, 255);
    lblCopyright = label(Element::Copyright, QString::fromStdString(ContactLine(1)), small, buttonText, 4950, 4230, 2325, Qt::AlignRight);
    Place(lblCopyright, 4950, 4230, 2325, 255);
    lblVersion[1] = label(Element::Version, QString(), maker, red, 6075, 2505, 1185, Qt::AlignRight);
    lblPlatform[2] = label(Element::Platform, QString::fromUtf8(kPlatformVersions), platform, red, 4275, 2160, 2985, Qt::AlignRight);
    lblPlatform[3] = label(Element::Platform, QString::fromUtf8(kPlatformName), platform, red, 5760, 1815, 1515, Qt::AlignRight);
    Image1 = new QLabel(client_);
    Image1->setProperty(kElementProperty, static_cast<int>(Element::Image1));
    Image1->setPixmap(FramingSquarePicture());
    // Starts 60 units above the client area, whose edge clips the top. Being created last, the
    // picture also wins the hit test wherever its rectangle overlaps a text.
    Image1->setGeometry(Px(0), Px(-60), kFramingSquareWidth, kFramingSquareHeight);

    Form_Load();
}

frmSplash::~frmSplash() = default;

QWidget* frmSplash::Client() const
{
    return client_;
}

void frmSplash::Form_Load()
{
    formFX_ = std::make_unique<drawing::FormFX>();
    // The version labels grow to the left: their right edge stays where it was designed.
    const QString version = QString::fromStdString(VersionText(info_.major, info_.minor, info_.revision));
    for (QLabel* l : lblVersion) {
        // right() is the last pixel inside the label, hence the + 1 below. A label at x 300 and 10
        // wide has right 309; grown to 50 wide it moves to 309 + 1 - 50 = 260 and still ends at
        // 309.
        const int right = l->geometry().right();
        l->setText(version);
        l->adjustSize();
        l->move(right + 1 - l->width(), l->y());
    }
    // Started during construction, but ticks arrive only once an event loop runs, as exec provides
    // in ShowSplash.
    Timer1->start();
}

void frmSplash::PaintClient(QPainter& painter)
{
    // formFX_ is empty until Form_Load has run; a paint before that draws no tiles.
    if (formFX_)
        formFX_->TileBlt(painter, client_->width(), client_->height(), tile_);
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // The fixed dialog border around the client area.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

frmSplash::Element frmSplash::HitTest(QPoint clientPoint) const
{
    if (!client_->rect().contains(clientPoint))
        return Element::None;
    // childAt gives the frontmost visible child, so overlapping labels resolve in reverse order of
    // creation.
    const QWidget* hit = client_->childAt(clientPoint);
    if (!hit)
        return Element::Background;
    // A child without the property reads as 0, which is Element::None, so None must stay the first
    // enumerator.
    return static_cast<Element>(hit->property(kElementProperty).toInt());
}

frmSplash::Element frmSplash::ElementAt(QPoint dialogPoint) const
{
    // Shifts by the border: dialog point (3, 3) is client point (0, 0), and (2, 2) becomes (-1,
    // -1), which HitTest reports as None.
    return HitTest(dialogPoint - client_->pos());
}

void frmSplash::Timer1_Timer()
{
    ++ticks_;
    if (ticks_ >= 7) {
        Timer1->stop();
        done(Accepted);
    }
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // The base handler is not called, so QDialog's own treatment of Esc and Enter does not run.
    event->accept();
    // Esc is mapped by key code, keys without text such as the arrows become 0, and others give
    // their first UTF-16 unit.
    const int keyAscii = event->key() == Qt::Key_Escape ? 27 : event->text().isEmpty() ? 0 : event->text().at(0).unicode();
    if (ClosesOnKey(keyAscii))
        done(Accepted);
}

void frmSplash::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A press of another button clears the remembered element, so a left press before it no longer
    // counts towards a click.
    pressed_ = event->button() == Qt::LeftButton ? ElementAt(event->position().toPoint()) : Element::None;
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A click is a press and a release of the left button on the same element.
    if (event->button() != Qt::LeftButton || pressed_ == Element::None)
        return;
    const Element released = ElementAt(event->position().toPoint());
    const bool same = released == pressed_;
    // Cleared before OnPress, so one press can yield one click at most.
    pressed_ = Element::None;
    if (same)
        OnPress(released, Press::Click);
}

void frmSplash::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Qt sends another release after the double-click; with no pressed element left, that release
    // is not taken for a second click.
    pressed_ = Element::None;
    if (event->button() == Qt::LeftButton)
        OnPress(ElementAt(event->position().toPoint()), Press::DoubleClick);
}

void frmSplash::OnPress(Element element, Press press)
{
    if (ClosesOn(element, press))
        done(Accepted);
}

void ShowSplash(const SplashInfo& info)
{
    frmSplash splash(info);
    // Without a primary screen the move is skipped and the window system chooses the place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash.move(screen->geometry().center() - splash.rect().center());
    splash.exec();
}

} // namespace dialogs
