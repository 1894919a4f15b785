// Prompts: the message-box rules, the filter conversion and the recorder that later tests use.
#include "platform/prompts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace platform;

namespace {

// Checks the prompts from the bare rules up to real windows: which answer Enter and Escape give,
// how Windows file filters turn into Qt ones, how the recorder answers, and what the Qt message
// box shows and returns. The recorder takes its answers from queues filled beforehand and keeps
// every call in order for later checks. The Qt tests set a zero-delay timer before they open the
// box, because MessageBox blocks until the callback, run by the box's own event loop, closes it.
TEST(MessageBoxRules, ButtonsDefaultsAndEscape)
{
    // A default past the last button falls back to the first: YesNo with Third gives Yes. Escape
    // gives Cancel where the box has it, otherwise No for YesNo, Abort for AbortRetryIgnore and Ok
    // for OkOnly.
    struct Case {
        MsgButtons buttons;
        MsgDefault def;
        MsgResult enter;
        MsgResult escape;
    } cases[] = {
        {MsgButtons::OkOnly, MsgDefault::First, MsgResult::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgDefault::First, MsgResult::Ok, MsgResult::Cancel},
        {MsgButtons::OkCancel, MsgDefault::Second, MsgResult::Cancel, MsgResult::Cancel},
        {MsgButtons::YesNoCancel, MsgDefault::First, MsgResult::Yes, MsgResult::Cancel},
        {MsgButtons::YesNoCancel, MsgDefault::Third, MsgResult::Cancel, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgDefault::Second, MsgResult::No, MsgResult::No},
        {MsgButtons::YesNo, MsgDefault::Third, MsgResult::Yes, MsgResult::No},
        {MsgButtons::RetryCancel, MsgDefault::First, MsgResult::Retry, MsgResult::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgDefault::Second, MsgResult::Retry, MsgResult::Abort},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultResult(c.buttons, c.def), c.enter) << static_cast<int>(c.buttons);
        EXPECT_EQ(EscapeResult(c.buttons), c.escape) << static_cast<int>(c.buttons);
    }
    // The numbers the callers compare with.
    EXPECT_EQ(static_cast<int>(MsgResult::Yes), 6);
    // In the Windows numbering the buttons are 3 and the icon 48, in separate bits, so together
    // they make 51.
    EXPECT_EQ(static_cast<int>(MsgButtons::YesNoCancel) | static_cast<int>(MsgIcon::Exclamation), 51);
}

TEST(FileFilters, ConvertedToQtFormWithWindowsStarDotStarMeaningEveryFile)
{
    // Captions and patterns alternate between the bars. The pattern already in a caption's
    // brackets is not added twice, and *.* becomes * because a Qt pattern with a dot would miss
    // names without one.
    EXPECT_EQ(QtNameFilters("Rezude (*.rft)|*.rft|all files (*.*)|*.*"),
              (std::vector<std::string>{"Rezude (*.rft)", "all files (*)"}));
    EXPECT_EQ(QtNameFilters("Memory (*.mem)|*.mem"), (std::vector<std::string>{"Memory (*.mem)"}));
    // A caption without brackets gets its pattern added, with blanks in place of the semicolons.
    EXPECT_EQ(QtNameFilters("Pictures|*.wmf;*.emf"), (std::vector<std::string>{"Pictures (*.wmf *.emf)"}));
    EXPECT_TRUE(QtNameFilters("").empty());
    EXPECT_TRUE(QtNameFilters("caption without pattern").empty());
}

TEST(RecordingPrompts, RecordsExactTextsAndAnswersFromTheQueue)
{
    RecordingPrompts prompts;
    // One answer for two boxes: the first uses it up, so the second has to fall back on its own
    // default, the Cancel button.
    prompts.QueueMessage(MsgResult::No);
    EXPECT_EQ(prompts.MessageBox("Save the changes?", MsgButtons::YesNoCancel, MsgIcon::None,
                                 "Slope List"),
              MsgResult::No);
    // Nothing queued: the default button.
    EXPECT_EQ(prompts.MessageBox("Existing memory and memory tapes will be erased.", MsgButtons::OkCancel,
                                 MsgIcon::Exclamation, "Quillo", MsgDefault::Second),
              MsgResult::Cancel);
    const auto messages = prompts.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Save the changes?");
    EXPECT_EQ(messages[0].title, "Slope List");
    EXPECT_EQ(messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(messages[0].icon, MsgIcon::None);
    EXPECT_EQ(messages[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages[1].defaultButton, MsgDefault::Second);
}

TEST(RecordingPrompts, OtherPromptsAreCancelledUnlessAnswered)
{
    RecordingPrompts prompts;
    // The offered text is no answer: an input box with nothing queued counts as cancelled, unlike
    // a message box, which takes its default button.
    EXPECT_EQ(prompts.InputBox("Enter a name for the new project:", "New Project", "Untitled"), std::nullopt);
    FileDialogOptions open;
    open.title = "Open Project";
    open.filter = "Rezude (*.rft)|*.rft|all files (*.*)|*.*";
    open.defaultExt = "rft";
    open.flags = kOfnFileMustExist;
    EXPECT_EQ(prompts.OpenFile(open), std::nullopt);
    EXPECT_EQ(prompts.ChooseColor(0xFF), std::nullopt);
    EXPECT_FALSE(prompts.PrintSetup());

    prompts.QueueInput("Hip Roof");
    // Open and save dialogs share this queue; here SaveFile takes the answer.
    prompts.QueueFile("/home/u/Hip Roof.rft");
    prompts.QueueColor(0x00FF00u);
    prompts.QueuePrintSetup(true);
    EXPECT_EQ(prompts.InputBox("p", "t", ""), "Hip Roof");
    EXPECT_EQ(prompts.SaveFile(open), "/home/u/Hip Roof.rft");
    EXPECT_EQ(prompts.ChooseColor(0), 0x00FF00u);
    EXPECT_TRUE(prompts.PrintSetup());
    // Nothing may be left over: an unused answer would mean that an expected prompt never came.
    EXPECT_EQ(prompts.Pending(), 0u);

    const auto& calls = prompts.calls();
    // Cancelled prompts are recorded too: calls 0 to 3 are the unanswered ones and 4 to 7 the
    // answered ones, so index 5 is SaveFile.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].kind, PromptCall::Kind::Input);
    EXPECT_EQ(calls[0].text, "Enter a name for the new project:");
    EXPECT_EQ(calls[0].title, "New Project");
    EXPECT_EQ(calls[0].defaultText, "Untitled");
    EXPECT_EQ(calls[1].kind, PromptCall::Kind::Open);
    EXPECT_EQ(calls[1].file.filter, "Rezude (*.rft)|*.rft|all files (*.*)|*.*");
    EXPECT_EQ(calls[1].file.flags, kOfnFileMustExist);
    EXPECT_EQ(calls[2].color, 0xFFu);
    EXPECT_EQ(calls[5].kind, PromptCall::Kind::Save);
}

TEST(RecordingPrompts, AWrongScriptIsReported)
{
    RecordingPrompts prompts;
    prompts.QueueMessage(MsgResult::Yes);
    // Yes is no button of an OkOnly box, so the queued answer cannot have come from it.
    EXPECT_THROW(prompts.MessageBox("x", MsgButtons::OkOnly, MsgIcon::None, "t"), std::logic_error);
    prompts.Clear();
    // An answer queued for another kind of prompt also throws; the box does not quietly take its
    // default while the script expects an input.
    prompts.QueueInput("text");
    EXPECT_THROW(prompts.MessageBox("x", MsgButtons::OkOnly, MsgIcon::None, "t"), std::logic_error);
}

// The Qt box: buttons, default and the pressed button's answer.
TEST(QtPrompts, MessageBoxShowsTheTextsAndReturnsThePressedButton)
{
    QtPrompts prompts;
    QString seenTitle, seenText;
    QStringList seenButtons;
    bool yesIsDefault = false;
    // The box can be found as the active modal widget only while it is open, so its texts are
    // copied out here and checked after the call returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenTitle = box->windowTitle();
        seenText = box->text();
        for (QAbstractButton* b : box->buttons())
            seenButtons << b->text();
        yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        // No is pressed while Yes is the default, so the result can only come from the click.
        box->button(QMessageBox::No)->click();
    });
    const MsgResult r = prompts.MessageBox("Save the changes?", MsgButtons::YesNoCancel, MsgIcon::Question,
                                           "Slope List", MsgDefault::First);
    EXPECT_EQ(r, MsgResult::No);
    EXPECT_EQ(seenTitle, "Slope List");
    EXPECT_EQ(seenText, "Save the changes?");
    EXPECT_EQ(seenButtons.size(), 3);
    EXPECT_TRUE(yesIsDefault);
}

// A short message in a box titled with the program's name: the box is wide enough for its
// title in a bold face, with room for the window's icon and close button (a title bar's
// height each, at least 24 pixels) and a margin at each end.
TEST(QtPrompts, TheBoxIsAsWideAsItsTitleNeeds)
{
    QtPrompts prompts;
    int width = 0, need = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QFont bold = box->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        // With a bold height of 16 the icon and the button count 24 each, and 16 for the margins
        // makes 64 pixels beside the title; a height of 20 gives 28 each and 72 in all.
        need = fm.horizontalAdvance(box->windowTitle()) + 2 * std::max(24, fm.height() + 8) + 16;
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    prompts.MessageBox("Printer error", MsgButtons::OkOnly, MsgIcon::None, "Mezur Calculator - Print All Tapes");
    EXPECT_GE(width, need);
}

TEST(QtPrompts, EscapeOnAnOkBoxGivesOk)
{
    QtPrompts prompts;
    QTimer::singleShot(0, [] {
        // Escape rejects a dialog in the same way. The box has no Cancel button, so the answer
        // must be the one EscapeResult gives for OkOnly.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    EXPECT_EQ(prompts.MessageBox("Can't divide by zero!", MsgButtons::OkOnly, MsgIcon::Exclamation, "Error"),
              MsgResult::Ok);
}

} // namespace
