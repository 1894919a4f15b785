// What a page's texts are checked by (tests/support/page_texts.h): every text the printer
// draws, written by the page itself or played from the sheet's recording, boxed by its font's
// metrics on the page; a text planted over another and a text planted past the page's edge
// are found, rows stacked one under the other are not. And a value table too wide for an
// upright page prints whole within it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/plan_sheet.h"
#include "sheets/sheet_page.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/support/page_texts.h"

namespace sheets_test {
namespace {

using sparvik_test::PageTextFaults;

class PageTextsCheckTest : public SheetFixture {
protected:
    // Whether one fault names both texts, and it is the only one.
    static bool OnlyFaultNames(const std::vector<std::string>& faults, const std::string& a, const std::string& b)
    {
        return faults.size() == 1 && faults[0].find("\"" + a + "\"") != std::string::npos &&
               faults[0].find("\"" + b + "\"") != std::string::npos;
    }
};

TEST_F(PageTextsCheckTest, APlantedOverlapAndATextPastTheEdgeAreFound)
{
    PreparePage();
    printer.SetFontSize(9);
    {
        // Two rows one under the other touch; a text planted over the end of the first
        // overlaps it by the width of its "8".
        sparvik_test::PageTextsSeen seen;
        printer.SetCurrentX(0);
        printer.SetCurrentY(-1000);
        printer.Print("Common = 2 x 8");
        printer.Print("Hip = 2 x 10");
        ASSERT_EQ(seen.texts.size(), 2u);
        EXPECT_EQ(PageTextFaults(seen.texts), std::vector<std::string>{});
        printer.SetCurrentX(printer.TextWidth("Common = 2 x "));
        printer.SetCurrentY(-1000);
        printer.Print("123");
        EXPECT_TRUE(OnlyFaultNames(PageTextFaults(seen.texts), "Common = 2 x 8", "123"))
            << testing::PrintToString(PageTextFaults(seen.texts));
    }
    {
        // A text that starts inside the right edge by the width of "39.51" runs past it.
        sparvik_test::PageTextsSeen seen;
        printer.SetCurrentY(-3000);
        printer.SetCurrentX(printer.ScaleWidth() - printer.TextWidth("39.51"));
        printer.Print("39.51º bevel");
        const std::vector<std::string> faults = PageTextFaults(seen.texts);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find("not whole within the printable area"), std::string::npos) << faults[0];
        printer.SetCurrentY(-3000);
        printer.SetCurrentX(printer.ScaleWidth() - printer.TextWidth("39.51º bevel"));
        seen.texts.clear();
        printer.Print("39.51º bevel");
        EXPECT_EQ(PageTextFaults(seen.texts), std::vector<std::string>{}) << "ending on the edge";
    }
    {
        // The recording's texts, played onto the page: level and turned a quarter, the
        // turned one planted across the level one.
        sparvik_test::PageTextsSeen seen;
        TextFX().SetFontHeight(100);
        TextFX().TextLine("39.51º bevel", 0, 0);
        TextFX().SetAngle(90);
        TextFX().TextLine("123456789", 300, -300);
        TextFX().SetAngle(0);
        DrawFX().SetEntryMode(0);
        DrawFX().MoveToPoint(2000, 2000);
        DrawFX().MoveToPoint(-500, -500);
        Meta().MetaClose();
        Meta().MetaPlay(0, printer.ScaleWidth(), printer.ScaleHeight() + 2160, 0, -720);
        ASSERT_EQ(seen.texts.size(), 2u);
        EXPECT_TRUE(OnlyFaultNames(PageTextFaults(seen.texts), "39.51º bevel", "123456789"))
            << testing::PrintToString(PageTextFaults(seen.texts));
    }
    printer.Abort();
}

// An upright page's third column at two thirds of the width, its last row wider than the
// third left: the table prints in the largest half-point size at which every row ends within
// the page, the columns at their places.
TEST_F(PageTextsCheckTest, ATableTooWideForTheUprightPagePrintsWhole)
{
    PreparePage();
    printer.SetOrientation(1);
    sparvik_test::PageTextsSeen seen;
    sheets::SheetPage page(doc, sheets::kHipPlanSheet);
    page.Rule();
    const std::string last = "Last Common (distance o.c. from corner) = 39'-10 15/16\"";
    auto text = [](std::string t) { return [t] { return t; }; };
    page.Table({{0, 1, {text("Common Rezude Run = 22'-9 7/8\""), text("Common Overhang = 7 3/4\"")}},
                {1, 3, {text("Main Slope = 14.5/12 (50.3893º)")}},
                {2, 3, {text("Common = 2 x 8"), text("Hip = 2 x 10"), text("Ridge = 2 x 8"), text(last)}}});
    EXPECT_EQ(PageTextFaults(seen.texts), std::vector<std::string>{});
    ASSERT_EQ(seen.texts.size(), 7u);
    const double width = printer.Printer().width();
    EXPECT_NEAR(seen.texts[2].outline.boundingRect().left(), width / 3, 2) << "the second column at its place";
    EXPECT_NEAR(seen.texts[3].outline.boundingRect().left(), width * 2 / 3, 2) << "the third column at its place";
    // The size: the last row's width at 9 points, scaled, within the third left; the half
    // point above it would not be.
    const float size = printer.FontSize();
    EXPECT_LT(size, sheets::kTableSize);
    EXPECT_LE(seen.texts[6].outline.boundingRect().right(), width);
    printer.SetFontSize(size + 0.5f);
    EXPECT_GT(printer.TextWidth(last), printer.ScaleWidth() / 3) << "the largest size that fits";
    printer.Abort();
}

} // namespace
} // namespace sheets_test
