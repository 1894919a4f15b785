// The window's print commands: File > Print and Page Setup and their popup twins run their
// commands; without a printer the sheet can be saved as a PDF file.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "document/drawing_objects.h"
#include "drawing/cmetafile.h"
#include "engine/rezude.h"
#include "platform/picture_box.h"
#include "tests/app/app_fixture.h"

namespace app_test {
namespace {

// Each array holds the ids of one command's three menu items; the tests below also run 46 and 14
// directly, so the PDF path is entered from two of the print items.
constexpr int kPageSetupItems[] = {13, 45, 95};
constexpr int kPrintItems[] = {14, 46, 96};

class PrintCommands : public AppFixture {
protected:
    // A window whose drawing objects play into a box, with a calculated common rezude.
    frmDocument& Window()
    {
        // With no printer reported, the print command asks about a PDF file instead of printing.
        printerInstalled = [] { return false; };
        // Form_Load is not called on this window, so the lines below fill in the state that
        // printing needs by hand.
        frmDocument& w = MakeWindow();
        document::DocumentState& s = w.state();
        s.scalefactor = 10;
        s.loaded = true;
        box.SetTwipsYUp();
        box.resize(400, 300);
        // The drawing objects must exist before they can be wired to the box; the destructor takes
        // them down again.
        document::CreateDrawingObjects(s);
        document::WireDrawingObjects(s, box);
        s.Rezude1 = std::make_unique<CRezude>();
        s.Rezude2 = std::make_unique<CRezude>();
        CRezude& r = *s.Rezude1;
        r.RezudeType(0);
        r.Slope(8);
        r.Span(144);
        r.Overhang(10.5f);
        r.Thickness(1.5f);
        r.Depth(7.25f);
        r.HipValThickness(1.5f);
        r.HipValDepth(7.25f);
        r.RidgeThickness(1.5f);
        r.FasciaHeight(5.5f);
        // Comes after all the inputs, so that the results belong to the values set above.
        r.Calculate();
        return w;
    }
    // This body runs before the member box and the base fixture's window are destroyed. The
    // drawing objects play into the box, so they have to go while both are still alive.
    ~PrintCommands() override
    {
        if (window)
            document::DestroyDrawingObjects(window->state());
    }

    platform::PictureBox box;
    QTemporaryDir pdfDir;
};

TEST_F(PrintCommands, MenuAndPopupItemsRunTheCommands)
{
    frmDocument& w = MakeWindow();
    for (const int id : kPrintItems) {
        EXPECT_TRUE(w.HasCommand(id)) << id;
        EXPECT_TRUE(w.MenuAction(id)->isEnabled()) << id;
    }
    for (const int id : kPageSetupItems) {
        // One answer is queued for each run, and false cancels the dialog; three ids therefore
        // give the three PrintSetup calls counted below.
        prompts.QueuePrintSetup(false);
        EXPECT_TRUE(w.MenuAction(id)->isEnabled()) << id;
        w.RunCommand(id);
    }
    int setups = 0;
    for (const platform::PromptCall& c : prompts.calls())
        setups += c.kind == platform::PromptCall::Kind::PrintSetup ? 1 : 0;
    EXPECT_EQ(setups, 3) << "a cancelled set-up says nothing";
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintCommands, WithoutAPrinterTheSheetCanBeSavedAsAPdfFile)
{
    frmDocument& w = Window();
    const QString path = pdfDir.filePath("Gable.pdf");
    // Queued in the order they are used: Yes answers the question, then the path answers the save
    // dialog.
    prompts.QueueMessage(platform::MsgResult::Yes);
    prompts.QueueFile(path.toStdString());
    w.RunCommand(46);
    ASSERT_GE(prompts.calls().size(), 2u);
    const platform::PromptCall& ask = prompts.calls()[0];
    EXPECT_EQ(ask.kind, platform::PromptCall::Kind::Message);
    EXPECT_EQ(ask.text, "No printer is installed. Do you want to save the sheet as a PDF file instead?");
    EXPECT_EQ(ask.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(ask.title, "Sparvik");
    EXPECT_EQ(prompts.calls()[1].kind, platform::PromptCall::Kind::Save);
    EXPECT_EQ(prompts.calls()[1].file.filter, "PDF (*.pdf)|*.pdf");
    // The one message is the question itself; a failed save would add a second.
    EXPECT_EQ(prompts.Messages().size(), 1u) << "no error";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_EQ(w.state().m_MetaFile->Canvas(), &box) << "the canvas plays into its box again";

    // No: nothing more is asked, nothing written.
    prompts.Clear();
    // The Yes half left its file here, which would make the last check fail.
    QFile::remove(path);
    prompts.QueueMessage(platform::MsgResult::No);
    w.RunCommand(14);
    // The single call is the question, so the save dialog never opened.
    EXPECT_EQ(prompts.calls().size(), 1u);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PrintCommands, ABayPrintClearsTheTabSwitchFlagOnceTheFocusIsBack)
{
    frmDocument& w = Window();
    // 5 is the stored bay roof type; the calculated rezude stays the common one.
    w.state().RoofType = 5;
    QApplication::setActiveWindow(&w);
    const QString path = pdfDir.filePath("Bay.pdf");
    prompts.QueueMessage(platform::MsgResult::Yes);
    prompts.QueueFile(path.toStdString());
    w.RunCommand(14);
    EXPECT_NE(w.state().m_SuppressTabSwitch, 0) << "still set while the focus comes back";
    // The flag is cleared by an event still pending when RunCommand returns, so it reads nonzero
    // before this call and 0 after it.
    QApplication::processEvents();
    EXPECT_EQ(w.state().m_SuppressTabSwitch, 0);
}

} // namespace
} // namespace app_test
