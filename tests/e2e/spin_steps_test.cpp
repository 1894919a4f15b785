// A spin button's step is an entry of its field: it meets the rules a length typed there
// meets, is refused with the status line typing gives, and a refused step leaves the field
// showing the value in use.
#include "input/spin_button.h"
#include "window_driver.h"

// A namespace of its own: the unity build joins this file's helpers with those of the other
// end-to-end files.
namespace e2e_test::spin_steps {
namespace {

class SpinSteps : public WindowDriver {
protected:
    void StartIn(bool metric)
    {
        WindowDriver::StartIn(metric);
        prompts.Clear();
    }

    void Step(int button, bool up)
    {
        if (up)
            emit Panel().Spin(button).SpinUp();
        else
            emit Panel().Spin(button).SpinDown();
        QApplication::processEvents();
    }

    std::string Status() { return window->StatusBarText(); }
};

// The longest length a field takes is 100000" (8333'-4") or 10000000 mm. A run or overhang
// at it, stepped up by the spin step (1/4", 10 mm), would be 100000 1/4" (8333'-4 1/4") or
// 10000010 mm: refused, as those texts typed are, with their status line, and the field and
// the rezude keep the longest length.
TEST_F(SpinSteps, AStepPastTheLongestLengthIsRefusedAsTypingIt)
{
    struct Case {
        bool metric;
        int button; // 0 beside the run, 1 beside the overhang
        const char *longest, *shown, *stepped;
        double value;
    };
    const Case cases[] = {
        {false, 0, "100000", "8333'-4\"", "8333'-4 1/4\"", 100000},
        {true, 0, "10000000", "10000000 mm", "10000010", 10000000},
        {false, 1, "100000", "8333'-4\"", "8333'-4 1/4\"", 100000},
        {true, 1, "10000000", "10000000 mm", "10000010", 10000000},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.button == 0 ? "run" : "overhang") + (c.metric ? " (metric)" : " (imperial)");
        SCOPED_TRACE(name);
        StartIn(c.metric);
        ChooseRoof("Common Gable");
        controls::MzrText& field = c.button == 0 ? Panel().FtSpan(0) : Panel().FtOverhang(0);
        const auto held = [&] { return c.button == 0 ? R1().Span() : R1().Overhang(); };

        // The stepped text typed: refused, the reason said.
        TypeLength(field, c.stepped);
        const std::string typedStatus = Status();
        ASSERT_FALSE(typedStatus.empty());
        EXPECT_NE(typedStatus.find("too long"), std::string::npos) << typedStatus;

        TypeLength(field, c.longest);
        ASSERT_EQ(field.Text().toStdString(), c.shown);
        ASSERT_EQ(held(), c.value);

        Step(c.button, true);
        EXPECT_EQ(Status(), typedStatus);
        EXPECT_EQ(field.Text().toStdString(), c.shown);
        EXPECT_EQ(held(), c.value);

        // A step down from there is taken.
        Step(c.button, false);
        EXPECT_EQ(held(), c.value - (c.metric ? 10 : 0.25));
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        window->close();
    }
}

// The blind valley's ridge length L over an addition of span S and slope s gives the main
// roof the slope s x (S / 2) / L; the addition may rise at most 100 times the main slope, so
// L may be at most 50 x S. An addition 12' wide at 5/12 takes a ridge up to 600' (7200"),
// where the main slope is 5 x 72 / 7200 = 0.05 per 12. Typed 600': taken. Stepped up by 1/4"
// (7200 1/4", 100.0035 times): refused with the reason; the field shows the ridge in use,
// 600'-0", not the text it had when it last took the focus (the ridge of the main slope the
// window started with), and the main slope stays.
TEST_F(SpinSteps, ARefusedRidgeStepShowsTheRidgeInUse)
{
    StartIn(false);
    ChooseRoof("Blind Valley");
    TypeSlope(Panel().LWSlope(0), "5", "12");
    TypeLength(Panel().FtSpan(0), "12'");
    ASSERT_EQ(R1().Span(), 144.0f);
    controls::MzrText& ridge = Panel().FtRidge(0);
    const std::string before = ridge.Text().toStdString();
    TypeLength(ridge, "600'");
    ASSERT_EQ(ridge.Text().toStdString(), "600'-0\"");
    ASSERT_NE(before, "600'-0\"");
    ASSERT_TRUE(Status().empty()) << Status();
    ASSERT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "0.05");

    Step(3, true);
    EXPECT_NE(Status().find("The addition cannot rise more than 100 times the main roof's slope"), std::string::npos)
        << Status();
    EXPECT_EQ(ridge.Text().toStdString(), "600'-0\"");
    EXPECT_EQ(Panel().LWSlope(2).LeftText().toStdString(), "0.05");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace e2e_test::spin_steps
