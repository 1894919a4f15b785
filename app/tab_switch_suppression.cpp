#include "app/tab_switch_suppression.h"

#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "document/document_state.h"

namespace app {

namespace {

// The number of the command that ran last, kept on the window: a clearing arranged by an
// earlier command gives way to a later one.
constexpr const char* kGeneration = "sparvikSuppressionCommand";

int Generation(const QWidget& window)
{
    return window.property(kGeneration).toInt();
}

void Clear(QWidget& window, document::DocumentState& state, int generation)
{
    if (Generation(window) == generation)
        state.m_SuppressTabSwitch = 0;
}

// Waits for the window's next activation, then clears after the focus that comes with it.
class ClearOnActivation final : public QObject {
public:
    ClearOnActivation(QWidget& window, document::DocumentState& state, int generation)
        : QObject(&window), window_(window), state_(state), generation_(generation)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::WindowActivate) {
            window_.removeEventFilter(this);
            QWidget* window = &window_;
            document::DocumentState* state = &state_;
            const int generation = generation_;
            QTimer::singleShot(0, window, [window, state, generation] { Clear(*window, *state, generation); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    document::DocumentState& state_;
    int generation_;
};

} // namespace

TabSwitchSuppression::TabSwitchSuppression(QWidget& window, document::DocumentState& state)
    : window_(window), state_(state)
{
    window_.setProperty(kGeneration, Generation(window_) + 1);
}

TabSwitchSuppression::~TabSwitchSuppression()
{
    // After the events already queued (the focus coming back from the command's dialogs).
    QWidget* window = &window_;
    document::DocumentState* state = &state_;
    const int generation = Generation(window_);
    QTimer::singleShot(0, window, [window, state, generation] {
        if (Generation(*window) != generation)
            return;
        if (window->isActiveWindow())
            Clear(*window, *state, generation);
        else
            new ClearOnActivation(*window, *state, generation);
    });
}

void TabSwitchSuppression::Set()
{
    state_.m_SuppressTabSwitch = 1;
}

} // namespace app
