// Apply, OK and Cancel of the Options dialog: the window's variables, the recolouring of its
// input controls by kind, the drawing boxes, the list files written byte for byte with their
// backup, the combos refilled, Cancel's question, and the failure paths.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "controls/lwcombo.h"
#include "controls/mzr_text.h"
#include "options_fixture.h"
#include "tests/support/file_size_limit.h"

namespace options_test {
namespace {

namespace fs = std::filesystem;

// Drives the Options dialog by making grid cells current and setting its controls, then clicks
// Apply, OK or Cancel and compares what came out: the window's state, the files on disk, the
// recorded prompts and the log of combo calls. The dialog reads the list files and takes its
// services while it is built, so a test must write its files and set the unit, the window pointer
// and replaced services before that. The helpers work on the current dialog and need one to exist.
// Grid row 0 is the heading of a list, so list rows count from 1.
class OptionsApply : public OptionsFixture {
protected:
    // Key 13 is Enter, which carries the editor's text into the current cell. The row and column
    // must therefore be set first, or the text would land in whichever cell was current before.
    void Edit(int i, int row, int col, const char* text)
    {
        List(i).SetRow(row);
        List(i).SetCol(col);
        dialog->txtEdit[static_cast<std::size_t>(i)]->setText(QString::fromUtf8(text));
        dialog->txtEdit_KeyPress(i, 13);
    }
    // Making column 1, the swatch, current opens drop-down 1 for that row, and moving the
    // drop-down's row then makes the choice. The order matters, because the choice goes to the row
    // that is current in list 0.
    void ChooseScreen(int row, int number)
    {
        Colors(0).SetRow(row);
        Colors(0).SetCol(1);
        Colors(1).SetRow(number);
    }
    // Works like ChooseScreen on lists 2 and 3, but `number` is a DXF colour index: 1 is red here,
    // while row 1 of the screen palette is dark blue.
    void ChooseDxf(int row, int number)
    {
        Colors(2).SetRow(row);
        Colors(2).SetCol(1);
        Colors(3).SetRow(number);
    }
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // "LWSlope" gathers the calls on all three slope combos, still in the order they were made.
    std::vector<std::string> ComboCalls(const std::string& prefix)
    {
        std::vector<std::string> calls;
        for (const std::string& call : comboLog)
            if (call.rfind(prefix, 0) == 0)
                calls.push_back(call);
        return calls;
    }
};

TEST_F(OptionsApply, ColoursOptionsAndDxfSettingsReachTheWindow)
{
    Open();
    // Rows 0 to 6 are control background, control text, calculated text, drawing background,
    // lines, dimensions and drawing text. Each gets a different number, so a value stored in the
    // wrong variable shows up below.
    ChooseScreen(0, 15);
    ChooseScreen(1, 1);
    ChooseScreen(2, 12);
    ChooseScreen(3, 0);
    ChooseScreen(4, 7);
    ChooseScreen(5, 9);
    ChooseScreen(6, 14);
    ChooseDxf(0, 7);
    ChooseDxf(1, 2);
    ChooseDxf(2, 3);
    ChooseDxf(3, 1);
    dialog->Slider1->setValue(6);
    dialog->chkPrintAllBlack->setChecked(true);
    dialog->chkRotateFonts->setChecked(true);
    dialog->ftDXFTextsize->SetValue(8);
    EXPECT_EQ(state.m_linewidth, 1); // nothing before Apply

    dialog->cmdApply_Click();
    EXPECT_EQ(state.m_CtlBackColor, static_cast<int32_t>(Rgb(255, 255, 255)));
    // Red sits in the low byte, so this dark blue is 128 << 16 = 8388608.
    EXPECT_EQ(state.m_CtlForeColor, static_cast<int32_t>(Rgb(0, 0, 128)));
    EXPECT_EQ(state.m_CtlCalcColor, static_cast<int32_t>(Rgb(255, 0, 0)));
    EXPECT_EQ(state.m_BackColor, 0);
    EXPECT_EQ(state.m_linecolor, static_cast<int32_t>(Rgb(192, 192, 192)));
    EXPECT_EQ(state.m_dimcolor, static_cast<int32_t>(Rgb(0, 0, 255)));
    EXPECT_EQ(state.m_textcolor, static_cast<int32_t>(Rgb(255, 255, 0)));
    EXPECT_FALSE(state.m_usesystemcolors);
    EXPECT_EQ(state.m_linewidth, 6);
    EXPECT_TRUE(state.m_printallblack);
    EXPECT_TRUE(state.m_rotatefonts);
    EXPECT_FLOAT_EQ(state.m_DXF_Textsize, 8.0f);
    EXPECT_FLOAT_EQ(state.m_DXF_MetricTextsize, 2.0f); // the other unit's size keeps its value
    EXPECT_FLOAT_EQ(state.m_DXF_DimTextsize, 2.0f);
    // The DXF background is stored as a colour, so index 7 arrives as white. The other three rows
    // store the chosen index itself.
    EXPECT_EQ(state.m_DXF_backcolor, static_cast<int32_t>(Rgb(255, 255, 255)));
    EXPECT_EQ(state.m_DXF_textcolor, 2);
    EXPECT_EQ(state.m_DXF_linecolor, 3);
    EXPECT_EQ(state.m_DXF_dimcolor, 1);
    // One Apply sets the drawing boxes once, with the chosen background: number 0, black.
    EXPECT_EQ(drawingBoxColors, std::vector<int32_t>{0});
    EXPECT_TRUE(prompts.Messages().empty());
    // Lists not edited are neither written nor refilled.
    EXPECT_FALSE(fs::exists(UserFile("Slope.dat")));
    EXPECT_TRUE(comboLog.empty());
}

TEST_F(OptionsApply, SystemColoursAndBackToTheChosenOnes)
{
    Open();
    ChooseScreen(6, 10);
    dialog->chkSystemColors->setChecked(true);
    dialog->cmdApply_Click();
    // The top bit lies outside the 24 bits that Rgb fills, so such a value cannot equal a chosen
    // colour. It is also too large for a positive int32_t; the cast gives -2147483643, the form in
    // which the signed state variable holds it.
    EXPECT_EQ(state.m_CtlBackColor, static_cast<int32_t>(0x80000005u));
    EXPECT_EQ(state.m_CtlForeColor, static_cast<int32_t>(0x80000008u));
    // The calculated-text colour is a plain red even with system colours on.
    EXPECT_EQ(state.m_CtlCalcColor, 0xFF);
    EXPECT_EQ(state.m_BackColor, static_cast<int32_t>(0x80000005u));
    for (int32_t c : {state.m_linecolor, state.m_dimcolor, state.m_textcolor})
        EXPECT_EQ(c, static_cast<int32_t>(0x80000008u));
    EXPECT_TRUE(state.m_usesystemcolors);

    // The same dialog applies twice. System colours replaced the window's variables but not the
    // dialog's working copies, so clearing the box brings back the loaded colours and the green
    // chosen before the first Apply.
    dialog->chkSystemColors->setChecked(false);
    dialog->cmdApply_Click();
    EXPECT_EQ(state.m_CtlBackColor, 0);
    EXPECT_EQ(state.m_CtlForeColor, 0xFFFF);
    EXPECT_EQ(state.m_textcolor, static_cast<int32_t>(Rgb(0, 255, 0)));
    EXPECT_FALSE(state.m_usesystemcolors);
}

TEST_F(OptionsApply, MetricModeStoresOnlyTheMetricTextSize)
{
    // 1000 in place of the fixture's 12 selects metric. It is set before Open so that the dialog
    // loads in that unit.
    state.SlopeDenominator = 1000;
    Open();
    dialog->ftDXFTextsize->SetValue(75);
    dialog->cmdApply_Click();
    EXPECT_FLOAT_EQ(state.m_DXF_MetricTextsize, 75.0f);
    EXPECT_FLOAT_EQ(state.m_DXF_Textsize, 2.0f);
}

TEST_F(OptionsApply, ATextSizeBeyondASingleIsAnOverflow)
{
    Open();
    // 1e300 fits the control's double but not a float, whose largest value is about 3.4e38. The
    // conversion has to fail before the state is written, which is why the old 2.0 survives.
    dialog->ftDXFTextsize->SetValue(1e300);
    dialog->cmdApply_Click();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "6 Overflow");
    EXPECT_EQ(prompts.Messages()[0].title, "Apply Options");
    EXPECT_FLOAT_EQ(state.m_DXF_Textsize, 2.0f);
    // OK does not close over it.
    dialog->show();
    // The control still holds 1e300, so the Apply inside OK fails again and the dialog must stay
    // open.
    dialog->cmdOK_Click();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OptionsApply, InputControlsAreRecolouredByKindButTheToolbarOnes)
{
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("frmDocument"));
    // The controls inside this frame are grandchildren of the window, so recolouring them needs a
    // walk through containers and not just the direct children.
    auto* frame = new QWidget(&mainWindow);
    auto* span = new controls::MzrText(frame);
    span->setObjectName(QStringLiteral("FtSpan(0)"));
    auto* slope = new controls::LWCombo(frame);
    slope->setObjectName(QStringLiteral("LWSlope(1)"));
    auto* text = new QLineEdit(frame);
    text->setObjectName(QStringLiteral("txtUpperFascia"));
    auto* combo = new QComboBox(frame);
    combo->setObjectName(QStringLiteral("cboType"));
    auto* caption = new QLineEdit(&mainWindow);
    caption->setObjectName(QStringLiteral("Text2(1)"));
    auto* spacing = new QComboBox(&mainWindow);
    spacing->setObjectName(QStringLiteral("cboSpacing"));
    auto* ledger = new controls::MzrText(&mainWindow);
    ledger->setObjectName(QStringLiteral("txtLedger"));
    auto* label = new QLabel(QStringLiteral("Run"), frame);
    auto* check = new QCheckBox(frame);
    auto* spin = new QSpinBox(frame);
    const QColor labelColor = label->palette().color(QPalette::Active, QPalette::WindowText);
    // A spin box contains a QLineEdit of its own, which a search for line edits by type would also
    // find. Its colour is noted before Apply for comparison afterwards.
    const QColor spinBase = spin->findChild<QLineEdit*>()->palette().color(QPalette::Active, QPalette::Base);
    const QColor checkBase = check->palette().color(QPalette::Active, QPalette::Base);
    // Services() copies this pointer, so it must be set before the dialog is built. Open() is not
    // used here because it gives the dialog no parent.
    window = &mainWindow;
    // The dialog is owned by the window, as in the program.
    dialog = std::make_unique<dialogs::frmOptions>(Services(), &mainWindow);
    ChooseScreen(0, 4); // back: dark red
    ChooseScreen(1, 11); // text: light cyan
    dialog->cmdApply_Click();

    const uint32_t back = Rgb(128, 0, 0);
    const uint32_t fore = Rgb(0, 255, 255);
    EXPECT_EQ(span->BackColor(), back);
    EXPECT_EQ(span->ForeColor(), fore);
    EXPECT_EQ(slope->BackColor(), back);
    EXPECT_EQ(slope->ForeColor(), fore);
    EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Base), QColor(128, 0, 0));
    EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Text), QColor(0, 255, 255));
    EXPECT_EQ(combo->palette().color(QPalette::Active, QPalette::Base), QColor(128, 0, 0));
    EXPECT_EQ(combo->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 255, 255));
    // Excluded by name, an array element by the array's name.
    EXPECT_NE(caption->palette().color(QPalette::Active, QPalette::Base), QColor(128, 0, 0));
    EXPECT_NE(spacing->palette().color(QPalette::Active, QPalette::Base), QColor(128, 0, 0));
    EXPECT_NE(ledger->BackColor(), back);
    // Other kinds keep their colours; a spin box's inner text box is not the window's.
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), labelColor);
    EXPECT_EQ(check->palette().color(QPalette::Active, QPalette::Base), checkBase);
    EXPECT_EQ(spin->findChild<QLineEdit*>()->palette().color(QPalette::Active, QPalette::Base), spinBase);
    // The dialog, a window of its own under the same owner, is not entered.
    EXPECT_NE(dialog->txtDXFWarning->palette().color(QPalette::Active, QPalette::Base), QColor(128, 0, 0));
    // The dialog has two owners here: the fixture's pointer and its Qt parent. mainWindow dies at
    // the end of this test, before the fixture, and would delete its child, leaving the pointer to
    // delete it a second time. Resetting first also takes the dialog off the parent's list.
    dialog.reset();
}

TEST_F(OptionsApply, SlopeListIsWrittenByteForByteWithItsBackupAndTheCombosRefilled)
{
    const std::string old = "4/12|4|12\r\n5/12|5|12\r\n";
    WriteBytes(UserFile("Slope.dat"), old);
    WriteBytes(UserFile("Slope.old"), "older\r\n");
    Open();
    Edit(0, 2, 0, "Five");
    // The new row goes in below the current one, so row 1 is made current again after the edit in
    // row 2. "Five" moves down to row 3.
    List(0).SetRow(1);
    dialog->Command1_Click(0); // " ||12" below row 1
    ASSERT_TRUE(dialog->SlopeListChanged());

    dialog->cmdApply_Click();
    // Fields are joined by bars and each row, the last included, ends in CR LF. The inserted row
    // has a blank name, an empty second field and 12 as its third.
    EXPECT_EQ(ReadBytes(UserFile("Slope.dat")), "4/12|4|12\r\n ||12\r\nFive|5|12\r\n");
    // The backup holds the list as it was just before this save; the earlier backup is
    // overwritten, not kept beside it.
    EXPECT_EQ(ReadBytes(UserFile("Slope.old")), old);
    EXPECT_FALSE(fs::exists(UserFile("Slope.dat.tmp")));
    EXPECT_FALSE(dialog->SlopeListChanged());
    EXPECT_EQ(List(0).Row(), 3); // Apply read the rows through the current cell
    EXPECT_EQ(List(0).Col(), 2);

    // All three combos are emptied first, each by Clear and then RemoveItem 0. The rows follow one
    // at a time, each going to all three combos before the next row: 3 x 2 + 3 x 3 = 15 calls.
    const std::vector<std::string> expected = {
        "LWSlope(0):Clear",        "LWSlope(0):RemoveItem 0", "LWSlope(1):Clear",        "LWSlope(1):RemoveItem 0",
        "LWSlope(2):Clear",        "LWSlope(2):RemoveItem 0", "LWSlope(0):+4/12|4|12",   "LWSlope(1):+4/12|4|12",
        "LWSlope(2):+4/12|4|12",   "LWSlope(0):+ ||12",       "LWSlope(1):+ ||12",       "LWSlope(2):+ ||12",
        "LWSlope(0):+Five|5|12",   "LWSlope(1):+Five|5|12",   "LWSlope(2):+Five|5|12",
    };
    EXPECT_EQ(comboLog, expected);
    // Only the changed list is saved; the lumber list was not touched.
    EXPECT_TRUE(fs::exists(UserFile("Lumber.dat")) == false);
}

TEST_F(OptionsApply, LumberListFromTheProgramFolderIsSavedToTheUserFolder)
{
    const std::string program = "2x6|1.5|5.5\r\n";
    // With no list in the user folder, the dialog loads the program folder's copy. The metric unit
    // selects LumberM.dat.
    WriteBytes(ProgramFile("LumberM.dat"), program);
    state.SlopeDenominator = 1000;
    Open();
    Edit(1, 1, 1, "38");
    dialog->cmdApply_Click();
    EXPECT_EQ(ReadBytes(UserFile("LumberM.dat")), "2x6|38|5.5\r\n");
    // The backup goes to the user folder too, although the text it keeps came from the program
    // folder, whose own file stays as it was.
    EXPECT_EQ(ReadBytes(UserFile("LumberM.old")), program);
    EXPECT_EQ(ReadBytes(ProgramFile("LumberM.dat")), program);
    EXPECT_EQ(ComboCalls("LWHipVal"), (std::vector<std::string>{"LWHipVal:Clear", "LWHipVal:RemoveItem 0",
                                                                 "LWHipVal:+2x6|38|5.5"}));
    EXPECT_EQ(lumber[0]->items, std::vector<std::string>{"2x6|38|5.5"});
    EXPECT_TRUE(ComboCalls("LWSlope").empty());
}

TEST_F(OptionsApply, WithoutAListFileNoBackupIsMadeAndAnOldOneGoes)
{
    WriteBytes(UserFile("Lumber.old"), "old\r\n");
    Open();
    // Neither folder has a lumber list, so the dialog shows its built-in rows. Row 15 is the last
    // of them, as the end of the written file shows.
    Edit(1, 15, 0, "2x12 select");
    dialog->cmdApply_Click();
    EXPECT_FALSE(fs::exists(UserFile("Lumber.old")));
    const std::string written = ReadBytes(UserFile("Lumber.dat"));
    const std::string first = "1x4|.75|3.5\r\n";
    const std::string last = "2x12 select|1.5|11.25\r\n";
    // Guards the subtraction below: with a file shorter than `last` the unsigned difference would
    // wrap and substr would throw. It also requires rows between the first and the last, since
    // those two take 13 + 23 = 36 bytes.
    ASSERT_GT(written.size(), first.size() + last.size());
    EXPECT_EQ(written.substr(0, first.size()), first);
    EXPECT_EQ(written.substr(written.size() - last.size()), last);
}

TEST_F(OptionsApply, UntypedEditorTextIsAppliedAndSaved)
{
    WriteBytes(UserFile("Slope.dat"), "4/12|4|12\r\n");
    Open();
    List(0).SetRow(1);
    List(0).SetCol(1);
    dialog->txtEdit[0]->setText(QStringLiteral("4.5")); // typed, not yet carried into the grid
    // No Enter was sent, so Apply itself has to carry the editor's text into the current cell
    // before it decides whether the list changed and writes it.
    dialog->cmdApply_Click();
    EXPECT_EQ(ReadBytes(UserFile("Slope.dat")), "4/12|4.5|12\r\n");
}

TEST_F(OptionsApply, AFailedSaveIsReportedAndLeavesFileFlagAndCombos)
{
    const std::string old = "4/12|4|12\r\n";
    WriteBytes(UserFile("Slope.dat"), old);
    Open();
    Edit(0, 1, 0, "Four in twelve");
    {
        // The new list, "Four in twelve|4|12" with its line end, is 21 bytes, so it cannot be
        // written under a limit of 8. The limit lasts only for this block.
        const sparvik_test::FileSizeLimit limit(8);
        dialog->cmdApply_Click();
    }
    EXPECT_EQ(ReadBytes(UserFile("Slope.dat")), old);
    // Nothing beside the list: no backup, no temporary file of any form.
    std::vector<std::string> beside;
    for (const fs::directory_entry& e : fs::directory_iterator(UserFolder()))
        if (e.path().filename() != "Slope.dat")
            beside.push_back(e.path().filename().string());
    EXPECT_TRUE(beside.empty()) << testing::PrintToString(beside);
    // The flag is cleared only by a successful save. That is what lets the later OK write the list
    // without another edit.
    EXPECT_TRUE(dialog->SlopeListChanged());
    EXPECT_TRUE(comboLog.empty());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, "Apply Options");
    EXPECT_NE(prompts.Messages()[0].text.find("The slope list was not saved; " + UserFile("Slope.dat") + " is unchanged."),
              std::string::npos);
    // OK keeps the dialog open; a later Apply saves.
    dialog->show();
    {
        const sparvik_test::FileSizeLimit limit(8);
        dialog->cmdOK_Click();
    }
    EXPECT_TRUE(dialog->isVisible());
    // The limit is gone, so the same pending change now saves and OK can close.
    dialog->cmdOK_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes(UserFile("Slope.dat")), "Four in twelve|4|12\r\n");
}

TEST_F(OptionsApply, AnUnwritableUserFolderIsReportedAndTheLumberListStillSaves)
{
    // The user folder lies below a plain file: nothing can be created in it, whoever runs this.
    WriteBytes(dir.path().toStdString() + "/blocker", "x");
    dialogs::OptionsServices services = Services();
    // Only the user folder is replaced. The program folder is empty, so both lists start from the
    // built-in rows.
    services.folders.user = dir.path().toStdString() + "/blocker/user";
    dialog = std::make_unique<dialogs::frmOptions>(services);
    Edit(0, 1, 2, "10");
    Edit(1, 1, 2, "4");
    dialog->cmdApply_Click();
    // One Apply, one message: the first list that could not be saved is named; neither list
    // loses its change, so the next Apply tries both again.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("The slope list was not saved"), std::string::npos);
    EXPECT_TRUE(dialog->SlopeListChanged());
    EXPECT_TRUE(dialog->LumberListChanged());
    EXPECT_TRUE(comboLog.empty());
}

TEST_F(OptionsApply, AListTheCombosCannotTakeIsRebuiltByTheWindow)
{
    // The saved file is read back into the combos; one that fails makes the window rebuild
    // its lists from the files.
    struct FailingCombo final : engine::ListTarget {
        void Clear() override {}
        void RemoveItem(int) override {}
        void AddItem(const std::string&) override { throw common::AppError(5); }
    } failing;
    dialogs::OptionsServices services = Services();
    // The middle combo fails, with a working one on either side of it.
    services.slopeCombos[1] = &failing;
    dialog = std::make_unique<dialogs::frmOptions>(services);
    Edit(0, 1, 2, "10");
    dialog->cmdApply_Click();
    // The prefix is 12 bytes: the edited first row with its line end takes 11, and the "2" begins
    // the next row. The save stands although the refill failed.
    EXPECT_EQ(ReadBytes(UserFile("Slope.dat")).substr(0, 12), "1/12|1|10\r\n2");
    ASSERT_FALSE(comboLog.empty());
    // The rebuild is the last call logged, after whatever the working combos had already received.
    EXPECT_EQ(comboLog.back(), "DefaultSlopeList");
    EXPECT_FALSE(dialog->SlopeListChanged());
    // `failing` is a local and the dialog holds a pointer to it, so the dialog must go first.
    dialog.reset();
}

TEST_F(OptionsApply, CancelAsksOnlyWhenAListChanged)
{
    Open();
    dialog->show();
    // A colour choice alone does not count as a list change, so Cancel discards it without asking.
    ChooseScreen(6, 10);
    dialog->cmdCancel_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(state.m_textcolor, 0xFFFF); // dropped

    struct Answer {
        platform::MsgResult answer;
        bool open;
        bool saved;
    };
    // Yes comes last because it changes the shared state: the line width would no longer be 1 in a
    // round after it.
    for (const Answer& a : {Answer{platform::MsgResult::Cancel, true, false},
                            Answer{platform::MsgResult::No, false, false},
                            Answer{platform::MsgResult::Yes, false, true}}) {
        // Each round starts without a saved list, so a file found afterwards was written in that
        // round. Removing a file that does not exist is no error.
        fs::remove(UserFile("Lumber.dat"));
        prompts.Clear();
        Open();
        dialog->show();
        List(1).SetRow(3);
        dialog->Command1_Click(3); // Delete Row: the lumber list changed
        // A change outside the lists, to show whether the answer applies the whole dialog or just
        // saves the list.
        dialog->Slider1->setValue(4);
        prompts.QueueMessage(a.answer);
        dialog->cmdCancel_Click();
        ASSERT_EQ(prompts.Messages().size(), 1u);
        const platform::PromptCall q = prompts.Messages()[0];
        EXPECT_EQ(q.text, "Save the changes?");
        EXPECT_EQ(q.title, "Slope List");
        EXPECT_EQ(q.buttons, platform::MsgButtons::YesNoCancel);
        EXPECT_EQ(q.icon, platform::MsgIcon::None);
        EXPECT_EQ(q.defaultButton, platform::MsgDefault::First);
        EXPECT_EQ(dialog->isVisible(), a.open);
        EXPECT_EQ(fs::exists(UserFile("Lumber.dat")), a.saved);
        EXPECT_EQ(state.m_linewidth, a.saved ? 4 : 1); // Yes applies everything
    }
}

TEST_F(OptionsApply, TheCloseBoxAsksLikeCancel)
{
    Open();
    dialog->show();
    Edit(0, 1, 1, "3");
    // The answer is queued before closing because the question is asked and answered inside
    // close().
    prompts.QueueMessage(platform::MsgResult::Cancel);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    // Cancel left the change pending, so closing again asks again; this time No lets the dialog
    // go.
    prompts.QueueMessage(platform::MsgResult::No);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(OptionsApply, OkAppliesAndCloses)
{
    Open();
    dialog->show();
    dialog->Slider1->setValue(8);
    // No list was edited, so there is nothing to save and no answer needs to be queued.
    dialog->cmdOK_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(state.m_linewidth, 8);
}

} // namespace
} // namespace options_test
