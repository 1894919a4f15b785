#include "calculator/window_place.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace calculator {

namespace {

constexpr const char* kKeeperName = "sparvikOuterPlace";
// How long a place given stands against a different one seen, before the desktop's answer
// is taken as final (it may keep a window on screen, for one).
constexpr qint64 kAnswerMs = 1000;
// When to look again whether the desktop has put a window where it was given.
constexpr int kCheckMs = 150;

// The frames last seen round windows of each kind: the first guess for a window of that kind
// that the desktop has not framed yet.
std::map<int, QMargins>& FramesByKind()
{
    static std::map<int, QMargins> frames;
    return frames;
}

// The outer rectangle as the desktop shows it now. The frame is asked of the window afresh:
// a widget brings its own frame geometry up to date only when it is moved or resized, and a
// desktop that frames a window already shown (one that started after it) need do neither.
QRect FrameRect(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle)
        return window.frameGeometry();
    const QMargins m = handle->frameMargins();
    const QRect g = window.geometry();
    return QRect(g.topLeft() - QPoint(m.left(), m.top()), g.size().grownBy(m));
}

int KindOf(const QWidget& window)
{
    const Qt::WindowFlags decoration = Qt::WindowType_Mask | Qt::CustomizeWindowHint |
                                       Qt::WindowTitleHint | Qt::FramelessWindowHint;
    return static_cast<int>((window.windowFlags() & decoration).toInt());
}

class OuterPlaceKeeper final : public QObject {
public:
    explicit OuterPlaceKeeper(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QString::fromLatin1(kKeeperName));
        window.installEventFilter(this);
    }

    // Shown and framed: Qt sets WA_Mapped once the desktop has mapped the window, which it
    // does after adding the frame.
    bool OnScreen() const { return window_.isVisible() && window_.testAttribute(Qt::WA_Mapped); }

    // Takes in what the desktop shows. The desktop answers a move some time later and may
    // first report older places; until it shows the corner given, the corner given stands.
    void Observe()
    {
        if (!OnScreen())
            return;
        const QRect f = FrameRect(window_);
        const QRect g = window_.geometry();
        const QMargins seen(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
        if (margins && *margins != seen) {
            // The frame changed round the shown window (a desktop that came after it showed):
            // the place it stood in stands, given again with the new frame.
            frameChanged = true;
            if (outer && !pending && Normal())
                pending = *outer;
            PostRunPending();
        }
        margins = seen;
        FramesByKind()[KindOf(window_)] = *margins;
        if (pending)
            return; // framed before the frame was known: placed again shortly
        if (given) {
            if (f.topLeft() != *given && givenSince.elapsed() < kAnswerMs)
                return;
            given.reset();
        }
        outer = f;
    }

    bool Settled() const { return OnScreen() && !pending && !given && !frameChanged; }

    bool Normal() const
    {
        return !(window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    bool Checking() const { return checkScheduled_; }

    // The frame as last seen, or as last seen round a window of the same kind.
    QMargins Frame() const
    {
        if (margins)
            return *margins;
        const auto it = FramesByKind().find(KindOf(window_));
        return it != FramesByKind().end() ? it->second : QMargins();
    }

    void Gave(const QRect& place)
    {
        if (!given || *given != place.topLeft())
            insisted_ = 0;
        outer = place;
        given = place.topLeft();
        givenSince.start();
    }

    std::optional<QRect> outer;     // the place last given or seen
    std::optional<QMargins> margins; // the frame as last seen on screen
    std::optional<QRect> pending;   // given before the frame was known: to give again
    std::optional<QPoint> given;    // a corner given and not yet seen on screen
    bool sentUnframed = false;       // moved or sized while shown and not yet framed
    bool frameChanged = false;       // the frame round the shown window changed: size again
    QElapsedTimer givenSince;
    std::vector<std::function<void()>> whenFramed;
    std::vector<std::function<void()>> onFrameChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == handle_ && watched != nullptr) {
            // The desktop showed the native window: the widget may hear of it by no event of
            // its own (a shown window whose picture is still good is not painted again).
            if (event->type() == QEvent::Expose)
                PostRunPending();
            return false;
        }
        if (watched != &window_)
            return false;
        WatchHandle();
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            if (!OnScreen())
                break;
            Observe();
            // Before the window's own handler sees the event; not from inside a paint, where
            // the work waits for the event loop's next turn.
            if (event->type() != QEvent::Paint) {
                RunPending();
                if (event->type() == QEvent::Move)
                    Insist();
            } else if (pending || frameChanged || !whenFramed.empty()) {
                PostRunPending();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // What is pending runs at the event loop's next turn (not from inside a paint, nor from
    // a caller that only asked where the window is).
    void PostRunPending()
    {
        if (posted_)
            return;
        posted_ = true;
        QMetaObject::invokeMethod(this, [this] {
            posted_ = false;
            if (!OnScreen())
                return;
            Observe();
            RunPending();
        }, Qt::QueuedConnection);
    }

    // Watches the native window the widget has now (a change of flags gives it a new one).
    void WatchHandle()
    {
        QWindow* handle = window_.windowHandle();
        if (handle == handle_)
            return;
        if (handle_)
            handle_->removeEventFilter(this);
        handle_ = handle;
        if (handle)
            handle->installEventFilter(this);
    }

    // A request of ours that reached the desktop late (after it had hidden or framed the
    // window) may leave the window one frame away from the place given: give it again, twice
    // at most, while the place given still stands.
    void Insist()
    {
        if (!OnScreen() || pending || !given || FrameRect(window_).topLeft() == *given ||
            givenSince.elapsed() >= kAnswerMs || insisted_ >= 2)
            return;
        ++insisted_;
        SetOuterRect(window_, QRect(*given, FrameRect(window_).size()));
    }

public:
    // Looks again a moment after a place was given: the desktop may have settled the window
    // elsewhere without a move that the window would hear of.
    void CheckSoon()
    {
        if (checkScheduled_)
            return;
        checkScheduled_ = true;
        QTimer::singleShot(kCheckMs, this, [this] {
            checkScheduled_ = false;
            if (!OnScreen())
                return; // placed again when it shows
            Observe();
            RunPending();
            Insist();
            if ((pending || given) && insisted_ < 2)
                CheckSoon();
        });
    }

private:

    void RunPending()
    {
        if (pending) {
            const QRect place = *pending;
            pending.reset();
            PlaceAgain(place);
        }
        if (!whenFramed.empty()) {
            std::vector<std::function<void()>> run;
            run.swap(whenFramed);
            for (auto& fn : run)
                fn();
        }
        if (frameChanged) {
            frameChanged = false;
            const std::vector<std::function<void()>> run = onFrameChange;
            for (const auto& fn : run)
                fn();
        }
    }

    // The window was moved and sized while the desktop was still framing it: some of those
    // requests may reach the desktop only now, read as the inner corner's place. One request
    // after them puts the frame where it belongs, even where Qt believes it already is there.
    void PlaceAgain(const QRect& place)
    {
        const QMargins m = Frame();
        const QRect target(place.topLeft() + QPoint(m.left(), m.top()),
                           QSize(std::max(1, place.width() - m.left() - m.right()),
                                 std::max(1, place.height() - m.top() - m.bottom())));
        if (sentUnframed && !m.isNull() && target == window_.geometry())
            window_.setGeometry(target.translated(1, 0));
        sentUnframed = false;
        SetOuterRect(window_, place);
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
    bool posted_ = false;
    bool checkScheduled_ = false;
    int insisted_ = 0;
};

OuterPlaceKeeper* Find(const QWidget& window)
{
    return static_cast<OuterPlaceKeeper*>(
        window.findChild<QObject*>(QString::fromLatin1(kKeeperName), Qt::FindDirectChildrenOnly));
}

OuterPlaceKeeper& Keeper(QWidget& window)
{
    if (OuterPlaceKeeper* k = Find(window))
        return *k;
    return *new OuterPlaceKeeper(window);
}

} // namespace

void KeepOuterPlace(QWidget& window)
{
    Keeper(window);
}

QRect OuterRect(const QWidget& window)
{
    OuterPlaceKeeper* k = Find(window);
    if (!k)
        return FrameRect(window);
    k->Observe();
    if (k->Settled())
        return FrameRect(window);
    // Hidden, or not yet where it was put: the size the window has now with the frame round
    // it, at the place it was last put or seen.
    const QSize size = window.size().grownBy(k->Frame());
    return QRect(k->outer ? k->outer->topLeft() : FrameRect(window).topLeft(), size);
}

std::optional<QMargins> FrameMargins(const QWidget& window)
{
    OuterPlaceKeeper* k = Find(window);
    if (!k)
        return std::nullopt;
    k->Observe();
    return k->margins;
}

void SetOuterRect(QWidget& window, const QRect& outer)
{
    OuterPlaceKeeper& k = Keeper(window);
    k.Observe();
    k.pending.reset(); // this place stands, not one given before
    k.Gave(outer);
    const QMargins m = k.Frame();
    const QSize inner(std::max(1, outer.width() - m.left() - m.right()),
                      std::max(1, outer.height() - m.top() - m.bottom()));
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        if (k.margins) {
            // A window framed before, given a new native one (a change of flags): its inner
            // rectangle by the frame it had. A move would go by the frame Qt knows of, which
            // is none until the desktop has framed the new one.
            window.setGeometry(QRect(outer.topLeft() + QPoint(m.left(), m.top()), inner));
            return;
        }
        // No native window yet: a move now tells the desktop where the frame's corner goes.
        if (window.size() != inner)
            window.resize(inner);
        window.move(outer.topLeft());
        k.pending = outer; // the size once the frame is known
        return;
    }
    // Once there is a native window, Qt places its inner rectangle. Where the desktop shows
    // the window elsewhere than Qt believes it to be (a request of ours reached the desktop
    // after it had hidden the window), Qt would send nothing: make it send the place again.
    const QRect target(outer.topLeft() + QPoint(m.left(), m.top()), inner);
    const QWindow* handle = window.windowHandle();
    if (!m.isNull() && handle && handle->geometry() == target && k.OnScreen() &&
        FrameRect(window).topLeft() != outer.topLeft())
        window.setGeometry(target.translated(1, 0));
    const bool unframed = window.isVisible() && !k.OnScreen();
    if (target != window.geometry()) {
        window.setGeometry(target);
        k.sentUnframed = k.sentUnframed || unframed;
    }
    if (!k.margins || unframed)
        k.pending = outer;
    k.CheckSoon();
}

bool IsPlaced(const QWidget& window)
{
    OuterPlaceKeeper* k = Find(window);
    if (!k)
        return IsFramed(window);
    k->Observe();
    return k->Settled() && !k->Checking();
}

bool IsFramed(const QWidget& window)
{
    const OuterPlaceKeeper* k = Find(window);
    return k ? k->OnScreen() : window.isVisible() && window.testAttribute(Qt::WA_Mapped);
}

void ForgetFramesSeen()
{
    FramesByKind().clear();
}

void OnFrameChange(QWidget& window, std::function<void()> fn)
{
    Keeper(window).onFrameChange.push_back(std::move(fn));
}

void WhenFramed(QWidget& window, std::function<void()> fn)
{
    OuterPlaceKeeper& k = Keeper(window);
    if (k.OnScreen()) {
        fn();
        return;
    }
    k.whenFramed.push_back(std::move(fn));
}

} // namespace calculator
