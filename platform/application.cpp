/*
 * Sorts events by type as they are delivered and holds an Action open around those that come from
 * the user; timers, paints and the rest pass straight through.
 */
#include "platform/application.h"

#include <QEvent>

#include "platform/step_runner.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::IsUserEvent(int type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Close:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (!event || !IsUserEvent(event->type()))
        return QApplication::notify(receiver, event);
    // It must be a named local, so that it lasts until the nested notify has run every handler.
    const Action action;
    return QApplication::notify(receiver, event);
}

} // namespace platform
