// The memory-file commands: Save and Save As with their dialog settings, Open with its
// warning, the memories a file gives back, and damaged or missing files that leave the
// memories as they were.

#include "quillo_extras_fixture.h"

#include <QDir>

#include "platform/folders.h"

namespace quillo_extras_test {
namespace {

using platform::MsgResult;
using platform::PromptCall;

// Two pairs promised three times over, a count beyond the 16-bit range, and so on: each
// must leave the memories as they were.
const std::string kTooFewPairs = " 0 \r\n 0 \r\n 3000 \r\n 1500 \r\n 3\r\n 1935\r\nA\r\n 1'- 0\" \r\nB\r\n 2'- 0\" \r\n";
const std::string kOutOfRange = " 40000 \r\n 0 \r\n 3000 \r\n 1500 \r\n 1\r\n 1935\r\nA\r\n 1'- 0\" \r\n";

std::vector<std::string> Values(const std::vector<calculator::MemoryForm*>& forms)
{
    std::vector<std::string> v;
    for (const calculator::MemoryForm* f : forms)
        v.push_back(f->Caption() + "=" + f->Value());
    return v;
}

TEST_F(QuilloExtras, SaveWithNoMemoryAsksNothingAndWritesNothing)
{
    Start();
    window->mnuSave->trigger();
    window->mnuSaveAs->trigger();
    EXPECT_TRUE(prompts.calls().empty());
}

TEST_F(QuilloExtras, SaveAsWritesTheMemoriesInWindowOrderThenSaveWritesWithoutADialog)
{
    Start();
    MakeMemories({" 5'- 6\" ", "0."});
    const std::string path = FilePath("deck.mem");
    prompts.QueueFile(path);
    window->mnuSave->trigger(); // no file yet: Save As
    ASSERT_EQ(prompts.calls().size(), 1u);
    const PromptCall call = prompts.calls()[0];
    EXPECT_EQ(call.kind, PromptCall::Kind::Save);
    EXPECT_EQ(call.file.title, "Save As");
    EXPECT_EQ(call.file.defaultExt, "mem");
    EXPECT_EQ(call.file.filter, "Memory (*.mem)|*.mem|all files (*.*)|*.*");
    EXPECT_EQ(call.file.filterIndex, 1);
    EXPECT_EQ(call.file.flags, platform::kOfnHideReadOnly);
    EXPECT_EQ(window->MemoryFileName, path);

    const std::string bytes = sparvik_test::ReadBytes(path);
    EXPECT_NE(bytes.find("\r\n 2\r\n"), std::string::npos) << bytes; // two memories
    EXPECT_NE(bytes.find("\r\nMemory 1\r\n 5'- 6\" \r\nMemory 2\r\n0.\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "0.\r\n");

    Window(1)->SetValue(" 1'- 0\" ");
    window->mnuSave->trigger();
    EXPECT_EQ(prompts.calls().size(), 1u); // no second dialog
    EXPECT_NE(sparvik_test::ReadBytes(path).find("Memory 2\r\n 1'- 0\" \r\n"), std::string::npos);
}

TEST_F(QuilloExtras, OpenGivesBackTheMemoriesNumberedInFileOrderEachTapeWithItsValue)
{
    Start();
    MakeMemories({"0.", " 5'- 6\" ", "0.", " 2'- 0\" sq.", " 1'- 0\" cu."});
    // Keep numbers 2, 4 and 5 only.
    Window(2)->SubWindow()->close();
    Window(0)->SubWindow()->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(Windows().size(), 3u);
    const std::string path = FilePath("deck.old.mem");
    prompts.QueueFile(path);
    window->mnuSaveAs->trigger();

    // The open memories (numbers 2, 4 and 5) are replaced by the file's.
    prompts.QueueMessage(MsgResult::Ok); // numbers were used: the warning comes
    prompts.QueueFile(path);
    window->mnuOpen->trigger();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text,
              "Existing memory and memory tapes will be erased. Are you sure you want to continue?");
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::MsgButtons::OkCancel);
    EXPECT_EQ(prompts.Messages()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(prompts.Messages()[0].title, "Mezur Calculator");

    ASSERT_EQ(Windows().size(), 3u);
    EXPECT_EQ(Values(Windows()), (std::vector<std::string>{"Memory 2= 5'- 6\" ", "Memory 4= 2'- 0\" sq.",
                                                           "Memory 5= 1'- 0\" cu."}));
    for (int k = 1; k <= 3; ++k) {
        calculator::MemoryForm* form = Window(static_cast<std::size_t>(k - 1));
        EXPECT_EQ(form->Number(), k);
        EXPECT_EQ(book.MemoryNames.at(static_cast<std::size_t>(k)), form->Caption());
        EXPECT_EQ(tape->Cell(k, 0), form->Value()); // above the tape's first line
        EXPECT_EQ(tape->TapeRows.at(static_cast<std::size_t>(k)), 0);
    }
    EXPECT_EQ(book.MemoryCount, 4);
    EXPECT_EQ(book.NextMemoryNumber, 4);
    EXPECT_EQ(frame->windowTitle().toStdString(), "deck");
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(QuilloExtras, OpenRightAfterStartAsksNothingAndCancelInTheWarningChangesNothing)
{
    Start();
    const std::string path = FilePath("one.mem");
    sparvik_test::WriteBytes(path, " 0 \r\n 0 \r\n 3000 \r\n 1500 \r\n 1\r\n 1935\r\nDeck\r\n 9'- 0\" \r\n");
    prompts.QueueFile(path);
    window->mnuOpen->trigger();
    EXPECT_TRUE(prompts.Messages().empty());
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Window(0)->Caption(), "Deck");

    prompts.Clear();
    prompts.QueueMessage(MsgResult::Cancel);
    window->mnuOpen->trigger();
    EXPECT_EQ(prompts.calls().size(), 1u); // no file dialog
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Window(0)->Value(), " 9'- 0\" ");
}

// A damaged file leaves the memories and tapes as they were and tells the user so, and why,
// in one message; a file gone since it was chosen changes nothing and says nothing.
TEST_F(QuilloExtras, DamagedOrMissingFilesLeaveTheMemoriesAndTapesAsTheyWere)
{
    Start();
    MakeMemories({" 5'- 6\" ", " 2'- 0\" "});
    tape->AppendLines(1, {" + 5'- 6\" "});
    const std::vector<std::string> before = Values(Windows());
    const std::vector<std::string> tapeBefore = TapeLines(1);
    const struct {
        const char* name;
        const std::string* bytes;
        const char* why; // none: no message
    } files[] = {{"short.mem", &kTooFewPairs, "the file ends before all the memories it lists"},
                 {"range.mem", &kOutOfRange, "a place or size in it is out of range"},
                 {"gone.mem", nullptr, nullptr}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = FilePath(f.name);
        if (f.bytes)
            sparvik_test::WriteBytes(path, *f.bytes);
        prompts.Clear();
        prompts.QueueMessage(MsgResult::Ok);
        prompts.QueueFile(path);
        window->mnuOpen->trigger();
        EXPECT_EQ(Values(Windows()), before);
        EXPECT_EQ(TapeLines(1), tapeBefore);
        EXPECT_EQ(book.NextMemoryNumber, 3);
        EXPECT_EQ(window->MemoryFileName, path); // a later Save writes there
        const std::vector<platform::PromptCall> messages = prompts.Messages();
        ASSERT_EQ(messages.size(), f.why ? 2u : 1u); // the erase warning, then the reason
        if (f.why) {
            EXPECT_EQ(messages[1].text, std::string("The memory file ") + f.name + " could not be read: " +
                                            f.why + ".\r\nThe memories were left as they were.");
            EXPECT_EQ(messages[1].title, "Mezur Calculator");
            EXPECT_EQ(messages[1].buttons, platform::MsgButtons::OkOnly);
        }
    }
}

// The file dialogs start in the user's documents folder, never in the program's own folder
// (an installed one may not be written to), and then in the folder of the last file chosen,
// also after a restart; a folder since removed sends them back to the documents folder.
TEST_F(QuilloExtras, FileDialogsStartInTheFolderOfTheLastFileChosen)
{
    Start();
    MakeMemories({" 5'- 6\" "});
    const std::string path = FilePath("deck.mem");
    prompts.QueueFile(path);
    window->mnuSaveAs->trigger();
    ASSERT_EQ(prompts.calls().size(), 1u);
    EXPECT_EQ(prompts.calls()[0].file.initialFolder, platform::DocumentsFolder());
    EXPECT_NE(prompts.calls()[0].file.initialFolder, platform::ExecutableFolder());

    prompts.Clear();
    prompts.QueueMessage(MsgResult::Ok);
    prompts.QueueFile(std::nullopt);
    window->mnuOpen->trigger();
    ASSERT_EQ(prompts.calls().size(), 2u);
    const std::string folder = platform::FolderOf(path);
    EXPECT_EQ(prompts.calls()[1].file.initialFolder, folder);

    Restart();
    prompts.Clear();
    prompts.QueueFile(std::nullopt);
    window->mnuOpen->trigger();
    ASSERT_EQ(prompts.calls().size(), 1u);
    EXPECT_EQ(prompts.calls()[0].file.initialFolder, folder);

    const std::string sub = folder + "/jobs";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(sub)));
    MakeMemories({" 1'- 0\" "});
    prompts.Clear();
    prompts.QueueFile(sub + "/roof.mem");
    window->mnuSaveAs->trigger();
    ASSERT_TRUE(QDir(QString::fromStdString(sub)).removeRecursively());
    Restart();
    prompts.Clear();
    prompts.QueueFile(std::nullopt);
    window->mnuOpen->trigger();
    EXPECT_EQ(prompts.calls().at(0).file.initialFolder, platform::DocumentsFolder());
}

TEST_F(QuilloExtras, SaveAsAsksBeforeReplacingAnotherFile)
{
    Start();
    MakeMemories({" 5'- 6\" "});
    const std::string other = FilePath("other.mem");
    sparvik_test::WriteBytes(other, "keep me");
    prompts.QueueFile(other);
    prompts.QueueMessage(MsgResult::No);
    window->mnuSaveAs->trigger();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "other.mem already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(prompts.Messages()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(sparvik_test::ReadBytes(other), "keep me");
    EXPECT_EQ(window->MemoryFileName, "");

    prompts.QueueFile(other);
    prompts.QueueMessage(MsgResult::Yes);
    window->mnuSaveAs->trigger();
    EXPECT_NE(sparvik_test::ReadBytes(other).find("Memory 1\r\n 5'- 6\" \r\n"), std::string::npos);
    EXPECT_EQ(window->MemoryFileName, other);

    // The current file itself is replaced without a question.
    prompts.Clear();
    prompts.QueueFile(other);
    window->mnuSaveAs->trigger();
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(QuilloExtras, AFailedWriteIsReportedWithTheErrorsText)
{
    Start();
    MakeMemories({"0."});
    prompts.QueueFile(FilePath("no/such/folder/x.mem"));
    window->mnuSaveAs->trigger();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Path not found");
    EXPECT_EQ(prompts.Messages()[0].title, "Mezur Calculator");
}

TEST_F(QuilloExtras, AFileWithNoMemoriesGivesTheFramesTitleButNoMemory)
{
    Start();
    MakeMemories({" 1'- 0\" "});
    const std::string path = FilePath("empty.job.mem");
    sparvik_test::WriteBytes(path, " 600 \r\n 300 \r\n 3000 \r\n 1500 \r\n 0\r\n 2200\r\n");
    prompts.QueueMessage(MsgResult::Ok);
    prompts.QueueFile(path);
    window->mnuOpen->trigger();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(frame->windowTitle().toStdString(), "empty");
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(book.MemoryCount, 1);
    EXPECT_EQ(book.MemoryWidth, 2200);
}

} // namespace
} // namespace quillo_extras_test
