// The colour lists of the Options dialog: the arrow buttons and drop-downs, a choice into the
// working copy, the swatch and the previews, and the DXF numbers shown in the DXF colour
// index.

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include "controls/mzr_text.h"
#include "options_fixture.h"

namespace options_test {
namespace {

class OptionsColors : public OptionsFixture {
protected:
    void SetUp() override { Open(); }

    // A choice from drop-down `drop` (1 or 3): its row moved as by the keyboard.
    void Choose(int drop, int row)
    {
        Colors(drop).SetRow(row);
    }
    // The cell of a list made current as by the keyboard.
    void MoveTo(int list, int row, int col)
    {
        Colors(list).SetRow(row);
        Colors(list).SetCol(col);
    }
};

TEST_F(OptionsColors, ASwatchOpensTheDropDownLevelWithItsRow)
{
    dialogs::FlexGrid& list = Colors(0);
    dialogs::FlexGrid& drop = Colors(1);
    const int rowHeight = list.RowHeight(0);
    MoveTo(0, 3, 0);
    EXPECT_TRUE(drop.isHidden());
    EXPECT_EQ(dialog->cmdArrow[0]->y(), list.y() + 3 * rowHeight);
    MoveTo(0, 3, 1);
    EXPECT_FALSE(drop.isHidden());
    EXPECT_EQ(drop.y(), list.y() + 3 * rowHeight);
    // A name cell closes it and only moves the arrow.
    MoveTo(0, 5, 0);
    EXPECT_TRUE(drop.isHidden());
    EXPECT_EQ(dialog->cmdArrow[0]->y(), list.y() + 5 * rowHeight);
    // The arrow button opens it at the current row and closes it again.
    dialog->cmdArrow_Click(0);
    EXPECT_FALSE(drop.isHidden());
    EXPECT_EQ(drop.y(), list.y() + 5 * rowHeight);
    dialog->cmdArrow_Click(0);
    EXPECT_TRUE(drop.isHidden());
    // A click on a swatch of an open drop-down's list leaves it open.
    MoveTo(0, 5, 1);
    dialog->grdColors_Click(0);
    EXPECT_FALSE(drop.isHidden());
}

TEST_F(OptionsColors, TheDxfDropDownLiesOnThePageBesideThePreviewBox)
{
    dialogs::FlexGrid& list = Colors(2);
    MoveTo(2, 2, 1);
    EXPECT_FALSE(Colors(3).isHidden());
    EXPECT_EQ(Colors(3).y(), list.y() + 2 * list.RowHeight(0) + dialog->Picture1[1]->y() + 2);
    EXPECT_EQ(Colors(3).x(), dialog->Picture1[1]->x() + dialog->Picture1[1]->width() + 2);
}

struct ScreenChoice {
    int row;
    int number;
    uint32_t stored;
};

TEST_F(OptionsColors, AChoiceStoresThePaletteColourAndRecolourTheRowsPreviews)
{
    const std::vector<ScreenChoice> choices = {
        {0, 1, Rgb(0, 0, 128)}, {1, 0, 0}, {2, 10, Rgb(0, 255, 0)}, {3, 7, Rgb(192, 192, 192)},
        {4, 6, Rgb(128, 128, 0)}, {5, 13, Rgb(255, 0, 255)}, {6, 15, Rgb(255, 255, 255)},
    };
    for (const ScreenChoice& c : choices) {
        MoveTo(0, c.row, 1);
        Choose(1, c.number);
        EXPECT_TRUE(Colors(1).isHidden()) << c.row;
        EXPECT_EQ(Colors(0).CellBackColorAt(c.row, 1), c.stored == 0 ? 1u : c.stored) << c.row;
    }
    const dialogs::frmOptions::Copies& w = dialog->WorkingCopies();
    EXPECT_EQ(w.ctlBackColor, Rgb(0, 0, 128));
    EXPECT_EQ(w.ctlForeColor, 0u); // black is stored as 0, shown as 1
    EXPECT_EQ(w.ctlCalcColor, Rgb(0, 255, 0));
    EXPECT_EQ(w.backColor, Rgb(192, 192, 192));
    EXPECT_EQ(w.lineColor, Rgb(128, 128, 0));
    EXPECT_EQ(w.dimColor, Rgb(255, 0, 255));
    EXPECT_EQ(w.textColor, Rgb(255, 255, 255));

    EXPECT_EQ(dialog->txtControlText->palette().color(QPalette::Active, QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(dialog->txtCalcText->palette().color(QPalette::Active, QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(dialog->ftDXFTextsize->BackColor(), Rgb(0, 0, 128)); // on the other page too
    EXPECT_EQ(dialog->ftDXFTextsize->ForeColor(), 0u);
    EXPECT_EQ(dialog->txtControlText->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(dialog->txtCalcText->palette().color(QPalette::Active, QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(dialog->Picture1[0]->palette().color(QPalette::Active, QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(dialog->Label1[1]->palette().color(QPalette::Active, QPalette::WindowText), QColor(128, 128, 0));
    EXPECT_EQ(dialog->Label1[2]->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(dialog->Label1[0]->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 255, 255));
    // Nothing reaches the window before Apply.
    EXPECT_EQ(state.m_CtlBackColor, 0);
    EXPECT_EQ(state.m_textcolor, 0xFFFF);
}

TEST_F(OptionsColors, DxfChoicesStoreNumbersShownInTheDxfColourIndex)
{
    MoveTo(2, 1, 1);
    Choose(3, 3);  // green in the DXF colour index
    MoveTo(2, 2, 1);
    Choose(3, 0);
    MoveTo(2, 3, 1);
    Choose(3, 5);
    MoveTo(2, 0, 1);
    Choose(3, 14);
    const dialogs::frmOptions::Copies& w = dialog->WorkingCopies();
    EXPECT_EQ(w.dxfTextColor, 3);
    EXPECT_EQ(w.dxfLineColor, 0);
    EXPECT_EQ(w.dxfDimColor, 5);
    EXPECT_EQ(w.dxfBackColor, Rgb(127, 0, 0)); // the background keeps the colour itself
    EXPECT_EQ(Colors(2).CellBackColorAt(1, 1), Rgb(0, 255, 0));
    EXPECT_EQ(Colors(2).CellBackColorAt(2, 1), 1u);
    EXPECT_EQ(Colors(2).CellBackColorAt(3, 1), Rgb(0, 0, 255));
    EXPECT_EQ(dialog->Label1[3]->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(dialog->Label1[4]->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(dialog->Label1[5]->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(dialog->Label1[4]->palette().color(QPalette::Active, QPalette::Window), QColor(127, 0, 0));
}

TEST_F(OptionsColors, TheArrowChoosesForTheRowOfANameCellAndMakesItsSwatchCurrent)
{
    MoveTo(0, 4, 0);
    dialog->cmdArrow_Click(0);
    Choose(1, 12);
    EXPECT_EQ(dialog->WorkingCopies().lineColor, Rgb(255, 0, 0));
    EXPECT_EQ(Colors(0).Row(), 4);
    EXPECT_EQ(Colors(0).Col(), 1);
    EXPECT_TRUE(Colors(1).isHidden());
}

TEST_F(OptionsColors, MouseClicksOnASwatchAndOnADropDownRow)
{
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialogs::FlexGrid& list = Colors(0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 1)).center());
    ASSERT_FALSE(Colors(1).isHidden());
    dialogs::FlexGrid& drop = Colors(1);
    QTest::mouseClick(drop.viewport(), Qt::LeftButton, {}, drop.visualRect(drop.model()->index(4, 0)).center());
    EXPECT_TRUE(drop.isHidden());
    EXPECT_EQ(dialog->WorkingCopies().ctlCalcColor, Rgb(128, 0, 0));
    EXPECT_EQ(list.CellBackColorAt(2, 1), Rgb(128, 0, 0));
    // The drop-down keeps its row: a click on that row chooses it again.
    MoveTo(0, 3, 1);
    ASSERT_FALSE(drop.isHidden());
    QTest::mouseClick(drop.viewport(), Qt::LeftButton, {}, drop.visualRect(drop.model()->index(4, 0)).center());
    EXPECT_EQ(dialog->WorkingCopies().backColor, Rgb(128, 0, 0));
    EXPECT_TRUE(drop.isHidden());
}

} // namespace
} // namespace options_test
