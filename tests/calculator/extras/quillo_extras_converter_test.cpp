// The converter: its texts for lengths, areas and volumes (worked out by hand), its folding
// and unfolding, its resize rules, its close, its colours and its place beside the
// calculator.

#include <QApplication>
#include <QLabel>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

#include "calculator/converter_window.h"
#include "calculator/drag_controller.h"
#include "calculator/key_widgets.h"
#include "calculator/memories.h"

namespace {

using calculator::ConverterTexts;
using calculator::ConverterTextsFor;

struct TextCase {
    const char* dropped;
    const char* drop;
    std::array<const char*, 5> results;
};

// 66.5 in: 66.5/12 = 5.54166 -> 5.5417; /36 = 1.84722 -> 1.8472; /63360 = .0010496 -> .001.
// 720 sq in: /144 = 5; /1296 = .55555 -> .5556; /6272640 = .000115 -> .0001.
// 1728 cu in: /1728 = 1; /46656 = .037037 -> .037.
// -30 in: -2.5 ft; -.83333 -> -.8333 yd; -.000473 -> -.0005 mi.
const TextCase kTexts[] = {
    {" 5'- 6 1/2\" ", "5'- 6 1/2\" ",
     {" 5'- 6 1/2\" ", " 66.5\" ", " 5.5417' ", " 1.8472 yds ", " .001 miles "}},
    {" 5'- 0\" sq.", "5'- 0\" sq. ", {" 5'- 0\"sq ", " 720\"sq ", " 5'sq ", " .5556 sy ", " .0001 acres "}},
    {" 1'- 0\" cu.", "1'- 0\" cu. ", {" 1'- 0\"cu ", " 1728\"cu ", " 1'cu ", " .037 cy ", ""}},
    {"-2'- 6\"", "-2'- 6\" ", {"- 2'- 6\" ", "-30\" ", "-2.5' ", "-.8333 yds ", "-.0005 miles "}},
    {"ERROR", "ERROR ", {" 0\" ", " 0\" ", " 0' ", " 0 yds ", " 0 miles "}},
    {" 12", "12 ", {" 1'- 0\" ", " 12\" ", " 1' ", " .3333 yds ", " .0002 miles "}},
};

TEST(ConverterTexts, LengthsAreasAndVolumes)
{
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.dropped);
        const ConverterTexts t = ConverterTextsFor(c.dropped, 16);
        EXPECT_EQ(t.drop, c.drop);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(t.results[i], c.results[i]) << "lblLabel(" << i + 2 << ")";
    }
}

TEST(ConverterTexts, LengthsFollowTheAccuracy)
{
    // 31.4159265 in: .4159265 x 16 = 6.65 -> 7/16; x 32 = 13.3 -> 13/32.
    EXPECT_EQ(ConverterTextsFor("31.4159265\"", 16).results[0], " 2'- 7 7/16\" ");
    EXPECT_EQ(ConverterTextsFor("31.4159265\"", 32).results[0], " 2'- 7 13/32\" ");
    EXPECT_EQ(ConverterTextsFor("31.4159265\"", 32).results[1], " 31.4159\" ");
}

// Beyond the four-decimal fixed-point range (about 9.2 x 10^14) a number is shown as it is,
// never as 0 or as the figure of another unit.
TEST(ConverterTexts, ANumberBeyondTheFixedPointRangeShowsItself)
{
    // 10^15 inches; 10^15 / 12 = 83333333333333.33 is within the range.
    const ConverterTexts t = ConverterTextsFor("1E15\"", 16);
    EXPECT_EQ(t.results[1], " 1E+15\" ");
    EXPECT_EQ(t.results[2], " 83333333333333.3' ");
    // 10^300 inches: 8.333...E+298 feet, 2.777...E+298 yards, 10^300 / 63360 =
    // 1.578282...E+295 miles, each to 15 significant digits.
    const ConverterTexts huge = ConverterTextsFor("1E300\"", 16);
    EXPECT_EQ(huge.results[1], " 1E+300\" ");
    EXPECT_EQ(huge.results[2], " 8.33333333333333E+298' ");
    EXPECT_EQ(huge.results[3], " 2.77777777777778E+298 yds ");
    EXPECT_EQ(huge.results[4], " 1.57828282828283E+295 miles ");
    // 2 x 10^15 square inches, rounded before any other number of the drop.
    const ConverterTexts area = ConverterTextsFor("2E15\" sq.", 16);
    EXPECT_EQ(area.results[1], " 2E+15\"sq ");
}

TEST(ConverterPlace, BesideTheCalculatorOnTheSideWithMoreRoom)
{
    const double screen = 19200; // 1280 pixels
    // Middle at 2807.5, left half: 200 to the right.
    EXPECT_EQ(calculator::ConverterLeftBeside(screen, 1000, 3615, 1785), 4815);
    // Middle at 13807.5, right half: 200 to the left.
    EXPECT_EQ(calculator::ConverterLeftBeside(screen, 12000, 3615, 1785), 10015);
    // Exactly centred counts as the right half.
    EXPECT_EQ(calculator::ConverterLeftBeside(screen, 7792.5, 3615, 1785), 5807.5);
}

class ConverterWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        conv.Load();
        conv.AttachDrag(drag);
        conv.onClosedByUser = [this] { ++closedByUser; };
        source = new QLabel(&sourceWindow);
        source->setText(" 5'- 6 1/2\" ");
        drag.AddSource(source);
    }

    double Outer(double twips) { return calculator::PixelsOf(twips) * 15.0; }

    // Folded: the client area holds the drop label and none of the label below it.
    ::testing::AssertionResult Folded()
    {
        const int client = conv.height();
        if (client >= conv.Label1->geometry().bottom() + 1 && client <= conv.lblLabel(2)->y())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "client area " << client << " px high";
    }

    calculator::Converter conv;
    calculator::DragController drag;
    QWidget sourceWindow;
    QLabel* source = nullptr;
    int closedByUser = 0;
};

TEST_F(ConverterWindow, LoadsFoldedWithTheDesignedDropText)
{
    EXPECT_EQ(conv.windowTitle().toStdString(), "Converter");
    EXPECT_EQ(conv.Collapsed, 1);
    EXPECT_TRUE(Folded());
    EXPECT_EQ(conv.Text(1), " Drop Here     ");
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(conv.Text(i), "") << i;
    EXPECT_FALSE(conv.isVisible());
}

TEST_F(ConverterWindow, ADropUnfoldsAndShowsTheTexts)
{
    drag.Begin(source);
    drag.Release(conv.Label1, QPoint(3, 3));
    EXPECT_EQ(conv.Collapsed, 0);
    EXPECT_EQ(conv.Height(), 2310);
    EXPECT_EQ(conv.Text(1), "5'- 6 1/2\" ");
    EXPECT_EQ(conv.Text(2), " 5'- 6 1/2\" ");
    EXPECT_EQ(conv.Text(6), " .001 miles ");
    // The source keeps its text.
    EXPECT_EQ(source->text().toStdString(), " 5'- 6 1/2\" ");
}

TEST_F(ConverterWindow, DragOverTheBackgroundGivesTheDefaultPictureAndOverLabelsNothing)
{
    drag.SetImage(source, calculator::DragImage::Plus);
    drag.Begin(source);
    drag.MoveOver(conv.lblLabel(3), QPoint(1, 1));
    EXPECT_EQ(drag.Image(source), calculator::DragImage::Plus);
    drag.MoveOver(conv.Label1, QPoint(1, 1));
    EXPECT_EQ(drag.Image(source), calculator::DragImage::Plus);
    drag.MoveOver(&conv, QPoint(1, 1));
    EXPECT_EQ(drag.Image(source), calculator::DragImage::Default);
    // A drop on a result label does nothing.
    drag.Release(conv.lblLabel(4), QPoint(1, 1));
    EXPECT_EQ(conv.Text(1), " Drop Here     ");
    EXPECT_EQ(conv.Collapsed, 1);
}

TEST_F(ConverterWindow, DoubleClicksFoldAndUnfoldAndTheDropLabelsResetsTheTexts)
{
    conv.Form_DblClick();
    EXPECT_EQ(conv.Collapsed, 0);
    EXPECT_EQ(conv.Height(), 2310);
    conv.Form_DblClick();
    EXPECT_EQ(conv.Collapsed, 1);
    EXPECT_TRUE(Folded());

    conv.DropText(" 1'- 0\" cu.");
    ASSERT_EQ(conv.Collapsed, 0);
    conv.Label1_DblClick();
    EXPECT_EQ(conv.Text(1), "Drop Here     "); // without the designed leading blank
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(conv.Text(i), "") << i;
    EXPECT_EQ(conv.Collapsed, 1);
    EXPECT_TRUE(Folded());
}

// The labels are right-aligned: a text wider than its label would lose its left end (the
// sign, the leading digits) and show another figure. A label's font shrinks until its whole
// text fits, and is the window's own again once the text fits.
TEST_F(ConverterWindow, EveryLabelShowsItsWholeText)
{
    conv.show();
    const auto fits = [this](int index) {
        const QLabel* label = index == 1 ? conv.Label1 : conv.lblLabel(index);
        return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
    };
    // A negative area of 1234 sq ft 143 15/16 sq in: "- 1234'- 143 15/16\"sq ", which the
    // label at the window's design width (1785 twips) cannot hold in the window's font.
    conv.SetOuterWidth(1785);
    conv.DropText("- 1234'- 143 15/16\" sq.");
    ASSERT_EQ(conv.Text(2), "- 1234'- 143 15/16\"sq ");
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(fits(i)) << i << " " << conv.Text(i);
    conv.DropText(" 12");
    EXPECT_EQ(conv.Label1->font().pointSizeF(), conv.font().pointSizeF());
    EXPECT_EQ(conv.lblLabel(2)->font().pointSizeF(), conv.font().pointSizeF());
    // A narrower window: the labels follow it and fit their texts again.
    conv.DropText(" 123'- 1727 15/16\" cu.");
    conv.SetOuterWidth(1500);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(fits(i)) << i << " " << conv.Text(i);
}

TEST_F(ConverterWindow, TheHeightSnapsBackAndTheLabelsFollowTheWidth)
{
    conv.show();
    conv.DropText(" 12");
    conv.resize(conv.width(), 100); // dragged by the user
    EXPECT_EQ(conv.Height(), 2310);
    conv.SetOuterWidth(3000);
    EXPECT_EQ(conv.Width(), 3000);
    for (int i = 1; i <= 6; ++i) {
        const QLabel* label = i == 1 ? conv.Label1 : conv.lblLabel(i);
        EXPECT_EQ(label->width(), 184) << i; // 2760 twips
    }
    // Narrower than 240 twips: the labels keep their widths.
    conv.SetOuterWidth(150);
    EXPECT_EQ(conv.Label1->width(), 184);
}

TEST_F(ConverterWindow, ClosingHidesItAndKeepsItsTexts)
{
    conv.show();
    conv.DropText(" 12");
    EXPECT_FALSE(conv.close());
    EXPECT_FALSE(conv.isVisible());
    EXPECT_EQ(closedByUser, 1);
    EXPECT_EQ(conv.Text(3), " 12\" ");
}

TEST_F(ConverterWindow, ResultColourReachesExactlyTheFiveResultLabels)
{
    conv.SetBackColor(0x102030);
    conv.SetReadoutColor(0x405060);
    conv.SetResultColor(0x0000FF);
    const QColor red(255, 0, 0);
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(conv.lblLabel(i)->palette().color(QPalette::Window), red) << i;
    EXPECT_EQ(conv.Label1->palette().color(QPalette::Window), calculator::ColorFromRgb(0x405060));
    EXPECT_EQ(conv.palette().color(QPalette::Window), calculator::ColorFromRgb(0x102030));
}

} // namespace
