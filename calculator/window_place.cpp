#include "calculator/window_place.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace calculator {

namespace {

constexpr const char* kKeeperName = "sparvikOuterPlace";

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

    void Observe()
    {
        if (!OnScreen())
            return;
        const QRect f = window_.frameGeometry();
        const QRect g = window_.geometry();
        margins = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                           f.bottom() - g.bottom());
        outer = f;
    }

    std::optional<QRect> outer;
    std::optional<QMargins> margins;
    std::optional<QRect> pending;
    std::vector<std::function<void()>> whenFramed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        // A size the program gives a window that is not on screen holds when it shows.
        if (event->type() == QEvent::Resize && !OnScreen() && outer) {
            const QMargins m = margins.value_or(QMargins());
            outer->setSize(window_.size().grownBy(m));
        }
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            if (OnScreen()) {
                Observe();
                // Not from inside a paint: the work waits for the event loop's next turn.
                if (event->type() != QEvent::Paint)
                    RunPending();
                else if ((pending || !whenFramed.empty()) && !posted_) {
                    posted_ = true;
                    QMetaObject::invokeMethod(this, [this] {
                        posted_ = false;
                        if (OnScreen())
                            RunPending();
                    }, Qt::QueuedConnection);
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void RunPending()
    {
        if (pending) {
            const QRect place = *pending;
            pending.reset();
            SetOuterRect(window_, place);
        }
        if (!whenFramed.empty()) {
            std::vector<std::function<void()>> run;
            run.swap(whenFramed);
            for (auto& fn : run)
                fn();
        }
    }

    QWidget& window_;
    bool posted_ = false;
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
        return window.frameGeometry();
    if (k->OnScreen()) {
        k->Observe();
        return window.frameGeometry();
    }
    return k->outer ? *k->outer : window.frameGeometry();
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
    k.outer = outer;
    const QMargins m = k.margins.value_or(QMargins());
    const QSize inner(std::max(1, outer.width() - m.left() - m.right()),
                      std::max(1, outer.height() - m.top() - m.bottom()));
    if (!window.testAttribute(Qt::WA_WState_Created)) {
        // No native window yet: a move now tells the desktop where the frame's corner goes.
        if (window.size() != inner)
            window.resize(inner);
        window.move(outer.topLeft());
        if (!k.margins)
            k.pending = outer; // the size once the frame is known
        return;
    }
    const QRect target(outer.topLeft() + QPoint(m.left(), m.top()), inner);
    if (target != window.geometry())
        window.setGeometry(target);
    if (!k.margins || (window.isVisible() && !k.OnScreen()))
        k.pending = outer;
}

bool IsFramed(const QWidget& window)
{
    const OuterPlaceKeeper* k = Find(window);
    return k ? k->OnScreen() : window.isVisible() && window.testAttribute(Qt::WA_Mapped);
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
