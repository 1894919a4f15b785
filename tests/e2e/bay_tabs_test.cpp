// The bay's tabs printed and exported through the real main window: what the paper and the
// file show is what the tab shows.
// - A bay emptied by a roof-type switch: the member tabs show nothing, so File > Print and
//   File > Export DXF say so in one message and make no page and no file, instead of the
//   rezude of the bay entered before. Entered again, the bay prints as usual.
// - The Design tab after the centre ledger's: its export is the plan it shows.
#include <QFile>

#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "window_driver.h"

namespace e2e_test {
namespace {

using BayTabs = WindowDriver;

const char* const kWanted =
    "the projection, the width at the face, the width at the back and the bay angle must all be given.";

TEST_F(BayTabs, AnEmptiedBayPrintsAndExportsNothingAndSaysSo)
{
    Start();
    input::TabStrip& tabs = *window->viewTabs();
    // A bay of face 6', back 12' and 45 degrees: its projection, (12' - 6') / 2 x tan 45, is 3'.
    ChooseRoof("Bay Roof");
    TypeLength(Panel().FtFace(), "6'");
    TypeLength(Panel().FtBack(), "12'");
    TypeLength(Panel().FtBayAngle(), "45");
    ASSERT_NEAR(Panel().FtProjection().Value(), 36, 1e-3);
    ChooseRoof("Common Gable");
    ChooseRoof("Bay Roof");
    ASSERT_EQ(Panel().FtFace().Text(), QString());
    ASSERT_EQ(Panel().FtProjection().Text(), QString());
    ASSERT_EQ(Errors(), std::vector<std::string>{});

    for (int tab = 1; tab <= 4; ++tab) {
        SCOPED_TRACE(tabs.TabCaption(tab).toStdString());
        ClickTab(tabs, tab);
        ASSERT_EQ(tabs.CurrentTab(), tab);
        prompts.Clear();
        window->RunCommand(kFilePrint);
        QApplication::processEvents();
        // One message and nothing asked: no printer question, no file.
        ASSERT_EQ(prompts.calls().size(), 1u);
        EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Print: There is nothing to print on this tab: ") +
                                                     kWanted});

        prompts.Clear();
        window->RunCommand(kFileExportDxf);
        QApplication::processEvents();
        ASSERT_EQ(prompts.calls().size(), 1u);
        EXPECT_EQ(Errors(), std::vector<std::string>{
                                std::string("Export DXF: There is nothing to export on this tab: ") + kWanted});
        // The tab shown stays.
        EXPECT_EQ(tabs.CurrentTab(), tab);
    }

    // The bay entered again prints its hip.
    prompts.Clear();
    TypeLength(Panel().FtFace(), "6'");
    TypeLength(Panel().FtBack(), "12'");
    TypeLength(Panel().FtBayAngle(), "45");
    ClickTab(tabs, 2);
    const std::string pdf = Scratch("bay-hip.pdf");
    PrintTo(pdf);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    if (sparvik_test::HasPdfToText()) {
        std::string text;
        for (const sparvik_test::PdfWord& w : sparvik_test::PdfWords(QString::fromStdString(pdf)))
            text += w.text + " ";
        EXPECT_NE(text.find("Bay Hip Rezude"), std::string::npos) << text;
    }
}

TEST_F(BayTabs, TheDesignTabExportsThePlanItShowsAfterTheCentreLedgerTab)
{
    Start();
    input::TabStrip& tabs = *window->viewTabs();
    ChooseRoof("Bay Roof");
    TypeLength(Panel().FtFace(), "6'");
    TypeLength(Panel().FtBack(), "12'");
    TypeLength(Panel().FtBayAngle(), "45");
    ClickTab(tabs, 4);
    ClickTab(tabs, 0);
    ASSERT_EQ(tabs.CurrentTab(), 0);
    const std::string dxf = Scratch("bay-design.dxf");
    ExportTo(dxf);
    const std::string bytes = sparvik_test::ReadBytes(dxf);
    EXPECT_NE(bytes.find("Bay Plan View & Front View"), std::string::npos);
    EXPECT_EQ(bytes.find("Bay Center Ledger"), std::string::npos);
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // The centre ledger's own tab exports the ledger.
    ClickTab(tabs, 4);
    ExportTo(dxf);
    EXPECT_NE(sparvik_test::ReadBytes(dxf).find("Bay Center Ledger"), std::string::npos);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace e2e_test
