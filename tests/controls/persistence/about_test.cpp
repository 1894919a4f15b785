// The library's about box: the caption chosen by the opening control, one box at a time, a
// new box for each call, and its size, colour and fonts.
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "controls/lwcombo.h"
#include "controls/mezur_about.h"
#include "controls/mzr_converter_object.h"
#include "controls/mzr_text.h"
#include "persist_fixture.h"

namespace {

using controls::OpenAboutBox;

// Runs checks inside a box that blocks its caller: the opening call does not return until the box
// is closed, so the inspection has to be queued before it.
class AboutBox : public persistence_test::Form {
protected:
    // Opens the box with `open` and, while it is shown, runs `inspect` on it and presses OK.
    static void WhileOpen(const std::function<void()>& open,
                          const std::function<void(controls::frmAbout&)>& inspect)
    {
        bool seen = false;
        // The zero timer cannot fire until an event loop runs, which here is the one the open box
        // starts. By then the box is visible. The lambda captures locals by reference, which holds
        // because open() returns after the lambda has run.
        QTimer::singleShot(0, [&] {
            // OpenAboutBox gives the box now showing, or null when there is none.
            controls::frmAbout* box = OpenAboutBox();
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            seen = true;
            inspect(*box);
            // Pressing OK ends the box's event loop, and so lets open() return.
            box->Command1->click();
        });
        open();
        // Without this check an opener that showed nothing would pass, as the inspection would
        // never have run.
        EXPECT_TRUE(seen);
        EXPECT_EQ(OpenAboutBox(), nullptr);
    }

    static QString CaptionOf(const std::function<void()>& open)
    {
        QString caption;
        // The text is copied while the box still exists; the box must not be used after OK.
        WhileOpen(open, [&](controls::frmAbout& box) { caption = box.Label1->text(); });
        return caption;
    }
};

TEST_F(AboutBox, EachControlNamesItself)
{
    auto* converter = new controls::MzrConverterObject(form.get());
    auto* field = new controls::MzrText(form.get());
    auto* combo = new controls::LWCombo(form.get());
    EXPECT_EQ(CaptionOf([&] { converter->ShowAboutBox(); }), "Mezur Converter");
    EXPECT_EQ(CaptionOf([&] { field->ShowAboutBox(); }), "Mezur Text Box");
    // A box after one opened from the field starts again from the design caption.
    EXPECT_EQ(CaptionOf([&] { combo->ShowAboutBox(); }), "VE Vorod");
    // The field is asked a second time, after the combo, to show that its caption is set at each
    // opening and does not depend on the previous box.
    EXPECT_EQ(CaptionOf([&] { field->ShowAboutBox(); }), "Mezur Text Box");
}

TEST_F(AboutBox, AskingAgainWhileOneIsOpenDoesNothing)
{
    auto* field = new controls::MzrText(form.get());
    auto* converter = new controls::MzrConverterObject(form.get());
    WhileOpen([&] { field->ShowAboutBox(); },
              [&](controls::frmAbout& box) {
                  // A second modal box here would block inside the first one's inspection, with
                  // nothing queued to press its OK button.
                  converter->ShowAboutBox(); // returns at once
                  EXPECT_EQ(OpenAboutBox(), &box);
                  EXPECT_EQ(box.Label1->text(), "Mezur Text Box");
              });
}

TEST_F(AboutBox, SizeColourAndFonts)
{
    auto* field = new controls::MzrText(form.get());
    WhileOpen([&] { field->ShowAboutBox(); },
              [&](controls::frmAbout& box) {
                  EXPECT_TRUE(box.isModal());
                  EXPECT_EQ(box.windowTitle(), "");
                  // 4665 x 3360 twips at 15 twips a pixel.
                  EXPECT_EQ(box.size(), QSize(311, 224));
                  EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
                  EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
                  EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
                  EXPECT_EQ(box.Label1->font().pointSizeF(), 20.25);
                  // The expected family goes through the same mapping as the box, because the
                  // design font need not be installed on the machine running the test.
                  EXPECT_EQ(box.Label1->font().family(),
                            controls::AboutFontFamily("Comic Sans MS"));
                  EXPECT_FALSE(box.Label2.isEmpty());
                  EXPECT_EQ(box.Command1->text(), "OK");
                  EXPECT_TRUE(box.Command1->font().bold());
                  EXPECT_EQ(box.Command1->font().pointSizeF(), 8.25);
                  EXPECT_EQ(box.Command1->font().family(),
                            controls::AboutFontFamily("MS Sans Serif"));
              });
}

TEST(AboutFonts, DesignFontsMapToInstalledOnes)
{
    // The mapping must end at a family Qt really has, whichever of the two design names is asked
    // for.
    for (const char* name : {"Comic Sans MS", "MS Sans Serif"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QFontDatabase::hasFamily(controls::AboutFontFamily(name)));
    }
}

} // namespace
