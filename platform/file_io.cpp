#include "platform/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/safe_write.h"

namespace platform {

ReadResult ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    const QString name = QString::fromStdString(path);
    QFileInfo info(name);
    if (path.empty() || !info.exists())
        return ReadResult::Missing;
    if (!info.isFile())
        return ReadResult::Unreadable;
    if (static_cast<std::size_t>(info.size()) > maxBytes)
        return ReadResult::TooLarge;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    // A file that grew since it was measured is read no further than the limit allows.
    const qint64 most = maxBytes >= static_cast<std::size_t>(std::numeric_limits<qint64>::max())
                            ? std::numeric_limits<qint64>::max()
                            : static_cast<qint64>(maxBytes) + 1;
    const QByteArray data = most == std::numeric_limits<qint64>::max() ? file.readAll() : file.read(most);
    if (file.error() == QFileDevice::NoError && static_cast<std::size_t>(data.size()) > maxBytes)
        return ReadResult::TooLarge;
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return ReadResult::Ok;
}

bool ReplaceFile(const std::string& path, const std::string& bytes)
{
    try {
        common::ReplaceWholeFile(path, bytes);
        return true;
    } catch (const common::AppError&) {
        return false;
    }
}

} // namespace platform
