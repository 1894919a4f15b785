#include "app/export_commands.h"

#include <QDir>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/empty_tab.h"
#include "common/error.h"
#include "common/numbers.h"
#include "document/document.h"
#include "document/document_state.h"
#include "document/dxf_options.h"
#include "document/step_runner.h"
#include "drawing/cmetafile.h"
#include "dxfwriter/cdxf.h"
#include "export/export_dispatch.h"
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

[[noreturn]] void FileError(int err)
{
    throw common::AppError(err == ENOENT || err == ENOTDIR ? 76 : 75);
}

// Where the writer writes: a temporary file beside the chosen one, renamed over it once the
// file is complete, so a failure never leaves a cut file in place of a good one. A chosen
// path that exists and is no regular file (a device, a pipe) cannot be replaced by a rename
// and is written directly.
class Destination {
public:
    explicit Destination(std::string path) : path_(std::move(path))
    {
        struct stat st {};
        const bool exists = ::stat(path_.c_str(), &st) == 0;
        if (exists && !S_ISREG(st.st_mode)) {
            writing_ = path_;
            return;
        }
        std::string temp = path_ + ".XXXXXX";
        const int fd = ::mkstemp(temp.data());
        if (fd < 0)
            FileError(errno);
        temp_ = temp;
        writing_ = temp;
        // The permissions of the file it replaces, or of a new file.
        mode_t mode = 0;
        if (exists) {
            mode = st.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        const bool ok = ::fchmod(fd, mode) == 0;
        ::close(fd);
        if (!ok)
            FileError(errno);
    }
    ~Destination()
    {
        if (!temp_.empty())
            ::unlink(temp_.c_str());
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    const std::string& Writing() const { return writing_; }

    // The written file on the disk, then in place of the chosen one.
    void Commit()
    {
        if (temp_.empty())
            return;
        const int fd = ::open(temp_.c_str(), O_RDONLY);
        if (fd < 0 || ::fsync(fd) != 0) {
            const int err = errno;
            if (fd >= 0)
                ::close(fd);
            throw common::AppError(err == ENOSPC ? 61 : 57);
        }
        ::close(fd);
        if (::rename(temp_.c_str(), path_.c_str()) != 0)
            FileError(errno);
        temp_.clear();
    }

private:
    std::string path_;
    std::string temp_;
    std::string writing_;
};

} // namespace

bool ExportDxf(document::Document& doc, const std::function<void()>& redraw, const std::string& startFolder)
{
    // A tab whose view is blank has nothing for a file: said before a file is asked for.
    if (TabShowsNothing(doc, kExportDxfTitle, "export"))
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

        Destination destination(path);
        dxfwriter::CDxf dxf;
        dxf.Filename = destination.Writing();
        document::SetDxfWriterOptions(doc.state, dxf);
        dxf.CreateDXF(doc.state.colDimPoints.value_or(dxfwriter::DimPoints{}));
        exporting::ExportView(doc, dxf);
        dxf.CloseDXF();
        destination.Commit();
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
