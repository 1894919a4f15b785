// Commands of the calculator window's Display and Help menus: zoom, Show Keys, the
// converter, the colours and the About box.

#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QScreen>

#include <algorithm>
#include <functional>

#include "calculator/calculator_window.h"
#include "calculator/converter_window.h"
#include "calculator/key_widgets.h"
#include "calculator/memories.h"
#include "calculator/memory_form.h"
#include "calculator/memory_frame.h"
#include "calculator/zoom.h"
#include "common/twips.h"
#include "dialogs/about/frm_about.h"
#include "platform/process.h"
#include "platform/prompts.h"

namespace calculator {
namespace {

QRect PixelRectOf(const ControlPlace& p)
{
    return QRect(PixelsOf(p.left), PixelsOf(p.top), PixelsOf(p.width), PixelsOf(p.height));
}

// Runs a function once its window has been shown.
class ShowHook : public QObject {
public:
    explicit ShowHook(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    std::function<void()> onShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Show && onShown) {
            auto run = std::move(onShown);
            onShown = nullptr;
            parent()->removeEventFilter(this);
            run();
        }
        return QObject::eventFilter(watched, event);
    }
};

void SetReadoutFont(QWidget* readout, const ReadoutZoom& zoom)
{
    QFont f = readout->font();
    f.setPointSizeF(zoom.pointSize);
    f.setBold(zoom.bold);
    readout->setFont(f);
}

} // namespace

QSize Calculator::FrameExtra() const
{
    return isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
}

void Calculator::SetOuterSizeTwips(double width, double height, QSize frameExtra)
{
    outerSize_ = std::pair(width, height);
    // The keypad surface takes what the frame and the menu bar leave of the outer size. The
    // menu bar may take another line at the new width, so measure again once it is laid out.
    const QSize target(PixelsOf(width), PixelsOf(height));
    for (int pass = 0; pass < 3; ++pass) {
        const QSize outer = geometry().size() + frameExtra;
        const int dw = outer.width() - Surface->width();
        const int dh = outer.height() - Surface->height();
        Surface->setFixedSize(std::max(1, target.width() - dw), std::max(1, target.height() - dh));
        if (layout())
            layout()->activate();
        adjustSize();
        if (geometry().size() + frameExtra == target)
            break;
    }
    // A hidden window has no frame yet: size it again once it shows with one.
    if (!isVisible()) {
        auto* hook = new ShowHook(this);
        hook->onShown = [this, hook] {
            if (outerSize_)
                SetOuterSizeTwips(outerSize_->first, outerSize_->second, FrameExtra());
            hook->deleteLater();
        };
    }
}

double Calculator::ZoomWidth() const
{
    return outerSize_ ? outerSize_->first : WidthTwips();
}

double Calculator::ZoomHeight() const
{
    return outerSize_ ? outerSize_->second : HeightTwips();
}

void Calculator::DockTapeAt(double left, double top)
{
    TapeWindow& tape = services_.tape;
    tape.SetTapeFollowing(true);
    const double h = tape.Height();
    tape.Move(left + 240, top - h + 60, WidthTwips() - 480, h);
    tape.SetTapeFollowing(false);
}

void Calculator::DockTape()
{
    if (services_.tape.IsVisible())
        DockTapeAt(LeftTwips(), TopTwips());
}

ControlPlace Calculator::DesignedPlace(std::size_t i) const
{
    if (i < ControlLefts.size() && i < ControlTops.size() && i < ControlWidths.size() &&
        i < ControlHeights.size())
        return {double(ControlLefts[i]), double(ControlTops[i]), double(ControlWidths[i]),
                double(ControlHeights[i])};
    const auto& d = designed_[i];
    return {double(d[0]), double(d[1]), double(d[2]), double(d[3])};
}

void Calculator::SetZoom(bool zoom75)
{
    const ZoomWindowSize& size = zoom75 ? kZoom75 : kZoom100;
    const ReadoutZoom& readout = zoom75 ? kReadout75 : kReadout100;
    const QSize extra = FrameExtra();
    const bool wasVisible = isVisible();
    if (wasVisible)
        hide();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const ControlPlace designed = DesignedPlace(i);
        controls_[i]->setGeometry(PixelRectOf(zoom75 ? ZoomSmallPlace(designed) : designed));
    }
    const QRect r = Readout->geometry();
    Readout->setGeometry(PixelsOf(readout.left), r.y(), PixelsOf(readout.width), r.height());
    ZoomSmall->setChecked(zoom75);
    mnuPopup1Zoom75->setChecked(zoom75);
    ZoomLarge->setChecked(!zoom75);
    mnuPopup1Zoom100->setChecked(!zoom75);
    SetReadoutFont(Readout, readout);
    SetOuterSizeTwips(size.width, ShowKeys->isChecked() ? size.heightWithKeys : size.heightWithoutKeys,
                      extra);
    if (wasVisible)
        show();
}

void Calculator::ZoomSmall_Click()
{
    if (ZoomWidth() > kZoomWidthLimit)
        SetZoom(true);
    DockTape();
}

void Calculator::ZoomLarge_Click()
{
    if (ZoomWidth() < kZoomWidthLimit)
        SetZoom(false);
    DockTape();
}

void Calculator::ShowKeys_Click()
{
    // The controls stay; the keypad lies below the lower edge while the keys are hidden.
    const ShowKeysStep step = ShowKeysFor(ZoomWidth(), ZoomHeight(), ShowKeys->isChecked());
    SetOuterSizeTwips(ZoomWidth(), step.height, FrameExtra());
    ShowKeys->setChecked(step.checked);
    mnuPopup1ShowKeys->setChecked(step.checked);
}

void Calculator::mnuConverter_Click()
{
    ConverterWindow& converter = services_.converter;
    converter.Load();
    QWidget* window = converter.TopWindow();
    const bool visible = window ? window->isVisible() : mnuConverter->isChecked();
    if (visible) {
        converter.SetVisible(false);
        mnuConverter->setChecked(false);
        return;
    }
    const QScreen* s = screen();
    const double screenWidth = s ? common::PixelsToTwips(s->geometry().width()) : 0;
    const double left = ConverterLeftBeside(screenWidth, LeftTwips(), WidthTwips(), converter.Width());
    converter.MoveTo(left, TopTwips());
    converter.SetVisible(true);
    // A window shown for the first time may gain its frame round the place it was given.
    converter.MoveTo(left, TopTwips());
    mnuConverter->setChecked(true);
    if (window)
        SetTopmost(*window, true);
}

void Calculator::mnuColor_Click(int Index)
{
    // The dialog opens with red selected; a cancel changes nothing.
    const std::optional<std::uint32_t> chosen = services_.prompts.ChooseColor(255);
    if (!chosen)
        return;
    const std::uint32_t c = *chosen;
    const std::vector<MemoryForm*> memories =
        services_.memoryFrame ? services_.memoryFrame->MemoryWindows() : std::vector<MemoryForm*>();
    switch (Index) {
    case 0:
        SetCalcBackColor(c);
        Surface->repaint();
        break;
    case 1:
        SetReadoutBackColor(c);
        break;
    case 2:
        MemoryBackColor = c;
        for (MemoryForm* form : memories)
            form->SetBackColor(c);
        break;
    case 3:
        MemoryReadoutColor = c;
        for (MemoryForm* form : memories)
            form->SetReadoutColor(c);
        break;
    case 4:
        services_.converter.SetBackColor(c);
        ConverterBackColor = c;
        break;
    case 5:
        services_.converter.SetReadoutColor(c);
        ConverterReadoutColor = c;
        break;
    case 6:
        services_.converter.SetResultColor(c);
        ConverterResultColor = c;
        break;
    default:
        break;
    }
}

void Calculator::mnuAbout_Click()
{
    // The floating windows leave the always-on-top band while the box is open, so that
    // they do not hide it; the memory windows float in their frame.
    QWidget* tape = services_.tape.TopWindow();
    QWidget* converter = services_.converter.TopWindow();
    QWidget* frame = services_.memoryFrame;
    if (tape && tape->isVisible())
        SetTopmost(*tape, false);
    if (converter && converter->isVisible())
        SetTopmost(*converter, false);
    if (frame && frame->isVisible())
        SetTopmost(*frame, false);

    platform::QtProcessStarter qtStarter;
    platform::ProcessStarter& starter = services_.starter ? *services_.starter : qtStarter;
    dialogs::ShowAboutBox({kCalculatorTitle, kQuilloVersion[0], kQuilloVersion[1], kQuilloVersion[2]},
                          {services_.prompts, starter}, this);

    if (tape && tape->isVisible())
        SetTopmost(*tape, true);
    SetTopmost(*this, true);
    if (converter && converter->isVisible())
        SetTopmost(*converter, true);
    if (frame && frame->isVisible())
        SetTopmost(*frame, true);
}

} // namespace calculator
