// The Options dialog's loading: the working copies, swatches and previews from the main
// window's settings, the list files read into the grids (with the built-in lists for a
// missing file and a word about records that are not rows), and the page switch by tab and
// by Ctrl+Tab.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QtTest/QTest>

#include <unistd.h>

#include "common/twips.h"
#include "controls/mzr_text.h"
#include "options_fixture.h"
#include "tests/support/unprivileged.h"

namespace options_test {
namespace {

// Opens the Options dialog on prepared settings and list files and checks what it holds before the
// user has changed anything. Where a test needs particular input, it sets the fixture's state or
// writes the files first, because Open() is what reads them. The results are then read back from
// the controls, from the colour and list grids, and from the recorded prompts. Two tests go on to
// metric mode by changing the slope denominator and opening again. The last ones turn the pages
// and follow their position, enabled state and focus. Qc gives the expected colour as a QColor,
// the type palettes return.
QColor Qc(uint32_t r, uint32_t g, uint32_t b)
{
    return QColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

using OptionsLoad = OptionsFixture;

// Colour values carry red in the lowest byte: 0xFFFF is red 255 plus green 255, hence the yellow
// (255, 255, 0) expected of the previews, and 0xFF is pure red.
TEST_F(OptionsLoad, WorkingCopiesSwatchesAndPreviewsComeFromTheWindow)
{
    state.m_linewidth = 5;
    state.m_printallblack = true;
    state.m_rotatefonts = true;
    // The DXF background is a full colour value, while the DXF text, line and dimension colours
    // are index numbers. That is why only this one comes back unchanged as a swatch below.
    state.m_DXF_backcolor = static_cast<int32_t>(Rgb(0, 0, 128));
    dialogs::frmOptions& d = Open();

    EXPECT_TRUE(d.FormLoaded());
    // Filling the grids while loading must not count as an edit, so both flags are still down
    // here.
    EXPECT_FALSE(d.SlopeListChanged());
    EXPECT_FALSE(d.LumberListChanged());
    EXPECT_EQ(d.Slider1->value(), 5);
    EXPECT_FALSE(d.chkSystemColors->isChecked());
    EXPECT_TRUE(d.chkPrintAllBlack->isChecked());
    EXPECT_TRUE(d.chkRotateFonts->isChecked());

    const dialogs::frmOptions::Copies& c = d.WorkingCopies();
    // The working copy keeps black as 0; only the swatch drawn from it is written as 1.
    EXPECT_EQ(c.ctlBackColor, 0u);
    EXPECT_EQ(c.ctlForeColor, 0xFFFFu);
    EXPECT_EQ(c.textColor, 0xFFFFu);
    EXPECT_EQ(c.dxfTextColor, 14);
    EXPECT_EQ(c.dxfLineColor, 15);
    EXPECT_EQ(c.dxfDimColor, 12);
    EXPECT_FLOAT_EQ(c.dxfDimTextsize, 2.0f);

    // Names and swatches; black is written as 1.
    const char* names[] = {"Ctl Back Color", "Ctl Text Color", "Calc Text Color", "Background Color",
                           "Line Color", "Dimension Color", "Text Color"};
    const uint32_t swatches[] = {1, 0xFFFF, 0xFF, 1, 0xFFFFFF, 0xFF, 0xFFFF};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(Colors(0).TextMatrix(r, 0).toStdString(), names[r]);
        EXPECT_EQ(Colors(0).CellBackColorAt(r, 1), swatches[r]) << r;
    }
    // The DXF numbers are shown in the DXF colour index: 14 is (127, 0, 0), 15 (127, 63, 63),
    // 12 (165, 0, 0).
    const char* dxfNames[] = {"DXF Background", "DXF Text Color", "DXF Line Color", "DXF Dim Color"};
    // Same order as the names: background, then text (14), line (15) and dimension (12). The
    // preview labels 3, 4 and 5 follow this order too, so the three colours must match there
    // again.
    const uint32_t dxfSwatches[] = {Rgb(0, 0, 128), Rgb(127, 0, 0), Rgb(127, 63, 63), Rgb(165, 0, 0)};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(Colors(2).TextMatrix(r, 0).toStdString(), dxfNames[r]);
        EXPECT_EQ(Colors(2).CellBackColorAt(r, 1), dxfSwatches[r]) << r;
    }
    EXPECT_EQ(d.Label1[3]->palette().color(QPalette::Active, QPalette::WindowText), Qc(127, 0, 0));
    EXPECT_EQ(d.Label1[4]->palette().color(QPalette::Active, QPalette::WindowText), Qc(127, 63, 63));
    EXPECT_EQ(d.Label1[5]->palette().color(QPalette::Active, QPalette::WindowText), Qc(165, 0, 0));
    EXPECT_EQ(d.Label1[3]->palette().color(QPalette::Active, QPalette::Window), Qc(0, 0, 128));

    // Screen previews: black background, yellow text, white lines, red dimensions.
    EXPECT_EQ(d.Label1[0]->palette().color(QPalette::Active, QPalette::WindowText), Qc(255, 255, 0));
    EXPECT_EQ(d.Label1[1]->palette().color(QPalette::Active, QPalette::WindowText), Qc(255, 255, 255));
    EXPECT_EQ(d.Label1[2]->palette().color(QPalette::Active, QPalette::WindowText), Qc(255, 0, 0));
    EXPECT_EQ(d.Picture1[0]->palette().color(QPalette::Active, QPalette::Window), Qc(0, 0, 0));
    EXPECT_EQ(d.txtControlText->palette().color(QPalette::Active, QPalette::Text), Qc(255, 255, 0));
    EXPECT_EQ(d.txtCalcText->palette().color(QPalette::Active, QPalette::Text), Qc(255, 0, 0));
    EXPECT_EQ(d.txtCalcText->palette().color(QPalette::Active, QPalette::Base), Qc(0, 0, 0));

    // The palette drop-downs: the screen one the sixteen palette colours, the DXF one the
    // first sixteen of the DXF colour index; black as 1 in both.
    const uint32_t palette[] = {1, Rgb(0, 0, 128), Rgb(0, 128, 0), Rgb(0, 128, 128), Rgb(128, 0, 0),
                                Rgb(128, 0, 128), Rgb(128, 128, 0), Rgb(192, 192, 192), Rgb(128, 128, 128),
                                Rgb(0, 0, 255), Rgb(0, 255, 0), Rgb(0, 255, 255), Rgb(255, 0, 0),
                                Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
    // Each position is its own index number, so entries 12, 14 and 15 are the colours expected of
    // the DXF swatches above. Red stands at both 1 and 10, so a colour alone does not identify its
    // index.
    const uint32_t aci[] = {1, Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 255, 255),
                            Rgb(0, 0, 255), Rgb(255, 0, 255), Rgb(255, 255, 255), Rgb(128, 128, 128),
                            Rgb(192, 192, 192), Rgb(255, 0, 0), Rgb(255, 127, 127), Rgb(165, 0, 0),
                            Rgb(165, 82, 82), Rgb(127, 0, 0), Rgb(127, 63, 63)};
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(Colors(1).CellBackColorAt(r, 0), palette[r]) << r;
        EXPECT_EQ(Colors(3).CellBackColorAt(r, 0), aci[r]) << r;
    }
    EXPECT_TRUE(Colors(1).isHidden());
    EXPECT_TRUE(Colors(3).isHidden());
    EXPECT_EQ(Colors(1).Row(), 0);
    // Loading's moves opened nothing: the screen list ends on the first swatch.
    EXPECT_EQ(Colors(0).Row(), 0);
    // Column 0 holds the name and column 1 the swatch, so the current cell is a swatch and the
    // hidden drop-downs show that reaching it during loading did not open one.
    EXPECT_EQ(Colors(0).Col(), 1);
    EXPECT_TRUE(prompts.Messages().empty());
}

// All four files exist at once with different rows, so the rows shown prove which pair was chosen.
// The denominator decides both that pair and which of the two text sizes the field takes.
TEST_F(OptionsLoad, ImperialAndMetricTextSizeAndListFiles)
{
    WriteBytes(ProgramFile("Slope.dat"), "4/12|4|12\r\n");
    WriteBytes(ProgramFile("SlopeM.dat"), "300/1000|300|1000\r\n");
    WriteBytes(ProgramFile("Lumber.dat"), "2x6|1.5|5.5\r\n");
    WriteBytes(ProgramFile("LumberM.dat"), "50x150|50|150\r\n");
    state.m_DXF_Textsize = 4;
    state.m_DXF_MetricTextsize = 100;

    Open();
    EXPECT_EQ(dialog->ftDXFTextsize->Units(), controls::FractMezur);
    EXPECT_EQ(dialog->ftDXFTextsize->BaseUnits(), controls::InchBase);
    EXPECT_DOUBLE_EQ(dialog->ftDXFTextsize->Value(), 4.0);
    EXPECT_EQ(Rows(0), std::vector<std::string>{"4/12|4|12"});
    EXPECT_EQ(Rows(1), std::vector<std::string>{"2x6|1.5|5.5"});

    // A denominator of 1000 means metric. The dialog is opened again because units, text size and
    // lists are settled while it loads.
    state.SlopeDenominator = 1000;
    Open();
    EXPECT_EQ(dialog->ftDXFTextsize->Units(), controls::Millimeters);
    EXPECT_EQ(dialog->ftDXFTextsize->BaseUnits(), controls::MillimeterBase);
    EXPECT_DOUBLE_EQ(dialog->ftDXFTextsize->Value(), 100.0);
    EXPECT_EQ(dialog->ftDXFTextsize->Text().toStdString(), "100 mm");
    EXPECT_EQ(Rows(0), std::vector<std::string>{"300/1000|300|1000"});
    EXPECT_EQ(Rows(1), std::vector<std::string>{"50x150|50|150"});
}

// The expected rows are cells joined by a bar. An empty skipped list means more than no names: no
// message may appear at all.
struct ReadCase {
    const char* name;
    const char* file;
    std::vector<std::string> rows;
    std::vector<std::string> skipped; // lines named in the message
};

class OptionsListReading : public OptionsFixture, public ::testing::WithParamInterface<ReadCase> {};

// However many records are skipped, they share one message, and the dialog still finishes loading
// with the good rows.
TEST_P(OptionsListReading, RowsAndSkippedRecords)
{
    const ReadCase& c = GetParam();
    WriteBytes(UserFile("Lumber.dat"), c.file);
    Open();
    EXPECT_EQ(Rows(1), c.rows);
    EXPECT_TRUE(dialog->FormLoaded());
    const auto messages = prompts.Messages();
    if (c.skipped.empty()) {
        EXPECT_TRUE(messages.empty());
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Lumber List");
    // The line ends on both sides make the match cover a whole line, so a record merely quoted
    // inside a sentence would not pass.
    for (const std::string& line : c.skipped)
        EXPECT_NE(messages[0].text.find("\r\n" + line + "\r\n"), std::string::npos) << messages[0].text;
    EXPECT_NE(messages[0].text.find("Lumber.old"), std::string::npos);
}

// A record needs at least two separators to become a row. "Deck, 2x6|1.5|5.5" is cut at the comma
// into "Deck", which has none and is named, and " 2x6|1.5|5.5", which is kept with its leading
// space. Blank lines are dropped without being named. The case names become test names, so they
// must be unique and hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Files, OptionsListReading,
    ::testing::Values(
        ReadCase{"TwoSeparators", "2x6|1.5|5.5\r\n2x8|1.5|7.25\r\n", {"2x6|1.5|5.5", "2x8|1.5|7.25"}, {}},
        ReadCase{"SeparatorsSideBySide", "4x4||3.5\r\n", {"4x4||3.5"}, {}},
        ReadCase{"FurtherSeparatorsStayInTheLastColumn", "a|b|c|d|e\r\n", {"a|b|c|d|e"}, {}},
        ReadCase{"QuotedRecord", "\"2x4|1.5|3.5\"\r\n", {"2x4|1.5|3.5"}, {}},
        ReadCase{"LastLineWithoutLineEnd", "2x4|1.5|3.5", {"2x4|1.5|3.5"}, {}},
        // A blank line does not end the list: the rows after it would be lost at the next save.
        ReadCase{"BlankLineIsPassedOver", "2x4|1.5|3.5\r\n\r\n  \r\n2x6|1.5|5.5\r\n", {"2x4|1.5|3.5", "2x6|1.5|5.5"}, {}},
        // A comma splits a record: the piece without two separators is named, the rest read.
        ReadCase{"CommaSplitsARecord", "Deck, 2x6|1.5|5.5\r\n2x8|1.5|7.25\r\n", {" 2x6|1.5|5.5", "2x8|1.5|7.25"}, {"Deck"}},
        ReadCase{"RecordWithOneSeparator", "2x4|1.5\r\n2x6|1.5|5.5\r\nnone\r\n", {"2x6|1.5|5.5"}, {"2x4|1.5", "none"}}),
    [](const ::testing::TestParamInfo<ReadCase>& p) { return p.param.name; });

TEST_F(OptionsLoad, MissingListFilesShowTheBuiltInLists)
{
    Open();
    const std::vector<std::string> slopes = Rows(0);
    ASSERT_EQ(slopes.size(), 60u);
    EXPECT_EQ(slopes.front(), "1/12|1|12");
    // The rise is one more than the position: entry 11 is 12/12, and the sixtieth and last is
    // 60/12.
    EXPECT_EQ(slopes[11], "12/12|12|12");
    EXPECT_EQ(slopes.back(), "60/12|60|12");
    const std::vector<std::string> sizes = Rows(1);
    ASSERT_EQ(sizes.size(), 15u);
    EXPECT_EQ(sizes.front(), "1x4|.75|3.5");
    EXPECT_EQ(sizes[8], "5/4x10|1.125|9.5");
    EXPECT_EQ(sizes.back(), "2x12|1.5|11.25");
    EXPECT_TRUE(dialog->FormLoaded());
    EXPECT_TRUE(prompts.Messages().empty());

    state.SlopeDenominator = 1000;
    Open();
    // Metric slopes climb from 100 to 5000 over 1000; fifty rows fit that range in steps of 100.
    ASSERT_EQ(Rows(0).size(), 50u);
    EXPECT_EQ(Rows(0).front(), "100/1000|100|1000");
    EXPECT_EQ(Rows(0).back(), "5000/1000|5000|1000");
    // The built-in sizes in millimetres: 2x8 is 1.5" x 7.25" = 38.1 x 184.15 mm.
    ASSERT_EQ(Rows(1).size(), 15u);
    // Millimetre sizes are shown whole: 38.1 becomes 38 and 184.15 becomes 184.
    EXPECT_EQ(Rows(1)[12], "2x8|38|184");
}

// Both folders hold the file with different rows. The single row expected shows that the user's
// file replaces the program's and is not merged with it.
TEST_F(OptionsLoad, TheUserFolderIsReadBeforeTheProgramFolder)
{
    WriteBytes(ProgramFile("Slope.dat"), "4/12|4|12\r\n");
    WriteBytes(UserFile("Slope.dat"), "5/12|5|12\r\n");
    Open();
    EXPECT_EQ(Rows(0), std::vector<std::string>{"5/12|5|12"});
}

// An empty file is not treated as a missing one: the built-in slopes stay away and the grid keeps
// one row of three empty cells.
TEST_F(OptionsLoad, AnEmptyListFileGivesOneEmptyRow)
{
    WriteBytes(UserFile("Slope.dat"), "");
    Open();
    EXPECT_EQ(Rows(0), std::vector<std::string>{"||"});
    EXPECT_TRUE(dialog->FormLoaded());
    EXPECT_FALSE(dialog->SlopeListChanged());
}

TEST_F(OptionsLoad, AnUnreadableListFileIsNamedAndTheBuiltInListShown)
{
    // Root can read a file whatever its permission bits say, so the refusal this test expects only
    // happens to an ordinary user.
    SPARVIK_AS_UNPRIVILEGED_USER();
    WriteBytes(UserFile("Lumber.dat"), "2x6|1.5|5.5\r\n");
    std::filesystem::permissions(UserFile("Lumber.dat"), std::filesystem::perms::none);
    Open();
    EXPECT_EQ(Rows(1).size(), 15u);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Form_Load");
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the error number and text.
    EXPECT_EQ(prompts.Messages()[0].text.rfind("70 Permission denied", 0), 0u);
    EXPECT_TRUE(dialog->FormLoaded());
}

TEST_F(OptionsLoad, EditorsStandOverTheFirstCellOnceLoaded)
{
    WriteBytes(UserFile("Slope.dat"), "4/12|4|12\r\n5/12|5|12\r\n");
    dialogs::frmOptions& d = Open();
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(d.txtEdit[static_cast<std::size_t>(i)]->isHidden());
        // Row 0 is the heading, so the first cell that can be edited is in row 1.
        EXPECT_EQ(List(i).Row(), 1);
        EXPECT_EQ(List(i).Col(), 0);
        EXPECT_EQ(d.EditRow(i), 1);
        EXPECT_EQ(d.EditCol(i), 0);
    }
    EXPECT_EQ(d.txtEdit[0]->text().toStdString(), "4/12");
    EXPECT_EQ(d.txtEdit[1]->text().toStdString(), "1x4");
    // Heading row and sizes of the grids.
    const char* headings[] = {"Description", "Rise", "Run", "Description", "Thickness", "Depth"};
    // k runs through both grids: k / 3 picks the grid and k % 3 the column, so k = 4 is grid 1,
    // column 1, "Thickness".
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(List(k / 3).TextMatrix(0, k % 3).toStdString(), headings[k]);
    EXPECT_EQ(List(0).RowHeight(1), 20);
    EXPECT_EQ(List(0).height(), 10 * List(0).RowHeight(0) + 6);
}

TEST_F(OptionsLoad, PagesTurnByTabAndByCtrlTab)
{
    dialogs::frmOptions& d = Open();
    const int shownX = static_cast<int>(std::lround(common::TwipsToPixels(330)));
    // At 15 twips to the pixel, 330 is 22 pixels and -20000 rounds to -1333, far off the left
    // edge. Pages are turned by moving frames, so x tells which one is shown.
    const int parkedX = static_cast<int>(std::lround(common::TwipsToPixels(-20000)));
    // Checks all four frames each time, so a page left in place or left enabled after a turn is
    // caught as well.
    auto expectPage = [&](int page) {
        EXPECT_EQ(d.CurrentPage(), page);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.fraOptions[static_cast<std::size_t>(i)]->x(), i == page ? shownX : parkedX) << i;
            EXPECT_EQ(d.fraOptions[static_cast<std::size_t>(i)]->isEnabled(), i == page) << i;
        }
    };
    expectPage(0);
    EXPECT_EQ(d.tbsOptions->tabText(3).toStdString(), "DXF Settings");

    // SelectTab counts from 1 while CurrentPage and fraOptions count from 0, so tab 4 is page 3.
    d.SelectTab(4);
    expectPage(3);
    // Ctrl+Tab from the last page wraps to the first, whichever control has the focus.
    QTest::keyClick(d.cmdApply, Qt::Key_Tab, Qt::ControlModifier);
    expectPage(0);
    // Shift turns the pages backwards, and from page 0 that wraps round to page 3.
    QTest::keyClick(d.cmdOK, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    expectPage(3);
    // Alt held as well does not stop the turn: page 3 goes on to page 0.
    QTest::keyClick(d.Slider1, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    expectPage(0);
    QTest::keyClick(d.txtEdit[0], Qt::Key_Tab, Qt::ControlModifier);
    expectPage(1);
    d.Form_KeyDown(Qt::Key_Tab, Qt::ControlModifier);
    expectPage(2);
    // With Ctrl down, a key other than Tab must leave the page alone.
    d.Form_KeyDown(Qt::Key_A, Qt::ControlModifier);
    expectPage(2);
}

TEST_F(OptionsLoad, ChoosingAListPageHandsItsEditorTheFocusWithItsTextSelected)
{
    dialogs::frmOptions& d = Open();
    d.show();
    // Keyboard focus goes to an active window, so the dialog has to be on screen and activated
    // before focusWidget() can be compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    d.SelectTab(3);
    EXPECT_EQ(QApplication::focusWidget(), d.txtEdit[1]);
    EXPECT_EQ(d.txtEdit[1]->selectedText().toStdString(), "1x4");
    d.SelectTab(2);
    EXPECT_EQ(QApplication::focusWidget(), d.txtEdit[0]);
    // The editor, placed while the dialog was not shown yet, lies over its cell as the
    // shown grid draws it.
    const QRect cell = List(0).visualRect(List(0).model()->index(0, 0));
    // The cell's rectangle is relative to the grid's viewport, so the viewport's offset inside the
    // grid and the grid's own position are added to reach the coordinates the editor is placed in.
    EXPECT_EQ(d.txtEdit[0]->pos(), List(0).pos() + List(0).viewport()->geometry().topLeft() + cell.topLeft());
    EXPECT_EQ(d.txtEdit[0]->width(), List(0).columnWidth(0) + 1);
}

} // namespace
} // namespace options_test
