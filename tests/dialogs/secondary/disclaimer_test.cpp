// The disclaimer: its texts and layout, the check box writing the flag at once, and the ways
// to close it.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "dialogs/frm_disclaimer.h"
#include "platform/settings_store.h"

namespace {

using dialogs::frmDisclaimer;

// Runs the disclaimer window against a settings store held in memory and reads the stored flag
// back after each step. The test framework builds a new fixture for each test, so the store starts
// without the flag, and Flag() then returns "absent", which keeps "nothing written" apart from a
// stored "0". Two tests build the window directly and click its controls; the last goes through
// ShowDisclaimer and drives the modal window from a timer.
class Disclaimer : public ::testing::Test {
protected:
    std::string Flag() const { return settings.GetSetting("Sparvik", "Settings", "ShowDisclaimer", "absent"); }
    platform::MemorySettingsStore settings;
};

TEST_F(Disclaimer, TextsAndLayout)
{
    frmDisclaimer window(settings);
    EXPECT_EQ(window.windowTitle(), "");
    EXPECT_EQ(window.Label1->text(), "DISCLAIMER");
    EXPECT_TRUE(window.Label1->font().bold());
    EXPECT_EQ(window.lblTipText->text().toStdString(),
              "Sparvik is designed to perform dimensional calculations for many types of roofs. It "
              "does not perform any load bearing or other structural calculations.\n\nYou are solely "
              "responsible for ensuring that your designs are structurally sound and meet all "
              "applicable building codes, laws, etc.");
    // The text itself holds the empty line as two CR LF pairs.
    EXPECT_NE(std::string(dialogs::kDisclaimerText).find("structural calculations.\r\n\r\nYou are solely"),
              std::string::npos);
    EXPECT_EQ(window.chkLoadTipsAtStartup->text(), "&Don't show this screen again");
    EXPECT_FALSE(window.chkLoadTipsAtStartup->isChecked());
    EXPECT_TRUE(window.cmdOK->isDefault());
    EXPECT_EQ(window.size(), QSize(361, 219));
    EXPECT_EQ(window.Picture1->geometry(), QRect(8, 8, 249, 181));
    EXPECT_EQ(window.cmdOK->geometry(), QRect(272, 164, 81, 25));
    // The box must be at least as wide as its size hint, or the caption could be cut off.
    EXPECT_GE(window.chkLoadTipsAtStartup->width(), window.chkLoadTipsAtStartup->sizeHint().width());
    // Opening writes nothing.
    EXPECT_EQ(Flag(), "absent");
}

TEST_F(Disclaimer, CheckBoxWritesItsStateAtOnce)
{
    frmDisclaimer window(settings);
    window.chkLoadTipsAtStartup->click();
    EXPECT_EQ(Flag(), "1");
    window.chkLoadTipsAtStartup->click();
    // Clearing the box stores "0" and does not remove the entry.
    EXPECT_EQ(Flag(), "0");
    window.cmdOK->click();
    EXPECT_EQ(Flag(), "0"); // closing writes nothing more
}

TEST_F(Disclaimer, EnterEscapeAndOkCloseTheModalWindow)
{
    // The 0 is no key: it stands for a click on the OK button.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape), 0}) {
        bool closedBy = false;
        // ShowDisclaimer blocks until the window closes, so the input is queued beforehand and
        // runs inside the modal event loop. Capturing locals by reference works because they
        // outlive that call.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<frmDisclaimer*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            if (key)
                QTest::keyClick(window, static_cast<Qt::Key>(key));
            else
                window->cmdOK->click();
            // Recorded before the fallback below, which closes a window that ignored the input.
            // The test then fails on closedBy and does not hang in the modal loop.
            closedBy = !window->isVisible();
            if (window->isVisible())
                window->done(0);
        });
        dialogs::ShowDisclaimer(settings);
        EXPECT_TRUE(closedBy) << key;
    }
}

} // namespace
