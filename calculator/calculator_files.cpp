// The File menu's memory files: Open, Save and Save As. A file is read and checked whole
// before any memory goes, and written to a temporary file that replaces the old one only
// when complete; Save As asks before replacing another file.

#include <QMdiSubWindow>

#include "calculator/calculator_window.h"
#include "calculator/core/mem_file.h"
#include "calculator/memories.h"
#include "calculator/memory_form.h"
#include "calculator/memory_frame.h"
#include "calculator/tape_window.h"
#include "common/error.h"
#include "common/safe_write.h"
#include "platform/folders.h"
#include "platform/prompts.h"

namespace calculator {
namespace {

constexpr const char* kMemoryFilter = "Memory (*.mem)|*.mem|all files (*.*)|*.*";
constexpr const char* kOpenWarning =
    "Existing memory and memory tapes will be erased. Are you sure you want to continue?";
// Loading adds one to the counters per memory, so 32766 memories on top of the starting 1 give
// 32767, the largest 16-bit signed value.
constexpr int kMaxMemories = 32766; // the counters are 16-bit and start at 1

} // namespace

void Calculator::mnuOpen_Click()
{
    // Without a memories service the number counts as 1, so the warning about erasing is skipped.
    const int next = services_.memories ? services_.memories->NextMemoryNumber() : 1;
    if (next > 1 &&
        services_.prompts.MessageBox(kOpenWarning, platform::MsgButtons::OkCancel,
                                     platform::MsgIcon::Exclamation, kCalculatorTitle) ==
            platform::MsgResult::Cancel)
        return;
    // The dialog keeps what earlier uses set and this one does not.
    CMDialog1.initialFolder = platform::DialogStartFolder(LastFolder);
    CMDialog1.filter = kMemoryFilter;
    CMDialog1.filterIndex = 1;
    // A cancelled dialog returns no value, and the folder and file name in use stay as they were.
    const std::optional<std::string> chosen = services_.prompts.OpenFile(CMDialog1);
    if (!chosen)
        return;
    CMDialog1.fileName = *chosen;
    LastFolder = platform::FolderOf(*chosen);
    // Set before the load because LoadMemoryFile and ReportUnreadableFile take the path from this
    // field, not from a parameter.
    MemoryFileName = *chosen;
    LoadMemoryFile();
}

void Calculator::mnuSave_Click()
{
    // The count starts at 1, so 1 means that there is no memory to save.
    if (services_.frame.MemoryCount() == 1)
        return;
    // Once a file has been opened or saved, Save writes to it without asking; before that it takes
    // the path of Save As.
    if (!MemoryFileName.empty())
        SaveMemoryFile();
    else
        mnuSaveAs_Click();
}

void Calculator::mnuSaveAs_Click()
{
    if (services_.frame.MemoryCount() == 1)
        return;
    CMDialog1.title = "Save As";
    CMDialog1.initialFolder = platform::DialogStartFolder(LastFolder);
    CMDialog1.defaultExt = "mem";
    CMDialog1.filter = kMemoryFilter;
    CMDialog1.filterIndex = 1;
    // The overwrite prompt flag is left out because the question is asked below; with both, the
    // user would be asked twice.
    CMDialog1.flags = platform::kOfnHideReadOnly;
    const std::optional<std::string> chosen = services_.prompts.SaveFile(CMDialog1);
    if (!chosen)
        return;
    CMDialog1.fileName = *chosen;
    LastFolder = platform::FolderOf(*chosen);
    // Another file of that name is replaced only when the user says so.
    if (*chosen != MemoryFileName && MemoryFileExists(*chosen) &&
        services_.prompts.MessageBox(FileTitle(*chosen) + " already exists.\r\nDo you want to replace it?",
                                     platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                                     kCalculatorTitle, platform::MsgDefault::Second) !=
            platform::MsgResult::Yes)
        return;
    // The name changes only after the last chance to back out, so a refused replacement leaves
    // Save pointing at the earlier file.
    MemoryFileName = *chosen;
    SaveMemoryFile();
}

// The reason lands in the middle of a sentence, so pass it without a capital or a final full stop.
// Call this only before anything is erased, since the text promises that the memories are
// untouched.
void Calculator::ReportUnreadableFile(const std::string& reason)
{
    services_.prompts.MessageBox("The memory file " + FileTitle(MemoryFileName) +
                                     " could not be read: " + reason +
                                     ".\r\nThe memories were left as they were.",
                                 platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation,
                                 kCalculatorTitle);
}

void Calculator::SaveMemoryFile()
{
    MDIForm1* frame = services_.memoryFrame;
    if (!frame)
        return;
    // The windows' order becomes the file's order, and LoadMemoryFile numbers the memories from 1
    // in that same order.
    MemoryFile file;
    file.left = frame->LeftTwips();
    file.top = frame->TopTwips();
    file.width = frame->WidthTwips();
    file.height = frame->HeightTwips();
    file.memoryWidth = frame->Book().MemoryWidth;
    for (const MemoryForm* form : frame->MemoryWindows())
        file.memories.push_back({form->Caption(), form->Value()});
    try {
        WriteMemoryFile(MemoryFileName, file);
    } catch (const common::FileWriteError& e) {
        // The memory file's message is the error's standard text alone.
        services_.prompts.MessageBox(common::StandardErrorText(e.number()), platform::MsgButtons::OkOnly,
                                     platform::MsgIcon::None, kCalculatorTitle);
    } catch (const common::AppError& e) {
        services_.prompts.MessageBox(e.description(), platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                                     kCalculatorTitle);
    }
}

void Calculator::LoadMemoryFile()
{
    MDIForm1* frame = services_.memoryFrame;
    if (!frame || !MemoryFileExists(MemoryFileName))
        return;
    MemoryFile file;
    try {
        // Reading into a local object keeps the current memories intact until the whole file has
        // been accepted.
        file = ReadMemoryFile(MemoryFileName);
    } catch (const common::AppError& e) {
        // A damaged file leaves every memory as it was, and the user learns why, once.
        ReportUnreadableFile(MemoryFileReadProblem(e.number()));
        return;
    }
    // Checked before the erase below, so that a file with 32767 memories is refused while the old
    // ones still exist.
    if (file.memories.size() > static_cast<std::size_t>(kMaxMemories)) {
        ReportUnreadableFile("it holds more memories than the calculator can keep (" +
                             std::to_string(kMaxMemories) + ")");
        return;
    }

    if (services_.memories)
        services_.memories->EraseAll();
    else
        services_.frame.EraseAll();
    MemoryBook& book = frame->Book();
    frmTape& tape = frame->Tape();
    // Stays 1 while windows and columns are rebuilt and goes back to 0 after the loop; an early
    // return added in between would leave it set.
    book.FrameBusy = 1;
    book.MemoryWidth = static_cast<std::int16_t>(file.memoryWidth);
    frame->setWindowTitle(QString::fromStdString(MemoryFileCaption(MemoryFileName)));
    SetOuterGeometryTwips(*frame, file.left, file.top, file.width, file.height);
    // Names are stored from index 1, hence the extra slot: three memories need four entries and
    // fill 1 to 3.
    book.MemoryNames.resize(file.memories.size() + 1);
    if (!file.memories.empty())
        frame->show();
    int k = 0;
    for (const MemoryFileMemory& m : file.memories) {
        ++k;
        ++book.MemoryCount;
        ++book.NextMemoryNumber;
        MemoryForm* form = frame->AddMemoryWindow();
        form->SetBackColor(MemoryBackColor);
        form->SetReadoutColor(MemoryReadoutColor);
        form->SetCaption(m.name);
        book.MemoryNames[static_cast<std::size_t>(k)] = m.name;
        form->SetValue(m.value);
        form->Label1Tag = "memory " + std::to_string(k);
        form->Move(0, 0, book.MemoryWidth, book.NamedMemoryHeight());
        if (QMdiSubWindow* window = form->SubWindow())
            window->show();
        // Column k belongs to memory k, because column 0 is the calculator's own tape. The loaded
        // value goes into the column's row 0.
        tape.AddMemoryColumn(k);
        tape.SetCell(k, 0, m.value);
    }
    book.FrameBusy = 0;
    // Every window was placed at 0, 0 in the loop; this spreads them out once all of them exist.
    if (services_.memories)
        services_.memories->ArrangeMemories();
    FocusEqualKey();
}

} // namespace calculator
