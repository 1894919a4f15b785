// Commands of the calculator window's Display and Help menus: zoom, Show Keys, the
// converter, the colours and the About box.

#include <QEvent>
#include <QFont>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <functional>

#include "calculator/calculator_window.h"
#include "calculator/converter_window.h"
#include "calculator/key_widgets.h"
#include "calculator/memories.h"
#include "calculator/memory_form.h"
#include "calculator/memory_frame.h"
#include "calculator/window_place.h"
#include "calculator/zoom.h"
#include "common/twips.h"
#include "dialogs/about/frm_about.h"
#include "platform/captions.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/process.h"
#include "platform/prompts.h"

namespace calculator {
namespace {

QRect PixelRectOf(const ControlPlace& p)
{
    return QRect(PixelsOf(p.left), PixelsOf(p.top), PixelsOf(p.width), PixelsOf(p.height));
}

// The label's designed font, or the largest size below it in steps of a quarter point (6
// points at least) whose lines fit the label's height and `widest` its width.
void FitFont(QLabel& label, const QFont& designed, const QString& widest)
{
    QFont f = designed;
    const QRect room = label.contentsRect();
    for (double size = designed.pointSizeF(); size > 6; size -= 0.25) {
        f.setPointSizeF(size);
        const QSize need = QFontMetrics(f).size(0, widest);
        if (need.height() <= room.height() && need.width() <= room.width())
            break;
    }
    if (label.font() != f)
        label.setFont(f);
}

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
    const QMargins m = FrameMargins(*this).value_or(QMargins());
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

int Calculator::FittedWidth(int width, QSize frameExtra) const
{
    // The whole menu bar (no "»" overflow) and the whole caption, with its icon and the
    // minimise, maximise and close buttons.
    const int menu = menuBar()->sizeHint().width() + frameExtra.width();
    const int caption = platform::CaptionFitWidth(windowTitle(), 3, this);
    return std::max({width, menu, caption});
}

void Calculator::SetOuterSizeTwips(double width, double height)
{
    outerSize_ = std::pair(width, height);
    ApplyOuterSize();
    // The desktop's frame is known only once it has framed the window: size it again then,
    // so a window sized before it shows (a restart at 75 %) ends as one sized on screen.
    if (!IsFramed(*this))
        WhenFramed(*this, [this] { ApplyOuterSize(); });
}

void Calculator::ApplyOuterSize()
{
    if (!outerSize_)
        return;
    const QSize frameExtra = FrameExtra();
    // The keypad surface takes what the frame and the menu bar leave of the outer size. The
    // menu bar may take another line at the new width, so measure again once it is laid out.
    const int width = PixelsOf(outerSize_->first);
    const QSize target(FittedWidth(width, frameExtra), PixelsOf(outerSize_->second));
    // A window made wider for its menu bar and caption keeps its keys in the middle.
    const int offset = (target.width() - width) / 2;
    if (offset != contentOffset_) {
        contentOffset_ = offset;
        PlaceControls(ZoomWidth() <= kZoomWidthLimit);
    }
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
    const bool wasVisible = isVisible();
    if (wasVisible)
        hide();
    PlaceControls(zoom75);
    ZoomSmall->setChecked(zoom75);
    mnuPopup1Zoom75->setChecked(zoom75);
    ZoomLarge->setChecked(!zoom75);
    mnuPopup1Zoom100->setChecked(!zoom75);
    SetReadoutFont(Readout, readout);
    readoutFont_ = Readout->font();
    FitReadoutFont();
    SetOuterSizeTwips(size.width, ShowKeys->isChecked() ? size.heightWithKeys : size.heightWithoutKeys);
    if (wasVisible)
        show();
}

void Calculator::PlaceControls(bool zoom75)
{
    const ReadoutZoom& readout = zoom75 ? kReadout75 : kReadout100;
    const QPoint shift(contentOffset_, 0);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const ControlPlace designed = DesignedPlace(i);
        controls_[i]->setGeometry(PixelRectOf(zoom75 ? ZoomSmallPlace(designed) : designed).translated(shift));
    }
    const QRect r = Readout->geometry();
    Readout->setGeometry(PixelsOf(readout.left) + shift.x(), r.y(), PixelsOf(readout.width), r.height());
    // The prompt line and the operation sign keep their font where it fits; at 75 % their
    // boxes are too low for it and it shrinks until it fits.
    FitFont(*Label1, labelFont_, QStringLiteral("Enter"));
    FitFont(*ActionLabel, actionFont_, QStringLiteral("Sqt"));
}

// A text that fits keeps the zoom's font; a wider one shrinks to 6 points at the least.
void Calculator::FitReadoutFont()
{
    FitTextWidth(*Readout, readoutFont_, 6);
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
    SetOuterSizeTwips(ZoomWidth(), step.height);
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
    // Placed before it shows: the desktop puts its frame there when it maps it.
    converter.MoveTo(left, TopTwips());
    converter.SetVisible(true);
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
    const std::string helpPage =
        services_.help ? platform::JoinPath(services_.help->folder(), "index.html") : std::string();
    dialogs::ShowAboutBox({kCalculatorTitle, kQuilloVersion[0], kQuilloVersion[1], kQuilloVersion[2], helpPage},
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
