#include "app/export_commands.h"

#include <QDir>
#include <QString>

#include <optional>

#include "app/empty_tab.h"
#include "common/error.h"
#include "common/numbers.h"
#include "common/safe_write.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/dxf_options.h"
#include "document/step_runner.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/cdxf.h"
#include "export/export_dispatch.h"
#include "export/export_run.h"
#include "platform/folders.h"
#include "platform/prompts.h"

namespace app {

namespace {

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

bool ExportDxf(document::Document& doc, const std::function<void()>& redraw, const std::string& startFolder)
{
    // A tab whose view is blank has nothing for a file: said before a file is asked for.
    if (TabShowsNothing(doc, kExportDxfCaption, "export"))
        return false;
    bool written = false;
    document::Guard(&doc.prompts, kExportDxfTitle, [&] {
        platform::FileDialogOptions dialog;
        dialog.title = "Export DXF";
        dialog.filter = "Rezude (*.dxf)|*.dxf|all files (*.*)|*.*";
        dialog.filterIndex = 1;
        dialog.defaultExt = "dxf";
        dialog.initialFolder = startFolder;
        dialog.flags = platform::kOfnOverwritePrompt | platform::kOfnHideReadOnly;
        const std::optional<std::string> chosen = doc.prompts.SaveFile(dialog);
        if (!chosen)
            return;
        const std::string path = Trimmed(*chosen);
        if (path.empty())
            return;

        redraw();

        // The writer writes a temporary file beside the chosen one, renamed over it once it
        // is complete; the chosen name is checked before anything is opened. A file that
        // cannot be written is the command's failure, said in its words; any other error is
        // the handler's.
        try {
            common::ReplacingFile destination(path);
            dxfwriter::CDxf dxf;
            dxf.Filename = destination.TemporaryPath();
            document::SetDxfWriterOptions(doc.state, dxf);
            // The blocks' texts are written at the file's text size: the export reads the
            // records as the file shows them, and the screen's stay as it drew them.
            // The records are moved in place and their moved text points put back after, so
            // no record is copied.
            struct Restore {
                std::optional<dxfwriter::DimPoints>& points;
                std::vector<exporting::MovedText> moved;
                ~Restore()
                {
                    if (points)
                        exporting::PutBack(*points, moved);
                }
            } restore{doc.state.colDimPoints, {}};
            if (doc.state.colDimPoints) {
                std::optional<drawing::Reach> reach;
                double viewHeight = 0; // the screen's text size, in real lengths as the records are
                if (const drawing::CMetaFile* meta = doc.state.m_MetaFile.get(); meta && doc.state.scalefactor > 0) {
                    const double k = doc.state.scalefactor;
                    reach = drawing::Reach{meta->MinX() / k, meta->MinY() / k, meta->MaxX() / k, meta->MaxY() / k};
                    viewHeight = double(doc.state.m_DimTextSize) / k;
                }
                restore.moved =
                    exporting::BlockTextsApart(*doc.state.colDimPoints, dxf.BlockTextHeight, reach, viewHeight);
            }
            static const dxfwriter::DimPoints kNone;
            dxf.CreateDXF(doc.state.colDimPoints ? *doc.state.colDimPoints : kNone);
            exporting::ExportView(doc, dxf);
            dxf.CloseDXF();
            destination.Commit();
        } catch (const common::FileWriteError& e) {
            document::ShowWriteFailure(doc.prompts, e, kExportDxfCaption);
            return;
        }
        written = true;
    });
    return written;
}

void ExportMetafile(document::DocumentState& state, const std::string& userFolder)
{
    platform::StepRunner::Silent()([&] {
        if (!state.m_MetaFile)
            return;
        drawing::CMetaFile& meta = *state.m_MetaFile;
        QDir().mkpath(QString::fromStdString(userFolder));
        auto whole = [](double v) { return common::ToInt32(v); };
        const double minX = meta.MinX(), minY = meta.MinY();
        meta.MetaSave(platform::JoinPath(userFolder, kExportMetafileName), meta.hmf(), whole(minX), whole(minY),
                      whole(meta.MaxX() - minX), whole(meta.MaxY() - minY));
    });
}

} // namespace app
