// The bay angle's box through the real main window: it shows its degrees to four places, and
// a whole number (or one that is whole to those places) without any. What the box shows is
// what the project file keeps and what the box shows again when the project is opened.
#include "tests/support/file_bytes.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

using sparvik_test::ReadBytes;

using BayAngleText = WindowDriver;

// An imperial bay of face 4', back 8' and the angle typed. By hand: 45.0000001 to four places
// is 45.0000, whole, as 45.0 typed is; 44.99999994 is 45.0000 too (and the rezude's Single of
// it is 45); 30.5 and 22.5 keep their place. The common slope is 6/12: the shallowest bay,
// 22.5, projects (96 - 48) / 2 x tan 22.5 = 9.94", 8.44" past the 1 1/2" ledger, which holds
// the commons' seat at the default heel, 7.25 / (3 sin 26.565) = 5.40" (at a new window's
// 1/12 it is 7.25 / (3 x 0.083045) = 29.1", past the run of every bay here).
TEST_F(BayAngleText, TheAngleShownIsTheAngleSavedAndOpened)
{
    struct Case {
        const char* typed;
        const char* shown; // the box, before Save and after Open
        const char* written; // the file's BayAngle
    };
    const Case cases[] = {
        {"45.0000001", "45", "45"},
        {"44.99999994", "45", "45"},
        {"45.0", "45", "45"},
        {"45", "45", "45"},
        {"30.5", "30.5", "30.5"},
        {"22.50000001", "22.5", "22.5"},
    };
    Start();
    ChooseRoof("Bay Roof");
    TypeSlope(Panel().LWSlope(0), "6", "12");
    ASSERT_EQ(R1().Slope(), 6.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ChooseRoof("Bay Roof");
        TypeLength(Panel().FtFace(), "4'");
        TypeLength(Panel().FtBack(), "8'");
        TypeLength(Panel().FtBayAngle(), c.typed);
        EXPECT_EQ(Panel().FtBayAngle().Text().toStdString(), c.shown);
        const std::string file = Scratch("bay.rft");
        SaveProjectAs(file);
        const std::string bytes = ReadBytes(file);
        EXPECT_NE(bytes.find(std::string("\r\nBayAngle=") + c.written + "\r\n"), std::string::npos) << bytes;
        OpenProject(file);
        EXPECT_EQ(Panel().FtBayAngle().Text().toStdString(), c.shown);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace e2e_test
