// Commands of the calculator window: the tape's and the memories' (whose work is done by
// the tape window and the memories). The memory files are in calculator_files.cpp, the
// display commands and the About box in calculator_display.cpp.

#include "calculator/calculator_window.h"
#include "platform/folders.h"
#include "platform/prompts.h"

namespace calculator {

// A print that failed says so: OK, the program's title.
void Calculator::ReportPrintError(const std::string& text)
{
    // The shared way to tell of a failure for both the printer and the PDF route.
    services_.prompts.MessageBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                                 kCalculatorTitle);
}

void Calculator::mnuPrint_Click()
{
    TapeWindow& tape = services_.tape;
    // Without a printer the same tape is offered as a PDF, passed as a list of one.
    if (!tape.HasPrinter()) {
        PrintToPdf({tape.CurrentColumn()});
        return;
    }
    // PrintTape returns a text only when it failed; no value means success, and nothing is shown.
    if (const std::optional<std::string> error = tape.PrintTape(tape.CurrentColumn()))
        ReportPrintError(*error);
}

void Calculator::mnuPrintAll_Click()
{
    // One more than the highest tape to print: with 4 as the next number, tapes 0 to 3 are
    // printed, 0 being the calculator's own. Without a memories service only tape 0 remains.
    const int next = services_.memories ? services_.memories->NextMemoryNumber() : 1;
    if (!services_.tape.HasPrinter()) {
        std::vector<int> tapes;
        for (int t = 0; t < next; ++t)
            tapes.push_back(t);
        PrintToPdf(tapes);
        return;
    }
    for (int t = 0; t < next; ++t) {
        // The first failure ends the run, so a printer that is out of order gives one message and
        // not one per tape.
        if (const std::optional<std::string> error = services_.tape.PrintTape(t)) {
            ReportPrintError(*error);
            return;
        }
    }
}

// Asks first, then lets the user choose a file, and only then writes. The number of tapes decides
// the wording and the suggested file name.
void Calculator::PrintToPdf(const std::vector<int>& tapes)
{
    const char* offer = tapes.size() == 1
                            ? "No printer is installed. Do you want to save the tape as a PDF file instead?"
                            : "No printer is installed. Do you want to save the tapes as a PDF file instead?";
    if (services_.prompts.MessageBox(offer, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                                     kCalculatorTitle) != platform::MsgResult::Yes)
        return;
    // A fresh set of options, so nothing set here stays behind in CMDialog1, which the memory file
    // commands share.
    platform::FileDialogOptions options;
    options.title = "Save As PDF";
    options.filter = "PDF (*.pdf)|*.pdf";
    options.defaultExt = "pdf";
    options.initialFolder = platform::DialogStartFolder(LastFolder);
    options.fileName = tapes.size() == 1 ? "Tape.pdf" : "Tapes.pdf";
    // Here the dialog itself is told to ask before overwriting, so no question follows it.
    options.flags = platform::kOfnOverwritePrompt | platform::kOfnHideReadOnly;
    const std::optional<std::string> path = services_.prompts.SaveFile(options);
    if (!path)
        return;
    // The folder is shared with the memory files: their next dialog starts from it too.
    LastFolder = platform::FolderOf(*path);
    if (const std::optional<std::string> error = services_.tape.PrintTapesToPdf(tapes, *path))
        ReportPrintError(*error);
}

void Calculator::NewMemory_Click()
{
    if (services_.memories)
        services_.memories->NewMemory();
}

void Calculator::NamedMemory_Click()
{
    if (services_.memories)
        services_.memories->NamedMemory();
}

void Calculator::mnuArrangeMemory_Click()
{
    if (services_.memories)
        services_.memories->ArrangeMemories();
}

void Calculator::ClearMemory_Click()
{
    if (services_.memories)
        services_.memories->ClearAll();
}

void Calculator::EraseMemory_Click()
{
    // Erasing works without the memories service as well, through the frame directly.
    if (services_.memories)
        services_.memories->EraseAll();
    else
        services_.frame.EraseAll();
}

void Calculator::mnuTape_Click()
{
    TapeWindow& tape = services_.tape;
    // The mark shows the state before the click, because AddCheckItem takes back the menu's own
    // toggle before it runs the command.
    if (mnuTape->isChecked()) {
        tape.SetTapeResizing(true);
        tape.SetVisible(false);
        mnuTape->setChecked(false);
        // The menu bar and the popup each have a tape item, and both marks must change together.
        mnuPopup1ShowTape->setChecked(false);
    } else {
        tape.SetVisible(true);
        mnuTape->setChecked(true);
        mnuPopup1ShowTape->setChecked(true);
        if (QWidget* window = tape.TopWindow())
            SetTopmost(*window, true);
        SetTopmost(*this, true);
    }
}

} // namespace calculator
