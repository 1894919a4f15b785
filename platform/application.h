#pragma once
// The main program's QApplication: every event a person gives (a key, a click, the wheel, a
// shortcut, the focus moved, a window closed) is delivered inside one platform::Action, so
// whatever it sets off, through however many controls' events (a key's KeyDown, KeyPress
// and the LostFocus of the box it leaves), shows one message at most.

#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Whether an event of this type is one a person gives.
    static bool IsUserEvent(int type);
};

} // namespace platform
