// The property pages: loading from the first selected control, applying to every selected
// control, the lists of the converter page, the lock boxes, digits-only boxes, and the rows
// of the list box.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/lwcombo.h"
#include "controls/mzr_converter_object.h"
#include "controls/mzr_text.h"
#include "controls/pp_lwcombo.h"
#include "controls/pp_mzr_convert.h"
#include "controls/pp_mzr_text.h"
#include "persist_fixture.h"

namespace {

using controls::LWCombo;
using controls::MzrConverterObject;
using controls::MzrText;

// Fixture that makes the controls the pages edit, in design mode and owned by the form.
class Pages : public persistence_test::Form {
protected:
    MzrText* Field()
    {
        auto* field = new MzrText(form.get());
        field->SetDesignMode(true);
        return field;
    }
    LWCombo* Combo()
    {
        auto* combo = new LWCombo(form.get());
        combo->SetDesignMode(true);
        return combo;
    }
};

// The page takes its values from the first control it can edit, and on applying writes all of them
// to each such control. The combo and the converter therefore also receive the field's settings
// that nobody touched on the page.
TEST_F(Pages, ConverterPageLoadsTheFirstControlAndAppliesToEveryOne)
{
    MzrText* field = Field();
    field->SetUnits(2);
    field->SetBaseUnits(1);
    field->SetFractionalValue(32);
    field->SetShowDash(false);
    field->SetDecimalPlaces(3);
    LWCombo* combo = Combo();
    auto* converter = new MzrConverterObject(form.get());
    // A plain widget in the selection must be passed over without stopping the work on the
    // controls after it. It is a local with a parent, so it leaves the form's child list when the
    // test ends.
    QWidget other(form.get());

    controls::ppMzrConvert page;
    EXPECT_EQ(page.windowTitle(), "Mezur Settings");
    page.SetSelectedControls({field, &other, combo, converter});
    EXPECT_EQ(page.slideDecimals->value(), 3);
    EXPECT_FALSE(page.chkShowDash->isChecked());
    EXPECT_EQ(page.lstUnits->currentRow(), 2);
    EXPECT_EQ(page.lstUnits->currentItem()->text(), "2 - DecMezur");
    EXPECT_EQ(page.lstBaseUnits->currentRow(), 1);
    // Row n stands for the denominator 2 to the power n: row 5 is 32, and row 6, chosen below, is
    // 64.
    EXPECT_EQ(page.lstFractionalValue->currentItem()->text(), "Mzr32 = 1/32");
    EXPECT_TRUE(page.Changed()); // loading marks this page changed

    page.lstUnits->setCurrentRow(3);
    page.lstFractionalValue->setCurrentRow(6);
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(field->Units(), 3);
    EXPECT_EQ(field->FractionalValue(), 64);
    // The two have different types, so the checks go through the Qt property names they have in
    // common.
    for (const auto* c : {static_cast<QObject*>(combo), static_cast<QObject*>(converter)}) {
        SCOPED_TRACE(c->metaObject()->className());
        EXPECT_EQ(c->property("Units").toInt(), 3);
        EXPECT_EQ(c->property("BaseUnits").toInt(), 1);
        EXPECT_EQ(c->property("FractionalValue").toInt(), 64);
        EXPECT_FALSE(c->property("ShowDash").toBool());
        // ShowDash, BaseUnits and DecimalPlaces were not edited on the page; they come from the
        // field.
        EXPECT_EQ(c->property("DecimalPlaces").toInt(), 3);
    }
}

TEST_F(Pages, ConverterPageRows)
{
    controls::ppMzrConvert page;
    const auto rows = [](const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    };
    // The row number is the units value itself, so the order of the rows must not change. The list
    // stops at 4, though the converter also accepts 5 and 6.
    EXPECT_EQ(rows(page.lstUnits), (QStringList{"0 - DecInch", "1 - DecFeet", "2 - DecMezur",
                                               "3 - FractInch", "4 - FractMezur"}));
    EXPECT_EQ(rows(page.lstBaseUnits), (QStringList{"0 - InchBase", "1 - CentimeterBase"}));
    EXPECT_EQ(rows(page.lstFractionalValue),
              (QStringList{"Mzr1   = 1", "Mzr2   = 1/2", "Mzr4   = 1/4", "Mzr8   = 1/8",
                           "Mzr16 = 1/16", "Mzr32 = 1/32", "Mzr64 = 1/64"}));
    EXPECT_EQ(page.chkShowDash->text(), "ShowDash");
    // The slider covers exactly the range the converter accepts, 0 to 16.
    EXPECT_EQ(page.slideDecimals->minimum(), 0);
    EXPECT_EQ(page.slideDecimals->maximum(), 16);
}

TEST_F(Pages, ValuesTheListsCannotShowAreLeftAsTheyAre)
{
    auto* converter = new MzrConverterObject(form.get());
    controls::MzrSettings settings;
    settings.Units = controls::Millimeters;
    settings.FractionalValue = 3;
    // The settings go in through the core object, as its setter would refuse a denominator of 3.
    converter->core().StoreSettings(settings);
    controls::ppMzrConvert page;
    page.SetSelectedControls({converter});
    // Value 6 has no row among 0 to 4 and 3 has no row among the denominators, so neither list has
    // a selection.
    EXPECT_EQ(page.lstUnits->currentRow(), -1);
    EXPECT_EQ(page.lstFractionalValue->currentRow(), -1);
    page.slideDecimals->setValue(7);
    // The missing units row is passed on as -1, which the setter refuses. That error must end its
    // own step alone, or the slider's 7 would not arrive.
    page.ApplyChanges();
    EXPECT_EQ(converter->Units(), 6);           // -1 was refused
    EXPECT_EQ(converter->FractionalValue(), 3); // no row: unchanged
    EXPECT_EQ(converter->DecimalPlaces(), 7);   // the other steps went on
    EXPECT_EQ(converter->BaseUnits(), 0);
}

TEST_F(Pages, DecimalPlacesReachABareConverterWithoutAChangeReport)
{
    auto* converter = new MzrConverterObject(form.get());
    controls::ppMzrConvert page;
    page.SetSelectedControls({converter});
    // The spy is attached after the selection, so it records reports made by applying and none
    // from loading.
    QSignalSpy reports(converter, &MzrConverterObject::propertyChanged);
    page.slideDecimals->setValue(9);
    page.ApplyChanges();
    EXPECT_EQ(converter->DecimalPlaces(), 9);
    QStringList names;
    for (const auto& report : reports)
        names.append(report.at(0).toString());
    EXPECT_FALSE(names.contains("DecimalPlaces"));
    // These two were not edited, yet they are reported: applying assigns every value again, and an
    // assignment notifies even when nothing changes.
    EXPECT_TRUE(names.contains("ShowDash"));
    EXPECT_TRUE(names.contains("Units"));
}

TEST_F(Pages, TextPageLoadsTheFirstFieldAndAppliesToBoth)
{
    MzrText* first = Field();
    first->SetText("abc");
    first->SetMaxLength(12);
    first->SetLocked(true);
    first->SetBorderStyle(0);
    // The second field keeps its defaults, so the border, lock and length it shows after applying
    // must have come from the page.
    MzrText* second = Field();
    controls::ppMzrText page;
    EXPECT_EQ(page.windowTitle(), "Appearance/Behavior");
    page.SetSelectedControls({first, second});
    EXPECT_EQ(page.txtText->text(), "abc");
    EXPECT_EQ(page.txtMaxLength->text(), "12");
    EXPECT_TRUE(page.chkEnabled->isChecked());
    EXPECT_TRUE(page.chkVisible->isChecked());
    EXPECT_TRUE(page.chkLocked->isChecked());
    EXPECT_TRUE(page.optAppearance[1]->isChecked());
    EXPECT_TRUE(page.optBorder[0]->isChecked());
    EXPECT_EQ(page.optBorder[1]->text(), "1 - Fixed Single");
    // Loading leaves this page unchanged, unlike the converter page, which is marked changed by
    // it.
    EXPECT_FALSE(page.Changed());

    page.txtText->setText("  5'-6\"  ");
    EXPECT_TRUE(page.Changed());
    page.optAppearance[0]->setChecked(true);
    page.txtMaxLength->setText("40");
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    for (const MzrText* field : {first, second}) {
        // The blanks around the typed text are removed on applying.
        EXPECT_EQ(field->Text(), "5'-6\"");
        EXPECT_EQ(field->Appearance(), 0);
        EXPECT_EQ(field->BorderStyle(), 0);
        EXPECT_TRUE(field->Locked());
        EXPECT_EQ(field->MaxLength(), 40);
    }
    // An empty box reads as 0.
    page.txtMaxLength->clear();
    page.ApplyChanges();
    EXPECT_EQ(second->MaxLength(), 0);
}

// The filter works on typed keys. Letters, signs, blanks and the point are dropped, so "1a-2 .3"
// leaves "123", while Backspace must still get through for editing.
TEST_F(Pages, DigitsOnlyBoxesDropEveryOtherCharacter)
{
    controls::ppMzrText textPage;
    controls::ppLWCombo comboPage;
    for (QLineEdit* box : {textPage.txtMaxLength, comboPage.txtMaxLength, comboPage.txtListLength}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->clear();
        QTest::keyClicks(box, "1a-2 .3");
        EXPECT_EQ(box->text(), "123");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "12");
    }
}

TEST_F(Pages, ComboPageLoadsTheFirstComboAndAppliesToBoth)
{
    LWCombo* first = Combo();
    first->SetList({"4/12|4|12", "6/12|6|12"});
    first->SetLeftText("4");
    first->SetRightText("12");
    first->SetSeparator("/");
    first->SetListLength(5);
    first->SetLockLeft(true);
    LWCombo* second = Combo();
    controls::ppLWCombo page;
    page.SetSelectedControls({first, second});
    // The box shows each row with a line break after it, the last one too, so typing at the end
    // starts a new row.
    EXPECT_EQ(page.txtList->toPlainText(), "4/12|4|12\n6/12|6|12\n");
    EXPECT_EQ(page.txtLeftText->text(), "4");
    EXPECT_EQ(page.txtSeparator->text(), "/");
    EXPECT_EQ(page.txtRightText->text(), "12");
    EXPECT_EQ(page.txtListLength->text(), "5");
    EXPECT_EQ(page.txtMaxLength->text(), "0");
    EXPECT_FALSE(page.chkLocked->isChecked());
    EXPECT_TRUE(page.chkLockLeft->isChecked());
    EXPECT_FALSE(page.chkLockRight->isChecked());
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(page.txtList->toolTip(), "Format is: Description | Left Text | Right Text  "
                                       "Press Ctrl-Enter to start a new line");

    // Only the first of two rows ends with a line break; blank lines and blanks go.
    page.txtList->setPlainText("  8/12|8|12  \n\n   \n12/12|12|12");
    // Just the list, the left text, the list length and the border are edited. The separator,
    // right text and left lock that the second combo must end up with come from the first one.
    page.txtLeftText->setText(" 8 ");
    page.txtListLength->setText("10");
    page.optBorder[0]->setChecked(true);
    page.ApplyChanges();
    for (const LWCombo* combo : {first, second}) {
        EXPECT_EQ(combo->List(), (QStringList{"8/12|8|12", "12/12|12|12"}));
        EXPECT_EQ(combo->LeftText(), "8");
        EXPECT_EQ(combo->Separator(), "/");
        EXPECT_EQ(combo->RightText(), "12");
        EXPECT_EQ(combo->ListLength(), 10);
        EXPECT_EQ(combo->BorderStyle(), 0);
        EXPECT_TRUE(combo->LockLeft());
        EXPECT_FALSE(combo->Locked());
    }
}

// At most one of the three boxes is checked. Checking one clears the others on the page, and
// applying carries all three states to each combo.
TEST_F(Pages, LockBoxesExcludeEachOther)
{
    LWCombo* first = Combo();
    first->SetLocked(true);
    LWCombo* second = Combo();
    second->SetLockRight(true);
    controls::ppLWCombo page;
    page.SetSelectedControls({first, second});
    // The page shows the lock of the first combo; the second one's LockRight is not shown and gets
    // overwritten on applying.
    EXPECT_TRUE(page.chkLocked->isChecked());

    page.chkLockLeft->click();
    EXPECT_TRUE(page.chkLockLeft->isChecked());
    EXPECT_FALSE(page.chkLocked->isChecked());
    EXPECT_FALSE(page.chkLockRight->isChecked());
    EXPECT_TRUE(page.Changed());
    page.ApplyChanges();
    for (const LWCombo* combo : {first, second}) {
        EXPECT_FALSE(combo->Locked());
        EXPECT_TRUE(combo->LockLeft());
        // The second combo started with LockRight, so this proves that applying clears an old lock
        // as well as setting the new one.
        EXPECT_FALSE(combo->LockRight());
    }

    // Unchecking the only checked box unlocks everything.
    page.chkLockLeft->click();
    page.ApplyChanges();
    for (const LWCombo* combo : {first, second}) {
        EXPECT_FALSE(combo->Locked());
        EXPECT_FALSE(combo->LockLeft());
        EXPECT_FALSE(combo->LockRight());
        // The read-only state of the box has to follow the cleared lock, not just the property.
        EXPECT_FALSE(combo->LeftBox()->isReadOnly());
    }
}

// This parser is looser than the one for stored lists: a tab or a paragraph separator also ends a
// row, and blank rows are dropped where ListTextRows keeps an empty one in the middle.
TEST_F(Pages, ListBoxRows)
{
    struct Case {
        QString text;
        QStringList rows;
    };
    const Case cases[] = {
        {"a|1|2\r\nb|3|4\r\n", {"a|1|2", "b|3|4"}},
        {"a|1|2\nb|3|4", {"a|1|2", "b|3|4"}},
        {" a|1|2 \t b|3|4 ", {"a|1|2", "b|3|4"}},
        {"\n\n  \n", {}},
        {QString("a|1|2") + QChar::ParagraphSeparator + "b|3|4", {"a|1|2", "b|3|4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(controls::ppLWCombo::ListRows(c.text), c.rows);
    }
}

TEST_F(Pages, CtrlEnterStartsANewLineInTheListBox)
{
    controls::ppLWCombo page;
    // The box gets the focus first, as it would have when a user types into it.
    page.txtList->setFocus();
    QTest::keyClicks(page.txtList, "a|1|2");
    // Return is sent with Ctrl held, the combination the box's tool tip promises; it must insert
    // one line break between the two rows.
    QTest::keyClick(page.txtList, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(page.txtList, "b|3|4");
    EXPECT_EQ(page.txtList->toPlainText(), "a|1|2\nb|3|4");
}

} // namespace
