// A unit switch with the focus left in a field of the panel, through the real main window: the
// field's leaving commits nothing against a roof half switched. The hip's distance to the last
// common, its box ticked so that the focus is in its field, comes over as the same length
// (x 25.4 or / 25.4, at the new field's step) from the Design tab and each view tab after it,
// with no message.
#include <string>
#include <vector>

#include "window_driver.h"

namespace e2e_test {
namespace {

class UnitSwitchWithFocus : public WindowDriver {
protected:
    bool FocusIn(QWidget& w) const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == &w || w.isAncestorOf(focus));
    }
};

struct LastCommonSwitch {
    bool metric; // the hip's system; the switch goes to the other
    int viewTab;
    const char* before; // the field before: the hip's default distance, its run
    const char* after;
    double value; // what the field holds after
};

TEST_F(UnitSwitchWithFocus, TheHipsLastCommonKeepsItsLengthFromEveryViewTab)
{
    // The default hip's distance is its run. 12'-0" = 144" x 25.4 = 3657.6 mm, shown at the
    // whole millimetre: 3658 mm. 3600 mm / 25.4 = 141.732", at the sixteenth 2267.7 / 16 ->
    // 2268 / 16 = 141 3/4" = 11'-9 3/4".
    const std::vector<LastCommonSwitch> cases{
        {false, 0, "12'-0\"", "3658 mm", 3658},         {false, 1, "12'-0\"", "3658 mm", 3658},
        {false, 2, "12'-0\"", "3658 mm", 3658},         {false, 3, "12'-0\"", "3658 mm", 3658},
        {true, 0, "3600 mm", "11'-9 3/4\"", 141.75},    {true, 1, "3600 mm", "11'-9 3/4\"", 141.75},
        {true, 2, "3600 mm", "11'-9 3/4\"", 141.75},    {true, 3, "3600 mm", "11'-9 3/4\"", 141.75},
    };
    for (const LastCommonSwitch& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "imperial") + " hip, view tab " + std::to_string(c.viewTab));
        StartIn(c.metric);
        prompts.Clear();
        ChooseRoof("Hip");
        ASSERT_LT(c.viewTab, window->viewTabs()->TabCount());
        ClickTab(*window->viewTabs(), c.viewTab);
        Panel().chkLastCommon().click();
        QApplication::processEvents();
        ASSERT_TRUE(FocusIn(Panel().FtLastCommon())) << "the focus in the last common's field";
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), c.before);

        SwitchUnits(!c.metric);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        EXPECT_EQ(Panel().FtLastCommon().Text().toStdString(), c.after);
        EXPECT_DOUBLE_EQ(Panel().FtLastCommon().Value(), c.value);
    }
}

} // namespace
} // namespace e2e_test
