// The Options dialog over this window: what it reaches of the window, and the DXF Settings
// command (with the "DXF Settings..." items of both drawing-box popup menus). View >
// Options... is among the view commands.

#include "app/frm_document.h"

#include "dialogs/frm_options.h"
#include "document/document.h"
#include "platform/step_runner.h"

namespace {

constexpr int kIdFileDXFSettings = 11;
constexpr int kIdPopUp1DXFSettings = 48;
constexpr int kIdPopUp2DXFSettings = 98;
constexpr int kDxfSettingsTab = 4;

} // namespace

void frmDocument::SetOptionsCommands()
{
    SetCommand(kIdFileDXFSettings, [this] { mnuFileDXFSettings_Click(); });
    SetCommand(kIdPopUp1DXFSettings, [this] { mnuFileDXFSettings_Click(); });
    SetCommand(kIdPopUp2DXFSettings, [this] { mnuFileDXFSettings_Click(); });
}

void frmDocument::OpenOptions(int tab)
{
    document::Document doc{state_, *panel_, *prompts_};
    const dialogs::OptionsServices services{
        doc,
        Folders(),
        this,
        [this](int32_t color) { drawing_->SetDrawingBoxBackColor(color); },
        panelParts_->SlopeCombos(),
        panelParts_->LumberCombos(),
        [this] { DefaultSlopeList(); },
        [this] { DefaultLumberList(); },
    };
    dialogs_->ShowOptions(this, services, tab);
}

void frmDocument::mnuFileDXFSettings_Click()
{
    platform::StepRunner::Silent()([this] { OpenOptions(kDxfSettingsTab); });
}
