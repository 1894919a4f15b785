// The two-value combo's stored properties: every key through a bag and a file, one default
// for each box text on both sides, the list text with its last row, the tool tip split, the
// frame widths and reading that stops at the first failing key.
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/error.h"
#include "controls/lwcombo.h"
#include "controls/lwcombo_list.h"
#include "controls/mezur_persist.h"
#include "persist_fixture.h"

namespace {

using controls::LWCombo;
using controls::PropertyBag;
using persistence_test::TestIcon;
using persistence_test::ThroughFile;

// Fixture that makes combos on the form and reads back the rows their drop-down lists show.
class ComboPersistence : public persistence_test::Form {
protected:
    // The name matters to the tests that initialise a combo, since InitProperties puts it into
    // both boxes. The form is the parent, so a combo that a test does not delete goes with it.
    LWCombo* Combo(const QString& name)
    {
        auto* combo = new LWCombo(form.get());
        combo->setObjectName(name);
        combo->setGeometry(10, 10, 300, 30);
        return combo;
    }

    // Collects what the list widget displays, which is the description alone. List() gives the
    // full rows with both texts, so the tests compare the two separately.
    static QStringList Rows(const LWCombo& combo)
    {
        QStringList rows;
        for (int i = 0; i < combo.DropList()->count(); ++i)
            rows.append(combo.DropList()->item(i)->text());
        return rows;
    }
};

TEST_F(ComboPersistence, EveryPropertySurvivesABagAndAFile)
{
    LWCombo* written = Combo("LWSlope");
    // Initialising comes first because it resets properties and fills both box texts with the
    // name; done later, it would wipe out the values set below.
    controls::InitProperties(*written);
    written->SetDesignMode(true);
    written->SetList({"4/12|4|12", "6/12|6|12", "Steep|12|12"});
    written->SetShowUnits(false);
    written->SetShowMMSeparator(true);
    written->SetUnits(0);
    written->SetBaseUnits(1);
    written->SetFractionalValue(4);
    written->SetShowDash(false);
    written->SetDecimalPlaces(3);
    written->SetEnabled(false);
    written->SetVisible(false);
    written->SetListLength(12);
    written->SetAppearance(0);
    written->SetBorderStyle(1);
    written->StoreShowPopup(true);
    QFont font("Liberation Sans");
    font.setPointSizeF(11);
    font.setUnderline(true);
    written->SetFont(font);
    written->SetMaxLength(9);
    written->SetLeftText("7\"");
    written->SetRightText("12");
    written->SetSeparator("/");
    written->SetLockLeft(true);
    written->SetMouseIcon(TestIcon());
    written->SetMousePointer(2);
    written->SetBackColor(0x00CCFFFF);
    written->SetForeColor(0x00400000);
    written->SetSeparatorColor(0x000000FF);
    written->setToolTip("Rise | Run");
    PropertyBag bag;
    controls::WriteProperties(*written, bag);
    // Properties equal to their stored default are left out: BorderStyle 1, ShowPopup true, and
    // the Locked and LockRight states that were not set. A reader has to supply the same defaults
    // for them.
    EXPECT_EQ(bag.Keys(),
              (QStringList{"Enabled", "Visible", "ListLength", "Appearance", "Font",
                           "ForeColor", "SeparatorColor", "ToolTipText", "ShowDash",
                           "FractionalValue", "Units", "BaseUnits", "ShowUnits",
                           "ShowMMSeparator", "DecimalPlaces", "List", "LockLeft", "MaxLength",
                           "LeftText", "RightText", "Separator", "BackColor", "MousePointer",
                           "MouseIcon"}));
    // The writer ends each row with a carriage return and line feed, the last one included.
    EXPECT_EQ(controls::ToText(bag.Value(u"List")), "4/12|4|12\r\n6/12|6|12\r\nSteep|12|12\r\n");

    LWCombo* read = Combo("LWRezude");
    // The bag is passed through the file form too, so quotes, bars and line breaks in the values
    // must survive the file's escaping.
    controls::ReadProperties(*read, ThroughFile(bag));
    EXPECT_EQ(read->List(), (QStringList{"4/12|4|12", "6/12|6|12", "Steep|12|12"}));
    // The first bar ends the description: "4/12|4|12" is listed as "4/12".
    EXPECT_EQ(Rows(*read), (QStringList{"4/12", "6/12", "Steep"}));
    EXPECT_FALSE(read->ShowUnits());
    EXPECT_TRUE(read->ShowMMSeparator());
    EXPECT_EQ(read->Units(), 0);
    EXPECT_EQ(read->BaseUnits(), 1);
    EXPECT_EQ(read->FractionalValue(), 4);
    EXPECT_FALSE(read->ShowDash());
    EXPECT_EQ(read->DecimalPlaces(), 3);
    EXPECT_FALSE(read->Enabled());
    // The enabled state has to reach both inner boxes and not just the combo itself.
    EXPECT_FALSE(read->LeftBox()->isEnabled());
    EXPECT_FALSE(read->RightBox()->isEnabled());
    EXPECT_FALSE(read->Visible());
    EXPECT_EQ(read->ListLength(), 12);
    EXPECT_EQ(read->Appearance(), 0);
    EXPECT_EQ(read->BorderStyle(), 1);
    EXPECT_TRUE(read->ShowPopup());
    EXPECT_EQ(read->Font(), font);
    EXPECT_EQ(read->SeparatorLabel()->font(), font);
    EXPECT_EQ(read->MaxLength(), 9);
    EXPECT_EQ(read->RightBox()->LengthLimit(), 9);
    EXPECT_EQ(read->LeftText(), "7\"");
    EXPECT_EQ(read->RightText(), "12");
    // The values are read from the texts in the base unit read before them: millimetres.
    EXPECT_NEAR(read->LeftValue(), 7 * 25.4, 1e-9);
    EXPECT_EQ(read->Separator(), "/");
    // The three lock states are separate. With LockLeft alone the left box is read-only and the
    // right one can still be edited.
    EXPECT_FALSE(read->Locked());
    EXPECT_TRUE(read->LockLeft());
    EXPECT_FALSE(read->LockRight());
    EXPECT_TRUE(read->LeftBox()->isReadOnly());
    EXPECT_FALSE(read->RightBox()->isReadOnly());
    EXPECT_EQ(read->MouseIcon().toImage(), TestIcon().toImage());
    EXPECT_EQ(read->MousePointer(), 2);
    EXPECT_EQ(read->BackColor(), 0x00CCFFFFu);
    EXPECT_EQ(read->ForeColor(), 0x00400000u);
    EXPECT_EQ(read->SeparatorColor(), 0x000000FFu);
    EXPECT_EQ(read->toolTip(), "Rise | Run");
    // The stored tip "Rise | Run" is split at the bar and the blanks beside it are dropped. The
    // left part goes to the left box, the right part to the right box, and the button and
    // separator get none.
    EXPECT_EQ(read->LeftBox()->toolTip(), "Rise");
    EXPECT_EQ(read->RightBox()->toolTip(), "Run");
    EXPECT_EQ(read->DropButton()->toolTip(), "");
    EXPECT_EQ(read->SeparatorLabel()->toolTip(), "");
    // The hook is the opposite of ShowPopup: it is installed when the popup is not to be shown.
    // Here ShowPopup is true, so no hook.
    EXPECT_FALSE(controls::IsContextMenuHooked(read->LeftBox()));
}

TEST_F(ComboPersistence, LowerCaseKeysOfTheMainProgramsFormsAreFound)
{
    // A slope combo as the main program's form stores it: keys in lower case, both box texts
    // stored empty.
    controls::PropertyFile file;
    // The doubled backslashes put the characters \r\n into the file text, and the reader turns
    // them into the row breaks of the list. The single \n ends a line of the file itself.
    file.FromText("[LWSlope]\nlist=4/12|4|12\\r\\n6/12|6|12\\r\\n\nshowunits=False\n"
                  "showmmseparator=True\nunits=6\nbaseunits=1\nlistlength=4\nshowpopup=False\n"
                  "lefttext=\nrighttext=\nseparator=/\nseparatorcolor=255\n");
    LWCombo* combo = Combo("LWSlope");
    // The section is found by the control's name.
    controls::ReadProperties(*combo, *file.Find(u"LWSlope"));
    EXPECT_EQ(Rows(*combo), (QStringList{"4/12", "6/12"}));
    EXPECT_FALSE(combo->ShowUnits());
    EXPECT_TRUE(combo->ShowMMSeparator());
    EXPECT_EQ(combo->Units(), 6);
    EXPECT_EQ(combo->BaseUnits(), 1);
    EXPECT_EQ(combo->ListLength(), 4);
    EXPECT_FALSE(combo->ShowPopup());
    EXPECT_TRUE(controls::IsContextMenuHooked(combo->LeftBox()));
    EXPECT_TRUE(controls::IsContextMenuHooked(combo->RightBox()));
    // An empty stored text is a text, not a missing key.
    EXPECT_EQ(combo->LeftText(), "");
    EXPECT_EQ(combo->RightText(), "");
    // An empty text gives the value 0.
    EXPECT_DOUBLE_EQ(combo->LeftValue(), 0);
    EXPECT_EQ(combo->Separator(), "/");
    EXPECT_EQ(combo->SeparatorColor(), 255u);
}

TEST_F(ComboPersistence, ATipWithoutABarGoesToEveryPart)
{
    LWCombo* combo = Combo("LWRidge");
    PropertyBag bag;
    bag.SetValue("ToolTipText", "Ridge board");
    controls::ReadProperties(*combo, bag);
    // With no bar to split at, the button and the separator get the whole tip as well, unlike with
    // a two-part tip.
    for (const QWidget* part : {static_cast<const QWidget*>(combo->LeftBox()),
                                static_cast<const QWidget*>(combo->RightBox()),
                                static_cast<const QWidget*>(combo->DropButton()),
                                static_cast<const QWidget*>(combo->SeparatorLabel())})
        EXPECT_EQ(part->toolTip(), "Ridge board");
    // A tip given later reaches the combo alone.
    combo->setToolTip("Other");
    EXPECT_EQ(combo->LeftBox()->toolTip(), "Ridge board");
}

// Writer and reader take one default for each box text, so any text survives.
TEST_F(ComboPersistence, BoxTextsSurviveWhateverTheyHold)
{
    // If the writer left out a text equal to its default and the reader assumed a different
    // default, that text would come back changed. The pairs try likely default texts and the empty
    // text, which must not be taken for a missing key.
    const char* texts[][2] = {{"Text1", "Text2"}, {"LeftText", "RightText"}, {"", ""}};
    for (const auto& pair : texts) {
        SCOPED_TRACE(pair[0]);
        LWCombo* written = Combo("LWFascia");
        written->SetLeftText(pair[0]);
        written->SetRightText(pair[1]);
        PropertyBag bag;
        controls::WriteProperties(*written, bag);
        LWCombo* read = Combo("LWHipVal");
        // Both boxes start from a third text, so a reader that skipped a missing key and left the
        // box alone would be caught.
        read->SetLeftText("other");
        read->SetRightText("other");
        controls::ReadProperties(*read, ThroughFile(bag));
        EXPECT_EQ(read->LeftText(), pair[0]);
        EXPECT_EQ(read->RightText(), pair[1]);
        // Both combos are children of the form. Deleting a child takes it off its parent's list,
        // so the form does not delete it again.
        delete written;
        delete read;
    }
}

TEST_F(ComboPersistence, AnEmptyBagGivesTheTableDefaults)
{
    LWCombo* combo = Combo("LWSlope");
    // These values differ from the defaults on purpose: a missing key must set its default, not
    // leave the property as it was.
    combo->SetUnits(0);
    combo->SetListLength(3);
    combo->SetLocked(true);
    combo->SetSeparator("/");
    controls::ReadProperties(*combo, PropertyBag());
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(combo->Units(), 4);
    EXPECT_EQ(combo->ListLength(), 8);
    EXPECT_EQ(combo->Appearance(), 1);
    EXPECT_EQ(combo->BorderStyle(), 1);
    EXPECT_TRUE(combo->ShowPopup());
    // With no Font key the combo takes the font of the form it stands on.
    EXPECT_EQ(combo->Font(), form->font());
    EXPECT_EQ(combo->LeftText(), controls::kLWComboLeftTextDefault);
    EXPECT_EQ(combo->RightText(), controls::kLWComboRightTextDefault);
    EXPECT_EQ(combo->Separator(), "x");
    EXPECT_FALSE(combo->Locked());
    EXPECT_FALSE(combo->LeftBox()->isReadOnly());
    EXPECT_EQ(combo->BackColor(), controls::kSysColorWindow);
    EXPECT_EQ(combo->SeparatorColor(), controls::kSysColorWindowText);
}

TEST_F(ComboPersistence, ANewComboShowsItsNameAndStartsWithoutTheHook)
{
    LWCombo* combo = Combo("LWSlope");
    // A value and a lock are set first so that initialising has something to overwrite.
    combo->SetLeftValue(5);
    combo->SetLockRight(true);
    controls::InitProperties(*combo);
    EXPECT_EQ(combo->LeftText(), "LWSlope");
    EXPECT_EQ(combo->RightText(), "LWSlope");
    EXPECT_FALSE(combo->LockRight());
    EXPECT_EQ(combo->ListLength(), 8);
    // ShowPopup is false here, yet the boxes have no hook: initialising stores the flag alone, and
    // reading the properties installs the hook.
    EXPECT_FALSE(combo->ShowPopup());
    EXPECT_FALSE(controls::IsContextMenuHooked(combo->LeftBox()));
    PropertyBag bag;
    controls::WriteProperties(*combo, bag);
    // The reading default of ShowPopup is true, so a new combo's false has to be written. The two
    // texts are written because they hold the combo's name; everything else is at its default.
    EXPECT_EQ(bag.Keys(), (QStringList{"ShowPopup", "LeftText", "RightText"}));
    LWCombo* copy = Combo("LWRidge");
    controls::ReadProperties(*copy, ThroughFile(bag));
    // The stored false is applied on reading, so the copy has the hook its source lacked.
    EXPECT_TRUE(controls::IsContextMenuHooked(copy->LeftBox()));
    EXPECT_TRUE(controls::IsContextMenuHooked(copy->RightBox()));
}

// Rows are cut at a carriage return with line feed or at either one alone, and lose the blanks
// around them. An empty row between two others is kept, while a break at the very end adds no row.
TEST_F(ComboPersistence, ListTextRows)
{
    struct Case {
        QString text;
        QStringList rows;
    };
    const Case cases[] = {
        {"a|1|2\r\nb|3|4\r\n", {"a|1|2", "b|3|4"}},
        // The last row is kept without a line break after it.
        {"a|1|2\r\nb|3|4", {"a|1|2", "b|3|4"}},
        {"  a|1|2  \r\n\r\nb|3|4\r\n", {"a|1|2", "", "b|3|4"}},
        // A lone carriage return or line feed ends a row and loses no character.
        {"a|1|2\rb|3|4\nc|5|6", {"a|1|2", "b|3|4", "c|5|6"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(controls::ListTextRows(c.text), c.rows);
    }
}

TEST_F(ComboPersistence, AStoredListWhoseLastRowHasNoLineBreakKeepsIt)
{
    LWCombo* combo = Combo("LWSlope");
    // This row must disappear: reading the stored list replaces the rows and does not append to
    // them.
    combo->AddItem("run-time row|1|1");
    PropertyBag bag;
    bag.SetValue("List", "4/12|4|12\r\n6/12|6|12");
    controls::ReadProperties(*combo, bag);
    EXPECT_EQ(Rows(*combo), (QStringList{"4/12", "6/12"}));
    EXPECT_EQ(combo->List(), (QStringList{"4/12|4|12", "6/12|6|12"}));
    // The second row's pair is there to be chosen.
    combo->SetListIndex(1);
    // The row's plain numbers are formatted in the combo's units, feet and inches here: 6 becomes
    // 6" and 12 inches become 1'-0".
    EXPECT_EQ(combo->LeftText(), "6\"");
    EXPECT_EQ(combo->RightText(), "1'-0\"");
}

TEST_F(ComboPersistence, FrameWidthsFollowTheStoredLook)
{
    struct Case {
        int appearance;
        int borderStyle;
        int frame; // pixels
    };
    // A border with appearance 1 takes two pixels, a border with appearance 0 takes one, and
    // without a border the appearance adds nothing.
    for (const Case c : {Case{1, 1, 2}, Case{0, 1, 1}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.frame);
        LWCombo* combo = Combo("LWSlope");
        PropertyBag bag;
        bag.SetValue("Appearance", c.appearance);
        bag.SetValue("BorderStyle", c.borderStyle);
        controls::ReadProperties(*combo, bag);
        // The left box starts right inside the frame, so its position gives the frame width.
        EXPECT_EQ(combo->LeftBox()->x(), c.frame);
        EXPECT_EQ(combo->LeftBox()->y(), c.frame);
        delete combo;
    }
}

// Unlike the bare converter, the combo checks units while reading. The error leaves
// ReadProperties, and what was read before it stays applied.
TEST_F(ComboPersistence, UnitsOfNineEndTheReadingAfterTheKeysBeforeIt)
{
    LWCombo* combo = Combo("LWSlope");
    PropertyBag bag;
    bag.SetValue("list", "4/12|4|12\r\n");
    bag.SetValue("showunits", false);
    bag.SetValue("units", 9);
    bag.SetValue("baseunits", 1);
    bag.SetValue("separator", "/");
    try {
        controls::ReadProperties(*combo, bag);
        // FAIL leaves the test at once, so the checks below run just when the error was raised.
        FAIL() << "no error";
    } catch (const common::AppError& e) {
        EXPECT_EQ(e.number(), controls::MzrUnitError);
        EXPECT_EQ(e.description(), "Invalid units setting!");
    }
    // The list and ShowUnits are read before Units and hold the stored values. Units itself,
    // BaseUnits and Separator keep what the combo had, so a caller that catches the error is left
    // with a partly read combo.
    EXPECT_EQ(combo->ListCount(), 1);
    EXPECT_FALSE(combo->ShowUnits());
    EXPECT_EQ(combo->Units(), 4);
    EXPECT_EQ(combo->BaseUnits(), 0);
    EXPECT_EQ(combo->Separator(), "x");
}

} // namespace
