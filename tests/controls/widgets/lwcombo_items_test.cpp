// The combo's item store: record splitting, Clear, RemoveItem, AddItem and ListIndex.
// Expected texts follow from the converter's defaults (feet and inches in sixteenths, inch
// base, dash and marks): 4 shows 4", 12 shows 1'-0", 1.5 shows 1 1/2", a text it cannot read
// is 0 and shows 0".
#include "lwcombo_fixture.h"

namespace {

using widgets_test::ComboWindow;

using namespace widgets_test::combo_events;

using ComboItems = ComboWindow;

struct SplitCase {
    const char* record;
    const char* display;
    QStringList leftTexts;  // the left box at each change while the row is applied
    QStringList rightTexts;
};

TEST_F(ComboItems, RecordSplitsIntoDisplayLeftAndRight)
{
    // The parts go into the boxes as stored (blanks kept), then formatted; the display text
    // is trimmed; the right part runs to the end of the record.
    const SplitCase cases[] = {
        {"4/12|4|12", "4/12", {"4", "4\""}, {"12", "1'-0\""}},
        {"a|b|c|d", "a", {"b", "0\""}, {"c|d", "0\""}},
        {"  2x6 | 1.5 | 5.5 ", "2x6", {" 1.5 ", "1 1/2\""}, {" 5.5 ", "5 1/2\""}},
        // One bar: no left part; the right part is the whole record.
        {"x|y", "x", {"0\""}, {"x|y", "0\""}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.record);
        Fill({c.record});
        combo->SetLeftText(QString());
        combo->SetRightText(QString());
        ClearEvents();
        combo->SetListIndex(0);
        EXPECT_EQ(List()->item(0)->text(), QString::fromUtf8(c.display));
        EXPECT_EQ(leftTexts, c.leftTexts);
        EXPECT_EQ(rightTexts, c.rightTexts);
        EXPECT_EQ(events.count(C), 1);
    }
}

TEST_F(ComboItems, RecordWithoutBarIsAddedButNeverApplied)
{
    Fill({"abc", "4/12|4|12"});
    ASSERT_EQ(combo->ListCount(), 2);
    EXPECT_EQ(List()->item(0)->text(), QString());
    combo->SetLeftValue(7);
    ClearEvents();
    combo->SetListIndex(0);
    EXPECT_EQ(combo->LeftText(), QStringLiteral("7\""));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 7);
    EXPECT_EQ(events, QStringList{C});
}

TEST_F(ComboItems, HostFillThenListIndexShowsThePairAndClicksOnce)
{
    Fill({"4/12|4|12"});
    ClearEvents();
    combo->SetListIndex(0);
    EXPECT_EQ(combo->LeftText(), QStringLiteral("4\""));
    EXPECT_EQ(combo->RightText(), QStringLiteral("1'-0\""));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 4);
    EXPECT_DOUBLE_EQ(combo->RightValue(), 12);
    // Each box changes to the raw part, then to its formatted text; Click comes last.
    EXPECT_EQ(events, (QStringList{L, R, L, R, C}));
    EXPECT_EQ(combo->ListIndex(), 0);
}

TEST_F(ComboItems, ListIndexAfterTheButtonWasPressedIsSwallowed)
{
    Fill({"4/12|4|12", "6/12|6|12"});
    combo->SetListIndex(0);
    combo->DropButton()->click(); // open
    combo->DropButton()->click(); // close: the button sets the skip again
    ClearEvents();
    combo->SetListIndex(1);
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_TRUE(events.isEmpty()) << events.join(' ').toStdString();
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 4);
    // The next change is applied again.
    combo->SetListIndex(0);
    combo->SetListIndex(1);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 6);
    EXPECT_EQ(events.count(C), 2);
}

TEST_F(ComboItems, AddItemIgnoresItsIndex)
{
    Fill({"a|1|2"});
    combo->AddItem(QStringLiteral("b|3|4"), 0);
    ASSERT_EQ(combo->ListCount(), 2);
    EXPECT_EQ(List()->item(1)->text(), QStringLiteral("b"));
    combo->SetListIndex(1);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 3);
    EXPECT_DOUBLE_EQ(combo->RightValue(), 4);
}

TEST_F(ComboItems, ClearLeavesOneEmptyRowThatChangesNothing)
{
    Fill({"4/12|4|12", "6/12|6|12"});
    combo->SetListIndex(1);
    combo->Clear();
    ASSERT_EQ(combo->ListCount(), 1);
    EXPECT_EQ(List()->item(0)->text(), QString());
    EXPECT_EQ(combo->ListIndex(), -1);
    ClearEvents();
    combo->SetListIndex(0);
    EXPECT_EQ(combo->LeftText(), QStringLiteral("6\""));
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 6);
    EXPECT_DOUBLE_EQ(combo->RightValue(), 12);
    EXPECT_EQ(events, QStringList{C});
}

TEST_F(ComboItems, RowsAddedWithoutRemovingTheEmptyRowHaveNoPair)
{
    // Clear leaves row 0 without a pair, so row 1 reads pair 2, which does not exist.
    combo->Clear();
    combo->AddItem(QStringLiteral("4/12|4|12"));
    combo->SetLeftValue(9);
    combo->SetRightValue(10);
    ClearEvents();
    combo->SetListIndex(1);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 9);
    EXPECT_DOUBLE_EQ(combo->RightValue(), 10);
    EXPECT_EQ(events, QStringList{C});
}

TEST_F(ComboItems, RemoveItemTakesTheRowAndItsPair)
{
    Fill({"4/12|4|12", "6/12|6|12", "8/12|8|12"});
    combo->SetListIndex(2);
    combo->RemoveItem(1);
    ASSERT_EQ(combo->ListCount(), 2);
    EXPECT_EQ(List()->item(1)->text(), QStringLiteral("8/12"));
    EXPECT_EQ(combo->ListIndex(), 1); // the same row stays selected
    combo->RemoveItem(5);             // no such row: nothing
    EXPECT_EQ(combo->ListCount(), 2);
    combo->SetListIndex(0);
    ClearEvents();
    combo->SetListIndex(1);
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 8);
    // Removing the selected row leaves none selected and raises nothing.
    ClearEvents();
    combo->RemoveItem(1);
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ComboItems, ListIndexOutsideTheListOrAtDesignTimeDoesNothing)
{
    Fill({"4/12|4|12"});
    ClearEvents();
    combo->SetListIndex(3);
    combo->SetListIndex(-2);
    EXPECT_EQ(combo->ListIndex(), -1);
    combo->SetDesignMode(true);
    combo->SetListIndex(0);
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(combo->LeftText(), QString());
}

TEST_F(ComboItems, SameListIndexAgainIsNoChange)
{
    Fill({"4/12|4|12"});
    combo->SetListIndex(0);
    ClearEvents();
    combo->SetListIndex(0);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ComboItems, ItemDataOnlyForRowsThatExist)
{
    Fill({"a|1|2", "b|3|4"});
    combo->SetItemData(1, 77);
    combo->SetItemData(2, 99);
    EXPECT_EQ(combo->ItemData(1), 77);
    EXPECT_EQ(combo->ItemData(0), 0);
    EXPECT_EQ(combo->ItemData(2), 0);
}

TEST_F(ComboItems, DesignTimeListIsKeptWithItsText)
{
    combo->SetList({QStringLiteral("4/12|4|12")}); // run mode: ignored
    EXPECT_TRUE(combo->List().isEmpty());
    combo->SetDesignMode(true);
    combo->SetList({QStringLiteral("4/12|4|12"), QStringLiteral("6/12|6|12")});
    EXPECT_EQ(combo->List().size(), 2);
}

} // namespace
