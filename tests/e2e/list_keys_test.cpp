// The degree list as a keyboard drives it: the keys go to the list itself (its line edit's
// focus proxy), not to the line edit, and an angle typed and taken with Enter is the roof's.
#include <QAbstractItemView>

#include "app/menu_table.h"

#include "window_driver.h"

// A namespace of its own: the unity build joins this file's helpers with those of the other
// end-to-end files.
namespace e2e_test::list_keys {
namespace {

class ListKeys : public WindowDriver {
protected:
    // The list given the focus as Tab gives it, its text selected, ready to be typed over.
    void FocusList(input::ComboBox& list)
    {
        list.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(list.hasFocus());
        list.lineEdit()->selectAll();
    }
    static void Press(QWidget* at, Qt::Key key)
    {
        QTest::keyClick(at, key);
        QApplication::processEvents();
    }
};

// The rise of an angle over the run of the unit system, worked out by hand:
// tan 37.5 = (1 - cos 75) / sin 75 = 0.7412 / 0.9659 = 0.767327 (12 tan 37.5 = 9.20792,
// 1000 tan 37.5 = 767.327); tan 26.5651 = 0.5 (atan 0.5 = 26.56505); tan 30 = 1 / sqrt 3 =
// 0.57735; tan 31 = (tan 30 + tan 1) / (1 - tan 30 tan 1) = 0.59481 / 0.98992 = 0.600861.
TEST_F(ListKeys, AnAngleTypedAtTheDegreeListIsTakenWithEnterOrTab)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        StartIn(metric);
        prompts.Clear();
        ChooseRoof("Common Gable");
        window->RunCommand(kSettingsDegrees);
        input::ComboBox& degrees = Panel().cboDegrees(0);
        const double d = metric ? 1000 : 12;
        const auto expectAngle = [&](double angle, double tangent, const char* shown) {
            EXPECT_NEAR(R1().degrees(), angle, 1e-4);
            EXPECT_NEAR(R1().Slope(), d * tangent, d * 2e-6);
            EXPECT_EQ(degrees.Text().toStdString(), shown);
        };

        // Typed and taken with Enter.
        FocusList(degrees);
        QTest::keyClicks(&degrees, QStringLiteral("37.5"));
        Press(&degrees, Qt::Key_Return);
        expectAngle(37.5, 0.7673270, "37.5");

        // Typed and left with Tab: the next control has the focus.
        FocusList(degrees);
        QTest::keyClicks(&degrees, QStringLiteral("26.5651"));
        Press(&degrees, Qt::Key_Tab);
        expectAngle(26.5651, 0.5000010, "26.5651");
        EXPECT_FALSE(degrees.hasFocus());

        // The arrow keys move in the text: "3.5", two to the left, a 7 after the 3.
        FocusList(degrees);
        QTest::keyClicks(&degrees, QStringLiteral("3.5"));
        Press(&degrees, Qt::Key_Left);
        Press(&degrees, Qt::Key_Left);
        QTest::keyClicks(&degrees, QStringLiteral("7"));
        Press(&degrees, Qt::Key_Return);
        expectAngle(37.5, 0.7673270, "37.5");

        // An entry chosen in the list opened by key, then the next one by the down arrow.
        const int at30 = degrees.findText(QStringLiteral("30"));
        ASSERT_GE(at30, 0);
        ASSERT_EQ(degrees.itemText(at30 + 1).toStdString(), "31") << "the entries as worked out here";
        FocusList(degrees);
        QTest::keyClick(&degrees, Qt::Key_Down, Qt::AltModifier); // F4 is Square Cut's key
        QApplication::processEvents();
        QAbstractItemView* view = degrees.view();
        ASSERT_TRUE(view->isVisible());
        view->setCurrentIndex(view->model()->index(at30, 0));
        Press(view, Qt::Key_Return);
        ASSERT_FALSE(view->isVisible());
        expectAngle(30, 0.5773503, "30");
        Press(&degrees, Qt::Key_Down);
        expectAngle(31, 0.6008606, "31");

        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// The spacing and the upper fascia typed at their lists, texts none of their entries has, and
// taken with Enter: 17 1/2" is 17.5 inches, 500 is 500 mm in metric mode, an upper fascia of 4
// is 4 inches, shown so.
TEST_F(ListKeys, ASpacingOrUpperFasciaTypedAtItsListIsTakenWithEnter)
{
    struct Case {
        bool metric;
        const char *typed, *shown;
        float used;
    };
    const Case spacings[] = {{false, "17 1/2\"", "17 1/2\"", 17.5f}, {true, "500", "500", 500}};
    for (const Case& c : spacings) {
        SCOPED_TRACE(c.typed);
        StartIn(c.metric);
        ChooseRoof("Hip");
        ClickTab(*window->viewTabs(), window->viewTabs()->Bar()->count() - 1);
        input::ComboBox& spacing = Panel().cboSpacing();
        FocusList(spacing);
        QTest::keyClicks(&spacing, QString::fromUtf8(c.typed));
        Press(&spacing, Qt::Key_Return);
        EXPECT_EQ(spacing.Text().toStdString(), c.shown);
        EXPECT_EQ(R1().spacing(), c.used);
    }

    StartIn(false);
    ChooseRoof("Gambrel Roof");
    window->RunCommand(app::MenuItemByName("mnuGambrelWallSupportRaised", -1)->id);
    input::ComboBox& upper = Panel().FTUpperFascia();
    FocusList(upper);
    QTest::keyClicks(&upper, QStringLiteral("4"));
    Press(&upper, Qt::Key_Return);
    EXPECT_EQ(upper.Text().toStdString(), "4\"");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace e2e_test::list_keys
