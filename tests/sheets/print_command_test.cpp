// The print command: the paper colours, the roof types that print nothing, what a print
// leaves behind in the window's state, the member types around the sheet, and a job that
// cannot start.

#include "app/print_command.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/step_runner.h"
#include "tests/sheets/failing_panel.h"
#include "tests/sheets/sheet_fixture.h"
#include "views/draw_rezude.h"

namespace sheets_test {
namespace {

struct ColourCase {
    const char* name;
    std::optional<int32_t> colorMode;
    bool printAllBlack;
    int32_t textcolor, linecolor, dimcolor;
    int32_t text, printLine, dimension;
};

// A colour page prints each screen colour as white paper shows it: the screen's yellow texts
// and white outlines black (their contrast with white is 1.07:1 and 1:1), red dimensions
// (4.0:1), blue texts (8.6:1) and dark green outlines (5.1:1) as they are.
TEST(PaperColours, BlackUnlessTheColourPrinterMayPrintColour)
{
    const int32_t yellow = 0xFFFF, white = 0xFFFFFF, darkGreen = 0x008000, red = 0xFF, blue = 0xFF0000;
    const ColourCase cases[] = {
        {"monochrome printer", 1, false, blue, darkGreen, red, 0, 0, 0},
        {"colour mode unreadable", std::nullopt, false, blue, darkGreen, red, 0, 0, 0},
        {"print all as black", 2, true, blue, darkGreen, red, 0, 0, 0},
        {"colour, the start-up colours", 2, false, yellow, white, red, 0, 0, red},
        {"colour, dark colours kept", 2, false, blue, darkGreen, red, blue, darkGreen, red},
        {"colour, yellow dimensions", 2, false, blue, darkGreen, yellow, blue, darkGreen, 0},
    };
    for (const ColourCase& c : cases) {
        const app::PaperColours p =
            app::ChoosePaperColours(c.colorMode, c.printAllBlack, c.textcolor, c.linecolor, c.dimcolor);
        EXPECT_EQ(p.text, c.text) << c.name;
        EXPECT_EQ(p.printLine, c.printLine) << c.name;
        EXPECT_EQ(p.dimension, c.dimension) << c.name;
    }
}

// The pixels of a page rendered by pdftoppm.
struct Raster {
    int width = 0, height = 0;
    QByteArray rgb;
    int Count(const std::function<bool(int r, int g, int b)>& test) const
    {
        int n = 0;
        for (int i = 0; i + 2 < rgb.size(); i += 3)
            n += test(uint8_t(rgb[i]), uint8_t(rgb[i + 1]), uint8_t(rgb[i + 2])) ? 1 : 0;
        return n;
    }
};

Raster Render(const QString& pdf)
{
    QProcess p;
    p.start("pdftoppm", {"-r", "40", "-f", "1", "-l", "1", pdf});
    p.waitForFinished(30000);
    const QByteArray ppm = p.readAllStandardOutput();
    Raster r;
    // "P6\n<w> <h>\n255\n" then the pixels.
    const QList<QByteArray> head = ppm.left(64).split('\n');
    if (head.size() < 3 || head[0] != "P6")
        return r;
    const QList<QByteArray> size = head[1].split(' ');
    r.width = size.value(0).toInt();
    r.height = size.value(1).toInt();
    const qsizetype start = head[0].size() + head[1].size() + head[2].size() + 3;
    r.rgb = ppm.mid(start);
    return r;
}

class PrintCommandTest : public SheetFixture {
protected:
    PrintCommandTest() { Rezude(0, 8, 144, 10.5f); }

    // The four bay dimensions, without which a bay's member tab prints nothing.
    void GiveBayValues()
    {
        panel.FtProjection().SetText("2'");
        panel.FtFace().SetText("4'");
        panel.FtBack().SetText("8'");
        panel.FtBayAngle().SetText("45");
    }
};

TEST_F(PrintCommandTest, ColourPrinterPrintsDimensionsRedAndWhiteOutlinesBlack)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // The start-up colours: white outlines, red dimensions, yellow text.
    ASSERT_EQ(state.m_linecolor, 0xFFFFFF);
    ASSERT_EQ(state.m_dimcolor, 0xFF);
    auto red = [](int r, int g, int b) { return r > 200 && g < 90 && b < 90; };
    auto dark = [](int r, int g, int b) { return r < 90 && g < 90 && b < 90; };

    printer.SetColorMode(2);
    Print();
    EXPECT_TRUE(prompts.Messages().empty());
    const Raster colour = Render(pdfPath);
    ASSERT_GT(colour.width, 0);
    EXPECT_GT(colour.Count(red), 50) << "dimensions in the dimension colour";
    EXPECT_GT(colour.Count(dark), 200) << "outlines, header and table black";
    EXPECT_EQ(state.m_PrintLineColor, 0);
    EXPECT_EQ(state.m_dimcolor, 0xFF);

    state.m_printallblack = true;
    Print();
    const Raster black = Render(pdfPath);
    EXPECT_EQ(black.Count(red), 0) << "all black";
    EXPECT_EQ(state.m_dimcolor, 0xFF) << "the user's dimension colour is back";

    state.m_printallblack = false;
    printer.SetColorMode(1);
    Print();
    EXPECT_EQ(Render(pdfPath).Count(red), 0) << "a printer without colour";
    EXPECT_EQ(state.m_dimcolor, 0xFF);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintCommandTest, RoofTypesSixSevenAndTwelvePrintNoPage)
{
    const float scaleHeight = printer.ScaleHeight();
    ASSERT_GT(scaleHeight, 0);
    for (const int roof : {6, 7, 12}) {
        state.RoofType = roof;
        state.m_dimcolor = 0xFF;
        Print();
        EXPECT_FALSE(QFile::exists(pdfPath)) << roof;
        EXPECT_GT(Meta().hdc(), 0) << "a new, empty recording is left open";
        EXPECT_EQ(Meta().hmf(), 0);
        EXPECT_EQ(Meta().Canvas(), &Picture3) << "the canvas plays into the box again";
        EXPECT_FLOAT_EQ(printer.ScaleHeight(), scaleHeight);
        EXPECT_EQ(state.m_dimcolor, 0xFF) << "no sheet ran, yet the dimensions keep their colour";
        EXPECT_EQ(state.m_TextAngleSign, 1);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintCommandTest, APrintLeavesWhatTheScreenDrewAsItWas)
{
    state.m_rotatefonts = true;
    state.marks.fasciaCut = document::FasciaCut::Square;
    state.Rezude1->Kneewall(48);
    state.Rezude1->Calculate();
    views::DrawRezude(doc, *state.Rezude1);
    ASSERT_TRUE(state.colDimPoints.has_value());
    const auto points = state.m_Points;
    const dxfwriter::DimPoints dims = *state.colDimPoints;
    const float pointheight = state.pointheight, text = state.m_DimTextSize, offset = state.m_DimOffset,
                above = state.m_DimAbove, below = state.m_DimBelow;
    const std::string angle1 = state.m_AngleText1, angle2 = state.m_AngleText2;

    Print();
    ASSERT_TRUE(QFile::exists(pdfPath));
    EXPECT_TRUE(prompts.Messages().empty());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(state.m_Points[i].X, points[i].X) << i;
        EXPECT_EQ(state.m_Points[i].Y, points[i].Y) << i;
    }
    ASSERT_TRUE(state.colDimPoints.has_value());
    ASSERT_EQ(state.colDimPoints->size(), dims.size()) << "the sheet's dimensions are not appended";
    for (std::size_t i = 0; i < dims.size(); ++i) {
        EXPECT_EQ((*state.colDimPoints)[i].Number(), dims[i].Number()) << i;
        EXPECT_EQ((*state.colDimPoints)[i].Text(), dims[i].Text()) << i;
    }
    EXPECT_EQ(state.pointheight, pointheight);
    EXPECT_EQ(state.m_DimTextSize, text);
    EXPECT_EQ(state.m_DimOffset, offset);
    EXPECT_EQ(state.m_DimAbove, above);
    EXPECT_EQ(state.m_DimBelow, below);
    EXPECT_EQ(state.m_AngleText1, angle1);
    EXPECT_EQ(state.m_AngleText2, angle2);
    EXPECT_EQ(state.m_TextAngleSign, 1);
    EXPECT_EQ(Meta().Canvas(), &Picture3);
}

TEST_F(PrintCommandTest, MemberTypesAroundTheHipSheets)
{
    state.RoofType = 1;
    Rezude(1, 8, 144, 10.5f);
    panel.LWSlope(0).SetLeftValue(8);
    panel.LWSlope(2).SetLeftValue(8);
    // The common of a regular hip prints as a common, and the rezude rests a hip again.
    panel.VSTab(0).SetCurrentTab(1);
    Print();
    EXPECT_EQ(state.Rezude1->RezudeType(), 1);
    if (sparvik_test::HasPdfToText()) {
        EXPECT_NE(Find(Words(), "Common Rezude"), nullptr);
    }
    // A hip end steeper by the least amount that shows (8.000001/12) has a slope of its own:
    // its row's types, and the bastard hip sheet of the tab, the hip-end common's.
    QFile::remove(pdfPath);
    panel.LWSlope(2).SetLeftValue(8.000001);
    panel.VSTab(0).SetCurrentTab(2);
    state.Rezude1->HipEndSlope(12);
    state.Rezude1->CalculateBastardHip();
    Print();
    EXPECT_EQ(state.Rezude1->RezudeType(), 16);
    EXPECT_TRUE(QFile::exists(pdfPath));
    if (sparvik_test::HasPdfToText()) {
        EXPECT_NE(Find(Words(), "Bastard Hip Roof - Hip End Common Rezude"), nullptr);
    }
    EXPECT_TRUE(prompts.Messages().empty());
}

// One print, one action: a row of the sheet that fails (the ridge lumber cannot be read)
// and then a PDF file that cannot be written. The one message the user sees is that the file
// was not written, titled with the command; the failed row alone keeps its routine's name.
TEST_F(PrintCommandTest, AFileNotWrittenIsTheMessageWhateverElseFailed)
{
    FailingPanel fields(panel, FailingPanel::Member::LWRidge);
    document::Document failing{state, fields, prompts};
    {
        const platform::Action action;
        app::PrintCommand(failing, printer);
    }
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "PrintRezude") << "the row alone, with the file written";
    EXPECT_EQ(prompts.Messages()[0].text, "9 - Subscript out of range");
    EXPECT_TRUE(QFile::exists(pdfPath));

    prompts.Clear();
    const QString missing = dir.filePath("missing/sheet.pdf");
    printer.SetOutputFileName(missing.toStdString());
    {
        const platform::Action action;
        app::PrintCommand(failing, printer);
    }
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Print");
    EXPECT_EQ(prompts.Messages()[0].text, "76 - Path not found: its folder does not exist");
    EXPECT_FALSE(QFile::exists(missing));
}

// A printer that cannot take the job is no file that could not be written: its failure (the
// printer's own 482, naming the printer) stays the sheet's, titled with the routine's name.
TEST_F(PrintCommandTest, APrinterThatCannotTakeTheJobIsTheSheetsFailure)
{
    platform::PrinterObject device;
    device.Printer().setPrinterName(QStringLiteral("sparvik-no-such-printer"));
    app::PrintCommand(doc, device);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "PrintRezude");
    EXPECT_EQ(prompts.Messages()[0].text.rfind("482 - Printer error on ", 0), 0u) << prompts.Messages()[0].text;
}

TEST_F(PrintCommandTest, BayPrintSuppressesTheTabSwitch)
{
    state.RoofType = 5;
    GiveBayValues();
    panel.VSTab(0).SetCurrentTab(2);
    Print();
    EXPECT_EQ(state.Rezude1->RezudeType(), 11);
    EXPECT_NE(state.m_SuppressTabSwitch, 0) << "the window's command clears it once the focus is back";
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(PrintCommandTest, AJobThatCannotStartIsReportedOnceAndWritesNoFile)
{
    const QString missing = dir.filePath("missing/sheet.pdf");
    printer.SetOutputFileName(missing.toStdString());
    const auto points = state.m_Points;
    Print();
    const std::vector<platform::PromptCall> messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 1u);
    // The file is the command's: titled with it, the one table's number and reason.
    EXPECT_EQ(messages[0].title, "Print");
    EXPECT_EQ(messages[0].text, "76 - Path not found: its folder does not exist");
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(state.m_dimcolor, 0xFF);
    EXPECT_EQ(state.m_Points[0].X, points[0].X);
    EXPECT_EQ(Meta().hmf(), 0) << "the recording is discarded";
    EXPECT_EQ(Meta().hdc(), 0);

    // The next print goes through.
    prompts.Clear();
    printer.SetOutputFileName(pdfPath.toStdString());
    Print();
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_TRUE(QFile::exists(pdfPath));
}

TEST_F(PrintCommandTest, AnErrorOfTheCommandPutsThePrinterAndTheStateBack)
{
    const float scaleHeight = printer.ScaleHeight();
    state.m_rotatefonts = true;
    state.RoofType = 5;
    GiveBayValues();
    const std::shared_ptr<drawing::CMetaFile> meta = state.m_MetaFile;
    state.m_MetaFile.reset();
    Print();
    state.m_MetaFile = meta;
    const std::vector<platform::PromptCall> messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "mnuFilePrint");
    EXPECT_EQ(messages[0].text.rfind("91 - ", 0), 0u) << messages[0].text;
    EXPECT_FLOAT_EQ(printer.ScaleHeight(), scaleHeight);
    EXPECT_EQ(state.m_TextAngleSign, 1);
    EXPECT_EQ(state.m_SuppressTabSwitch, 0);
    EXPECT_FALSE(QFile::exists(pdfPath));
}

} // namespace
} // namespace sheets_test
