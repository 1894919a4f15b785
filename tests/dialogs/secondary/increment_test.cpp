// The increment dialog: the step of the unit system in force, in inches in imperial mode and
// in millimetres in metric mode; entries that change nothing; the buttons and keys.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "controls/mzr_text.h"
#include "dialogs/frm_increment.h"
#include "platform/prompts.h"

namespace {

using dialogs::frmIncrement;

struct Steps {
    float imperial = 0.25f;
    float metric = 0.25f;
};

// Types `entry` into a fresh dialog and presses the button `index`.
Steps Enter(int16_t slopeDenominator, Steps start, const char* entry, int index = 0)
{
    frmIncrement dialog({slopeDenominator, start.imperial, start.metric});
    dialog.FtIncrement->SetText(QString::fromUtf8(entry));
    dialog.Command1[static_cast<std::size_t>(index)]->click();
    return start;
}

TEST(Increment, TextsAndLayout)
{
    Steps s;
    frmIncrement dialog({12, s.imperial, s.metric});
    EXPECT_EQ(dialog.windowTitle(), "");
    EXPECT_EQ(dialog.Label1->text(), "Enter a new increment amount:");
    EXPECT_EQ(dialog.Command1[0]->text(), "OK");
    EXPECT_EQ(dialog.Command1[1]->text(), "Cancel");
    EXPECT_TRUE(dialog.Command1[0]->isDefault());
    // 2775 x 1485 twips: 185 x 99 pixels; the field at (150, 510) 2445 wide.
    EXPECT_EQ(dialog.size(), QSize(185, 99));
    EXPECT_EQ(dialog.FtIncrement->geometry().topLeft(), QPoint(10, 34));
    EXPECT_EQ(dialog.Command1[1]->geometry(), QRect(100, 64, 73, 25));
    EXPECT_GE(dialog.Label1->width(), dialog.Label1->sizeHint().width());
}

TEST(Increment, ImperialModeEditsTheInchStepInFeetAndInches)
{
    Steps s;
    frmIncrement dialog({12, s.imperial, s.metric});
    EXPECT_EQ(dialog.FtIncrement->Text(), "1/4\"");
    EXPECT_EQ(dialog.FtIncrement->Units(), controls::FractMezur);
    EXPECT_EQ(dialog.FtIncrement->BaseUnits(), controls::InchBase);
    EXPECT_EQ(dialog.FtIncrement->FractionalValue(), 16);

    struct Case {
        const char* entry;
        float stored;
    };
    // Inches in, inches stored; 0.1 is stored as the Single nearest to it.
    const Case cases[] = {{"1/8", 0.125f}, {"1\"", 1.0f}, {"1'", 12.0f}, {"0.1", 0.1f}, {"25mm", static_cast<float>(25.0 / 25.4)}};
    for (const Case& c : cases) {
        const Steps after = Enter(12, Steps{0.25f, 7.0f}, c.entry);
        EXPECT_EQ(after.imperial, c.stored) << c.entry;
        EXPECT_EQ(after.metric, 7.0f) << c.entry;
    }
}

// The metric step is millimetres: the field reads and shows millimetres, so a length typed
// with a unit mark is turned into millimetres (it was stored as inches: "1'" gave 12).
TEST(Increment, MetricModeEditsTheMillimetreStepInMillimetres)
{
    Steps s{0.25f, 10.0f};
    frmIncrement dialog({1000, s.imperial, s.metric});
    EXPECT_EQ(dialog.FtIncrement->Units(), controls::Millimeters);
    EXPECT_EQ(dialog.FtIncrement->BaseUnits(), controls::MillimeterBase);
    EXPECT_EQ(dialog.FtIncrement->Value(), 10.0);
    EXPECT_EQ(dialog.FtIncrement->Text(), "10 mm");

    struct Case {
        const char* entry;
        float stored;
    };
    const Case cases[] = {{"10", 10.0f}, {"1'", 304.8f}, {"1\"", 25.4f}, {"2.5cm", 25.0f}, {"25mm", 25.0f}, {"1.5", 1.5f}};
    for (const Case& c : cases) {
        const Steps after = Enter(1000, Steps{0.25f, 7.0f}, c.entry);
        EXPECT_EQ(after.metric, c.stored) << c.entry;
        EXPECT_EQ(after.imperial, 0.25f) << c.entry;
    }
}

// A step finer than the panel's fields show is rounded away by the field it steps: 0.25 mm
// added to 4030 in a whole-millimetre field shows 4030 again, and the spin buttons did
// nothing. Such a step is refused with a message, the step in use shown again and the dialog
// left open for another; 1 mm and 1/16" are the finest steps the fields show.
TEST(Increment, AStepFinerThanTheFieldsShowIsRefused)
{
    struct Case {
        int16_t denominator;
        const char* entry;
        float stored; // 0: refused
    };
    const Case cases[] = {
        {1000, "0.1", 0}, {1000, "0.25", 0}, {1000, "0.9 mm", 0}, {1000, "1", 1.0f}, {1000, "2.5", 2.5f},
        {12, "1/32", 0},  {12, "0.05", 0},   {12, "1/16", 0.0625f}, {12, "0.1", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.denominator == 12 ? " in" : " mm"));
        platform::RecordingPrompts prompts;
        Steps s{0.25f, 10.0f};
        frmIncrement dialog({c.denominator, s.imperial, s.metric, &prompts});
        bool closed = false;
        QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
        dialog.FtIncrement->SetText(QString::fromUtf8(c.entry));
        dialog.Command1[0]->click();
        const bool imperial = c.denominator == 12;
        if (c.stored > 0) {
            EXPECT_EQ(imperial ? s.imperial : s.metric, c.stored);
            EXPECT_TRUE(prompts.Messages().empty());
            EXPECT_TRUE(closed);
            continue;
        }
        EXPECT_EQ(s.imperial, 0.25f);
        EXPECT_EQ(s.metric, 10.0f);
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].text, dialogs::StepTooFineText(c.denominator));
        EXPECT_FALSE(closed);
        EXPECT_EQ(dialog.FtIncrement->Value(), imperial ? 0.25 : 10.0);
    }
}

TEST(Increment, NothingChangesForZeroNegativeUnreadableOrCancel)
{
    for (int16_t denominator : {int16_t{12}, int16_t{1000}}) {
        for (const char* entry : {"0", "-1", "abc", ""}) {
            const Steps after = Enter(denominator, Steps{0.5f, 5.0f}, entry);
            EXPECT_EQ(after.imperial, 0.5f) << entry;
            EXPECT_EQ(after.metric, 5.0f) << entry;
        }
        const Steps cancelled = Enter(denominator, Steps{0.5f, 5.0f}, "2", 1);
        EXPECT_EQ(cancelled.imperial, 0.5f);
        EXPECT_EQ(cancelled.metric, 5.0f);
    }
}

TEST(Increment, EnterPressesOkAndEscapeDoesNothing)
{
    Steps s;
    bool openAfterEscape = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmIncrement*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->FtIncrement->SetText(QStringLiteral("1/2"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        openAfterEscape = dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->done(0);
    });
    dialogs::ShowIncrement({12, s.imperial, s.metric}, nullptr);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(s.imperial, 0.5f);
}

} // namespace
