#include "drawing/file_io.h"

#include <QFile>
#include <QString>

#include <string_view>

#include "common/safe_write.h"

namespace drawing {

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    try {
        common::ReplaceWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return true;
    } catch (const common::AppError&) {
        return false;
    }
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
