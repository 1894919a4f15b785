#include "calculator/converter_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "calculator/core/value_texts.h"
#include "calculator/drag_controller.h"
#include "calculator/key_widgets.h"
#include "calculator/memories.h"
#include "calculator/tape.h"
#include "calculator/window_place.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "common/twips.h"
#include "platform/captions.h"

namespace calculator {
namespace {

// Largest magnitude of the four-decimal fixed-point numbers.
constexpr double kFixedPointLimit = 922337203685477.5807;
constexpr int kLabelLeft = 60;
constexpr int kLabelWidth = 1575;
constexpr int kLabelHeight = 255;
constexpr int kDesignWidth = 1785; // outer: the 1695-twip client area and the borders
// What the client area must hold: folded, the drop label and the gap below it (the next
// label starts at 420); unfolded, the designed client area.
constexpr int kFoldedClient = 405;
constexpr int kUnfoldedClient = 1935;

// r(x): four decimals, halves to even. Beyond the fixed-point range a double holds no
// fourth decimal anyway: the number shows as it is, never as a figure of another number.
// Only a value with no figure (infinite) keeps the last one rounded.
class Rounder {
public:
    double operator()(double x)
    {
        if (std::fabs(x) <= kFixedPointLimit)
            last_ = common::RoundHalfEven(x, 4);
        else if (std::isfinite(x))
            last_ = x;
        return last_;
    }

private:
    double last_ = 0.0;
};

} // namespace

ConverterTexts ConverterTextsFor(const std::string& t, int accuracy)
{
    ConverterTexts out;
    out.drop = TrimBlanks(t) + " ";
    const std::string inch(1, kInchMark);
    const std::string feet(1, kFeetMark);
    auto num = [](double x) { return common::NumberText(x); };
    Rounder r;
    std::string copy = t; // the parsers rewrite their text
    if (out.drop.find("cu") != std::string::npos) {
        const double v = ParseCubic(copy);
        out.results[0] = FormatCubic(v) + "cu ";
        out.results[1] = num(r(v)) + inch + "cu ";
        out.results[2] = num(r(v / 1728)) + feet + "cu ";
        out.results[3] = num(r(v / 46656)) + " cy ";
        out.results[4] = "";
    } else if (out.drop.find("sq") != std::string::npos) {
        const double v = ParseSquare(copy);
        out.results[0] = FormatSquare(v) + "sq ";
        out.results[1] = num(r(v)) + inch + "sq ";
        out.results[2] = num(r(v / 144)) + feet + "sq ";
        // Acres are rounded before square yards.
        out.results[4] = num(r(v / 144 / 43560)) + " acres ";
        out.results[3] = num(r(v / 1296)) + " sy ";
    } else {
        const double v = ParseLinear(copy);
        out.results[0] = FormatLinear(v, accuracy) + " ";
        out.results[1] = num(r(v)) + inch + " ";
        out.results[2] = num(r(v / 12)) + feet + " ";
        out.results[3] = num(r(v / 36)) + " yds ";
        out.results[4] = num(r(v / 12 / 5280)) + " miles ";
    }
    return out;
}

double ConverterLeftBeside(double screenWidth, double calcLeft, double calcWidth, double convWidth)
{
    const float half = common::ToSingle(screenWidth / 2);
    const float middle = common::ToSingle(common::ToSingle(calcLeft) + common::ToSingle(calcWidth) / 2);
    if (half <= middle)
        return common::ToSingle(common::ToSingle(calcLeft) - common::ToSingle(convWidth) - 200);
    return common::ToSingle(common::ToSingle(calcLeft) + common::ToSingle(calcWidth) + 200);
}

// A tool window with a close box only: it cannot be minimised or maximised.
Converter::Converter(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Converter"));
    KeepOuterPlace(*this);
    // Its height holds the labels below the frame: sized again when the frame changes.
    OnFrameChange(*this, [this] { Form_Resize(); });
    setAutoFillBackground(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    Label1 = new MouseLabel(this);
    Label1->setText(QStringLiteral(" Drop Here     "));
    for (std::size_t i = 0; i < results_.size(); ++i)
        results_[i] = new MouseLabel(this);
    for (int index = 1; index <= 6; ++index) {
        QLabel* label = index == 1 ? Label1 : lblLabel(index);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setAutoFillBackground(true);
        label->setGeometry(PixelsOf(kLabelLeft), PixelsOf(120 + 300 * (index - 1)), PixelsOf(kLabelWidth),
                           PixelsOf(kLabelHeight));
    }
    SetBlackTextOn(*this, back_);
    SetBlackTextOn(*Label1, readout_);
    for (MouseLabel* label : results_)
        SetBlackTextOn(*label, result_);
    connect(Label1, &MouseLabel::doubleClicked, this, &Converter::Label1_DblClick);
    resize(PixelsOf(1695), PixelsOf(1935));
}

Converter::~Converter()
{
    unloading_ = true;
}

QLabel* Converter::lblLabel(int index) const
{
    if (index < 2 || index > 6)
        return nullptr;
    return results_[static_cast<std::size_t>(index - 2)];
}

std::string Converter::Text(int index) const
{
    const QLabel* label = index == 1 ? Label1 : lblLabel(index);
    return label ? label->text().toStdString() : std::string();
}

void Converter::AttachDrag(DragController& drag)
{
    drag_ = &drag;
    drag.AddTarget(Label1, {{}, [this](QWidget* source, double, double) { Label1_DragDrop(source); }});
    drag.AddTarget(this, {[this](QWidget* source, double, double) { Form_DragOver(source); }, {}});
}

void Converter::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Converter::Unload()
{
    unloading_ = true;
    hide();
}

void Converter::Form_Load()
{
    setWindowIcon(QIcon());
    Collapsed = 1;
    // The height holds the labels below the desktop's frame, which is known once it shows.
    WhenFramed(*this, [this] { Form_Resize(); });
    // Room for the caption also where the desktop adds minimise and maximise buttons of its
    // own to every window.
    const double captionWidth = common::PixelsToTwips(
        platform::CaptionFitWidth(windowTitle(), 3, this));
    SetOuterGeometryTwips(*this, Left(), Top(), std::max<double>(kDesignWidth, captionWidth),
                          OuterHeight(true));
}

double Converter::OuterHeight(bool folded) const
{
    // Folded, the drop label alone shows below the desktop's frame, whatever its height (the
    // designed 770 twips assumed a frame of 365, and a thinner one showed part of the next
    // label); unfolded, the designed height unless the frame leaves too little of it.
    const QMargins frame = FrameMargins(*this).value_or(QMargins());
    const double frameHeight = common::PixelsToTwips(frame.top() + frame.bottom());
    return folded ? frameHeight + kFoldedClient
                  : std::max<double>(kConverterUnfolded, frameHeight + kUnfoldedClient);
}

bool Converter::IsUnfolded() const
{
    return PixelsOf(Height()) == PixelsOf(OuterHeight(false));
}

double Converter::Left() const
{
    return common::PixelsToTwips(OuterRect(*this).x());
}

double Converter::Top() const
{
    return common::PixelsToTwips(OuterRect(*this).y());
}

double Converter::Width() const
{
    return common::PixelsToTwips(OuterRect(*this).width());
}

double Converter::Height() const
{
    return common::PixelsToTwips(OuterRect(*this).height());
}

void Converter::MoveTo(double left, double top)
{
    // The frame's corner goes there, also while the window is hidden.
    SetOuterRect(*this, QRect(QPoint(PixelsOf(left), PixelsOf(top)), OuterRect(*this).size()));
}

void Converter::SetOuterWidth(double width)
{
    SetOuterGeometryTwips(*this, Left(), Top(), width, Height());
}

void Converter::SetOuterHeight(double height)
{
    SetOuterGeometryTwips(*this, Left(), Top(), Width(), height);
}

void Converter::SetVisible(bool visible)
{
    setVisible(visible);
}

void Converter::SetBackColor(std::uint32_t rgb)
{
    back_ = rgb;
    SetBlackTextOn(*this, rgb);
}

void Converter::SetReadoutColor(std::uint32_t rgb)
{
    readout_ = rgb;
    SetBlackTextOn(*Label1, rgb);
}

void Converter::SetResultColor(std::uint32_t rgb)
{
    result_ = rgb;
    for (MouseLabel* label : results_)
        SetBlackTextOn(*label, rgb);
}

void Converter::Form_Resize()
{
    // Only the width follows the user; the labels follow it, 240 twips narrower.
    if (const std::optional<std::int16_t> w = Whole16(Width() - 240); w && *w >= 0) {
        const int px = PixelsOf(*w);
        Label1->resize(px, Label1->height());
        for (MouseLabel* label : results_)
            label->resize(px, label->height());
        FitLabelFonts();
    }
    const double height = OuterHeight(Collapsed == 1);
    if (PixelsOf(Height()) != PixelsOf(height))
        SetOuterHeight(height);
}

void Converter::Form_DblClick()
{
    if (!IsUnfolded()) {
        Collapsed = 0;
        SetOuterHeight(OuterHeight(false));
    } else {
        Collapsed = 1;
        SetOuterHeight(OuterHeight(true));
    }
}

void Converter::Label1_DblClick()
{
    Label1->setText(QString::fromUtf8(kDropHere));
    for (MouseLabel* label : results_)
        label->clear();
    FitLabelFonts();
    Form_DblClick();
}

void Converter::FitLabelFonts()
{
    FitTextWidth(*Label1, font(), 4);
    for (MouseLabel* label : results_)
        FitTextWidth(*label, font(), 4);
}

void Converter::Form_DragOver(QWidget* source)
{
    if (drag_)
        drag_->SetImage(source, DragImage::Default);
}

void Converter::Label1_DragDrop(QWidget* source)
{
    DropText(SourceCaption(source));
}

void Converter::DropText(const std::string& text)
{
    const ConverterTexts texts = ConverterTextsFor(text, accuracy ? accuracy() : 16);
    // Shown with the user's decimal mark (79,375" beside a decimal comma).
    const char mark = common::UserDecimalMark();
    Label1->setText(QString::fromStdString(ShownText(texts.drop, mark)));
    if (!IsUnfolded()) {
        Collapsed = 0;
        SetOuterHeight(OuterHeight(false));
    }
    for (std::size_t i = 0; i < results_.size(); ++i)
        results_[i]->setText(QString::fromStdString(ShownText(texts.results[i], mark)));
    FitLabelFonts();
}

void Converter::Form_Unload(int& Cancel)
{
    hide();
    if (onClosedByUser)
        onClosedByUser();
    Cancel = 1;
}

void Converter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (loaded_)
        Form_Resize();
}

void Converter::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void Converter::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Form_DblClick();
}

} // namespace calculator
