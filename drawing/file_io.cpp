#include "drawing/file_io.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace drawing {

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (path.empty())
        return false;
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::vector<uint8_t>(data.begin(), data.end());
}

} // namespace drawing
