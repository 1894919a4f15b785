#pragma once
// A shown, active window with a two-value combo and a plain box after it in the tab order,
// and a recorder of the combo's events in the order they are raised.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStringList>
#include <QToolButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "controls/lwcombo.h"
#include "controls/lwcombo_list.h"

namespace widgets_test {

class ComboWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 420, 300);
        combo = new controls::LWCombo(window.get());
        combo->setGeometry(10, 10, 300, 30);
        next = new QLineEdit(window.get());
        next->setGeometry(10, 250, 150, 24);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Record();
    }

    void TearDown() override { window.reset(); }

    // Every event but Resize and Paint (which follow layout and painting, not the user).
    void Record()
    {
        using controls::LWCombo;
        Log(&LWCombo::ButtonClick, "ButtonClick");
        Log(&LWCombo::Click, "Click");
        Log(&LWCombo::DblClick, "DblClick");
        Log(&LWCombo::LeftChange, "LeftChange");
        Log(&LWCombo::RightChange, "RightChange");
        Log(&LWCombo::Scroll, "Scroll");
        QObject::connect(combo, &LWCombo::KeyDown, combo, [this](int& code, int&) {
            events << QStringLiteral("KeyDown %1").arg(code);
        });
        QObject::connect(combo, &LWCombo::KeyPress, combo, [this](int& code) {
            events << QStringLiteral("KeyPress %1").arg(code);
        });
        QObject::connect(combo, &LWCombo::MouseMove, combo, [this](int&, int&, float&, float&) {
            if (recordMoves)
                events << QStringLiteral("MouseMove");
        });
        QObject::connect(combo, &LWCombo::LeftChange, combo,
                         [this] { leftTexts << combo->LeftText(); });
        QObject::connect(combo, &LWCombo::RightChange, combo,
                         [this] { rightTexts << combo->RightText(); });
    }

    void Log(void (controls::LWCombo::*signal)(), const char* name)
    {
        QObject::connect(combo, signal, combo, [this, name] { events << QString::fromLatin1(name); });
    }

    // The host's way of filling a list: Clear, RemoveItem 0, one AddItem per record.
    void Fill(std::initializer_list<const char*> records)
    {
        combo->Clear();
        combo->RemoveItem(0);
        for (const char* record : records)
            combo->AddItem(QString::fromUtf8(record));
    }

    void ClearEvents()
    {
        events.clear();
        leftTexts.clear();
        rightTexts.clear();
    }

    controls::LWComboList* List() const { return combo->DropList(); }
    int RowHeight() const { return List()->RowHeight(); }

    // The mouse over the open list, `y` pixels below the top of its rows.
    void Hover(int y, Qt::MouseButtons buttons = Qt::NoButton) const
    {
        Send(QEvent::MouseMove, y, Qt::NoButton, buttons);
    }
    void Press(int y) const { Send(QEvent::MouseButtonPress, y, Qt::LeftButton, Qt::LeftButton); }
    void Release(int y) const { Send(QEvent::MouseButtonRelease, y, Qt::LeftButton, Qt::NoButton); }
    // The middle of row `row` counted from the top visible row.
    int RowY(int row) const { return row * RowHeight() + RowHeight() / 2; }

    // Places the combo's top left corner at `y` pixels from the top of the screen.
    void PlaceComboAt(int y) const
    {
        const int shift = y - combo->mapToGlobal(QPoint(0, 0)).y();
        window->move(window->x(), window->y() + shift);
        QCoreApplication::processEvents();
        ASSERT_EQ(combo->mapToGlobal(QPoint(0, 0)).y(), y);
    }

    std::unique_ptr<QWidget> window;
    controls::LWCombo* combo = nullptr;
    QLineEdit* next = nullptr;
    QStringList events;
    QStringList leftTexts;  // the left box's text at each LeftChange
    QStringList rightTexts; // the right box's text at each RightChange
    bool recordMoves = false;

private:
    void Send(QEvent::Type type, int y, Qt::MouseButton button, Qt::MouseButtons buttons) const
    {
        QWidget* viewport = List()->viewport();
        const QPointF local(10, y);
        QMouseEvent event(type, local, viewport->mapToGlobal(local), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
};

// The combo's events as ComboWindow records them, by their short names in the tests.
namespace combo_events {
inline const QString L = QStringLiteral("LeftChange");
inline const QString R = QStringLiteral("RightChange");
inline const QString C = QStringLiteral("Click");
inline const QString B = QStringLiteral("ButtonClick");
inline const QString M = QStringLiteral("MouseMove");
inline const QString Down = QStringLiteral("KeyDown 40");
inline const QString Up = QStringLiteral("KeyDown 38");
} // namespace combo_events

} // namespace widgets_test
