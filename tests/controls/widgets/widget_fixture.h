#pragma once
// A shown, active window with a field and a plain box after it in the tab order, so that
// the focus can enter and leave the field as a user moves it.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "controls/mzr_text.h"

namespace widgets_test {

class FieldWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        // The plain box comes first in the tab order, so that it takes the window's first
        // focus and Tab from the field wraps round to it.
        next = new QLineEdit(window.get());
        next->setGeometry(10, 80, 150, 24);
        field = new controls::MzrText(window.get());
        field->setGeometry(10, 10, 150, 30);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(next->hasFocus());
    }

    void TearDown() override { window.reset(); }

    QLineEdit* Box() const { return field->hWnd(); }

    // The user clicks into the field's box (keyboard focus, as Tab gives it).
    void Enter() const
    {
        field->SetFocus();
        ASSERT_TRUE(Box()->hasFocus());
    }
    void Type(const QString& text) const { QTest::keyClicks(Box(), text); }
    // The user leaves the field with Tab.
    void Leave() const
    {
        QTest::keyClick(Box(), Qt::Key_Tab);
        ASSERT_TRUE(next->hasFocus());
    }

    std::unique_ptr<QWidget> window;
    controls::MzrText* field = nullptr;
    QLineEdit* next = nullptr;
};

} // namespace widgets_test
