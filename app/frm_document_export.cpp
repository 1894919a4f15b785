// The window's export commands: registered for their menu and popup items, and carried out by
// app/export_commands.h. ("DXF Settings..." is among the Options dialog's commands,
// app/options_commands.cpp.)
#include "app/frm_document.h"

#include "app/export_commands.h"
#include "app/tab_switch_suppression.h"
#include "document/document.h"
#include "document/panel_fields.h"
#include "platform/folders.h"
#include "roof/roof.h"

namespace {

constexpr int kIdFileExportMetafile = 9;
constexpr int kIdFileExportDXF = 10;
constexpr int kIdPopUp1DXF = 49;
constexpr int kIdPopUp2DXF = 99;

} // namespace

void frmDocument::SetExportCommands()
{
    for (int id : {kIdFileExportDXF, kIdPopUp1DXF, kIdPopUp2DXF})
        SetCommand(id, [this] { mnuFileExportDXF_Click(); });
    SetCommand(kIdFileExportMetafile, [this] { mnuFileExportMetafile_Click(); });
}

void frmDocument::mnuFileExportDXF_Click()
{
    // The drawing exported is that of what the panel shows, a pending edit included.
    panelParts_->CommitPendingEdit();
    // A bay export sets the flag that keeps the projection field, getting the focus back after
    // the dialog, from switching to the Design tab; it is cleared once the command is over.
    app::TabSwitchSuppression suppression(*this, state_);
    document::Document doc{state_, *panel_, *prompts_};
    const auto redraw = [&] {
        // The view of the current tab drawn again, as the view-tab switch draws it.
        int16_t index = 0, oldTab = 0, cancel = 0;
        auto tab = static_cast<int16_t>(panel_->VSTab(0).CurrentTab());
        roof::SwitchTab(doc, index, oldTab, tab, cancel);
    };
    app::ExportDxf(doc, redraw, platform::DialogStartFolder(platform::FolderOf(state_.m_FilePath)));
}

void frmDocument::mnuFileExportMetafile_Click()
{
    panelParts_->CommitPendingEdit();
    app::ExportMetafile(state_, env_.userFolder);
}
