#include "platform/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

ReadResult ReadWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    const QString name = QString::fromStdString(path);
    QFileInfo info(name);
    if (path.empty() || !info.exists())
        return ReadResult::Missing;
    if (!info.isFile())
        return ReadResult::Unreadable;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return ReadResult::Ok;
}

bool ReplaceFile(const std::string& path, const std::string& bytes)
{
    if (path.empty())
        return false;
    const QString name = QString::fromStdString(path);
    QFileInfo info(name);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    if (!info.absoluteDir().exists())
        return false;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The bytes are only buffered by write(); a flush that fails (a full disk, a size limit)
    // is not reported by commit(), which would put the cut file in place.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
