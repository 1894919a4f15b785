// The input fields in memory: a value shows in the field's format and carries its rounding,
// a text is kept and read, an index outside a control array is error 9, and the journal
// tells a text write from a value write.
#include <gtest/gtest.h>

#include "common/error.h"
#include "document/memory_panel_fields.h"

namespace {

using document::MemoryPanelFields;

TEST(MemoryPanelFields, LengthsShowInFeetAndInches)
{
    MemoryPanelFields panel('.');
    // 144 inches = 12 feet; 10.51 inches rounds to the nearest sixteenth, 10 1/2.
    struct Case {
        double value;
        const char* text;
        double shown;
    };
    for (const Case& c : {Case{144, "12'-0\"", 144}, Case{10.51, "10 1/2\"", 10.5}, Case{0, "0\"", 0}}) {
        panel.FtSpan(2).SetValue(c.value);
        EXPECT_EQ(panel.FtSpan(2).Text(), c.text) << c.value;
        EXPECT_DOUBLE_EQ(panel.FtSpan(2).Value(), c.shown) << c.value;
    }
    panel.FtLastCommon().SetText("5'-6 1/2\"");
    EXPECT_EQ(panel.FtLastCommon().Text(), "5'-6 1/2\"");
    EXPECT_DOUBLE_EQ(panel.FtLastCommon().Value(), 66.5);
    panel.FtLastCommon().SetText("not a length");
    EXPECT_EQ(panel.FtLastCommon().Value(), 0);
}

TEST(MemoryPanelFields, AnglesAndSlopesArePlainNumbers)
{
    MemoryPanelFields panel('.');
    panel.FtBayAngle().SetValue(22.5);
    EXPECT_EQ(panel.FtBayAngle().Text(), "22.5");
    // The angle field shows four places, and its value is what it shows: atan(2) in degrees,
    // 63.43494882..., reads back as 63.4349; 33.69007 as 33.6901.
    panel.FtBayAngle().SetValue(63.43494882292201);
    EXPECT_EQ(panel.FtBayAngle().Text(), "63.4349");
    EXPECT_DOUBLE_EQ(panel.FtBayAngle().Value(), 63.4349);
    panel.FtBayAngle().SetValue(33.69007);
    EXPECT_DOUBLE_EQ(panel.FtBayAngle().Value(), 33.6901);
    panel.FtBayAngle().SetValue(-45);
    EXPECT_EQ(panel.FtBayAngle().Text(), "-45");
    EXPECT_DOUBLE_EQ(panel.FtBayAngle().Value(), -45);
    panel.LWSlope(2).SetLeftValue(6);
    panel.LWSlope(2).SetRightValue(12);
    EXPECT_EQ(panel.LWSlope(2).LeftText(), "6");
    EXPECT_EQ(panel.LWSlope(2).RightText(), "12");
    panel.LWRezude(0).SetLeftValue(1.5);
    EXPECT_EQ(panel.LWRezude(0).LeftText(), "1 1/2\"");
    panel.LWRezude(0).SetRightText("7 1/4\"");
    EXPECT_DOUBLE_EQ(panel.LWRezude(0).RightValue(), 7.25);
}

TEST(MemoryPanelFields, IndexOutsideAnArrayIsError9)
{
    MemoryPanelFields panel('.');
    const auto number = [](auto&& call) {
        try {
            call();
        } catch (const common::AppError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { panel.FtSpan(3); }), 9);
    EXPECT_EQ(number([&] { panel.FtOverhang(2); }), 9);
    EXPECT_EQ(number([&] { panel.LWSlope(-1); }), 9);
    EXPECT_EQ(number([&] { panel.VSTab(2); }), 9);
    EXPECT_EQ(number([&] { panel.FtSpan(2); }), 0);
    // A check box takes 0, 1 and 2 only; a list with entries only their positions.
    EXPECT_EQ(number([&] { panel.chkLastCommon().SetValue(3); }), 380);
    auto& ledger = dynamic_cast<document::in_memory::List&>(panel.cboLedger());
    ledger.items = {"Ledger", "No Ledger"};
    EXPECT_EQ(number([&] { ledger.SetListIndex(2); }), 380);
    ledger.SetListIndex(1);
    EXPECT_EQ(ledger.Text(), "No Ledger");
}

TEST(MemoryPanelFields, JournalKeepsEveryWriteInOrder)
{
    MemoryPanelFields panel('.');
    std::vector<std::string> told;
    panel.onWrite = [&](const std::string& write) { told.push_back(write); };
    panel.FtSpan(0).SetText("144");
    panel.FtHeel(0).SetValue(3.5);
    panel.LWSlope(1).SetLeftValue(4);
    panel.FtProjection().SetForeColor(255);
    panel.Command1_Click();
    const std::vector<std::string> expected = {"FtSpan(0).Text=144", "FtHeel(0).Value=3.5", "LWSlope(1).LeftValue=4",
                                               "FtProjection.ForeColor=255", "Command1_Click"};
    EXPECT_EQ(panel.journal, expected);
    EXPECT_EQ(told, expected);
    EXPECT_EQ(panel.command1Clicks, 1);
}

} // namespace
