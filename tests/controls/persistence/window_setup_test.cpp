// A window of the program saving its controls into a file and setting them up from it.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "controls/lwcombo.h"
#include "controls/mezur_persist.h"
#include "controls/mzr_converter_object.h"
#include "controls/mzr_text.h"
#include "persist_fixture.h"

namespace {

using controls::LWCombo;
using controls::MzrConverterObject;
using controls::MzrText;

// Builds a window with two feet-inch fields, a combo and a converter, and uses it to check saving
// and setting up a whole window. SaveControls writes a section for each of these controls under
// its object name, and SetUpControls gives a section back to the control of that name. A control
// without a section is initialised, and one that refuses its section is reported in the returned
// list.
struct Window {
    // Must stay the first member: members are initialised in order, and the controls below take
    // this widget as their parent, which also deletes them.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    MzrText* FtSpan = new MzrText(widget.get());
    MzrText* FtOverhang = new MzrText(widget.get());
    LWCombo* LWSlope = new LWCombo(widget.get());
    MzrConverterObject* MzrConverter1 = new MzrConverterObject(widget.get());

    Window()
    {
        FtSpan->setObjectName("FtSpan");
        FtOverhang->setObjectName("FtOverhang");
        LWSlope->setObjectName("LWSlope");
        MzrConverter1->setObjectName("MzrConverter1");
    }
};

TEST(WindowSetUp, ControlsComeBackFromTheirSectionsOfTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("input.mzp");
    {
        // The block destroys the saved window before the loading starts, so what the second window
        // shows can only come from the file.
        Window saved;
        saved.FtSpan->SetUnits(6);
        saved.FtSpan->SetText("2500");
        saved.LWSlope->SetDesignMode(true);
        saved.LWSlope->SetList({"4/12|4|12"});
        saved.LWSlope->SetSeparator("/");
        saved.MzrConverter1->SetUnits(0);
        controls::PropertyFile file;
        controls::SaveControls(*saved.widget, file);
        EXPECT_EQ(file.SectionNames(),
                  (QStringList{"FtSpan", "FtOverhang", "LWSlope", "MzrConverter1"}));
        ASSERT_TRUE(file.Save(path));
    }
    controls::PropertyFile file;
    ASSERT_TRUE(file.Load(path));
    file.RemoveSection(u"FtOverhang"); // a control new to the window: it is initialised
    Window loaded;
    EXPECT_TRUE(controls::SetUpControls(*loaded.widget, file).isEmpty());
    EXPECT_EQ(loaded.FtSpan->Units(), 6);
    // 2500 inches shown in millimetres: 2500 x 25.4 = 63500.
    EXPECT_EQ(loaded.FtSpan->Text(), "63500 mm");
    EXPECT_EQ(loaded.FtOverhang->Text(), "FtOverhang");
    EXPECT_EQ(loaded.LWSlope->ListCount(), 1);
    EXPECT_EQ(loaded.LWSlope->Separator(), "/");
    EXPECT_EQ(loaded.MzrConverter1->Units(), 0);
}

TEST(WindowSetUp, AControlThatRefusesItsSectionIsNamedAndTheOthersAreSetUp)
{
    controls::PropertyFile file;
    file.Section("FtSpan").SetValue("Units", 9);
    file.Section("FtOverhang").SetValue("Units", 5);
    file.Section("MzrConverter1").SetValue("Units", 9);
    Window window;
    const QStringList errors = controls::SetUpControls(*window.widget, file);
    // One entry holds the control's name, the error number and its description. FtSpan is the
    // first control created, so its failure must not stop those after it.
    EXPECT_EQ(errors, QStringList{"FtSpan: -2147220892 - Invalid units setting!"});
    EXPECT_EQ(window.FtOverhang->Units(), 5);
    // The converter takes the same 9 that the field refuses, so it adds no entry to the list.
    EXPECT_EQ(window.MzrConverter1->Units(), 9);
}

} // namespace
