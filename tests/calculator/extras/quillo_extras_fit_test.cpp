// What the user reads fits where it is shown, at 100 % and at 75 %: the calculator's prompt
// line, readout, operation sign and keys; the tape's lines, clear of its scroll bar; the
// memory windows' values below their title bars, however the memory was made; the
// converter's labels; and the captions and title-bar buttons of the tool windows. Text is
// measured in each widget's own font (tests/support/text_fit.h).

#include "quillo_extras_fixture.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "tests/support/text_fit.h"

namespace quillo_extras_test {
namespace {

using sparvik_test::TextFits;

// Value texts as the calculator writes them, long ones included.
const char* const kValues[] = {" 8'- 8 1/2\" ", "- 123'- 11 31/32\" ", " 66'- 4 15/16\" sq. ",
                               " 1'- 0\" cu. ", " 3.14159265358979 ", "0."};

class Fit : public QuilloExtras, public ::testing::WithParamInterface<bool> {
protected:
    // Starts the calculator at the zoom of the test's parameter (75 % when true).
    void StartAtZoom()
    {
        Start();
        if (GetParam())
            window->ZoomSmall->trigger();
        QCoreApplication::processEvents();
    }
};

TEST_P(Fit, CalculatorTextsFitTheirControls)
{
    StartAtZoom();
    for (const char* value : kValues) {
        window->Readout->setText(QString::fromUtf8(value));
        EXPECT_TRUE(TextFits(*window->Readout)) << value;
    }
    for (const char* prompt : {" Enter diameter of circle", " Enter radius of circle",
                               " Enter radius of cylinder", "Enter length of cylinder",
                               " Enter length of side 1", "Enter length of side 2", "Circumference =",
                               "Pi(r\xC2\xB2) Area of circle =", "Volume of cylinder =", "Diagonal ="}) {
        window->Label1->setText(QString::fromUtf8(prompt));
        EXPECT_TRUE(TextFits(*window->Label1)) << prompt;
    }
    for (const char* sign : {"+", "--", "x", "\xC3\xB7", "Sqt"}) {
        window->ActionLabel->setText(QString::fromUtf8(sign));
        EXPECT_TRUE(TextFits(*window->ActionLabel)) << sign;
    }
    for (QWidget* control : window->ControlList()) {
        if (auto* key = qobject_cast<QPushButton*>(control)) {
            EXPECT_TRUE(TextFits(*key)) << key->toolTip().toStdString();
        }
    }
}

// Every line of the tape ends left of the scroll bar, whole ("8'- 8 1/2"" with its inch
// mark, "Clear" with its r), and the last line is in full view.
TEST_P(Fit, TapeLinesEndLeftOfTheScrollBar)
{
    StartAtZoom();
    for (int i = 0; i < 6; ++i)
        tape->AppendLines(0, {" 8'- 8 1/2\" ", " + ", " 12'- 11 31/32\" "});
    tape->ClearTape(0);
    tape->ScrollTapeToEnd();
    QCoreApplication::processEvents();
    QTableWidget* grid = tape->Grid1;
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    const QRect bar(grid->verticalScrollBar()->mapTo(grid, QPoint(0, 0)), grid->verticalScrollBar()->size());
    const QFontMetrics fm(grid->font());
    for (int row = tape->TopRow(); row <= tape->TapeRows[0]; ++row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        const QRect inGrid(grid->viewport()->mapTo(grid, cell.topLeft()), cell.size());
        const QString text = QString::fromStdString(tape->Cell(0, row));
        EXPECT_FALSE(inGrid.intersects(bar)) << row;
        // The text with the cell's own margin on each side.
        EXPECT_LE(fm.horizontalAdvance(text) + 2 * 3, cell.width()) << text.toStdString();
    }
    const QRect last = grid->visualRect(grid->model()->index(tape->TapeRows[0], 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(last));
    EXPECT_TRUE(tape->rect().contains(grid->geometry()));
    EXPECT_TRUE(TextFits(*tape->Label1));
}

// New, named and loaded memories alike show their whole value below the title bar at once
// (a new one showed only the upper half until saved and opened again).
TEST_P(Fit, MemoryValuesShowWholeBelowTheTitleBar)
{
    StartAtZoom();
    window->NewMemory_Click();
    nameAnswers = {"Rezudes"};
    window->NamedMemory_Click();
    window->NewMemory_Click();
    const std::string path = FilePath("fit.mem");
    prompts.QueueFile(path);
    window->mnuSaveAs_Click();
    QCoreApplication::processEvents();
    // Wider values widen the windows when the user asks (a click on the bare strip); what
    // must hold at once is the height, and a plain length in the designed width.
    const auto check = [&](const char* when) {
        for (calculator::MemoryForm* m : Windows()) {
            SCOPED_TRACE(std::string(when) + " " + m->Caption());
            EXPECT_LE(m->Label1->geometry().bottom() + 1, m->height());
            for (const char* value : kValues) {
                m->SetValue(value);
                EXPECT_LE(QFontMetrics(m->Label1->font()).size(0, m->Label1->text()).height(),
                          sparvik_test::TextRoom(*m->Label1).height())
                    << value;
            }
            m->SetValue(" 8'- 8 1/2\" ");
            EXPECT_TRUE(TextFits(*m->Label1));
        }
    };
    check("made");
    prompts.QueueMessage(platform::MsgResult::Ok);
    prompts.QueueFile(path);
    window->mnuOpen_Click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Windows().size(), 3u);
    check("loaded");
}

INSTANTIATE_TEST_SUITE_P(AtBothZooms, Fit, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& zoom) {
                             return zoom.param ? "SeventyFive" : "Hundred";
                         });

// The converter's labels hold their texts; folded it shows the drop label and nothing of the
// result labels below it.
TEST_F(QuilloExtras, ConverterTextsFitAndFoldedShowsOnlyTheDropLabel)
{
    converter->Load();
    converter->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(TextFits(*converter->Label1));
    EXPECT_GE(converter->height(), converter->Label1->geometry().bottom() + 1);
    EXPECT_LT(converter->height(), converter->lblLabel(2)->y() + 1);
    for (const char* value : kValues) {
        converter->DropText(value);
        for (int i = 1; i <= 6; ++i) {
            QLabel* label = i == 1 ? converter->Label1 : converter->lblLabel(i);
            EXPECT_TRUE(TextFits(*label)) << value << " label " << i;
            EXPECT_TRUE(converter->rect().contains(label->geometry())) << i;
        }
    }
}

// The tool windows carry only the buttons they honour: the converter a close box, the tape,
// whose caption is empty and whose title is its label, no title bar at all. The converter's
// caption has room beside the buttons a desktop may add to every window.
TEST_F(QuilloExtras, ToolWindowsCarryOnlyTheButtonsTheyHonour)
{
    const Qt::WindowFlags conv = converter->windowFlags();
    EXPECT_TRUE(conv & Qt::CustomizeWindowHint);
    EXPECT_TRUE(conv & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(conv & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const Qt::WindowFlags strip = tape->windowFlags();
    EXPECT_TRUE(strip & Qt::CustomizeWindowHint);
    EXPECT_FALSE(strip & (Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));

    converter->Load();
    QFont bold = converter->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    // The caption, the icon and three buttons of a title bar's height (at least 20 pixels).
    const int need = fm.horizontalAdvance(converter->windowTitle()) + 4 * std::max(20, fm.height() + 4);
    EXPECT_GE(calculator::PixelsOf(converter->Width()), need);
}

} // namespace
} // namespace quillo_extras_test
