// The window's print commands: File > Print and Page Setup, with their popup twins. The
// toolbar's Print button calls mnuFilePrint_Click.

#include "app/frm_document.h"

#include "app/empty_tab.h"
#include "app/print_command.h"
#include "app/settings_keys.h"
#include "app/tab_switch_suppression.h"
#include "document/document.h"
#include "platform/folders.h"
#include "platform/printer_object.h"
#include "platform/prompts.h"
#include "platform/step_runner.h"

namespace {

constexpr int kIdFilePageSetup = 13;
constexpr int kIdFilePrint = 14;
constexpr int kIdPopUp1PrintSetup = 45;
constexpr int kIdPopUp1Print = 46;
constexpr int kIdPopUp2PrintSetup = 95;
constexpr int kIdPopUp2Print = 96;

} // namespace

void frmDocument::SetPrintCommands()
{
    for (const int id : {kIdFilePrint, kIdPopUp1Print, kIdPopUp2Print})
        SetCommand(id, [this] { mnuFilePrint_Click(); });
    for (const int id : {kIdFilePageSetup, kIdPopUp1PrintSetup, kIdPopUp2PrintSetup})
        SetCommand(id, [this] { mnuFilePageSetup_Click(); });
}

platform::PrinterObject& frmDocument::Printer()
{
    if (!printer_)
        printer_ = std::make_unique<platform::PrinterObject>();
    return *printer_;
}

void frmDocument::mnuFilePrint_Click()
{
    // The sheet prints what the panel shows, a text typed and not yet committed included.
    panelParts_->CommitPendingEdit();
    // A bay or dutch-hip print sets m_SuppressTabSwitch; it is cleared once the focus is back.
    app::TabSwitchSuppression suppression(*this, state_);
    document::Document doc{state_, *panel_, *prompts_};
    // Nothing to print is said before a printer or a file is asked for.
    if (app::TabShowsNothing(doc, app::kPrintCaption, "print"))
        return;
    const bool installed = env_.printerInstalled ? env_.printerInstalled() : platform::PrinterInstalled();
    if (installed) {
        app::PrintCommand(doc, Printer());
        return;
    }
    // Without a printer the page can still be kept, as a PDF file on the paper set up.
    if (prompts_->MessageBox("No printer is installed. Do you want to save the sheet as a PDF file instead?",
                             platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                             app::kAppTitle) != platform::MsgResult::Yes)
        return;
    platform::FileDialogOptions options;
    options.title = "Save As PDF";
    options.filter = "PDF (*.pdf)|*.pdf";
    options.defaultExt = "pdf";
    options.initialFolder = platform::DialogStartFolder(pdfFolder_);
    options.fileName = "Sheet.pdf";
    options.flags = platform::kOfnOverwritePrompt | platform::kOfnHideReadOnly;
    const std::optional<std::string> path = prompts_->SaveFile(options);
    if (!path)
        return;
    pdfFolder_ = platform::FolderOf(*path);
    platform::PrinterObject pdf;
    pdf.Printer().setPageLayout(Printer().Printer().pageLayout());
    pdf.SetOutputFileName(*path);
    app::PrintCommand(doc, pdf);
}

void frmDocument::mnuFilePageSetup_Click()
{
    platform::StepRunner::Silent()([this] {
        if (qtPrompts_)
            qtPrompts_->SetPrinter(&Printer().Printer());
        prompts_->PrintSetup();
    });
}
