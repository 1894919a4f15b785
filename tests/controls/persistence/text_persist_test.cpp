// The feet-inch field's stored properties: every key through a bag and a file, a new field's
// start and save, the lower-case keys of stored forms, and reading that stops at the first
// failing key.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/error.h"
#include "controls/mezur_persist.h"
#include "controls/mezur_tools.h"
#include "controls/mzr_text.h"
#include "persist_fixture.h"

namespace {

using controls::MzrText;
using controls::PropertyBag;
using persistence_test::TestIcon;
using persistence_test::ThroughFile;

// Checks how the field's properties are stored and read back. A field set through its setters is
// written into a bag by WriteProperties, the bag goes through the file's text where a test needs
// that, and ReadProperties fills another field whose getters are then compared. Other tests build
// the bag by hand, to show what missing, lower-case or refused keys do. The fields are children of
// the form that SetUp makes, so they are gone once TearDown resets it.
class TextPersistence : public persistence_test::Form {
protected:
    MzrText* Field(const QString& name)
    {
        auto* field = new MzrText(form.get());
        field->setObjectName(name);
        return field;
    }

    // Reads the bag and returns the error raised, or nullopt.
    static std::optional<common::AppError> ReadError(MzrText& field, const PropertyBag& bag)
    {
        // Only an AppError is turned into a result. Another exception passes through and fails the
        // test. The error is returned as a copy, because the caught object ends with the handler.
        try {
            controls::ReadProperties(field, bag);
        } catch (const common::AppError& e) {
            return e;
        }
        return std::nullopt;
    }
};

TEST_F(TextPersistence, EveryPropertySurvivesABagAndAFile)
{
    // The values set below differ from the read defaults, ShowPopup apart. A value equal to its
    // default is not stored, so its key would be missing from the list checked further down.
    MzrText* written = Field("FtSpan");
    controls::InitProperties(*written);
    written->SetShowUnits(false);
    written->SetShowMMSeparator(true);
    written->SetUnits(2);
    written->SetBaseUnits(1);
    written->SetFractionalValue(8);
    written->SetShowDash(false);
    written->SetDecimalPlaces(2);
    written->SetEnabled(false);
    written->SetVisible(false);
    written->SetAppearance(0);
    written->SetBorderStyle(0);
    // InitProperties leaves ShowPopup False, while a missing key is read as True. Setting True
    // here therefore keeps ShowPopup out of the bag, and the field read later must get True from
    // the default.
    written->StoreShowPopup(true);
    QFont font("Liberation Sans");
    font.setPointSizeF(14);
    font.setBold(true);
    font.setItalic(true);
    written->SetFont(font);
    written->SetMaxLength(40000); // above an Integer: it must load again
    written->SetText("5'-6 1/2\"");
    written->SetLocked(true);
    written->SetMouseIcon(TestIcon());
    written->SetMousePointer(99);
    written->SetBackColor(0x00FFEEDD);
    written->SetForeColor(0x00112233);
    written->setToolTip("Run");
    PropertyBag bag;
    controls::WriteProperties(*written, bag);
    // The lists are compared in order as well, so a change in the order of writing fails here too.
    EXPECT_EQ(bag.Keys(),
              (QStringList{"Enabled", "Visible", "Appearance", "BorderStyle", "Font",
                           "ForeColor", "ToolTipText", "ShowDash", "ShowUnits", "ShowMMSeparator",
                           "FractionalValue", "Units", "BaseUnits", "DecimalPlaces", "Locked",
                           "MaxLength", "Text", "BackColor", "MousePointer", "MouseIcon"}));

    // The second field has another name because a field without a stored Text shows its own name.
    // Had the Text key been lost, the box would show FtOverhang.
    MzrText* read = Field("FtOverhang");
    controls::ReadProperties(*read, ThroughFile(bag));
    EXPECT_FALSE(read->ShowUnits());
    EXPECT_TRUE(read->ShowMMSeparator());
    EXPECT_EQ(read->Units(), 2);
    EXPECT_EQ(read->BaseUnits(), 1);
    EXPECT_EQ(read->FractionalValue(), 8);
    EXPECT_FALSE(read->ShowDash());
    EXPECT_EQ(read->DecimalPlaces(), 2);
    EXPECT_FALSE(read->Enabled());
    EXPECT_FALSE(read->Visible());
    EXPECT_EQ(read->Appearance(), 0);
    EXPECT_EQ(read->BorderStyle(), 0);
    EXPECT_TRUE(read->ShowPopup());
    EXPECT_EQ(read->Font(), font);
    EXPECT_EQ(read->MaxLength(), 40000);
    EXPECT_EQ(read->Text(), "5'-6 1/2\"");
    // Value comes from the text in the base unit read before it: 66.5 in x 25.4 = 1689.1 mm.
    EXPECT_NEAR(read->Value(), 1689.1, 1e-9);
    EXPECT_TRUE(read->Locked());
    // QPixmap has no comparison of its own, so the pictures are compared as images, pixel by
    // pixel.
    EXPECT_EQ(read->MouseIcon().toImage(), TestIcon().toImage());
    EXPECT_EQ(read->MousePointer(), 99);
    EXPECT_EQ(read->BackColor(), 0x00FFEEDDu);
    EXPECT_EQ(read->ForeColor(), 0x00112233u);
    EXPECT_EQ(read->toolTip(), "Run");
    EXPECT_FALSE(controls::IsContextMenuHooked(read->hWnd())); // ShowPopup True
}

TEST_F(TextPersistence, ANewFieldShowsItsNameAndIsSavedWithShowPopupFalseAndNoText)
{
    MzrText* field = Field("FtRidge");
    controls::InitProperties(*field);
    EXPECT_EQ(field->Text(), "FtRidge");
    EXPECT_FALSE(field->ShowPopup());
    // InitProperties does not hook the menu although ShowPopup is False. The hook comes only when
    // a stored False is read, as the copy below shows.
    EXPECT_FALSE(controls::IsContextMenuHooked(field->hWnd()));
    PropertyBag bag;
    controls::WriteProperties(*field, bag);
    // The text equals the field's name, which is its default, so it is not stored. ShowPopup is
    // stored because its False differs from the read default True.
    EXPECT_EQ(bag.Keys(), QStringList{"ShowPopup"});
    EXPECT_FALSE(controls::ToBoolean(bag.Value(u"ShowPopup")));

    // Read back under another name, the box shows that name, and its menu is suppressed.
    MzrText* copy = Field("FtSeat");
    controls::ReadProperties(*copy, ThroughFile(bag));
    EXPECT_EQ(copy->Text(), "FtSeat");
    EXPECT_FALSE(copy->ShowPopup());
    EXPECT_TRUE(controls::IsContextMenuHooked(copy->hWnd()));
}

TEST_F(TextPersistence, AnEmptyBagGivesTheTableDefaults)
{
    MzrText* field = Field("FtHeel");
    // These four are moved off their defaults first, to show that a missing key sets the default
    // and does not leave the old value: Units goes from 0 back to 4.
    field->SetUnits(0);
    field->SetAppearance(0);
    field->SetLocked(true);
    field->SetForeColor(0x000000FF);
    controls::ReadProperties(*field, PropertyBag());
    EXPECT_TRUE(field->ShowUnits());
    EXPECT_FALSE(field->ShowMMSeparator());
    EXPECT_EQ(field->Units(), 4);
    EXPECT_EQ(field->BaseUnits(), 0);
    EXPECT_EQ(field->FractionalValue(), 16);
    EXPECT_TRUE(field->ShowDash());
    EXPECT_EQ(field->DecimalPlaces(), 4);
    EXPECT_TRUE(field->Enabled());
    EXPECT_TRUE(field->Visible());
    EXPECT_EQ(field->Appearance(), 1);
    EXPECT_EQ(field->BorderStyle(), 1);
    EXPECT_TRUE(field->ShowPopup());
    // A missing Font gives the font of the hosting form, not a fixed one.
    EXPECT_EQ(field->Font(), form->font());
    EXPECT_EQ(field->MaxLength(), 0);
    EXPECT_EQ(field->Text(), "FtHeel");
    EXPECT_FALSE(field->Locked());
    EXPECT_TRUE(field->MouseIcon().isNull());
    EXPECT_EQ(field->MousePointer(), 0);
    EXPECT_EQ(field->BackColor(), controls::kSysColorWindow);
    EXPECT_EQ(field->ForeColor(), controls::kSysColorWindowText);
    EXPECT_EQ(field->toolTip(), "");
}

TEST_F(TextPersistence, LowerCaseKeysOfStoredFormsAreFound)
{
    controls::PropertyFile file;
    file.FromText("[FtSpan]\nunits=6\nshowunits=False\nshowmmseparator=True\nshowpopup=False\n"
                  "text=2500\n");
    MzrText* field = Field("FtSpan");
    controls::ReadProperties(*field, *file.Find(u"FtSpan"));
    EXPECT_EQ(field->Units(), 6);
    EXPECT_FALSE(field->ShowUnits());
    EXPECT_TRUE(field->ShowMMSeparator());
    EXPECT_TRUE(controls::IsContextMenuHooked(field->hWnd()));
    // The stored text goes in as it is, not formatted; 2500 is read as 2500 inches.
    EXPECT_EQ(field->Text(), "2500");
    EXPECT_DOUBLE_EQ(field->Value(), 2500);
}

TEST_F(TextPersistence, UnitsOfNineEndTheReadingAfterTheKeysBeforeIt)
{
    MzrText* field = Field("FtSpan");
    // Hooked beforehand so that the last check means something: the bag has no ShowPopup, its
    // default True removes the hook, and that must happen before Units fails.
    controls::HookContextMenu(field->hWnd());
    // Shown as 1'-0", since 12 inches are formatted in feet and inches. That text must still be
    // there after the failed reading.
    field->SetText("12");
    PropertyBag bag;
    bag.SetValue("ShowUnits", false);
    bag.SetValue("ShowMMSeparator", true);
    bag.SetValue("Units", 9);
    bag.SetValue("BaseUnits", 1);
    bag.SetValue("Text", "abc");
    const auto error = ReadError(*field, bag);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), controls::MzrUnitError);
    EXPECT_EQ(error->description(), "Invalid units setting!");
    EXPECT_EQ(error->source(), "MezurConverter");
    // Nothing is rolled back. Keys read before the failure keep their new values, while the
    // refused 9 leaves Units at 4.
    EXPECT_FALSE(field->ShowUnits());
    EXPECT_TRUE(field->ShowMMSeparator());
    EXPECT_EQ(field->Units(), 4);
    EXPECT_EQ(field->BaseUnits(), 0); // not read
    EXPECT_EQ(field->Text(), "1'-0\"");  // not read
    EXPECT_FALSE(controls::IsContextMenuHooked(field->hWnd()));
}

TEST_F(TextPersistence, EachKindOfFailureStopsTheReading)
{
    struct Case {
        const char* key;
        QVariant value;
        int number;
    };
    // 2, 3 and 17 convert to numbers but are refused by the property itself. 40000 is above 32767,
    // the largest Integer, so it fails earlier, in the conversion, with an overflow. The last
    // three cannot be converted to the type their key needs.
    const Case cases[] = {
        {"BaseUnits", 2, controls::MzrUnitError},
        {"FractionalValue", 3, controls::MzrFractionError},
        {"DecimalPlaces", 17, controls::MzrDecimalError},
        {"DecimalPlaces", 40000, common::ErrOverflow},
        {"Enabled", "maybe", common::ErrTypeMismatch},
        {"Font", 5, common::ErrTypeMismatch},
        {"MouseIcon", "PNG:not a picture", common::ErrTypeMismatch},
    };
    for (const Case& c : cases) {
        // The value is part of the trace because DecimalPlaces appears twice.
        SCOPED_TRACE(std::string(c.key) + " " + c.value.toString().toStdString());
        MzrText* field = Field("Ft");
        PropertyBag bag;
        bag.SetValue(c.key, c.value);
        bag.SetValue("ToolTipText", "tip"); // the last key: never reached
        const auto error = ReadError(*field, bag);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), c.number);
        EXPECT_EQ(field->toolTip(), "");
        // Deleting a child widget also takes it off the form, so TearDown does not delete it
        // again. If an ASSERT returns early, the form still owns the field.
        delete field;
    }
}

} // namespace
