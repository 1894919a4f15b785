// A combo whose drop-down list nobody has opened or asked for yet reads and behaves as one
// whose list was made at once: after every step the same rows, selected row, item data, box
// texts and events; and when its list is first opened or asked for, it holds what the combo
// held. Rows 4/12, 6/12 and 8/12 show 4", 6" or 8" over 1'-0" (the converter's defaults).
#include "lwcombo_fixture.h"

#include <QColor>
#include <QPalette>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

using controls::LWCombo;
using widgets_test::ComboWindow;

using namespace widgets_test::combo_events;

struct Step {
    const char* name;
    std::function<void(LWCombo&)> run;
    int index;         // ListIndex after the step
    const char* left;  // the boxes after the step
    const char* right;
    QStringList events; // raised by the step
};

void FillSlopes(LWCombo& c)
{
    c.Clear();
    c.RemoveItem(0);
    for (const char* record : {"4/12|4|12", "6/12|6|12", "8/12|8|12"})
        c.AddItem(QString::fromUtf8(record));
}

void Key(LWCombo& c, Qt::Key key)
{
    QTest::keyClick(c.LeftBox(), key);
}

class ComboListTwin : public ComboWindow {
protected:
    void SetUp() override
    {
        ComboWindow::SetUp();
        // The twin's list is made at once, the combo's is left alone.
        twin = new LWCombo(window.get());
        twin->setGeometry(10, 60, 300, 30);
        twin->show();
        twin->DropList();
        for (const auto& [signal, name] : {std::pair{&LWCombo::Click, "Click"}, {&LWCombo::ButtonClick, "ButtonClick"},
                                           {&LWCombo::LeftChange, "LeftChange"}, {&LWCombo::RightChange, "RightChange"}}) {
            const char* const event = name;
            QObject::connect(twin, signal, twin, [this, event] { twinEvents << QString::fromLatin1(event); });
        }
        QObject::connect(twin, &LWCombo::KeyDown, twin,
                         [this](int& code, int&) { twinEvents << QStringLiteral("KeyDown %1").arg(code); });
    }

    // Runs each step on both combos and compares them after it.
    void RunSteps(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            ClearEvents();
            twinEvents.clear();
            step.run(*combo);
            step.run(*twin);
            EXPECT_EQ(combo->ListIndex(), step.index);
            EXPECT_EQ(combo->LeftText(), QString::fromUtf8(step.left));
            EXPECT_EQ(combo->RightText(), QString::fromUtf8(step.right));
            EXPECT_EQ(events, step.events) << events.join(' ').toStdString();
            ExpectSameAsTwin();
            EXPECT_EQ(twinEvents, events);
        }
    }

    void ExpectSameAsTwin() const
    {
        EXPECT_EQ(combo->ListCount(), twin->ListCount());
        EXPECT_EQ(combo->ListIndex(), twin->ListIndex());
        for (int i = -1; i <= twin->ListCount(); ++i)
            EXPECT_EQ(combo->ItemData(i), twin->ItemData(i)) << "row " << i;
        EXPECT_EQ(combo->LeftText(), twin->LeftText());
        EXPECT_EQ(combo->RightText(), twin->RightText());
        EXPECT_DOUBLE_EQ(combo->LeftValue(), twin->LeftValue());
        EXPECT_DOUBLE_EQ(combo->RightValue(), twin->RightValue());
        EXPECT_EQ(combo->height(), twin->height());
    }

    // The combo's list, asked for at last, holds the twin's rows, data, selection, size, font
    // and colours.
    void ExpectListAsTwins() const
    {
        const controls::LWComboList* list = combo->DropList();
        const controls::LWComboList* made = twin->DropList();
        ASSERT_EQ(list->count(), made->count());
        for (int i = 0; i < made->count(); ++i) {
            EXPECT_EQ(list->item(i)->text(), made->item(i)->text()) << "row " << i;
            EXPECT_EQ(list->item(i)->data(Qt::UserRole).toInt(), made->item(i)->data(Qt::UserRole).toInt());
        }
        EXPECT_EQ(list->currentRow(), made->currentRow());
        EXPECT_EQ(list->selectedItems().size(), made->selectedItems().size());
        EXPECT_EQ(list->size(), made->size());
        EXPECT_EQ(list->font(), made->font());
        EXPECT_EQ(list->RowHeight(), made->RowHeight());
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
            EXPECT_EQ(list->palette().color(QPalette::Active, role), made->palette().color(QPalette::Active, role));
        EXPECT_FALSE(list->isVisible());
        EXPECT_TRUE(list->isWindow());
    }

    LWCombo* twin = nullptr;
    QStringList twinEvents;
};

TEST_F(ComboListTwin, RowsChosenAndChangedBeforeTheListIsMade)
{
    RunSteps({
        {"fill", FillSlopes, -1, "", "", {}},
        {"index 1", [](LWCombo& c) { c.SetListIndex(1); }, 1, "6\"", "1'-0\"", {L, R, L, R, C}},
        {"same index", [](LWCombo& c) { c.SetListIndex(1); }, 1, "6\"", "1'-0\"", {}},
        {"index out of the list", [](LWCombo& c) { c.SetListIndex(3); }, 1, "6\"", "1'-0\"", {}},
        // A key applies the next row (Click), applies it once more and raises KeyDown.
        {"down", [](LWCombo& c) { Key(c, Qt::Key_Down); }, 2, "8\"", "1'-0\"", {L, R, L, R, C, L, R, L, R, Down}},
        {"down at the last row", [](LWCombo& c) { Key(c, Qt::Key_Down); }, 2, "8\"", "1'-0\"", {L, R, L, R, Down}},
        {"up", [](LWCombo& c) { Key(c, Qt::Key_Up); }, 1, "6\"", "1'-0\"", {L, R, L, R, C, L, R, L, R, Up}},
        {"data", [](LWCombo& c) { c.SetItemData(2, 77); c.SetItemData(3, 5); }, 1, "6\"", "1'-0\"", {}},
        {"remove a row above", [](LWCombo& c) { c.RemoveItem(0); }, 0, "6\"", "1'-0\"", {}},
        {"remove a row that is not there", [](LWCombo& c) { c.RemoveItem(4); }, 0, "6\"", "1'-0\"", {}},
        {"remove the selected row", [](LWCombo& c) { c.RemoveItem(0); }, -1, "6\"", "1'-0\"", {}},
        {"down from none", [](LWCombo& c) { Key(c, Qt::Key_Down); }, 0, "8\"", "1'-0\"", {L, R, L, R, C, L, R, L, R, Down}},
        {"none", [](LWCombo& c) { c.SetListIndex(-1); }, -1, "8\"", "1'-0\"", {C}},
        {"add without clearing", [](LWCombo& c) { c.AddItem(QStringLiteral("4/12|4|12")); }, -1, "8\"", "1'-0\"", {}},
    });
    ExpectListAsTwins();
}

TEST_F(ComboListTwin, ClearAndRefillBeforeTheListIsMade)
{
    RunSteps({
        {"fill", FillSlopes, -1, "", "", {}},
        {"index 2", [](LWCombo& c) { c.SetListIndex(2); c.SetItemData(0, 9); }, 2, "8\"", "1'-0\"", {L, R, L, R, C}},
        {"clear", [](LWCombo& c) { c.Clear(); }, -1, "8\"", "1'-0\"", {}},
        // The empty row Clear leaves changes nothing when chosen.
        {"the empty row", [](LWCombo& c) { c.SetListIndex(0); }, 0, "8\"", "1'-0\"", {C}},
        {"refill", FillSlopes, -1, "8\"", "1'-0\"", {}},
        {"up from none", [](LWCombo& c) { Key(c, Qt::Key_Up); }, -1, "8\"", "1'-0\"", {Up}},
    });
    ExpectListAsTwins();
}

TEST_F(ComboListTwin, FontColoursAndLengthTakenBeforeTheListIsMade)
{
    RunSteps({
        {"fill", FillSlopes, -1, "", "", {}},
        {"font size", [](LWCombo& c) { c.SetFontSize(14); }, -1, "", "", {}},
        {"bold", [](LWCombo& c) { c.SetFontBold(true); }, -1, "", "", {}},
        {"colours", [](LWCombo& c) { c.SetBackColor(0x00FFFF); c.SetForeColor(0xFF0000); }, -1, "", "", {}},
        {"two rows shown", [](LWCombo& c) { c.SetListLength(2); c.Refresh(); }, -1, "", "", {}},
    });
    ExpectListAsTwins();
    EXPECT_EQ(combo->DropList()->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(combo->DropList()->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 255));
    EXPECT_NEAR(combo->DropList()->height(), 2.25 * RowHeight(), 0.5);
}

// The first opening makes the list: it shows at once with the rows held and the row chosen
// by keys selected and scrolled to, and the row under the mouse is chosen from it.
TEST_F(ComboListTwin, FirstOpeningShowsTheRowsHeld)
{
    combo->Clear();
    combo->RemoveItem(0);
    for (int rise = 1; rise <= 12; ++rise)
        combo->AddItem(QStringLiteral("%1/12|%1|12").arg(rise));
    for (int i = 0; i < 10; ++i)
        Key(*combo, Qt::Key_Down); // row 9, 10/12
    ASSERT_EQ(combo->ListIndex(), 9);
    ClearEvents();
    combo->DropButton()->click();
    EXPECT_TRUE(combo->ListOpen());
    const controls::LWComboList* list = combo->DropList();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 12);
    EXPECT_EQ(list->item(11)->text(), QStringLiteral("12/12"));
    EXPECT_EQ(list->currentRow(), 9);
    // Eight rows shown; row 9 at the top is past the last page, so the last eight show.
    EXPECT_NEAR(list->height(), 8.25 * RowHeight(), 0.5);
    EXPECT_EQ(list->TopIndex(), 4);
    EXPECT_EQ(combo->height(), combo->LeftBox()->height() + 4 + list->height());
    EXPECT_EQ(events, QStringList{QStringLiteral("ButtonClick")});
    // The first hover's change is swallowed and the release applies it: row 3 from the top
    // is row 7, 8/12.
    Hover(RowY(3));
    Release(RowY(3));
    EXPECT_FALSE(combo->ListOpen());
    EXPECT_EQ(combo->ListIndex(), 7);
    EXPECT_EQ(combo->LeftText(), QStringLiteral("8\""));
}

} // namespace
