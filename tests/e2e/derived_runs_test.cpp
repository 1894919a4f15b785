// Runs the window derives from one another: the octagon shows its hip run worked out from the
// common run, and its common run from a hip run typed. A carpenter tabbing through the derived
// field without typing leaves the roof as it was typed.
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <string>

#include "input/spin_button.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

class DerivedRuns : public WindowDriver {
protected:
    // The field's box given the focus by Tab and left with Tab, nothing typed.
    static void TabThrough(controls::MzrText& field)
    {
        QLineEdit* box = BoxOf(field);
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

// The octagon's hip runs to a corner of the octagon, 22.5 degrees off the common in plan:
// hip run = common run / cos 22.5. A typed run of 120" gives a hip run of 129.8871", shown
// 10'-9 7/8" (129.875"); a typed 3050 mm gives 3301.296 mm, shown 3301. Read back, those shown
// figures would make the run 129.875 x cos 22.5 = 119.9889" and 3049.726 mm. The other way, a
// typed hip run of 11' (132") gives a run of 121.9521", shown 10'-1 15/16" (121.9375"), and
// 3300 mm gives 3048.802 mm, shown 3049; read back they would make the hip run 131.9842" and
// 3300.214 mm.
TEST_F(DerivedRuns, TabbingThroughAnOctagonsDerivedRunKeepsTheTypedOne)
{
    struct Runs {
        double run, hipRun;
    };
    const struct {
        bool metric;
        int typedField;
        const char* typed;
        double run, hipRun;
        Runs stepped;
    } cases[] = {
        {false, 0, "10'", 120, 129.88706, {120.25, 130.15766}},
        {true, 0, "3050", 3050, 3301.2962, {3060, 3312.1201}},
        {false, 2, "11'", 121.95210, 132, {122.18307, 132.25}},
        {true, 2, "3300", 3048.8025, 3300, {3058.0413, 3310}},
    };
    for (const auto& c : cases) {
        Start();
        window->RunCommand(c.metric ? kSettingsMetric : kSettingsImperial);
        ChooseRoof("Octagon");
        TypeLength(Panel().FtSpan(c.typedField), c.typed);
        const int derived = c.typedField == 0 ? 2 : 0;
        for (int pass = 0; pass < 2; ++pass) {
            TabThrough(Panel().FtSpan(derived));
            const std::string where = std::string(c.typed) + " typed in run field " + std::to_string(c.typedField) +
                                      ", pass " + std::to_string(pass);
            EXPECT_NEAR(R1().Span(), c.run, c.run * 1e-6) << where;
            EXPECT_NEAR(R1().HipValSpan(), c.hipRun, c.hipRun * 1e-6) << where;
        }
        // A step of the typed run's spin button (0.25", 10 mm) is taken: the field no longer
        // shows what the roof holds. 120.25 / cos 22.5 = 130.1577, 3060 / cos 22.5 = 3312.120,
        // 132.25 x cos 22.5 = 122.1831, 3310 x cos 22.5 = 3058.041.
        emit Panel().Spin(c.typedField).SpinUp();
        QApplication::processEvents();
        EXPECT_NEAR(R1().Span(), c.stepped.run, c.stepped.run * 1e-6) << c.typed << " stepped";
        EXPECT_NEAR(R1().HipValSpan(), c.stepped.hipRun, c.stepped.hipRun * 1e-6) << c.typed << " stepped";
        EXPECT_TRUE(Errors().empty()) << c.typed;
    }
}

} // namespace
} // namespace e2e_test
