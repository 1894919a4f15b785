// The paper tape: growth, the clear mark, scrolling, snapping, stepping, the printed form,
// print jobs on PDF with their page breaks, print failures reported, and the PDF file
// offered where no printer is installed.

#include "quillo_memory_fixture.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>

#include <optional>

#include <sys/stat.h>

#include "calculator/tape.h"
#include "calculator/tape_print.h"
#include "platform/folders.h"
#include "tests/support/drained_pipe.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/german_locale.h"
#include "tests/support/unprivileged.h"

namespace quillo_memory_test {
namespace {

using calculator::frmTape;

TEST(TapeComputations, TopRowShowsTheLastLinesAtTheFoot)
{
    struct Row {
        double grid, row;
        int last, top;
    };
    // Five rows of 240 in a grid of 1200.
    const Row rows[] = {
        {1200, 240, 3, 0},  // shorter than the window: from row 0
        {1200, 240, 9, 5},  // rows 5 to 9
        {1200, 240, 5, 1},  // 5 - 5 is not negative: rows 1 to 5
        {1200, 240, 4, 0},  // 4 - 5 is negative
        {1300, 240, 9, 5},  // 5.4 rows: five whole ones
        {1200, 0, 9, 0},    // no row height: from row 0
    };
    for (const Row& r : rows)
        EXPECT_EQ(calculator::TapeTopRow(r.grid, r.row, r.last), r.top) << r.grid << " " << r.last;
}

TEST(TapeComputations, HeightSnapsToWholeRowsPlus400)
{
    struct Snap {
        double window, row;
        int rows;
        double grid, height;
    };
    const Snap snaps[] = {
        {1500, 240, 5, 1200, 1600}, // 1100 / 240 = 4.58
        {1480, 240, 4, 960, 1360},  // 1080 / 240 = 4.5: half to even
        {1600, 240, 5, 1200, 1600}, // already snapped: unchanged
        {300, 240, 0, 240, 400},    // no whole row: the grid keeps one row
    };
    for (const Snap& s : snaps) {
        const calculator::TapeSnap got = calculator::SnapTapeHeight(s.window, s.row);
        EXPECT_EQ(got.rows, s.rows) << s.window;
        EXPECT_DOUBLE_EQ(got.gridHeight, s.grid) << s.window;
        EXPECT_DOUBLE_EQ(got.windowHeight, s.height) << s.window;
    }
}

TEST(TapeComputations, PrintedLinesRightAlignedUnderACentredTitle)
{
    // After one clear: W is the title's 10; "Clear" trimmed, 5 blanks before it.
    EXPECT_EQ(calculator::TapePrintLines("Calculator", {"", " ", "Clear ", " "}),
              (std::vector<std::string>{"Calculator", std::string(10, ' '), std::string(10, ' '),
                                        "     Clear", std::string(10, ' ')}));
    // Longest trimmed line 13, title 8: (13 - 8) / 2 = 2 blanks before the title.
    const auto lines = calculator::TapePrintLines("Rezudes ", {"", " 12' 4-1/2\" ", " + 3' ",
                                                               "  1234567890123 "});
    EXPECT_EQ(lines[0], "  Rezudes ");
    EXPECT_EQ(lines[1], std::string(13, ' '));
    EXPECT_EQ(lines[2], "   12' 4-1/2\"");
    EXPECT_EQ(lines[3], "         + 3'");
    EXPECT_EQ(lines[4], "1234567890123");
    // Widths count characters, not bytes.
    EXPECT_EQ(calculator::TapePrintLines("Dachstühle", {" 1 "})[1], std::string(9, ' ') + "1");
}

TEST(TapeComputations, PagesCutEveryLineOnceInOrder)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 7; ++i)
        lines.push_back(std::to_string(i));
    const auto pages = calculator::SplitPages(lines, 3);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(pages[2], (std::vector<std::string>{"6"}));
    EXPECT_EQ(calculator::SplitPages(std::vector<std::string>(6, "x"), 3).size(), 2u);
    EXPECT_EQ(calculator::SplitPages({}, 3).size(), 1u);
    EXPECT_EQ(calculator::SplitPages(lines, 0).size(), 7u);
}

class Tape : public QuilloMemory {};

TEST_F(Tape, ClearOnANewTapeFillsRowsOneToThree)
{
    Start();
    tape->ClearTape(0);
    EXPECT_EQ(tape->TapeRows[0], 3);
    EXPECT_EQ(tape->Cell(0, 0), "");
    EXPECT_EQ(tape->Cell(0, 1), " ");
    EXPECT_EQ(tape->Cell(0, 2), "Clear ");
    EXPECT_EQ(tape->Cell(0, 3), " ");
    EXPECT_GE(tape->Rows(), 13);
}

TEST_F(Tape, AddingRowsKeepsTenSpareRows)
{
    Start();
    tape->TapeRows[0] = 5;
    tape->SetRows(12);
    ASSERT_TRUE(calculator::AddTapeRows(*tape, 0, 2));
    EXPECT_EQ(tape->TapeRows[0], 7);
    EXPECT_EQ(tape->Rows(), 17);
    // Rows only grow.
    tape->SetRows(40);
    ASSERT_TRUE(calculator::AddTapeRows(*tape, 0, 1));
    EXPECT_EQ(tape->Rows(), 40);
}

TEST_F(Tape, EngineLinesLandOnTapeZeroInOrder)
{
    Start();
    tape->AppendLines(0, {" 5' ", " + ", " 6' "});
    tape->AppendLines(0, {" = 11' "});
    EXPECT_EQ(tape->TapeRows[0], 4);
    EXPECT_EQ(tape->Cell(0, 1), " 5' ");
    EXPECT_EQ(tape->Cell(0, 3), " 6' ");
    EXPECT_EQ(tape->Cell(0, 4), " = 11' ");
}

TEST_F(Tape, PastRow32767NewLinesNeverOverwriteOldOnes)
{
    Start();
    tape->TapeRows[0] = 32766;
    tape->SetRows(32776);
    tape->SetCell(0, 32766, "kept");
    tape->AppendLines(0, {"a", "b", "c"});
    tape->ClearTape(0);
    EXPECT_EQ(tape->TapeRows[0], 32772);
    EXPECT_EQ(tape->Cell(0, 32766), "kept");
    EXPECT_EQ(tape->Cell(0, 32767), "a");
    EXPECT_EQ(tape->Cell(0, 32769), "c");
    EXPECT_EQ(tape->Cell(0, 32771), "Clear ");
    EXPECT_GE(tape->Rows(), 32782);
}

TEST_F(Tape, ScrollShowsTheTapeInViewToItsEnd)
{
    Start();
    tape->SetGridHeight(5 * tape->RowHeight());
    for (int i = 0; i < 9; ++i)
        tape->AppendLines(0, {" " + std::to_string(i) + " "});
    EXPECT_EQ(tape->TopRow(), 5);
    tape->CurrentTape = 0;
    tape->TapeRows[0] = 3;
    tape->ScrollTapeToEnd();
    EXPECT_EQ(tape->TopRow(), 0);
}

TEST_F(Tape, StepsWrapAroundAndTitleTheTape)
{
    Start();
    book.MemoryNames = {"Calculator", "Rezudes", "Joists"};
    tape->SetCols(3);
    tape->ShowCalculatorTape();
    int key = 37;
    tape->Grid1_KeyDown(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(tape->Col(), 2);
    EXPECT_EQ(tape->LeftCol(), 2);
    EXPECT_EQ(tape->CurrentTape, 2);
    EXPECT_EQ(tape->Title(), "Joists");
    EXPECT_TRUE(tape->Grid1->isColumnHidden(0));
    EXPECT_FALSE(tape->Grid1->isColumnHidden(2));
    tape->cmdScrollTape_Click(1);
    EXPECT_EQ(tape->Col(), 0);
    EXPECT_EQ(tape->Title(), "Calculator");
    // Other keys are the grid's.
    key = 40;
    tape->Grid1_KeyDown(key, 0);
    EXPECT_EQ(key, 40);
    EXPECT_EQ(tape->Col(), 0);
}

TEST_F(Tape, CommandShowsAndHidesDoubleClickHides)
{
    Start();
    // "ShowTape" defaults to true.
    EXPECT_TRUE(tape->isVisible());
    EXPECT_TRUE(window->mnuTape->isChecked());
    window->mnuTape_Click();
    EXPECT_FALSE(tape->isVisible());
    EXPECT_FALSE(window->mnuTape->isChecked());
    EXPECT_FALSE(window->mnuPopup1ShowTape->isChecked());
    window->mnuTape_Click();
    EXPECT_TRUE(tape->isVisible());
    EXPECT_TRUE(window->mnuPopup1ShowTape->isChecked());
    EXPECT_TRUE(tape->windowFlags() & Qt::WindowStaysOnTopHint);
    tape->Label1_DblClick();
    EXPECT_FALSE(tape->isVisible());
    EXPECT_FALSE(window->mnuTape->isChecked());
    EXPECT_FALSE(window->mnuPopup1ShowTape->isChecked());
    window->mnuPopup1ShowTape->trigger();
    EXPECT_TRUE(tape->isVisible());
    EXPECT_TRUE(window->mnuTape->isChecked());
    tape->Grid1_DblClick();
    EXPECT_FALSE(tape->isVisible());
    EXPECT_FALSE(window->mnuPopup1ShowTape->isChecked());
}

TEST_F(Tape, TheCalculatorsStepsAndItsClearGoOnTapeZero)
{
    Start();
    window->Number_Click(5);
    window->Equal_Click();
    const int afterFirst = tape->TapeRows[0];
    ASSERT_GT(afterFirst, 0);
    EXPECT_NE(tape->Cell(0, afterFirst), "");
    window->Cancel_Click();
    EXPECT_EQ(tape->TapeRows[0], afterFirst + 3);
    EXPECT_EQ(tape->Cell(0, afterFirst + 2), "Clear ");
    EXPECT_EQ(tape->Col(), 0);
}

TEST_F(Tape, ResizeSnapsAndDocksAboveTheCalculator)
{
    Start();
    QCoreApplication::processEvents();
    const double r = tape->RowHeight();
    tape->Move(tape->Left(), tape->Top(), tape->Width(), 400 + 4.6 * r);
    QCoreApplication::processEvents();
    // 1600 twips is 106.7 pixels: the window lands on the nearest whole pixel.
    EXPECT_NEAR(tape->Height(), 400 + 5 * r, 15);
    EXPECT_DOUBLE_EQ(tape->GridHeight(), 5 * r);
    EXPECT_DOUBLE_EQ(tape->Left(), window->LeftTwips() + 240);
    EXPECT_DOUBLE_EQ(tape->Width(), window->WidthTwips() - 480);
    EXPECT_NEAR(tape->Top(), window->TopTwips() - (400 + 5 * r) + 60, 15);
    // At the snapped size another resize changes nothing.
    const QRect snapped = tape->frameGeometry();
    tape->Form_Resize();
    QCoreApplication::processEvents();
    EXPECT_EQ(tape->frameGeometry(), snapped);
}

TEST_F(Tape, PrintingAClearedTapeIsOneJobOfOnePage)
{
    Start();
    tape->ClearTape(0);
    window->mnuPrint_Click();
    ASSERT_EQ(jobColumns, std::vector<int>{0});
    EXPECT_EQ(PdfPageCount(JobPath(0)), 1);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(Tape, LongTapesGoOnOverThePages)
{
    Start();
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    probe.setOutputFileName(QString::fromStdString(PrintFolder() + "/probe.pdf"));
    const int perPage = calculator::LinesPerPage(probe, calculator::TapePrintFont());
    ASSERT_GT(perPage, 10);
    // The title and rows 0 to R: R + 2 lines. Exactly one page full...
    tape->TapeRows[0] = 0;
    for (int i = 0; i < perPage - 2; ++i)
        tape->AppendLines(0, {" " + std::to_string(i) + " "});
    ASSERT_FALSE(tape->PrintTape(0).has_value());
    EXPECT_EQ(PdfPageCount(JobPath(0)), 1);
    // ... one line more starts a second page; two pages and a half take three.
    tape->AppendLines(0, {" last "});
    ASSERT_FALSE(tape->PrintTape(0).has_value());
    EXPECT_EQ(PdfPageCount(JobPath(1)), 2);
    for (int i = 0; i < perPage * 3 / 2; ++i)
        tape->AppendLines(0, {" more "});
    ASSERT_FALSE(tape->PrintTape(0).has_value());
    EXPECT_EQ(PdfPageCount(JobPath(2)), 3);
}

TEST_F(Tape, PrintAllPrintsEveryTapeSinceTheFrameOpenedOneJobEach)
{
    Start();
    window->NewMemory_Click();
    window->NewMemory_Click();
    CloseMemory("Memory 1");
    window->mnuPrintAll_Click();
    // Tapes 0, 1 (its memory closed) and 2, in order, as three jobs.
    EXPECT_EQ(jobColumns, (std::vector<int>{0, 1, 2}));
    for (size_t job = 0; job < 3; ++job)
        EXPECT_EQ(PdfPageCount(JobPath(job)), 1) << job;
}

TEST_F(Tape, AFailedPrintIsReportedAndPrintAllStopsThere)
{
    Start();
    tape->makePrinter = [this]() -> std::unique_ptr<QPrinter> {
        jobColumns.push_back(tape->Col());
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(PrintFolder() + "/no/such/folder/x.pdf"));
        return printer;
    };
    window->NewMemory_Click();
    window->mnuPrint_Click();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    // The file the job went to, and why it failed.
    EXPECT_EQ(prompts.Messages()[0].text,
              "\"" + PrintFolder() + "/no/such/folder/x.pdf\" could not be saved: its folder does not exist.");
    EXPECT_EQ(prompts.Messages()[0].title, "Mezur Calculator");
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::MsgButtons::OkOnly);
    prompts.Clear();
    jobColumns.clear();
    window->mnuPrintAll_Click();
    EXPECT_EQ(jobColumns, std::vector<int>{0});
    EXPECT_EQ(prompts.Messages().size(), 1u);
    // The popup's item does the same.
    prompts.Clear();
    tape->mnuPopup2PrintTape->trigger();
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

// The text of a PDF file as poppler's pdftotext reads it; none when it is not installed.
std::optional<std::string> PdfText(const std::string& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().toStdString();
}

// Beside a decimal comma the tape is printed as it shows, with the comma: 2,5 typed and
// entered is printed "2,5", never "2.5", where a German reader takes the point for a group
// mark. The tape keeps the line with its point.
TEST_F(Tape, BesideADecimalCommaTheTapeIsPrintedWithTheComma)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    Start();
    for (const char c : std::string("2,5"))
        window->Form_KeyPress(c);
    window->Form_KeyPress(13);
    const int last = tape->TapeRows[0];
    EXPECT_EQ(tape->Cell(0, last), "2.5 ");
    window->mnuPrint_Click();
    ASSERT_EQ(jobColumns, std::vector<int>{0});
    if (const auto text = PdfText(JobPath(0))) {
        EXPECT_NE(text->find("2,5"), std::string::npos) << *text;
        EXPECT_EQ(text->find("2.5"), std::string::npos) << *text;
    }
}

// No printer installed: Print Current Tape offers the tape as a PDF file, in a save dialog
// that starts in the documents folder, and writes it through the printer object.
TEST_F(Tape, WithoutAPrinterTheTapeIsSavedAsAPdfFile)
{
    Start();
    tape->printerInstalled = [] { return false; };
    tape->ClearTape(0);
    const std::string pdf = PrintFolder() + "/tape.pdf";
    prompts.QueueMessage(platform::MsgResult::Yes);
    prompts.QueueFile(pdf);
    window->mnuPrint_Click();
    ASSERT_EQ(prompts.calls().size(), 2u);
    const platform::PromptCall& offer = prompts.calls()[0];
    EXPECT_EQ(offer.text, "No printer is installed. Do you want to save the tape as a PDF file instead?");
    EXPECT_EQ(offer.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(offer.title, "Mezur Calculator");
    const platform::PromptCall& save = prompts.calls()[1];
    EXPECT_EQ(save.kind, platform::PromptCall::Kind::Save);
    EXPECT_EQ(save.file.filter, "PDF (*.pdf)|*.pdf");
    EXPECT_EQ(save.file.defaultExt, "pdf");
    EXPECT_EQ(save.file.initialFolder, platform::DocumentsFolder());
    EXPECT_TRUE(save.file.flags & platform::kOfnOverwritePrompt);
    EXPECT_TRUE(jobColumns.empty()); // nothing went to a printer
    EXPECT_EQ(PdfPageCount(pdf), 1);
    if (const auto text = PdfText(pdf)) {
        EXPECT_NE(text->find("Calculator"), std::string::npos) << *text;
        EXPECT_NE(text->find("Clear"), std::string::npos) << *text;
    }
    EXPECT_EQ(window->LastFolder, PrintFolder());
}

// Print All Tapes without a printer: one PDF file, each tape from a new page; No to the
// offer or Cancel in the dialog writes nothing and says nothing more.
TEST_F(Tape, WithoutAPrinterAllTapesGoIntoOnePdfFile)
{
    Start();
    tape->printerInstalled = [] { return false; };
    window->NewMemory_Click();
    window->NewMemory_Click();
    const std::string pdf = PrintFolder() + "/all.pdf";
    prompts.QueueMessage(platform::MsgResult::Yes);
    prompts.QueueFile(pdf);
    window->mnuPrintAll_Click();
    EXPECT_EQ(prompts.Messages().at(0).text,
              "No printer is installed. Do you want to save the tapes as a PDF file instead?");
    EXPECT_EQ(PdfPageCount(pdf), 3);
    if (const auto text = PdfText(pdf)) {
        for (const char* title : {"Calculator", "Memory 1", "Memory 2"})
            EXPECT_NE(text->find(title), std::string::npos) << title;
    }

    prompts.Clear();
    prompts.QueueMessage(platform::MsgResult::No);
    window->mnuPrint_Click();
    prompts.QueueMessage(platform::MsgResult::Yes);
    prompts.QueueFile(std::nullopt);
    window->mnuPrintAll_Click();
    EXPECT_EQ(prompts.calls().size(), 3u); // two offers and one dialog, no message after them
    EXPECT_EQ(prompts.Pending(), 0u);
}

// Without a printer, the tapes' PDF file is written beside the name chosen and takes its place
// only whole: a name that cannot be written says why, in the words every writer gives, and
// what stood there is left as it was, with nothing beside it (no room: a lowered file-size
// limit; a folder the user may not write, its file writable; a pipe, read while it runs).
TEST_F(Tape, WithoutAPrinterAPdfFileThatCannotBeWrittenIsSaidAndTheOldOneKept)
{
    SPARVIK_AS_UNPRIVILEGED_USER();
    Start();
    tape->printerInstalled = [] { return false; };
    enum class Kind { FullDisk, ReadOnlyFolder, Pipe };
    struct Case {
        Kind kind;
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {Kind::FullDisk, "full disk", "the disk is full"},
        {Kind::ReadOnlyFolder, "read-only folder", "its folder may not be written to"},
        {Kind::Pipe, "pipe", "it is a device or a folder, not a file"},
    };
    const std::string old = "the user's old tapes\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = PrintFolder() + "/" + c.name;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        const std::string pdf = folder + "/tapes.pdf";
        if (c.kind == Kind::Pipe) {
            ASSERT_EQ(::mkfifo(pdf.c_str(), 0644), 0);
        } else {
            sparvik_test::WriteBytes(pdf, old);
        }
        if (c.kind == Kind::ReadOnlyFolder) {
            ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        }
        prompts.Clear();
        prompts.QueueMessage(platform::MsgResult::Yes);
        prompts.QueueFile(pdf);
        std::size_t intoPipe = 0;
        if (c.kind == Kind::Pipe) {
            sparvik_test::DrainedPipe reader(pdf);
            window->mnuPrint_Click();
            intoPipe = reader.Stop();
        } else if (c.kind == Kind::FullDisk) {
            const sparvik_test::FileSizeLimit limit(1000);
            window->mnuPrint_Click();
        } else {
            window->mnuPrint_Click();
        }
        ::chmod(folder.c_str(), 0755);

        // After the offer, one message.
        std::vector<std::string> said;
        for (std::size_t i = 1; i < prompts.Messages().size(); ++i)
            said.push_back(prompts.Messages()[i].text);
        EXPECT_EQ(said, std::vector<std::string>{"\"" + pdf + "\" could not be saved: " + c.reason + "."});
        EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"tapes.pdf"});
        if (c.kind != Kind::Pipe) {
            EXPECT_EQ(sparvik_test::ReadBytes(pdf), old);
        }
        EXPECT_EQ(intoPipe, 0u) << "written into the pipe";
    }
}

// A printer that fails is named, with the reason (here the system's printer, which a test
// machine cannot print on; Qt names it, or it is the default printer).
TEST_F(Tape, AFailingPrinterIsNamedWithTheReason)
{
    Start();
    std::string name;
    tape->makePrinter = [&name] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        name = printer->printerName().isEmpty() ? "the default printer" : printer->printerName().toStdString();
        return printer;
    };
    window->mnuPrint_Click();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    const std::string text = prompts.Messages()[0].text;
    const std::string head = "Printer error on \"" + name + "\": ";
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_GT(text.size(), head.size() + 10) << text; // and why
}

} // namespace
} // namespace quillo_memory_test
